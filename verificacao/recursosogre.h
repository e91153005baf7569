#pragma once

#include "verificacao/verificacaolicao.h"

// The check's questions answered by the engine's resource groups (every media folder
// registered). Meshes are read as their files say, also where no render system exists
// (the command line): their vertex data then goes to buffers in memory.
RecursosLicao RecursosOgre(std::vector<std::string> documentos);
