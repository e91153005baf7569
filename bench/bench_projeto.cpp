// Opening and saving a large project against the bare DOM work on the same bytes.
// Goal: open <= 2 x setContent, save <= 2 x toByteArray(1).
#include "project/arquivoprojeto.h"
#include "project/listapassos.h"
#include "project/propriedades.h"
#include "bench/projeto_grande.h"

#include <benchmark/benchmark.h>

namespace {

// Built on the first call and kept for the whole run, so the four benchmarks that use it share one
// input, and the library calling a benchmark again with more iterations does not generate it
// again.
const ProjetoGrande& Projeto()
{
    static const ProjetoGrande projeto;
    return projeto;
}

// 2,000 objects whose names a parser refuses, referred to all through 1,200 steps
// (about 9.6 MB).
const ProjetoGrande& ProjetoARenomear()
{
    static const ProjetoGrande projeto(2000, true, 1200);
    return projeto;
}

void BM_AbrirProjeto(benchmark::State& estado)
{
    // Fetched before the loop, so that generating the project is never part of the timed
    // iterations.
    const ProjetoGrande& g = Projeto();
    for (auto _ : estado) {
        DescricaoProjeto d;
        if (ArquivoProjeto::Ler(g.bytes, d) != ArquivoProjeto::Resultado::Ok)
            estado.SkipWithError("leitura falhou");
        // A fresh description and step list in each iteration keep steps from piling up from one
        // opening to the next. The scene is the shared one, so filling it is not measured.
        ListaPassos lista(&g.cena);
        ArquivoProjeto::CarregarPassos(d, lista);
        benchmark::DoNotOptimize(lista.NumeroPassos());
    }
    estado.SetBytesProcessed(int64_t(estado.iterations()) * g.bytes.size());
}

// Opening mends the element names and renames every name with all its references in
// one pass over the lists. Measured against the DOM's parse of the mended bytes.
void BM_AbrirRenomeando(benchmark::State& estado)
{
    const ProjetoGrande& g = ProjetoARenomear();
    // Lives outside the loop because each description dies with its iteration; the counter reports
    // the count from the last one.
    size_t renomeados = 0;
    for (auto _ : estado) {
        DescricaoProjeto d;
        if (ArquivoProjeto::Ler(g.bytes, d) != ArquivoProjeto::Resultado::Ok)
            estado.SkipWithError("leitura falhou");
        renomeados = d.renomeados.size();
        benchmark::DoNotOptimize(d.passos.data());
    }
    estado.counters["renomeados"] = double(renomeados);
    estado.counters["MB"] = double(g.bytes.size()) / 1e6;
}

void BM_DomSetContentRenomeando(benchmark::State& estado)
{
    const ProjetoGrande& g = ProjetoARenomear();
    // Written again from the description, since g.bytes here carries the marks that setContent
    // cannot parse. Done before the loop, so only the parse is timed.
    const QByteArray legivel = ArquivoProjeto::Escrever(g.descricao);
    for (auto _ : estado) {
        QDomDocument doc;
        benchmark::DoNotOptimize(doc.setContent(legivel));
    }
}

void BM_DomSetContent(benchmark::State& estado)
{
    const ProjetoGrande& g = Projeto();
    for (auto _ : estado) {
        QDomDocument doc;
        benchmark::DoNotOptimize(doc.setContent(g.bytes));
    }
    estado.SetBytesProcessed(int64_t(estado.iterations()) * g.bytes.size());
}

void BM_SalvarProjeto(benchmark::State& estado)
{
    const ProjetoGrande& g = Projeto();
    for (auto _ : estado) {
        DescricaoProjeto d;
        // Name and objects are copied from the ready description, while the steps are described
        // anew from the live list in each iteration. The calls follow the order of the
        // ProjetoGrande constructor, with Escrever last because it turns the finished description
        // into bytes.
        d.nome = g.descricao.nome;
        d.objetos = g.descricao.objetos;
        ArquivoProjeto::DescreverPassos(g.lista, g.nomesPassos, d);
        ArquivoProjeto::TransformacoesDoPrimeiroPasso(g.lista, d);
        const QByteArray bytes = ArquivoProjeto::Escrever(d);
        benchmark::DoNotOptimize(bytes.size());
    }
}

void BM_DomToByteArray(benchmark::State& estado)
{
    const ProjetoGrande& g = Projeto();
    // The tree is built once, outside the loop, leaving only the serialisation to time. The
    // argument 1 below is the indent per level.
    const QDomDocument doc = ArquivoProjeto::Construir(g.descricao);
    for (auto _ : estado) {
        const QByteArray bytes = doc.toByteArray(1);
        benchmark::DoNotOptimize(bytes.size());
    }
}

BENCHMARK(BM_AbrirProjeto)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_DomSetContent)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SalvarProjeto)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_DomToByteArray)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_AbrirRenomeando)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_DomSetContentRenomeando)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
