/*
 * Hosts one Ogre render window inside a Qt widget and turns input into camera motion, picks,
 * selections and pivot drags. A repeating timer renders the frames and, while recording, draws
 * each one again off-screen for a hook. Presses and keys set axis speeds or turns on the camera's
 * frame listener, which are cleared on release. Edits are bracketed by an open and a close call on
 * the history, if there is one, so each path that opens a record must reach its closing call. The
 * camera, history and description view are borrowed pointers and may be null.
 */
#include "scene/painelogreqt.h"

#include "project/texto8.h"
#include "scene/alvocaptura.h"
#include "scene/objetocena.h"
#include "scene/cameracena.h"
#include "scene/cena.h"
#include "scene/pivomanipulacao.h"
#include "scene/cameraframelistener.h"
#include "scene/registroedicao.h"
#include "scene/sistemaogre.h"

#include <Ogre.h>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QHelpEvent>
#include <QTextEdit>
#include <QImage>
#include <QKeyEvent>
#include <QScreen>
#include <QMouseEvent>
#include <QTimerEvent>
#include <QWheelEvent>
#include <cmath>

namespace {
// Up, Down, Left, Right, Page Up, Page Down.
int IndiceTecla(int tecla)
{
    switch (tecla) {
    case Qt::Key_Up: return 0;
    case Qt::Key_Down: return 1;
    case Qt::Key_Left: return 2;
    case Qt::Key_Right: return 3;
    case Qt::Key_PageUp: return 4;
    case Qt::Key_PageDown: return 5;
    // Tells both key handlers that the key does not navigate, so they pass it on to QWidget.
    default: return -1;
    }
}
} // namespace

PainelOgreQt::PainelOgreQt(const Ogre::String& nome, QWidget* pai) : QWidget(pai), nome(nome)
{
    // Ogre draws straight to the native window. These attributes, with the null paintEngine(),
    // keep Qt from painting or clearing over its frames.
    setAttribute(Qt::WA_PaintOnScreen);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);

    Ogre::NameValuePairList parametros;
    // winId() makes Qt create the native window if it does not exist yet, so the handle is valid
    // when Ogre receives it.
    parametros["externalWindowHandle"] = Ogre::StringConverter::toString(static_cast<unsigned long>(winId()));
    // Frames wait for the display: an idle window does not burn a core.
    parametros["vsync"] = "true";
    janelaRender = Ogre::Root::getSingleton().createRenderWindow(nome, 320, 180, false, &parametros);
    // With automatic updates off, renderOneFrame() skips this window; RenderizarQuadro() draws and
    // swaps it itself, after the frame listeners have run.
    janelaRender->setAutoUpdated(false);

    // Idle rendering no more often than the display refreshes (60 Hz when unknown);
    // animations follow the frame time, so they run at the same speed.
    const QScreen* tela = screen();
    const qreal frequencia = tela && tela->refreshRate() >= 1 ? tela->refreshRate() : 60.0;
    // The interval is cut to whole milliseconds: 60 Hz gives 16, 144 Hz gives 6. A precise timer
    // is asked for because Qt's default kind may be off by 5%.
    timerOcioso = startTimer(int(1000.0 / frequencia), Qt::PreciseTimer);
}

PainelOgreQt::~PainelOgreQt()
{
    // The off-screen target goes first, while the render window still exists.
    alvoGravacao.reset();
    // Root may already be gone when the application closes; the window is then no longer there to
    // destroy through it.
    if (janelaRender && Ogre::Root::getSingletonPtr())
        Ogre::Root::getSingleton().destroyRenderTarget(janelaRender);
    janelaRender = nullptr;
}

// The camera is not owned and must outlive its use here, or be replaced by null first. With
// `controle` false the panel still picks and selects, but keys, wheel and mouse do not move the
// camera.
void PainelOgreQt::DefinirCamera(CameraCena* camera, bool controle)
{
    this->camera = camera;
    controleCamera = controle;
}

void PainelOgreQt::RenderizarQuadro(Ogre::Real dt)
{
    Ogre::Root& root = Ogre::Root::getSingleton();
    if (dt < 0)
        root.renderOneFrame();
    else
        root.renderOneFrame(dt);
    // update(false) draws without swapping, so the explicit swap that follows is the only one for
    // the frame.
    if (atualizarJanela && janelaRender) {
        janelaRender->update(false);
        janelaRender->swapBuffers();
    }
}

void PainelOgreQt::timerEvent(QTimerEvent* e)
{
    // Two timers arrive here: the single wait of an armed click, stopped at its first tick, and
    // the repeating one that renders.
    if (e->timerId() == clique.timer) {
        // Held: the press walks, as it does outside the wait.
        killTimer(clique.timer);
        clique.timer = -1;
        // The press may have been answered or released meanwhile, so the state is checked again.
        // Setting `andando` makes ResponderClique() refuse the release later, and a long hold
        // never counts as a click.
        if (clique.armado && botaoPressionado == Qt::LeftButton && camera && controleCamera) {
            clique.andando = true;
            Andar(-1);
            AbrirRegistroCamera();
        }
        return;
    }
    if (e->timerId() != timerOcioso) {
        QWidget::timerEvent(e);
        return;
    }
    // Recording comes before `renderizacaoAtiva`: frames go on being drawn and captured even when
    // idle rendering is switched off.
    if (gravando) {
        RenderizarQuadro();
        GravarQuadro();
    } else if (renderizacaoAtiva) {
        RenderizarQuadro();
    }
}

// Clearing the lowest bit rounds down to an even number: 641 by 361 becomes 640 by 360. The floor
// of 2 keeps a collapsed panel from giving an empty size.
QSize PainelOgreQt::TamanhoVideo() const { return QSize(std::max(2, width() & ~1), std::max(2, height() & ~1)); }

void PainelOgreQt::DefinirGravacao(bool ligar, QSize tamanho)
{
    // Any earlier recording is dropped first, so calling this twice starts afresh. A missing
    // camera or an invalid target leaves `gravando` false without a message; a caller learns of it
    // from EstaGravando().
    alvoGravacao.reset();
    quadroGravado.clear();
    gravando = false;
    if (!ligar)
        return;
    if (!tamanho.isValid())
        tamanho = TamanhoVideo();
    // Reset on starting only, so the count of the last recording can still be read after it stops.
    quadrosGravados = 0;
    if (!camera)
        return;
    alvoGravacao = std::make_unique<AlvoCaptura>(camera->Camera(), Ogre::uint(tamanho.width()),
                                                 Ogre::uint(tamanho.height()), Fundo());
    if (!alvoGravacao->Valido()) {
        alvoGravacao.reset();
        return;
    }
    // Three bytes a pixel with no padding between rows: 640 by 360 takes 691,200 bytes. The buffer
    // is allocated once here and reused for every frame.
    quadroGravado.resize(size_t(tamanho.width()) * size_t(tamanho.height()) * 3);
    gravando = true;
}

void PainelOgreQt::GravarQuadro()
{
    if (!alvoGravacao)
        return;
    const int w = int(alvoGravacao->Largura()), h = int(alvoGravacao->Altura());
    // A failed capture is neither counted nor handed to the hook, so `quadrosGravados` matches the
    // number of frames really delivered.
    if (!alvoGravacao->Capturar(quadroGravado.data(), Ogre::PF_BYTE_RGB, size_t(w) * 3))
        return;
    ++quadrosGravados;
    if (aoGravarQuadro)
        aoGravarQuadro(quadroGravado.data(), w, h);
}

void PainelOgreQt::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    const int w = width(), h = height();
    // A minimised or collapsed panel has no area, and the divisions below need both sides above
    // zero.
    if (!janelaRender || w <= 0 || h <= 0)
        return;
    janelaRender->resize(w, h);
    janelaRender->windowMovedOrResized();
    for (unsigned short i = 0; i < janelaRender->getNumViewports(); ++i) {
        Ogre::Camera* cam = janelaRender->getViewport(i)->getCamera();
        if (!cam)
            continue;
        cam->setAspectRatio(Ogre::Real(w) / Ogre::Real(h));
        // Keeps the horizontal view at 90 degrees for any shape: half its tangent is (w/h) times
        // (h/w), which is 1. At 1600 by 900 the vertical angle comes out near 58.7 degrees. A zoom
        // set through FOVy is therefore overwritten on each resize.
        cam->setFOVy(Ogre::Radian(2.0f * std::atan(Ogre::Real(h) / Ogre::Real(w))));
    }
}

Ogre::ColourValue PainelOgreQt::Fundo() const
{
    // Captures and recordings take the first viewport's colour, so their background matches the
    // window's.
    if (janelaRender && janelaRender->getNumViewports() > 0)
        return janelaRender->getViewport(0)->getBackgroundColour();
    return Ogre::ColourValue::Black;
}

QPixmap PainelOgreQt::CapturarImagem(int largura, int altura)
{
    // Running a whole frame first lets the listeners bring the scene up to date before it is
    // captured. A negative side means the panel's own; an empty size, no camera or a failed read
    // gives a null pixmap.
    RenderizarQuadro();
    const int w = largura < 0 ? width() : largura;
    const int h = altura < 0 ? height() : altura;
    if (w <= 0 || h <= 0 || !camera)
        return {};
    // Read straight into memory: a capture never touches a file of the user's.
    QImage imagem(w, h, QImage::Format_RGBX8888);
    AlvoCaptura alvo(camera->Camera(), Ogre::uint(w), Ogre::uint(h), Fundo());
    // The image's own row length is passed as the stride, so the pixels land where QImage expects
    // each row to begin.
    if (!alvo.Capturar(imagem.bits(), Ogre::PF_BYTE_RGBA, size_t(imagem.bytesPerLine())))
        return {};
    return QPixmap::fromImage(imagem);
}

float PainelOgreQt::UltimoFPS() const { return janelaRender ? janelaRender->getStatistics().lastFPS : 0.0f; }

float PainelOgreQt::FPSMedio() const { return janelaRender ? janelaRender->getStatistics().avgFPS : 0.0f; }

void PainelOgreQt::AbrirRegistroCamera()
{
    // Keys, walking, and looking around may all ask for the record during one movement; the flag
    // turns repeated requests into a single open and a single close. It is kept even without a
    // history.
    if (registroCameraAberto)
        return;
    registroCameraAberto = true;
    if (historico)
        historico->RegistrarCamera(true);
}

void PainelOgreQt::FecharRegistroCamera()
{
    if (!registroCameraAberto)
        return;
    registroCameraAberto = false;
    if (historico)
        historico->RegistrarCamera(false);
}

// Needs a camera, as FatorRotacao() and Andar() do; callers check for it before they come here.
Ogre::Real PainelOgreQt::FatorTranslacao() const
{
    return camera->Acelerar() ? camera->FatorAcelerado() : 1.0f;
}

Ogre::Real PainelOgreQt::FatorRotacao() const
{
    // Turning speeds up by a third of the factor used for moving: with a factor of 6, movement is
    // six times as fast but rotation only twice.
    return camera->Acelerar() ? camera->FatorAcelerado() / 3.0f : 1.0f;
}

void PainelOgreQt::Andar(Ogre::Real sentido)
{
    // Sets a speed, not a step: the camera keeps going until a release sets axis 2 back to zero.
    // Negative is forward, since an Ogre camera looks along its negative Z.
    camera->FrameListener()->DefinirVelocidadeEixo(2, sentido * FatorTranslacao() * camera->Translacao());
}

void PainelOgreQt::keyPressEvent(QKeyEvent* e)
{
    // Enter ends a choice just as Esc does, with no object and `cancelado` true. This comes before
    // the camera check, so a choice can be left even where the camera is not controlled.
    if (EscolhendoNaCena() && (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        // The hook is copied because it may clear `aoEscolherNaCena` while it is still running.
        const AoEscolherNaCena f = aoEscolherNaCena;
        f(nullptr, false, true);
        return;
    }
    if (!controleCamera || !camera) {
        QWidget::keyPressEvent(e);
        return;
    }
    // Acceleration is set before the speeds below are worked out, so a key pressed with Shift
    // already uses the faster step.
    if (e->key() == Qt::Key_Shift || e->modifiers() == Qt::ShiftModifier) {
        shiftPressionado = true;
        camera->DefinirAcelerar(true);
    }
    const int indice = IndiceTecla(e->key());
    if (indice < 0) {
        QWidget::keyPressEvent(e);
        return;
    }
    // Only a key that opens the record marks the keyboard as its owner; mouseReleaseEvent() then
    // leaves it open until the keys are up.
    if (!registroCameraAberto) {
        AbrirRegistroCamera();
        navegandoTeclado = true;
    }
    teclaPressionada[indice] = true;

    CameraFrameListener* listener = camera->FrameListener();
    const bool ctrl = e->modifiers() == Qt::ControlModifier;
    const Ogre::Real passo = FatorTranslacao() * camera->Translacao();
    const Ogre::Real giro = camera->Rotacao() * FatorRotacao();
    // Axis 0 is sideways, 1 up and down, 2 forward and back. Ctrl makes the four arrows turn the
    // view instead, by one `giro` for each key event, auto-repeats included; the page keys ignore
    // it.
    switch (indice) {
    case 0: ctrl ? listener->AdicionarGiro(0, giro) : listener->DefinirVelocidadeEixo(2, -passo); break;
    case 1: ctrl ? listener->AdicionarGiro(0, -giro) : listener->DefinirVelocidadeEixo(2, passo); break;
    case 2: ctrl ? listener->AdicionarGiro(giro, 0) : listener->DefinirVelocidadeEixo(0, -passo); break;
    case 3: ctrl ? listener->AdicionarGiro(-giro, 0) : listener->DefinirVelocidadeEixo(0, passo); break;
    case 4: listener->DefinirVelocidadeEixo(1, passo); break;
    case 5: listener->DefinirVelocidadeEixo(1, -passo); break;
    }
}

void PainelOgreQt::keyReleaseEvent(QKeyEvent* e)
{
    if (!controleCamera || !camera) {
        QWidget::keyReleaseEvent(e);
        return;
    }
    if (e->key() == Qt::Key_Shift || e->modifiers() == Qt::ShiftModifier) {
        shiftPressionado = false;
        camera->DefinirAcelerar(false);
    }
    const int indice = IndiceTecla(e->key());
    if (indice < 0) {
        QWidget::keyReleaseEvent(e);
        return;
    }
    // Indexed by IndiceTecla(): opposite keys share an axis, so Up and Down both stop axis 2.
    static const int eixo[6] = {2, 2, 0, 0, 1, 1};
    camera->FrameListener()->DefinirVelocidadeEixo(eixo[indice], 0);
    // A held key may also send releases as it repeats. Only the real one may clear its flag, or
    // the record would close and reopen with each repeat.
    if (e->isAutoRepeat())
        return;
    teclaPressionada[indice] = false;
    // The last key up closes the record, unless a mouse button is still down; in that case the
    // button's release closes it.
    if (std::none_of(teclaPressionada.begin(), teclaPressionada.end(), [](bool b) { return b; })) {
        navegandoTeclado = false;
        if (botaoPressionado == 0)
            FecharRegistroCamera();
    }
}

void PainelOgreQt::mousePressEvent(QMouseEvent* e)
{
    // Keys reach the panel only while it has the focus, so a click anywhere in the view claims it.
    setFocus();
    botaoPressionado = int(e->button());
    if (!camera)
        return;
    // Makes the next mouse move store its position as the starting point instead of turning the
    // view by the distance from where the last look ended.
    if (controleCamera)
        camera->DefinirPrimeiroMovimento(true);
    // These three cases come before the tools: the press is only armed, and its meaning is settled
    // on release or when the hold timer fires.
    if (e->button() == Qt::LeftButton && (AguardandoResposta() || SelecionaAndando() || EscolhendoNaCena())) {
        ArmarClique(e);
        return;
    }
    if (modoMouse == 1 && controleCamera) {
        if (e->button() == Qt::LeftButton) {
            Andar(-1);
            AbrirRegistroCamera();
        } else if (e->button() == Qt::MiddleButton) {
            Andar(1);
            AbrirRegistroCamera();
        }
    } else if (modoMouse == 3 && e->button() == Qt::LeftButton) {
        Escolher(e->position(), e->modifiers() == Qt::ControlModifier);
    }
}

void PainelOgreQt::ArmarClique(QMouseEvent* e)
{
    clique.armado = true;
    clique.andando = false;
    clique.posicao = e->position();
    // A timer left from an earlier press would otherwise fire during this one and start walking
    // too soon.
    if (clique.timer >= 0)
        killTimer(clique.timer);
    // Only the walk tool with a controlled camera needs the wait. Elsewhere -1 means that no timer
    // runs and the press can be held for any length of time.
    clique.timer = modoMouse == 1 && controleCamera ? startTimer(kEsperaAndarMs) : -1;
}

bool PainelOgreQt::ResponderClique(QMouseEvent* e)
{
    if (!clique.armado)
        return false;
    // Disarmed before any test, so every way out leaves no click pending and no timer running.
    clique.armado = false;
    if (clique.timer >= 0) {
        killTimer(clique.timer);
        clique.timer = -1;
    }
    // Distance is counted as horizontal plus vertical pixels: a shift of 3 by 4 counts as 7
    // against Qt's drag threshold.
    const bool parado = (e->position() - clique.posicao).manhattanLength() < QApplication::startDragDistance();
    if (clique.andando || !parado || !camera || width() <= 0 || height() <= 0)
        return false;
    if (EscolhendoNaCena()) {
        // Picked without telling the scene, so choosing a part here is not also taken as an
        // answer. A pivot arrow counts as meeting nothing.
        ObjetoCena* o = ObjetoEm(e->position(), false);
        if (o && o->Tipo() == ObjetoCena::Pivo)
            o = nullptr;
        // The hook may end the choice (and clear itself): it is called from a copy.
        const AoEscolherNaCena f = aoEscolherNaCena;
        f(o, e->modifiers() == Qt::ControlModifier, false);
        return true;
    }
    if (!AguardandoResposta()) {
        // Walking is the tool, yet a click without moving selects what it meets.
        if (!SelecionaAndando())
            return false;
        Selecionar(e->position(), e->modifiers() == Qt::ControlModifier);
        return true;
    }
    // The scene tells the lesson which part was picked; nothing is selected.
    ObjetoEm(e->position(), true);
    return true;
}

void PainelOgreQt::RegistrarArraste(bool abrir)
{
    if (!historico)
        return;
    // The open and the close call both read `operacaoPivo`, so it must stay the same through a
    // drag; otherwise the close would go to another kind of record.
    if (operacaoPivo == 2)
        historico->RegistrarRotacao(abrir);
    else if (operacaoPivo == 3)
        historico->RegistrarEscala(abrir);
    else
        historico->RegistrarTranslacao(abrir);
}

ObjetoCena* PainelOgreQt::ObjetoEm(const QPointF& posicao, bool avisar) const
{
    // The pick takes fractions of the panel: x 400 in a width of 800 is 0.5. Width and height must
    // be above zero, which the callers have checked.
    return camera->CenaDona()->Pick(Ogre::Real(posicao.x() / width()), Ogre::Real(posicao.y() / height()), 10000,
                                    camera->Nome(), avisar);
}

void PainelOgreQt::Escolher(const QPointF& posicao, bool ctrl)
{
    Cena* cena = camera->CenaDona();
    PivoManipulacao* pivo = cena->Pivo();
    if (!pivo || width() <= 0 || height() <= 0)
        return;
    ObjetoCena* objeto = ObjetoEm(posicao, true);
    if (objeto && objeto->Tipo() == ObjetoCena::Pivo) {
        // The arrow's last letter is its axis: "PivoSetaX" gives "X", which is what
        // IniciarArraste() expects.
        const std::string& nome = objeto->Nome();
        pivo->IniciarArraste(nome.substr(nome.size() - 1));
        // Remembers that a drag record is open, so the release closes it once and a release after
        // a plain selection closes none.
        arrasteAberto = true;
        RegistrarArraste(true);
        return;
    }
    Selecionar(objeto, ctrl);
}

void PainelOgreQt::Selecionar(const QPointF& posicao, bool ctrl)
{
    Cena* cena = camera->CenaDona();
    if (!cena->Pivo())
        return;
    ObjetoCena* objeto = ObjetoEm(posicao, true);
    // The arrows of a selection are handles of the manipulate tool only.
    if (objeto && objeto->Tipo() == ObjetoCena::Pivo)
        return;
    Selecionar(objeto, ctrl);
}

void PainelOgreQt::Selecionar(ObjetoCena* objeto, bool ctrl)
{
    PivoManipulacao* pivo = camera->CenaDona()->Pivo();
    // The history is told before and after, so clearing and selecting anew fall inside one record.
    if (historico)
        historico->RegistrarSelecao(true);
    if (objeto) {
        if (ctrl) {
            // Ctrl toggles. Selecionar() also refuses an object whose ancestor or descendant is
            // selected, so Contem() makes sure that only one truly in the selection is taken out.
            if (!pivo->Selecionar(objeto, false, true, true) && pivo->Contem(objeto->Nome()))
                pivo->Deselecionar(objeto->Nome(), true, true);
        } else {
            pivo->LimparSelecao(true, true);
            pivo->Selecionar(objeto, false, true, true);
        }
    } else {
        pivo->LimparSelecao(true, true);
    }
    if (historico)
        historico->RegistrarSelecao(false);
    if (objeto)
        pivo->MostrarSetas(true);
}

void PainelOgreQt::mouseMoveEvent(QMouseEvent* e)
{
    if (camera && modoMouse == 3 && (e->buttons() & Qt::LeftButton) && width() > 0 && height() > 0) {
        // Called for any left drag in this mode; the pivot ignores it unless the press began on an
        // arrow and set an axis.
        if (PivoManipulacao* pivo = camera->CenaDona()->Pivo()) {
            const Ogre::Real nx = Ogre::Real(e->position().x() / width()), ny = Ogre::Real(e->position().y() / height());
            if (operacaoPivo == 2)
                pivo->ArrastarRotacionar(nx, ny);
            else if (operacaoPivo == 3)
                pivo->ArrastarEscalar(nx, ny, false);
            else
                pivo->ArrastarMover(nx, ny);
        }
    }
    if (!camera || !controleCamera || e->buttons() == Qt::NoButton)
        return;
    // A click armed in the wait that moves is a look around, not an answer.
    if (clique.armado && (e->position() - clique.posicao).manhattanLength() >= QApplication::startDragDistance())
        clique.andando = true;
    // With the walk tool any held button looks around. With the manipulate tool only the right one
    // does, leaving the left for arrows.
    const bool girar = modoMouse == 1 || (modoMouse == 3 && (e->buttons() & Qt::RightButton));
    if (!girar)
        return;
    const QPointF pos = e->position();
    if (camera->PrimeiroMovimento()) {
        camera->DefinirUltimoMouse(pos);
        camera->DefinirPrimeiroMovimento(false);
        return;
    }
    const QPointF ultimo = camera->UltimoMouse();
    const Ogre::Real fator = camera->Rotacao() * FatorRotacao();
    // The old position minus the new one: moving 10 pixels right turns by -10 times `fator`.
    // Storing the position afterwards makes each event add only its own share.
    camera->FrameListener()->AdicionarGiro(Ogre::Real(ultimo.x() - pos.x()) * fator,
                                           Ogre::Real(ultimo.y() - pos.y()) * fator);
    camera->DefinirUltimoMouse(pos);
    AbrirRegistroCamera();
}

void PainelOgreQt::mouseReleaseEvent(QMouseEvent* e)
{
    botaoPressionado = 0;
    // Answered first, while the press position and the `andando` flag still describe this click.
    if (e->button() == Qt::LeftButton)
        ResponderClique(e);
    if (camera && modoMouse == 1)
        camera->FrameListener()->DefinirVelocidadeEixo(2, 0);
    if (!navegandoTeclado)
        FecharRegistroCamera();
    if (camera)
        if (PivoManipulacao* pivo = camera->CenaDona()->Pivo()) {
            // An empty axis ends any drag, and from the next frame the pivot centres its arrows on
            // the selection again.
            pivo->IniciarArraste("");
            if (arrasteAberto) {
                arrasteAberto = false;
                RegistrarArraste(false);
            }
        }
}

void PainelOgreQt::wheelEvent(QWheelEvent* e)
{
    if (!controleCamera || !camera || !camera->FrameListener()->NavegacaoHabilitada())
        return;
    // One step per whole standard notch (120): two notches move twice as far as one.
    // Smaller deltas (high-resolution wheels, touchpads) add up until they make a step.
    restoRoda += e->angleDelta().y();
    // Division cuts towards zero and the remainder keeps its sign. Three deltas of 50 make 150:
    // one step, with 30 carried over; -150 gives one step back and -30.
    const int passos = restoRoda / 120;
    restoRoda -= passos * 120;
    if (passos == 0)
        return;
    camera->NoCamera()->translate(Ogre::Vector3(0, 0, -PassoRoda(passos, e->position())), Ogre::Node::TS_LOCAL);
}

Ogre::Real PainelOgreQt::PassoRoda(int passos, const QPointF& posicao)
{
    // A fixed step is too long for a small part and too short for an engine: the wheel goes a
    // share of the way to what is under the cursor (or else to the middle of the scene), so
    // notches forward and as many back return to the same place.
    Ogre::Real distancia = 0;
    Cena* cena = camera->CenaDona();
    if (width() > 0 && height() > 0)
        cena->Pick(Ogre::Real(posicao.x() / width()), Ogre::Real(posicao.y() / height()), kAlcanceRoda, camera->Nome(),
                   false, &distancia);
    // Nothing was met under the cursor, so the box around the meshes and groups is used. Its
    // centre is measured along the view direction; one behind the camera gives a negative length,
    // cut to 0.
    if (distancia <= 0) {
        Ogre::AxisAlignedBox caixa;
        for (const ObjetoCena* o : cena->Objetos())
            if (o->Tipo() == ObjetoCena::Mesh || o->Tipo() == ObjetoCena::Grupo)
                caixa.merge(o->CaixaMundo());
        const Ogre::Vector3 olhar = camera->Camera()->getDerivedDirection();
        if (caixa.isFinite())
            distancia = std::max<Ogre::Real>(0, (caixa.getCenter() - camera->Camera()->getDerivedPosition()).dotProduct(olhar));
    }
    // With no usable distance at all, such as in an empty scene, each notch moves a fixed
    // accelerated step.
    if (distancia <= 0)
        return Ogre::Real(passos) * camera->Translacao() * camera->FatorAcelerado();
    Ogre::Real caminho = 0;
    for (int i = 0; i < std::abs(passos); ++i) {
        // Forward takes 0.2 of what is left, back takes 0.2 / 0.8 = 0.25 of it. From 100, two
        // notches go 20 and 16, leaving 64; two back go 16 and 20, returning to 100.
        const Ogre::Real passo = passos > 0 ? distancia * kFracaoRoda : distancia * kFracaoRoda / (1 - kFracaoRoda);
        caminho += passo;
        distancia += passos > 0 ? -passo : passo;
    }
    return passos > 0 ? caminho : -caminho;
}

bool PainelOgreQt::event(QEvent* e)
{
    // While a part is chosen in the view, the window's shortcuts wait: the keys are the view's.
    if (e->type() == QEvent::ShortcutOverride && EscolhendoNaCena()) {
        // Accepting the override makes Qt deliver the key as an ordinary press, which
        // keyPressEvent() then sees.
        e->accept();
        return true;
    }
    if (e->type() == QEvent::ToolTip && camera && width() > 0 && height() > 0) {
        // Hovering fills the description view with the name and text of the part met, if it is of
        // one of the listed types. The pick is silent, and over anything else the earlier text
        // stays.
        const QPoint p = static_cast<QHelpEvent*>(e)->pos();
        ObjetoCena* o = camera->CenaDona()->Pick(Ogre::Real(p.x()) / width(), Ogre::Real(p.y()) / height(), 10000,
                                                 camera->Nome(), false);
        if (o && (o->Tipo() == 2 || o->Tipo() == 3 || o->Tipo() == 4) && vistaDescricao)
            vistaDescricao->setPlainText(QCoreApplication::translate("PainelOgreQt", "Nome da peça:\n") + Latin1(o->Nome()) + "\n\n" + QCoreApplication::translate("PainelOgreQt", "Descrição:\n") +
                                         Latin1(o->Descricao()));
    }
    return QWidget::event(e);
}
