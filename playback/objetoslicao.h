#pragma once

// The one passage between a lesson's objects as its document describes them and the
// scene's objects: made from their descriptions (opening a lesson, undo, a list of
// objects, the film) and described again from the scene.

#include "project/arquivoprojeto.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

class Cena;
class ObjetoCena;

namespace ObjetosLicao {

// Whether the scene object is one of the lesson's (a mesh, a group, a particle system),
// not a tool of the scene (the pivot's arrows).
bool DaLicao(const ObjetoCena* o);
// An object of the scene as the lesson file describes it.
DescricaoObjeto Descrever(const ObjetoCena* o);
// The lesson's objects in the scene's order.
std::vector<DescricaoObjeto> DescreverCena(const Cena& cena);

// An object of the kind described, in the scene under `pai` (empty: the root); no records.
ObjetoCena* Criar(Cena& cena, const DescricaoObjeto& d, const std::string& pai);
// The object described, its parent chain from `todos` first when that is not in the scene
// yet (those in `semPai`, whose chain comes back to them, go to the root). `criado` is told
// of each object made. Null when the object exists already or its kind is unknown.
ObjetoCena* CriarComPais(Cena& cena, const DescricaoObjeto& d, const std::vector<DescricaoObjeto>& todos,
                         const std::set<std::string>& semPai,
                         const std::function<void(ObjetoCena*, const DescricaoObjeto&)>& criado);

} // namespace ObjetosLicao
