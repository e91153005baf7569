/*
 * Checks the ordered record lists of a lesson's steps, and the list of steps that holds them,
 * against a small fake scene that supplies the group tree. Records are keyed by kind and object
 * name, and their order carries meaning: adding a group's record puts it in front of its direct
 * children's. The tests add, replace, rename and remove records, pass them through text and read
 * the resulting order back. The step tests then follow states back through earlier steps and up
 * through groups, with the model's warnings captured.
 */
#include "project/avisos.h"
#include "project/listapassos.h"
#include "project/marcadorespasso.h"
#include "project/propriedades.h"
#include "tests/project/cena_falsa.h"

#include <gtest/gtest.h>

namespace {

const std::string S = "\xA8\xA8";

// Lists records in stored order as name:number, the number being the kind's enum value: 1 for
// Posicao, 2 for Rotacao, 8 for Contorno. Renumbering the enum would break these expectations.
std::vector<std::string> Nomes(const MarcadoresPasso& m, MarcadoresPasso::Lista lista)
{
    std::vector<std::string> nomes;
    const int n = lista == MarcadoresPasso::Iniciais ? m.NumeroIniciais() : m.NumeroAnimacoes();
    for (int i = 0; i < n; ++i) {
        const Marcador* r = lista == MarcadoresPasso::Iniciais ? m.Inicial(i) : m.Animacao(i);
        nomes.push_back(r->Nome() + ":" + std::to_string(r->Tipo()));
    }
    return nomes;
}

// The tree is G over C1, C2 and G2, with N inside G2 and X outside. The record lists get the
// scene's address; as locals of a test they are destroyed before the fixture's scene.
class Marcadores : public ::testing::Test {
protected:
    void SetUp() override
    {
        cena.Grupo("G");
        cena.Objeto("C1", "G");
        cena.Objeto("C2", "G");
        cena.Grupo("G2", "G");
        cena.Objeto("N", "G2");
        cena.Objeto("X");
    }
    CenaFalsa cena;
};

// X, C1 and C2 are already there when G arrives. G takes the place of C1, the first of its
// children, and X in front of it does not move.
TEST_F(Marcadores, GrupoAntesDosFilhos)
{
    MarcadoresPasso m(&cena);
    m.AdicionarEstadoInicial("X", "a", Posicao);
    m.AdicionarEstadoInicial("C1", "b", Posicao);
    m.AdicionarEstadoInicial("C2", "c", Posicao);
    m.AdicionarEstadoInicial("G", "d", Posicao);
    EXPECT_EQ(Nomes(m, MarcadoresPasso::Iniciais), (std::vector<std::string>{"X:1", "G:1", "C1:1", "C2:1"}));

    // Only direct children count: the grandchild N does not pull G2's parent G forward.
    MarcadoresPasso n(&cena);
    n.AdicionarAnimacao("N", "a", Rotacao);
    n.AdicionarAnimacao("G", "b", Rotacao);
    EXPECT_EQ(Nomes(n, MarcadoresPasso::Animacoes), (std::vector<std::string>{"N:2", "G:2"}));
    // G2 goes in front of its child N, yet its own parent G stays behind it: adding a record
    // places that record and does not reorder the others.
    n.AdicionarAnimacao("G2", "c", Rotacao);
    EXPECT_EQ(Nomes(n, MarcadoresPasso::Animacoes), (std::vector<std::string>{"G2:2", "N:2", "G:2"}));

    MarcadoresPasso vazio(&cena);
    Marcador* g = vazio.AdicionarEstadoInicial("G", "x", Escala);
    EXPECT_EQ(vazio.Inicial(0), g);
}

// Adding a kind and name already in the list drops the old record and places the new one by the
// usual rule. For a plain object that is the end, so X's second position record lands after its
// rotation.
TEST_F(Marcadores, MesmoTipoENomeSubstitui)
{
    MarcadoresPasso m(&cena);
    m.AdicionarAnimacao("X", "v1", Posicao);
    m.AdicionarAnimacao("C1", "v", Posicao);
    m.AdicionarAnimacao("X", "v", Rotacao);
    m.AdicionarAnimacao("X", "v2", Posicao);
    EXPECT_EQ(Nomes(m, MarcadoresPasso::Animacoes), (std::vector<std::string>{"C1:1", "X:2", "X:1"}));
    EXPECT_EQ(m.BuscarAnimacao(Posicao, "X")->Props(), "v2");
    EXPECT_EQ(m.BuscarAnimacao(Escala, "X"), nullptr);

    // A group replaced keeps its place before its children.
    m.AdicionarAnimacao("G", "g1", Posicao);
    m.AdicionarAnimacao("G", "g2", Posicao);
    EXPECT_EQ(Nomes(m, MarcadoresPasso::Animacoes), (std::vector<std::string>{"G:1", "C1:1", "X:2", "X:1"}));
}

TEST_F(Marcadores, RemocoesERenomeacao)
{
    MarcadoresPasso m(&cena);
    // Each object gets two initial kinds and one animation, so removal by kind, by kind and name,
    // and by object give different results.
    for (const char* n : {"X", "C1", "C2"}) {
        m.AdicionarEstadoInicial(n, "p", Posicao);
        m.AdicionarEstadoInicial(n, "r", Rotacao);
        m.AdicionarAnimacao(n, "a", Posicao);
    }
    m.RemoverIniciaisTipo(Rotacao);
    EXPECT_EQ(m.NumeroIniciais(), 3);
    m.RemoverInicial(Posicao, "C1");
    EXPECT_EQ(Nomes(m, MarcadoresPasso::Iniciais), (std::vector<std::string>{"X:1", "C2:1"}));
    // Touches the animation list alone: X's initial position stays and is one of the two records
    // counted further down.
    m.RemoverAnimacoesObjeto("X");
    EXPECT_EQ(Nomes(m, MarcadoresPasso::Animacoes), (std::vector<std::string>{"C1:1", "C2:1"}));
    m.RenomearObjeto("C2", "Tampa");
    EXPECT_NE(m.BuscarInicial(Posicao, "Tampa"), nullptr);
    EXPECT_NE(m.BuscarAnimacao(Posicao, "Tampa"), nullptr);
    EXPECT_EQ(m.BuscarAnimacao(Posicao, "C2"), nullptr);
    m.EsvaziarAnimacoes();
    EXPECT_EQ(m.NumeroAnimacoes(), 0);
    EXPECT_EQ(m.Animacao(0), nullptr);

    // Every change is seen by later look-ups and replacements: a renamed record is
    // replaced under its new name, a removed or emptied one is not found.
    m.AdicionarEstadoInicial("Tampa", "p2", Posicao);
    EXPECT_EQ(m.NumeroIniciais(), 2) << "replaced, not added";
    EXPECT_EQ(m.BuscarInicial(Posicao, "Tampa")->Props(), "p2");
    EXPECT_EQ(m.BuscarAnimacao(Posicao, "Tampa"), nullptr);
    m.AdicionarAnimacao("C2", "a", Posicao);
    EXPECT_NE(m.BuscarAnimacao(Posicao, "C2"), nullptr);
    m.RemoverAnimacoesTipo(Posicao);
    EXPECT_EQ(m.BuscarAnimacao(Posicao, "C2"), nullptr);
    m.EsvaziarIniciais();
    EXPECT_EQ(m.BuscarInicial(Posicao, "X"), nullptr);
    // A group after its child's record, the child renamed meanwhile: still before it.
    m.AdicionarEstadoInicial("X", "x", Posicao);
    m.AdicionarEstadoInicial("Velho", "c", Posicao);
    m.RenomearObjeto("Velho", "C1");
    // Placing goes by the child's current name. The record was added as Velho, which the scene
    // does not know, and became a child of G through its rename to C1.
    m.AdicionarEstadoInicial("G", "g", Posicao);
    EXPECT_EQ(Nomes(m, MarcadoresPasso::Iniciais), (std::vector<std::string>{"X:1", "G:1", "C1:1"}));
}

// The text form is name@@props for each record of one kind, joined by two backslashes. X's
// rotation sits between the two contour records and is skipped. Reading replaces the records of
// that kind, so Velho disappears.
TEST_F(Marcadores, TextoDaListaIdaEVolta)
{
    MarcadoresPasso m(&cena);
    const std::string p1 = "DELAY_CONTORNO&&0" + S + "VISIBILIDADE_CONTORNO&&true";
    const std::string p2 = "DELAY_CONTORNO&&1.5" + S + "COR_CONTORNO&&CONTORNO_VERMELHO";
    m.AdicionarAnimacao("P1", p1, Contorno);
    m.AdicionarAnimacao("X", "DELAY_ROTACAO&&0", Rotacao);
    m.AdicionarAnimacao("P2", p2, Contorno);
    const std::string texto = m.ListaParaTexto(MarcadoresPasso::Animacoes, Contorno);
    EXPECT_EQ(texto, "P1@@" + p1 + "\\\\P2@@" + p2);
    EXPECT_EQ(m.ListaParaTexto(MarcadoresPasso::Animacoes, Escala), "");

    MarcadoresPasso n(&cena);
    n.AdicionarAnimacao("Velho", "x", Contorno);
    n.AdicionarAnimacao("X", "DELAY_ROTACAO&&0", Rotacao);
    n.TextoParaLista(MarcadoresPasso::Animacoes, Contorno, texto);
    EXPECT_EQ(n.ListaParaTexto(MarcadoresPasso::Animacoes, Contorno), texto);
    EXPECT_EQ(n.BuscarAnimacao(Contorno, "Velho"), nullptr);
    EXPECT_NE(n.BuscarAnimacao(Rotacao, "X"), nullptr) << "other kinds are untouched";

    // Names or props with '@' or '\' break the form and do not come back; stray separators are harmless.
    n.TextoParaLista(MarcadoresPasso::Animacoes, Contorno,
                     "\\\\A@@x\\\\B@c@@y\\\\C@@p\\q\\\\semArroba\\\\@@\\\\D@@z\\\\");
    // B@c has a stray @, semArroba has no @@ and one piece has an empty name, so these three are
    // dropped. X was there first, and A, C and D follow in text order.
    EXPECT_EQ(Nomes(n, MarcadoresPasso::Animacoes), (std::vector<std::string>{"X:2", "A:8", "C:8", "D:8"}));
    EXPECT_EQ(n.BuscarAnimacao(Contorno, "C")->Props(), "p") << "props cut at the backslash";
    // An empty text is a list without records: it clears the kind and leaves X's rotation as the
    // one counted.
    n.TextoParaLista(MarcadoresPasso::Animacoes, Contorno, "");
    EXPECT_EQ(n.NumeroAnimacoes(), 1);
}

// A list read from text holds the records where adding them one by one puts them, also
// when groups must go in front of their children's records already there (deep chains,
// wide groups), records repeat, and the children's records come in any order.
TEST(MarcadoresTexto, LidoComoAdicionadoUmAUm)
{
    CenaFalsa cena;
    const int n = 40;
    for (int i = 0; i < n; ++i) {
        // O21 to O39 hang directly from O20, one wide group of 19.
        const std::string nome = "O" + std::to_string(i);
        // A chain O0 > O1 > ... > O19, then groups of three under O20.
        const std::string pai = i == 0 || i == 20 ? "" : i < 20 ? "O" + std::to_string(i - 1) : "O20";
        // O19, O25, O30 and O35 are groups with no children, so their records have nothing to go
        // in front of.
        i < 21 || i % 5 == 0 ? cena.Grupo(nome, pai) : cena.Objeto(nome, pai);
    }
    struct Caso {
        const char* descricao;
        std::vector<int> outros, texto;  // objects with records of other kinds; objects in the text, in order
    };
    std::vector<int> crescente(n), decrescente(n), embaralhado(n);
    for (int i = 0; i < n; ++i) {
        crescente[size_t(i)] = i;
        decrescente[size_t(i)] = n - 1 - i;
        // 17 and 40 share no factor, so this is a permutation: 5, 22, 39, 16 and so on, each
        // object once. An n that is a multiple of 17 would lose objects.
        embaralhado[size_t(i)] = (i * 17 + 5) % n;
    }
    std::vector<int> repetidos = embaralhado;
    // O3 now occurs three times, and the last one must win, as it does when records are added one
    // by one.
    repetidos.insert(repetidos.end(), {3, 20, 0, 25, 3});
    const Caso casos[] = {
        {"pais primeiro, sem outros registros", {}, crescente},
        {"pais primeiro, com os outros registros", crescente, crescente},
        {"filhos primeiro", crescente, decrescente},
        {"em qualquer ordem", decrescente, embaralhado},
        {"com repetidos", embaralhado, repetidos},
        {"só alguns outros", {1, 7, 22, 30, 19}, repetidos},
    };
    for (const Caso& c : casos) {
        MarcadoresPasso lido(&cena), umAUm(&cena);
        for (MarcadoresPasso* m : {&lido, &umAUm})
            for (int i : c.outros) {
                m->AdicionarEstadoInicial("O" + std::to_string(i), "e", Escala);
                m->AdicionarEstadoInicial("O" + std::to_string(i), "r", Rotacao);
            }
        std::string texto;
        int k = 0;
        for (int i : c.texto) {
            // The counter makes each record's props unique, so they show which occurrence of a
            // repeated object survived: with the repeats, O3 must end as POSICAO_OBJETO&&44.
            const std::string props = "POSICAO_OBJETO&&" + std::to_string(k++);
            texto += (texto.empty() ? "" : "\\\\") + ("O" + std::to_string(i)) + "@@" + props;
            umAUm.AdicionarEstadoInicial("O" + std::to_string(i), props, Posicao);
        }
        lido.AdicionarEstadoInicial("O5", "velho", Posicao);  // replaced by the text
        lido.TextoParaLista(MarcadoresPasso::Iniciais, Posicao, texto);
        EXPECT_EQ(Nomes(lido, MarcadoresPasso::Iniciais), Nomes(umAUm, MarcadoresPasso::Iniciais)) << c.descricao;
        // Names and kinds cannot tell repeated records apart, so the props are compared too.
        EXPECT_EQ(lido.ListaParaTexto(MarcadoresPasso::Iniciais, Posicao),
                  umAUm.ListaParaTexto(MarcadoresPasso::Iniciais, Posicao))
            << c.descricao;
        // The index agrees with the list: every record is found, and replaced in place.
        for (int i : c.texto)
            EXPECT_NE(lido.BuscarInicial(Posicao, "O" + std::to_string(i)), nullptr) << c.descricao;
        const int antes = lido.NumeroIniciais();
        // Each text contains O3, so this must replace; an index out of step with the list would
        // add a second record.
        lido.AdicionarEstadoInicial("O3", "de novo", Posicao);
        EXPECT_EQ(lido.NumeroIniciais(), antes) << c.descricao;
    }
}

// Object names are joined by **. Renaming keeps the place in the list, and a text of asterisks
// alone gives no names, not even from the odd third one. Both fades default to 1.
TEST(Transicao, ListaDeObjetos)
{
    Transicao t("0", TransicaoCondicional);
    t.TextoParaObjetos("A**B");
    EXPECT_EQ(t.Objetos(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(t.ObjetosParaTexto(), "A**B");
    EXPECT_TRUE(t.ContemObjeto("B"));
    EXPECT_FALSE(t.ContemObjeto("C"));
    t.RenomearObjeto("A", "Z");
    EXPECT_EQ(t.ObjetosParaTexto(), "Z**B");
    Transicao vazia("1", TransicaoNormal);
    vazia.TextoParaObjetos("");
    vazia.TextoParaObjetos("***");
    EXPECT_TRUE(vazia.Objetos().empty());
    EXPECT_EQ(vazia.ObjetosParaTexto(), "");
    EXPECT_DOUBLE_EQ(vazia.FadeIn(), 1.0);
    EXPECT_DOUBLE_EQ(vazia.FadeOut(), 1.0);
}

struct Aviso {
    QString titulo, texto;
};

// Warnings go into a vector so tests can count and read them. The callback is shared by the whole
// program and captures this fixture, so TearDown must reset it, or it would outlive the object it
// points to. The tree is G over H over C, with X apart.
class Lista : public ::testing::Test {
protected:
    void SetUp() override
    {
        AvisosModelo::DefinirFuncao([this](const QString& t, const QString& x) { avisos.push_back({t, x}); });
        cena.Grupo("G");
        cena.Grupo("H", "G");
        cena.Objeto("C", "H");
        cena.Objeto("X");
    }
    void TearDown() override { AvisosModelo::DefinirFuncao(nullptr); }
    CenaFalsa cena;
    std::vector<Aviso> avisos;
};

// Counts calls to the overridden stop function, so a test can tell a removal that stops playback
// from one that does not.
struct ListaComParada : ListaPassos {
    using ListaPassos::ListaPassos;
    int paradas = 0;
    void PararPassoAtual() override { ++paradas; }
};

TEST_F(Lista, InserirObterRemover)
{
    ListaComParada l(&cena);
    EXPECT_EQ(l.PassoAtual(), nullptr);
    Passo* p0 = l.InserirPasso(0, 10, TransicaoNormal);
    ASSERT_NE(p0, nullptr);
    EXPECT_EQ(l.PassoAtual(), p0);
    EXPECT_EQ(p0->NomeInterno(), "0");
    Passo* p1 = l.InserirPasso(1, 2.5, TransicaoFade);  // index = count appends
    EXPECT_EQ(l.ObterPasso(1), p1);
    EXPECT_EQ(l.ObterTransicao(1)->Tipo(), TransicaoFade);
    EXPECT_DOUBLE_EQ(p1->Duracao(), 2.5);
    EXPECT_TRUE(avisos.empty());

    // With two steps, insertion accepts indexes 0 to 2 and look-ups 0 to 1. Outside them the call
    // warns and returns null, which gives four warnings in call order.
    EXPECT_EQ(l.InserirPasso(3, 1, TransicaoNormal), nullptr);
    EXPECT_EQ(l.ObterPasso(2), nullptr);
    EXPECT_EQ(l.ObterPasso(-1), nullptr);
    EXPECT_EQ(l.ObterTransicao(2), nullptr);
    ASSERT_EQ(avisos.size(), 4u);
    EXPECT_EQ(avisos[0].titulo, QString::fromUtf8("Erro de inserção"));
    EXPECT_EQ(avisos[0].texto, QString::fromUtf8("A posição do passo não é coerente."));
    EXPECT_EQ(avisos[1].titulo, QString::fromUtf8("Erro de indexação"));
    EXPECT_EQ(avisos[1].texto, QString::fromUtf8("A posição do passo não é coerente."));
    EXPECT_EQ(avisos[3].texto, QString::fromUtf8("A posição da transição não é coerente."));
    EXPECT_EQ(l.NumeroPassos(), 2);

    l.RemoverPasso(2);  // index = count: nothing
    l.RemoverPasso(-1);
    EXPECT_EQ(l.NumeroPassos(), 2);
    EXPECT_EQ(l.paradas, 0);
    l.RemoverPasso(0);  // the current one: playback stops, no current step
    EXPECT_EQ(l.paradas, 1);
    EXPECT_EQ(l.PassoAtual(), nullptr);
    // The index stays 0 although no step is current, and index 0 now holds the former second step.
    // Test PassoAtual for null; the index alone does not tell.
    EXPECT_EQ(l.IndicePassoAtual(), 0);
    EXPECT_EQ(l.ObterPasso(0), p1);
    // A step's transition leaves with it, so the second step's fade moves down to index 0 together
    // with its step.
    EXPECT_EQ(l.ObterTransicao(0)->Tipo(), TransicaoFade);
}

TEST_F(Lista, BuscasEntrePassos)
{
    ListaPassos l(&cena);
    for (int i = 0; i < 4; ++i)
        l.InserirPasso(i, 5, TransicaoNormal);
    l.ObterPasso(0)->Marcadores().AdicionarEstadoInicial("X", "POSICAO_OBJETO&&1 2 3", Posicao);
    l.ObterPasso(2)->Marcadores().AdicionarEstadoInicial("X", "POSICAO_OBJETO&&4 5 6", Posicao);
    l.ObterPasso(1)->Marcadores().AdicionarAnimacao("X", "TRANSLACAO_OBJETO&&0 0 0", Posicao);

    // The search walks back to the nearest step with a matching record: from 3 it meets step 2
    // before step 0.
    EXPECT_EQ(l.BuscarInicialAnterior(3, Posicao, "X")->Props(), "POSICAO_OBJETO&&4 5 6");
    EXPECT_EQ(l.BuscarInicialAnterior(1, Posicao, "X")->Props(), "POSICAO_OBJETO&&1 2 3");
    EXPECT_EQ(l.BuscarInicialAnterior(3, Escala, "X"), nullptr);
    EXPECT_EQ(l.PosicaoInicial("X", 1), Ogre::Vector3(1, 2, 3));
    // An index past the last step still finds the latest position, and an object without records
    // is at zero.
    EXPECT_EQ(l.PosicaoInicial("X", 9), Ogre::Vector3(4, 5, 6));
    EXPECT_EQ(l.PosicaoInicial("Fantasma", 3), Ogre::Vector3::ZERO);

    EXPECT_EQ(l.BuscarOrigemEstado(3, true, Posicao, Posicao, "X"), &l.ObterPasso(2)->Marcadores());
    // With false, step 2's own initial state is passed over and the animation in step 1 is the
    // origin. Likewise from 1 the answer is step 0, not step 1 with its own animation.
    EXPECT_EQ(l.BuscarOrigemEstado(2, false, Posicao, Posicao, "X"), &l.ObterPasso(1)->Marcadores());
    EXPECT_EQ(l.BuscarOrigemEstado(1, false, Posicao, Posicao, "X"), &l.ObterPasso(0)->Marcadores());
    EXPECT_EQ(l.BuscarOrigemEstado(0, false, Posicao, Posicao, "X"), nullptr);
    EXPECT_EQ(l.BuscarOrigemEstado(3, true, Escala, Escala, "X"), nullptr);
}

// World orientation is the product from the outermost group inwards, g * h * c, each factor being
// the latest state up to the asked step: G and C from step 0, H from step 1. A missing state
// counts as identity, so step 0 gives g * c. Three different axes make a wrong order show.
TEST_F(Lista, OrientacaoMundoSobeOsGrupos)
{
    ListaPassos l(&cena);
    l.InserirPasso(0, 5, TransicaoNormal);
    l.InserirPasso(1, 5, TransicaoNormal);
    const Ogre::Quaternion g(Ogre::Degree(90), Ogre::Vector3::UNIT_Y);
    const Ogre::Quaternion h(Ogre::Degree(30), Ogre::Vector3::UNIT_X);
    const Ogre::Quaternion c(Ogre::Degree(10), Ogre::Vector3::UNIT_Z);
    MarcadoresPasso& m0 = l.ObterPasso(0)->Marcadores();
    m0.AdicionarEstadoInicial("G", "ORIENTACAO_OBJETO&&" + Propriedades::TextoQuaternion(g), Rotacao);
    m0.AdicionarEstadoInicial("C", "ORIENTACAO_OBJETO&&" + Propriedades::TextoQuaternion(c), Rotacao);
    l.ObterPasso(1)->Marcadores().AdicionarEstadoInicial("H", "ORIENTACAO_OBJETO&&" + Propriedades::TextoQuaternion(h),
                                                         Rotacao);
    const Ogre::Quaternion esperado = g * h * c;
    const Ogre::Quaternion obtido = l.OrientacaoMundo("C", 1);
    EXPECT_TRUE(obtido.equals(esperado, Ogre::Degree(0.01f)));
    EXPECT_TRUE(l.OrientacaoMundo("C", 0).equals(g * c, Ogre::Degree(0.01f)));  // H has no state yet
    EXPECT_EQ(l.OrientacaoMundo("Fantasma", 1), Ogre::Quaternion::IDENTITY);
}

TEST_F(Lista, RegistrosDeUmObjeto)
{
    ListaPassos l(&cena);
    l.AdicionarRegistrosPadrao("X");  // no step: nothing to add to
    l.InserirPasso(0, 5, TransicaoCondicional);
    l.InserirPasso(1, 5, TransicaoNormal);
    // Quaternions are given and written w first, so 0 0 1 0 is half a turn about Y.
    l.AdicionarRegistrosPadrao("X", Ogre::Vector3(1, 2, 3), Ogre::Quaternion(0, 0, 1, 0));
    const MarcadoresPasso& m = l.ObterPasso(0)->Marcadores();
    ASSERT_EQ(m.NumeroIniciais(), 6);
    const std::pair<TipoMarcador, std::string> esperados[] = {
        {Rotacao, "ORIENTACAO_OBJETO&&0 0 1 0"},
        {Posicao, "POSICAO_OBJETO&&1 2 3"},
        {Escala, "ESCALA_OBJETO&&1 1 1"},
        {Contorno, "VISIBILIDADE_CONTORNO&&false" + S + "COR_CONTORNO&&CONTORNO_VERDE"},
        {Transparencia, "VALOR_TRANSPARENCIA&&0"},
        {Skeleton, "POSICAO_SKELETON&&0" + S + "NOME_SKELETON&&"},
    };
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(m.Inicial(i)->Tipo(), esperados[i].first);
        EXPECT_EQ(m.Inicial(i)->Props(), esperados[i].second);
        EXPECT_EQ(m.Inicial(i)->Nome(), "X");
    }

    l.ObterPasso(1)->Marcadores().AdicionarAnimacao("X", "DELAY_CONTORNO&&0", Contorno);
    l.ObterTransicao(0)->TextoParaObjetos("X**C");
    l.ObterTransicao(1)->TextoParaObjetos("X");
    l.RenomearObjeto("X", "Tampa");
    EXPECT_EQ(l.ObterPasso(0)->Marcadores().BuscarInicial(Escala, "Tampa")->Props(), "ESCALA_OBJETO&&1 1 1");
    EXPECT_NE(l.ObterPasso(1)->Marcadores().BuscarAnimacao(Contorno, "Tampa"), nullptr);
    EXPECT_EQ(l.ObterTransicao(0)->ObjetosParaTexto(), "Tampa**C");
    EXPECT_EQ(l.ObterTransicao(1)->ObjetosParaTexto(), "X") << "only conditional transitions follow a rename";

    l.RemoverRegistrosObjeto("Tampa");
    EXPECT_EQ(l.ObterPasso(0)->Marcadores().NumeroIniciais(), 0);
    EXPECT_EQ(l.ObterPasso(1)->Marcadores().NumeroAnimacoes(), 0);
    EXPECT_EQ(l.ObterTransicao(0)->ObjetosParaTexto(), "Tampa**C") << "transition lists are left alone";
}

// A starts outside G, so G's records simply follow its own. Once the scene has A inside G,
// ReinserirAoAgrupar puts A's records behind G's, keeping rotation before position and the props
// unchanged.
TEST_F(Lista, AoEntrarNumGrupoOsEstadosVaoParaDepoisDoGrupo)
{
    CenaFalsa cena2;
    cena2.Objeto("A");
    cena2.Grupo("G");
    ListaPassos l(&cena2);
    l.InserirPasso(0, 5, TransicaoNormal);
    MarcadoresPasso& m = l.ObterPasso(0)->Marcadores();
    m.AdicionarEstadoInicial("A", "ORIENTACAO_OBJETO&&1 0 0 0", Rotacao);
    m.AdicionarEstadoInicial("A", "POSICAO_OBJETO&&1 0 0", Posicao);
    m.AdicionarEstadoInicial("G", "ORIENTACAO_OBJETO&&1 0 0 0", Rotacao);
    m.AdicionarEstadoInicial("G", "POSICAO_OBJETO&&0 0 0", Posicao);
    EXPECT_EQ(Nomes(m, MarcadoresPasso::Iniciais), (std::vector<std::string>{"A:2", "A:1", "G:2", "G:1"}));
    cena2.Objeto("A", "G");
    l.ReinserirAoAgrupar("A");
    EXPECT_EQ(Nomes(m, MarcadoresPasso::Iniciais), (std::vector<std::string>{"G:2", "G:1", "A:2", "A:1"}));
    EXPECT_EQ(m.BuscarInicial(Posicao, "A")->Props(), "POSICAO_OBJETO&&1 0 0");
}

} // namespace
