/*
 * Runs at the start of each rendered frame: it applies the pending free navigation to the camera
 * node, then advances the narration, then the camera path. A path is loaded stopped with its clock
 * at zero and moves only once switched on; switching it off keeps the clock, so it can go on
 * later. While the fixed step is on, free navigation is skipped and a constant time replaces the
 * measured one.
 */
#include "scene/cameraframelistener.h"

#include "audio/soundmanager.h"
#include "scene/cameracena.h"

#include <Ogre.h>

CameraFrameListener::CameraFrameListener(CameraCena* camera) : camera(camera)
{
    Ogre::Root::getSingleton().addFrameListener(this);
    // The black overlay starts fully transparent and stays shown; fades change its alpha.
    preto = OverlayPreto::Buscar();
    if (!preto.unidade)
        return;
    preto.EscreverAlfa(0);
    preto.Mostrar(true);
}

CameraFrameListener::~CameraFrameListener()
{
    narracao.Parar();
    if (Ogre::Root* root = Ogre::Root::getSingletonPtr())
        root->removeFrameListener(this);
}

void CameraFrameListener::DefinirCaminho(const std::vector<Ogre::Vector3>& cam, const std::vector<Ogre::Real>& t,
                                         const std::vector<Ogre::Vector3>& alvo)
{
    chavesCamera = cam;
    tempos = t;
    chavesAlvo = alvo;
    decorrido = 0;
    caminhoAtivo = false;
    caminhoTerminado = false;
}

void CameraFrameListener::DefinirNarracao(int indiceSom, Ogre::Real atraso, Ogre::Real tempo)
{
    narracao.Preparar(indiceSom, atraso, tempo);
}

bool CameraFrameListener::frameStarted(const Ogre::FrameEvent& evento)
{
    Ogre::Real dt = evento.timeSinceLastFrame;
    if (navegacaoHabilitada && !passoFixo) {
        Ogre::SceneNode* no = camera->NoCamera();
        // The velocity is in camera axes, so the node's orientation turns it into the parent's
        // axes; multiplying by dt keeps the speed independent of the frame rate.
        const Ogre::Vector3 movimento = no->getOrientation() * velocidade * dt;
        if (movimento != Ogre::Vector3::ZERO)
            no->setPosition(no->getPosition() + movimento);
        // Yaw turns about the parent's vertical axis and pitch about the camera's own side axis,
        // so combining them does not roll the horizon.
        if (pedidoGiro != 0)
            no->yaw(Ogre::Degree(pedidoGiro), Ogre::Node::TS_PARENT);
        if (pedidoInclinacao != 0)
            no->pitch(Ogre::Degree(pedidoInclinacao), Ogre::Node::TS_LOCAL);
        pedidoGiro = 0;
        pedidoInclinacao = 0;
    }
    if (passoFixo)
        dt = tempoQuadro;
    // While a video is recorded the narration does not advance, unless the sound is
    // mixed frame by frame into the video's own track (then it is in step with it).
    const SoundManager* som = SoundManager::getSingletonPtr();
    if (narracao.ativo && (!passoFixo || (som && som->SaidaEmMemoria())))
        narracao.Passo(dt, nullptr);
    if (caminhoAtivo && !caminhoTerminado && !chavesCamera.empty())
        PassoCaminho(dt);
    return true;
}

void CameraFrameListener::PassoCaminho(Ogre::Real dt)
{
    // The shortest list sets how many keys are used; extra entries in the others are ignored.
    const size_t n = std::min({chavesCamera.size(), chavesAlvo.size(), tempos.size()});
    if (n == 0) {
        caminhoAtivo = false;
        caminhoTerminado = true;
        decorrido += dt;
        return;
    }
    if (decorrido == 0) {
        camera->PosicionarCamera(chavesCamera[0], chavesAlvo[0]);
    } else if (tempos[n - 1] > decorrido) {
        // Before the first key time (when that is above 0) there is no segment: keep still.
        for (size_t i = 0; i + 1 < n; ++i) {
            if (!(tempos[i] <= decorrido && decorrido <= tempos[i + 1]))
                continue;
            const Ogre::Real duracao = tempos[i + 1] - tempos[i];
            if (duracao < 0.001f || decorrido - tempos[i] < 0.001f)
                camera->PosicionarCamera(chavesCamera[i], chavesAlvo[i]);
            // Moves at the segment's speed from where the camera now is: keys 0 and 10 set two
            // seconds apart, with dt 0.5, give 2.5 per frame. The last key is set exactly, which
            // removes the rounding summed up on the way.
            if (duracao > 0)
                camera->PosicionarCamera(
                    camera->NoCamera()->getPosition() + (chavesCamera[i + 1] - chavesCamera[i]) / duracao * dt,
                    camera->NoAlvo()->getPosition() + (chavesAlvo[i + 1] - chavesAlvo[i]) / duracao * dt);
            break;
        }
    } else {
        caminhoAtivo = false;
        caminhoTerminado = true;
        camera->PosicionarCamera(chavesCamera[n - 1], chavesAlvo[n - 1]);
        if (avisarFim) {
            // Cleared before the call, so one request gives one notice.
            avisarFim = false;
            camera->FecharRegistroCamera();
        }
    }
    decorrido += dt;
}
