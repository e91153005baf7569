#pragma once

#include <QString>
#include <string>
#include <vector>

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

// Registers the folder and every folder below it as resource locations; false when it
// does not exist.
bool RegistrarPastaRecursos(const QString& pasta);

// The engine's resources for a command that runs with no window: the lesson's own `pasta`
// (its imported models, or an opened package's resources) first, then the media folder
// beside the program (as the window finds it, or from the working folder), every group
// initialised. A script defined twice (a folder copied by hand) is reported on the error
// output; the first stands.
void PrepararRecursos(const QString& pasta);

// A lesson's media for the engine, in one place for the window and the commands. Each
// returns the resource group it registered (or found registered).
// An imported model's folder as a group of its own (indexed again when it was already).
std::string RegistrarPastaModelo(const QString& pasta);
// Every model folder inside a lesson's media folder.
std::vector<std::string> RegistrarMidiaLicao(const QString& pastaMidia);
// An unpacked package's resources as a group named after its folder; and its end.
std::string RegistrarPacote(const QString& pasta, const QString& recursos);
void LargarGrupo(const std::string& grupo);
