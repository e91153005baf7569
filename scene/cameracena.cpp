#include "scene/cameracena.h"

#include "scene/cameraframelistener.h"
#include "scene/cena.h"
#include "project/nomerecurso.h"

#include "audio/canalsom.h"
#include "audio/soundmanager.h"

#include <Ogre.h>

CameraCena::CameraCena(const Ogre::String& nome, Cena* cena, Ogre::RenderWindow* janela) : nome(nome), cena(cena)
{
    Ogre::SceneManager* sm = cena->GerenciadorCena();
    camera = sm->createCamera(nome);
    camera->setNearClipDistance(0.1f);

    noCamera = sm->getRootSceneNode()->createChildSceneNode("Camera_" + nome);
    noCamera->attachObject(camera);
    noCamera->setFixedYawAxis(true, Ogre::Vector3::UNIT_Y);
    noAlvo = sm->getRootSceneNode()->createChildSceneNode("CameraRef_" + nome);

    viewport = janela->addViewport(camera, 0, 0, 0, 1, 1);
    viewport->setBackgroundColour(Ogre::ColourValue(0.3f, 0.3f, 0.3f, 1.0f));
    camera->setAspectRatio(Ogre::Real(viewport->getActualWidth()) / Ogre::Real(viewport->getActualHeight()));

    frameListener = new CameraFrameListener(this);
}

CameraCena::~CameraCena()
{
    delete frameListener;
}

void CameraCena::DefinirVelocidades(Ogre::Real translacao, Ogre::Real rotacao, Ogre::Real fatorAcelerado)
{
    this->translacao = translacao;
    this->rotacao = rotacao;
    this->fatorAcelerado = fatorAcelerado;
}

void CameraCena::DefinirLuz(bool ligada)
{
    Ogre::SceneManager* sm = cena->GerenciadorCena();
    const Ogre::String nomeLuz = "Luz_" + nome;
    if (ligada) {
        if (sm->hasLight(nomeLuz))
            return;
        Ogre::Light* luz = sm->createLight(nomeLuz);
        luz->setType(Ogre::Light::LT_POINT);
        luz->setDiffuseColour(0.7f, 0.7f, 0.7f);
        luz->setSpecularColour(0.5f, 0.5f, 0.5f);
        noCamera->attachObject(luz);
    } else if (sm->hasLight(nomeLuz)) {
        Ogre::Light* luz = sm->getLight(nomeLuz);
        noCamera->detachObject(luz);
        sm->destroyLight(luz);
    }
}

void CameraCena::DefinirCorFundo(const Ogre::ColourValue& cor) { viewport->setBackgroundColour(cor); }

Ogre::ColourValue CameraCena::CorFundo() const { return viewport->getBackgroundColour(); }

void CameraCena::PosicionarCamera(const Ogre::Vector3& posicao, const Ogre::Vector3& alvo)
{
    noCamera->setPosition(posicao);
    noCamera->_update(false, false);
    noAlvo->setPosition(alvo);
    noCamera->lookAt(alvo, Ogre::Node::TS_WORLD, Ogre::Vector3::NEGATIVE_UNIT_Z);
}

Ogre::Vector3 CameraCena::PontoAFrente(Ogre::Real distancia) const
{
    return camera->getCameraToViewportRay(0.5f, 0.5f).getPoint(distancia);
}

void CameraCena::DefinirSomAmbiente(const Ogre::String& arquivo)
{
    SoundManager* som = SoundManager::getSingletonPtr();
    if (som)
        som->StopSound(canalSomAmbiente);
    canalSomAmbiente = -1;
    somAmbiente = arquivo;
    // Looping, not positioned: the kind narration uses for its loop.
    indiceSomAmbiente = som && !arquivo.empty() ? som->CreateSound(NomeRecurso::ParaMotor(arquivo), 4) : 0;
    somAmbienteHabilitado = false;
}

void CameraCena::AtivarSomAmbiente(bool ligado)
{
    somAmbienteHabilitado = ligado;
    SoundManager* som = SoundManager::getSingletonPtr();
    if (!som)
        return;
    if (canalSomAmbiente != -1)
        som->PausarSom(canalSomAmbiente, !ligado);
    else if (ligado)
        som->PlaySound(indiceSomAmbiente, nullptr, canalSomAmbiente);
}

void CameraCena::VolumeSomAmbiente(float volume)
{
    SoundManager* som = SoundManager::getSingletonPtr();
    if (!som || canalSomAmbiente == -1)
        return;
    if (CanalSom* canal = som->ObterCanal(canalSomAmbiente))
        canal->DefinirVolume(volume);
}
