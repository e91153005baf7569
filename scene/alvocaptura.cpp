/*
 * Renders a camera's view into a texture of its own size and copies the pixels to memory. The
 * constructor builds the target once; Capturar then draws through Desenhar and reads the result.
 * When building fails, alvo is null and later draws return false. The camera is used at each draw,
 * so it must still exist then.
 */
#include "scene/alvocaptura.h"

#include "scene/guiascena.h"

#include <Ogre.h>
#include <cmath>

namespace {
// Texture names must be unique while both live (a still image during a recording).
int contador = 0;

void Registrar(const Ogre::String& texto) { Ogre::LogManager::getSingleton().logMessage(texto); }
} // namespace

AlvoCaptura::AlvoCaptura(Ogre::Camera* camera, Ogre::uint largura, Ogre::uint altura, const Ogre::ColourValue& fundo)
    : camera(camera), largura(largura), altura(altura)
{
    if (!camera || largura == 0 || altura == 0)
        return;
    try {
        textura = Ogre::TextureManager::getSingleton().createManual(
            "Captura_" + Ogre::StringConverter::toString(++contador),
            Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME, Ogre::TEX_TYPE_2D, largura, altura, 0,
            Ogre::PF_R8G8B8, Ogre::TU_RENDERTARGET);
        alvo = textura->getBuffer()->getRenderTarget();
        // Otherwise the engine would redraw this target with every frame of the window.
        alvo->setAutoUpdated(false);
        Ogre::Viewport* vp = alvo->addViewport(camera, 0, 0, 0, 1, 1);
        vp->setClearEveryFrame(true, Ogre::FBT_COLOUR | Ogre::FBT_DEPTH);
        vp->setBackgroundColour(fundo);
        vp->setOverlaysEnabled(true);
        // Objects visible only through the guide bits are left out of the picture.
        vp->setVisibilityMask(vp->getVisibilityMask() & ~kVisibilidadeGuias);
    } catch (const Ogre::Exception& e) {
        Registrar("Falha ao preparar a captura da vista: " + e.getDescription());
        // The exception may come after alvo was set; null keeps a half-built target from being
        // drawn.
        alvo = nullptr;
    }
}

AlvoCaptura::~AlvoCaptura()
{
    // The engine may have closed first, leaving no manager to remove the texture from.
    if (textura && Ogre::TextureManager::getSingletonPtr())
        Ogre::TextureManager::getSingleton().remove(textura);
}

bool AlvoCaptura::Desenhar()
{
    if (!alvo)
        return false;
    // The window's shape: 90 degrees across, whatever the height.
    const Ogre::Real aspecto = camera->getAspectRatio();
    const Ogre::Radian campo = camera->getFOVy();
    camera->setAspectRatio(Ogre::Real(largura) / Ogre::Real(altura));
    // Half the width spans tan 45 = 1, so half the height spans altura/largura: 1920x1080 gives
    // 2·atan(0.5625), about 58.7 degrees upright.
    camera->setFOVy(Ogre::Radian(2.0f * std::atan(Ogre::Real(altura) / Ogre::Real(largura))));
    bool ok = true;
    try {
        alvo->update();
    } catch (const Ogre::Exception& e) {
        Registrar("Falha ao desenhar a captura da vista: " + e.getDescription());
        ok = false;
    }
    // Reached after a caught failure too, so the window gets its shape back.
    camera->setAspectRatio(aspecto);
    camera->setFOVy(campo);
    return ok;
}

bool AlvoCaptura::Capturar(void* destino, Ogre::PixelFormat formato, size_t bytesPorLinha)
{
    if (!Desenhar())
        return false;
    try {
        Ogre::PixelBox caixa(largura, altura, 1, formato, destino);
        // The pitch counts pixels, not bytes: RGB rows of 5760 bytes give 5760 / 3 = 1920.
        // bytesPorLinha must be a multiple of the pixel size, or the rows would drift.
        caixa.rowPitch = Ogre::uint32(bytesPorLinha / Ogre::PixelUtil::getNumElemBytes(formato));
        alvo->copyContentsToMemory(Ogre::Box(0, 0, largura, altura), caixa);
    } catch (const Ogre::Exception& e) {
        Registrar("Falha ao ler a captura da vista: " + e.getDescription());
        return false;
    }
    return true;
}
