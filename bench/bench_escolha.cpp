// One pick ray into 1,000,000 triangles in 200 objects: with the BVH, and testing every triangle.
// Goal: BVH median <= 0.2 ms and >= 50 x faster than testing every triangle; the
// same with a twentieth of the triangles skinned to a skeleton, pose held or changing.
#include "scene/colisao/contextocolisao.h"
#include "scene/colisao/formamalha.h"
#include "scene/colisao/gerenciadorcolisao.h"
#include "scene/colisao/objetocolisao.h"

#include <OgreRay.h>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

// A bumpy sphere of 2 * n * n triangles; `ondas` varies the shape between meshes.
void Esfera(int n, int ondas, std::vector<Ogre::Vector3>& v, std::vector<uint32_t>& i)
{
    for (int a = 0; a <= n; ++a)
        for (int b = 0; b <= n; ++b) {
            const float th = float(M_PI) * a / n, ph = 2 * float(M_PI) * b / n;
            const float r = 1 + 0.1f * std::sin(ondas * th) * std::cos(ondas * ph);
            v.emplace_back(r * std::sin(th) * std::cos(ph), r * std::cos(th), r * std::sin(th) * std::sin(ph));
        }
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b) {
            const uint32_t p = uint32_t(a * (n + 1) + b), q = p + uint32_t(n + 1);
            i.insert(i.end(), {p, q, p + 1, p + 1, q, q + 1});
        }
}

std::shared_ptr<const FormaMalha> Malha(int n, int ondas)
{
    std::vector<Ogre::Vector3> v;
    std::vector<uint32_t> i;
    Esfera(n, ondas, v, i);
    return std::make_shared<const FormaMalha>(std::move(v), std::move(i));
}

// The same sphere skinned to two bones: the upper half follows bone 1, the lower bone 0.
std::shared_ptr<const MalhaComOssos> MalhaAnimada(int n, int ondas)
{
    std::vector<Ogre::Vector3> v;
    std::vector<uint32_t> i;
    Esfera(n, ondas, v, i);
    std::vector<std::vector<MalhaComOssos::Peso>> pesos;
    for (const Ogre::Vector3& p : v)
        pesos.push_back({{static_cast<unsigned short>(p.y > 0 ? 1 : 0), 1.0f}});
    return std::make_shared<const MalhaComOssos>(std::move(v), std::move(i), std::move(pesos));
}

struct CenaGrande {
    GerenciadorColisao gerenciador;
    ContextoColisao* contexto;
    int pick;
    size_t triangulos = 0;

    CenaGrande()
    {
        gerenciador.AdicionarClasse("No");
        pick = gerenciador.AdicionarClasse("Pick");
        gerenciador.AdicionarPar("Pick", "No", 5);
        contexto = gerenciador.CriarContexto("Cena");
        std::vector<std::shared_ptr<const FormaMalha>> malhas;
        for (int k = 0; k < 4; ++k)
            malhas.push_back(Malha(50, 3 + k));  // 5000 triangles each
        for (int k = 0; k < 200; ++k) {
            const auto& forma = malhas[size_t(k % 4)];
            triangulos += forma->NumeroTriangulos();
            auto* o = contexto->Adicionar(
                std::make_unique<ObjetoColisao>("o" + std::to_string(k), forma, nullptr, gerenciador.Classe("No")));
            // A 20 x 10 grid of objects, rotated and scaled differently.
            o->DefinirTransformacao(Ogre::Affine3(Ogre::Vector3(float(k % 20) * 3, float(k / 20) * 3, -float(k % 7)),
                                                  Ogre::Quaternion(Ogre::Degree(float(k * 17)), Ogre::Vector3::UNIT_Y),
                                                  Ogre::Vector3(1 + 0.01f * float(k % 5))));
        }
    }
};

const CenaGrande& Cena()
{
    static const CenaGrande cena;
    return cena;
}

void Escolher(benchmark::State& estado, bool forcaBruta)
{
    const CenaGrande& c = Cena();
    if (c.triangulos != 1'000'000)
        estado.SkipWithError("a cena deve ter um milhao de triangulos");
    // From a camera in front of the grid, through the middle of it.
    const Ogre::Ray raio(Ogre::Vector3(28, 14, 60), (Ogre::Vector3(30.2f, 15.1f, 0) - Ogre::Vector3(28, 14, 60)).normalisedCopy());
    size_t impactos = 0;
    for (auto _ : estado) {
        const auto r = c.contexto->LancarRaio(raio, 10000, 4, c.pick, forcaBruta);
        impactos = r.size();
        benchmark::DoNotOptimize(r.data());
    }
    estado.counters["impactos"] = double(impactos);
}

// The same scene where every tenth object is a skeleton-animated mesh whose pose
// changes before each pick (an animation playing while the learner clicks): the
// posed triangles are made again for each of the twenty.
void BM_PickPoseMudando(benchmark::State& estado)
{
    static CenaGrande c;
    std::vector<ObjetoColisao*> animados;
    for (int k = 0; k < 200; k += 10) {
        ObjetoColisao* o = c.contexto->Objeto("o" + std::to_string(k));
        o->DefinirMalhaComOssos(MalhaAnimada(50, 3 + k % 4));
        animados.push_back(o);
    }
    const Ogre::Ray raio(Ogre::Vector3(28, 14, 60), (Ogre::Vector3(30.2f, 15.1f, 0) - Ogre::Vector3(28, 14, 60)).normalisedCopy());
    float angulo = 0;
    for (auto _ : estado) {
        angulo += 1;
        for (ObjetoColisao* o : animados)
            o->DefinirPose({Ogre::Affine3::IDENTITY,
                            Ogre::Affine3(Ogre::Vector3::ZERO, Ogre::Quaternion(Ogre::Degree(angulo), Ogre::Vector3::UNIT_Z))});
        const auto r = c.contexto->LancarRaio(raio, 10000, 4, c.pick);
        benchmark::DoNotOptimize(r.data());
    }
    for (ObjetoColisao* o : animados)
        o->DefinirMalhaComOssos(nullptr);
}

// The pose held still between picks: the posed triangles are made once.
void BM_PickPoseParada(benchmark::State& estado)
{
    static CenaGrande c;
    for (int k = 0; k < 200; k += 10) {
        ObjetoColisao* o = c.contexto->Objeto("o" + std::to_string(k));
        o->DefinirMalhaComOssos(MalhaAnimada(50, 3 + k % 4));
        o->DefinirPose({Ogre::Affine3::IDENTITY,
                        Ogre::Affine3(Ogre::Vector3::ZERO, Ogre::Quaternion(Ogre::Degree(30), Ogre::Vector3::UNIT_Z))});
    }
    const Ogre::Ray raio(Ogre::Vector3(28, 14, 60), (Ogre::Vector3(30.2f, 15.1f, 0) - Ogre::Vector3(28, 14, 60)).normalisedCopy());
    for (auto _ : estado) {
        const auto r = c.contexto->LancarRaio(raio, 10000, 4, c.pick);
        benchmark::DoNotOptimize(r.data());
    }
}

void BM_PickBVH(benchmark::State& estado) { Escolher(estado, false); }
void BM_PickForcaBruta(benchmark::State& estado) { Escolher(estado, true); }

BENCHMARK(BM_PickBVH)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_PickForcaBruta)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_PickPoseParada)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_PickPoseMudando)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace
