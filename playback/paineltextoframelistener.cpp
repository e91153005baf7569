/*
 * Moves two popups' opacity along with the render loop. On each frame one time step goes to a
 * shared phase routine for each popup that is enabled and active, and its result reaches the panel
 * or window only when the opacity changed.
 */
#include "playback/paineltextoframelistener.h"

#include "playback/painelpopup.h"

#include <Ogre.h>
#include <QWidget>

PainelTextoFrameListener::PainelTextoFrameListener(PainelPopup* painel) : painel(painel)
{
    Ogre::Root::getSingleton().addFrameListener(this);
}

PainelTextoFrameListener::~PainelTextoFrameListener()
{
    // The engine root may already be gone by now.
    if (Ogre::Root* root = Ogre::Root::getSingletonPtr())
        root->removeFrameListener(this);
}

bool PainelTextoFrameListener::Avancar(Fases& f, Ogre::Real& alfa, Ogre::Real dt)
{
    if (f.atraso > 0) {
        // Time past the delay is not carried over; fading starts on a later frame.
        f.atraso -= dt;
        return false;
    }
    if (f.entrando) {
        alfa += dt / f.transicao;
        if (alfa >= 1) {
            alfa = 1;
            f.entrando = false;
            f.visivel = true;
            if (f.soMostrar)
                f.ativo = false;
            else
                f.mantendo = true;
        }
        return true;
    }
    if (f.mantendo) {
        // The hold counts the whole appearance: it ends two transitions early.
        if (f.permanencia - 2 * f.transicao >= 0) {
            // Counted down in place, so another showing needs it set again. With 3 s and a 0.5 s
            // transition, holding ends once under 1 s remains, after about 2 s.
            f.permanencia -= dt;
        } else {
            f.mantendo = false;
            f.saindo = true;
        }
        return false;
    }
    if (f.saindo) {
        alfa -= dt / f.transicao;
        if (alfa <= 0) {
            alfa = 0;
            f.saindo = false;
            f.ativo = false;
            f.visivel = false;
        }
        return true;
    }
    return false;
}

bool PainelTextoFrameListener::frameStarted(const Ogre::FrameEvent& evento)
{
    const Ogre::Real dt = passoFixo ? tempoQuadro : evento.timeSinceLastFrame;
    if (ogre.habilitado && ogre.ativo) {
        Ogre::Real alfa = painel->AlfaTexto();
        if (Avancar(ogre, alfa, dt)) {
            painel->DefinirAlfaTexto(alfa);
            if (fundoAcompanha)
                painel->DefinirAlfaFundo(alfa);
        }
    }
    if (qt.habilitado && qt.ativo) {
        if (Avancar(qt, opacidadeQt, dt)) {
            painel->JanelaPopup()->setWindowOpacity(opacidadeQt);
            // A show-only popup also goes inactive after fading in, but stays visible and so is
            // not hidden here.
            if (!qt.visivel && !qt.ativo)
                painel->JanelaPopup()->hide();
        }
    }
    return true;
}
