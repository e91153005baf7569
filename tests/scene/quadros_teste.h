#pragma once

// Engine frames of a fixed time for every frame listener, without rendering.
#include <Ogre.h>

inline void Quadro(Ogre::Real dt)
{
    Ogre::FrameEvent e;
    e.timeSinceLastFrame = e.timeSinceLastEvent = dt;
    Ogre::Root::getSingleton()._fireFrameStarted(e);
    Ogre::Root::getSingleton()._fireFrameEnded(e);
}

inline void Quadros(int n, Ogre::Real dt)
{
    for (int i = 0; i < n; ++i)
        Quadro(dt);
}
