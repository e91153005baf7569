#pragma once

#include "project/arquivoprojeto.h"

#include <functional>
#include <set>
#include <string>

class Cena;
class ControladorProjeto;
class Licao;
class Passo;

// A lesson read from its file put into the document and the scene as opening it does,
// whoever shows it (the authoring window, the film): the background, the objects with
// their parent chains and their default records, then each step's lists over them, each
// step applied in turn. The document's steps must be empty.
namespace AberturaLicao {

struct Ganchos {
    // Puts step i into the document (and into whatever shows the steps); null when it could not.
    std::function<Passo*(int i, const DescricaoPasso& p)> inserir;
    // Before each object is made, and before each step is read.
    std::function<void(const DescricaoObjeto&)> objeto;
    std::function<void(const DescricaoPasso&)> passo;
    // After the objects were made.
    std::function<void()> objetosFeitos;
};

// `ciclos`: objects that are parents of one another, placed at the root.
void Carregar(const DescricaoProjeto& d, const std::set<std::string>& ciclos, Licao& licao, Cena& cena,
              ControladorProjeto& controlador, bool exclusivos, const Ganchos& ganchos);

} // namespace AberturaLicao
