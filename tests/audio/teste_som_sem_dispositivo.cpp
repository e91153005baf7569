// Without an audio device the program runs silently and every call answers as usual.
#include "audio/soundmanager.h"
#include "tests/audio/ambiente_som.h"

#include <Ogre.h>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sndfile.h>

namespace {

// Runs the sound manager while OpenAL has no backend to open, and checks that it logs the missing
// device once, still registers sounds and answers a play with no channel. The Ogre root comes
// first because it creates the log and resource managers the test uses. The listener gathers the
// log lines to be counted, and outlives the root, whose log holds a pointer to it.
struct Registro : Ogre::LogListener {
    std::vector<std::string> linhas;
    void messageLogged(const Ogre::String& m, Ogre::LogMessageLevel, bool, const Ogre::String&, bool&) override
    {
        linhas.push_back(m);
    }
};

TEST(SomSemDispositivo, SegueEmSilencio)
{
    // No backend by that name: OpenAL opens no device.
    qputenv("ALSOFT_DRIVERS", "nenhum_dispositivo");
    // A configuration file named by this variable could bring in settings of its own.
    qunsetenv("ALSOFT_CONF");
    QTemporaryDir pasta;
    QDir().mkpath(pasta.filePath("audio"));
    AmbienteSom::EscreverTom(pasta.filePath("audio/tom.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0.5, 440);

    auto* root = new Ogre::Root("", "", pasta.filePath("som.log").toStdString());
    Registro registro;
    Ogre::LogManager::getSingleton().getDefaultLog()->addListener(&registro);
    Ogre::ResourceGroupManager::getSingleton().addResourceLocation(pasta.filePath("audio").toStdString(),
                                                                   "FileSystem", "audio");
    Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
    Ogre::SceneNode* no = root->createSceneManager()->getRootSceneNode()->createChildSceneNode();
    {
        // The inner scope destroys the manager while the root still exists, and lets the singleton
        // pointer be checked afterwards.
        SoundManager som;
        EXPECT_EQ(SoundManager::getSingletonPtr(), &som);
        EXPECT_NO_THROW(som.Inicializar());
        EXPECT_NO_THROW(som.Inicializar());
        EXPECT_TRUE(som.SemDispositivo());
        const auto avisos = std::count_if(registro.linhas.begin(), registro.linhas.end(), [](const std::string& l) {
            return l.find("sem som") != std::string::npos;
        });
        EXPECT_EQ(avisos, 1) << "said once in the log";

        const int indice = som.CreateSound("tom.wav", 2);
        // Indices start above zero because 0 is the answer for a file that is not found.
        EXPECT_GT(indice, 0) << "sounds are still registered";
        EXPECT_EQ(som.CreateSound("tom.wav", 2), indice);
        EXPECT_EQ(som.CreateSound("outro.wav", 2), 0);
        // Starts at 5 so that the -1 below must have been written by the call.
        int canal = 5;
        som.PlaySound(indice, no, canal);
        EXPECT_EQ(canal, -1);
        som.PausarSom(canal, true);
        som.StopSound(canal);
        EXPECT_EQ(canal, -1);
        EXPECT_EQ(som.ObterCanal(0), nullptr);
        som.AtualizarOuvinte(no, 0.016f);
        som.AtualizarFluxos();
    }
    EXPECT_EQ(SoundManager::getSingletonPtr(), nullptr);
    delete root;
}

} // namespace
