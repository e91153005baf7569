// The timeline rows, the ruler and the per-step table, as real widgets on a virtual
// X server, driven with mouse events.
#include "authoring/linhatempo/conjuntolinhatempo.h"
#include "authoring/linhatempo/linhatempo.h"
#include "authoring/linhatempo/marcadorlinhatempo.h"
#include "authoring/linhatempo/projetolinhatempo.h"
#include "authoring/linhatempo/regualinhatempo.h"
#include "project/listapassos.h"
#include "project/passo.h"
#include "project/propriedades.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Checks timeline rows, their table and the ruler by loading text entries, sending mouse events
// and reading the markers back. An entry is a name, "@@", then KEY&&value properties joined by S;
// keyframes within a value are split by "**". CarregarEntrada turns an entry into markers,
// MarcadoresTipo returns them by numeric kind, with 0 for all kinds, and a drag or DefinirTempo
// changes their times. GravarTempos puts the times into the properties that Serializar writes out.
// Row tests use one Linha; table tests use a ConjuntoLinhaTempo, one of them with the recording
// Projeto.
const std::string S = "\xA8\xA8";

// A row shown on its own, W x H, over 0 .. 10 s.
struct Linha {
    explicit Linha(int w = 500, int h = 40) : linha(nullptr, "Tampa")
    {
        linha.resize(w, h);
        linha.show();
        // EXPECT and not ASSERT, because gtest's fatal assertions return from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&linha));
        linha.DefinirIntervalo(0, 10, true, false);
    }
    // Adds a marker straight to the row, without going through entry text, so props can stay empty
    // in tests that are just about place, order or selection.
    MarcadorLinhaTempo* Adicionar(TipoMarcador tipo, double tempo, bool fixo = false, const std::string& props = "")
    {
        auto* m = new MarcadorLinhaTempo(tipo, props, "Tampa", tempo, fixo);
        linha.AdicionarMarcador(m);
        return m;
    }
    LinhaTempo linha;
};

// In a move event the button that changed is NoButton and the left button goes in the held ones,
// which is what makes it a drag. sendEvent delivers at once, so the row has handled the move when
// this returns.
void Mover(QWidget* w, QPointF p)
{
    QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Presses on the marker's middle, moves by dx in steps, releases.
void Arrastar(LinhaTempo& l, const MarcadorLinhaTempo* m, int dx)
{
    // The middle is computed once, before the marker moves. With dx = 100 the moves go to 25, 50,
    // 75 and 100 pixels from it; dividing by 4.0 keeps the fractions for a dx that 4 does not
    // divide. With dx = 0 the whole thing is a plain click on the marker.
    const QPoint de(m->X() + m->Largura() / 2, m->Y() + m->Altura() / 2);
    QTest::mousePress(&l, Qt::LeftButton, Qt::NoModifier, de);
    for (int k = 1; k <= 4; ++k)
        Mover(&l, QPointF(de.x() + dx * k / 4.0, de.y()));
    QTest::mouseRelease(&l, Qt::LeftButton, Qt::NoModifier, de + QPoint(dx, 0));
}

// The usable width leaves out both margins and one marker width, so a marker at the end of the
// interval still fits before the right margin. For w = 500: margins of 50, marker 10 wide, usable
// width 390. A marker at 2.5 s of 10 then starts at int(50 + 97.5) = 147, and one at 10 s starts
// at 440 and ends at 450.
TEST(LinhaTempo, GeometriaPorLargura)
{
    for (int w : {200, 333, 500, 1001}) {
        Linha l(w, 40);
        // Margins and marker width are cut to whole pixels before the subtraction. The width 333
        // shows it: 33, 6 and a usable width of 333 - 66 - 6 = 261.
        const int m = int(0.1 * w);
        const double s = w - 2 * m - int(0.02 * w);
        EXPECT_EQ(l.linha.MargemEsquerda(), m) << w;
        EXPECT_EQ(l.linha.MargemDireita(), m) << w;
        EXPECT_DOUBLE_EQ(l.linha.LarguraUtil(), s) << w;
        // The factor is the part of the row's height that a kind takes. On 40 pixels these are 40,
        // 32, 8, 12 and 20, and Y makes up the rest so that the feet line up.
        for (auto [tipo, fator] : {std::pair(Posicao, 1.0), std::pair(Rotacao, 0.8), std::pair(Escala, 0.2),
                                   std::pair(Contorno, 0.3), std::pair(SomObjeto, 0.5)}) {
            const MarcadorLinhaTempo* k = l.Adicionar(tipo, 2.5);
            EXPECT_EQ(k->X(), int(m + s * 2.5 / 10)) << w;
            EXPECT_EQ(k->Largura(), int(0.02 * w)) << w;
            EXPECT_EQ(k->Altura(), int(40 * fator)) << w << " " << tipo;
            EXPECT_EQ(k->Y(), 40 - int(40 * fator)) << "standing on the bottom edge";
        }
        // XDoTempo gives a whole pixel, so the way back may be off by the time one pixel covers,
        // 10 / s. At w = 500 that is about 0.026 s.
        EXPECT_NEAR(l.linha.TempoDoX(l.linha.XDoTempo(7.0)), 7.0, 10.0 / s) << "back within a pixel";
        EXPECT_EQ(l.linha.XDoTempo(0), m);
        EXPECT_EQ(l.linha.XDoTempo(10), int(m + s));
    }
}

// Both drags go far outside the row, so the marker has to stop at the limits instead of following
// the mouse. The times must then be exactly 0 and 10, not merely within a pixel, since they mark
// the start and the end of the step.
TEST(LinhaTempo, ArrasteParaNosLimites)
{
    Linha l(500, 40);
    MarcadorLinhaTempo* m = l.Adicionar(Transparencia, 5);
    Arrastar(l.linha, m, -1000);
    EXPECT_EQ(m->X(), 50);
    EXPECT_DOUBLE_EQ(m->Tempo(), 0.0);
    Arrastar(l.linha, m, 2000);
    // Total width less one marker and the right margin: 500 - 10 - 50 = 440. This is the marker's
    // left edge, not its right one.
    EXPECT_EQ(m->X(), int(std::ceil(500 - 0.02 * 500 - 50)));
    EXPECT_DOUBLE_EQ(m->Tempo(), 10.0) << "the step's duration";
}

TEST(LinhaTempo, ChaveFixaSelecionaMasNaoMove)
{
    Linha l;
    // Two keyframes, at 0 s and 4 s. The first is the starting state and is loaded as fixed; the
    // second can be dragged.
    l.linha.CarregarEntrada("Tampa@@TRANSLACAO_OBJETO&&0 0 0**1 0 0" + S + "TEMPO_TRANSLACAO_OBJETO&&0**4", Posicao);
    const auto m = l.linha.MarcadoresTipo(1);
    ASSERT_EQ(m.size(), 2u);
    ASSERT_TRUE(m[0]->Fixo());
    EXPECT_FALSE(m[1]->Fixo());
    const int x = m[0]->X();
    Arrastar(l.linha, m[0], 100);
    EXPECT_EQ(l.linha.MarcadorSelecionado(), m[0]);
    EXPECT_TRUE(m[0]->Selecionado());
    EXPECT_EQ(m[0]->X(), x);
    EXPECT_DOUBLE_EQ(m[0]->Tempo(), 0.0);
    // Fifty pixels of a usable 390 are about 1.28 s, so the key goes from 4 s to roughly 5.3 s,
    // well past the 4.5 checked.
    Arrastar(l.linha, m[1], 50);
    EXPECT_GT(m[1]->Tempo(), 4.5) << "the second key moves";
    EXPECT_FALSE(m[0]->Selecionado()) << "the selection moved on";
}

TEST(LinhaTempo, CliqueNoVazioLimpaASelecao)
{
    Linha l;
    MarcadorLinhaTempo* m = l.Adicionar(Transparencia, 5);
    // A drag of 0 pixels is used as a click, to have something selected before the press on empty
    // space.
    Arrastar(l.linha, m, 0);
    ASSERT_EQ(l.linha.MarcadorSelecionado(), m);
    // The point (3, 3) lies inside the left margin of 50 pixels, where no marker can be. The moves
    // that follow must not pick up the marker that was selected before.
    QTest::mousePress(&l.linha, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    Mover(&l.linha, QPointF(200, 3));
    QTest::mouseRelease(&l.linha, Qt::LeftButton, Qt::NoModifier, QPoint(200, 3));
    EXPECT_EQ(l.linha.MarcadorSelecionado(), nullptr);
    EXPECT_FALSE(m->Selecionado());
    EXPECT_DOUBLE_EQ(m->Tempo(), 5.0) << "a drag after it moves nothing";
}

TEST(LinhaTempo, SobrepostosOUltimoDaListaGanha)
{
    Linha l;
    // Added in any order, the list keeps kinds grouped by code: the contour (11) ends
    // up after the translation key (1); where they overlap (low down, the contour is
    // short) the later one wins, higher up only the key is there.
    MarcadorLinhaTempo* contorno = l.Adicionar(Contorno, 5);
    MarcadorLinhaTempo* chave = l.Adicionar(Posicao, 5);
    EXPECT_EQ(l.linha.MarcadoresTipo(0), std::vector<MarcadorLinhaTempo*>({chave, contorno}));
    // On a row of 40 the contour is 12 high and covers y from 28 down, so y = 38 hits both
    // markers. At y = 5 there is just the translation key, which takes the full height.
    EXPECT_EQ(l.linha.MarcadorEm(chave->X() + 2, 38), contorno);
    EXPECT_EQ(l.linha.MarcadorEm(chave->X() + 2, 5), chave);
    // Sounds (13) go after every other kind, and win where they overlap.
    MarcadorLinhaTempo* som = l.Adicionar(SomObjeto, 5);
    MarcadorLinhaTempo* outraChave = l.Adicionar(Posicao, 5);
    // The second key joins the first one's group instead of going to the end, so both the drawing
    // order and the hit order depend on kind first and on order of adding second.
    EXPECT_EQ(l.linha.MarcadoresTipo(0), std::vector<MarcadorLinhaTempo*>({chave, outraChave, contorno, som}));
    EXPECT_EQ(l.linha.MarcadorEm(chave->X() + 2, 38), som);
    EXPECT_EQ(l.linha.MarcadorEm(chave->X() + 2, 5), outraChave) << "the later of two keys";
    EXPECT_EQ(l.linha.MarcadorEm(2, 38), nullptr);
}

TEST(LinhaTempo, MarcadoresTipoComTemposIguais)
{
    Linha l;
    MarcadorLinhaTempo* a = l.Adicionar(Transparencia, 3);
    MarcadorLinhaTempo* b = l.Adicionar(Transparencia, 1);
    // Added after a at the same time of 3 s, so it comes before a in the result, while b at 1 s
    // leads. Code that pairs markers with values by index has to reckon with this order.
    MarcadorLinhaTempo* c = l.Adicionar(Transparencia, 3);
    // Among equal times the one found last comes first.
    EXPECT_EQ(l.linha.MarcadoresTipo(4), std::vector<MarcadorLinhaTempo*>({b, c, a}));
    EXPECT_EQ(l.linha.ContarMarcadores(4), 3);
    EXPECT_EQ(l.linha.ContarMarcadores(0), 3);
    EXPECT_EQ(l.linha.ContarMarcadores(2), 0);
}

// Loads one entry, moves its markers to the given times and writes the times back.
std::string Gravar(TipoMarcador tipo, const std::string& props, const std::vector<double>& tempos)
{
    Linha l(1000, 40);
    l.linha.CarregarEntrada("Tampa@@" + props, tipo);
    // A copy of the list, taken once: giving a marker a new time below does not change which index
    // it has here.
    const auto m = l.linha.MarcadoresTipo(TipoLinhaTempo(tipo));
    EXPECT_EQ(m.size(), tempos.size()) << tipo;
    // The count is checked with EXPECT, as a fatal assertion cannot be used in a function that
    // returns a value. The loop therefore runs to the smaller size, so that a mismatch is reported
    // without reading past either vector.
    for (size_t i = 0; i < std::min(m.size(), tempos.size()); ++i)
        m[i]->DefinirTempo(tempos[i]);
    l.linha.GravarTempos();
    return l.linha.Serializar(tipo);
}

TEST(LinhaTempo, GravarTemposDeCadaTipo)
{
    // Cuts off the object name and the two characters of "@@" before the lookup, which works on
    // the properties alone.
    auto valor = [](const std::string& entrada, const char* chave) {
        return Propriedades::ObterValor(entrada.substr(entrada.find("@@") + 2), chave);
    };
    // The second marker stands for the end, but the text keeps a duration: 4.25 - 1.5 = 2.75. The
    // kinds with a delay and a length below follow the same rule.
    std::string e = Gravar(Transparencia, "DELAY_TRANSPARENCIA&&1" + S + "TEMPO_TRANSPARENCIA&&2", {1.5, 4.25});
    EXPECT_EQ(valor(e, "DELAY_TRANSPARENCIA"), "1.5");
    EXPECT_EQ(valor(e, "TEMPO_TRANSPARENCIA"), "2.75");
    e = Gravar(Skeleton, "DELAY_SKELETON&&0" + S + "TEMPO_SKELETON&&2", {0.1, 1.0 / 3});
    EXPECT_EQ(valor(e, "DELAY_SKELETON"), "0.1");
    EXPECT_EQ(valor(e, "TEMPO_SKELETON"), "0.233333") << "six significant digits";
    e = Gravar(SomNarracao, "DELAY_SOM_NARRACAO&&0" + S + "TEMPO_SOM_NARRACAO&&1", {2, 3});
    EXPECT_EQ(valor(e, "DELAY_SOM_NARRACAO"), "2");
    EXPECT_EQ(valor(e, "TEMPO_SOM_NARRACAO"), "1");
    e = Gravar(SomObjeto, "DELAY_SOM_OBJETO&&0" + S + "TEMPO_SOM_OBJETO&&1", {4, 6});
    EXPECT_EQ(valor(e, "DELAY_SOM_OBJETO"), "4");
    EXPECT_EQ(valor(e, "TEMPO_SOM_OBJETO"), "2");
    e = Gravar(Contorno, "DELAY_CONTORNO&&0" + S + "COR_CONTORNO&&CONTORNO_VERDE", {7});
    EXPECT_EQ(valor(e, "DELAY_CONTORNO"), "7");
    // A pop-up that shows and hides has a second marker for the moment it goes, stored as the time
    // it stays: 2.5 - 1 = 1.5. With MOSTRAR alone there is one marker and just the delay is
    // written.
    e = Gravar(PopupOgre, "DELAY_POPUP_OGRE&&0" + S + "TRANSICAO_POPUP_OGRE&&MOSTRAR_ESCONDER" + S +
                              "TEMPO_PERMANENCIA_POPUP_OGRE&&3",
               {1, 2.5});
    EXPECT_EQ(valor(e, "DELAY_POPUP_OGRE"), "1");
    EXPECT_EQ(valor(e, "TEMPO_PERMANENCIA_POPUP_OGRE"), "1.5");
    e = Gravar(PopupQt, "DELAY_POPUP_QT&&0" + S + "TRANSICAO_POPUP_QT&&MOSTRAR", {6});
    EXPECT_EQ(valor(e, "DELAY_POPUP_QT"), "6");
    // Keyframe times are stored as they are, not as durations, so 5.5 is written unchanged. The
    // whole entry is compared to show that the positions and the order of the properties survive.
    e = Gravar(Posicao, "TRANSLACAO_OBJETO&&0 0 0**1 2 3" + S + "TEMPO_TRANSLACAO_OBJETO&&0**2", {0, 5.5});
    EXPECT_EQ(e, "Tampa@@TRANSLACAO_OBJETO&&0 0 0**1 2 3" + S + "TEMPO_TRANSLACAO_OBJETO&&0**5.5");
    e = Gravar(Escala, "ESCALAMENTO_OBJETO&&1 1 1**2 2 2" + S + "TEMPO_ESCALAMENTO_OBJETO&&0**1", {0, 9});
    EXPECT_EQ(e, "Tampa@@ESCALAMENTO_OBJETO&&1 1 1**2 2 2" + S + "TEMPO_ESCALAMENTO_OBJETO&&0**9");
    // Camera and target have a time list each but share one set of markers, so moving the second
    // marker to 8 must change both lists together.
    e = Gravar(Camera, "TRANSLACAO_CAMERA&&0 0 9**1 1 9" + S + "TRANSLACAO_ALVO&&0 0 0**1 1 0" + S +
                           "TEMPO_TRANSLACAO_CAMERA&&0**1" + S + "TEMPO_TRANSLACAO_ALVO&&0**1",
               {0, 8});
    EXPECT_EQ(e, "Tampa@@TRANSLACAO_CAMERA&&0 0 9**1 1 9" + S + "TRANSLACAO_ALVO&&0 0 0**1 1 0" + S +
                     "TEMPO_TRANSLACAO_CAMERA&&0**8" + S + "TEMPO_TRANSLACAO_ALVO&&0**8");

    // Rotation by time or speed: the angle follows the times.
    const std::string tempo = "TIPO_ROTACAO&&TEMPO" + S + "DELAY_ROTACAO&&0" + S + "TEMPO_ROTACAO&&2" + S +
                              "VELOCIDADE_INICIAL_ROTACAO&&10" + S + "VELOCIDADE_FINAL_ROTACAO&&30";
    // Lasting 5 - 1 = 4 s, the speed rises from 10 to 30, so the acceleration is 20 / 4 = 5. The
    // angle is half the acceleration times the time squared plus the initial speed times the time:
    // 40 + 40 = 80.
    e = Gravar(Rotacao, tempo, {1, 5});
    EXPECT_EQ(valor(e, "DELAY_ROTACAO"), "1");
    EXPECT_EQ(valor(e, "TEMPO_ROTACAO"), "4");
    EXPECT_EQ(valor(e, "GRAU_ROTACAO"), "80") << "a = 5, 4 * (4 * 2.5) + 4 * 10";
    e = Gravar(Rotacao, tempo, {3, 3});
    EXPECT_EQ(valor(e, "GRAU_ROTACAO"), "0") << "one time: acceleration 0 and 0 degrees";
    EXPECT_EQ(valor(e, "TEMPO_ROTACAO"), "0");
    // Rotation by angle: the acceleration and initial speed follow the times.
    const std::string grau = "TIPO_ROTACAO&&GRAU" + S + "DELAY_ROTACAO&&0" + S + "GRAU_ROTACAO&&90" + S +
                             "VELOCIDADE_INICIAL_ROTACAO&&0" + S + "ACELERACAO_ROTACAO&&0";
    e = Gravar(Rotacao, grau + S + "ACELERACAO_ROTACAO&&20", {0, 3});
    EXPECT_EQ(valor(e, "ACELERACAO_ROTACAO"), "20") << "(90 - 0) / (3 * 1.5)";
    EXPECT_EQ(valor(e, "VELOCIDADE_INICIAL_ROTACAO"), "0");
    // At 60 degrees per second, 3 s would turn 180 degrees, more than the 90 wanted, so the
    // acceleration would be (90 - 180) / 4.5 = -20. It is set to 0 instead and the speed becomes
    // 90 / 3 = 30, which keeps both the angle and the time.
    e = Gravar(Rotacao, "TIPO_ROTACAO&&GRAU" + S + "GRAU_ROTACAO&&90" + S + "VELOCIDADE_INICIAL_ROTACAO&&60" + S +
                            "ACELERACAO_ROTACAO&&1",
               {0, 3});
    EXPECT_EQ(valor(e, "ACELERACAO_ROTACAO"), "0") << "negative: constant speed instead";
    EXPECT_EQ(valor(e, "VELOCIDADE_INICIAL_ROTACAO"), "30");
    e = Gravar(Rotacao, grau + S + "ACELERACAO_ROTACAO&&20", {2, 2});
    EXPECT_EQ(valor(e, "ACELERACAO_ROTACAO"), "0") << "one time: 0, not a division by zero";
    EXPECT_EQ(valor(e, "TEMPO_ROTACAO"), "0");
}

TEST(LinhaTempo, SerializarECarregarDeCadaTipo)
{
    // One entry without its object name, and the times its markers should have, in order.
    struct Caso {
        TipoMarcador tipo;
        std::string props;
        std::vector<double> tempos;
    };
    // The rotation end times are worked out from speed and angle. From 10 to 30 at an acceleration
    // of 10 takes 2 s, so a delay of 1 ends at 3. For 40 degrees from rest at 20, the time is the
    // square root of 2 * 40 / 20, again 2 s, so a delay of 0.5 ends at 2.5. The other kinds add
    // the length to the delay or list their keyframe times directly.
    const Caso casos[] = {
        {Posicao, "TRANSLACAO_OBJETO&&0 0 0**1 2 3**4 5 6" + S + "TEMPO_TRANSLACAO_OBJETO&&0**1.5**3", {0, 1.5, 3}},
        {Escala, "ESCALAMENTO_OBJETO&&1 1 1**2 2 2" + S + "TEMPO_ESCALAMENTO_OBJETO&&0**2", {0, 2}},
        {Camera,
         "TRANSLACAO_CAMERA&&0 0 9**1 1 9" + S + "TRANSLACAO_ALVO&&0 0 0**1 1 0" + S + "TEMPO_TRANSLACAO_CAMERA&&0**4" +
             S + "TEMPO_TRANSLACAO_ALVO&&0**4",
         {0, 4}},
        {Rotacao,
         "TIPO_ROTACAO&&VELOCIDADE" + S + "DELAY_ROTACAO&&1" + S + "VELOCIDADE_INICIAL_ROTACAO&&10" + S +
             "VELOCIDADE_FINAL_ROTACAO&&30" + S + "ACELERACAO_ROTACAO&&10",
         {1, 3}},
        {Rotacao,
         "TIPO_ROTACAO&&GRAU" + S + "DELAY_ROTACAO&&0.5" + S + "VELOCIDADE_INICIAL_ROTACAO&&0" + S +
             "ACELERACAO_ROTACAO&&20" + S + "GRAU_ROTACAO&&40",
         {0.5, 2.5}},
        {Transparencia, "DELAY_TRANSPARENCIA&&2" + S + "TEMPO_TRANSPARENCIA&&3" + S + "VALOR_DESEJADO_TRANSPARENCIA&&1",
         {2, 5}},
        {Skeleton, "NOME_ANIMACAO_SKELETON&&Acenar" + S + "DELAY_SKELETON&&1" + S + "TEMPO_SKELETON&&2", {1, 3}},
        {Contorno, "DELAY_CONTORNO&&4" + S + "VISIBILIDADE_CONTORNO&&true", {4}},
        {PopupOgre, "DELAY_POPUP_OGRE&&1" + S + "TRANSICAO_POPUP_OGRE&&MOSTRAR", {1}},
        {PopupQt, "DELAY_POPUP_QT&&1" + S + "TRANSICAO_POPUP_QT&&MOSTRAR_ESCONDER" + S + "TEMPO_PERMANENCIA_POPUP_QT&&2",
         {1, 3}},
        {SomNarracao, "NOME_SOM_NARRACAO&&sino.wav" + S + "DELAY_SOM_NARRACAO&&0.5" + S + "TEMPO_SOM_NARRACAO&&1",
         {0.5, 1.5}},
        {SomObjeto, "NOME_SOM_OBJETO&&motor.wav" + S + "DELAY_SOM_OBJETO&&0" + S + "TEMPO_SOM_OBJETO&&6", {0, 6}},
    };
    for (const Caso& c : casos) {
        Linha l(800, 40);
        l.linha.CarregarEntrada("Tampa@@" + c.props, c.tipo);
        const auto m = l.linha.MarcadoresTipo(TipoLinhaTempo(c.tipo));
        // Fatal, because the loop below indexes tempos by the number of markers.
        ASSERT_EQ(m.size(), c.tempos.size()) << c.tipo;
        for (size_t i = 0; i < m.size(); ++i) {
            EXPECT_DOUBLE_EQ(m[i]->Tempo(), c.tempos[i]) << c.tipo << " " << i;
            EXPECT_EQ(m[i]->NomeObjeto(), "Tampa");
        }
        // Serialised and loaded again: the same markers at the same times.
        const std::string texto = l.linha.Serializar(c.tipo);
        Linha outra(800, 40);
        outra.linha.CarregarEntrada(texto, c.tipo);
        const auto n = outra.linha.MarcadoresTipo(TipoLinhaTempo(c.tipo));
        ASSERT_EQ(n.size(), m.size()) << c.tipo << " " << texto;
        for (size_t i = 0; i < n.size(); ++i) {
            EXPECT_DOUBLE_EQ(n[i]->Tempo(), m[i]->Tempo()) << c.tipo;
            EXPECT_EQ(n[i]->Fixo(), m[i]->Fixo()) << c.tipo;
        }
        // The text must be stable as well: writing out the reloaded row gives the same string, so
        // loading and saving over and over does not alter an entry.
        EXPECT_EQ(outra.linha.Serializar(c.tipo), texto) << c.tipo;
    }
    // Keyframe lists of different lengths: the length they share.
    Linha l;
    // Three positions but two times: two markers, since a position without a time has no place on
    // the row.
    l.linha.CarregarEntrada("Tampa@@TRANSLACAO_OBJETO&&0 0 0**1 1 1**2 2 2" + S + "TEMPO_TRANSLACAO_OBJETO&&0**1", Posicao);
    EXPECT_EQ(l.linha.ContarMarcadores(1), 2);
    // Not exactly one "@@": nothing.
    l.linha.CarregarEntrada("Tampa@@A&&1@@B&&2", Contorno);
    l.linha.CarregarEntrada("sem separador", Contorno);
    EXPECT_EQ(l.linha.ContarMarcadores(11), 0);
}

TEST(LinhaTempo, DicaDaRotacaoTerminaComLinhaVazia)
{
    Linha l;
    l.linha.CarregarEntrada("Tampa@@TIPO_ROTACAO&&TEMPO" + S + "TEMPO_ROTACAO&&2" + S + "EIXO_ROTACAO&&0 1 0", Rotacao);
    l.linha.CarregarEntrada("Tampa@@DELAY_CONTORNO&&4" + S + "COR_CONTORNO&&CONTORNO_VERDE", Contorno);
    const std::string rot = l.linha.MarcadoresTipo(2).front()->Descricao();
    // Ten lines that each end in a newline, so split yields an eleventh, empty piece. The
    // description is a byte string in Latin-1 and has to be converted as such before it is
    // compared with the accented text.
    EXPECT_EQ(QString::fromLatin1(rot.c_str()).split('\n').size(), 11);
    EXPECT_TRUE(rot.size() > 1 && rot.back() == '\n');
    EXPECT_EQ(QString::fromLatin1(rot.c_str()).split('\n')[0], QString::fromUtf8("Tipo de rotação: TEMPO"));
    const std::string con = l.linha.MarcadoresTipo(11).front()->Descricao();
    // The entry has no visibility property; its line is still there, with nothing after the colon.
    // Unlike the rotation text, this one does not end in a newline.
    EXPECT_EQ(QString::fromLatin1(con.c_str()),
              QString::fromUtf8("Mostrar o contorno: \nCor do contono: CONTORNO_VERDE\nDelay: 4"));

    // The tool tip shows it over the marker.
    const MarcadorLinhaTempo* m = l.linha.MarcadoresTipo(11).front();
    const QPoint p(m->X() + 2, m->Y() + 2);
    // The help event is sent directly instead of waiting for the mouse to rest. It needs the
    // global position too, as a tool tip is placed on the screen and not in the row.
    QHelpEvent dica(QEvent::ToolTip, p, l.linha.mapToGlobal(p));
    QApplication::sendEvent(&l.linha, &dica);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QString::fromLatin1(con.c_str()));
    // The tool tip belongs to the application, not to this row, so it is hidden before the next
    // test.
    QToolTip::hideText();
}

// The third argument of DefinirIntervalo decides what survives a change of range: with true the
// markers keep their times and move on the row, with false they keep their pixels and take new
// times.
TEST(LinhaTempo, IntervaloMantendoEEsticando)
{
    Linha l(500, 40);
    MarcadorLinhaTempo* a = l.Adicionar(Transparencia, 2);
    MarcadorLinhaTempo* b = l.Adicionar(Transparencia, 8);
    l.linha.DefinirIntervalo(0, 5, true, false);
    EXPECT_DOUBLE_EQ(a->Tempo(), 2);
    EXPECT_DOUBLE_EQ(b->Tempo(), 5) << "later than the new end: the end";
    EXPECT_EQ(b->X(), l.linha.XDoTempo(5));
    const int xa = a->X();
    // Over 0 to 5 s, 2 s sat at pixel 50 + 390 * 2 / 5 = 206. Over 0 to 10 s that same pixel means
    // 156 / 390 * 10 = 4 s.
    l.linha.DefinirIntervalo(0, 10, false, false);
    EXPECT_EQ(a->X(), xa) << "the pixel stays";
    EXPECT_NEAR(a->Tempo(), 4, 10.0 / l.linha.LarguraUtil()) << "the time stretches";
    // Bad ranges are ignored.
    for (auto [i, f] : {std::pair(-1.0, 5.0), std::pair(3.0, 3.0), std::pair(4.0, 2.0)})
        l.linha.DefinirIntervalo(i, f, true, false);
    EXPECT_EQ(l.linha.Fim(), 10.0);
}

// ---- the table

struct Projeto : ProjetoLinhaTempo {
    std::vector<std::pair<std::string, bool>> destaques;
    int limpezas = 0, reconstrucoes = 0, acoes = 0;
    void LimparDestaques() override { ++limpezas; }
    void DestacarObjeto(const std::string& nome, bool d) override { destaques.emplace_back(nome, d); }
    void ReconstruirPassoAtual() override { ++reconstrucoes; }
    void AtualizarAcoes() override { ++acoes; }
    double DuracaoPassoAtual() const override { return 10; }
    // No dialog is offered, so these tests stay with clicks and highlights.
    DialogoMarcador* Dialogo(int) override { return nullptr; }
    void GuardarEntrada(int, const std::string&, const std::string&) override {}
};

// Reads the row headers from top to bottom, which is the order shown, as opposed to the order of
// Linhas().
QStringList Cabecalhos(const ConjuntoLinhaTempo& t)
{
    QStringList r;
    for (int i = 0; i < t.rowCount(); ++i)
        r << t.verticalHeaderItem(i)->text();
    return r;
}

// Two orders live side by side: the table shows the object rows sorted by name below the step row,
// while Linhas() keeps the order of adding. An index from one must not be used on the other.
// Passing true to Linhas() includes the step row, which comes first.
TEST(ConjuntoLinhaTempo, LinhasEmOrdemAlfabetica)
{
    ConjuntoLinhaTempo t("Passo 1");
    for (const char* n : {"banco", "caixa", "Alavanca"})
        t.AdicionarLinha(n);
    EXPECT_EQ(Cabecalhos(t), QStringList({"Passo 1", "Alavanca", "banco", "caixa"}));
    std::vector<std::string> nomes;
    for (LinhaTempo* l : t.Linhas(true))
        nomes.push_back(l->Nome());
    EXPECT_EQ(nomes, std::vector<std::string>({"Passo 1", "banco", "caixa", "Alavanca"})) << "the order of adding";
    EXPECT_EQ(t.Linhas(false).size(), 3u);
    EXPECT_EQ(t.ProcurarLinha("banco"), t.Linhas(true)[1]);
    EXPECT_EQ(t.ProcurarLinha("Banco"), nullptr) << "exact names";
    EXPECT_EQ(t.horizontalHeaderItem(0)->text(), QStringLiteral("Linha do tempo"));
    EXPECT_EQ(t.columnWidth(0), 700);
}

TEST(ConjuntoLinhaTempo, RenomearRemoverELimpar)
{
    ConjuntoLinhaTempo t("Passo 1");
    LinhaTempo* banco = t.AdicionarLinha("banco");
    t.AdicionarLinha("caixa");
    banco->CarregarEntrada("banco@@DELAY_CONTORNO&&1", Contorno);
    t.RenomearLinha("banco", "bancada");
    EXPECT_EQ(banco->Nome(), "bancada");
    EXPECT_EQ(banco->MarcadoresTipo(11).front()->NomeObjeto(), "bancada") << "the markers follow";
    EXPECT_TRUE(Cabecalhos(t).contains("bancada"));
    // Names that no row has are ignored by both calls; the step row, bancada and caixa are still
    // there.
    t.RenomearLinha("nada", "x");
    t.RemoverLinha("nada");
    EXPECT_EQ(t.rowCount(), 3);
    t.RemoverLinha("caixa");
    EXPECT_EQ(Cabecalhos(t), QStringList({"Passo 1", "bancada"}));

    t.LinhaPasso()->CarregarEntrada("Passo 1@@DELAY_POPUP_QT&&2", PopupQt);
    // Given the step's name, just the step row is touched: bancada keeps its row.
    t.LimparLinhas("Passo 1");
    EXPECT_EQ(t.rowCount(), 2) << "the step row is emptied, not removed";
    EXPECT_EQ(t.LinhaPasso()->ContarMarcadores(0), 0);
    t.AdicionarLinha("caixa")->CarregarEntrada("caixa@@DELAY_CONTORNO&&1", Contorno);
    t.LinhaPasso()->CarregarEntrada("Passo 1@@DELAY_POPUP_QT&&2", PopupQt);
    // This call clears the whole table: the object rows go, and the step row stays but loses its
    // markers.
    t.LimparLinhas("");
    EXPECT_EQ(Cabecalhos(t), QStringList({"Passo 1"}));
    EXPECT_EQ(t.Linhas(true).size(), 1u);
    EXPECT_EQ(t.LinhaPasso()->ContarMarcadores(0), 0);

    // Two rows of one name: the first one only.
    LinhaTempo* primeiro = t.AdicionarLinha("dup");
    t.AdicionarLinha("dup");
    t.RenomearLinha("dup", "um");
    EXPECT_EQ(primeiro->Nome(), "um");
    // The second row still carries the old name, so names are not unique in the table and a lookup
    // by name finds just one of the rows.
    EXPECT_NE(t.ProcurarLinha("dup"), nullptr);
}

TEST(ConjuntoLinhaTempo, CarregarPassoESerializarTipo)
{
    ListaPassos lista;
    Passo* passo = lista.InserirPasso(0, 7.5, TransicaoNormal);
    MarcadoresPasso& m = passo->Marcadores();
    m.AdicionarAnimacao("caixa", "DELAY_CONTORNO&&1", Contorno);
    m.AdicionarAnimacao("Alavanca", "DELAY_CONTORNO&&2", Contorno);
    m.AdicionarAnimacao("Alavanca", "DELAY_TRANSPARENCIA&&0" + S + "TEMPO_TRANSPARENCIA&&1", Transparencia);
    // Step-level kinds land on the step row, whatever object name they carry.
    m.AdicionarAnimacao("Camera_1", "DELAY_SOM_NARRACAO&&0" + S + "TEMPO_SOM_NARRACAO&&3", SomNarracao);
    m.AdicionarAnimacao("Popup", "DELAY_POPUP_QT&&1", PopupQt);

    ConjuntoLinhaTempo t("Passo 1");
    // The result is the number of entries loaded, two contours, one transparency, one narration
    // and one pop-up, not the number of markers or rows.
    EXPECT_EQ(t.CarregarPasso(lista, 0), 5);
    EXPECT_EQ(t.Duracao(), 7.5);
    EXPECT_EQ(Cabecalhos(t), QStringList({"Passo 1", "Alavanca", "caixa"}));
    // A sound gives a start and an end marker, the pop-up without a hiding transition a single
    // one.
    EXPECT_EQ(t.LinhaPasso()->ContarMarcadores(12), 2);
    EXPECT_EQ(t.LinhaPasso()->ContarMarcadores(10), 1);
    EXPECT_EQ(t.ProcurarLinha("Camera_1"), nullptr);
    // Entries of one kind are joined by two backslashes; the literal has four because of C++
    // escaping. The table shows Alavanca above caixa, yet caixa comes first here.
    EXPECT_EQ(t.SerializarTipo(Contorno), "caixa@@DELAY_CONTORNO&&1\\\\Alavanca@@DELAY_CONTORNO&&2")
        << "object rows in the order they were added";
    // The markers keep the object name they were loaded with, so it is written back even though
    // they sit on the step row.
    EXPECT_EQ(t.SerializarTipo(SomNarracao), "Camera_1@@DELAY_SOM_NARRACAO&&0" + S + "TEMPO_SOM_NARRACAO&&3");
    EXPECT_EQ(t.SerializarTipo(Escala), "");
    // Loading again does not duplicate.
    t.CarregarPasso(lista, 0);
    // One contour and two transparency markers. Loading that added to the old rows instead of
    // replacing them would give six.
    EXPECT_EQ(t.ProcurarLinha("Alavanca")->ContarMarcadores(0), 3);
}

TEST(ConjuntoLinhaTempo, DestaqueECliquesPeloPainel)
{
    ConjuntoLinhaTempo t("Passo 1");
    Projeto projeto;
    t.DefinirWidgetProjeto(&projeto);
    t.resize(800, 300);
    t.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
    LinhaTempo* banco = t.AdicionarLinha("banco");
    banco->CarregarEntrada("banco@@DELAY_CONTORNO&&1", Contorno);
    // The point is on the margin, clear of the marker at 1 s, so this is a click on the row and
    // not on a marker.
    QTest::mouseClick(banco, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_EQ(projeto.limpezas, 1);
    EXPECT_EQ(projeto.destaques, (std::vector<std::pair<std::string, bool>>{{"banco", true}}));
    EXPECT_EQ(projeto.reconstrucoes, 0) << "a click that moves nothing writes nothing";
    EXPECT_EQ(projeto.acoes, 1);
    // Set by hand because the recording panel does not highlight the row. Control+click inverts
    // the row's current state, so without this the next click would ask for true instead of false.
    banco->DefinirDestaque(true);
    QTest::mouseClick(banco, Qt::LeftButton, Qt::ControlModifier, QPoint(3, 3));
    EXPECT_EQ(projeto.limpezas, 1) << "Control toggles without clearing the others";
    EXPECT_EQ(projeto.destaques.back(), std::make_pair(std::string("banco"), false));
    QTest::mouseClick(banco, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, QPoint(3, 3));
    EXPECT_EQ(projeto.limpezas, 2) << "Control with Shift is a plain click";
    projeto.destaques.clear();
    QTest::mouseClick(t.LinhaPasso(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    // The step row is first reported like any other and then switched off at once; the order of
    // the two calls matters, as the last one decides the final state.
    EXPECT_EQ(projeto.destaques, (std::vector<std::pair<std::string, bool>>{{"Passo 1", true}, {"Passo 1", false}}))
        << "the step row is never left highlighted";
    // Without a panel, editing does nothing and reports success.
    ConjuntoLinhaTempo solto("Passo 2");
    LinhaTempo* l = solto.AdicionarLinha("x");
    l->CarregarEntrada("x@@DELAY_CONTORNO&&1", Contorno);
    // With no panel there is nobody to ask for a dialog. Success is reported even for a null
    // marker, so a caller need not check for a panel first.
    EXPECT_TRUE(l->EditarMarcador(l->MarcadoresTipo(11).front(), "", true));
    EXPECT_TRUE(l->EditarMarcador(nullptr, "", true));
}

TEST(ReguaLinhaTempo, RotulosECursor)
{
    ConjuntoLinhaTempo t("Passo 1");
    t.resize(900, 200);
    t.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
    ReguaLinhaTempo* r = t.Regua();
    EXPECT_EQ(r->Rotulos(), QStringList({"0", "2", "4", "6", "8", "10"}));
    t.DefinirDuracao(7.5, true, false);
    // Six labels split the duration into five equal parts, 7.5 / 5 = 1.5 apart, whatever the
    // duration is.
    EXPECT_EQ(r->Rotulos(), QStringList({"0", "1.5", "3", "4.5", "6", "7.5"}));
    // Labels sit over ticks 0, 6, 12, 18, 24 and 30.
    for (int k = 0; k <= 5; ++k)
        EXPECT_NEAR(r->XRotulo(k), r->XTraco(6 * k), 1e-9) << k;
    const int w = r->Largura();
    ASSERT_EQ(w, 700);
    const int m = int(0.1 * w);
    // The same margins and usable width as in a row, so the cursor lines up with the markers below
    // it. At 700 these are 70 and 546, which puts 3 s of 7.5 at 70 + 218.4 = 288.4.
    const double s = w - 2 * m - int(0.02 * w);
    r->DefinirTempoAtual(3);
    EXPECT_DOUBLE_EQ(r->PosicaoCursor(), m + s * 3 / 7.5);
    r->DefinirTempoAtual(99);
    EXPECT_DOUBLE_EQ(r->TempoAtual(), 7.5) << "clamped";
    r->DefinirTempoAtual(-2);
    EXPECT_DOUBLE_EQ(r->TempoAtual(), 0);
    r->DefinirTempoAtual(5);
    // Sent to the viewport, since that is the widget inside a scroll area that takes the mouse.
    // The click is at mid-width, so a cursor that followed the mouse would not end up at 0.
    QTest::mouseClick(r->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(350, r->height() / 2));
    EXPECT_DOUBLE_EQ(r->TempoAtual(), 0) << "a click on the header puts the cursor back at the start";
    EXPECT_DOUBLE_EQ(r->PosicaoCursor(), m);
}

// Puts markers of eleven kinds on two rows, draws the table into an image and looks for each
// kind's colour at its markers. It tests the painting itself, which the geometry tests above do
// not reach.
TEST(ConjuntoLinhaTempo, ImagemComTodosOsTipos)
{
    ConjuntoLinhaTempo t("Passo 1");
    t.resize(820, 260);
    t.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
    t.DefinirDuracao(10, true, false);
    LinhaTempo* p = t.LinhaPasso();
    p->CarregarEntrada("Passo 1@@TRANSLACAO_CAMERA&&0 0 9**1 1 9**2 2 9" + S + "TRANSLACAO_ALVO&&0 0 0**1 1 0**2 2 0" + S +
                           "TEMPO_TRANSLACAO_CAMERA&&0**4**8",
                       Camera);
    p->CarregarEntrada("Passo 1@@DELAY_POPUP_OGRE&&1" + S + "TRANSICAO_POPUP_OGRE&&MOSTRAR_ESCONDER" + S +
                           "TEMPO_PERMANENCIA_POPUP_OGRE&&3",
                       PopupOgre);
    p->CarregarEntrada("Passo 1@@DELAY_POPUP_QT&&5" + S + "TRANSICAO_POPUP_QT&&MOSTRAR", PopupQt);
    p->CarregarEntrada("Passo 1@@DELAY_SOM_NARRACAO&&2" + S + "TEMPO_SOM_NARRACAO&&5", SomNarracao);
    LinhaTempo* o = t.AdicionarLinha("Bomba");
    o->CarregarEntrada("Bomba@@TRANSLACAO_OBJETO&&0 0 0**1 0 0" + S + "TEMPO_TRANSLACAO_OBJETO&&0**3", Posicao);
    o->CarregarEntrada("Bomba@@TIPO_ROTACAO&&TEMPO" + S + "DELAY_ROTACAO&&4" + S + "TEMPO_ROTACAO&&2", Rotacao);
    o->CarregarEntrada("Bomba@@ESCALAMENTO_OBJETO&&1 1 1**2 2 2" + S + "TEMPO_ESCALAMENTO_OBJETO&&0**7", Escala);
    o->CarregarEntrada("Bomba@@DELAY_TRANSPARENCIA&&6" + S + "TEMPO_TRANSPARENCIA&&3", Transparencia);
    o->CarregarEntrada("Bomba@@DELAY_SKELETON&&1" + S + "TEMPO_SKELETON&&1", Skeleton);
    o->CarregarEntrada("Bomba@@DELAY_CONTORNO&&9.5", Contorno);
    o->CarregarEntrada("Bomba@@DELAY_SOM_OBJETO&&2.5" + S + "TEMPO_SOM_OBJETO&&4", SomObjeto);
    // One marker selected, the row highlighted and the ruler's cursor moved, so these states are
    // drawn in the image as well.
    o->SelecionarMarcador(o->MarcadoresTipo(4).front());
    o->DefinirDestaque(true);
    t.Regua()->DefinirTempoAtual(4.5);
    // Runs the event loop for a moment so that pending layout is done before the markers' places
    // are read and the image is taken.
    QTest::qWait(50);
    const QImage img = t.grab().toImage();
    img.save(QStringLiteral("linha_do_tempo.png"));
    // Every kind's colour where a marker of that kind is drawn: near the pentagon's
    // lower right corner, where its gradient reaches the full colour.
    int conferidos = 0;
    // Goes through all the codes and skips those without markers. The count kept in conferidos is
    // what stops the test from passing when markers fail to load.
    for (int codigo = 1; codigo <= 13; ++codigo) {
        std::vector<std::pair<LinhaTempo*, MarcadorLinhaTempo*>> marcadores;
        for (LinhaTempo* l : t.Linhas(true))
            for (MarcadorLinhaTempo* m : l->MarcadoresTipo(codigo))
                marcadores.emplace_back(l, m);
        if (marcadores.empty())
            continue;
        ++conferidos;
        const QColor cor = MarcadorLinhaTempo::CorDoCodigo(codigo);
        bool achou = false;
        QStringList vistos;
        // One matching marker is enough for a kind, so a marker that is covered or drawn
        // differently does not fail it. The colours seen are gathered for the failure message.
        for (const auto& [l, m] : marcadores) {
            const double w = 0.02 * l->width();
            // Inside the pentagon, clear of its outline and of the row's highlight border.
            const QPoint ponto = l->mapTo(&t, QPoint(int(m->X() + 0.65 * w), int(m->Y() + 0.55 * m->Altura())));
            const QColor c = img.pixelColor(ponto);
            vistos << c.name();
            // The gradient pales the colour toward grey: its hue stays (grey and black,
            // which have none, keep their lightness).
            bool igual = false;
            // A grey has no meaningful hue, so for nearly unsaturated colours the lightness is
            // compared instead.
            if (cor.hsvSaturationF() < 0.1) {
                // Black pales to mid grey; light grey is neither the white background nor darker.
                igual = c.hsvSaturationF() < 0.15 && (cor.valueF() < 0.5 ? c.valueF() < 0.5
                                                                           : c.valueF() > 0.7 && c.valueF() < 0.97);
            } else {
                // Hue is an angle, so the shorter way round counts: 355 and 5 differ by 350, but
                // 360 - 350 = 10 is within the 12 allowed. The saturation check keeps out grey
                // pixels, for which Qt reports a hue of -1.
                const int d = std::abs(c.hsvHue() - cor.hsvHue());
                igual = c.hsvSaturationF() > 0.25 && std::min(d, 360 - d) <= 12;
            }
            achou = achou || igual;
        }
        EXPECT_TRUE(achou) << "code " << codigo << ": " << cor.name().toStdString() << " vs "
                           << vistos.join(' ').toStdString();
    }
    EXPECT_EQ(conferidos, 11) << "every kind of the fixture was looked at";
}

} // namespace
