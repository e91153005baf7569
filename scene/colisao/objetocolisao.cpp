#include "scene/colisao/objetocolisao.h"

#include "scene/colisao/formamalha.h"

#include <OgreRay.h>
#include <OgreSceneNode.h>

ObjetoColisao::ObjetoColisao(std::string nome, std::shared_ptr<const FormaMalha> forma, Ogre::SceneNode* no, int classe)
    : nome(std::move(nome)), forma(std::move(forma)), no(no), classe(classe)
{
    Sincronizar();
}

void ObjetoColisao::Sincronizar()
{
    if (no)
        DefinirTransformacao(no->_getFullTransform());
}

void ObjetoColisao::DefinirTransformacao(const Ogre::Affine3& mundo) { inversa = mundo.inverse(); }

bool ObjetoColisao::Raio(const Ogre::Ray& raio, float distanciaMaxima, float& distancia, bool forcaBruta) const
{
    // One matrix takes the ray into model space; the ray parameter stays the world distance.
    const Ogre::Vector3 origem = inversa * raio.getOrigin();
    const Ogre::Vector3 direcao = inversa.linear() * raio.getDirection();
    return forcaBruta ? forma->RaioForcaBruta(origem, direcao, distanciaMaxima, distancia)
                      : forma->Raio(origem, direcao, distanciaMaxima, distancia);
}
