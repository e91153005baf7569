// The render panel inside the authoring window: resize, navigation, captures,
// recording, and real pictures of the scene.
#include "scene/cameracena.h"
#include "scene/cameraframelistener.h"
#include "scene/cena.h"
#include "scene/painelogreqt.h"
#include "scene/pivomanipulacao.h"
#include "tests/scene/historico_teste.h"
#include "tests/app/janela_teste.h"

#include <Ogre.h>
#include <OgreFont.h>
#include <OgreFontManager.h>
#include <OgreOverlay.h>
#include <QElapsedTimer>
#include <OgreOverlayContainer.h>
#include <OgreOverlayManager.h>
#include <OgreTextAreaOverlayElement.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLayout>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {


// Angle in degrees between two directions projected on the horizontal plane.
double AnguloHorizontal(const Ogre::Vector3& a, const Ogre::Vector3& b)
{
    // Dropping y leaves two plane vectors. atan2 of their cross and dot products needs no
    // normalising and stays accurate for tiny angles such as 0.1 degree. For a = (0,0,-1) and b =
    // (1,0,0), cruz is -1 and ponto is 0, which gives 90. The sign is lost, so callers check the
    // side of the turn separately.
    const double cruz = double(a.z) * b.x - double(a.x) * b.z;
    const double ponto = double(a.x) * b.x + double(a.z) * b.z;
    return std::abs(std::atan2(cruz, ponto)) * 180.0 / M_PI;
}

// Fixture over the one authoring window: panel and camera outlive each test, so whatever a test
// changes on them must be put back, either in TearDown or in the test itself. Only historico is
// new for every test.
class Painel : public ::testing::Test {
protected:
    void SetUp() override
    {
        painel = Janela()->Painel();
        camera = Janela()->CameraPadrao();
        ASSERT_NE(painel, nullptr);
        ASSERT_NE(camera, nullptr);
        // Frames are driven by the tests, with exact time steps.
        painel->DefinirRenderizacaoAtiva(false);
        // The same starting pose for every test, undoing the movement left by the previous one.
        // The view direction has x = 0 here, which the left and right checks rely on.
        camera->PosicionarCamera(Ogre::Vector3(0, 50, 70), Ogre::Vector3::ZERO);
        painel->DefinirHistorico(&historico);
    }
    void TearDown() override
    {
        // historico dies with the fixture object while the panel lives on, so the panel must let
        // go of the pointer here.
        painel->DefinirHistorico(nullptr);
        painel->DefinirRenderizacaoAtiva(true);
    }
    Ogre::Vector3 Posicao() const { return camera->NoCamera()->getPosition(); }
    // An Ogre camera looks along its node's local -Z, so turning that axis by the node's
    // orientation gives the view direction. It has unit length, so a dot product with it is a
    // distance along the view.
    Ogre::Vector3 Direcao() const { return camera->NoCamera()->getOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Z; }

    PainelOgreQt* painel = nullptr;
    CameraCena* camera = nullptr;
    HistoricoTeste historico;
};

TEST_F(Painel, CenaPadraoECamera)
{
    EXPECT_EQ(painel->Nome(), "Autoria");
    EXPECT_EQ(Janela()->CenaAtual()->Nome(), "Cena_Autoria");
    EXPECT_EQ(camera->Nome(), "Camera_1");
    EXPECT_EQ(painel->Camera(), camera);
    EXPECT_TRUE(Janela()->CenaAtual()->GerenciadorCena()->hasLight("Luz_Camera_1"));
    EXPECT_EQ(camera->CorFundo(), Ogre::ColourValue(0.3f, 0.3f, 0.3f, 1.0f));
}

TEST_F(Painel, RedimensionarAjustaAspectoECampoDeVisao)
{
    // The window's layout sizes the panel again later; the resize event comes at once.
    painel->resize(1000, 500);
    Ogre::Camera* cam = camera->Camera();
    EXPECT_FLOAT_EQ(cam->getAspectRatio(), 2.0f);
    // The horizontal field of view stays at 90 degrees and the vertical one follows the aspect: 2
    // * atan(tan(45) / 2) = 2 * atan(0.5) = 53.13.
    EXPECT_NEAR(cam->getFOVy().valueDegrees(), 53.13f, 0.01f);
    EXPECT_EQ(painel->JanelaRender()->getWidth(), 1000u);
    EXPECT_EQ(painel->JanelaRender()->getHeight(), 500u);

    painel->resize(800, 600);
    // The aspect is now 4/3, so 2 * atan(0.75) = 73.74. A fixed vertical angle would have failed
    // one of the two sizes.
    EXPECT_NEAR(cam->getFOVy().valueDegrees(), 73.74f, 0.01f);
    // The direct resize went around the layout. Forcing a new pass gives the panel back the size
    // the window assigns, so later tests do not inherit 800 by 600.
    Janela()->layout()->invalidate();
    Janela()->layout()->activate();
}

void Roda(QWidget* w, int delta)
{
    const QPointF centro(w->width() / 2.0, w->height() / 2.0);
    // Only the angle delta is filled in, with the vertical part in delta. Qt counts it in eighths
    // of a degree, so a usual 15 degree notch is 120.
    QWheelEvent e(centro, w->mapToGlobal(centro), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and the caller can read the new position right after.
    QApplication::sendEvent(w, &e);
}

TEST_F(Painel, RodaAvancaUmPassoPorEntalhe)
{
    const Ogre::Vector3 inicio = Posicao(), direcao = Direcao();
    // Deltas in order, and the steps taken since the start after each: one notch of 120
    // is one step (translation 1 times the accelerated factor 50), and smaller deltas
    // add up between events.
    const std::pair<int, int> sequencia[] = {{60, 0}, {60, 1}, {240, 3}, {-120, 2}, {-30, 2}, {-30, 2},
                                             {-60, 1}, {15, 1}, {15, 1}, {90, 2}};
    // The remainder carries over with its sign: 60 + 60 completes step 1 and 240 adds two more.
    // After -120, the deltas -30, -30 and -60 add up to one step back, and 15 + 15 + 90 to one
    // forward. Rounding each event by itself would lose these partial notches.
    for (const auto& [delta, passos] : sequencia) {
        Roda(painel, delta);
        const Ogre::Vector3 movimento = Posicao() - inicio;
        EXPECT_NEAR(movimento.dotProduct(direcao), 50.0f * Ogre::Real(passos), 1e-3) << "after " << delta;
        // The length equals the distance along the view only if there was no sideways drift.
        EXPECT_NEAR(movimento.length(), 50.0f * Ogre::Real(std::abs(passos)), 1e-3) << "after " << delta;
    }

    camera->FrameListener()->DefinirNavegacaoHabilitada(false);
    const Ogre::Vector3 parada = Posicao();
    Roda(painel, 120);
    EXPECT_EQ(Posicao(), parada) << "the wheel obeys the camera's navigation switch";
    // The camera is shared, so navigation left off would break the tests that follow.
    camera->FrameListener()->DefinirNavegacaoHabilitada(true);
}

TEST_F(Painel, TeclaPressionadaMoveACamera)
{
    const Ogre::Vector3 inicio = Posicao(), direcao = Direcao();
    QTest::keyPress(painel, Qt::Key_Up);
    // The key only sets the movement going. The distance comes from the frames' time steps, so two
    // frames of 0.5 s must add up to one second.
    painel->RenderizarQuadro(0.5f);
    painel->RenderizarQuadro(0.5f);
    // One unit per second forward, for one second.
    EXPECT_NEAR((Posicao() - inicio).dotProduct(direcao), 1.0f, 1e-4);
    EXPECT_NEAR((Posicao() - inicio).length(), 1.0f, 1e-4);
    QTest::keyRelease(painel, Qt::Key_Up);
    const Ogre::Vector3 parada = Posicao();
    // A further frame after the release must not move the camera at all, hence the exact
    // comparison.
    painel->RenderizarQuadro(0.5f);
    EXPECT_EQ(Posicao(), parada);

    // Shift accelerates by the accelerated factor; Page Down sinks.
    QTest::keyPress(painel, Qt::Key_PageDown, Qt::ShiftModifier);
    painel->RenderizarQuadro(0.1f);
    QTest::keyRelease(painel, Qt::Key_PageDown, Qt::ShiftModifier);
    // Page Down moves along the camera's own down axis, not the world's. The view direction has y
    // = -50 / 86.02 = -0.581, so the vertical share of that axis is sqrt(1 - 0.338) = 0.814, and
    // 0.1 s at speed 50 sinks the camera by about 4.07.
    EXPECT_NEAR(parada.y - Posicao().y, 0.1f * 50.0f * std::sqrt(1 - direcao.y * direcao.y), 1e-3);
    // The release event still carries the Shift modifier, yet acceleration must be off afterwards.
    EXPECT_FALSE(camera->Acelerar());
    EXPECT_EQ(camera->FrameListener()->Velocidade(), Ogre::Vector3::ZERO);
}

TEST_F(Painel, CtrlSetaGiraUmaVezPorTecla)
{
    const Ogre::Vector3 direcao = Direcao();
    QTest::keyPress(painel, Qt::Key_Left, Qt::ControlModifier);
    painel->RenderizarQuadro(0.1f);
    // The second frame runs with the key still down. If the turn repeated per frame, the angle
    // below would be 0.2 instead of 0.1.
    painel->RenderizarQuadro(0.1f);
    QTest::keyRelease(painel, Qt::Key_Left, Qt::ControlModifier);
    // Turn left by rotation (0.1) degrees about the vertical, once.
    EXPECT_NEAR(AnguloHorizontal(direcao, Direcao()), 0.1, 1e-4);
    // AnguloHorizontal has no sign, so the side is checked here: the view started with x = 0, and
    // left of a camera facing -Z is -X.
    EXPECT_LT(Direcao().x, 0.0f) << "left turn";
    // The turn is about the camera's own place, so the position must be untouched.
    EXPECT_EQ(Posicao(), Ogre::Vector3(0, 50, 70));
}

TEST_F(Painel, RegistroDaCameraDuraEnquantoUmaTeclaEstiverPressionada)
{
    // Two overlapping keys must share one history record. It opens with the first press, survives
    // the release of one key and closes when the last one goes up, so "+CAMERA" and "-CAMERA" each
    // appear once.
    QTest::keyPress(painel, Qt::Key_Up);
    QTest::keyPress(painel, Qt::Key_Left);
    EXPECT_EQ(historico.chamadas, QStringList({"+CAMERA"}));
    QTest::keyRelease(painel, Qt::Key_Left);
    EXPECT_TRUE(painel->RegistroCameraAberto());
    EXPECT_EQ(historico.chamadas, QStringList({"+CAMERA"}));
    QTest::keyRelease(painel, Qt::Key_Up);
    EXPECT_FALSE(painel->RegistroCameraAberto());
    EXPECT_EQ(historico.chamadas, QStringList({"+CAMERA", "-CAMERA"}));
}

TEST_F(Painel, AndarComOMouse)
{
    // Everything below presumes mouse mode 1, so the test stops if the panel is in another one.
    ASSERT_EQ(painel->ModoMouse(), 1);
    const QPoint centro(painel->width() / 2, painel->height() / 2);
    QTest::mousePress(painel, Qt::LeftButton, Qt::NoModifier, centro);
    // In the authoring window a still click selects: the press walks once it is held.
    EXPECT_TRUE(EsperarAte([&] { return camera->FrameListener()->Velocidade().z != 0; }, 60000));
    // Negative z is forward, as the camera looks along -Z.
    EXPECT_FLOAT_EQ(camera->FrameListener()->Velocidade().z, -1.0f);
    EXPECT_EQ(historico.chamadas, QStringList({"+CAMERA"}));
    EXPECT_TRUE(camera->CenaDona()->Pivo()->Selecao().empty()) << "a held press selects nothing";

    // First move takes the reference; the second turns by (last - current) * rotation.
    const Ogre::Vector3 direcao = Direcao();
    // Built by hand to match what Qt reports during a drag: no button caused the move, while the
    // left one is held.
    QMouseEvent m1(QEvent::MouseMove, QPointF(centro), painel->mapToGlobal(QPointF(centro)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(painel, &m1);
    const QPointF destino = QPointF(centro) + QPointF(20, 0);
    QMouseEvent m2(QEvent::MouseMove, destino, painel->mapToGlobal(destino), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
    QApplication::sendEvent(painel, &m2);
    QTest::mouseRelease(painel, Qt::LeftButton, Qt::NoModifier, destino.toPoint());
    // The release must stop the walk and also close the history record that the press opened.
    EXPECT_EQ(camera->FrameListener()->Velocidade(), Ogre::Vector3::ZERO);
    EXPECT_EQ(historico.chamadas, QStringList({"+CAMERA", "-CAMERA"}));

    camera->FrameListener()->DefinirVelocidadeEixo(2, 0);
    // A frame of zero duration adds no walking, so the checks below measure only the turn from the
    // drag.
    painel->RenderizarQuadro(0.0f);
    // The first move set the reference at the centre, so last minus current is -20, and -20 * 0.1
    // = -2 degrees. The helper drops the sign, and the next check covers the side.
    EXPECT_NEAR(AnguloHorizontal(direcao, Direcao()), 2.0, 1e-4);  // 20 px * 0.1 degree
    EXPECT_GT(Direcao().x, 0.0f) << "dragging right turns right";
}

TEST_F(Painel, DuasCapturasSeguidasSemArquivoTemporario)
{
    // A file of the user's that happens to bear the old temporary name is left alone.
    {
        // The inner scope closes the file, so its text is on disk before the captures run.
        QFile meu(QStringLiteral("temp.png"));
        ASSERT_TRUE(meu.open(QIODevice::WriteOnly));
        meu.write("meu arquivo");
    }
    const QPixmap a = painel->CapturarImagem();
    // A second capture straight after the first, at another size, must not depend on anything the
    // first one left behind.
    const QPixmap b = painel->CapturarImagem(320, 200);
    ASSERT_FALSE(a.isNull());
    ASSERT_FALSE(b.isNull());
    // Without arguments the picture takes the panel's own size.
    EXPECT_EQ(a.size(), painel->size());
    EXPECT_EQ(b.size(), QSize(320, 200));
    QFile meu(QStringLiteral("temp.png"));
    ASSERT_TRUE(meu.open(QIODevice::ReadOnly)) << "the user's file was deleted";
    EXPECT_EQ(meu.readAll(), QByteArray("meu arquivo"));
    meu.remove();
    // The background of the default view: (0.3, 0.3, 0.3).
    const QColor fundo = a.toImage().pixelColor(3, 3);
    // 0.3 * 255 = 76.5, so 77 with a margin of 2 for rounding.
    EXPECT_NEAR(fundo.red(), 77, 2);
    EXPECT_NEAR(fundo.green(), 77, 2);
    EXPECT_NEAR(fundo.blue(), 77, 2);
}

TEST_F(Painel, GravacaoEntregaCadaQuadroNoTamanhoFixoSemArquivos)
{
    // The file list from before the recording is compared with the one after it, so any frame
    // written to the working folder would show up.
    const QStringList antes = QDir::current().entryList(QDir::Files);
    int entregues = 0;
    bool tamanhoCerto = true;
    QColor canto;
    // The callback holds references to this test's local variables, so it must be removed before
    // the test returns.
    painel->DefinirAoGravarQuadro([&](const unsigned char* rgb, int w, int h) {
        ++entregues;
        // Once false it stays false, so a single frame of the wrong size fails the test even if
        // later ones are right.
        tamanhoCerto = tamanhoCerto && w == 64 && h == 48;
        canto = QColor(rgb[0], rgb[1], rgb[2]);
    });
    // Recording has to produce frames even though SetUp turned the panel's rendering off.
    painel->DefinirGravacao(true, QSize(64, 48));
    ASSERT_TRUE(painel->EstaGravando());
    // Frames come from the panel's own timer while it records.
    EXPECT_TRUE(EsperarAte([&] { return entregues >= 3; }, 120000));
    painel->DefinirGravacao(false);
    const int n = entregues;
    // Keeps the event loop running for 100 ms with the callback still in place, so a late frame
    // would be counted and break the comparison with n.
    QTest::qWait(100);
    painel->DefinirAoGravarQuadro({});
    EXPECT_EQ(entregues, n) << "nothing after the recording stopped";
    // The panel's own counter must agree with the number of calls the callback received.
    EXPECT_EQ(painel->QuadrosGravados(), n);
    EXPECT_TRUE(tamanhoCerto);
    // The view's grey background, in RGB order.
    EXPECT_NEAR(canto.red(), 77, 2);
    EXPECT_NEAR(canto.green(), 77, 2);
    EXPECT_NEAR(canto.blue(), 77, 2);
    EXPECT_EQ(QDir::current().entryList(QDir::Files), antes) << "no frame goes through a file";
    // An odd panel size becomes the even size encoders take.
    EXPECT_EQ(painel->TamanhoVideo().width() % 2, 0);
    EXPECT_EQ(painel->TamanhoVideo().height() % 2, 0);
}

bool DiferenteDoFundo(const QColor& c)
{
    // One channel more than 20 away from the background's 77 is enough: (77, 77, 100) is
    // different, while (90, 90, 90) still passes as background.
    return std::abs(c.red() - 77) > 20 || std::abs(c.green() - 77) > 20 || std::abs(c.blue() - 77) > 20;
}

TEST_F(Painel, MalhaGeradaApareceOndeACameraOlha)
{
    Ogre::SceneManager* sm = Janela()->CenaAtual()->GerenciadorCena();
    // The camera looks at the origin, where this box sits, so it must cover the middle of the
    // picture. The names go into the shared scene manager, which refuses duplicates, so the
    // objects have to be destroyed at the end.
    Ogre::Entity* caixa = sm->createEntity("TesteCaixa", "CaixaGrupo.mesh");
    Ogre::SceneNode* no = sm->getRootSceneNode()->createChildSceneNode("TesteNoCaixa");
    no->attachObject(caixa);
    no->setScale(20, 20, 20);
    Ogre::Entity* seta = sm->createEntity("TesteSeta", "SetaX.mesh");
    Ogre::SceneNode* noSeta = sm->getRootSceneNode()->createChildSceneNode("TesteNoSeta", Ogre::Vector3(15, 0, 0));
    noSeta->attachObject(seta);
    // The arrow mesh is one unit long from its origin, so scaled by 40 and placed at x = 15 it
    // spans x from 15 to 55.
    noSeta->setScale(40, 40, 40);

    const QImage img = painel->CapturarImagem().toImage();
    ASSERT_FALSE(img.isNull());
    const QPoint centro(img.width() / 2, img.height() / 2);
    EXPECT_TRUE(DiferenteDoFundo(img.pixelColor(centro))) << "the box sits where the camera looks";
    // Two opposite corners must stay empty, or a picture filled with a single colour would pass
    // the check of the centre.
    EXPECT_FALSE(DiferenteDoFundo(img.pixelColor(2, 2)));
    EXPECT_FALSE(DiferenteDoFundo(img.pixelColor(img.width() - 3, img.height() - 3)));
    // The red X arrow runs to the right of the centre.
    int vermelhos = 0;
    for (int x = centro.x(); x < img.width(); ++x)
        for (int y = centro.y() - 20; y <= centro.y() + 20; ++y) {
            const QColor c = img.pixelColor(x, y);
            // Each comparison counts as 0 or 1. Red must lead both other channels by more than 60,
            // which neither a grey nor a white pixel does.
            vermelhos += c.red() > c.green() + 60 && c.red() > c.blue() + 60;
        }
    EXPECT_GT(vermelhos, 50);

    // Destroying a node only detaches what hangs from it, so the entities need their own calls.
    sm->destroySceneNode(no);
    sm->destroySceneNode(noSeta);
    sm->destroyEntity(caixa);
    sm->destroyEntity(seta);
    // With the objects gone the centre is background again, which shows that the box had coloured
    // it and that the clean-up worked.
    EXPECT_FALSE(DiferenteDoFundo(painel->CapturarImagem().toImage().pixelColor(centro)));
}

TEST_F(Painel, TextoAcentuadoComAFonteBerlin)
{
    Ogre::FontPtr fonte = Ogre::FontManager::getSingleton().getByName("berlin");
    ASSERT_TRUE(fonte);
    // Glyph data exists only once the font is loaded, and getGlyphInfo throws for a code point the
    // font does not have. The codes below include the accented letters of the captions, and 0xFF
    // is the last one of Latin-1.
    fonte->load();
    for (Ogre::Font::CodePoint cp : {Ogre::Font::CodePoint('a'), Ogre::Font::CodePoint(0xE7), Ogre::Font::CodePoint(0xE3),
                                     Ogre::Font::CodePoint(0xE1), Ogre::Font::CodePoint(0xFF)})
        EXPECT_NO_THROW(fonte->getGlyphInfo(cp)) << cp;

    Ogre::OverlayManager& om = Ogre::OverlayManager::getSingleton();
    Ogre::Overlay* overlay = om.create("TesteTexto");
    auto* painelTexto = static_cast<Ogre::OverlayContainer*>(om.createOverlayElement("Panel", "TesteTexto/Painel"));
    // Pixel units put the panel at 10,10 with 400 by 120 pixels whatever the window size, which
    // the counting area below depends on.
    painelTexto->setMetricsMode(Ogre::GMM_PIXELS);
    painelTexto->setPosition(10, 10);
    painelTexto->setDimensions(400, 120);
    auto* texto = static_cast<Ogre::TextAreaOverlayElement*>(om.createOverlayElement("TextArea", "TesteTexto/Texto"));
    texto->setMetricsMode(Ogre::GMM_PIXELS);
    texto->setPosition(0, 0);
    texto->setDimensions(400, 120);
    texto->setFontName("berlin");
    texto->setCharHeight(80);
    texto->setColour(Ogre::ColourValue::White);
    painelTexto->addChild(texto);
    overlay->add2D(painelTexto);
    overlay->show();

    // Counts bright pixels in a 420 by 140 area, enough to hold the overlay, which ends at 410 by
    // 130. White text passes the limit of 200 and the background's 77 does not. The picture must
    // be at least that large.
    auto brancos = [](const QImage& img) {
        int n = 0;
        for (int y = 0; y < 140; ++y)
            for (int x = 0; x < 420; ++x)
                n += qGray(img.pixel(x, y)) > 200;
        return n;
    };
    // A hex escape takes in every hex digit that follows it. The "o" is not one, so it can stand
    // right after \xA3.
    texto->setCaption("a\xC3\xA7\xC3\xA3o");  // "ação", UTF-8
    const QImage comAcento = painel->CapturarImagem().toImage();
    // The same word without accents, in the same place and size, so a difference in white pixels
    // comes from the accents.
    texto->setCaption("acao");
    const QImage semAcento = painel->CapturarImagem().toImage();
    texto->setCaption("Ol\xC3\xA1");
    const QImage ola = painel->CapturarImagem().toImage();

    EXPECT_GT(brancos(semAcento), 300);
    // The cedilla and the tilde add ink: the accented word is drawn, not dropped or boxed.
    EXPECT_GT(brancos(comAcento), brancos(semAcento) + 30);
    EXPECT_GT(brancos(ola), 200);

    overlay->hide();
    om.destroy(overlay);
    // Destroying the overlay leaves its elements alive. The text is unlinked from its container
    // first, so neither is destroyed while the other still refers to it.
    painelTexto->removeChild("TesteTexto/Texto");
    om.destroyOverlayElement(texto);
    om.destroyOverlayElement(painelTexto);
}

} // namespace

namespace {

TEST(Midia, RecursosQueOProgramaEsperaPorNome)
{
    for (const char* m : {"preto_total", "FundoTexto", "Ceu1", "SetaX", "SetaY", "SetaZ", "CaixaGrupo"})
        EXPECT_TRUE(Ogre::MaterialManager::getSingleton().resourceExists(m)) << m;
    for (const char* m : {"SetaX.mesh", "SetaY.mesh", "SetaZ.mesh", "CaixaGrupo.mesh"}) {
        // Loading fills in the bounds, and the axis loop further down relies on these meshes being
        // loaded already when it fetches them by name.
        Ogre::MeshPtr malha = Ogre::MeshManager::getSingleton().load(
            m, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
        EXPECT_GT(malha->getNumSubMeshes(), 0u) << m;
        EXPECT_GT(malha->getBounds().getSize().length(), 0.5f) << m;
    }
    // Each arrow points along its own axis.
    const std::pair<const char*, Ogre::Vector3> eixos[] = {
        {"SetaX.mesh", Ogre::Vector3::UNIT_X}, {"SetaY.mesh", Ogre::Vector3::UNIT_Y}, {"SetaZ.mesh", Ogre::Vector3::UNIT_Z}};
    for (const auto& [m, eixo] : eixos) {
        const Ogre::AxisAlignedBox caixa = Ogre::MeshManager::getSingleton().getByName(m)->getBounds();
        // The dot product with a unit axis picks one coordinate of the box corner: for SetaY it is
        // y, which must run from 0 to 1.
        EXPECT_NEAR(caixa.getMaximum().dotProduct(eixo), 1.0f, 0.02f) << m;
        EXPECT_NEAR(caixa.getMinimum().dotProduct(eixo), 0.0f, 0.02f) << m;
    }

    Ogre::Overlay* preto = Ogre::OverlayManager::getSingleton().getByName("overlay_preto_total");
    ASSERT_NE(preto, nullptr);
    ASSERT_EQ(preto->get2DElements().size(), 1u);
    Ogre::OverlayContainer* painel = preto->get2DElements().front();
    EXPECT_EQ(painel->getTypeName(), "Panel");
    EXPECT_EQ(painel->getMaterialName(), "preto_total");
    // In Ogre's relative units 1.0 is the whole screen, so the black panel covers all of it.
    EXPECT_FLOAT_EQ(painel->getWidth(), 1.0f);
    EXPECT_FLOAT_EQ(painel->getHeight(), 1.0f);
    Ogre::MaterialPtr pretoTotal = Ogre::MaterialManager::getSingleton().getByName("preto_total");
    EXPECT_NE(pretoTotal->getTechnique(0)->getPass(0)->getTextureUnitState(0), nullptr)
        << "the fades drive texture unit 0 of pass 0";

    int modelos = 0;
    auto it = Ogre::ParticleSystemManager::getSingleton().getTemplateIterator();
    while (it.hasMoreElements()) {
        it.getNext();
        ++modelos;
    }
    EXPECT_GE(modelos, 3);

    // The sounds must be found in the "audio" group, so this also depends on the media folders
    // having been sorted into the right group.
    Ogre::StringVectorPtr sons = Ogre::ResourceGroupManager::getSingleton().findResourceNames("audio", "*.wav");
    EXPECT_GE(sons->size(), 2u);
}

TEST(Midia, CeuPareceCeu)
{
    Ogre::SceneManager* sm = Janela()->CenaAtual()->GerenciadorCena();
    CameraCena* camera = Janela()->CameraPadrao();
    // Looking at the horizon: sky above, ground below.
    camera->PosicionarCamera(Ogre::Vector3(0, 10, 0), Ogre::Vector3(0, 10, -100));
    sm->setSkyBox(true, "Ceu1", 5000, true, Ogre::Quaternion::IDENTITY,
                  Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    const QImage img = Janela()->Painel()->CapturarImagem().toImage();
    // The sky and the camera are put back before the first assertion, because a failed ASSERT
    // returns at once and would leave the shared scene changed for other tests.
    sm->setSkyBox(false, "");
    camera->PosicionarCamera(Ogre::Vector3(0, 50, 70), Ogre::Vector3::ZERO);
    ASSERT_FALSE(img.isNull());
    // One sample near the top edge and one near the bottom, both in the middle column, fall on
    // opposite sides of the horizon.
    const QColor alto = img.pixelColor(img.width() / 2, 5);
    const QColor baixo = img.pixelColor(img.width() / 2, img.height() - 5);
    EXPECT_GT(alto.blue(), alto.red() + 60) << "a blue sky";
    EXPECT_LT(std::abs(baixo.blue() - baixo.red()), 40) << "a grey ground";
    EXPECT_GT(alto.blue(), baixo.blue());
}

} // namespace
