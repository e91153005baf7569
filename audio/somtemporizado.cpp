/*
 * Counts down a delay and then a playing time in Passo, starting and stopping one SoundManager
 * channel through the handle kept in canal.
 */
#include "audio/somtemporizado.h"

#include "audio/soundmanager.h"

void SomTemporizado::Preparar(int indiceSom, Ogre::Real novoAtraso, Ogre::Real tempo)
{
    Parar();
    indice = indiceSom;
    atraso = novoAtraso;
    restante = tempo;
    ativo = false;
    iniciado = false;
}

void SomTemporizado::Ativar(bool ligado)
{
    ativo = ligado;
    if (canal != -1)
        if (SoundManager* s = SoundManager::getSingletonPtr())
            s->PausarSom(canal, !ligado);
}

void SomTemporizado::Passo(Ogre::Real dt, Ogre::SceneNode* no)
{
    // With atraso 0.05 and dt 0.02, three frames use up the delay and the fourth starts the sound.
    if (atraso > 0) {
        atraso -= dt;
        return;
    }
    SoundManager* s = SoundManager::getSingletonPtr();
    if (!iniciado) {
        if (s)
            s->PlaySound(indice, no, canal);
        // Set even if no channel was obtained, so a failed start is not retried.
        iniciado = true;
    }
    restante -= dt;
    if (restante < 0) {
        Parar();
        ativo = false;
    }
}

void SomTemporizado::Parar()
{
    if (canal != -1)
        if (SoundManager* s = SoundManager::getSingletonPtr())
            s->StopSound(canal);
    canal = -1;
}
