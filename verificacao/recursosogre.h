#pragma once

#include "verificacao/verificacaolicao.h"

// The check's questions answered by the engine's resource groups (every media folder
// registered). Meshes are read as their files say, also where no render system exists
// (the command line): their vertex data then goes to buffers in memory.
RecursosLicao RecursosOgre(std::vector<std::string> documentos);

// Registers the folder and every folder below it as resource locations; false when it
// does not exist.
bool RegistrarPastaRecursos(const QString& pasta);

namespace Ogre {
class DefaultHardwareBufferManager;
class DefaultTextureManager;
class LogManager;
class Root;
} // namespace Ogre

// The engine with no window and no render system, for commands run without a display:
// resource groups, scripts, meshes and skeletons only (textures are known by name, vertex
// data stays in memory). The log goes nowhere.
class MotorSemTela {
public:
    MotorSemTela();
    ~MotorSemTela();
    MotorSemTela(const MotorSemTela&) = delete;
    MotorSemTela& operator=(const MotorSemTela&) = delete;

private:
    Ogre::LogManager* registro;
    Ogre::Root* raiz;
    Ogre::DefaultTextureManager* texturas;
    Ogre::DefaultHardwareBufferManager* buffers;
};
