/*
 * Finds the overlay and the texture unit of its material by name and hands both back in a small
 * value. Either pointer may stay null after a failed lookup, and the alpha and visibility calls
 * then do nothing, so a caller can go on without checking.
 */
#include "scene/overlaypreto.h"

#include "base/mensagens.h"

#include <Ogre.h>
#include <OgreOverlay.h>
#include <OgreOverlayManager.h>
#include <QCoreApplication>

namespace {
QString tr(const char* texto) { return QCoreApplication::translate("OverlayPreto", texto); }
} // namespace

OverlayPreto OverlayPreto::Buscar()
{
    OverlayPreto r;
    if (auto* overlays = Ogre::OverlayManager::getSingletonPtr())
        r.overlay = overlays->getByName("overlay_preto_total");
    if (!r.overlay) {
        Mensagens::Aviso(tr("Erro de recurso"), tr("O recurso overlay overlay_preto_total não existe."));
        return r;
    }
    Ogre::MaterialPtr preto = Ogre::MaterialManager::getSingleton().getByName(
        "preto_total", Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    if (!preto) {
        Mensagens::Aviso(tr("Erro de recurso"), tr("O recurso de material preto_total não existe."));
        return r;
    }
    preto->load();
    // A material with no technique, pass or texture unit leaves `unidade` null with no warning;
    // the overlay can still be shown.
    if (preto->getNumTechniques() > 0 && preto->getTechnique(0)->getNumPasses() > 0 &&
        preto->getTechnique(0)->getPass(0)->getNumTextureUnitStates() > 0)
        r.unidade = preto->getTechnique(0)->getPass(0)->getTextureUnitState(0);
    return r;
}

void OverlayPreto::EscreverAlfa(double alfa) const
{
    // The manual source replaces the unit's alpha outright: 0.5 gives half-transparent black
    // whatever the texture holds.
    if (unidade)
        unidade->setAlphaOperation(Ogre::LBX_SOURCE1, Ogre::LBS_MANUAL, Ogre::LBS_CURRENT, Ogre::Real(alfa));
}

void OverlayPreto::Mostrar(bool mostrar) const
{
    if (!overlay)
        return;
    if (mostrar)
        overlay->show();
    else
        overlay->hide();
}
