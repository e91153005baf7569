/*
 * Lets tests hear what OpenAL plays by having it write a WAV file and measuring the samples in it.
 * The configuration must be set before audio is opened and fixes 16-bit stereo at 44100 Hz; the
 * reading code depends on that, taking 4 bytes as one frame. Waiting is done by watching the file
 * grow, and the frame counts that result mark the stretch to measure.
 */
#include "tests/audio/ambiente_som.h"

#include <QFile>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <sndfile.h>
#include <thread>

namespace AmbienteSom {

void UsarSaidaWave(const QString& saida)
{
    const QString conf = saida + ".conf";
    QFile f(conf);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // HRTF would mix each side into both ears, so it is off to keep left and right apart.
        f.write("[general]\nchannels = stereo\nsample-type = int16\nfrequency = 44100\nhrtf = false\n"
                "stereo-mode = speakers\n[wave]\nfile = ");
        f.write(saida.toLocal8Bit());
        f.write("\n");
    }
    qputenv("ALSOFT_CONF", conf.toLocal8Bit());
    qputenv("ALSOFT_DRIVERS", "wave");
}

void EscreverTom(const QString& caminho, int formato, double segundos, double frequencia, int canais, int taxa)
{
    SF_INFO info{};
    info.samplerate = taxa;
    info.channels = canais;
    info.format = formato;
    SNDFILE* f = sf_open(caminho.toLocal8Bit().constData(), SFM_WRITE, &info);
    if (!f)
        return;
    const long n = long(segundos * taxa);
    std::vector<float> dados(size_t(n) * size_t(canais));
    // Every channel gets the same sample. Half amplitude gives a level of about 0.35 by Medir's
    // scale.
    for (long i = 0; i < n; ++i)
        for (int c = 0; c < canais; ++c)
            dados[size_t(i) * size_t(canais) + size_t(c)] =
                frequencia > 0 ? 0.5f * float(std::sin(2 * M_PI * frequencia * double(i) / taxa)) : 0.0f;
    sf_writef_float(f, dados.data(), n);
    sf_close(f);
}

namespace {
// The search starts after the 12-byte RIFF/WAVE header. Skipping the chunk's name and size takes 8
// more, so "data" at 36 gives 44.
long InicioDados(const QByteArray& b)
{
    const qsizetype i = b.indexOf("data", 12);
    return i < 0 ? -1 : long(i) + 8;
}
} // namespace

long QuadrosEscritos(const QString& saida)
{
    QFile f(saida);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray cabecalho = f.read(256);
    const long inicio = InicioDados(cabecalho);
    // Uses the file's size, so it works while the file is still growing: 176444 bytes with data at
    // 44 make 44100 frames, one second.
    return inicio < 0 ? 0 : (long(f.size()) - inicio) / 4;
}

Nivel Medir(const QString& saida, long de, long ate)
{
    Nivel n;
    QFile f(saida);
    if (!f.open(QIODevice::ReadOnly) || ate <= de)
        return n;
    const long inicio = InicioDados(f.read(256));
    if (inicio < 0 || !f.seek(inicio + de * 4))
        return n;
    const QByteArray bytes = f.read((ate - de) * 4);
    const auto* s = reinterpret_cast<const short*>(bytes.constData());
    // Counts what was really read, which may be less than asked near the end of the file.
    const long quadros = long(bytes.size()) / 4;
    double e = 0, d = 0;
    for (long i = 0; i < quadros; ++i) {
        e += double(s[2 * i]) * s[2 * i];
        d += double(s[2 * i + 1]) * s[2 * i + 1];
    }
    if (quadros > 0) {
        // Dividing by 32768 makes full scale 1.
        n.esquerda = std::sqrt(e / double(quadros)) / 32768.0;
        n.direita = std::sqrt(d / double(quadros)) / 32768.0;
    }
    return n;
}

long EsperarSaida(const QString& saida, double segundos, const std::function<void()>& enquanto)
{
    const long alvo = QuadrosEscritos(saida) + long(segundos * 44100);
    // Only a guard against a writer that stopped altogether; the file says when.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    long escritos = QuadrosEscritos(saida);
    while (escritos < alvo && std::chrono::steady_clock::now() < limite) {
        if (enquanto)
            enquanto();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        escritos = QuadrosEscritos(saida);
    }
    return escritos;
}

Nivel OuvirAdiante(const QString& saida, double segundos, const std::function<void()>& enquanto)
{
    // A tenth of a second holds several of the mixer's updates.
    const long de = EsperarSaida(saida, 0.1, enquanto);
    // Starts where the margin ended, so `de` and `ate` enclose only newer sound.
    const long ate = EsperarSaida(saida, segundos, enquanto);
    return Medir(saida, de, ate);
}

} // namespace AmbienteSom
