// The off-line video against ffmpeg alone: the demo lesson's first 10 seconds made into a
// 1280 x 720, 30 frames a second MP4 (drawn, read back and piped to the encoder), and
// ffmpeg encoding as many frames of its own synthetic source with the same settings.
// Goal: razao (video / ffmpeg) <= 2. Run under xvfb-run.
#include "app/comandovideo.h"
#include "authoring/projeto/widgetprojeto.h"
#include "bench/janela_bench.h"
#include "playback/controladorprojeto.h"
#include "scene/painelogreqt.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// 10 seconds at 30 frames a second. Both sides must make this same number of frames, or the ratio
// means nothing.
constexpr int kQuadros = 300;

// Both encodings take their settings from here, so a change moves the two together.
OpcoesCodificacao Opcoes()
{
    OpcoesCodificacao o;  // 1280 x 720, 30 fps, medium, quality 20
    return o;
}

// Returns the elapsed seconds, or -1 when ffmpeg does not finish or exits with an error; the
// caller takes any value not above zero as failure.
double FfmpegSozinho(const QString& saida)
{
    const OpcoesCodificacao o = Opcoes();
    // The synthetic source has no end of its own, so -frames:v is what stops it; without it the
    // unlimited wait below would never return.
    QStringList a = {"-hide_banner", "-nostats", "-loglevel", "error", "-f", "lavfi", "-i",
                     QStringLiteral("testsrc2=size=%1x%2:rate=%3").arg(o.largura).arg(o.altura).arg(o.quadrosPorSegundo),
                     "-frames:v", QString::number(kQuadros), "-c:v", "libx264", "-preset", o.preset, "-crf",
                     QString::number(o.qualidade), "-pix_fmt", "yuv420p", "-movflags", "+faststart", "-y", saida};
    QElapsedTimer relogio;
    relogio.start();
    QProcess ffmpeg;
    ffmpeg.start(CodificadorVideo::Programa(), a);
    if (!ffmpeg.waitForFinished(-1) || ffmpeg.exitCode() != 0)
        return -1;
    return relogio.nsecsElapsed() / 1e9;
}

void BM_VideoDaLicaoContraFfmpeg(benchmark::State& estado)
{
    InterfacePrincipal* janela = JanelaBench();
    if (!janela) {
        estado.SkipWithError("sem tela: rode sob xvfb-run");
        return;
    }
    if (janela->Projeto()->AbrirProjeto(QStringLiteral(QUORVANE_DIR_EXECUCAO "/../KZT/bomba_centrifuga.kzt")).isEmpty()) {
        estado.SkipWithError("a lição de demonstração não abriu");
        return;
    }
    QTemporaryDir dir;
    double video = 0, sozinho = 0;
    int vezes = 0;
    for (auto _ : estado) {
        QElapsedTimer relogio;
        relogio.start();
        QString erro;
        int quadros = 0;
        // The frame count is checked as well as the result: a video of 150 frames would take about
        // half the time and flatter the ratio.
        if (!GerarVideo(*janela, dir.filePath(QStringLiteral("licao.mp4")), Opcoes(), true, {}, &erro, &quadros,
                        kQuadros) ||
            quadros != kQuadros) {
            estado.SkipWithError(erro.toStdString().c_str());
            break;
        }
        const double v = relogio.nsecsElapsed() / 1e9;
        // Run right after each video, so that a change in the machine's load falls on both sides.
        const double f = FfmpegSozinho(dir.filePath(QStringLiteral("sintetico.mp4")));
        if (f <= 0) {
            estado.SkipWithError("ffmpeg falhou");
            break;
        }
        estado.SetIterationTime(v);
        video += v;
        sozinho += f;
        ++vezes;
    }
    // Zero when the first iteration failed, which would make the divisions below meaningless. With
    // 3 videos in 45 s in total, s_video is 15 and quadros_por_s is 300 * 3 / 45 = 20.
    if (vezes) {
        estado.counters["s_video"] = video / vezes;
        estado.counters["s_ffmpeg"] = sozinho / vezes;
        estado.counters["razao"] = video / sozinho;
        estado.counters["quadros_por_s"] = kQuadros * vezes / video;
    }
}

// Manual time reports only what SetIterationTime receives; otherwise the ffmpeg run would count as
// part of the video.
BENCHMARK(BM_VideoDaLicaoContraFfmpeg)->Unit(benchmark::kSecond)->Iterations(3)->UseManualTime();

} // namespace
