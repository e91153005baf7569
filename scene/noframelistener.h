#pragma once

#include "scene/estadomaterialpasso.h"

#include <OgreFrameListener.h>
#include <vector>

class ObjetoCena;

// The per-frame work of one scene object. Here: the pulsing contour and the
// recorded material states; the step animations run here too.
class NoFrameListener : public Ogre::FrameListener {
public:
    explicit NoFrameListener(ObjetoCena* dono);
    ~NoFrameListener() override;

    bool frameStarted(const Ogre::FrameEvent& evento) override;
    bool frameEnded(const Ogre::FrameEvent&) override { return true; }

    void Habilitar(bool ligado) { habilitado = ligado; }
    bool Habilitado() const { return habilitado; }
    void DefinirPassoFixo(Ogre::Real fps, bool ligado)
    {
        if (fps > 0)
            tempoQuadro = 1.0f / fps;
        passoFixo = ligado;
    }

    std::vector<EstadoMaterialPasso> estados;  // one per pass, in the object's pass order
    bool visivel = true;
    // Contour
    bool pulsando = false;
    bool contornoLigado = false;
    int modoCor = 1;  // 1 green, 2 red
    float direcaoPulso = 1.0f;

private:
    ObjetoCena* dono;
    bool habilitado = true;
    bool passoFixo = false;
    Ogre::Real tempoQuadro = 0;
};
