/*
 * Answers ray tests against one shape placed in the world, working in the shape's own space.
 * Sincronizar stores the inverse of the node's transform and looks for a change in the entity's
 * enabled animations; rays read only what was stored, so it has to run after either one changes. A
 * new pose merely marks the posed triangles stale: Forma builds them on demand, and Raio rebuilds
 * them with a hierarchy once the pose draws a second ray.
 */
#include "scene/colisao/objetocolisao.h"

#include "scene/colisao/formamalha.h"

#include <OgreRay.h>
#include <OgreAnimationState.h>
#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonInstance.h>

ObjetoColisao::ObjetoColisao(std::string nome, std::shared_ptr<const FormaMalha> forma, Ogre::SceneNode* no, int classe)
    : nome(std::move(nome)), forma(std::move(forma)), no(no), classe(classe)
{
    Sincronizar();
}

ObjetoColisao::~ObjetoColisao() = default;

void ObjetoColisao::DefinirTransformacao(const Ogre::Affine3& mundo) { inversa = mundo.inverse(); }

void ObjetoColisao::Sincronizar()
{
    if (no)
        DefinirTransformacao(no->_getFullTransform());
    LerPoseDaEntidade();
}

void ObjetoColisao::DefinirEntidade(Ogre::Entity* e)
{
    entidade = e && e->hasSkeleton() ? e : nullptr;
    DefinirMalhaComOssos(entidade ? std::make_shared<const MalhaComOssos>(MalhaComOssos::DaMalha(*entidade->getMesh()))
                                  : nullptr);
    // A signature left from the former entity could match the new one's and stop its bones from
    // being read.
    assinaturaPose.clear();
    LerPoseDaEntidade();
}

void ObjetoColisao::DefinirMalhaComOssos(std::shared_ptr<const MalhaComOssos> malha)
{
    comOssos = std::move(malha);
    DefinirPose({});
}

void ObjetoColisao::DefinirPose(std::vector<Ogre::Affine3> ossos)
{
    pose = std::move(ossos);
    posada.reset();
    // With no bones or no skinned mesh there is nothing to build, and Forma falls back to the
    // shared shape.
    posadaAtual = pose.empty() || !comOssos;
}

const FormaMalha& ObjetoColisao::Forma() const
{
    if (!posadaAtual) {
        posada = std::make_unique<const FormaMalha>(comOssos->Posar(pose, false));
        posadaAtual = true;
        raiosNaPose = 0;
    }
    return posada ? *posada : *forma;
}

void ObjetoColisao::LerPoseDaEntidade()
{
    if (!entidade)
        return;
    // The pose is what the enabled animations give at their times and weights; the
    // bones are read again only when that changes.
    std::vector<Pose> assinatura;
    if (const Ogre::AnimationStateSet* estados = entidade->getAllAnimationStates())
        for (const Ogre::AnimationState* a : estados->getEnabledAnimationStates())
            assinatura.push_back({a->getAnimationName(), a->getTimePosition(), a->getWeight()});
    if (assinatura == assinaturaPose)
        return;
    assinaturaPose = std::move(assinatura);
    if (assinaturaPose.empty()) {
        DefinirPose({});  // no animation: the bind pose, which the shared shape already is
        return;
    }
    Ogre::SkeletonInstance* esqueleto = entidade->getSkeleton();
    esqueleto->setAnimationState(*entidade->getAllAnimationStates());
    std::vector<Ogre::Affine3> ossos(esqueleto->getNumBones());
    esqueleto->_getBoneMatrices(ossos.data());
    DefinirPose(std::move(ossos));
}

bool ObjetoColisao::Raio(const Ogre::Ray& raio, float distanciaMaxima, float& distancia, bool forcaBruta) const
{
    // One matrix takes the ray into model space; the ray parameter stays the world distance.
    const Ogre::Vector3 origem = inversa * raio.getOrigin();
    // Not normalised again: under a node scale of 2 a unit direction becomes 0.5 long, so a hit 5
    // units away in model space still reports 10.
    const Ogre::Vector3 direcao = inversa.linear() * raio.getDirection();
    // Forma() must run first: it builds a stale pose and zeroes the counter, so the first ray
    // counts 1 and the second, at 2, pays for the hierarchy.
    if (Forma().NumeroTriangulos() > 0 && posada && !posada->TemHierarquia() && ++raiosNaPose > 1)
        posada = std::make_unique<const FormaMalha>(comOssos->Posar(pose, true));
    // Taken only now, since the statement above may have replaced the shape an earlier reference
    // would point to.
    const FormaMalha& f = Forma();
    return forcaBruta ? f.RaioForcaBruta(origem, direcao, distanciaMaxima, distancia)
                      : f.Raio(origem, direcao, distanciaMaxima, distancia);
}
