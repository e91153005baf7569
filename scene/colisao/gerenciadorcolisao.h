#pragma once

#include <OgrePrerequisites.h>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class ContextoColisao;
class FormaMalha;

// Collision classes and the pairs that may report each other, named contexts, and
// the shapes built once per mesh.
class GerenciadorColisao {
public:
    GerenciadorColisao();
    ~GerenciadorColisao();

    int AdicionarClasse(const std::string& nome);
    // -1 for an unknown name.
    int Classe(const std::string& nome) const;
    const std::string& NomeClasse(int classe) const;
    // Pairs are unordered; the value is the detail up to which they report (0: never).
    void AdicionarPar(const std::string& a, const std::string& b, int tipo);
    int TipoPar(int a, int b) const;

    ContextoColisao* CriarContexto(const std::string& nome);
    ContextoColisao* Contexto(const std::string& nome) const;

    // The shape of a mesh in its bind pose, built the first time it is asked for.
    std::shared_ptr<const FormaMalha> FormaDaMalha(const Ogre::MeshPtr& malha);

private:
    std::vector<std::string> classes;
    std::map<std::pair<int, int>, int> pares;
    std::vector<std::unique_ptr<ContextoColisao>> contextos;
    std::map<std::string, std::shared_ptr<const FormaMalha>> formas;
};
