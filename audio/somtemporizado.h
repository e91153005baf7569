#pragma once

#include <OgrePrerequisites.h>

// A sound that starts after a delay and stops after a time, advanced frame by frame:
// an object's sound (placed at its node) or the camera's narration (no node).
struct SomTemporizado {
    Ogre::Real atraso = 0;
    Ogre::Real restante = 0;
    bool ativo = false;
    bool iniciado = false;
    int canal = -1;
    int indice = 0;

    // Stops what is playing and waits for the new sound; nothing starts yet.
    void Preparar(int indiceSom, Ogre::Real novoAtraso, Ogre::Real tempo);
    // Starts or stops counting; a playing channel is paused or resumed.
    void Ativar(bool ligado);
    // One frame: the delay first (the frame that ends it does nothing else), then the
    // sound plays from `no` until its time runs out.
    void Passo(Ogre::Real dt, Ogre::SceneNode* no);
    // Stops the channel (its owner is going away).
    void Parar();
};
