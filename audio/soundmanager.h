#pragma once

#include "audio/instanciasom.h"

#include <AL/alc.h>
#include <OgrePrerequisites.h>
#include <OgreVector.h>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class CanalSom;

// The single owner of all audio: sounds loaded from the engine's resource groups,
// 200 channels, optionally sounding from scene nodes, and the listener on the camera.
// Sound kinds: 1 positioned once, 2 positioned looping, 3 narration once (streamed),
// 4 narration looping (streamed). Sound index 0 and channel -1 mean none.
class SoundManager {
public:
    static constexpr int kCanais = 200;

    SoundManager();
    virtual ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // The one manager, while it lives (null before and after). Not Ogre::Singleton:
    // that template casts `this` to the derived class before the class is built.
    static SoundManager* getSingletonPtr() { return instancia; }
    static SoundManager& getSingleton() { return *instancia; }

    // Opens the audio device. Without one the program goes on silently.
    void Inicializar();
    bool SemDispositivo() const { return dispositivo == nullptr; }

    // Set before Inicializar: the sound is not played but mixed into memory on request,
    // 16-bit stereo at `taxa` samples a second (the sound track of a video made off-line,
    // where a frame takes as long as it takes). 0 turns it off.
    static void DefinirSaidaEmMemoria(int taxa) { taxaEmMemoria = taxa; }
    bool SaidaEmMemoria() const { return misturar != nullptr; }
    int TaxaSaida() const { return taxaEmMemoria; }
    // The same while the program runs (the window's video recording): `taxa` > 0 mixes
    // into memory, 0 plays on the device again. Every sound playing stops (its handle
    // reaches nothing); the loaded sounds stay. False when the new output cannot be opened
    // (the program then goes on silently).
    bool TrocarSaida(int taxa);
    // Mixes the next `amostras` stereo samples (2 × amostras values) into `destino`,
    // refilling the streams first. False when the sound does not go to memory.
    bool Misturar(short* destino, int amostras);

    int CreateSound(const Ogre::String& nome, int tipo);
    void PlaySound(int indiceSom, Ogre::SceneNode* no, int& canal);
    void StopSound(int& canal);
    void PausarSom(int canal, bool pausado);
    // The channel of a handle that PlaySound gave, while no later sound took it.
    CanalSom* ObterCanal(int canal);
    // Stops every sound that sounds from this node (the node is going away).
    void SoltarNo(const Ogre::SceneNode* no);
    void AtualizarOuvinte(Ogre::SceneNode* no, Ogre::Real dt);
    // Refills the streamed sounds; a thread of the manager does it every few milliseconds.
    void AtualizarFluxos();
    static constexpr int kIntervaloReabastecimentoMs = 20;

    int TamanhoRegistros() const { return int(registros.size()); }
    const InstanciaSom* Registro(int indice) const;

private:
    static SoundManager* instancia;
    void Reabastecimento();

    void IncrementNextSoundInstanceIndex();
    // A positioned sound's whole buffer, decoded from its file; false when it was refused.
    bool CarregarBuffer(InstanciaSom& r, const Ogre::DataStreamPtr& fluxo);
    void Fechar();
    CanalSom* CanalLivre();

    static int taxaEmMemoria;
    void* misturar = nullptr;  // the loopback device's render call
    bool inicializado = false;
    ALCdevice* dispositivo = nullptr;
    ALCcontext* contexto = nullptr;
    std::vector<std::unique_ptr<InstanciaSom>> registros;
    int proximoIndice = 0;
    std::vector<std::unique_ptr<CanalSom>> canais;
    Ogre::Vector3 posicaoOuvinteAnterior = Ogre::Vector3::ZERO;
    // Guards the channels against the refilling thread.
    std::recursive_mutex mutex;
    std::condition_variable_any sinal;
    bool parar = false;
    std::thread reabastecedor;
};
