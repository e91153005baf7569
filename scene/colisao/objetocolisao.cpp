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

void ObjetoColisao::Sincronizar()
{
    if (no)
        DefinirTransformacao(no->_getFullTransform());
    AtualizarPose();
}

void ObjetoColisao::DefinirEntidade(Ogre::Entity* e)
{
    entidade = e && e->hasSkeleton() ? e : nullptr;
    posada.reset();
    assinaturaPose.clear();
    AtualizarPose();
}

void ObjetoColisao::AtualizarPose()
{
    if (!entidade)
        return;
    // The pose is what the enabled animations give at their times and weights; the
    // skinned shape is rebuilt only when that changes.
    std::vector<float> assinatura;
    if (const Ogre::AnimationStateSet* estados = entidade->getAllAnimationStates())
        for (const Ogre::AnimationState* a : estados->getEnabledAnimationStates()) {
            assinatura.push_back(float(std::hash<std::string>()(a->getAnimationName())));
            assinatura.push_back(a->getTimePosition());
            assinatura.push_back(a->getWeight());
        }
    if (assinatura.empty()) {
        // No animation: the bind pose, which the shared shape already is.
        posada.reset();
        assinaturaPose.clear();
        return;
    }
    if (posada && assinatura == assinaturaPose)
        return;
    Ogre::SkeletonInstance* esqueleto = entidade->getSkeleton();
    esqueleto->setAnimationState(*entidade->getAllAnimationStates());
    std::vector<Ogre::Affine3> ossos(esqueleto->getNumBones());
    esqueleto->_getBoneMatrices(ossos.data());
    posada = std::make_unique<const FormaMalha>(FormaMalha::Posada(*entidade->getMesh(), ossos));
    assinaturaPose = std::move(assinatura);
}

void ObjetoColisao::DefinirTransformacao(const Ogre::Affine3& mundo) { inversa = mundo.inverse(); }

bool ObjetoColisao::Raio(const Ogre::Ray& raio, float distanciaMaxima, float& distancia, bool forcaBruta) const
{
    // One matrix takes the ray into model space; the ray parameter stays the world distance.
    const Ogre::Vector3 origem = inversa * raio.getOrigin();
    const Ogre::Vector3 direcao = inversa.linear() * raio.getDirection();
    const FormaMalha& f = Forma();
    return forcaBruta ? f.RaioForcaBruta(origem, direcao, distanciaMaxima, distancia)
                      : f.Raio(origem, direcao, distanciaMaxima, distancia);
}
