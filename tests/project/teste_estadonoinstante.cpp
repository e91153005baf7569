// The state an animation record leaves its target at a time of its step.
#include "project/estadonoinstante.h"
#include "project/listapassos.h"
#include "project/marcador.h"
#include "project/passo.h"
#include "project/propriedades.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Two 0xA8 bytes separate one KEY&&value pair from the next. They are written as escapes so the
// encoding of the source file cannot change them.
const std::string S = "\xA8\xA8";

// Evaluates one record for "Tampa" at time t. The default base is a marker: getting BASE&&1 back
// means the record left the given state untouched, while an empty result means it leaves no state.
std::string Estado(TipoMarcador tipo, const std::string& props, double t, const std::string& base = "BASE&&1")
{
    return EstadoNoInstante(Marcador("Tampa", props, tipo), t, base);
}

// Tests compare rotations as quaternions within a tolerance, because the text carries rounded
// digits such as 0.707107.
Ogre::Quaternion Orientacao(const std::string& estado)
{
    return Propriedades::LerQuaternion(Propriedades::ObterValorEstrito(estado, "ORIENTACAO_OBJETO"));
}

// Keys are held, not interpolated: with keys at 1, 2 and 5, t = 3 yields the second one. Before
// the first key its value already applies, and after the last one that value stays.
TEST(EstadoNoInstante, ChavesPeloTempo)
{
    const std::string translacao = "TRANSLACAO_OBJETO&&0 0 0**1 2 3**4 5 6" + S + "TEMPO_TRANSLACAO_OBJETO&&1**2**5";
    struct Caso {
        double t;
        const char* posicao;
    };
    for (const Caso& c : {Caso{0.5, "0 0 0"}, Caso{1, "0 0 0"}, Caso{3, "1 2 3"}, Caso{5, "4 5 6"}, Caso{9, "4 5 6"}})
        EXPECT_EQ(Estado(Posicao, translacao, c.t),
                  std::string("POSICAO_OBJETO&&") + c.posicao + S + "ISOLAR_TRANSFORMACAO_TRANSLACAO&&false")
            << c.t;
    EXPECT_EQ(Estado(Escala, "ESCALAMENTO_OBJETO&&1 1 1**2 2 2" + S + "TEMPO_ESCALAMENTO_OBJETO&&0**4", 4),
              "ESCALA_OBJETO&&2 2 2");
    // Position and target share one time list and change keys together: at 1.9 the key at 2 is not
    // reached, so both stay on their first.
    EXPECT_EQ(Estado(Camera, "TRANSLACAO_CAMERA&&0 0 9**1 1 9" + S + "TRANSLACAO_ALVO&&0 0 0**1 1 0" + S +
                                 "TEMPO_TRANSLACAO_CAMERA&&0**2",
                     1.9),
              "POSICAO_CAMERA&&0 0 9" + S + "POSICAO_ALVO&&0 0 0");
}

// A turn counts once it is over, at delay plus duration, 1 + 2 = 3 here. SENTIDO_ROTACAO picks the
// sign of the angle. With LOCAL_ROTACAO the axis goes through the base orientation first, so Y
// turned 90 degrees about X becomes Z.
TEST(EstadoNoInstante, RotacaoQueTerminaNoInstante)
{
    const std::string base = "ORIENTACAO_OBJETO&&0.707107 0.707107 0 0";  // 90 degrees about X
    const Ogre::Quaternion q0 = Propriedades::LerQuaternion("0.707107 0.707107 0 0");
    const std::string r = "DELAY_ROTACAO&&1" + S + "TEMPO_ROTACAO&&2" + S + "GRAU_ROTACAO&&90" + S + "EIXO_ROTACAO&&0 1 0";
    EXPECT_TRUE(Orientacao(Estado(Rotacao, r + S + "SENTIDO_ROTACAO&&true", 2.9, base)).equals(q0, Ogre::Degree(0.01f)))
        << "before its end: the base";
    // The right factor of a quaternion product acts first: the base, then the turn about the fixed
    // Y axis. Swapping them would turn about the object's own axis.
    EXPECT_TRUE(Orientacao(Estado(Rotacao, r + S + "SENTIDO_ROTACAO&&true", 3, base))
                    .equals(Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y) * q0, Ogre::Degree(0.01f)))
        << "ending exactly at t: turned";
    EXPECT_TRUE(Orientacao(Estado(Rotacao, r + S + "SENTIDO_ROTACAO&&false", 3, base))
                    .equals(Ogre::Quaternion(Ogre::Degree(-90), Ogre::Vector3::UNIT_Y) * q0, Ogre::Degree(0.01f)));
    // About its own axes: Y turned by the base orientation.
    EXPECT_TRUE(Orientacao(Estado(Rotacao, r + S + "SENTIDO_ROTACAO&&true" + S + "LOCAL_ROTACAO&&true", 3, base))
                    .equals(Ogre::Quaternion(Ogre::Degree(90), q0 * Ogre::Vector3::UNIT_Y) * q0, Ogre::Degree(0.01f)));
    EXPECT_TRUE(Orientacao(Estado(Rotacao, r + S + "SENTIDO_ROTACAO&&true", 3, "")).equals(
        Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y), Ogre::Degree(0.01f)))
        << "no base: from the identity";
}

TEST(EstadoNoInstante, RotacaoEmDoisEixosPorRepeticoes)
{
    // n = 20 x time small turns about each axis, ceil(n) times: 20 for 1 s, 7 for 0.33 s.
    for (const auto& [tempo, repeticoes] : {std::pair(1.0, 20), std::pair(0.33, 7)}) {
        // For 0.33 s, n is 6.6 and each small turn is 90 / 6.6 = 13.64 degrees. Seven of them add
        // up to about 95.5, past the nominal 90, because the count is rounded up and the turn is
        // not adjusted.
        const double n = 20 * tempo;
        const Ogre::Degree s(Ogre::Real(90 / n));
        // Within each repetition the X turn acts first and the Y turn second. Turns about
        // different axes do not commute, so this order matters.
        const Ogre::Quaternion passo =
            Ogre::Quaternion(s, Ogre::Vector3::UNIT_Y) * Ogre::Quaternion(s, Ogre::Vector3::UNIT_X);
        Ogre::Radian anguloPasso;
        Ogre::Vector3 eixoPasso;
        passo.ToAngleAxis(anguloPasso, eixoPasso);
        const std::string r = "TEMPO_ROTACAO&&" + Propriedades::TextoReal(Ogre::Real(tempo)) + S +
                              "GRAU_ROTACAO&&90" + S + "SENTIDO_ROTACAO&&true" + S + "EIXO_ROTACAO&&1 0 0" + S +
                              "EIXO2_ROTACAO&&0 1 0";
        Ogre::Radian angulo;
        Ogre::Vector3 eixo;
        Orientacao(Estado(Rotacao, r, 5, "")).ToAngleAxis(angulo, eixo);
        // A power of one turn: the same axis, the angle times the repetitions.
        EXPECT_TRUE(eixo.positionEquals(eixoPasso, 1e-3f)) << tempo;
        // One step turns 6.36 degrees for 1 s, about 127 after 20 of them, and 19.26 for 0.33 s,
        // about 135 after seven.
        EXPECT_NEAR(angulo.valueRadians(), std::fmod(anguloPasso.valueRadians() * repeticoes, 2 * M_PI), 1e-3) << tempo;
    }
}

// A fade takes effect at its end, with no partial value on the way. Skeleton and contour records
// must have started strictly before t, so a delay equal to t still leaves the base.
TEST(EstadoNoInstante, TransparenciaSkeletonContorno)
{
    const std::string fade = "DELAY_TRANSPARENCIA&&1" + S + "TEMPO_TRANSPARENCIA&&2" + S + "VALOR_DESEJADO_TRANSPARENCIA&&0.75";
    EXPECT_EQ(Estado(Transparencia, fade, 2.99), "BASE&&1") << "still fading";
    EXPECT_EQ(Estado(Transparencia, fade, 3), "SOMENTE_TRANSPARENCIA&&false" + S + "VALOR_TRANSPARENCIA&&0.75")
        << "ending exactly at t: finished";
    EXPECT_EQ(Estado(Transparencia, fade, 3.01), "SOMENTE_TRANSPARENCIA&&false" + S + "VALOR_TRANSPARENCIA&&0.75");
    EXPECT_EQ(Estado(Transparencia, fade + S + "SOMENTE_ANIMACAO_TRANSPARENCIA&&true", 4),
              "SOMENTE_TRANSPARENCIA&&true" + S + "VALOR_TRANSPARENCIA&&0.75");
    const std::string skeleton = "NOME_ANIMACAO_SKELETON&&Acenar" + S + "DELAY_SKELETON&&1";
    EXPECT_EQ(Estado(Skeleton, skeleton, 1), "BASE&&1");
    // The skeleton position is the step time 2.5 itself, not the 1.5 s since the delay.
    EXPECT_EQ(Estado(Skeleton, skeleton, 2.5), "POSICAO_SKELETON&&2.5" + S + "NOME_SKELETON&&Acenar");
    // A visibility missing from the record is written as false.
    EXPECT_EQ(Estado(Contorno, "DELAY_CONTORNO&&2" + S + "COR_CONTORNO&&CONTORNO_VERMELHO", 3),
              "VISIBILIDADE_CONTORNO&&false" + S + "COR_CONTORNO&&CONTORNO_VERMELHO");
    EXPECT_EQ(Estado(Contorno, "DELAY_CONTORNO&&2" + S + "VISIBILIDADE_CONTORNO&&true", 2), "BASE&&1");
    EXPECT_EQ(Estado(SomNarracao, "DELAY_SOM_NARRACAO&&0", 5), "");
    EXPECT_EQ(Estado(SomObjeto, "DELAY_SOM_OBJETO&&0", 5), "");
}

// Unlike a contour, a popup changes exactly at its delay. MOSTRAR_ESCONDER with delay 1 and stay 2
// is visible from 1 until just before 3, and an unknown transition leaves the base even at 5.
TEST(EstadoNoInstante, Popups)
{
    const std::string ogre = "TEXTO_POPUP_OGRE&&Ol\xE1" + S + "POSICAO_POPUP_OGRE&&CENTRO" + S + "COR_POPUP_OGRE&&1 1 1 1" +
                             S + "TAMANHO_LETRA_POPUP_OGRE&&30" + S + "FUNDO_POPUP_OGRE&&true" + S +
                             "DELAY_POPUP_OGRE&&1" + S + "TEMPO_PERMANENCIA_POPUP_OGRE&&2";
    // The display properties pass over with their bytes unchanged; delay, stay and transition drop
    // out of the state.
    const std::string visivel = "VISIBILIDADE_POPUP_OGRE&&true" + S + "TEXTO_POPUP_OGRE&&Ol\xE1" + S +
                                "POSICAO_POPUP_OGRE&&CENTRO" + S + "COR_POPUP_OGRE&&1 1 1 1" + S +
                                "TAMANHO_LETRA_POPUP_OGRE&&30" + S + "FUNDO_POPUP_OGRE&&true";
    struct Caso {
        const char* transicao;
        double t;
        std::string esperado;
    };
    const Caso casos[] = {
        {"mostrar", 0.5, "BASE&&1"},
        {"MOSTRAR", 1, visivel},
        {"ESCONDER", 1, "VISIBILIDADE_POPUP_OGRE&&false"},
        {"MOSTRAR_ESCONDER", 0.9, "BASE&&1"},
        {"MOSTRAR_ESCONDER", 2.9, visivel},
        {"MOSTRAR_ESCONDER", 3, "VISIBILIDADE_POPUP_OGRE&&false"},
        {"OUTRA", 5, "BASE&&1"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Estado(PopupOgre, ogre + S + "TRANSICAO_POPUP_OGRE&&" + c.transicao, c.t), c.esperado)
            << c.transicao << " " << c.t;
    // Delay 0 already shows the popup at time 0. Properties missing from the record are left out,
    // not filled with defaults.
    EXPECT_EQ(Estado(PopupQt, "TEXTO_POPUP_QT&&x" + S + "DELAY_POPUP_QT&&0" + S + "TRANSICAO_POPUP_QT&&MOSTRAR", 0),
              "VISIBILIDADE_POPUP_QT&&true" + S + "TEXTO_POPUP_QT&&x");
}

// The second step takes as initial states what the first one leaves at its end, 4 s. Where an
// initial state and a finished animation of the same kind exist, the animation's result is the one
// carried over.
TEST(EstadoNoInstante, CenarioFinalDoPassoAnterior)
{
    ListaPassos lista;
    // This reference is still used after the second step goes in, so inserting a step must not
    // move the records of an existing one.
    MarcadoresPasso& primeiro = lista.InserirPasso(0, 4, TransicaoNormal)->Marcadores();
    MarcadoresPasso& segundo = lista.InserirPasso(1, 10, TransicaoNormal)->Marcadores();
    primeiro.AdicionarEstadoInicial("Tampa", "VALOR_TRANSPARENCIA&&0", Transparencia);
    primeiro.AdicionarEstadoInicial("Tampa", "VISIBILIDADE_CONTORNO&&false" + S + "COR_CONTORNO&&CONTORNO_VERDE",
                                    Contorno);
    primeiro.AdicionarAnimacao("Tampa", "TRANSLACAO_OBJETO&&0 0 0**5 0 0" + S + "TEMPO_TRANSLACAO_OBJETO&&0**3", Posicao);
    // Ends exactly at the step's end (4 s): finished, so it carries over.
    primeiro.AdicionarAnimacao("Tampa", "DELAY_TRANSPARENCIA&&1" + S + "TEMPO_TRANSPARENCIA&&3" + S +
                                            "VALOR_DESEJADO_TRANSPARENCIA&&1",
                               Transparencia);
    primeiro.AdicionarAnimacao("Tampa", "DELAY_CONTORNO&&1" + S + "VISIBILIDADE_CONTORNO&&true" + S +
                                            "COR_CONTORNO&&CONTORNO_VERMELHO",
                               Contorno);
    primeiro.AdicionarAnimacao("Camera_1", "NOME_SOM_NARRACAO&&sino.wav", SomNarracao);

    EXPECT_FALSE(lista.UsarCenarioFinalAnterior(0)) << "the first step has no previous step";
    EXPECT_FALSE(lista.UsarCenarioFinalAnterior(2));
    ASSERT_TRUE(lista.UsarCenarioFinalAnterior(1));
    EXPECT_EQ(segundo.BuscarInicial(Posicao, "Tampa")->Props(),
              "POSICAO_OBJETO&&5 0 0" + S + "ISOLAR_TRANSFORMACAO_TRANSLACAO&&false");
    ASSERT_NE(segundo.BuscarInicial(Transparencia, "Tampa"), nullptr);
    EXPECT_EQ(segundo.BuscarInicial(Transparencia, "Tampa")->Props(),
              "SOMENTE_TRANSPARENCIA&&false" + S + "VALOR_TRANSPARENCIA&&1");
    EXPECT_EQ(segundo.BuscarInicial(Contorno, "Tampa")->Props(),
              "VISIBILIDADE_CONTORNO&&true" + S + "COR_CONTORNO&&CONTORNO_VERMELHO");
    EXPECT_EQ(segundo.BuscarInicial(SomNarracao, "Camera_1"), nullptr) << "sounds leave nothing";
    // Position, transparency and contour make three: the empty state of a sound adds no record.
    EXPECT_EQ(segundo.NumeroIniciais(), 3);
}

} // namespace
