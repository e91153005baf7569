// The collision layer on its own: shapes, BVH against testing every triangle, classes and pairs.
#include "scene/colisao/contextocolisao.h"
#include "scene/colisao/formamalha.h"
#include "scene/colisao/gerenciadorcolisao.h"
#include "scene/colisao/objetocolisao.h"

#include <OgreRay.h>
#include <gtest/gtest.h>
#include <random>

namespace {

// A unit sphere of many small triangles.
FormaMalha Esfera(int fatias)
{
    // A grid of (fatias + 1) squared vertices, with a running from pole to pole and b around the Y
    // axis. The last column repeats the first, so the index loop needs no wrap-around.
    std::vector<Ogre::Vector3> v;
    std::vector<uint32_t> i;
    for (int a = 0; a <= fatias; ++a)
        for (int b = 0; b <= fatias; ++b) {
            const float th = float(M_PI) * a / fatias, ph = 2 * float(M_PI) * b / fatias;
            v.emplace_back(std::sin(th) * std::cos(ph), std::cos(th), std::sin(th) * std::sin(ph));
        }
    for (int a = 0; a < fatias; ++a)
        for (int b = 0; b < fatias; ++b) {
            // p and q are neighbours in consecutive rows: with 20 slices, a = 1 and b = 2 give p =
            // 23 and q = 44.
            const uint32_t p = uint32_t(a * (fatias + 1) + b), q = p + uint32_t(fatias + 1);
            i.insert(i.end(), {p, q, p + 1, p + 1, q, q + 1});
        }
    return FormaMalha(std::move(v), std::move(i));
}

TEST(Colisao, BvhIgualAForcaBruta)
{
    const FormaMalha esfera = Esfera(60);
    // The fixed seed repeats the same rays on each run, so the k printed on failure identifies
    // one.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(-1.5f, 1.5f);
    int acertos = 0;
    for (int k = 0; k < 500; ++k) {
        const Ogre::Vector3 origem(u(rng), u(rng), 5);
        // Rays start on the plane z = 5 and aim at points within 0.45 of the centre in x and y,
        // which lie inside the sphere.
        const Ogre::Vector3 direcao = (Ogre::Vector3(u(rng) * 0.3f, u(rng) * 0.3f, 0) - origem).normalisedCopy();
        float a = -1, b = -1;
        const bool ha = esfera.Raio(origem, direcao, 100, a), hb = esfera.RaioForcaBruta(origem, direcao, 100, b);
        ASSERT_EQ(ha, hb) << k;
        if (ha) {
            EXPECT_NEAR(a, b, 1e-5f);
            ++acertos;
        }
    }
    // Two searches that both missed everything would agree as well, so a minimum of hits is
    // required.
    EXPECT_GT(acertos, 50);
    float t;
    ASSERT_TRUE(esfera.Raio(Ogre::Vector3(0, 0, 5), Ogre::Vector3::NEGATIVE_UNIT_Z, 100, t));
    // The ray starts 5 from the centre of a sphere of radius 1, hence 4, which also puts the 3.5
    // limit below short of the surface.
    EXPECT_NEAR(t, 4.0f, 0.01f);
    EXPECT_FALSE(esfera.Raio(Ogre::Vector3(0, 0, 5), Ogre::Vector3::NEGATIVE_UNIT_Z, 3.5f, t)) << "beyond the maximum";
    EXPECT_FALSE(FormaMalha({}, {}).Raio(Ogre::Vector3::ZERO, Ogre::Vector3::UNIT_Z, 10, t));
    // Four indices make one whole triangle, the fourth being left over, and 5 and 9 point past the
    // single vertex.
    EXPECT_EQ(FormaMalha({Ogre::Vector3::ZERO}, {0, 5, 9, 1}).NumeroTriangulos(), 1u) << "broken indices are tamed";
}

TEST(Colisao, ClassesParesETransformacao)
{
    GerenciadorColisao g;
    g.AdicionarClasse("No");
    g.AdicionarClasse("Pick");
    g.AdicionarClasse("Invisivel");
    // The number is the pair's detail. The casts below ask for 4, so a pair of 5 answers and a
    // pair of 1 does not.
    g.AdicionarPar("Pick", "No", 5);
    g.AdicionarPar("Pick", "Invisivel", 1);
    EXPECT_EQ(g.TipoPar(g.Classe("No"), g.Classe("Pick")), 5) << "pairs are unordered";
    EXPECT_EQ(g.Classe("Fantasma"), -1);
    ContextoColisao* c = g.CriarContexto("Cena");
    EXPECT_EQ(g.CriarContexto("Cena"), c);
    auto forma = std::make_shared<const FormaMalha>(Esfera(20));
    // The context takes ownership through the unique_ptr, and a is only a borrowed pointer. Both
    // objects share one shape and differ by their transforms.
    ObjetoColisao* a = c->Adicionar(std::make_unique<ObjetoColisao>("a", forma, nullptr, g.Classe("No")));
    ObjetoColisao* b = c->Adicionar(std::make_unique<ObjetoColisao>("b", forma, nullptr, g.Classe("No")));
    a->DefinirTransformacao(Ogre::Affine3(Ogre::Vector3(0, 0, -10), Ogre::Quaternion::IDENTITY, Ogre::Vector3(2)));
    b->DefinirTransformacao(Ogre::Affine3(Ogre::Vector3(0, 0, -20), Ogre::Quaternion::IDENTITY));
    const Ogre::Ray raio(Ogre::Vector3::ZERO, Ogre::Vector3::NEGATIVE_UNIT_Z);
    auto impactos = c->LancarRaio(raio, 1000, 4, g.Classe("Pick"));
    ASSERT_EQ(impactos.size(), 2u) << "every allowed hit is reported";
    // The nearest hit comes first: 10 - 2 = 8 for the scaled sphere, then 20 - 1 = 19.
    EXPECT_NEAR(impactos[0].distancia, 8.0f, 0.05f) << "scaled sphere of radius 2";
    EXPECT_NEAR(impactos[1].distancia, 19.0f, 0.05f);
    // The new class takes effect on the next cast, without adding the object again.
    b->DefinirClasse(g.Classe("Invisivel"));
    impactos = c->LancarRaio(raio, 1000, 4, g.Classe("Pick"));
    ASSERT_EQ(impactos.size(), 1u) << "a pair of detail 1 does not answer a pick";
    EXPECT_EQ(impactos[0].objeto, a);
    EXPECT_TRUE(c->LancarRaio(raio, 1000, 4, g.Classe("No")).empty()) << "no pair, no hit";
    c->Remover("a");
    EXPECT_EQ(c->Objeto("a"), nullptr);
    EXPECT_EQ(c->NumeroObjetos(), 1u);
}

} // namespace
