// The per-frame work of 1,000 objects, each with a translation, rotation, scale and
// transparency animation running, calling their listeners with a fixed frame time
// and no rendering. Goal: median <= 1 ms per frame and no heap allocation in it.
// The engine (the program's window) needs a display: run under xvfb-run.
#include "bench/janela_bench.h"
#include "scene/cena.h"
#include "scene/noframelistener.h"
#include "scene/objetocena.h"
#include "scene/painelogreqt.h"
#include "scene/sistemaogre.h"

#include <Ogre.h>
#include <QApplication>
#include <QDir>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>

// Every allocation of the process is counted, so a per-frame one shows.
namespace {
std::atomic<long> alocacoes{0};
}
void* operator new(std::size_t n)
{
    ++alocacoes;
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct Motor {
    Cena* cena = nullptr;
    std::vector<NoFrameListener*> ouvintes;
    bool ok = false;

    Motor()
    {
        InterfacePrincipal* j = JanelaBench();
        if (!j)
            return;
        cena = j->CenaAtual();
        for (int i = 0; i < 1000; ++i) {
            ObjetoCena* o = cena->AdicionarMesh("Peca_" + std::to_string(i), "Boneco.mesh", "", "",
                                                Ogre::Vector3(Ogre::Real(i % 40), Ogre::Real(i / 40), 0));
            NoFrameListener* n = o->Controlador();
            // Long enough never to end while measured.
            n->PrepararTranslacao({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, {0, 5000, 10000});
            n->PrepararRotacao(Ogre::Vector3::UNIT_Y, Ogre::Vector3::UNIT_X, true, false, 0, 1, 2, 10000);
            n->PrepararEscala({{1, 1, 1}, {2, 2, 2}}, {0, 10000});
            n->PrepararTransparencia(0.9f, 10000, 0);
            n->AtivarTranslacao(true);
            n->AtivarRotacao(true);
            n->AtivarEscala(true);
            n->AtivarTransparencia(true);
            ouvintes.push_back(n);
        }
        ok = true;
    }
};

void BM_QuadroAnimacoes(benchmark::State& estado)
{
    static Motor motor;
    if (!motor.ok) {
        estado.SkipWithError("sem tela: rode sob xvfb-run");
        return;
    }
    Ogre::FrameEvent evento;
    evento.timeSinceLastFrame = evento.timeSinceLastEvent = 0.001f;
    // The first frames set things up (the jump onto the first key, the fade's first step).
    for (int i = 0; i < 2; ++i)
        for (NoFrameListener* n : motor.ouvintes)
            n->frameStarted(evento);
    const long antes = alocacoes.load();
    for (auto _ : estado)
        for (NoFrameListener* n : motor.ouvintes)
            n->frameStarted(evento);
    const long depois = alocacoes.load();
    estado.counters["alocacoes_por_quadro"] = double(depois - antes) / double(estado.iterations());
    if (depois != antes)
        estado.SkipWithError("o quadro alocou memória");
    for (NoFrameListener* n : motor.ouvintes)
        if (!(n->TranslacaoAtiva() && n->RotacaoAtiva() && n->EscalaAtiva() && n->TransparenciaAtiva()))
            estado.SkipWithError("uma animação terminou durante a medida");
}

BENCHMARK(BM_QuadroAnimacoes)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace
