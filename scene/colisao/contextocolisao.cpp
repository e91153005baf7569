/*
 * Keeps named collision objects and answers ray queries over them. A vector owns the objects while
 * a map of raw pointers finds them by name, so adding and removing change both together. A query
 * walks the vector, filters by class pair and leaves the geometry test to each object.
 */
#include "scene/colisao/contextocolisao.h"

#include "scene/colisao/formamalha.h"
#include "scene/colisao/gerenciadorcolisao.h"
#include "scene/colisao/objetocolisao.h"

#include <OgreRay.h>
#include <algorithm>

ObjetoColisao* ContextoColisao::Adicionar(std::unique_ptr<ObjetoColisao> objeto)
{
    // An object already held under this name is destroyed here, so names stay unique and older
    // pointers to it become invalid.
    Remover(objeto->Nome());
    porNome[objeto->Nome()] = objeto.get();
    objetos.push_back(std::move(objeto));
    return objetos.back().get();
}

void ContextoColisao::Remover(const std::string& nomeObjeto)
{
    const auto it = porNome.find(nomeObjeto);
    if (it == porNome.end())
        return;
    const ObjetoColisao* alvo = it->second;
    porNome.erase(it);
    objetos.erase(std::find_if(objetos.begin(), objetos.end(),
                               [&](const std::unique_ptr<ObjetoColisao>& o) { return o.get() == alvo; }));
}

ObjetoColisao* ContextoColisao::Objeto(const std::string& nomeObjeto) const
{
    const auto it = porNome.find(nomeObjeto);
    return it != porNome.end() ? it->second : nullptr;
}

void ContextoColisao::Atualizar(float)
{
    for (auto& o : objetos)
        o->Sincronizar();
}

std::vector<ContextoColisao::Impacto> ContextoColisao::LancarRaio(const Ogre::Ray& raio, float distanciaMaxima,
                                                                   int tipo, int classe, bool forcaBruta) const
{
    std::vector<Impacto> impactos;
    // With a pair value of 2, a query of detail 1 tests the object and one of detail 3 skips it.
    // Hits come out in insertion order, not by distance.
    for (const auto& o : objetos) {
        // A pair reports hits of a query when its detail is at least the query's.
        if (gerenciador->TipoPar(classe, o->Classe()) < tipo)
            continue;
        float d = 0;
        if (o->Raio(raio, distanciaMaxima, d, forcaBruta))
            impactos.push_back({o.get(), d});
    }
    return impactos;
}
