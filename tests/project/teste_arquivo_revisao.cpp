// Faults a review of the project file found: saves that report success on a full
// disk, values the format cannot hold, text beyond 8 bits, renaming of names a
// parser accepts, repairs of malformed files, unnamed tags, loose booleans, bad
// durations and transitions, and the order lists are loaded in.
#include "project/arquivoprojeto.h"
#include "project/listapassos.h"
#include "project/marcador.h"
#include "project/marcadorespasso.h"
#include "project/passo.h"
#include "project/propriedades.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

// A file that cannot be opened gives a marker text, so a lost file is not mistaken for an empty
// one.
QByteArray Ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

// The ASSERT leaves only this helper, not the calling test. The bytes are on disk once f is closed
// by its destructor.
void Gravar(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// One step whose popup text has `bytes` letters. The 23 characters before them make a list text of
// 10023 for 10000, so the argument sets how much a save has to write.
DescricaoProjeto ProjetoDeTamanho(size_t bytes)
{
    DescricaoProjeto p;
    p.nome = "Grande";
    DescricaoPasso passo;
    passo.nome = "Passo 1";
    passo.duracao = 10;
    passo.animacoes[PopupQt] = "Popup@@TEXTO_POPUP_QT&&" + std::string(bytes, 'a');
    p.passos.push_back(passo);
    return p;
}

// Files may grow to `limite` bytes while it lives; writing past it fails (EFBIG)
// instead of killing the process.
class LimiteArquivo {
public:
    // The limit holds for the whole process, so an instance should live only around the save under
    // test.
    explicit LimiteArquivo(rlim_t limite)
    {
        // Ignored before the limit drops, and the destructor restores the two in the opposite
        // order, so the low limit is never in force while the signal could still end the process.
        anteriorSinal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &anterior);
        rlimit novo = anterior;
        // Only the soft limit changes. The hard one stays, which lets an unprivileged process
        // raise the soft limit back afterwards.
        novo.rlim_cur = limite;
        setrlimit(RLIMIT_FSIZE, &novo);
    }
    ~LimiteArquivo()
    {
        setrlimit(RLIMIT_FSIZE, &anterior);
        std::signal(SIGXFSZ, anteriorSinal);
    }

private:
    rlimit anterior{};
    void (*anteriorSinal)(int) = nullptr;
};

TEST(ArquivoRevisao, DiscoCheioFalhaEGuardaOArquivoAntigo)
{
    // Small enough to sit in the write buffer until the commit, and well past it.
    for (size_t tamanho : {size_t(10000), size_t(2000000)}) {
        SCOPED_TRACE(tamanho);
        QTemporaryDir dir;
        const QString caminho = dir.filePath("projeto.kzt");
        Gravar(caminho, "conteudo antigo");
        QString erro;
        bool salvo = true;
        {
            // 4096 is below both sizes. The inner block lifts the limit before the checks, so it
            // cannot disturb them or their output.
            LimiteArquivo limite(4096);
            salvo = ArquivoProjeto::Salvar(caminho, ProjetoDeTamanho(tamanho), &erro);
        }
        EXPECT_FALSE(salvo) << "a full disk is a failure";
        EXPECT_FALSE(erro.isEmpty());
        // This is Qt's text for a device with no recorded error, so finding it would mean the real
        // cause was lost on the way.
        EXPECT_NE(erro, QStringLiteral("Unknown error")) << "the reason is given";
        EXPECT_EQ(Ler(caminho), QByteArray("conteudo antigo"));
        // The project must be the only file in the folder: a temporary file left by the failed
        // save would show up here.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"projeto.kzt"})) << "no leftovers";
    }
    // With room, the same save goes through and reads back.
    QTemporaryDir dir;
    const QString caminho = dir.filePath("projeto.kzt");
    // The counterpart without a limit shows that the failures above came from the limit and not
    // from the project itself.
    ASSERT_TRUE(ArquivoProjeto::Salvar(caminho, ProjetoDeTamanho(10000)));
    DescricaoProjeto lido;
    ASSERT_EQ(ArquivoProjeto::Abrir(caminho, lido), ArquivoProjeto::Resultado::Ok);
    // The exact length, 10023, shows that nothing was cut off.
    EXPECT_EQ(lido.passos.at(0).animacoes[PopupQt].size(), std::string("Popup@@TEXTO_POPUP_QT&&").size() + 10000);
}

TEST(ArquivoRevisao, ValoresQueOFormatoNaoGuardaSaoRecusados)
{
    // valor_ok is for a property's value, item_ok for one item of a '*' separated list. The rules
    // part at "5*2", which is fine as a value but would be split as an item.
    struct Caso {
        std::string valor;
        bool valor_ok;
        bool item_ok;
    };
    // "Pe\xE7" and "a" are separate literals because a hex escape takes in every hex digit after
    // it, and 'a' is one.
    const Caso casos[] = {
        {"Ver o manual", true, true},   {"Ver C:\\manual.pdf", false, false}, {"a@b", false, false},
        {"sal & pimenta", false, false}, {"aspas \xA8", false, false},       {"5*2", true, false},
        {"Pe\xE7" "a", true, true},      {"", true, true},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(Propriedades::ValorRepresentavel(c.valor), c.valor_ok) << c.valor;
        EXPECT_EQ(Propriedades::ItemRepresentavel(c.valor), c.item_ok) << c.valor;
        // Starts with another property in place, so a refusal that damaged the text would be
        // noticed.
        std::string props = "TEMPO&&1";
        EXPECT_EQ(Propriedades::DefinirValor(props, "TEXTO", c.valor), c.valor_ok) << c.valor;
        if (!c.valor_ok)
            EXPECT_EQ(props, "TEMPO&&1") << "refused values leave the string as it was";
        else
            EXPECT_EQ(Propriedades::ObterValor(props, "TEXTO"), c.valor);
    }
    MarcadoresPasso m;
    // The check also guards the way in: a refused record returns null and is not added, which the
    // count of zero confirms.
    EXPECT_EQ(m.AdicionarAnimacao("Popup", "TEXTO_POPUP_QT&&Ver C:\\manual.pdf", PopupQt), nullptr);
    EXPECT_EQ(m.AdicionarAnimacao("Popup", "TEXTO_POPUP_QT&&a@b", PopupQt), nullptr);
    EXPECT_EQ(m.NumeroAnimacoes(), 0);

    // A list text that slipped past the model is refused by the save, which says where.
    for (const std::string& props : {std::string("TEXTO_POPUP_QT&&Ver C:\\manual.pdf"),
                                     std::string("TEXTO_POPUP_QT&&sal & pimenta"),
                                     std::string("TEXTO_POPUP_QT&&a\xA8" "b")}) {
        DescricaoProjeto p = ProjetoDeTamanho(1);
        // The first step stays valid and only its copy gets the bad text, so the message has to
        // point at the right step. It counts from 1: index 1 is "passo 2".
        p.passos.push_back(p.passos[0]);
        p.passos[1].animacoes[PopupQt] = "Popup@@" + props;
        QTemporaryDir dir;
        const QString caminho = dir.filePath("p.kzt");
        Gravar(caminho, "antigo");
        QString erro;
        EXPECT_FALSE(ArquivoProjeto::Salvar(caminho, p, &erro)) << props;
        EXPECT_TRUE(erro.contains(QStringLiteral("passo 2, POPUP_QT_ANIMACAO"))) << erro.toStdString();
        EXPECT_EQ(Ler(caminho), QByteArray("antigo"));
    }
    // Empty values and several records are fine.
    DescricaoProjeto p = ProjetoDeTamanho(1);
    // Two records parted by a double backslash. The first has an empty text and, after the
    // \xA8\xA8 separator, TEMPO with 2; the second has the text "ok". The separators are legal
    // here because they stand between values, not inside one.
    p.passos[0].animacoes[PopupQt] = "A@@TEXTO_POPUP_QT&&\xA8\xA8TEMPO&&2\\\\B@@TEXTO_POPUP_QT&&ok";
    QTemporaryDir dir;
    EXPECT_TRUE(ArquivoProjeto::Salvar(dir.filePath("p.kzt"), p));
}

// Puts the file together as text, so the tests can feed the reader content that a save would not
// write.
QByteArray Projeto(const QByteArray& objetos, const QByteArray& passos)
{
    return "<xml>\n <PROJETO>\n  <CONFIGURACAO>\n   <NOME>p</NOME>\n  </CONFIGURACAO>\n  <OBJETOS>\n" + objetos +
           "  </OBJETOS>\n  <PASSOS>\n" + passos + "  </PASSOS>\n </PROJETO>\n</xml>\n";
}

// The tag and the NOME element are given separately, so a test can make them differ. Nothing is
// escaped: the caller passes text that is already valid inside XML.
QByteArray Objeto(const QByteArray& marca, const QByteArray& nome, const QByteArray& descricao = "")
{
    return "   <" + marca + ">\n    <NOME>" + nome + "</NOME>\n    <TIPO>MESH</TIPO>\n    <DESCRICAO>" + descricao +
           "</DESCRICAO>\n   </" + marca + ">\n";
}

// Looks for a fragment in the warnings, so the tests do not depend on their order or full wording.
bool TemAviso(const DescricaoProjeto& p, const QString& trecho)
{
    for (const QString& a : p.avisos)
        if (a.contains(trecho))
            return true;
    return false;
}

TEST(ArquivoRevisao, TextoAlemDe8BitsEAvisado)
{
    // The euro sign and the snowman lie beyond Latin-1, while the accented letter in the step's
    // name fits in it. That makes two warnings, not three.
    const QByteArray bytes = Projeto(Objeto("Tampa", "Tampa", "custa 5 \xE2\x82\xAC"),  // the euro sign
                                     "   <PASSO_0>\n    <NOME>Olá</NOME>\n    <POPUP_QT_ANIMACAO>P@@TEXTO_POPUP_QT&amp;&amp;"
                                     "neve \xE2\x98\x83</POPUP_QT_ANIMACAO>\n   </PASSO_0>\n");
    DescricaoProjeto p;
    ASSERT_EQ(ArquivoProjeto::Ler(bytes, p), ArquivoProjeto::Resultado::Ok);
    EXPECT_EQ(p.avisos.size(), 2u);
    EXPECT_TRUE(TemAviso(p, QStringLiteral("objeto Tampa, DESCRICAO"))) << p.avisos.front().toStdString();
    EXPECT_TRUE(TemAviso(p, QStringLiteral("passo 1, POPUP_QT_ANIMACAO")));
    EXPECT_TRUE(TemAviso(p, QString::fromUtf8("neve ☃")));
    // Text is held in the model as Latin-1, one byte for the accented letter, though the file has
    // it as two UTF-8 bytes.
    EXPECT_EQ(p.passos[0].nome, "Ol\xE1") << "Latin-1 text is not flagged";
}

TEST(ArquivoRevisao, SoNomesQueOLeitorRecusaSaoRenomeados)
{
    // The same two names stand in a list and in the transition's objects, so a needless rename
    // would show up in the references as well.
    const QByteArray lista = "<POPUP_QT_ANIMACAO>xmlTampa@@A&amp;&amp;1\\\\a:b@@A&amp;&amp;2</POPUP_QT_ANIMACAO>";
    const QByteArray bytes =
        Projeto(Objeto("xmlTampa", "xmlTampa") + Objeto("a:b", "a:b") + Objeto("Peca", "Pe\xC3\xA7" "a 1"),
                "   <PASSO_0>\n    <OBJETOS_TRANSICAO>xmlTampa**a:b</OBJETOS_TRANSICAO>\n    " + lista +
                    "\n   </PASSO_0>\n");
    DescricaoProjeto p;
    ASSERT_EQ(ArquivoProjeto::Ler(bytes, p), ArquivoProjeto::Resultado::Ok);
    ASSERT_EQ(p.renomeados.size(), 1u);
    // The space is what the parser refuses, so it alone becomes an underscore; the accented letter
    // is kept.
    EXPECT_EQ(p.renomeados[0], std::make_pair(std::string("Pe\xE7" "a 1"), std::string("Pe\xE7" "a_1")));
    EXPECT_EQ(p.objetos[0].nome, "xmlTampa");
    EXPECT_EQ(p.objetos[1].nome, "a:b");
    EXPECT_EQ(p.passos[0].objetosTransicao, "xmlTampa**a:b");
    EXPECT_EQ(p.passos[0].animacoes[PopupQt], "xmlTampa@@A&&1\\\\a:b@@A&&2");
    // And they survive a save and an open as they are.
    DescricaoProjeto de_novo;
    // Saving must not rename them either, or a lesson would change a little with each save.
    ASSERT_EQ(ArquivoProjeto::Ler(ArquivoProjeto::Escrever(p), de_novo), ArquivoProjeto::Resultado::Ok);
    EXPECT_TRUE(de_novo.renomeados.empty());
    EXPECT_EQ(de_novo.objetos[1].nome, "a:b");
}

TEST(ArquivoRevisao, ArquivoMalFormadoERecusadoNaoReparado)
{
    // In both cases replacing the space in the name still leaves tags that do not match: the first
    // closes with 2 what was opened with 1, the second never closes PASSO_0.
    const QByteArray casos[] = {
        // Bad names whose tags do not pair up: malformed beyond the names.
        Projeto(Objeto("Pe\xC3\xA7" "a 1", "x").replace("</Pe\xC3\xA7" "a 1>", "</Pe\xC3\xA7" "a 2>"), ""),
        // A bad name and a missing end tag.
        Projeto(Objeto("Pe\xC3\xA7" "a 1", "x"), "   <PASSO_0>\n"),
    };
    for (const QByteArray& bytes : casos) {
        DescricaoProjeto p;
        // A marker value: a refused read must leave the caller's project as it was, not half
        // filled.
        p.nome = "intocado";
        EXPECT_EQ(ArquivoProjeto::Ler(bytes, p), ArquivoProjeto::Resultado::NaoAnalisou);
        EXPECT_EQ(p.nome, "intocado");
    }
    // Names alone are still mended.
    DescricaoProjeto p;
    ASSERT_EQ(ArquivoProjeto::Ler(Projeto(Objeto("Pe\xC3\xA7" "a 1", "Pe\xC3\xA7" "a 1"), ""), p),
              ArquivoProjeto::Resultado::Ok);
    // The flag tells the caller that the text had to be mended before it could be parsed, even
    // though the result is Ok.
    EXPECT_TRUE(p.reparado);
    EXPECT_EQ(p.objetos.at(0).nome, "Pe\xE7" "a_1");
}

// An object without a name would give the tag "<>", which no XML parser accepts, so the writer has
// to put something else there.
TEST(ArquivoRevisao, NomeVazioNuncaViraMarca)
{
    DescricaoProjeto p;
    DescricaoObjeto o;
    o.tipo = "MESH";
    o.mesh = "CaixaGrupo.mesh";
    p.objetos.push_back(o);
    const QByteArray bytes = ArquivoProjeto::Escrever(p);
    EXPECT_FALSE(bytes.contains("<>"));
    // The document tree and the direct writer must agree byte for byte, with an indent of 1, in
    // this odd case too.
    EXPECT_EQ(ArquivoProjeto::Construir(p).toByteArray(1), bytes);
    DescricaoProjeto lido;
    ASSERT_EQ(ArquivoProjeto::Ler(bytes, lido), ArquivoProjeto::Resultado::Ok);
    ASSERT_EQ(lido.objetos.size(), 1u);
    // Which name it gets is left open; it only has to have one, and the object must keep its mesh.
    EXPECT_FALSE(lido.objetos[0].nome.empty());
    EXPECT_EQ(lido.objetos[0].mesh, "CaixaGrupo.mesh");
}

TEST(ArquivoRevisao, BooleanosSoComOsPrefixosDoFormato)
{
    // Only the start of the text counts, in either case: "True." and "10" are true. Blanks are not
    // skipped, so " true" is false, and "on" is no accepted word.
    const std::pair<const char*, bool> casos[] = {
        {"true", true}, {"TRUE", true}, {"True.", true}, {"yes", true}, {"Yes", true}, {"1", true},
        {"10", true},   {"on", false},  {"ON", false},   {"false", false}, {"0", false}, {"", false},
        {"sim", false}, {" true", false},
    };
    for (const auto& [texto, valor] : casos)
        EXPECT_EQ(Propriedades::LerBool(texto), valor) << '"' << texto << '"';
}

TEST(ArquivoRevisao, DuracaoETransicaoForaDoFormatoViramOPadraoAvisado)
{
    // A bad duration is read as 0 and a bad transition as 3, each with a warning, and the file
    // still opens. A plain "0" or "3" gives the same numbers without one, so the flag tells a
    // default from a real value.
    struct Caso {
        QByteArray duracao, transicao;
        double duracaoLida;
        int transicaoLida;
        bool aviso;
    };
    // "1e400" is a well-formed number but too large for a double, so it is treated like "inf".
    // Among the transitions, 4 and 8 are refused although 5, 6 and 7 are taken, so a simple range
    // check would not do.
    const Caso casos[] = {
        {"5", "5", 5, 5, false},      {"2.5", "6", 2.5, 6, false}, {"0", "3", 0, 3, false},
        {"-3", "3", 0, 3, true},      {"nan", "3", 0, 3, true},    {"inf", "3", 0, 3, true},
        {"1e400", "3", 0, 3, true},   {"abc", "3", 0, 3, true},    {"4", "4", 4, 3, true},
        {"4", "7", 4, 7, false},      {"4", "8", 4, 3, true},      {"4", "-5", 4, 3, true},     {"4", "x", 4, 3, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.duracao.toStdString() + " / " + c.transicao.toStdString());
        DescricaoProjeto p;
        ASSERT_EQ(ArquivoProjeto::Ler(Projeto("", "   <PASSO_0>\n    <DURACAO>" + c.duracao + "</DURACAO>\n    <TRANSICAO>" +
                                                     c.transicao + "</TRANSICAO>\n   </PASSO_0>\n"),
                                      p),
                  ArquivoProjeto::Resultado::Ok);
        EXPECT_EQ(p.passos.at(0).duracao, c.duracaoLida);
        EXPECT_EQ(p.passos.at(0).transicao, c.transicaoLida);
        // An ASSERT, because the first warning is read next and must exist.
        ASSERT_EQ(!p.avisos.empty(), c.aviso);
        if (c.aviso)
            EXPECT_TRUE(p.avisos[0].startsWith(QStringLiteral("passo 1, "))) << p.avisos[0].toStdString();
    }
}

TEST(ArquivoRevisao, ListasCarregadasNaOrdemDeAbertura)
{
    // One record of every kind; after opening, the records stand in the designed
    // opening order, which is not the saving order.
    ListaPassos lista;
    MarcadoresPasso& m = lista.InserirPasso(0, 10, TransicaoNormal)->Marcadores();
    // Types are numbered from 1, so the loop includes the last one. Records are added in type
    // order, which differs from the order expected after opening.
    for (int t = 1; t <= kNumeroTiposMarcador; ++t) {
        m.AdicionarAnimacao("n" + std::to_string(t), "K&&1", TipoMarcador(t));
        // A null name means the type has no list of initial states. In the expected result these
        // are types 10 and 11, so there are 9 initial records against 11 animations.
        if (NomeListaInicial(TipoMarcador(t)))
            m.AdicionarEstadoInicial("n" + std::to_string(t), "K&&1", TipoMarcador(t));
    }
    DescricaoProjeto d;
    ArquivoProjeto::DescreverPassos(lista, {"Passo 1"}, d);
    DescricaoProjeto lido;
    // Goes through the written bytes, so the order checked is the one a saved and reopened file
    // gives.
    ASSERT_EQ(ArquivoProjeto::Ler(ArquivoProjeto::Escrever(d), lido), ArquivoProjeto::Resultado::Ok);
    ListaPassos aberta;
    ArquivoProjeto::CarregarPassos(lido, aberta);
    const MarcadoresPasso& a = aberta.ObterPasso(0)->Marcadores();
    std::vector<int> iniciais, animacoes;
    for (int i = 0; i < a.NumeroIniciais(); ++i)
        iniciais.push_back(a.Inicial(i)->Tipo());
    for (int i = 0; i < a.NumeroAnimacoes(); ++i)
        animacoes.push_back(a.Animacao(i)->Tipo());
    // The two orders are not the same: initial states begin with type 2, animations with type 1.
    // Type 8 comes before 6 in both, so neither can be had by sorting on the type.
    EXPECT_EQ(iniciais, std::vector<int>({2, 1, 3, 4, 8, 6, 7, 9, 5}));
    EXPECT_EQ(animacoes, std::vector<int>({1, 2, 3, 4, 8, 6, 10, 7, 9, 5, 11}));
}

} // namespace
