/*
 * Loads sounds into numbered records and plays them on a fixed pool of channels, sending the
 * result to a device or mixing it into memory. CreateSound checks a file and returns its record
 * index; PlaySound takes that index, claims an idle channel and hands back a handle that StopSound
 * and PausarSom resolve through ObterCanal. A background thread keeps streams filled and shares
 * the channels with these calls under one mutex. Inicializar builds device, context, channels and
 * thread in that order, and Fechar takes them down starting with the thread. Without a context,
 * records are still created but nothing plays.
 */
#include "audio/soundmanager.h"

#include "project/gruposlicao.h"

#include "audio/canalsom.h"
#include "audio/decodificadorsom.h"

#include <AL/al.h>
#include <AL/alext.h>
#include <Ogre.h>
#include <algorithm>

SoundManager* SoundManager::instancia = nullptr;
int SoundManager::taxaEmMemoria = 0;

namespace {
void Log(const Ogre::String& texto) { Ogre::LogManager::getSingleton().logMessage(texto); }

bool Posicional(int tipo) { return tipo == 1 || tipo == 2; }
bool Laco(int tipo) { return tipo == 2 || tipo == 4; }

// The group whose own index lists the name: only names the resource groups hold
// are found ("../x.wav" reaches no file outside them). Empty when none. The program's
// groups first, then any other (a lesson package's), the order meshes are found in.
Ogre::String Localizar(const Ogre::String& nome)
{
    Ogre::ResourceGroupManager& rgm = Ogre::ResourceGroupManager::getSingleton();
    // The lesson's own sounds first, then the program's.
    if (Ogre::String proprio = GruposLicao::GrupoDe(nome); !proprio.empty())
        return proprio;
    for (const Ogre::String& grupo : {Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME, Ogre::String("audio")})
        if (rgm.resourceGroupExists(grupo) && rgm.resourceExists(grupo, nome))
            return grupo;
    for (const Ogre::String& grupo : rgm.getResourceGroups())
        if (rgm.resourceExists(grupo, nome))
            return grupo;
    return {};
}

// A handle names a channel and the use of it: a handle kept after its sound ended
// reaches nothing once another sound took the channel.
constexpr int kPassoGeracao = 256;
// A handle is generation * 256 + channel index: generation 3 on channel 7 gives 775, and 775 % 256
// = 7, 775 / 256 = 3. The step must stay at least as large as kCanais. Wrapping at 2^22
// generations keeps the largest handle near 2^30, so it fits an int and never turns negative.
constexpr int kGeracoes = (1 << 22);
} // namespace

// Streams are refilled on a thread of their own, so they keep playing while no
// frame is drawn (loading, a modal dialog).
void SoundManager::Reabastecimento()
{
    std::unique_lock<std::recursive_mutex> trava(mutex);
    while (!parar) {
        for (auto& c : canais)
            c->Reabastecer();
        // The wait releases the mutex, which is when other threads can use the channels. The
        // predicate ends the wait early once Fechar sets parar. Four buffers of 8192 frames last
        // about 0.74 s at 44100 Hz, so a 20 ms interval leaves a wide margin.
        sinal.wait_for(trava, std::chrono::milliseconds(kIntervaloReabastecimentoMs), [this] { return parar; });
    }
}

SoundManager::SoundManager()
{
    instancia = this;
    // Slots are filled up front so that an index within the vector can be dereferenced without a
    // null test.
    registros.resize(100);
    for (auto& r : registros)
        r = std::make_unique<InstanciaSom>();
}

SoundManager::~SoundManager()
{
    // Cleared once the body is done, as the engine clears its singletons: what the
    // body stops may still ask for the manager.
    struct Saida {
        ~Saida() { SoundManager::instancia = nullptr; }
    } saida;
    Fechar();
    for (auto& r : registros) {
        r->nome.clear();
        r->fluxo.reset();
    }
}

// Closes the output but keeps the records' names, kinds and groups, so TrocarSaida can load the
// sounds again. The order matters: the thread ends before its channels go, the channels release
// their buffers before these are deleted, and both need the context that is destroyed after them.
void SoundManager::Fechar()
{
    if (reabastecedor.joinable()) {
        {
            std::lock_guard<std::recursive_mutex> trava(mutex);
            parar = true;
        }
        sinal.notify_all();
        // Joined without holding the mutex, which the thread needs to take again before it can
        // leave its wait.
        reabastecedor.join();
        // Cleared so that a later Inicializar can start a thread that does not quit at once.
        parar = false;
    }
    canais.clear();
    for (auto& r : registros) {
        if (r->buffer && contexto)
            alDeleteBuffers(1, &r->buffer);
        r->buffer = 0;
    }
    if (contexto) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(contexto);
    }
    if (dispositivo)
        alcCloseDevice(dispositivo);
    contexto = nullptr;
    dispositivo = nullptr;
    misturar = nullptr;
    inicializado = false;
}

bool SoundManager::TrocarSaida(int taxa)
{
    taxa = std::max(0, taxa);
    // Nothing to do if the output already is of the wanted kind and, for memory, of the same rate.
    // Going from 48000 to 44100 still rebuilds everything.
    if (inicializado && (taxa > 0) == SaidaEmMemoria() && (taxa == 0 || taxa == taxaEmMemoria))
        return true;
    // A handle given before must not reach a sound of the new output.
    std::vector<int> geracoes;
    // New channels start at generation -1 and would give out old handle values again. If channel 3
    // was at generation 5, its last handle was 1283; with 5 restored, the next sound there gets 6
    // * 256 + 3 = 1539 and the old handle no longer matches.
    for (const auto& c : canais)
        geracoes.push_back(c->geracao);
    Fechar();
    taxaEmMemoria = taxa;
    Inicializar();
    for (size_t i = 0; i < canais.size() && i < geracoes.size(); ++i)
        canais[i]->geracao = geracoes[i];
    if (!contexto)
        return false;
    // Inicializar has started the refilling thread by now, so the lock is needed from here on.
    std::lock_guard<std::recursive_mutex> trava(mutex);
    for (int i = 1; i <= proximoIndice; ++i) {
        InstanciaSom& r = *registros[size_t(i)];
        // Streamed kinds hold no buffer: PlaySound opens their file on each start. Records that
        // failed to load have an empty name and are skipped too.
        if (r.nome.empty() || !Posicional(r.tipo))
            continue;
        try {
            CarregarBuffer(r, Ogre::ResourceGroupManager::getSingleton().openResource(r.nome, r.grupo));
        } catch (const Ogre::Exception& e) {
            Log("SoundManager::TrocarSaida could not load sound '" + r.nome + "' again: " + e.getDescription());
        }
    }
    return taxa == 0 || SaidaEmMemoria();
}

// Overwrites r.buffer without deleting what it held, so it must be 0 on entry, as it is in a new
// record and after Fechar. A context must be current. On failure r.buffer is 0 again.
bool SoundManager::CarregarBuffer(InstanciaSom& r, const Ogre::DataStreamPtr& fluxo)
{
    DecodificadorSom decodificador;
    if (!decodificador.Abrir(fluxo))
        return false;
    const std::vector<short> amostras = decodificador.LerTudoMono();
    alGenBuffers(1, &r.buffer);
    alBufferData(r.buffer, AL_FORMAT_MONO16, amostras.data(), ALsizei(amostras.size() * sizeof(short)),
                 decodificador.Taxa());
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &r.buffer);
        r.buffer = 0;
        return false;
    }
    return true;
}

void SoundManager::Inicializar()
{
    if (inicializado)
        return;
    // Set before anything can fail, so a missing device is not tried again on later calls until
    // Fechar clears the flag.
    inicializado = true;
    std::vector<ALCint> atributos = {ALC_MONO_SOURCES, kCanais, ALC_STEREO_SOURCES, kCanais};
    if (taxaEmMemoria > 0) {
        // These are extension functions, so their addresses are asked for at run time; if either
        // is missing, the device stays null and the silent path below is taken.
        auto abrir = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        misturar = reinterpret_cast<void*>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        dispositivo = alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") && abrir && misturar ? abrir(nullptr) : nullptr;
        // A loopback device has no hardware format to fall back on, so the context must be told
        // channels, sample type and rate.
        atributos.insert(atributos.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                           ALC_SHORT_SOFT, ALC_FREQUENCY, taxaEmMemoria});
        if (!dispositivo)
            misturar = nullptr;
    } else {
        dispositivo = alcOpenDevice(nullptr);
    }
    // OpenAL reads the attribute pairs until it meets a zero.
    atributos.push_back(0);
    if (!dispositivo) {
        Log("SoundManager: nenhum dispositivo de audio disponivel; o programa segue sem som.");
        return;
    }
    contexto = alcCreateContext(dispositivo, atributos.data());
    if (!contexto || !alcMakeContextCurrent(contexto)) {
        if (contexto)
            alcDestroyContext(contexto);
        contexto = nullptr;
        alcCloseDevice(dispositivo);
        dispositivo = nullptr;
        misturar = nullptr;
        Log("SoundManager: o dispositivo de audio nao pode ser usado; o programa segue sem som.");
        return;
    }
    // Doppler scale 1, one unit a metre, inverse roll-off at half strength.
    alDopplerFactor(1.0f);
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    for (int i = 0; i < kCanais; ++i) {
        ALuint fonte = 0;
        alGenSources(1, &fonte);
        // An implementation may grant fewer sources than asked for; the pool then stays smaller.
        // Stopping at the first failure keeps each channel's index equal to its position in
        // canais, which ObterCanal relies on.
        if (alGetError() != AL_NO_ERROR)
            break;
        alSourcef(fonte, AL_REFERENCE_DISTANCE, 1.0f);
        // Gain is 1 / (1 + 0.5 * (distance - 1)): full up to 1 unit away, 1/6 at 11 units, and no
        // lower beyond 10000.
        alSourcef(fonte, AL_ROLLOFF_FACTOR, 0.5f);
        alSourcef(fonte, AL_MAX_DISTANCE, 10000.0f);
        canais.push_back(std::make_unique<CanalSom>(i, fonte));
    }
    // Started last because the channels above are added without the lock while the thread walks
    // through the same vector.
    reabastecedor = std::thread([this] { Reabastecimento(); });
    Log("SoundManager Initialized");
}

// Despite its name, proximoIndice is the index of the last record in use. It is raised before use,
// so the first sound gets 1 and 0 stays free to mean none. Reaching 100 with 100 slots grows the
// vector to 120. Only the owning pointers move, so references to existing records stay valid.
void SoundManager::IncrementNextSoundInstanceIndex()
{
    ++proximoIndice;
    if (proximoIndice >= int(registros.size())) {
        const size_t novo = registros.size() + 20;
        registros.resize(novo);
        for (auto& r : registros)
            if (!r)
                r = std::make_unique<InstanciaSom>();
        Log("SoundManager::IncrementNextSoundInstanceIndex increasing size of soundInstanceVector to " +
            Ogre::StringConverter::toString(novo));
    }
}

const InstanciaSom* SoundManager::Registro(int indice) const
{
    return indice > 0 && indice <= proximoIndice ? registros[size_t(indice)].get() : nullptr;
}

int SoundManager::CreateSound(const Ogre::String& nome, int tipo)
{
    // The kind is part of the match: one file loaded as kinds 1 and 3 gets two records.
    for (int i = 1; i <= proximoIndice; ++i)
        if (registros[size_t(i)]->tipo == tipo && registros[size_t(i)]->nome == nome)
            return i;

    std::lock_guard<std::recursive_mutex> trava(mutex);
    const Ogre::String grupo = Localizar(nome);
    if (grupo.empty()) {
        Log("SoundManager::CreateSound could not find sound '" + nome + "'");
        return 0;
    }

    // The index is taken before the file is checked, so a failed load still uses one up. Its
    // record stays in place with an empty name, which PlaySound refuses.
    IncrementNextSoundInstanceIndex();
    InstanciaSom& r = *registros[size_t(proximoIndice)];
    r.nome = nome;
    r.tipo = tipo;
    r.grupo = grupo;
    const int indice = proximoIndice;
    auto falhar = [&](const Ogre::String& linha) {
        Log(linha);
        // A failed record must not be found again as if it had loaded.
        r.nome.clear();
        r.fluxo.reset();
        return 0;
    };
    if (tipo < 1 || tipo > 4)
        return falhar("SoundManager::CreateSound could not load sound '" + nome + "' (invalid soundType)");

    // Opened for every kind, with or without a device, so an unreadable file is reported at load
    // time and not at its first play.
    DecodificadorSom decodificador;
    Ogre::DataStreamPtr fluxo;
    try {
        fluxo = Ogre::ResourceGroupManager::getSingleton().openResource(nome, grupo);
    } catch (const Ogre::Exception& e) {
        return falhar("SoundManager::CreateSound could not load sound '" + nome + "'  FMOD Error:" +
                      e.getDescription());
    }
    if (!decodificador.Abrir(fluxo))
        return falhar("SoundManager::CreateSound could not load sound '" + nome + "'  FMOD Error:" +
                      decodificador.Erro());
    r.fluxo = fluxo;
    if (Posicional(tipo) && contexto) {
        // The decoder above has already read the header from this same stream, and CarregarBuffer
        // opens a second decoder that must start at the first byte.
        fluxo->seek(0);
        if (!CarregarBuffer(r, fluxo))
            return falhar("SoundManager::CreateSound could not load sound '" + nome +
                          "'  FMOD Error:buffer de audio recusado");
    }
    return indice;
}

// Returns the first channel that is neither playing nor paused, or null if all are taken or none
// exist. A stream that has run dry for a moment still counts as taken.
CanalSom* SoundManager::CanalLivre()
{
    for (auto& c : canais)
        if (!c->Tocando())
            return c.get();
    return nullptr;
}

void SoundManager::PlaySound(int indiceSom, Ogre::SceneNode* no, int& canal)
{
    std::lock_guard<std::recursive_mutex> trava(mutex);
    const InstanciaSom* r = Registro(indiceSom);
    // An unknown index or a failed record leaves canal as it was, whereas the failures further
    // down set it to -1.
    if (!r || r->nome.empty())
        return;
    // Repeated calls for the same node let its sound run on instead of restarting it. The sound
    // index is not compared, so switching a node to another sound needs StopSound first. Sounds
    // without a node never match here.
    if (CanalSom* atual = ObterCanal(canal))
        if (atual->no && atual->Tocando() && atual->no == no)
            return;
    if (!contexto) {
        canal = -1;
        return;
    }
    auto falhar = [&](const Ogre::String& descricao) {
        Log("SoundManager::PlaySound could not play sound  FMOD Error:" + descricao);
        canal = -1;
    };
    CanalSom* c = CanalLivre();
    if (!c)
        return falhar("nenhum canal livre");
    c->Parar();
    // The first use turns -1 into 0, so channel 0 first gives out handle 0. That is a valid
    // handle, which is why only negative values mean none.
    c->geracao = (c->geracao + 1) % kGeracoes;
    if (Posicional(r->tipo)) {
        c->IniciarEstatico(r->buffer, Laco(r->tipo), true);
    } else {
        Ogre::DataStreamPtr fluxo;
        try {
            fluxo = Ogre::ResourceGroupManager::getSingleton().openResource(r->nome, r->grupo);
        } catch (const Ogre::Exception& e) {
            return falhar(e.getDescription());
        }
        if (!c->IniciarFluxo(fluxo, Laco(r->tipo)))
            return falhar("arquivo ilegivel");
    }
    // Assigned after the start, because both start methods call Parar, which clears the node.
    c->no = no;
    if (no) {
        // Starting from the node's present place keeps the first velocity from being measured from
        // the origin, which would bend the pitch through Doppler.
        c->posicaoAnterior = no->_getDerivedPosition();
        c->DefinirPosicao(c->posicaoAnterior, Ogre::Vector3::ZERO);
    }
    // Channels are reused, so a volume set for an earlier sound would otherwise carry over.
    c->DefinirVolume(1.0f);
    c->Tocar();
    canal = c->geracao * kPassoGeracao + c->Indice();
}

void SoundManager::StopSound(int& canal)
{
    std::lock_guard<std::recursive_mutex> trava(mutex);
    if (CanalSom* c = ObterCanal(canal))
        c->Parar();
    canal = -1;
}

void SoundManager::PausarSom(int canal, bool pausado)
{
    std::lock_guard<std::recursive_mutex> trava(mutex);
    if (CanalSom* c = ObterCanal(canal))
        c->DefinirPausado(pausado);
}

// Takes no lock; the methods here call it while holding the mutex. A channel whose sound has ended
// is still returned until another sound claims it.
CanalSom* SoundManager::ObterCanal(int canal)
{
    if (canal < 0)
        return nullptr;
    const int indice = canal % kPassoGeracao;
    if (indice >= int(canais.size()))
        return nullptr;
    CanalSom* c = canais[size_t(indice)].get();
    return c->geracao == canal / kPassoGeracao ? c : nullptr;
}

// Needs a real node: null would match every channel without one and stop the narration as well.
void SoundManager::SoltarNo(const Ogre::SceneNode* no)
{
    std::lock_guard<std::recursive_mutex> trava(mutex);
    for (auto& c : canais)
        if (c->no == no)
            c->Parar();
}

void SoundManager::AtualizarOuvinte(Ogre::SceneNode* no, Ogre::Real dt)
{
    if (!no)
        return;
    std::lock_guard<std::recursive_mutex> trava(mutex);
    const Ogre::Vector3 posicao = no->_getDerivedPosition();
    const Ogre::Quaternion orientacao = no->_getDerivedOrientation();
    if (contexto) {
        // Velocity is the distance moved over the frame time, for Doppler: 0.5 units in 0.02 s is
        // 25 units a second. A dt of 0 gives no velocity instead of a division by zero.
        const Ogre::Vector3 velocidade = dt > 0 ? (posicao - posicaoOuvinteAnterior) / dt : Ogre::Vector3::ZERO;
        // The camera looks down its -Z axis; OpenAL's listener "at" is where it faces.
        const Ogre::Vector3 frente = -orientacao.zAxis().normalisedCopy();
        const Ogre::Vector3 cima = orientacao.yAxis().normalisedCopy();
        const ALfloat orient[6] = {frente.x, frente.y, frente.z, cima.x, cima.y, cima.z};
        alListener3f(AL_POSITION, posicao.x, posicao.y, posicao.z);
        alListener3f(AL_VELOCITY, velocidade.x, velocidade.y, velocidade.z);
        alListenerfv(AL_ORIENTATION, orient);
        for (auto& c : canais) {
            if (!c->no)
                continue;
            // A finished sound lets go of its node, which may not outlive it.
            if (!c->Tocando()) {
                c->no = nullptr;
                continue;
            }
            const Ogre::Vector3 p = c->no->_getDerivedPosition();
            const Ogre::Vector3 v = dt > 0 ? (p - c->posicaoAnterior) / dt : Ogre::Vector3::ZERO;
            c->DefinirPosicao(p, v);
            c->posicaoAnterior = p;
        }
    }
    // Kept up to date without a context too, so an output opened later does not see one large jump
    // of the listener.
    posicaoOuvinteAnterior = posicao;
}

bool SoundManager::Misturar(short* destino, int amostras)
{
    if (!misturar || !dispositivo || amostras <= 0)
        return false;
    std::lock_guard<std::recursive_mutex> trava(mutex);
    // Mixing runs as fast as frames are drawn, not at the clock's pace: the streams
    // must be full before every piece.
    for (auto& c : canais)
        c->Reabastecer();
    // The loopback device advances only by what is rendered here. One call should ask for less
    // time than a full queue holds, 32768 frames at the stream's own rate, as no refill happens
    // during it.
    reinterpret_cast<LPALCRENDERSAMPLESSOFT>(misturar)(dispositivo, destino, amostras);
    return true;
}

void SoundManager::AtualizarFluxos()
{
    std::lock_guard<std::recursive_mutex> trava(mutex);
    for (auto& c : canais)
        c->Reabastecer();
}
