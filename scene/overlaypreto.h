#pragma once

namespace Ogre {
class Overlay;
class TextureUnitState;
}

// The full-screen black overlay ("overlay_preto_total", material "preto_total") that
// fades darken: found once, with a warning when it or its material is missing.
struct OverlayPreto {
    Ogre::Overlay* overlay = nullptr;
    Ogre::TextureUnitState* unidade = nullptr;  // texture unit 0 of pass 0 of technique 0

    static OverlayPreto Buscar();
    // 0 transparent, 1 black.
    void EscreverAlfa(double alfa) const;
    void Mostrar(bool mostrar) const;
};
