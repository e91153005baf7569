// Kept step starts: showing a step from the nearest kept start leaves the scene exactly as
// applying every step from the first does, whatever step was shown before.
#include "tests/playback/licao_teste.h"

#include <OgreAnimationState.h>
#include <cstdio>
#include <functional>

namespace {

// Two tests here play one lesson twice over the same path of steps, first with kept starts off and
// then on, and compare a text dump of the scene after each shown step. Mostrar drives such a run:
// it builds the lesson, shows the steps through AplicarAte, collects Estado and empties the scene
// so that the next run begins alike. Two more tests edit a step after starts were kept and check
// that no start holding the old value is used. The last test, on the base fixture, places a group
// right after its parent changed, with no frame between.
class Partidas : public LicaoTeste {
protected:
    void TearDown() override
    {
        // Mostrar can switch kept starts off on the controller, so they are switched back on
        // before the base class takes its own state down.
        c->Partidas().DefinirAtivas(true);
        LicaoTeste::TearDown();
    }

    // "%a" writes the value in hexadecimal without rounding, so a difference in the last bit shows
    // up in the string. It also tells 0 from -0, which == would call equal. Floats widen to double
    // without loss.
    static std::string Num(double v)
    {
        char b[64];
        std::snprintf(b, sizeof b, "%a", v);
        return b;
    }
    static std::string Vetor(const Ogre::Vector3& v) { return Num(v.x) + " " + Num(v.y) + " " + Num(v.z); }

    // Everything a step may leave of the scene, to the last bit.
    std::vector<std::string> Estado() const
    {
        // The rows follow the order of cena->Objetos(), with the camera and the step index last,
        // so two runs compare row by row only if they added the same objects in the same order.
        std::vector<std::string> r;
        for (const ObjetoCena* o : cena->Objetos()) {
            const Ogre::SceneNode* n = o->No();
            const Ogre::Quaternion q = n->getOrientation();
            // Both the local and the derived position go in: a child that kept its local place
            // under a group left elsewhere differs only in the derived one, which Ogre brings up
            // to date on this call if the node needs it.
            std::string s = o->Nome() + ": " + Vetor(n->getPosition()) + " | " + Num(q.w) + " " + Num(q.x) + " " +
                            Num(q.y) + " " + Num(q.z) + " | " + Vetor(n->getScale()) + " | " +
                            Vetor(n->_getDerivedPosition()) + " | " + Num(o->TransparenciaDefinida()) + " " +
                            Num(o->ObterTransparencia()) + " | contorno " + std::to_string(o->Contorno()) + " " +
                            std::to_string(o->CorContorno());
            if (const Ogre::AnimationState* e = o->EstadoSkeleton())
                s += " | " + e->getAnimationName() + " " + Num(e->getTimePosition()) + " " +
                     std::to_string(e->getLoop()) + " " + std::to_string(e->getEnabled());
            r.push_back(s);
        }
        const CameraCena::Estado e = camera->EstadoAtual();
        r.push_back("camera: " + Vetor(e.posicao) + " " + Vetor(e.alvo) + " " + Vetor(e.posicaoSalva) + " " +
                    Vetor(e.alvoSalvo) + " " + Num(e.orientacao.w) + " " + Num(e.orientacao.x));
        r.push_back("passo " + std::to_string(c->Documento().IndicePassoAtual()));
        return r;
    }

    // With isolar true the isolation key is left out, since a missing one counts as true: the
    // object moves alone and its children keep their place in the world. With false they go along.
    // std::to_string writes six decimals, so 5 becomes "5.000000".
    static std::string P(const Ogre::Vector3& v, bool isolar = true)
    {
        return "POSICAO_OBJETO&&" + std::to_string(v.x) + " " + std::to_string(v.y) + " " + std::to_string(v.z) +
               (isolar ? "" : S + "ISOLAR_TRANSFORMACAO_TRANSLACAO&&false");
    }

    // 48 steps writing every kind a step can leave behind, over groups within groups.
    void LicaoCompleta()
    {
        // A and G2 hang under G, and C under G2, so a move of G reaches C through two levels. B, E
        // and H stand apart.
        cena->AdicionarGrupo("G", "", "", Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, false);
        cena->AdicionarMesh("A", "CaixaGrupo.mesh", "G", "", Ogre::Vector3(5, 0, 0));
        cena->AdicionarGrupo("G2", "G", "", Ogre::Vector3(0, 2, 0), Ogre::Quaternion::IDENTITY, false);
        cena->AdicionarMesh("C", "CaixaGrupo.mesh", "G2", "", Ogre::Vector3(1, 2, 3));
        Caixa("B", Ogre::Vector3::ZERO, 1);
        Caixa("E", Ogre::Vector3(0, 0, 9), 1);
        cena->AdicionarMesh("H", "Boneco.mesh");
        const std::string cam = camera->Nome();
        // The different divisors make the kinds of change fall together in varying mixes: step 4
        // moves G with its children and G2 alone, while step 31 moves both alone and scales G as
        // well.
        for (int i = 0; i < 48; ++i) {
            MarcadoresPasso& m = Passo(10);
            const float f = float(i);
            // Step 0 gives no position to B or E, so what an earlier showing left of them survives
            // a return to it. When step 0 is shown after step 12, B still stands at x = 10, where
            // step 10 put it.
            if (i == 0) {
                m.AdicionarEstadoInicial("G", P({0, 0, 0}, false), Posicao);
                m.AdicionarEstadoInicial("G", "ORIENTACAO_OBJETO&&1 0 0 0", Rotacao);
                m.AdicionarEstadoInicial("G", "ESCALA_OBJETO&&1 1 1", Escala);
                m.AdicionarEstadoInicial("A", P({5, 0, 0}), Posicao);
                m.AdicionarEstadoInicial("A", "ORIENTACAO_OBJETO&&1 0 0 0", Rotacao);
                m.AdicionarEstadoInicial("G2", P({0, 2, 0}), Posicao);
                m.AdicionarEstadoInicial("G2", "ORIENTACAO_OBJETO&&1 0 0 0", Rotacao);
                m.AdicionarEstadoInicial("C", P({1, 2, 3}), Posicao);
                m.AdicionarEstadoInicial("C", "ORIENTACAO_OBJETO&&1 0 0 0", Rotacao);
                m.AdicionarEstadoInicial(cam, "POSICAO_CAMERA&&0 5 40" + S + "POSICAO_ALVO&&0 0 0", Camera);
            }
            if (i == 1)
                m.AdicionarEstadoInicial("E", P({0, 0, 9}), Posicao);
            if (i % 3 == 1)
                m.AdicionarEstadoInicial("B", P({f, 0, 0}), Posicao);
            if (i % 7 == 3)
                m.AdicionarEstadoInicial("G", P({f, 1, 0}), Posicao);  // alone: A stays in the world
            if (i % 7 == 4)
                m.AdicionarEstadoInicial("G", P({0, f, 2}, false), Posicao);
            if (i % 5 == 2)
                m.AdicionarEstadoInicial("A", P({0, f, 1}), Posicao);
            if (i % 9 == 4)
                m.AdicionarEstadoInicial("G2", P({f, 0, 1}), Posicao);  // alone, under G
            if (i % 6 == 1)
                m.AdicionarEstadoInicial("C", P({2, f, 0}), Posicao);
            if (i % 10 == 7)
                m.AdicionarEstadoInicial("A", "ORIENTACAO_OBJETO&&0.707107 0 0.707107 0", Rotacao);
            if (i % 13 == 5)
                m.AdicionarEstadoInicial("G", "ESCALA_OBJETO&&" + std::to_string(1 + i % 3) + " 1 1", Escala);
            // The digit after the point is i % 9: step 4 writes 0.4, step 12 writes 0.3 and step
            // 36 writes 0.0.
            if (i % 4 == 0)
                m.AdicionarEstadoInicial("B", "VALOR_TRANSPARENCIA&&0." + std::to_string(i % 9), Transparencia);
            // The contour turns red at steps 5 and 29, green at 17 and 41, and off at 11, 23, 35
            // and 47. It therefore lasts over six steps that do not mention it, and a kept start
            // among them has to carry it.
            if (i % 6 == 5)
                m.AdicionarEstadoInicial("B",
                                         i % 12 == 11 ? "VISIBILIDADE_CONTORNO&&false"
                                         : i % 24 == 5
                                             ? "VISIBILIDADE_CONTORNO&&true" + S + "COR_CONTORNO&&CONTORNO_VERMELHO"
                                             : "VISIBILIDADE_CONTORNO&&true" + S + "COR_CONTORNO&&CONTORNO_VERDE",
                                         Contorno);
            // Step 0 is left out because it already has a camera state of its own.
            if (i % 5 == 0 && i > 0)
                m.AdicionarEstadoInicial(cam, "POSICAO_CAMERA&&" + std::to_string(i) + " 5 40" + S + "POSICAO_ALVO&&0 0 0",
                                         Camera);
            // Falls on steps 6, 17, 28 and 39. Step 7 has no camera marker, so it shows whatever
            // the animation of step 6 left.
            if (i % 11 == 6)
                m.AdicionarAnimacao(cam,
                                    "TRANSLACAO_CAMERA&&" + std::to_string(i) + " 0 30**0 0 20" + S +
                                        "TRANSLACAO_ALVO&&0 0 0**1 1 0" + S + "TEMPO_TRANSLACAO_CAMERA&&0**1" + S +
                                        "TEMPO_TRANSLACAO_ALVO&&0**1",
                                    Camera);
            if (i % 8 == 1)
                m.AdicionarEstadoInicial("H", "POSICAO_SKELETON&&0." + std::to_string(i % 7) + S + "NOME_SKELETON&&Acenar",
                                         Skeleton);
            // No step has both this animation and the fixed pose above: the first number that
            // meets both conditions is 65. The two therefore replace each other from step to step.
            if (i % 9 == 2)
                m.AdicionarAnimacao("H", "NOME_ANIMACAO_SKELETON&&Acenar" + S + "TEMPO_SKELETON&&1" + S +
                                             "LOOP_SKELETON&&true",
                                    Skeleton);
        }
    }

    void Esvaziar()
    {
        // Playback stops first, so that nothing is playing when the steps and then the objects go.
        // The camera stays in the scene, so its state is put back by hand; otherwise the next run
        // would start from where this one left it.
        c->Parar(false);
        c->Documento().EsvaziarPassos();
        for (int tipo : {2, 4, 5})
            cena->RemoverObjetosDoTipo(tipo);
        camera->Restaurar(cameraInicial, true);
    }

    // The scene after each step of `caminho` is shown, kept starts on or off.
    std::vector<std::vector<std::string>> Mostrar(const std::function<void()>& licao, const std::vector<int>& caminho,
                                                  bool guardar, int* restauradas = nullptr)
    {
        licao();
        c->Partidas().DefinirAtivas(guardar);
        std::vector<std::vector<std::string>> r;
        for (int n : caminho) {
            c->AplicarAte(n, true, 1);
            r.push_back(Estado());
        }
        // The count is read while the lesson still stands, before Esvaziar takes its steps away.
        if (restauradas)
            *restauradas = c->Partidas().Restauradas();
        Esvaziar();
        return r;
    }

    void SetUp() override
    {
        LicaoTeste::SetUp();
        cameraInicial = camera->EstadoAtual();
    }
    CameraCena::Estado cameraInicial;
};

TEST_F(Partidas, DeUmaPartidaGuardadaACenaEComoPassoAPasso)
{
    // The path jumps far in both directions and shows step 47 twice, so steps are reached over
    // different leftovers: 5 after 47, 0 after 12.
    const std::vector<int> caminho = {47, 5, 20, 40, 46, 12, 0, 33, 17, 39, 8, 47, 23, 1, 31};
    int restauradas = 0;
    const auto esperado = Mostrar([this] { LicaoCompleta(); }, caminho, false);
    const auto obtido = Mostrar([this] { LicaoCompleta(); }, caminho, true, &restauradas);
    ASSERT_EQ(esperado.size(), obtido.size());
    for (size_t i = 0; i < caminho.size(); ++i) {
        SCOPED_TRACE("passo " + std::to_string(caminho[i]));
        EXPECT_EQ(esperado[i], obtido[i]);
    }
    // Without this check the comparison would also pass if kept starts were never used at all.
    EXPECT_GT(restauradas, 0) << "far steps start from a kept start";
}

TEST_F(Partidas, UmaEdicaoDescartaAsPartidas)
{
    LicaoCompleta();
    ObjetoCena* e = cena->ObjetoPorNome("E");
    c->AplicarAte(47, true, 1);
    // There must be starts that can go stale, or the checks below would prove nothing.
    ASSERT_GT(c->Partidas().Guardadas(), 3);
    // Only step 1 places E: a kept start would put it back where it was.
    c->Documento().ObterPasso(1)->Marcadores().BuscarInicial(Posicao, "E")->DefinirProps(P({7, 7, 7}));
    // The caller's count stays at 1 in the next call, so this flag alone has to make the old
    // starts unusable.
    c->Documento().DefinirModificada(true);
    c->AplicarAte(40, true, 1);
    EXPECT_TRUE(Pos(e).positionEquals(Ogre::Vector3(7, 7, 7), 1e-5f));
    // The caller's count of edits (the scene's, undo) drops them too.
    e->DefinirPosicao(Ogre::Vector3(1, 2, 3), true);
    // DefinirModificada is not called this time: the last argument going from 1 to 2 carries the
    // news. E was moved to (1, 2, 3) first, so neither an old start nor a leftover can pass for
    // (8, 8, 8).
    c->Documento().ObterPasso(1)->Marcadores().BuscarInicial(Posicao, "E")->DefinirProps(P({8, 8, 8}));
    c->AplicarAte(41, true, 2);
    EXPECT_TRUE(Pos(e).positionEquals(Ogre::Vector3(8, 8, 8), 1e-5f));
    Esvaziar();
}

// An edit of step 15, as the history reports it: the starts before it still serve, those
// from it on are dropped.
TEST_F(Partidas, EdicaoDeUmPassoGuardaAsPartidasAntesDele)
{
    LicaoCompleta();
    // E is placed at step 1 and again here, so a start kept before step 15 holds (0, 0, 9), while
    // one from 15 on holds the old (3, 3, 3).
    c->Documento().ObterPasso(15)->Marcadores().AdicionarEstadoInicial("E", P({3, 3, 3}), Posicao);
    ObjetoCena* e = cena->ObjetoPorNome("E");
    c->AplicarAte(47, true, 1);
    c->Documento().ObterPasso(15)->Marcadores().BuscarInicial(Posicao, "E")->DefinirProps(P({4, 4, 4}));
    // The key is made from the same count and flag that AplicarAte gets below, so that the
    // surviving starts still match when it looks for one.
    c->Partidas().Transportar(c->ChavePartidas(1, true), 15);
    // The nearest start left for step 40 is the one at 7. Going on from there applies step 15
    // again and so picks up (4, 4, 4).
    EXPECT_EQ(c->Partidas().Anterior(40), 7);
    const int antes = c->Partidas().Restauradas();
    c->AplicarAte(40, true, 1);
    EXPECT_TRUE(Pos(e).positionEquals(Ogre::Vector3(4, 4, 4), 1e-5f)) << Pos(e);
    // Exactly one more restore shows that step 40 was reached from the start at 7 and not by
    // applying the lesson from its first step.
    EXPECT_EQ(c->Partidas().Restauradas(), antes + 1);
    Esvaziar();
}

// A part placed in the world at step 2 under a group that no step places before step 30:
// where it lands hangs on where the group was left, so a start kept while the group stood
// elsewhere does not serve.
TEST_F(Partidas, OQueDependeDeUmGrupoAindaNaoColocadoNaoSeGuarda)
{
    auto licao = [this] {
        cena->AdicionarGrupo("K", "", "", Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, false);
        cena->AdicionarMesh("D", "CaixaGrupo.mesh", "K", "", Ogre::Vector3(1, 0, 0));
        // Placed by no step: only K placed alone moves it under K.
        cena->AdicionarMesh("D2", "CaixaGrupo.mesh", "K", "", Ogre::Vector3(0, 0, 2));
        for (int i = 0; i < 40; ++i) {
            MarcadoresPasso& m = Passo(10);
            if (i == 2)
                m.AdicionarEstadoInicial("D", P({0, 3, 0}), Posicao);
            // K moves alone here, so its parts keep their world places and their offsets from K
            // change; at step 30 they go along with it. Showing step 39 leaves K at (33, 1, 0),
            // and step 2 finds it there when step 10 is shown again.
            if (i == 5 || i == 33)
                m.AdicionarEstadoInicial("K", P({float(i), 1, 0}), Posicao);
            if (i == 30)
                m.AdicionarEstadoInicial("K", P({10, 0, 0}, false), Posicao);
        }
    };
    const std::vector<int> caminho = {10, 39, 10, 35, 20};
    const auto esperado = Mostrar(licao, caminho, false);
    int restauradas = 0;
    const auto obtido = Mostrar(licao, caminho, true, &restauradas);
    for (size_t i = 0; i < caminho.size(); ++i) {
        SCOPED_TRACE("passo " + std::to_string(caminho[i]));
        EXPECT_EQ(esperado[i], obtido[i]);
    }
    // Both entries are step 10, first in a fresh scene and then after step 39. Were they equal,
    // leftovers would not matter in this lesson and the comparison above would test little.
    EXPECT_NE(esperado[0], esperado[2]) << "step 10 leaves D otherwise once step 39 was shown: so the lesson plays";
}

} // namespace

namespace {

// Steps applied one after another with no frame between: a group placed alone right after
// its parent was scaled or turned keeps what hangs below it where it is in the world.
TEST_F(LicaoTeste, GrupoColocadoSozinhoDepoisDeEscalarOuGirarOPai)
{
    for (const char* estado : {"ESCALA_OBJETO&&2 1 1", "ORIENTACAO_OBJETO&&0.707107 0 0.707107 0"}) {
        SCOPED_TRACE(estado);
        cena->AdicionarGrupo("G", "", "", Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, false);
        cena->AdicionarGrupo("G2", "G", "", Ogre::Vector3(3, 0, 0), Ogre::Quaternion::IDENTITY, false);
        ObjetoCena* peca = cena->AdicionarMesh("C", "CaixaGrupo.mesh", "G2", "", Ogre::Vector3(3, 0, 0));
        // The first letter of the text tells the two rounds apart and picks the marker type that
        // goes with it.
        const bool escala = estado[0] == 'E';
        Passo(1).AdicionarEstadoInicial("G", estado, escala ? Escala : Rotacao);
        Passo(1).AdicionarEstadoInicial("G2", "POSICAO_OBJETO&&5 5 5", Posicao);
        c->IrParaPasso(0, true, true, true);
        // G2 and C start at the same world point, (3, 0, 0). Doubling x about G at the origin
        // takes C to (6, 0, 0), and a quarter turn about Y takes it to (0, 0, -3). Step 1 then
        // moves G2 alone, so C must stay there; working from an outdated transform of G would
        // shift it.
        const Ogre::Vector3 antes = escala ? Ogre::Vector3(6, 0, 0) : Ogre::Vector3(0, 0, -3);
        c->IrParaPasso(1, true, true, true);
        EXPECT_TRUE(Pos(peca).positionEquals(antes, 1e-4f)) << Pos(peca);
        c->Parar(false);
        // The next round uses the same names and starts at step 0 again, so the steps and objects
        // of this one must be gone.
        c->Documento().EsvaziarPassos();
        for (int tipo : {2, 4})
            cena->RemoverObjetosDoTipo(tipo);
    }
}

} // namespace
