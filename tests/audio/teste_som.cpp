// The sound manager playing through OpenAL's wave writer: what is played is
// measured in the written file.
#include "audio/canalsom.h"
#include "audio/soundmanager.h"
#include "tests/audio/ambiente_som.h"

#include <Ogre.h>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sndfile.h>

namespace {

// One engine and one sound manager serve all the tests, so sounds registered by one test are still
// there in the next.
Ogre::Root* root = nullptr;
SoundManager* som = nullptr;
Ogre::SceneManager* cena = nullptr;
QTemporaryDir* pasta = nullptr;
QString saida;

// Keeps every log line, since the manager reports some failures only there besides returning 0.
struct Registro : Ogre::LogListener {
    std::vector<std::string> linhas;
    void messageLogged(const Ogre::String& m, Ogre::LogMessageLevel, bool, const Ogre::String&, bool&) override
    {
        linhas.push_back(m);
    }
    bool Contem(const std::string& texto) const
    {
        // Compares whole lines, so the expected text must be the complete message.
        return std::find(linhas.begin(), linhas.end(), texto) != linhas.end();
    }
} registro;

class AmbienteTeste : public ::testing::Environment {
public:
    void SetUp() override
    {
        pasta = new QTemporaryDir;
        saida = pasta->filePath("saida.wav");
        // Comes before the SoundManager is created, because OpenAL reads these settings when audio
        // starts.
        AmbienteSom::UsarSaidaWave(saida);
        const QString audio = pasta->filePath("audio");
        QDir().mkpath(audio);
        using AmbienteSom::EscreverTom;
        // Two seconds outlast the listening done in the tests that use this tone, so silence there
        // means the sound was stopped or paused, not that it ran out.
        EscreverTom(audio + "/tom440.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2.0, 440);
        EscreverTom(audio + "/tom_estereo.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2.0, 330, 2);
        EscreverTom(audio + "/curto.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0.15, 660);
        EscreverTom(audio + "/tom.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1.0, 520);
        EscreverTom(audio + "/tom.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1.0, 550);
        // Beside the "audio" folder, not in it: no sound name may reach it.
        EscreverTom(pasta->filePath("fora.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1.0, 440);
        // A file that is found but cannot be decoded, to tell a failed load from a missing name.
        QFile lixo(audio + "/lixo.wav");
        lixo.open(QIODevice::WriteOnly);
        lixo.write("isto nao e som");
        lixo.close();
        // More files than the 100 records the manager starts with, silent and very short because
        // they are only registered.
        for (int i = 0; i < 110; ++i)
            EscreverTom(audio + QStringLiteral("/d%1.wav").arg(i), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0.01, 0);

        root = new Ogre::Root("", "", pasta->filePath("som.log").toStdString());
        // Listens before the manager exists, so its initialisation message is caught too.
        Ogre::LogManager::getSingleton().getDefaultLog()->addListener(&registro);
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(audio.toStdString(), "FileSystem", "audio");
        Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
        cena = root->createSceneManager();
        som = new SoundManager;
        som->Inicializar();
    }
    void TearDown() override
    {
        // The manager goes first, while the engine it uses still exists. The folder goes last
        // because its removal deletes the log and the written sound.
        delete som;
        delete root;
        delete pasta;
    }
};
// Registered before main runs the tests; GoogleTest calls SetUp ahead of the first one and owns
// the object.
const auto* ambiente = ::testing::AddGlobalTestEnvironment(new AmbienteTeste);

// Lets the wave writer write `segundos` more of output, feeding streams as a frame
// loop would.
long Esperar(double segundos)
{
    return AmbienteSom::EsperarSaida(saida, segundos, [] { som->AtualizarFluxos(); });
}

// The level of what is written during the next `segundos` of output.
AmbienteSom::Nivel Ouvir(double segundos)
{
    return AmbienteSom::OuvirAdiante(saida, segundos, [] { som->AtualizarFluxos(); });
}

Ogre::SceneNode* Ouvinte()
{
    // Created on the first call, since the scene exists only after SetUp. It faces -Z, which puts
    // negative X on its left.
    static Ogre::SceneNode* no = [] {
        Ogre::SceneNode* n = cena->getRootSceneNode()->createChildSceneNode("Ouvinte");
        n->lookAt(Ogre::Vector3(0, 0, -10), Ogre::Node::TS_WORLD, Ogre::Vector3::NEGATIVE_UNIT_Z);
        return n;
    }();
    return no;
}

TEST(Som, DispositivoAbertoEInicializado)
{
    ASSERT_FALSE(som->SemDispositivo()) << "the tests need OpenAL's wave writer";
    EXPECT_TRUE(registro.Contem("SoundManager Initialized"));
    // Shows that the writer's output is really silent, so the levels measured later come from the
    // sounds played.
    EXPECT_LT(Ouvir(0.2).Total(), 0.001) << "silence before anything plays";
}

TEST(Som, NarracaoEOuvidaEmTodosOsFormatos)
{
    for (const char* arquivo : {"tom440.wav", "tom.ogg", "tom.flac", "tom_estereo.wav"}) {
        SCOPED_TRACE(arquivo);
        // These sounds have no node, so both sides must be heard, even from a mono file.
        const int indice = som->CreateSound(arquivo, 3);
        ASSERT_GT(indice, 0);
        int canal = -1;
        som->PlaySound(indice, nullptr, canal);
        ASSERT_NE(canal, -1);
        const AmbienteSom::Nivel n = Ouvir(0.3);
        EXPECT_GT(n.esquerda, 0.05);
        EXPECT_GT(n.direita, 0.05);
        som->StopSound(canal);
        // StopSound takes the handle by reference and clears it.
        EXPECT_EQ(canal, -1);
        EXPECT_LT(Ouvir(0.2).Total(), 0.001) << "stopped";
    }
}

TEST(Som, SomAEsquerdaSoaMaisNoCanalEsquerdo)
{
    som->AtualizarOuvinte(Ouvinte(), 0.016f);
    Ogre::SceneNode* fonte = cena->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(-5, 0, 0));
    const int indice = som->CreateSound("tom440.wav", 1);
    ASSERT_GT(indice, 0);
    int canal = -1;
    som->PlaySound(indice, fonte, canal);
    ASSERT_NE(canal, -1);
    const AmbienteSom::Nivel esquerda = Ouvir(0.3);
    EXPECT_GT(esquerda.esquerda, 0.02);
    // Only the ratio between the sides shows direction; the level alone could come from a centred
    // sound.
    EXPECT_GT(esquerda.esquerda, 2 * esquerda.direita);

    // The source moves to the right and follows its node at the next update.
    fonte->setPosition(5, 0, 0);
    // Moving the node is not enough: the manager reads positions in this call.
    som->AtualizarOuvinte(Ouvinte(), 0.016f);
    const AmbienteSom::Nivel direita = Ouvir(0.3);
    EXPECT_GT(direita.direita, 2 * direita.esquerda);
    som->StopSound(canal);
}

TEST(Som, PausaSilenciaERetoma)
{
    const int indice = som->CreateSound("tom440.wav", 3);
    int canal = -1;
    som->PlaySound(indice, nullptr, canal);
    ASSERT_NE(canal, -1);
    EXPECT_GT(Ouvir(0.2).Total(), 0.05);
    som->PausarSom(canal, true);
    EXPECT_LT(Ouvir(0.3).Total(), 0.001);
    // A paused channel still counts as playing, which keeps it from looking free.
    EXPECT_TRUE(som->ObterCanal(canal)->Tocando()) << "a paused channel is kept";
    som->PausarSom(canal, false);
    EXPECT_GT(Ouvir(0.2).Total(), 0.05);
    som->StopSound(canal);
}

TEST(Som, LacoContinuaAlemDaDuracao)
{
    // Types 2 and 4 loop, while type 3, used further down, plays once.
    for (int tipo : {2, 4}) {
        SCOPED_TRACE(tipo);
        const int indice = som->CreateSound("curto.wav", tipo);  // 0.15 s long
        int canal = -1;
        som->PlaySound(indice, nullptr, canal);
        ASSERT_NE(canal, -1);
        // With the 0.1 s margin inside Ouvir, the level is taken from about 0.6 s to 0.9 s,
        // several lengths of the 0.15 s sound.
        Esperar(0.5);
        EXPECT_GT(Ouvir(0.3).Total(), 0.02) << "still sounding well past its length";
        som->StopSound(canal);
    }
    // Without the loop it ends, and the channel is free again.
    const int indice = som->CreateSound("curto.wav", 3);
    int canal = -1;
    som->PlaySound(indice, nullptr, canal);
    Esperar(0.5);
    EXPECT_LT(Ouvir(0.2).Total(), 0.001);
    // The handle of an ended sound still finds its channel until another sound takes it.
    EXPECT_FALSE(som->ObterCanal(canal)->Tocando());
}

TEST(Som, TocarDeNovoNoMesmoNoNaoReinicia)
{
    Ogre::SceneNode* no = cena->getRootSceneNode()->createChildSceneNode();
    const int indice = som->CreateSound("tom440.wav", 1);
    int canal = -1;
    som->PlaySound(indice, no, canal);
    ASSERT_NE(canal, -1);
    Esperar(0.3);
    // After 0.3 s of output the 2 s tone is well under way and far from its end, so a restart
    // would show as a smaller position.
    const float antes = som->ObterCanal(canal)->Posicao();
    const int primeiro = canal;
    som->PlaySound(indice, no, canal);
    EXPECT_EQ(canal, primeiro);
    EXPECT_GE(som->ObterCanal(canal)->Posicao(), antes) << "not restarted";
    // Rules out a position stuck at zero, with which the check above would also hold.
    EXPECT_GT(antes, 0.2f);
    som->StopSound(canal);
}

TEST(Som, RegistrosPorArquivoETipo)
{
    // A record belongs to a file and type together: the same pair gives the same number, another
    // type a new one.
    const int a = som->CreateSound("tom440.wav", 1);
    EXPECT_EQ(som->CreateSound("tom440.wav", 1), a);
    const int b = som->CreateSound("tom440.wav", 2);
    EXPECT_NE(b, a);
    EXPECT_GT(b, 0);

    EXPECT_EQ(som->CreateSound("nao_existe.wav", 1), 0);
    EXPECT_TRUE(registro.Contem("SoundManager::CreateSound could not find sound 'nao_existe.wav'"));
    EXPECT_EQ(som->CreateSound("tom440.wav", 7), 0);
    EXPECT_TRUE(registro.Contem("SoundManager::CreateSound could not load sound 'tom440.wav' (invalid soundType)"));
    EXPECT_EQ(som->CreateSound("lixo.wav", 3), 0);
    // Asked twice on purpose: the first failure must not leave a record that the second call would
    // return.
    EXPECT_EQ(som->CreateSound("lixo.wav", 3), 0) << "a failed load is not found again as if loaded";

    int canal = -1;
    som->PlaySound(0, nullptr, canal);
    EXPECT_EQ(canal, -1) << "sound 0 plays nothing";
    som->StopSound(canal);
    som->PausarSom(-1, true);
    EXPECT_EQ(som->ObterCanal(-1), nullptr);
}

TEST(Som, OCentesimoSomAumentaOsRegistros)
{
    EXPECT_EQ(som->TamanhoRegistros(), 100);
    int ultimo = 0;
    // Earlier tests may already hold records, so the loop stops at number 99 rather than after a
    // fixed count. It needs at most d0 to d98, which leaves d109 unregistered for the step that
    // makes the records grow from 100 to 120.
    for (int i = 0; i < 110 && ultimo < 99; ++i)
        ultimo = som->CreateSound("d" + std::to_string(i) + ".wav", 1);
    ASSERT_EQ(ultimo, 99);
    EXPECT_EQ(som->TamanhoRegistros(), 100);
    EXPECT_EQ(som->CreateSound("d109.wav", 1), 100);
    EXPECT_EQ(som->TamanhoRegistros(), 120);
    EXPECT_TRUE(registro.Contem(
        "SoundManager::IncrementNextSoundInstanceIndex increasing size of soundInstanceVector to 120"));
    EXPECT_EQ(som->CreateSound("tom440.wav", 1), som->CreateSound("tom440.wav", 1)) << "older records survive";
}

// Waits without feeding anything, as when no frame is drawn for a while.
// Output written while nobody calls the manager.
void Parado(double segundos) { AmbienteSom::EsperarSaida(saida, segundos); }

TEST(Som, CanalDevolvidoNaoAlcancaOSomSeguinte)
{
    const int curto = som->CreateSound("curto.wav", 3);  // 0.15 s
    int antigo = -1;
    som->PlaySound(curto, nullptr, antigo);
    ASSERT_NE(antigo, -1);
    // By now the 0.15 s sound has ended and its channel can be given away.
    Esperar(0.5);
    ASSERT_FALSE(som->ObterCanal(antigo)->Tocando());

    // The next sound takes the freed channel; the old handle must not reach it.
    int novo = -1;
    som->PlaySound(som->CreateSound("tom440.wav", 4), nullptr, novo);
    ASSERT_NE(novo, -1);
    // The channel may be the same but the handle must differ; that is how an old handle can be
    // recognised and refused.
    EXPECT_NE(novo, antigo);
    EXPECT_EQ(som->ObterCanal(antigo), nullptr);
    som->PausarSom(antigo, true);
    // StopSound changes its argument, so it gets a copy; it must clear it without stopping the new
    // sound.
    int copia = antigo;
    som->StopSound(copia);
    EXPECT_EQ(copia, -1);
    ASSERT_NE(som->ObterCanal(novo), nullptr);
    EXPECT_TRUE(som->ObterCanal(novo)->Tocando());
    EXPECT_FALSE(som->ObterCanal(novo)->Pausado());
    EXPECT_GT(Ouvir(0.2).Total(), 0.05) << "the later sound plays on";
    som->StopSound(novo);
}

TEST(Som, SomPosicionadoTerminadoSoltaONo)
{
    som->AtualizarOuvinte(Ouvinte(), 0.016f);
    Ogre::SceneNode* no = cena->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(2, 0, 0));
    int canal = -1;
    som->PlaySound(som->CreateSound("curto.wav", 1), no, canal);
    ASSERT_NE(canal, -1);
    Esperar(0.5);
    // The node is released by this update, once it finds the sound ended, which is why it comes
    // before the node is destroyed.
    som->AtualizarOuvinte(Ouvinte(), 0.016f);
    EXPECT_EQ(som->ObterCanal(canal)->no, nullptr) << "the ended sound let go of its node";
    cena->destroySceneNode(no);
    // An update after the destruction would reach a dead node if a channel still held it.
    som->AtualizarOuvinte(Ouvinte(), 0.016f);

    // A node that goes away while its sound loops takes the sound with it.
    Ogre::SceneNode* outro = cena->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(-2, 0, 0));
    int laco = -1;
    som->PlaySound(som->CreateSound("curto.wav", 2), outro, laco);
    ASSERT_NE(laco, -1);
    // Must come before destroySceneNode: a looping sound does not end by itself, so no update
    // would release the node.
    som->SoltarNo(outro);
    cena->destroySceneNode(outro);
    EXPECT_FALSE(som->ObterCanal(laco)->Tocando());
    EXPECT_EQ(som->ObterCanal(laco)->no, nullptr);
    som->AtualizarOuvinte(Ouvinte(), 0.016f);
}

TEST(Som, FluxoContinuaSemQuadros)
{
    int canal = -1;
    som->PlaySound(som->CreateSound("tom440.wav", 3), nullptr, canal);  // 2 s, streamed
    ASSERT_NE(canal, -1);
    const long inicio = AmbienteSom::QuadrosEscritos(saida);
    // Nobody refills by hand for 1.6 s: the manager must keep the stream fed itself.
    Parado(1.6);
    const long fim = AmbienteSom::QuadrosEscritos(saida);
    ASSERT_GT(fim - inicio, 44100);
    // 1.6 s is 70560 frames and 22050 is half a second, so this measures the stretch from about
    // 1.1 s on, still inside the 2 s tone.
    EXPECT_GT(AmbienteSom::Medir(saida, fim - 22050, fim).Total(), 0.05) << "still sounding after 1.1 s";
    som->StopSound(canal);
}

TEST(Som, NomeSoAchaArquivosDosGrupos)
{
    // Both relative names lead to the tone written beside the folder. The log must say "could not
    // find", which shows that the name was refused before any attempt to load it.
    for (const char* nome : {"../fora.wav", "../audio/../fora.wav", "/etc/passwd"}) {
        EXPECT_EQ(som->CreateSound(nome, 3), 0) << nome;
        EXPECT_TRUE(registro.Contem(std::string("SoundManager::CreateSound could not find sound '") + nome + "'"))
            << nome;
    }
    EXPECT_GT(som->CreateSound("tom440.wav", 3), 0);
}

} // namespace
