#pragma once

#include <AL/al.h>
#include <OgreDataStream.h>
#include <string>

// One loaded sound: where its file is, its kind, and for the kinds decoded whole
// the OpenAL buffer holding it.
struct InstanciaSom {
    std::string nome;
    std::string grupo;  // the resource group that holds the file
    Ogre::DataStreamPtr fluxo;
    int tipo = 0;
    ALuint buffer = 0;
};
