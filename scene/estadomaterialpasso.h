#pragma once

#include <OgreBlendMode.h>
#include <OgreColourValue.h>
#include <OgreCommon.h>

// A material pass as it was when its object was built: what transparency and the
// contour change, so they can give it back exactly.
struct EstadoMaterialPasso {
    Ogre::SceneBlendFactor origem = Ogre::SBF_ONE;
    Ogre::SceneBlendFactor destino = Ogre::SBF_ZERO;
    bool escritaProfundidade = true;
    Ogre::CompareFunction funcaoAlfa = Ogre::CMPF_ALWAYS_PASS;
    unsigned char valorAlfa = 0;
    Ogre::ColourValue autoIluminacao = Ogre::ColourValue::Black;
};
