/*
 * Drives one OpenAL source that either plays a single ready buffer or is fed by a decoder through
 * a queue of four small buffers. IniciarEstatico and IniciarFluxo prepare the source and Tocar
 * starts it. While a stream plays, Reabastecer must keep being called: it takes back played
 * buffers, has EncherBuffer decode the next frames into them and closes the decoder once the queue
 * is empty. Parar blanks the channel and both starts go through it, so a node has to be assigned
 * after them.
 */
#include "audio/canalsom.h"

#include <vector>

CanalSom::CanalSom(int indice, ALuint fonte) : indice(indice), fonte(fonte)
{
    alGenBuffers(kBuffers, buffers);
}

CanalSom::~CanalSom()
{
    // The source has to let go of the buffers first: OpenAL refuses to delete a buffer that is
    // still attached or queued.
    Parar();
    alDeleteBuffers(kBuffers, buffers);
    alDeleteSources(1, &fonte);
}

ALint CanalSom::Estado() const
{
    ALint estado = AL_STOPPED;
    alGetSourcei(fonte, AL_SOURCE_STATE, &estado);
    return estado;
}

bool CanalSom::Tocando() const
{
    const ALint estado = Estado();
    if (estado == AL_PLAYING || estado == AL_PAUSED)
        return true;
    // A stream that ran dry for a moment is still playing while it has data.
    return fluxoAtivo && !fimDoArquivo;
}

bool CanalSom::Pausado() const { return pausado && Tocando(); }

void CanalSom::DefinirPausado(bool p)
{
    if (!Tocando())
        return;
    pausado = p;
    // alSourcePlay resumes a paused source but restarts one that is already playing from its
    // beginning, hence the state test on resuming.
    if (p)
        alSourcePause(fonte);
    else if (Estado() != AL_PLAYING)
        alSourcePlay(fonte);
}

void CanalSom::DefinirVolume(float volume) { alSourcef(fonte, AL_GAIN, volume); }

float CanalSom::Volume() const
{
    ALfloat g = 0;
    alGetSourcef(fonte, AL_GAIN, &g);
    return g;
}

float CanalSom::Posicao() const
{
    ALfloat segundos = 0;
    alGetSourcef(fonte, AL_SEC_OFFSET, &segundos);
    return segundos;
}

void CanalSom::Parar()
{
    // The stop must come first, since OpenAL rejects a buffer change on a playing or paused
    // source.
    alSourceStop(fonte);
    alSourcei(fonte, AL_BUFFER, 0);  // also empties the queue
    decodificador.Fechar();
    fluxoAtivo = false;
    fimDoArquivo = false;
    pausado = false;
    no = nullptr;
    posicaoAnterior = Ogre::Vector3::ZERO;
}

void CanalSom::Tocar()
{
    pausado = false;
    alSourcePlay(fonte);
}

void CanalSom::DefinirPosicao(const Ogre::Vector3& posicao, const Ogre::Vector3& velocidade)
{
    alSource3f(fonte, AL_POSITION, posicao.x, posicao.y, posicao.z);
    alSource3f(fonte, AL_VELOCITY, velocidade.x, velocidade.y, velocidade.z);
}

void CanalSom::IniciarEstatico(ALuint buffer, bool l, bool posicional)
{
    Parar();
    laco = l;
    alSourcei(fonte, AL_BUFFER, ALint(buffer));
    alSourcei(fonte, AL_LOOPING, l ? AL_TRUE : AL_FALSE);
    alSourcei(fonte, AL_SOURCE_RELATIVE, posicional ? AL_FALSE : AL_TRUE);
    alSource3f(fonte, AL_POSITION, 0, 0, 0);
    alSource3f(fonte, AL_VELOCITY, 0, 0, 0);
}

bool CanalSom::IniciarFluxo(const Ogre::DataStreamPtr& fluxo, bool l)
{
    Parar();
    if (!decodificador.Abrir(fluxo))
        return false;
    laco = l;
    formato = decodificador.Canais() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    // Refills reuse these: nothing is allocated while the sound plays.
    amostras.resize(size_t(kQuadrosPorBuffer) * (decodificador.Canais() == 1 ? 1u : 2u));
    amostrasOrigem.resize(decodificador.Canais() > 2 ? size_t(kQuadrosPorBuffer) * size_t(decodificador.Canais()) : 0);
    fluxoAtivo = true;
    fimDoArquivo = false;
    // Narration is not positioned: it sounds at the listener.
    alSourcei(fonte, AL_LOOPING, AL_FALSE);
    alSourcei(fonte, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(fonte, AL_POSITION, 0, 0, 0);
    alSource3f(fonte, AL_VELOCITY, 0, 0, 0);
    for (ALuint b : buffers) {
        if (!EncherBuffer(b))
            break;
        alSourceQueueBuffers(fonte, 1, &b);
    }
    return true;
}

// Decodes up to 8192 frames and uploads them, returning false when no frame is left. A looping
// sound is rewound within the same buffer, so the join has no gap: a 5000-frame file gives 5000
// frames, then 3192 more from its start. The source's own looping stays off for streams because it
// would repeat the queued buffers instead.
bool CanalSom::EncherBuffer(ALuint buffer)
{
    if (fimDoArquivo)
        return false;
    const int canais = decodificador.Canais() == 1 ? 1 : 2;
    const int origem = decodificador.Canais();
    std::vector<short>& dados = amostras;  // sized once when the stream starts
    std::vector<short>& bloco = amostrasOrigem;
    sf_count_t total = 0;
    bool voltouAoInicio = false;  // guards an empty looping file against spinning
    while (total < kQuadrosPorBuffer) {
        sf_count_t lidos;
        if (origem <= 2) {
            lidos = decodificador.Ler(dados.data() + total * canais, kQuadrosPorBuffer - total);
        } else {
            // More than two channels: keep the first two.
            lidos = decodificador.Ler(bloco.data(), kQuadrosPorBuffer - total);
            // With six channels, frame 2 starts at bloco[12], so bloco[12] and bloco[13] are kept.
            for (sf_count_t q = 0; q < lidos; ++q)
                for (int c = 0; c < 2; ++c)
                    dados[size_t(total + q) * 2 + size_t(c)] = bloco[size_t(q) * size_t(origem) + size_t(c)];
        }
        if (lidos > 0) {
            total += lidos;
            voltouAoInicio = false;
            continue;
        }
        if (laco && !voltouAoInicio && decodificador.Reiniciar()) {
            voltouAoInicio = true;
            continue;
        }
        // Frames already gathered are still uploaded below; later calls then return false at once.
        fimDoArquivo = true;
        break;
    }
    if (total == 0)
        return false;
    alBufferData(buffer, formato, dados.data(), ALsizei(total * canais * sf_count_t(sizeof(short))),
                 decodificador.Taxa());
    return true;
}

void CanalSom::Reabastecer()
{
    if (!fluxoAtivo)
        return;
    ALint processados = 0;
    alGetSourcei(fonte, AL_BUFFERS_PROCESSED, &processados);
    // A buffer that cannot be filled stays out of the queue, so at the end of the file the queue
    // shrinks to nothing and the stream closes below.
    while (processados-- > 0) {
        ALuint b = 0;
        alSourceUnqueueBuffers(fonte, 1, &b);
        if (EncherBuffer(b))
            alSourceQueueBuffers(fonte, 1, &b);
    }
    ALint enfileirados = 0;
    alGetSourcei(fonte, AL_BUFFERS_QUEUED, &enfileirados);
    if (enfileirados == 0) {
        fluxoAtivo = false;
        decodificador.Fechar();
        return;
    }
    // Ran dry between two refills: carry on where it stopped.
    if (!pausado && Estado() == AL_STOPPED)
        alSourcePlay(fonte);
}
