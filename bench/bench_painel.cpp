// Opening the generated project (500 objects, 30 markers per step) through the project
// panel of the real window, with 50, 100 and 200 steps, rendering off during the load as
// the loading-refresh setting allows. Goal: time grows no faster than the number of
// steps (compare s_por_passo across the three). Run under xvfb-run.
#include "authoring/projeto/widgetprojeto.h"
#include "pacote/pacotelicao.h"
#include "bench/janela_bench.h"
#include "bench/projeto_grande.h"
#include "project/passo.h"
#include "project/marcadorespasso.h"
#include "scene/cena.h"
#include "scene/noframelistener.h"
#include "scene/objetocena.h"
#include "scene/painelogreqt.h"

#include <Ogre.h>
#include <QDomDocument>
#include <QFile>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <functional>
#include <iterator>
#include <map>

namespace {

// The project's file with `objetos` parts and `passos` steps; every part a mesh the media folder has.
QString Arquivo(int passos, int objetos = kObjetos)
{
    static QTemporaryDir dir;
    static std::map<std::pair<int, int>, QString> feitos;
    if (auto it = feitos.find({passos, objetos}); it != feitos.end())
        return it->second;
    ProjetoGrande g(objetos, false, passos);
    for (DescricaoObjeto& o : g.descricao.objetos)
        if (o.tipo == "MESH")
            o.mesh = "CaixaGrupo.mesh";
    const QString caminho = dir.filePath(QStringLiteral("grande_%1_%2.kzt").arg(objetos).arg(passos));
    QFile f(caminho);
    if (f.open(QIODevice::WriteOnly))
        f.write(ArquivoProjeto::Escrever(g.descricao));
    return feitos[{passos, objetos}] = caminho;
}

// Opens the generated lesson through the real window's panel once per iteration; false
// (the benchmark skipped) without a display.
bool Abrir(benchmark::State& estado, const std::function<QString()>& arquivoDe, int passos)
{
    InterfacePrincipal* janela = JanelaBench();
    if (!janela) {
        estado.SkipWithError("sem tela: rode sob xvfb-run");
        return false;
    }
    const QString arquivo = arquivoDe();
    WidgetProjeto* p = janela->Projeto();
    janela->Painel()->DefinirRenderizacaoAtiva(false);
    for (auto _ : estado)
        if (p->AbrirProjeto(arquivo).isEmpty() || p->Controlador()->Documento().NumeroPassos() != passos)
            estado.SkipWithError("o projeto não abriu");
    janela->Painel()->DefinirRenderizacaoAtiva(true);
    return true;
}

void BM_AbrirProjetoPainel(benchmark::State& estado)
{
    const int passos = int(estado.range(0));
    if (!Abrir(estado, [&] { return Arquivo(passos); }, passos))
        return;
    // Seconds of wall time per step (the rate's inverse; real time, as the benchmark uses).
    estado.counters["s_por_passo"] =
        benchmark::Counter(double(passos), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    estado.counters["avisos"] = double(Mensagens::Gravador::Atual()->registros.size());
}

BENCHMARK(BM_AbrirProjetoPainel)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Lessons at the scale of real equipment: parts × steps, through the panel. Opening should
// grow linearly in both (compare s_por_peca across part counts, s_por_passo across steps).
void BM_AbrirMuitasPecas(benchmark::State& estado)
{
    const int objetos = int(estado.range(0)), passos = int(estado.range(1));
    if (!Abrir(estado, [&] { return Arquivo(passos, objetos); }, passos))
        return;
    estado.counters["s_por_peca"] =
        benchmark::Counter(double(objetos), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_AbrirMuitasPecas)
    ->Args({250, 75})
    ->Args({500, 75})
    ->Args({1000, 75})
    ->Args({2000, 75})
    ->Args({500, 300})
    ->Args({2000, 300})
    ->Args({500, 5000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

// The held-out shape of a real lesson opened as the author opens it: through the window's
// command, the view left as the window keeps it, the pump's own meshes (every tenth part a
// group). Goal: 2,000 parts x 300 steps within 4.8 x the 500-part time and 30 s.
QString ArquivoBomba(int passos, int objetos)
{
    static QTemporaryDir dir;
    static const char* const malhas[] = {"BOMBA_Acoplamento.mesh", "BOMBA_Base.mesh", "BOMBA_Bujao.mesh",
                                         "BOMBA_Carcaca.mesh", "BOMBA_Manometro.mesh", "BOMBA_Motor.mesh",
                                         "BOMBA_Rotor.mesh", "BOMBA_TuboRecalque.mesh", "BOMBA_TuboSuccao.mesh",
                                         "BOMBA_ValvulaRecalque.mesh", "BOMBA_ValvulaSuccao.mesh",
                                         "BOMBA_VolanteRecalque.mesh", "BOMBA_VolanteSuccao.mesh"};
    ProjetoGrande g(objetos, false, passos);
    int i = 0;
    for (DescricaoObjeto& o : g.descricao.objetos)
        if (o.tipo == "MESH")
            o.mesh = malhas[i++ % std::size(malhas)];
    const QString caminho = dir.filePath(QStringLiteral("bomba_%1_%2.kzt").arg(objetos).arg(passos));
    QFile f(caminho);
    if (f.open(QIODevice::WriteOnly))
        f.write(ArquivoProjeto::Escrever(g.descricao));
    return caminho;
}

void BM_AbrirNaJanela(benchmark::State& estado)
{
    InterfacePrincipal* janela = JanelaBench();
    if (!janela)
        return estado.SkipWithError("sem tela: rode sob xvfb-run");
    const int objetos = int(estado.range(0)), passos = int(estado.range(1));
    const QString arquivo = ArquivoBomba(passos, objetos);
    for (auto _ : estado)
        if (!janela->AbrirArquivoProjeto(arquivo) || janela->Projeto()->Controlador()->Documento().NumeroPassos() != passos)
            estado.SkipWithError("o projeto não abriu");
    estado.counters["pecas"] = double(janela->CenaAtual()->Objetos().size());
}

BENCHMARK(BM_AbrirNaJanela)->Args({500, 300})->Args({2000, 300})->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// Closing the lesson (what New does before its first step), after opening it untimed.
void BM_FecharMuitasPecas(benchmark::State& estado)
{
    InterfacePrincipal* janela = JanelaBench();
    if (!janela)
        return estado.SkipWithError("sem tela: rode sob xvfb-run");
    const QString arquivo = Arquivo(int(estado.range(1)), int(estado.range(0)));
    WidgetProjeto* p = janela->Projeto();
    janela->Painel()->DefinirRenderizacaoAtiva(false);
    for (auto _ : estado) {
        estado.PauseTiming();
        if (p->AbrirProjeto(arquivo).isEmpty())
            estado.SkipWithError("o projeto não abriu");
        estado.ResumeTiming();
        p->LimparProjeto();
    }
    janela->Painel()->DefinirRenderizacaoAtiva(true);
}

BENCHMARK(BM_FecharMuitasPecas)->Args({500, 300})->Args({2000, 300})->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// A lesson of `pecas` parts in a grid and one long step in which 20 of them move.
QString ArquivoVinteMovendo(int pecas)
{
    static QTemporaryDir dir;
    CenaFalsa cena;
    ListaPassos lista(&cena);
    DescricaoProjeto d;
    for (int i = 0; i < pecas; ++i) {
        cena.Objeto(Nome(i));
        DescricaoObjeto o;
        o.nome = Nome(i);
        o.tipo = "MESH";
        o.mesh = "CaixaGrupo.mesh";
        d.objetos.push_back(o);
    }
    lista.InserirPasso(0, 100000, TransicaoNormal);
    for (int i = 0; i < pecas; ++i)
        lista.AdicionarRegistrosPadrao(Nome(i), Ogre::Vector3(Ogre::Real(i % 50) * 3 - 75, Ogre::Real(i / 50) * 3 - 60, -150));
    MarcadoresPasso& m = lista.ObterPasso(0)->Marcadores();
    for (int k = 0; k < 20; ++k)
        m.AdicionarAnimacao(Nome(k * (pecas / 20)),
                            "TRANSLACAO_OBJETO&&0 0 -150**10 5 -150**0 0 -150" + S + "TEMPO_TRANSLACAO_OBJETO&&0**50000**100000",
                            Posicao);
    d.nome = "vinte";
    ArquivoProjeto::DescreverPassos(lista, {"Passo 1"}, d);
    ArquivoProjeto::TransformacoesDoPrimeiroPasso(lista, d);
    const QString caminho = dir.filePath(QStringLiteral("vinte_%1.kzt").arg(pecas));
    QFile f(caminho);
    if (f.open(QIODevice::WriteOnly))
        f.write(ArquivoProjeto::Escrever(d));
    return caminho;
}

// Frames while that step plays, at a fixed 1/60 s, three ways in turn so that load on the
// machine falls on all three alike: the program's own work (every frame listener the engine
// calls: objects, camera, pivot, text panel, panels); the whole frame as the window draws
// it; and the engine drawing the same view with no listener called. Goals: the program's
// work <= 1 ms; the whole frame <= 1.5 x the engine's.
void BM_QuadroMuitasPecas(benchmark::State& estado)
{
    InterfacePrincipal* janela = JanelaBench();
    if (!janela)
        return estado.SkipWithError("sem tela: rode sob xvfb-run");
    const int pecas = int(estado.range(0));
    WidgetProjeto* p = janela->Projeto();
    ControladorProjeto* c = p->Controlador();
    janela->Painel()->DefinirRenderizacaoAtiva(false);
    if (p->AbrirProjeto(ArquivoVinteMovendo(pecas)).isEmpty())
        return estado.SkipWithError("o projeto não abriu");
    c->IrParaPasso(0, false, false, true);
    Ogre::Root& root = Ogre::Root::getSingleton();
    Ogre::RenderWindow* alvo = janela->Painel()->JanelaRender();
    Ogre::FrameEvent evento;
    evento.timeSinceLastFrame = evento.timeSinceLastEvent = 1.0f / 60;
    using Relogio = std::chrono::steady_clock;
    std::chrono::duration<double, std::micro> ouvintes{}, quadro{}, motor{};
    // The listeners' share is timed on this thread's clock: the renderer's threads, still
    // drawing the frame before, would otherwise be counted against them.
    auto cpu = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return std::chrono::duration<double, std::micro>(double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3);
    };
    for (auto _ : estado) {
        const auto c0 = cpu();
        root._fireFrameStarted(evento);
        root._fireFrameEnded(evento);
        ouvintes += cpu() - c0;
        const auto t1 = Relogio::now();
        janela->Painel()->RenderizarQuadro(1.0f / 60);
        const auto t2 = Relogio::now();
        alvo->update(false);
        alvo->swapBuffers();
        const auto t3 = Relogio::now();
        quadro += t2 - t1;
        motor += t3 - t2;
    }
    if (c->EstadoReproducao() != ControladorProjeto::Tocando)
        estado.SkipWithError("o passo parou durante a medida");
    const double n = double(estado.iterations());
    estado.counters["ouvintes_us"] = ouvintes.count() / n;
    estado.counters["quadro_ms"] = quadro.count() / n / 1000;
    estado.counters["motor_ms"] = motor.count() / n / 1000;
    estado.counters["quadro_motor"] = quadro.count() / motor.count();
    int noQuadro = 0;
    for (const ObjetoCena* o : janela->CenaAtual()->Objetos())
        noQuadro += o->Controlador() && o->Controlador()->NoQuadro();
    estado.counters["objetos_no_quadro"] = noQuadro;
    janela->Painel()->DefinirRenderizacaoAtiva(true);
}

BENCHMARK(BM_QuadroMuitasPecas)->Arg(2000)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

// The bare DOM parse of the same files, the yardstick for opening through the panel.
void BM_DomMuitasPecas(benchmark::State& estado)
{
    QFile f(Arquivo(int(estado.range(1)), int(estado.range(0))));
    if (!f.open(QIODevice::ReadOnly))
        return estado.SkipWithError("sem arquivo");
    const QByteArray bytes = f.readAll();
    for (auto _ : estado) {
        QDomDocument doc;
        benchmark::DoNotOptimize(doc.setContent(bytes));
    }
    estado.counters["MB"] = double(bytes.size()) / 1e6;
}

// Opening through the panel against the bare parse of the same bytes, taken in turn in
// each iteration so both see the same load on the machine. Goal: razao <= 8.
void BM_AbrirContraDom(benchmark::State& estado)
{
    InterfacePrincipal* janela = JanelaBench();
    if (!janela)
        return estado.SkipWithError("sem tela: rode sob xvfb-run");
    const QString arquivo = Arquivo(int(estado.range(1)), int(estado.range(0)));
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return estado.SkipWithError("sem arquivo");
    const QByteArray bytes = f.readAll();
    WidgetProjeto* p = janela->Projeto();
    janela->Painel()->DefinirRenderizacaoAtiva(false);
    using Relogio = std::chrono::steady_clock;
    std::chrono::duration<double, std::milli> abrir{}, dom{};
    for (auto _ : estado) {
        const auto t0 = Relogio::now();
        if (p->AbrirProjeto(arquivo).isEmpty())
            estado.SkipWithError("o projeto não abriu");
        const auto t1 = Relogio::now();
        QDomDocument doc;
        benchmark::DoNotOptimize(doc.setContent(bytes));
        const auto t2 = Relogio::now();
        abrir += t1 - t0;
        dom += t2 - t1;
    }
    janela->Painel()->DefinirRenderizacaoAtiva(true);
    estado.counters["abrir_ms"] = abrir.count() / double(estado.iterations());
    estado.counters["dom_ms"] = dom.count() / double(estado.iterations());
    estado.counters["razao"] = abrir.count() / dom.count();
}

BENCHMARK(BM_AbrirContraDom)->Args({2000, 300})->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

BENCHMARK(BM_DomMuitasPecas)->Args({500, 300})->Args({2000, 300})->Unit(benchmark::kMillisecond)->UseRealTime();

// Groups only, one step: flat (all at the root) or a chain (each inside the one before).
// Goal: the chain opens in at most twice the flat lesson's time. The first case also pays
// for closing what the benchmark before it opened.
QString ArquivoGrupos(int grupos, bool cadeia)
{
    static QTemporaryDir dir;
    CenaFalsa cena;
    ListaPassos lista(&cena);
    DescricaoProjeto d;
    for (int i = 0; i < grupos; ++i) {
        const std::string pai = cadeia && i > 0 ? Nome(i - 1) : "";
        cena.Grupo(Nome(i), pai);
        DescricaoObjeto o;
        o.nome = Nome(i);
        o.tipo = "GRUPO";
        o.pai = pai;
        d.objetos.push_back(o);
    }
    lista.InserirPasso(0, 10, TransicaoNormal);
    for (int i = 0; i < grupos; ++i)
        lista.AdicionarRegistrosPadrao(Nome(i), Ogre::Vector3(0, 0, 0));
    d.nome = "grupos";
    ArquivoProjeto::DescreverPassos(lista, {"Passo 1"}, d);
    ArquivoProjeto::TransformacoesDoPrimeiroPasso(lista, d);
    const QString caminho = dir.filePath(QStringLiteral("grupos_%1_%2.kzt").arg(grupos).arg(cadeia));
    QFile f(caminho);
    if (f.open(QIODevice::WriteOnly))
        f.write(ArquivoProjeto::Escrever(d));
    return caminho;
}

void BM_AbrirGrupos(benchmark::State& estado)
{
    Abrir(estado, [&] { return ArquivoGrupos(int(estado.range(0)), estado.range(1) != 0); }, 1);
}

// Second argument: 0 flat, 1 chain.
BENCHMARK(BM_AbrirGrupos)
    ->Args({250, 0})
    ->Args({250, 1})
    ->Args({500, 0})
    ->Args({500, 1})
    ->Args({2000, 0})
    ->Args({2000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

} // namespace

namespace {

// The demo lesson (no parts asked for) or a generated one, open in the bench's window; empty
// (the benchmark skipped) without a display or when it does not open.
QString AbrirNaJanela(benchmark::State& estado, InterfacePrincipal* janela, int objetos, int passos)
{
    if (!janela) {
        estado.SkipWithError("sem tela: rode sob xvfb-run");
        return {};
    }
    const QString arquivo = objetos == 0 ? QStringLiteral(QUORVANE_DIR_EXECUCAO "/../KZT/bomba_centrifuga.kzt")
                                         : Arquivo(passos, objetos);
    if (!janela->AbrirArquivoProjeto(arquivo)) {
        estado.SkipWithError("o projeto não abriu");
        return {};
    }
    return arquivo;
}

// Autosave's share of the interface thread: the open lesson's text (TextoProjeto), for the
// demo lesson (argument 0) and for generated lessons of 500 parts; the write itself, on
// the autosave's own thread, is timed apart (escrita_ms).
void BM_AutosalvarTexto(benchmark::State& estado)
{
    const int objetos = int(estado.range(0)), passos = int(estado.range(1));
    InterfacePrincipal* janela = JanelaBench();
    const QString arquivo = AbrirNaJanela(estado, janela, objetos, passos);
    if (arquivo.isEmpty())
        return;
    QByteArray texto;
    for (auto _ : estado) {
        texto = janela->Projeto()->TextoProjeto(arquivo);
        benchmark::DoNotOptimize(texto.data());
    }
    QTemporaryDir dir;
    const auto inicio = std::chrono::steady_clock::now();
    ArquivoProjeto::Gravar(dir.filePath(QStringLiteral("copia.kzt")), texto);
    estado.counters["escrita_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
    estado.counters["kib"] = double(texto.size()) / 1024.0;
}

BENCHMARK(BM_AutosalvarTexto)->Args({0, 0})->Args({500, 50})->Args({500, 300})->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

namespace {

// The lesson package of the demo lesson (argument 0) and of generated 500-part lessons:
// exporting (gathering the resources and writing the ZIP) and opening (unpacking into the
// cache and checking every entry against the manifest, from an empty cache each time).
void BM_Pacote(benchmark::State& estado)
{
    const int objetos = int(estado.range(0)), passos = int(estado.range(1));
    const bool abrir = estado.range(2) != 0;
    InterfacePrincipal* janela = JanelaBench();
    const QString arquivo = AbrirNaJanela(estado, janela, objetos, passos);
    if (arquivo.isEmpty())
        return;
    QTemporaryDir dir;
    const QString pacote = dir.filePath(QStringLiteral("licao.kzp"));
    auto exportar = [&] {
        const PacoteLicao::Recursos r =
            PacoteLicao::ColetarRecursos(janela->Projeto()->DescreverProjeto(arquivo), {"Roteiro de Experiência.pdf"});
        return PacoteLicao::Exportar(pacote, janela->Projeto()->TextoProjeto(arquivo), QStringLiteral("licao"), r, nullptr);
    };
    if (!abrir) {
        for (auto _ : estado)
            if (!exportar())
                estado.SkipWithError("o pacote não foi escrito");
    } else {
        if (!exportar()) {
            estado.SkipWithError("o pacote não foi escrito");
            return;
        }
        PacoteLicao::Aberto a;
        for (auto _ : estado) {
            estado.PauseTiming();
            if (!a.pasta.isEmpty())
                QDir(a.pasta).removeRecursively();
            estado.ResumeTiming();
            if (!PacoteLicao::Abrir(pacote, a, nullptr))
                estado.SkipWithError("o pacote não abriu");
        }
        QDir(a.pasta).removeRecursively();
    }
    estado.counters["mib"] = double(QFileInfo(pacote).size()) / (1024.0 * 1024.0);
}

BENCHMARK(BM_Pacote)
    ->ArgNames({"pecas", "passos", "abrir"})
    ->Args({0, 0, 0})
    ->Args({0, 0, 1})
    ->Args({500, 50, 0})
    ->Args({500, 50, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

// The window's panel with the lesson open (opened only when another one is); null, the
// benchmark skipped, without a display or when it does not open.
WidgetProjeto* ProjetoAberto(const QString& arquivo, benchmark::State& estado)
{
    InterfacePrincipal* janela = JanelaBench();
    if (!janela) {
        estado.SkipWithError("sem tela: rode sob xvfb-run");
        return nullptr;
    }
    if (janela->ArquivoProjeto() != arquivo && !janela->AbrirArquivoProjeto(arquivo)) {
        estado.SkipWithError("o projeto não abriu");
        return nullptr;
    }
    return janela->Projeto();
}

// One edit of the opened 2,000-part x 300-step lesson, as the history records it: its time
// and the bytes the history keeps for it. 0: a marker; 1: a step's duration; 2: a part's
// initial position; 3: a step added and removed (two edits).
void BM_EdicaoHistorico(benchmark::State& estado)
{
    WidgetProjeto* p = ProjetoAberto(ArquivoBomba(300, 2000), estado);
    if (!p)
        return;
    Licao& licao = *p->Documento();
    p->MostrarPasso(150);
    const int tipo = int(estado.range(0));
    size_t bytes = 0;
    int edicoes = 0, n = 0;
    for (auto _ : estado) {
        const size_t antes = p->TamanhoHistorico();
        const std::string peca = Nome(1 + (n % 9));
        switch (tipo) {
        case 0:
            p->AdicionarMarcadorPainel(TipoLinhaTempo(Contorno), peca,
                                       "VISIBILIDADE_CONTORNO&&true" + S + "DELAY_CONTORNO&&" + std::to_string(n % 5),
                                       false);
            break;
        case 1: {
            const WidgetProjeto::Edicao e(p, QStringLiteral("duração"));
            licao.ObterPasso(150)->DefinirDuracao(10 + n % 3 + 1);
            break;
        }
        case 2: {
            const WidgetProjeto::Edicao e(p, QStringLiteral("mover"));
            licao.ObterPasso(0)->Marcadores().AdicionarEstadoInicial(
                peca, "POSICAO_OBJETO&&" + std::to_string(n % 7) + " 0 0", Posicao);
            break;
        }
        default:
            p->InserirPassoPainel(151, "Novo", 5, TransicaoNormal, false, QStringLiteral(":/nada.png"));
            p->RemoverPassoPainel(151, false);
            ++edicoes;
        }
        ++edicoes;
        ++n;
        bytes += p->TamanhoHistorico() - std::min(antes, p->TamanhoHistorico());
    }
    estado.counters["bytes_por_edicao"] = edicoes ? double(bytes) / edicoes : 0;
    estado.counters["historico_MB"] = double(p->TamanhoHistorico()) / (1024.0 * 1024.0);
}

BENCHMARK(BM_EdicaoHistorico)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

// Showing step k of a 5,000-step lesson (50 parts), as a click in the step list does.
// Goal: step 4,999 costs no more than 3 x step 10.
void BM_MostrarPassoK(benchmark::State& estado)
{
    WidgetProjeto* p = ProjetoAberto(ArquivoBomba(5000, 50), estado);
    if (!p)
        return;
    const int k = int(estado.range(0));
    // The first show after the lesson changed applies every step and keeps starts on the
    // way: its time is reported apart. A start serves while what its steps read of the
    // scene before writing it is unchanged; in this lesson step 0 reads groups that later
    // steps turn, so starts settle once step 0 has been shown again.
    QElapsedTimer primeira;
    primeira.start();
    p->MostrarPasso(k);
    estado.counters["primeira_ms"] = double(primeira.nsecsElapsed()) / 1e6;
    p->MostrarPasso(0);
    p->MostrarPasso(k);
    for (auto _ : estado) {
        estado.PauseTiming();
        p->MostrarPasso(0);  // from the first step, untimed
        estado.ResumeTiming();
        p->MostrarPasso(k);
    }
    estado.counters["partidas"] = p->Controlador()->Partidas().Guardadas();
}

BENCHMARK(BM_MostrarPassoK)->Arg(10)->Arg(4999)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
