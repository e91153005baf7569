#pragma once

#include <OgreDataStream.h>
#include <sndfile.h>
#include <string>
#include <vector>

// Decodes a sound file (WAV, OGG/Vorbis, FLAC, ...) read through an engine data
// stream, with libsndfile's virtual I/O: no file is opened by path.
class DecodificadorSom {
public:
    DecodificadorSom() = default;
    ~DecodificadorSom();
    DecodificadorSom(const DecodificadorSom&) = delete;
    DecodificadorSom& operator=(const DecodificadorSom&) = delete;

    bool Abrir(const Ogre::DataStreamPtr& fluxo);
    void Fechar();
    bool Aberto() const { return arquivo != nullptr; }
    const std::string& Erro() const { return erro; }

    int Canais() const { return info.channels; }
    int Taxa() const { return info.samplerate; }
    sf_count_t Quadros() const { return info.frames; }

    // Interleaved 16-bit frames; returns the frames read (0 at the end).
    sf_count_t Ler(short* destino, sf_count_t quadros);
    bool Reiniciar();
    // The whole file, mixed down to one channel (positioned sounds need mono).
    std::vector<short> LerTudoMono();

private:
    Ogre::DataStreamPtr fluxo;
    SNDFILE* arquivo = nullptr;
    SF_INFO info{};
    std::string erro;
};
