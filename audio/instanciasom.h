#pragma once

#include <AL/al.h>
#include <OgreDataStream.h>
#include <string>

namespace Ogre {
class Archive;
}

// One loaded sound: where its file is, its kind, and for the kinds decoded whole
// the OpenAL buffer holding it.
struct InstanciaSom {
    std::string nome;
    Ogre::Archive* arquivo = nullptr;
    Ogre::DataStreamPtr fluxo;
    int tipo = 0;
    ALuint buffer = 0;
};
