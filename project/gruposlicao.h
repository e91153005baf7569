#pragma once

// The resource groups the open lesson brings with it (its package's, its imported models'):
// a file of theirs comes before the program's own file of the same name, so a package's
// narration or mesh is the one that plays and shows.
#include <string>
#include <vector>

namespace GruposLicao {

void DefinirGrupos(std::vector<std::string> grupos);
void AcrescentarGrupo(const std::string& grupo);
const std::vector<std::string>& Grupos();
// The first of the lesson's groups holding `nome`, or empty when none does.
std::string GrupoDe(const std::string& nome);

} // namespace GruposLicao
