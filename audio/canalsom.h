#pragma once

#include "audio/decodificadorsom.h"

#include <AL/al.h>
#include <OgreVector.h>
#include <atomic>
#include <vector>

namespace Ogre {
class SceneNode;
}

// One of the sound manager's channels: an OpenAL source, the scene node it sounds
// from (or none), and for streamed sounds the decoder feeding its buffer queue.
class CanalSom {
public:
    CanalSom(int indice, ALuint fonte);
    ~CanalSom();
    CanalSom(const CanalSom&) = delete;
    CanalSom& operator=(const CanalSom&) = delete;

    int Indice() const { return indice; }
    // Playing or paused, as long as the sound has not ended.
    bool Tocando() const;
    bool Pausado() const;
    void DefinirPausado(bool pausado);
    void DefinirVolume(float volume);
    float Volume() const;
    // Seconds played of the current sound.
    float Posicao() const;
    void Parar();
    // Starts the prepared sound, unpaused.
    void Tocar();
    void DefinirPosicao(const Ogre::Vector3& posicao, const Ogre::Vector3& velocidade);

    // A whole decoded buffer; `posicional`: sounds from a place in the scene.
    void IniciarEstatico(ALuint buffer, bool laco, bool posicional);
    // Decodes while playing; returns false when the file cannot be decoded.
    bool IniciarFluxo(const Ogre::DataStreamPtr& fluxo, bool laco);
    // Refills the queue of a streamed sound; called every frame.
    void Reabastecer();

    Ogre::SceneNode* no = nullptr;
    // Counts the sounds this channel has played; part of the handles given out.
    int geracao = -1;
    Ogre::Vector3 posicaoAnterior = Ogre::Vector3::ZERO;

private:
    bool EncherBuffer(ALuint buffer);
    ALint Estado() const;

    static constexpr int kBuffers = 4;
    static constexpr int kQuadrosPorBuffer = 8192;

    int indice;
    ALuint fonte;
    ALuint buffers[kBuffers] = {};
    // Read by Tocando() from any thread while the refilling thread writes them.
    std::atomic<bool> fluxoAtivo = false;
    std::atomic<bool> fimDoArquivo = false;
    bool laco = false;
    bool pausado = false;
    ALenum formato = AL_FORMAT_MONO16;
    DecodificadorSom decodificador;
    std::vector<short> amostras;
    std::vector<short> amostrasOrigem;
};
