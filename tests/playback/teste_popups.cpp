// The in-scene text panel and the text window: timings, sizes, positions, and
// pictures of the view with accented text.
#include "playback/painelpopup.h"
#include "playback/paineltextoframelistener.h"
#include "scene/painelogreqt.h"
#include "tests/app/janela_teste.h"
#include "tests/scene/quadros_teste.h"

#include <Ogre.h>
#include <OgreOverlayContainer.h>
#include <OgreTextAreaOverlayElement.h>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Drives the popups of the main window with parameter text and fixed frame times, then reads back
// opacity, placement and pixels. The text is a run of KEY&&value pairs joined by S. The
// AnimacaoPopup calls load it, the AtivarPopup calls start it, and Quadro moves time on, while the
// EstadoInicialPopup calls and MostrarPopupOgre show a state without any frame. The tests take the
// popup from the same Janela(), so the fixture stops, resumes and hides both kinds after each
// test.
const std::string S = "\xA8\xA8";

class Popups : public ::testing::Test {
protected:
    void SetUp() override
    {
        popup = Janela()->Popup();
        ASSERT_NE(popup, nullptr);
        // With the panel's own rendering off, time passes for the popups through Quadro, which the
        // frame counts in the tests rely on.
        Janela()->Painel()->DefinirRenderizacaoAtiva(false);
    }
    void TearDown() override
    {
        popup->AtivarPopupOgre(false);
        popup->AtivarPopupQt(false);
        // Here true means running and false means paused, as the delay test shows. A popup left
        // paused would stand still in the next test.
        popup->PausarPopupOgre(true);
        popup->PausarPopupQt(true);
        popup->EsconderPopupOgre();
        popup->EsconderPopupQt();
        Janela()->Painel()->DefinirRenderizacaoAtiva(true);
    }
    // The text's alpha after each of `n` frames of `dt`.
    std::vector<Ogre::Real> Alfas(int n, Ogre::Real dt)
    {
        // Each value is read after its frame has run, so a[0] already holds the alpha at time dt,
        // not the one at time 0.
        std::vector<Ogre::Real> a;
        for (int i = 0; i < n; ++i) {
            Quadro(dt);
            a.push_back(popup->AlfaTexto());
        }
        return a;
    }
    PainelPopup* popup = nullptr;
};

TEST_F(Popups, MostrarEsconderMeioSegundoETresDePermanencia)
{
    popup->AnimacaoPopupOgre("TEXTO_POPUP_OGRE&&Abra a v\xE1lvula" + S + "TRANSICAO_POPUP_OGRE&&MOSTRAR_ESCONDER" + S +
                             "TEMPO_TRANSICAO_POPUP_OGRE&&0.5" + S + "TEMPO_PERMANENCIA_POPUP_OGRE&&3");
    EXPECT_EQ(popup->AlfaTexto(), 0.0f) << "hidden until it starts";
    popup->AtivarPopupOgre(true);
    // 0.125 is a power of two, so the sums carry no rounding: steps of 0.125 / 0.5 = 0.25 reach
    // exactly 1.0, which the count of full frames below compares with ==.
    const Ogre::Real dt = 0.125f;
    const std::vector<Ogre::Real> a = Alfas(30, dt);
    // Fading in over 0.5 s (4 frames).
    EXPECT_FLOAT_EQ(a[0], 0.25f);
    EXPECT_FLOAT_EQ(a[1], 0.5f);
    EXPECT_FLOAT_EQ(a[3], 1.0f);
    // Fully shown for the hold less two transitions (2 s), up to three frames more: the
    // frame that reaches full, the one that ends the hold, and the rounding of the hold.
    int cheio = 0;
    for (Ogre::Real x : a)
        cheio += x == 1.0f;
    // This allows 16 to 19 full frames. With 3 partial frames before them and 4 fading ones after,
    // the cycle is over by frame 26 of the 30.
    EXPECT_GE(cheio * dt, 2.0f);
    EXPECT_LE(cheio * dt, 2.0f + 3 * dt);
    // Then fading out over 0.5 s, and done.
    const auto ultimoCheio = std::find(a.rbegin(), a.rend(), 1.0f);
    const size_t fim = size_t(a.rend() - ultimoCheio);  // index of the first frame after it
    EXPECT_FLOAT_EQ(a[fim], 0.75f);
    EXPECT_FLOAT_EQ(a[fim + 3], 0.0f);
    EXPECT_FALSE(popup->Ouvinte()->ogre.ativo);
    EXPECT_FALSE(popup->Ouvinte()->ogre.visivel);
    EXPECT_FLOAT_EQ(popup->AlfaFundo(), 0.0f) << "the background faded with the text";
}

TEST_F(Popups, PermanenciaCurtaEntraESaiLogo)
{
    // The hold less two transitions is 0.6 - 1.0, below zero, so no time is left at full alpha
    // beyond the frame that reaches it and the one that ends the hold. No transition is named, and
    // the text both enters and leaves.
    popup->AnimacaoPopupOgre("TEXTO_POPUP_OGRE&&x" + S + "TEMPO_TRANSICAO_POPUP_OGRE&&0.5" + S +
                             "TEMPO_PERMANENCIA_POPUP_OGRE&&0.6");
    popup->AtivarPopupOgre(true);
    const std::vector<Ogre::Real> a = Alfas(10, 0.125f);
    EXPECT_EQ(std::vector<Ogre::Real>(a.begin(), a.begin() + 4), std::vector<Ogre::Real>({0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(a[4], 1.0f) << "the frame that ends the hold";
    EXPECT_EQ(std::vector<Ogre::Real>(a.begin() + 5, a.begin() + 9), std::vector<Ogre::Real>({0.75f, 0.5f, 0.25f, 0.0f}));
}

TEST_F(Popups, AtrasoPausaEMostrarSo)
{
    popup->AnimacaoPopupOgre("TEXTO_POPUP_OGRE&&x" + S + "TRANSICAO_POPUP_OGRE&&MOSTRAR" + S +
                             "DELAY_POPUP_OGRE&&0.25" + S + "TEMPO_TRANSICAO_POPUP_OGRE&&0.25");
    popup->AtivarPopupOgre(true);
    Quadro(0.125f);
    // One frame has used half of the 0.25 s delay. The 1.25 s spent paused must not use up the
    // other half.
    popup->PausarPopupOgre(false);
    for (int i = 0; i < 10; ++i)
        Quadro(0.125f);
    EXPECT_EQ(popup->AlfaTexto(), 0.0f) << "paused in its delay";
    popup->PausarPopupOgre(true);
    Quadro(0.125f);  // the delay ends
    EXPECT_EQ(popup->AlfaTexto(), 0.0f);
    // The frame that ended the delay did no fading. From here on each frame adds 0.125 / 0.25 =
    // 0.5.
    Quadro(0.125f);
    EXPECT_FLOAT_EQ(popup->AlfaTexto(), 0.5f);
    Quadro(0.125f);
    EXPECT_FLOAT_EQ(popup->AlfaTexto(), 1.0f);
    EXPECT_FALSE(popup->Ouvinte()->ogre.ativo) << "MOSTRAR stays shown";
    Quadro(5);
    EXPECT_FLOAT_EQ(popup->AlfaTexto(), 1.0f);
}

TEST_F(Popups, FundoDeTresLinhasEPosicoes)
{
    popup->MostrarPopupOgre("um\ndois\ntr\xEAs", 20, PainelPopup::EsquerdaCima, Ogre::ColourValue::White, true);
    // Three lines of 20 and 30 of padding make 90. The line breaks in the text set the number of
    // lines.
    EXPECT_FLOAT_EQ(popup->AlturaFundo(), 3 * 20 + 30);
    EXPECT_EQ(popup->AreaTexto()->getCaption(), Ogre::DisplayString("um\ndois\ntr\xC3\xAAs")) << "Latin-1 shown as UTF-8";
    const Ogre::Real l = popup->LarguraFundo(), h = popup->AlturaFundo();
    EXPECT_GT(l, 30 + 20);

    // x and y belong to the container and are measured from the edge its alignment names, so they
    // are negative at the right and the bottom. fundoX and fundoY place the background inside the
    // container.
    struct Caso {
        const char* valor;
        int tipo;
        Ogre::GuiHorizontalAlignment horizontal;
        Ogre::GuiVerticalAlignment vertical;
        Ogre::Real x, y;
        Ogre::Real fundoX, fundoY;
    };
    // The background ends 20 away from the chosen edges. With h = 90 the container sits at -120
    // from the bottom and the background covers -110 to -20; at the top it is 10 + 10. CENTRO
    // instead moves the background back by half its size, and an unknown name such as QUALQUER
    // gives the top left.
    const Caso casos[] = {
        {"CENTRO", 2, Ogre::GHA_CENTER, Ogre::GVA_CENTER, 0, 0, -l / 2, -h / 2},
        {"DIREITA_CIMA", 3, Ogre::GHA_RIGHT, Ogre::GVA_TOP, -30 - l, 10, 10, 10},
        {"ESQUERDA_BAIXO", 4, Ogre::GHA_LEFT, Ogre::GVA_BOTTOM, 10, -h - 30, 10, 10},
        {"DIREITA_BAIXO", 5, Ogre::GHA_RIGHT, Ogre::GVA_BOTTOM, -30 - l, -h - 30, 10, 10},
        {"ESQUERDA_CIMA", 1, Ogre::GHA_LEFT, Ogre::GVA_TOP, 10, 10, 10, 10},
        {"QUALQUER", 1, Ogre::GHA_LEFT, Ogre::GVA_TOP, 10, 10, 10, 10},
    };
    for (const Caso& c : casos) {
        // The text and letter size repeat those shown above, because the expected offsets use l
        // and h as measured there.
        popup->EstadoInicialPopupOgre("TEXTO_POPUP_OGRE&&um\ndois\ntr\xEAs" + S + "TAMANHO_LETRA_POPUP_OGRE&&20" + S +
                                      "POSICAO_POPUP_OGRE&&" + c.valor);
        EXPECT_EQ(popup->TipoPosicao(), c.tipo) << c.valor;
        Ogre::OverlayContainer* k = popup->Container();
        EXPECT_EQ(k->getHorizontalAlignment(), c.horizontal) << c.valor;
        EXPECT_EQ(k->getVerticalAlignment(), c.vertical) << c.valor;
        EXPECT_FLOAT_EQ(k->getLeft(), c.x) << c.valor;
        EXPECT_FLOAT_EQ(k->getTop(), c.y) << c.valor;
        EXPECT_FLOAT_EQ(popup->Fundo()->getLeft(), c.fundoX) << c.valor;
        EXPECT_FLOAT_EQ(popup->Fundo()->getTop(), c.fundoY) << c.valor;
    }
    popup->EstadoInicialPopupOgre("TEXTO_POPUP_OGRE&&x" + S + "VISIBILIDADE_POPUP_OGRE&&false");
    EXPECT_EQ(popup->AlfaTexto(), 0.0f);
    EXPECT_EQ(popup->AlfaFundo(), 0.0f);
}

TEST_F(Popups, JanelaNoCantoEMostrarJaVisivelNaoFazNada)
{
    popup->EstadoInicialPopupQt("TEXTO_POPUP_QT&&Aten\xE7\xE3o" + S + "VISIBILIDADE_POPUP_QT&&true");
    QWidget* j = popup->JanelaPopup();
    EXPECT_TRUE(j->isVisible());
    EXPECT_EQ(popup->RotuloPopup()->text(), QString::fromUtf8("Atenção"));
    EXPECT_DOUBLE_EQ(j->windowOpacity(), 1.0);
    // A tool window of the main window: over it, but not over the dialogs that come later.
    EXPECT_TRUE(j->isWindow());
    EXPECT_FALSE(j->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(j->parentWidget(), static_cast<QWidget*>(Janela()));
    // In the view's corner (not the screen's), clear of the learner's strip.
    const QRect area = Janela()->AreaJanelaTexto();
    ASSERT_TRUE(area.isValid());
    // right() and bottom() of a QRect name the last pixel inside it. Both sides are read in the
    // same way, so the gap is exactly 6.
    EXPECT_EQ(j->geometry().right(), area.right() - 6);
    EXPECT_EQ(j->geometry().bottom(), area.bottom() - 6);

    popup->AnimacaoPopupQt("TEXTO_POPUP_QT&&Aten\xE7\xE3o" + S + "TRANSICAO_POPUP_QT&&MOSTRAR");
    popup->AtivarPopupQt(true);
    Quadro(0.125f);
    EXPECT_DOUBLE_EQ(j->windowOpacity(), 1.0) << "already shown: no new fade-in";
    EXPECT_FALSE(popup->Ouvinte()->qt.entrando);

    // Hide and show again over 0.5 s, then hold and fade out.
    popup->AnimacaoPopupQt("TEXTO_POPUP_QT&&Feche" + S + "TRANSICAO_POPUP_QT&&ESCONDER" + S +
                           "TEMPO_TRANSICAO_POPUP_QT&&0.5");
    popup->AtivarPopupQt(true);
    for (int i = 0; i < 4; ++i)
        Quadro(0.125f);
    EXPECT_NEAR(j->windowOpacity(), 0.0, 0.01);
    EXPECT_FALSE(j->isVisible()) << "hidden at the end of the fade-out";
    popup->AnimacaoPopupQt("TEXTO_POPUP_QT&&Abra" + S + "TEMPO_TRANSICAO_POPUP_QT&&0.25" + S +
                           "TEMPO_PERMANENCIA_POPUP_QT&&1");
    popup->AtivarPopupQt(true);
    // The window shows on activation, before any frame has run; only its opacity waits for the
    // frames.
    EXPECT_TRUE(j->isVisible());
    Quadro(0.125f);
    // Qt keeps window opacity in steps of 1/255, so one half reads back as about 0.498, hence the
    // tolerance.
    EXPECT_NEAR(j->windowOpacity(), 0.5, 0.01);
    // With the frame above these make 1.625 s. The 1 s hold includes both fades, so that is enough
    // even if a change of phase costs a frame or two.
    for (int i = 0; i < 12; ++i)
        Quadro(0.125f);
    EXPECT_FALSE(j->isVisible());
    EXPECT_FALSE(popup->Ouvinte()->qt.ativo);
}

// Share of pixels within the box that are close to a colour.
double Parte(const QImage& img, const QRect& r, const QColor& cor, int tolerancia)
{
    // Each channel has to be within the tolerance by itself. The right and bottom of a QRect are
    // inclusive, hence the <= in the loops. r must lie inside the image; an empty r gives 0
    // instead of a division by zero.
    int n = 0, total = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            ++total;
            n += std::abs(c.red() - cor.red()) <= tolerancia && std::abs(c.green() - cor.green()) <= tolerancia &&
                 std::abs(c.blue() - cor.blue()) <= tolerancia;
        }
    return total ? double(n) / total : 0;
}

TEST_F(Popups, ImagemDoPainelComAcentosComESemFundo)
{
    PainelOgreQt* painel = Janela()->Painel();
    for (bool comFundo : {true, false}) {
        popup->MostrarPopupOgre("Aten\xE7\xE3o: abra a v\xE1lvula de suc\xE7\xE3o", 32, PainelPopup::EsquerdaCima,
                                Ogre::ColourValue::White, comFundo);
        const QImage img = painel->CapturarImagem().toImage();
        ASSERT_FALSE(img.isNull());
        // The pictures go to the working directory for looking at; the checks below read img
        // itself.
        img.save(QStringLiteral("popup_%1.png").arg(comFundo ? "com_fundo" : "sem_fundo"));
        // The panel sits at (10, 10) + (10, 10) with the size of its text.
        const QRect caixa(20, 20, int(popup->LarguraFundo()), int(popup->AlturaFundo()));
        // Over half the box must be pale with the background and under 1% without it. For the text
        // 3% of near-black pixels is enough, since letters cover little of their box.
        const double claro = Parte(img, caixa, QColor(255, 249, 162), 12);
        const double escuro = Parte(img, caixa, QColor(0, 0, 0), 60);
        if (comFundo)
            EXPECT_GT(claro, 0.5) << "the pale background";
        else
            EXPECT_LT(claro, 0.01) << "no background";
        EXPECT_GT(escuro, 0.03) << "dark text drawn, " << comFundo;
        // The view beside the panel keeps its grey.
        EXPECT_GT(Parte(img, QRect(img.width() - 60, img.height() - 60, 40, 40), QColor(77, 77, 77), 3), 0.99);
    }
}

} // namespace
