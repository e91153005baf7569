/*
 * Runs ffmpeg or ffprobe on a film and turns the output into loudness, stream fields or an image.
 * Each call starts its own process and shares no state; a process that does not finish within two
 * minutes fails the test without stopping it.
 */
#include "tests/app/filme_teste.h"

#include <QByteArray>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

double VolumeFilme(const QString& arquivo, double de, double ate)
{
    QProcess ffmpeg;
    // Decodes to raw mono 16-bit samples at 8000 per second, so seconds times 8000 give an index:
    // 0.5 to 1.5 covers samples 4000 to 11999.
    ffmpeg.start(QStringLiteral("ffmpeg"), {"-v", "error", "-i", arquivo, "-vn", "-ac", "1", "-ar", "8000", "-f",
                                            "s16le", "-"});
    EXPECT_TRUE(ffmpeg.waitForFinished(120000));
    const QByteArray dados = ffmpeg.readAllStandardOutput();
    const auto* amostras = reinterpret_cast<const qint16*>(dados.constData());
    const qsizetype n = dados.size() / 2;
    double soma = 0;
    qsizetype contadas = 0;
    for (qsizetype i = qsizetype(de * 8000); i < std::min(n, qsizetype(ate * 8000)); ++i, ++contadas)
        soma += double(amostras[i]) * amostras[i];
    // A constant level of 16384 gives 0.5. Silence gives 0, while -1 means no sample fell in the
    // interval.
    return contadas ? std::sqrt(soma / contadas) / 32768.0 : -1;
}

QMap<QString, QString> Fluxo(const QString& arquivo, const char* fluxo, const char* campos)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"), {"-v", "error", "-count_frames", "-select_streams", fluxo,
                                              "-show_entries", QStringLiteral("stream=") + campos, "-of",
                                              "default=noprint_wrappers=1", arquivo});
    EXPECT_TRUE(ffprobe.waitForFinished(120000));
    QMap<QString, QString> r;
    // Cuts at the first '=', so later ones stay in the value; a repeated key keeps its last value.
    for (const QString& linha : QString::fromUtf8(ffprobe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        r.insert(linha.section('=', 0, 0), linha.section('=', 1).trimmed());
    return r;
}

QImage Quadro(const QString& arquivo, int n)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("q.png"));
    QProcess ffmpeg;
    // Frames count from 0. The backslash keeps the filter parser from splitting at the comma.
    ffmpeg.start(QStringLiteral("ffmpeg"), {"-v", "error", "-i", arquivo, "-vf",
                                            QStringLiteral("select=eq(n\\,%1)").arg(n), "-frames:v", "1", "-y", png});
    EXPECT_TRUE(ffmpeg.waitForFinished(120000));
    // The pixels are in memory before the temporary folder is removed; an unreadable PNG gives a
    // null image.
    return QImage(png).convertToFormat(QImage::Format_RGB888);
}
