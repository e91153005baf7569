/*
 * Builds the reference grid and axes of a scene as one line-list object on its own child node of
 * the root. The constructor makes the shared material if needed, writes the vertices once and
 * attaches the result; afterwards only visibility changes. The destructor hands both back to the
 * scene manager, which therefore has to outlive this object.
 */
#include "scene/guiascena.h"

#include <Ogre.h>

namespace {
const char* const kMaterial = "Quorvane/Guias";

// Unlit, coloured by its vertices, drawn under the parts it meets.
void CriarMaterial()
{
    auto& materiais = Ogre::MaterialManager::getSingleton();
    // The material outlives any one grid, so a second GuiasCena finds it here; creating the same
    // name twice would throw.
    if (materiais.resourceExists(kMaterial, Ogre::ResourceGroupManager::INTERNAL_RESOURCE_GROUP_NAME))
        return;
    Ogre::MaterialPtr m = materiais.create(kMaterial, Ogre::ResourceGroupManager::INTERNAL_RESOURCE_GROUP_NAME);
    Ogre::Pass* p = m->getTechnique(0)->getPass(0);
    p->setLightingEnabled(false);
    p->setVertexColourTracking(Ogre::TVC_DIFFUSE);
    p->setDepthWriteEnabled(false);
}
} // namespace

GuiasCena::GuiasCena(Ogre::SceneManager* gerenciador) : gerenciador(gerenciador)
{
    CriarMaterial();
    linhas = gerenciador->createManualObject("Quorvane_Guias");
    // No query bit set: scene queries, which test these flags against a mask, pass over the grid.
    linhas->setQueryFlags(0);
    linhas->setCastShadows(false);
    linhas->setVisibilityFlags(kVisibilidadeGuias);
    // Before the parts: the grid never hides what stands on it.
    linhas->setRenderQueueGroup(Ogre::RENDER_QUEUE_SKIES_EARLY + 1);
    // 10 units times 20 lines: the grid runs from -200 to 200 on x and z.
    const float alcance = kPasso * kLinhas;
    linhas->begin(kMaterial, Ogre::RenderOperation::OT_LINE_LIST,
                  Ogre::ResourceGroupManager::INTERNAL_RESOURCE_GROUP_NAME);
    const Ogre::ColourValue fina(0.45f, 0.45f, 0.45f), forte(0.6f, 0.6f, 0.6f);
    auto linha = [&](const Ogre::Vector3& a, const Ogre::Vector3& b, const Ogre::ColourValue& cor) {
        linhas->position(a);
        linhas->colour(cor);
        linhas->position(b);
        linhas->colour(cor);
    };
    for (int i = -kLinhas; i <= kLinhas; ++i) {
        const float d = float(i) * kPasso;
        // Every fifth line, 50 units apart, is brighter; the remainder is also 0 for -5 or -10.
        const Ogre::ColourValue& cor = i % 5 == 0 ? forte : fina;
        // The axes take the place of the lines through the origin.
        if (i != 0) {
            linha({d, 0, -alcance}, {d, 0, alcance}, cor);
            linha({-alcance, 0, d}, {alcance, 0, d}, cor);
        } else {
            linha({0, 0, -alcance}, {0, 0, 0}, forte);
            linha({-alcance, 0, 0}, {0, 0, 0}, forte);
        }
    }
    const float eixo = kPasso * 5;
    linha({0, 0, 0}, {eixo, 0, 0}, Ogre::ColourValue(0.9f, 0.2f, 0.2f));
    linha({0, 0, 0}, {0, eixo, 0}, Ogre::ColourValue(0.2f, 0.85f, 0.2f));
    linha({0, 0, 0}, {0, 0, eixo}, Ogre::ColourValue(0.25f, 0.45f, 1.0f));
    // The coloured axes stop at 50; grey carries the positive halves of x and z on to 200.
    linha({eixo, 0, 0}, {alcance, 0, 0}, forte);
    linha({0, 0, eixo}, {0, 0, alcance}, forte);
    linhas->end();
    no = gerenciador->getRootSceneNode()->createChildSceneNode("Quorvane_Guias");
    no->attachObject(linhas);
}

GuiasCena::~GuiasCena()
{
    if (no) {
        // The node lets go of the lines before it is destroyed; they are destroyed on their own
        // below.
        no->detachAllObjects();
        gerenciador->destroySceneNode(no);
    }
    if (linhas)
        gerenciador->destroyManualObject(linhas);
}

void GuiasCena::Mostrar(bool visivel)
{
    linhas->setVisible(visivel);
}

bool GuiasCena::Visivel() const
{
    return linhas->getVisible();
}
