// Importing a generated glTF of 1,000,000 triangles in 200 nodes (each its own mesh of
// 5,000 triangles with normals), against the library's bare read of the same file with
// the same post-processing. The import is everything the command does: read, convert,
// write the .mesh files and the material script, and make the scene's objects in the
// real window. Goal: import <= 2.5 x the bare read (the /200 cases). The /1000 cases are
// a model of 5,000,000 triangles. Run under xvfb-run; peak memory with /usr/bin/time -v
// and --benchmark_filter='ImportarModelo/200'.
#include "authoring/projeto/widgetprojeto.h"
#include "bench/janela_bench.h"
#include "importacao/importadormodelo.h"
#include "scene/cena.h"
#include "scene/motorsemtela.h"

#include <OgreResourceGroupManager.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <map>
#include <vector>

namespace {

// Each node has 51 x 51 = 2,601 vertices and 15,000 indices. The check in BM_LerModeloBiblioteca
// follows this value, but the triangle totals quoted in the comments hold only for 50.
constexpr int kLado = 50;  // quads along each side of a node's grid: 2 x 50 x 50 triangles

// The model of `kNos` nodes, written once per run: a wavy grid per node, 20 nodes a row.
QString Modelo(int kNos)
{
    // Both statics last until the program exits, so the two benchmarks read the same files and the
    // folder goes at the end. A failed write is remembered too, as an empty path.
    static QTemporaryDir dir;
    static std::map<int, QString> feitos;
    if (const auto i = feitos.find(kNos); i != feitos.end())
        return i->second;
    return feitos[kNos] = [kNos] {
        const int vertices = (kLado + 1) * (kLado + 1);
        const int indices = kLado * kLado * 6;
        QByteArray dados;
        QByteArray acessores, vistas, malhas, nos;
        // Appends a block to the single binary buffer and returns the offset where it starts,
        // which becomes its byteOffset. Every value is 4 bytes wide, so each block starts on a
        // multiple of 4, as glTF asks of these types.
        auto anexar = [&](const void* p, qsizetype n) {
            const qsizetype inicio = dados.size();
            dados.append(static_cast<const char*>(p), n);
            return inicio;
        };
        for (int k = 0; k < kNos; ++k) {
            std::vector<float> pos, normais;
            for (int j = 0; j <= kLado; ++j)
                for (int i = 0; i <= kLado; ++i) {
                    const float x = float(i) / kLado, z = float(j) / kLado;
                    // The node number shifts the wave, so the meshes differ. The height stays
                    // within -0.05 and 0.05, well inside the loose min and max the accessor
                    // declares.
                    const float y = 0.05f * std::sin(6.0f * x + float(k)) * std::cos(5.0f * z);
                    pos.insert(pos.end(), {x, y, z});
                    normais.insert(normais.end(), {0, 1, 0});
                }
            std::vector<uint32_t> ind;
            for (int j = 0; j < kLado; ++j)
                for (int i = 0; i < kLado; ++i) {
                    // The quad's corners: b is the next along x, c the next row along z. The first
                    // quad is 0, 1, 51, 52 and gives triangles 0-51-1 and 1-51-52, both wound to
                    // face up like the normals. Indices start again at 0 in each node.
                    const uint32_t a = uint32_t(j * (kLado + 1) + i), b = a + 1, c = a + kLado + 1, d = c + 1;
                    ind.insert(ind.end(), {a, c, b, b, c, d});
                }
            const qsizetype p0 = anexar(pos.data(), qsizetype(pos.size() * 4));
            const qsizetype n0 = anexar(normais.data(), qsizetype(normais.size() * 4));
            const qsizetype i0 = anexar(ind.data(), qsizetype(ind.size() * 4));
            const QByteArray sep = k ? "," : "";
            // A node owns three views and three accessors, in the order positions, normals,
            // indices; node 2 has 6, 7 and 8.
            const int v = k * 3;
            // For node 0 the positions take bytes 0 to 31,211, the normals the next 31,212 and the
            // indices 60,000 from offset 62,424.
            vistas += sep + QStringLiteral(R"({"buffer":0,"byteOffset":%1,"byteLength":%2},)"
                                           R"({"buffer":0,"byteOffset":%3,"byteLength":%4},)"
                                           R"({"buffer":0,"byteOffset":%5,"byteLength":%6})")
                                .arg(p0).arg(pos.size() * 4).arg(n0).arg(normais.size() * 4).arg(i0).arg(ind.size() * 4)
                                .toUtf8();
            acessores += sep + QStringLiteral(R"({"bufferView":%1,"componentType":5126,"count":%4,"type":"VEC3","min":[0,-1,0],"max":[1,1,1]},)"
                                              R"({"bufferView":%2,"componentType":5126,"count":%4,"type":"VEC3"},)"
                                              R"({"bufferView":%3,"componentType":5125,"count":%5,"type":"SCALAR"})")
                                   .arg(v).arg(v + 1).arg(v + 2).arg(vertices).arg(indices)
                                   .toUtf8();
            malhas += sep + QStringLiteral(R"({"primitives":[{"attributes":{"POSITION":%1,"NORMAL":%2},"indices":%3}]})")
                                .arg(v).arg(v + 1).arg(v + 2)
                                .toUtf8();
            // The grids are 1 wide and stand 1.2 apart, so they do not overlap: node 47 is at x =
            // 8.4, z = 2.4.
            nos += sep + QStringLiteral(R"({"name":"No%1","mesh":%1,"translation":[%2,0,%3]})")
                             .arg(k).arg(1.2 * (k % 20)).arg(1.2 * (k / 20))
                             .toUtf8();
        }
        const QString base = QStringLiteral("grade%1").arg(kNos);
        QByteArray filhos;
        // The root "Modelo" is node 0 of the file, so mesh node k has index k + 1 here, while its
        // mesh index stays k.
        for (int k = 0; k < kNos; ++k)
            filhos += (k ? "," : "") + QByteArray::number(k + 1);
        // The buffer's uri is a bare file name, so the .bin must stay in the same folder as the
        // .gltf.
        const QByteArray json = R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],"nodes":[{"name":"Modelo","children":[)" +
                                filhos + "]}," + nos + R"(],"meshes":[)" + malhas + R"(],"accessors":[)" + acessores +
                                R"(],"bufferViews":[)" + vistas + R"(],"buffers":[{"byteLength":)" +
                                QByteArray::number(dados.size()) + R"(,"uri":")" + base.toUtf8() + R"(.bin"}]})";
        QFile bin(dir.filePath(base + QStringLiteral(".bin")));
        QFile gltf(dir.filePath(base + QStringLiteral(".gltf")));
        // Both files are closed, and so flushed, when the lambda returns, before a reader gets the
        // path.
        if (!bin.open(QIODevice::WriteOnly) || bin.write(dados) != dados.size() || !gltf.open(QIODevice::WriteOnly) ||
            gltf.write(json) != json.size())
            return QString();
        return gltf.fileName();
    }();
}

void BM_LerModeloBiblioteca(benchmark::State& estado)
{
    const int nos = int(estado.range(0));
    // The file is made outside the loop, so writing it is not timed.
    const QString arquivo = Modelo(nos);
    long long triangulos = 0;
    for (auto _ : estado)
        triangulos = ImportadorModelo::TriangulosLidos(arquivo);
    // For 200 nodes this expects 2 x 50 x 50 x 200 = 1,000,000, and so catches a read that failed
    // or lost triangles.
    if (triangulos != 2LL * kLado * kLado * nos)
        estado.SkipWithError("o modelo não foi lido");
    estado.counters["triangulos"] = double(triangulos);
}
// The arguments and iteration count match those of BM_ImportarModelo, so the times can be compared
// case by case.
BENCHMARK(BM_LerModeloBiblioteca)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ImportarModelo(benchmark::State& estado)
{
    InterfacePrincipal* janela = JanelaBench();
    if (!janela) {
        estado.SkipWithError("sem tela: rode sob xvfb-run");
        return;
    }
    ImportadorModelo::DefinirLeitor(QStringLiteral(QUORVANE_LEITOR));
    const QString arquivo = Modelo(int(estado.range(0)));
    QTemporaryDir midia;
    size_t pecas = 0;
    for (auto _ : estado) {
        ModeloImportado modelo;
        QString erro;
        if (!ImportadorModelo::Importar(arquivo, midia.path(), OpcoesImportacao(), modelo, &erro)) {
            estado.SkipWithError(erro.toUtf8().constData());
            return;
        }
        // Registering the folder and making the objects are inside the timed part, in this order.
        RegistrarPastaModelo(modelo.pasta);
        janela->Projeto()->AdicionarModelo(modelo);
        pecas = modelo.pecas.size();
        // Cleaning up is not timed. It goes from the lesson to the resource groups to the files on
        // disk, so each layer is removed before the one below it.
        estado.PauseTiming();
        janela->Projeto()->DefinirModificado(false);
        janela->on_actionNovoProjeto_triggered();
        // The next import loads its meshes again, as a new lesson's would be.
        auto& grupos = Ogre::ResourceGroupManager::getSingleton();
        // The engine returns the list of group names by value, so destroying groups inside the
        // loop does not disturb it. The rfind from position 0 is a prefix test.
        for (const std::string& g : grupos.getResourceGroups())
            if (g.rfind("Midia_", 0) == 0)
                grupos.destroyResourceGroup(g);
        QDir(modelo.pasta).removeRecursively();
        estado.ResumeTiming();
    }
    estado.counters["pecas"] = double(pecas);
}
BENCHMARK(BM_ImportarModelo)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
