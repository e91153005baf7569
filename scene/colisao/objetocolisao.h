#pragma once

#include <OgreMatrix4.h>
#include <OgrePrerequisites.h>
#include <memory>
#include <string>
#include <vector>

class FormaMalha;

// A shape placed in the world: the scene node gives its transform, the class
// decides which queries may hit it.
class ObjetoColisao {
public:
    ObjetoColisao(std::string nome, std::shared_ptr<const FormaMalha> forma, Ogre::SceneNode* no, int classe);
    ~ObjetoColisao();

    const std::string& Nome() const { return nome; }
    Ogre::SceneNode* No() const { return no; }
    // The shape rays meet: the pose shown when the entity's skeleton is animated.
    const FormaMalha& Forma() const { return posada ? static_cast<const FormaMalha&>(*posada) : *forma; }
    // An entity whose skeleton poses the shape (null: the shape never changes).
    void DefinirEntidade(Ogre::Entity* e);
    int Classe() const { return classe; }
    void DefinirClasse(int c) { classe = c; }
    // Takes the node's current world transform (or the one given, without a node).
    void Sincronizar();
    void DefinirTransformacao(const Ogre::Affine3& mundo);

    // Distance along the world ray (direction of length 1) to the nearest triangle.
    bool Raio(const Ogre::Ray& raio, float distanciaMaxima, float& distancia, bool forcaBruta = false) const;

private:
    std::string nome;
    std::shared_ptr<const FormaMalha> forma;
    Ogre::SceneNode* no;
    int classe;
    Ogre::Affine3 inversa = Ogre::Affine3::IDENTITY;
    Ogre::Entity* entidade = nullptr;
    std::unique_ptr<const FormaMalha> posada;
    std::vector<float> assinaturaPose;

    void AtualizarPose();
};
