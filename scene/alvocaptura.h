#pragma once

#include <OgreColourValue.h>
#include <OgrePixelFormat.h>
#include <OgrePrerequisites.h>
#include <OgreTexture.h>

// An off-screen picture of a camera's view at a size of its own (a still image, a
// video frame): a render texture with the view's background and overlays, drawn on
// demand and read back into memory. The camera keeps its own shape for the window:
// it takes this size's only while a picture is drawn.
class AlvoCaptura {
public:
    AlvoCaptura(Ogre::Camera* camera, Ogre::uint largura, Ogre::uint altura, const Ogre::ColourValue& fundo);
    ~AlvoCaptura();
    AlvoCaptura(const AlvoCaptura&) = delete;
    AlvoCaptura& operator=(const AlvoCaptura&) = delete;

    bool Valido() const { return alvo != nullptr; }
    Ogre::uint Largura() const { return largura; }
    Ogre::uint Altura() const { return altura; }
    Ogre::RenderTexture* Alvo() const { return alvo; }

    // Draws the view as it is now (no frame listener runs) and reads it into `destino`,
    // rows of `bytesPorLinha` bytes in `formato` (PF_BYTE_RGB, PF_BYTE_RGBA). False when
    // the engine refused.
    bool Capturar(void* destino, Ogre::PixelFormat formato, size_t bytesPorLinha);
    // Draws the view without reading it.
    bool Desenhar();

private:
    Ogre::Camera* camera;
    Ogre::uint largura, altura;
    Ogre::TexturePtr textura;
    Ogre::RenderTexture* alvo = nullptr;
};
