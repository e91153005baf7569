/*
 * Converts between scene objects and the plain descriptions a lesson keeps, in both directions.
 * Reading filters the scene and copies each object's fields; making picks the scene call from the
 * type word, after any missing parents have been made. Parents are linked by name, and no state is
 * kept here.
 */
#include "playback/objetoslicao.h"

#include "scene/cena.h"
#include "scene/objetocena.h"

#include <OgreSceneNode.h>
#include <OgreStringConverter.h>
#include <algorithm>

namespace ObjetosLicao {

bool DaLicao(const ObjetoCena* o)
{
    return o->Tipo() == ObjetoCena::Mesh || o->Tipo() == ObjetoCena::Grupo || o->Tipo() == ObjetoCena::Particula;
}

DescricaoObjeto Descrever(const ObjetoCena* o)
{
    DescricaoObjeto e;
    e.marca = e.nome = o->Nome();
    // Anything neither mesh nor group is written as a particle system, so filter with DaLicao
    // first, as DescreverCena does.
    e.tipo = o->Tipo() == ObjetoCena::Mesh ? "MESH" : o->Tipo() == ObjetoCena::Grupo ? "GRUPO" : "PARTICULA";
    e.mesh = o->NomeMalha();
    e.descricao = o->Descricao();
    e.particula = o->ModeloParticula();
    if (const ObjetoCena* pai = o->Pai())
        e.pai = pai->Nome();
    // Ogre gives both relative to the parent node, so they only make sense together with `pai`.
    e.posicao = o->No()->getPosition();
    e.orientacao = o->No()->getOrientation();
    return e;
}

std::vector<DescricaoObjeto> DescreverCena(const Cena& cena)
{
    std::vector<DescricaoObjeto> r;
    for (const ObjetoCena* o : cena.Objetos())
        if (DaLicao(o))
            r.push_back(Descrever(o));
    return r;
}

ObjetoCena* Criar(Cena& cena, const DescricaoObjeto& d, const std::string& pai)
{
    std::string tipo = d.tipo;
    Ogre::StringUtil::toUpperCase(tipo);
    if (tipo == "MESH")
        return cena.AdicionarMesh(d.nome, d.mesh, pai, d.descricao, d.posicao, d.orientacao, false);
    if (tipo == "GRUPO")
        return cena.AdicionarGrupo(d.nome, pai, d.descricao, d.posicao, d.orientacao, false);
    if (tipo == "PARTICULA")
        return cena.AdicionarParticula(d.nome, d.particula, pai, d.descricao, d.posicao, d.orientacao, false);
    return nullptr;
}

ObjetoCena* CriarComPais(Cena& cena, const DescricaoObjeto& d, const std::vector<DescricaoObjeto>& todos,
                         const std::set<std::string>& semPai,
                         const std::function<void(ObjetoCena*, const DescricaoObjeto&)>& criado)
{
    // The chain up to the first parent the scene has (or the root), made from the top down.
    std::vector<const DescricaoObjeto*> cadeia{&d};
    // The bound ends a chain of parents that loops: with 3 descriptions it stops at 5 entries.
    while (cadeia.size() <= todos.size() + 1) {
        const DescricaoObjeto& o = *cadeia.back();
        const std::string pai = semPai.count(o.nome) ? std::string() : o.pai;
        if (pai.empty() || cena.ObjetoPorNome(pai))
            break;
        const auto it = std::find_if(todos.begin(), todos.end(),
                                     [&](const DescricaoObjeto& x) { return x.nome == pai || x.marca == pai; });
        if (it == todos.end())
            break;
        cadeia.push_back(&*it);
    }
    ObjetoCena* feito = nullptr;
    // If "roda" hangs from "eixo" and neither is in the scene, the chain is {roda, eixo} and is
    // made as eixo, then roda.
    for (auto i = cadeia.rbegin(); i != cadeia.rend(); ++i) {
        const DescricaoObjeto& o = **i;
        // Cleared at each turn so that the result speaks of `d` alone, the last one made, never of
        // a parent.
        feito = nullptr;
        if (cena.ObjetoPorNome(o.nome))
            continue;
        feito = Criar(cena, o, semPai.count(o.nome) ? std::string() : o.pai);
        if (feito && criado)
            criado(feito, o);
    }
    return feito;
}

} // namespace ObjetosLicao
