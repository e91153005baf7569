#include "scene/cameraframelistener.h"

#include "scene/cameracena.h"

#include <Ogre.h>

CameraFrameListener::CameraFrameListener(CameraCena* camera) : camera(camera)
{
    Ogre::Root::getSingleton().addFrameListener(this);
}

CameraFrameListener::~CameraFrameListener()
{
    if (Ogre::Root* root = Ogre::Root::getSingletonPtr())
        root->removeFrameListener(this);
}

bool CameraFrameListener::frameStarted(const Ogre::FrameEvent& evento)
{
    const Ogre::Real dt = evento.timeSinceLastFrame;
    if (navegacaoHabilitada && !passoFixo) {
        Ogre::SceneNode* no = camera->NoCamera();
        const Ogre::Vector3 movimento = no->getOrientation() * velocidade * dt;
        if (movimento != Ogre::Vector3::ZERO)
            no->setPosition(no->getPosition() + movimento);
        if (pedidoGiro != 0)
            no->yaw(Ogre::Degree(pedidoGiro), Ogre::Node::TS_PARENT);
        if (pedidoInclinacao != 0)
            no->pitch(Ogre::Degree(pedidoInclinacao), Ogre::Node::TS_LOCAL);
        pedidoGiro = 0;
        pedidoInclinacao = 0;
    }
    return true;
}
