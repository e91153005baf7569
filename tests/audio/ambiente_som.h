#pragma once

// Shared by the sound tests: an engine root with an "audio" resource folder of
// generated sounds, and OpenAL's wave output read back as samples.

#include <QString>
#include <functional>
#include <string>
#include <vector>

namespace AmbienteSom {

// Points OpenAL Soft at its wave writer (file `saida`) before any audio call.
void UsarSaidaWave(const QString& saida);

// Writes a sound file with libsndfile: `formato` as SF_FORMAT_*, frequency 0 for silence.
void EscreverTom(const QString& caminho, int formato, double segundos, double frequencia, int canais = 1,
                 int taxa = 44100);

// Frames the wave writer has produced so far.
long QuadrosEscritos(const QString& saida);
// Root-mean-square level of each channel between two frame counts.
struct Nivel {
    double esquerda = 0, direita = 0;
    double Total() const { return esquerda + direita; }
};
Nivel Medir(const QString& saida, long de, long ate);

// Waits until the writer has written `segundos` more of output, calling `enquanto`
// meanwhile (feeding streams, running frames). The written file is the clock: a
// loaded machine writes later, never less. Returns the frames written by then.
long EsperarSaida(const QString& saida, double segundos, const std::function<void()>& enquanto = {});
// The level of the next `segundos` of output, measured after a margin of output in
// which whatever was mixed before the call reaches the file.
Nivel OuvirAdiante(const QString& saida, double segundos, const std::function<void()>& enquanto = {});

} // namespace AmbienteSom
