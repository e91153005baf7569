/*
 * Holds what the collision contexts share: class numbers, the detail set for each class pair, and
 * one shape per mesh name. Contexts are owned here and keep a pointer back to this object, through
 * which their ray queries look up pairs.
 */
#include "scene/colisao/gerenciadorcolisao.h"

#include "scene/colisao/contextocolisao.h"
#include "scene/colisao/formamalha.h"
#include "scene/colisao/objetocolisao.h"

#include <OgreMesh.h>

// Both are defined here, where the context type is complete, because the header only declares it
// and destroying the owned contexts needs its definition.
GerenciadorColisao::GerenciadorColisao() = default;
GerenciadorColisao::~GerenciadorColisao() = default;

int GerenciadorColisao::AdicionarClasse(const std::string& nome)
{
    const int existente = Classe(nome);
    if (existente >= 0)
        return existente;
    // A class number is its position in the list, so existing numbers stay valid as classes are
    // appended.
    classes.push_back(nome);
    return int(classes.size()) - 1;
}

int GerenciadorColisao::Classe(const std::string& nome) const
{
    for (size_t i = 0; i < classes.size(); ++i)
        if (classes[i] == nome)
            return int(i);
    return -1;
}

const std::string& GerenciadorColisao::NomeClasse(int classe) const
{
    static const std::string vazio;
    return classe >= 0 && classe < int(classes.size()) ? classes[size_t(classe)] : vazio;
}

void GerenciadorColisao::AdicionarPar(const std::string& a, const std::string& b, int tipo)
{
    const int ca = AdicionarClasse(a), cb = AdicionarClasse(b);
    // The smaller number goes first, so classes 3 and 1 share the key {1, 3} in either order;
    // setting a pair again replaces its value.
    pares[{std::min(ca, cb), std::max(ca, cb)}] = tipo;
}

int GerenciadorColisao::TipoPar(int a, int b) const
{
    auto it = pares.find({std::min(a, b), std::max(a, b)});
    return it == pares.end() ? 0 : it->second;
}

ContextoColisao* GerenciadorColisao::CriarContexto(const std::string& nome)
{
    if (ContextoColisao* c = Contexto(nome))
        return c;
    contextos.push_back(std::make_unique<ContextoColisao>(nome, this));
    return contextos.back().get();
}

ContextoColisao* GerenciadorColisao::Contexto(const std::string& nome) const
{
    for (const auto& c : contextos)
        if (c->Nome() == nome)
            return c.get();
    return nullptr;
}

std::shared_ptr<const FormaMalha> GerenciadorColisao::FormaDaMalha(const Ogre::MeshPtr& malha)
{
    // The name alone is the key, so a mesh whose geometry changes under the same name still gets
    // the shape built first.
    auto it = formas.find(malha->getName());
    if (it != formas.end())
        return it->second;
    auto forma = std::make_shared<const FormaMalha>(FormaMalha::DaMalha(*malha));
    formas[malha->getName()] = forma;
    return forma;
}
