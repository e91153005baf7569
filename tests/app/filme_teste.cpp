#include "tests/app/filme_teste.h"

#include <QByteArray>
#include <QProcess>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

double VolumeFilme(const QString& arquivo, double de, double ate)
{
    QProcess ffmpeg;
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
    return contadas ? std::sqrt(soma / contadas) / 32768.0 : -1;
}
