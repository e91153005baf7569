#include "scene/noframelistener.h"

#include "scene/objetocena.h"

#include <Ogre.h>

NoFrameListener::NoFrameListener(ObjetoCena* dono) : dono(dono)
{
    Ogre::Root::getSingleton().addFrameListener(this);
}

NoFrameListener::~NoFrameListener()
{
    if (Ogre::Root* root = Ogre::Root::getSingletonPtr())
        root->removeFrameListener(this);
}

bool NoFrameListener::frameStarted(const Ogre::FrameEvent& evento)
{
    const Ogre::Real dt = passoFixo ? tempoQuadro : evento.timeSinceLastFrame;
    // The contour swings between black and full red or green, a second each way;
    // it keeps pulsing while the object is paused.
    if (pulsando && dono->Tipo() == ObjetoCena::Mesh) {
        dono->ParaCadaPasso([&](Ogre::Pass* passo, size_t) {
            Ogre::ColourValue c = passo->getSelfIllumination();
            float& canal = modoCor == 2 ? c.r : c.g;
            if (canal >= 1.0f) {
                canal = 1.0f;
                direcaoPulso = -1.0f;
            } else if (canal <= 0.0f) {
                canal = 0.0f;
                direcaoPulso = 1.0f;
            }
            canal += direcaoPulso * dt;
            if (modoCor == 2)
                c.g = c.b = 0;
            else
                c.r = c.b = 0;
            passo->setSelfIllumination(c);
        });
    }
    if (!habilitado)
        return true;
    return true;
}
