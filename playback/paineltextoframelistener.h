#pragma once

#include <OgreFrameListener.h>
#include <OgrePrerequisites.h>

class PainelPopup;

// Fades the two popups of a PainelPopup in, holds them and fades them out, after
// their delays; each can be paused (enabled) and stopped (active) on its own.
class PainelTextoFrameListener : public Ogre::FrameListener {
public:
    explicit PainelTextoFrameListener(PainelPopup* painel);
    ~PainelTextoFrameListener() override;

    bool frameStarted(const Ogre::FrameEvent& evento) override;
    bool frameEnded(const Ogre::FrameEvent&) override { return true; }

    // One popup's progress: delay, then fading in, holding, fading out.
    struct Fases {
        bool habilitado = true;
        bool ativo = false;
        Ogre::Real atraso = 0;
        Ogre::Real permanencia = 0;
        Ogre::Real transicao = 0.5f;
        bool entrando = false, mantendo = false, saindo = false;
        bool soMostrar = true;
        bool visivel = false;
    };
    Fases ogre;
    Fases qt;
    bool fundoAcompanha = false;  // the text panel's background fades with its text
    bool qtPreparado = false;
    Ogre::Real opacidadeQt = 0;

    void DefinirPassoFixo(Ogre::Real fps, bool ligado)
    {
        if (fps > 0)
            tempoQuadro = 1.0f / fps;
        passoFixo = ligado;
    }

private:
    // Advances one popup's phases; returns true when `alfa` changed.
    static bool Avancar(Fases& f, Ogre::Real& alfa, Ogre::Real dt);

    PainelPopup* painel;
    bool passoFixo = false;
    Ogre::Real tempoQuadro = 0;
};
