/*
 * Checks the project file format in both directions. A project description is written to XML and
 * compared as bytes and as an element tree, and handwritten or damaged input is read back into a
 * description. The fixture fills a step list over a fake scene, copies it into a DescricaoProjeto
 * and leaves the serialising to the tests. Loading runs the other way, from bytes to a description
 * and then into a second step list. Strings in the model are 8-bit Latin-1 while the file is
 * UTF-8, which is why accented text appears here as byte escapes.
 */
#include "project/arquivoprojeto.h"
#include "project/listapassos.h"
#include "project/nomexml.h"
#include "project/propriedades.h"
#include "tests/project/cena_falsa.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using ArquivoProjeto::Resultado;

namespace {

// Separates the properties inside one record, as in DELAY_CONTORNO&&1.5, then this, then
// VISIBILIDADE_CONTORNO&&true. In memory it is two single Latin-1 bytes; in the saved file each of
// them becomes the two bytes C2 A8.
const std::string S = "\xA8\xA8";

// Walks the direct children only, in document order, and skips text nodes. Comparing the result
// with a list therefore checks presence, order and the absence of extra elements at once.
QStringList NomesFilhos(const QDomElement& e)
{
    QStringList nomes;
    for (QDomElement f = e.firstChildElement(); !f.isNull(); f = f.nextSiblingElement())
        nomes << f.tagName();
    return nomes;
}

// The exact child order of a saved step. Both steps of the fixture are compared with it, although
// most of their lists are empty, so an empty list must still be written as an empty element.
QStringList OrdemDoPasso()
{
    QStringList nomes = {"NOME", "DURACAO", "TRANSICAO", "OBJETOS_TRANSICAO", "FADE_IN", "FADE_OUT",
                         "OBJETOS_ROTACAO_INICIAL", "OBJETOS_POSICAO_INICIAL", "OBJETOS_ESCALA_INICIAL",
                         "OBJETOS_CONTORNO_INICIAL", "OBJETOS_TRANSPARENCIA_INICIAL", "OBJETOS_SKELLETON_INICIAL",
                         "CAMERA_POSICAO_INICIAL", "POPUP_OGRE_POSICAO_INICIAL", "POPUP_QT_POSICAO_INICIAL",
                         "OBJETOS_POSICAO_ANIMACAO", "OBJETOS_ROTACAO_ANIMACAO", "OBJETOS_ESCALA_ANIMACAO",
                         "OBJETOS_TRANSPARENCIA_ANIMACAO", "OBJETOS_SKELLETON_ANIMACAO", "SOM_OBJETO_ANIMACAO",
                         "CAMERA_POSICAO_ANIMACAO", "SOM_NARRACAO_ANIMACAO", "POPUP_OGRE_ANIMACAO",
                         "POPUP_QT_ANIMACAO", "OBJETOS_CONTORNO_ANIMACAO"};
    return nomes;
}

// A project of two steps and one mesh, built through the model as the program does.
struct ProjetoTampa {
    // Declared before lista, which keeps a pointer to it: members are built in declaration order
    // and destroyed in reverse, so the scene exists for as long as the list does.
    CenaFalsa cena;
    ListaPassos lista{&cena};
    DescricaoProjeto projeto;

    ProjetoTampa()
    {
        cena.Objeto("Tampa");
        lista.InserirPasso(0, 2.5, TransicaoNormal);
        lista.InserirPasso(1, 5, TransicaoCondicional);
        lista.ObterTransicao(1)->TextoParaObjetos("Tampa");
        lista.ObterTransicao(1)->DefinirFades(0.5, 2);
        // Fills the initial state of the first step: the position and rotation given here, plus
        // the defaults the tests look for later, such as scale 1 1 1 and a hidden green outline.
        // The second step gets no initial scale.
        lista.AdicionarRegistrosPadrao("Tampa", Ogre::Vector3(1, 2.5f, -3), Ogre::Quaternion(0, 1, 0, 0));
        lista.ObterPasso(1)->Marcadores().AdicionarAnimacao(
            "Tampa", "DELAY_CONTORNO&&1.5" + S + "VISIBILIDADE_CONTORNO&&true", Contorno);
        projeto.nome = "tampa";
        projeto.corFundo = Ogre::ColourValue(0.1f, 0.2f, 0.3f, 1);
        projeto.ceu = true;
        DescricaoObjeto o;
        o.nome = "Tampa";
        o.tipo = "MESH";
        o.mesh = "tampa.mesh";
        o.descricao = "A tampa da bomba";
        o.posicao = Ogre::Vector3(9, 9, 9);  // the scene's; the first step's state wins
        projeto.objetos.push_back(o);
        // The step names are passed in beside the list and matched by position, "Abrir" for step 0
        // and "Fechar" for step 1.
        ArquivoProjeto::DescreverPassos(lista, {"Abrir", "Fechar"}, projeto);
        // Needs the object already in projeto.objetos, since it overwrites that entry's transform.
        // The position goes from 9 9 9 to 1 2.5 -3, which is what the tests expect in the file.
        ArquivoProjeto::TransformacoesDoPrimeiroPasso(lista, projeto);
    }
};

TEST(ArquivoProjeto, ArvoreDeElementosDoProjetoSalvo)
{
    ProjetoTampa t;
    const QByteArray bytes = ArquivoProjeto::Escrever(t.projeto);
    EXPECT_TRUE(bytes.startsWith("<xml>\n <PROJETO>\n  <CONFIGURACAO>\n   <NOME>tampa</NOME>\n"))
        << "no declaration, indentation of one blank";
    // EF BB BF is the UTF-8 byte order mark; the file has to start directly with the root element.
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));

    QDomDocument doc;
    // Fatal on failure, because every lookup below would otherwise run on null elements and report
    // a long trail of misleading mismatches.
    ASSERT_TRUE(doc.setContent(bytes));
    const QDomElement xml = doc.documentElement();
    EXPECT_EQ(xml.tagName(), "xml");
    EXPECT_EQ(NomesFilhos(xml), QStringList({"PROJETO"}));
    const QDomElement proj = xml.firstChildElement();
    EXPECT_EQ(NomesFilhos(proj), QStringList({"CONFIGURACAO", "OBJETOS", "PASSOS"}));
    const QDomElement conf = proj.firstChildElement("CONFIGURACAO");
    EXPECT_EQ(NomesFilhos(conf), QStringList({"NOME", "CORFUNDO", "CEU"}));
    // The floats must be written in their short form: 0.1f is not exactly 0.1, and printing it
    // with too many digits would give something like 0.100000001.
    EXPECT_EQ(conf.firstChildElement("CORFUNDO").text(), "0.1 0.2 0.3 1");
    EXPECT_EQ(conf.firstChildElement("CEU").text(), "true");

    const QDomElement objetos = proj.firstChildElement("OBJETOS");
    EXPECT_EQ(NomesFilhos(objetos), QStringList({"Tampa"}));
    const QDomElement tampa = objetos.firstChildElement();
    EXPECT_EQ(NomesFilhos(tampa), QStringList({"NOME", "TIPO", "MESH", "DESCRICAO", "PARTICULA", "PAI", "POSX", "POSY",
                                                "POSZ", "ROT"}));
    // Expected text of each child of the object. PARTICULA and PAI are empty but still present,
    // the position is the first step's, and ROT lists the quaternion as w x y z, the order of the
    // Ogre constructor.
    const std::pair<const char*, const char*> valores[] = {
        {"NOME", "Tampa"}, {"TIPO", "MESH"}, {"MESH", "tampa.mesh"}, {"DESCRICAO", "A tampa da bomba"},
        {"PARTICULA", ""}, {"PAI", ""},  {"POSX", "1"},         {"POSY", "2.5"},
        {"POSZ", "-3"},    {"ROT", "0 1 0 0"},
    };
    for (const auto& [nome, valor] : valores)
        EXPECT_EQ(tampa.firstChildElement(nome).text(), QString::fromUtf8(valor)) << nome;

    const QDomElement passos = proj.firstChildElement("PASSOS");
    EXPECT_EQ(NomesFilhos(passos), QStringList({"PASSO_0", "PASSO_1"}));
    const QDomElement p0 = passos.firstChildElement("PASSO_0"), p1 = passos.firstChildElement("PASSO_1");
    EXPECT_EQ(NomesFilhos(p0), OrdemDoPasso());
    EXPECT_EQ(NomesFilhos(p1), OrdemDoPasso());
    EXPECT_EQ(p0.firstChildElement("NOME").text(), "Abrir");
    EXPECT_EQ(p0.firstChildElement("DURACAO").text(), "2.5");
    EXPECT_EQ(p1.firstChildElement("DURACAO").text(), "5");
    // The transition is stored as a number, so the value behind TransicaoCondicional is part of
    // the file format; renumbering the enum would change the meaning of files already saved.
    EXPECT_EQ(p1.firstChildElement("TRANSICAO").text(), "6");
    EXPECT_EQ(p1.firstChildElement("OBJETOS_TRANSICAO").text(), "Tampa");
    EXPECT_EQ(p1.firstChildElement("FADE_IN").text(), "0.5");
    EXPECT_EQ(p1.firstChildElement("FADE_OUT").text(), "2");
    // A record is the object's name, then @@, then key&&value pairs. Here there is a single pair,
    // so no separator follows.
    EXPECT_EQ(p0.firstChildElement("OBJETOS_ESCALA_INICIAL").text(), "Tampa@@ESCALA_OBJETO&&1 1 1");
    // The literal is split before COR_CONTORNO because a hex escape takes every hex digit that
    // follows, and the C would be read as part of the A8 escape.
    EXPECT_EQ(p0.firstChildElement("OBJETOS_CONTORNO_INICIAL").text(),
              QString::fromLatin1("Tampa@@VISIBILIDADE_CONTORNO&&false\xA8\xA8" "COR_CONTORNO&&CONTORNO_VERDE"));
    EXPECT_EQ(p1.firstChildElement("OBJETOS_CONTORNO_ANIMACAO").text(),
              QString::fromLatin1("Tampa@@DELAY_CONTORNO&&1.5\xA8\xA8VISIBILIDADE_CONTORNO&&true"));
    EXPECT_TRUE(p1.firstChildElement("OBJETOS_ESCALA_INICIAL").text().isEmpty());
    // The separator is the character U+00A8 in UTF-8; "&&" is escaped by the writer.
    EXPECT_TRUE(bytes.contains("VISIBILIDADE_CONTORNO&amp;&amp;false\xC2\xA8\xC2\xA8" "COR_CONTORNO"));
}

TEST(ArquivoProjeto, SalvarEAbrirPreservamOsBytes)
{
    ProjetoTampa t;
    // Accents, '<', '>' and quotes in an 8-bit property string.
    const std::string estranho = "TEXTO_POPUP_QT&&Ol\xE1, a\xE7\xE3o <1> \"x\" 'y'" + S + "EXCLUSIVO_GUIADO&&true";
    t.lista.ObterPasso(0)->Marcadores().AdicionarAnimacao("Popup", estranho, PopupQt);
    t.projeto.objetos[0].descricao = "Descri\xE7\xE3o com & e <tags>";
    // The fixture has already described the steps once, before the popup was added. This second
    // call must replace them rather than append, since two steps are expected after reading, not
    // four.
    ArquivoProjeto::DescreverPassos(t.lista, {"Abrir", "Fe\xE7har"}, t.projeto);

    QTemporaryDir dir;
    const QString caminho = dir.filePath("tampa.kzt");
    QString erro;
    ASSERT_TRUE(ArquivoProjeto::Salvar(caminho, t.projeto, &erro)) << erro.toStdString();
    DescricaoProjeto lido;
    ASSERT_EQ(ArquivoProjeto::Abrir(caminho, lido, &erro), Resultado::Ok) << erro.toStdString();
    EXPECT_EQ(lido.nome, "tampa");
    // temCorFundo and temCeu record that the element was present in the file, separately from the
    // value it held.
    EXPECT_TRUE(lido.temCorFundo);
    // An exact comparison of floats: the short decimal text has to convert back to the very same
    // value.
    EXPECT_EQ(lido.corFundo, Ogre::ColourValue(0.1f, 0.2f, 0.3f, 1));
    EXPECT_TRUE(lido.temCeu && lido.ceu);
    ASSERT_EQ(lido.objetos.size(), 1u);
    // The description went out as escaped UTF-8 and has to return as the same Latin-1 bytes, with
    // & and < restored.
    EXPECT_EQ(lido.objetos[0].descricao, "Descri\xE7\xE3o com & e <tags>");
    EXPECT_EQ(lido.objetos[0].posicao, Ogre::Vector3(1, 2.5f, -3));
    EXPECT_EQ(lido.objetos[0].orientacao, Ogre::Quaternion(0, 1, 0, 0));
    ASSERT_EQ(lido.passos.size(), 2u);
    EXPECT_EQ(lido.passos[1].nome, "Fe\xE7har");
    EXPECT_DOUBLE_EQ(lido.passos[0].duracao, 2.5);
    EXPECT_EQ(lido.passos[1].transicao, TransicaoCondicional);
    EXPECT_DOUBLE_EQ(lido.passos[1].fadeIn, 0.5);

    // Back into a model: every list of every step is the same, byte for byte.
    CenaFalsa cena;
    cena.Objeto("Tampa");
    ListaPassos outra(&cena);
    ArquivoProjeto::CarregarPassos(lido, outra);
    ASSERT_EQ(outra.NumeroPassos(), 2);
    EXPECT_EQ(outra.ObterPasso(0)->Marcadores().BuscarAnimacao(PopupQt, "Popup")->Props(), estranho);
    // Marker kinds are numbered from 1, so the loop includes kNumeroTiposMarcador. Comparing the
    // text form of both lists covers the order of records and properties as well as their values.
    for (int i = 0; i < 2; ++i)
        for (int tipo = 1; tipo <= kNumeroTiposMarcador; ++tipo)
            for (auto lista : {MarcadoresPasso::Animacoes, MarcadoresPasso::Iniciais})
                EXPECT_EQ(outra.ObterPasso(i)->Marcadores().ListaParaTexto(lista, TipoMarcador(tipo)),
                          t.lista.ObterPasso(i)->Marcadores().ListaParaTexto(lista, TipoMarcador(tipo)))
                    << i << " " << tipo;
    EXPECT_EQ(outra.ObterTransicao(1)->ObjetosParaTexto(), "Tampa");
    EXPECT_DOUBLE_EQ(outra.ObterTransicao(1)->FadeOut(), 2.0);

    // Saving the opened project again gives the same file.
    DescricaoProjeto denovo = lido;
    // Starts from a copy of what was read and replaces its steps with those of the reloaded list.
    // Equal output then shows that passing through the model lost nothing, while the project
    // settings and objects come from the copy.
    ArquivoProjeto::DescreverPassos(outra, {"Abrir", "Fe\xE7har"}, denovo);
    EXPECT_EQ(ArquivoProjeto::Escrever(denovo), ArquivoProjeto::Escrever(lido));
}

// The project can be serialised in two ways, by a direct writer and by building a DOM. They must
// agree byte for byte, so a change to one needs the same change in the other.
TEST(ArquivoProjeto, EscritaDiretaIgualADoDom)
{
    ProjetoTampa t;
    // Gathers the characters where two XML writers tend to differ: carriage return, line feed,
    // tab, the ]]> sequence, both kinds of quote and bytes above 127.
    t.lista.ObterPasso(0)->Marcadores().AdicionarAnimacao(
        "Popup", "TEXTO_POPUP_QT&&linha1\r\nlinha2\t]]> a > b \"c\" 'd' <e> &f" + S + "X&&\xE7\xFF", PopupQt);
    ArquivoProjeto::DescreverPassos(t.lista, {"Abrir", "\xC9 \"aspas\" & <x>"}, t.projeto);
    t.projeto.objetos[0].descricao = "  espa\xE7os  \n e ]]>";
    DescricaoProjeto vazio;
    DescricaoProjeto semPassos = t.projeto;
    semPassos.passos.clear();
    DescricaoProjeto semObjetos = t.projeto;
    semObjetos.objetos.clear();
    // The three extra descriptions cover empty containers, where one writer could emit a
    // self-closed element and the other a start and end pair.
    for (const DescricaoProjeto* p : {&t.projeto, &vazio, &semPassos, &semObjetos})
        EXPECT_EQ(ArquivoProjeto::Escrever(*p), ArquivoProjeto::Construir(*p).toByteArray(1));

    // A control character cannot be stored in XML: it is left out and the file still reads.
    DescricaoProjeto controle;
    // The length 5 counts a, 01, b, 1F and c. The literal is split because b and c are hex digits
    // and would be absorbed by the escapes before them.
    controle.nome = std::string("a\x01" "b\x1F" "c", 5);
    DescricaoProjeto lido;
    ASSERT_EQ(ArquivoProjeto::Ler(ArquivoProjeto::Escrever(controle), lido), Resultado::Ok);
    EXPECT_EQ(lido.nome, "abc");
}

TEST(ArquivoProjeto, SalvarSubstituiPorInteiroOuFalha)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath("p.kzt");
    {
        // Much longer than the project saved next, so writing over it without truncating would
        // leave a tail of x. The inner scope closes the file before Salvar replaces it.
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(100000, 'x'));
    }
    DescricaoProjeto curto;
    curto.nome = "curto";
    ASSERT_TRUE(ArquivoProjeto::Salvar(caminho, curto));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), ArquivoProjeto::Escrever(curto)) << "no bytes of the old file are left";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"p.kzt"})) << "no temporary file left";

    QString erro;
    // The parent directories do not exist and Salvar is not expected to create them; it returns
    // false and fills the message.
    EXPECT_FALSE(ArquivoProjeto::Salvar(dir.filePath("nao/existe/p.kzt"), curto, &erro));
    EXPECT_FALSE(erro.isEmpty());
    // The name ends at the first dot of the file name, not at the last, so "Bomba.v2.kzt" loses
    // ".v2" as well.
    EXPECT_EQ(ArquivoProjeto::NomeDoCaminho("/a/b/Bomba.v2.kzt"), "Bomba");
    EXPECT_EQ(ArquivoProjeto::NomeDoCaminho("Bomba"), "Bomba");
}

TEST(ArquivoProjeto, PassosComOutrosNomesEFaltas)
{
    // The tags Z, PASSO_0 and a show that steps are taken in document order: neither the number in
    // the tag nor its spelling decides the position, and PASSO_0 ends up as the second step.
    const QByteArray bytes =
        "<xml><PROJETO><CONFIGURACAO><NOME>x</NOME></CONFIGURACAO><OBJETOS/><PASSOS>"
        "<Z><NOME>primeiro</NOME><DURACAO>3</DURACAO><TRANSICAO>5</TRANSICAO></Z>"
        "<PASSO_0><NOME>segundo</NOME></PASSO_0>"
        "<a><TRANSICAO>lixo</TRANSICAO><DURACAO>abc</DURACAO><FADE_OUT>2</FADE_OUT></a>"
        "</PASSOS></PROJETO></xml>";
    DescricaoProjeto p;
    ASSERT_EQ(ArquivoProjeto::Ler(bytes, p), Resultado::Ok);
    ASSERT_EQ(p.passos.size(), 3u);
    EXPECT_EQ(p.passos[0].nome, "primeiro");
    EXPECT_EQ(p.passos[1].nome, "segundo");
    EXPECT_EQ(p.passos[0].transicao, TransicaoFade);
    EXPECT_EQ(p.passos[1].transicao, TransicaoNormal);  // absent
    EXPECT_EQ(p.passos[2].transicao, TransicaoNormal);  // unreadable
    EXPECT_DOUBLE_EQ(p.passos[1].duracao, 0.0);
    EXPECT_DOUBLE_EQ(p.passos[2].duracao, 0.0);
    EXPECT_FALSE(p.passos[1].temFades);
    // One fade is enough to set temFades, and the missing one takes its default. The third step
    // has only FADE_OUT 2, so fadeIn becomes 1.
    EXPECT_TRUE(p.passos[2].temFades);
    EXPECT_DOUBLE_EQ(p.passos[2].fadeIn, 1.0);
    EXPECT_DOUBLE_EQ(p.passos[2].fadeOut, 2.0);
    EXPECT_FALSE(p.temCorFundo);
    EXPECT_FALSE(p.temCeu);
    for (const std::string& t : p.passos[1].iniciais)
        EXPECT_TRUE(t.empty());

    // An absent list clears that kind of the step when loaded.
    CenaFalsa cena;
    ListaPassos l(&cena);
    ArquivoProjeto::CarregarPassos(p, l);
    EXPECT_EQ(l.NumeroPassos(), 3);
    EXPECT_EQ(l.ObterPasso(1)->Marcadores().NumeroIniciais(), 0);
    EXPECT_EQ(l.ObterTransicao(0)->Tipo(), TransicaoFade);
}

// Returns the bytes of a test file. It shares its name with the function under test, which is why
// that one is called with its namespace throughout.
QByteArray Ler(const QString& arquivo)
{
    QFile f(QStringLiteral(QUORVANE_DADOS "/corrompidos/") + arquivo);
    // A non-fatal check, because the fatal assertions of the test library return without a value
    // and cannot be used in a function that returns one.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
    return f.readAll();
}

TEST(ArquivoProjeto, ArquivosCorrompidos)
{
    const std::pair<const char*, Resultado> casos[] = {
        {"nao_xml.kzt", Resultado::NaoAnalisou}, {"vazio.kzt", Resultado::NaoAnalisou},
        {"binario.kzt", Resultado::NaoAnalisou}, {"truncado.kzt", Resultado::NaoAnalisou},
        {"sem_projeto.kzt", Resultado::SemProjeto}, {"so_texto.kzt", Resultado::SemProjeto},
    };
    for (const auto& [arquivo, esperado] : casos) {
        DescricaoProjeto p;
        // A known value set beforehand, so that a reader which fills in fields before it finds the
        // error is caught.
        p.nome = "intacto";
        QString erro;
        EXPECT_EQ(ArquivoProjeto::Ler(Ler(arquivo), p, &erro), esperado) << arquivo;
        EXPECT_FALSE(erro.isEmpty()) << arquivo;
        EXPECT_EQ(p.nome, "intacto") << "a refused file leaves the description alone: " << arquivo;
    }
    DescricaoProjeto p;
    EXPECT_EQ(ArquivoProjeto::Abrir(QStringLiteral(QUORVANE_DADOS "/nao_existe.kzt"), p), Resultado::NaoAbriu);

    // Entity expansion is bounded by the parser: refused or read, never a hang.
    DescricaoProjeto e;
    const Resultado r = ArquivoProjeto::Ler(Ler("entidades.kzt"), e);
    EXPECT_TRUE(r == Resultado::NaoAnalisou || (r == Resultado::Ok && e.nome.size() < 10'000'000));
}

TEST(ArquivoProjeto, ElementosForaDeOrdemEDesconhecidos)
{
    DescricaoProjeto p;
    ASSERT_EQ(ArquivoProjeto::Ler(Ler("desordem.kzt"), p), Resultado::Ok);
    EXPECT_EQ(p.nome, "Desordem");
    ASSERT_EQ(p.objetos.size(), 1u);
    EXPECT_EQ(p.objetos[0].nome, "Tampa") << "trimmed";
    EXPECT_EQ(p.objetos[0].tipo, "MESH");
    EXPECT_EQ(p.objetos[0].posicao, Ogre::Vector3::ZERO);
    ASSERT_EQ(p.passos.size(), 2u);
    EXPECT_EQ(p.passos[0].nome, "Abrir");
    EXPECT_DOUBLE_EQ(p.passos[0].duracao, 7.5);
    EXPECT_EQ(p.passos[0].transicao, TransicaoCondicional);
    // The initial lists are indexed by marker kind and hold the raw record text; it is split into
    // records only when the steps are loaded into a list.
    EXPECT_EQ(p.passos[0].iniciais[Escala], "Tampa@@ESCALA_OBJETO&&2 2 2");
    EXPECT_EQ(p.passos[1].nome, "Fechar");
}

// A name that cannot be an XML tag is corrected while reading, and the correction is carried into
// every place checked here that refers to the object: the parent, the transition list and the
// initial states.
TEST(ArquivoProjeto, NomesInvalidosNaoPerdemOsOutrosObjetos)
{
    DescricaoProjeto p;
    ASSERT_EQ(ArquivoProjeto::Ler(Ler("nome_invalido.kzt"), p), Resultado::Ok);
    EXPECT_TRUE(p.reparado);
    ASSERT_EQ(p.objetos.size(), 3u);
    EXPECT_EQ(p.objetos[0].nome, "Pe\xE7" "a_1");
    EXPECT_EQ(p.objetos[0].tipo, "GRUPO");
    EXPECT_EQ(p.objetos[1].nome, "Parafuso");
    EXPECT_EQ(p.objetos[1].pai, "Pe\xE7" "a_1") << "references follow the new name";
    EXPECT_EQ(p.objetos[1].posicao, Ogre::Vector3(1, 2, 3));
    EXPECT_EQ(p.objetos[2].nome, "_2_porcas");
    // Object names in a transition are joined by two asterisks, while the records of a list are
    // joined by two backslashes, written as four in the literal below.
    EXPECT_EQ(p.passos[0].objetosTransicao, "Parafuso**Pe\xE7" "a_1");
    EXPECT_EQ(p.passos[0].iniciais[Posicao],
              "Pe\xE7" "a_1@@POSICAO_OBJETO&&0 0 0\\\\Parafuso@@POSICAO_OBJETO&&1 2 3");
    // Holds pairs whose first part is the name as it stood in the file. Parafuso was already
    // valid, so only two of the three objects are listed.
    ASSERT_EQ(p.renomeados.size(), 2u);
    EXPECT_EQ(p.renomeados[0].first, "Pe\xE7" "a 1");

    // What was read saves and reads back.
    DescricaoProjeto denovo;
    ASSERT_EQ(ArquivoProjeto::Ler(ArquivoProjeto::Escrever(p), denovo), Resultado::Ok);
    // The corrected names are valid tags, so the second reading has nothing left to repair.
    EXPECT_FALSE(denovo.reparado);
    EXPECT_EQ(denovo.objetos.size(), 3u);
}

TEST(ArquivoProjeto, ListaDeObjetos)
{
    std::vector<DescricaoObjeto> objetos;
    ASSERT_EQ(ArquivoProjeto::LerListaObjetos(Ler("desordem.kzt"), objetos), Resultado::Ok);
    ASSERT_EQ(objetos.size(), 1u);
    EXPECT_EQ(objetos[0].nome, "Tampa");

    // The root need not be a project: here the objects sit directly under another root. The same
    // call accepted a full project file above.
    const QByteArray lista = "<pecas><Base><NOME>Base</NOME><TIPO>GRUPO</TIPO></Base>"
                             "<Eixo><NOME>Eixo</NOME><PAI>Base</PAI><MESH>eixo.mesh</MESH></Eixo></pecas>";
    // The vector still holds the object from the first call, so a size of 2 shows that the call
    // replaces the contents.
    ASSERT_EQ(ArquivoProjeto::LerListaObjetos(lista, objetos), Resultado::Ok);
    ASSERT_EQ(objetos.size(), 2u);
    // marca holds the tag of the element, kept apart from the name inside NOME.
    EXPECT_EQ(objetos[1].marca, "Eixo");
    EXPECT_EQ(objetos[1].pai, "Base");
    EXPECT_EQ(objetos[1].mesh, "eixo.mesh");
    EXPECT_EQ(ArquivoProjeto::LerListaObjetos("<<<", objetos), Resultado::NaoAnalisou);
}

// Checks one direction only: whatever Valido accepts must parse as a tag. It may be stricter than
// the parser, and the names it refuses are skipped.
TEST(NomeXml, ValidoEQuemOParserAceita)
{
    // Each byte is tried alone and after an a, because a tag has tighter rules for its first
    // character: a digit may follow a letter but cannot begin the name.
    for (int c = 1; c < 256; ++c) {
        for (const std::string& nome : {std::string(1, char(c)), "a" + std::string(1, char(c))}) {
            if (!NomeXml::Valido(nome))
                continue;
            QDomDocument doc;
            const QString tag = QString::fromLatin1(nome.data(), int(nome.size()));
            EXPECT_TRUE(doc.setContent("<" + tag.toUtf8() + "/>")) << c;
            EXPECT_EQ(doc.documentElement().tagName(), tag);
        }
    }
    struct Caso {
        std::string nome;
        bool valido;
        std::string corrigido;
    };
    // Invalid characters become one underscore each, as A&B<C gives A_B_C. A character that is
    // only wrong at the start is kept behind an added underscore, so 1a gives _1a and -x gives
    // _-x. The xml prefix is reserved by the standard and the colon belongs to namespaces. Valid
    // names come back unchanged.
    const Caso casos[] = {
        {"Tampa", true, "Tampa"},       {"Pe\xE7" "a 1", false, "Pe\xE7" "a_1"}, {"1a", false, "_1a"},
        {"", false, "Objeto"},          {"xmlPeca", false, "_xmlPeca"},        {"a:b", false, "a_b"},
        {"Caixa.mesh", true, "Caixa.mesh"}, {"A&B<C", false, "A_B_C"},         {"-x", false, "_-x"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(NomeXml::Valido(c.nome), c.valido) << c.nome;
        EXPECT_EQ(NomeXml::Corrigido(c.nome), c.corrigido) << c.nome;
        EXPECT_TRUE(NomeXml::Valido(NomeXml::Corrigido(c.nome))) << c.nome;
    }
}

TEST(ArquivoProjeto, TextosEnormesEAninhamentoProfundo)
{
    QByteArray grande = "<xml><PROJETO><CONFIGURACAO><NOME>";
    grande += QByteArray(20'000'000, 'a');
    grande += "</NOME></CONFIGURACAO><PASSOS><P><OBJETOS_POSICAO_ANIMACAO>";
    // All 20000 records name the same object and kind, so loading must fold them into one.
    for (int i = 0; i < 20000; ++i)
        grande += "X@@TRANSLACAO_OBJETO&amp;&amp;1 2 3\\\\";
    grande += "</OBJETOS_POSICAO_ANIMACAO></P></PASSOS></PROJETO></xml>";
    DescricaoProjeto p;
    ASSERT_EQ(ArquivoProjeto::Ler(grande, p), Resultado::Ok);
    EXPECT_EQ(p.nome.size(), 20'000'000u);
    CenaFalsa cena;
    ListaPassos l(&cena);
    ArquivoProjeto::CarregarPassos(p, l);
    EXPECT_EQ(l.ObterPasso(0)->Marcadores().NumeroAnimacoes(), 1) << "one record per kind and name";

    // The nested elements close before NOME, which is therefore still a direct child of A. The
    // reader has to get past 5000 levels and find it there.
    QByteArray fundo = "<xml><PROJETO><OBJETOS><A>";
    for (int i = 0; i < 5000; ++i)
        fundo += "<n>";
    for (int i = 0; i < 5000; ++i)
        fundo += "</n>";
    fundo += "<NOME>A</NOME></A></OBJETOS></PROJETO></xml>";
    ASSERT_EQ(ArquivoProjeto::Ler(fundo, p), Resultado::Ok);
    ASSERT_EQ(p.objetos.size(), 1u);
    EXPECT_EQ(p.objetos[0].nome, "A");
}

} // namespace
