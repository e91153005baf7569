/*
 * Keeps one ordered list of resource group names for the whole program and finds which of them
 * holds a given file. The search follows the list's order, so an earlier group wins.
 */
#include "project/gruposlicao.h"

#include <OgreResourceGroupManager.h>
#include <algorithm>

namespace {
std::vector<std::string>& Lista()
{
    static std::vector<std::string> grupos;
    return grupos;
}
} // namespace

namespace GruposLicao {

void DefinirGrupos(std::vector<std::string> grupos) { Lista() = std::move(grupos); }

void AcrescentarGrupo(const std::string& grupo)
{
    // A group already listed keeps its place, and so its precedence.
    if (std::find(Lista().begin(), Lista().end(), grupo) == Lista().end())
        Lista().push_back(grupo);
}

const std::vector<std::string>& Grupos() { return Lista(); }

std::string GrupoDe(const std::string& nome)
{
    Ogre::ResourceGroupManager* rgm = Ogre::ResourceGroupManager::getSingletonPtr();
    if (!rgm || nome.empty())
        return {};
    for (const std::string& g : Lista())
        if (rgm->resourceGroupExists(g) && rgm->resourceExists(g, nome))
            return g;
    return {};
}

} // namespace GruposLicao
