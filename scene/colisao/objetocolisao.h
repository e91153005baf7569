#pragma once

#include <OgreMatrix4.h>
#include <OgrePrerequisites.h>
#include <memory>
#include <string>
#include <vector>

class FormaMalha;
class MalhaComOssos;

// A shape placed in the world: the scene node gives its transform, the class
// decides which queries may hit it.
class ObjetoColisao {
public:
    ObjetoColisao(std::string nome, std::shared_ptr<const FormaMalha> forma, Ogre::SceneNode* no, int classe);
    ~ObjetoColisao();

    const std::string& Nome() const { return nome; }
    Ogre::SceneNode* No() const { return no; }
    // The shape rays meet: the pose shown when a skeleton animates it.
    const FormaMalha& Forma() const;
    // An entity whose skeleton poses the shape (null: the shape never changes); its
    // pose is read at each Sincronizar().
    void DefinirEntidade(Ogre::Entity* e);
    // The skinned form of the shape, and the bones' transforms from the bind pose to the
    // one shown (empty: the bind pose). The posed triangles are made when a ray needs them.
    void DefinirMalhaComOssos(std::shared_ptr<const MalhaComOssos> malha);
    void DefinirPose(std::vector<Ogre::Affine3> ossos);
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
    std::shared_ptr<const MalhaComOssos> comOssos;
    std::vector<Ogre::Affine3> pose;
    // What poses the shape: each enabled animation with its time and weight.
    struct Pose {
        std::string animacao;
        float tempo, peso;
        bool operator==(const Pose&) const = default;
    };
    std::vector<Pose> assinaturaPose;
    // Made from `pose` the first time a ray meets the object after the pose changed:
    // at first with its box only (one ray tests its triangles), with a hierarchy from
    // the second ray of the same pose on.
    mutable std::unique_ptr<const FormaMalha> posada;
    mutable bool posadaAtual = true;
    mutable int raiosNaPose = 0;

    void LerPoseDaEntidade();
};
