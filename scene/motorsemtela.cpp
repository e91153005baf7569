#include "scene/motorsemtela.h"

#include "project/nomerecurso.h"

#include <Ogre.h>
#include <OgreDefaultHardwareBufferManager.h>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <vector>

namespace {
Ogre::ResourceGroupManager& Grupos() { return Ogre::ResourceGroupManager::getSingleton(); }
} // namespace

bool RegistrarPastaRecursos(const QString& pasta)
{
    const QDir dir(pasta);
    if (!dir.exists())
        return false;
    std::vector<QString> pastas{dir.absolutePath()};
    for (size_t i = 0; i < pastas.size(); ++i) {
        Grupos().addResourceLocation(NomeRecurso::DeTexto(pastas[i]), "FileSystem");
        for (const QFileInfo& sub : QDir(pastas[i]).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            pastas.push_back(sub.absoluteFilePath());
    }
    return true;
}

MotorSemTela::MotorSemTela()
{
    registro = new Ogre::LogManager;
    registro->createLog("verificacao.log", true, false, true);
    raiz = new Ogre::Root("", "", "");
    // What a render system would bring: texture names resolve, vertices live in memory.
    texturas = new Ogre::DefaultTextureManager;
    buffers = new Ogre::DefaultHardwareBufferManager;
    // Root::initialise would do this with a window: the default material meshes fall back on.
    Ogre::MaterialManager::getSingleton().initialise();
    // and what particle scripts name: the renderer, the emitters and affectors of the plugin.
    Ogre::ParticleSystemManager::getSingleton()._initialise();
    try {
        raiz->loadPlugin(QUORVANE_DIR_PLUGINS "/Plugin_ParticleFX");
    } catch (const Ogre::Exception& e) {
        Ogre::LogManager::getSingleton().logMessage("Verificação: sem partículas: " + e.getDescription());
    }
    // Images decoded as the window decodes them: a texture is checked, not only named.
    try {
        raiz->loadPlugin(QUORVANE_DIR_PLUGINS "/Codec_STBI");
    } catch (const Ogre::Exception& e) {
        Ogre::LogManager::getSingleton().logMessage("Verificação: sem imagens: " + e.getDescription());
    }
}

MotorSemTela::~MotorSemTela()
{
    // As with a render system: resources unloaded first, its managers next, the root last.
    raiz->shutdown();
    delete texturas;
    delete raiz;
    delete buffers;
    delete registro;
}

void PrepararRecursos(const QString& pasta)
{
    // The lesson's own files first: of two files of one name the window loads the lesson's,
    // and the first location registered is the one the engine reads.
    RegistrarPastaRecursos(pasta);
    const QString programa = QCoreApplication::applicationDirPath();
    for (const QString& c : {programa + "/../../media", programa + "/../media", QStringLiteral("../../media"),
                             QStringLiteral("../media"), QStringLiteral("./media")})
        if (RegistrarPastaRecursos(c))
            break;
    try {
        Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
    } catch (const Ogre::Exception& e) {
        std::fprintf(stderr, "%s\n", e.getDescription().c_str());
    }
}

std::string RegistrarPastaModelo(const QString& pasta)
{
    auto& grupos = Ogre::ResourceGroupManager::getSingleton();
    const QString caminho = QDir(pasta).absolutePath();
    const std::string grupo =
        "Midia_" + QCryptographicHash::hash(caminho.toUtf8(), QCryptographicHash::Md5).toHex().left(12).toStdString();
    const std::string local = QFile::encodeName(caminho).toStdString();
    if (grupos.resourceGroupExists(grupo)) {
        // The folder may hold files written since it was indexed (the same model imported
        // again, in another unit): index it again.
        grupos.removeResourceLocation(local, grupo);
        grupos.addResourceLocation(local, "FileSystem", grupo);
        return grupo;
    }
    grupos.createResourceGroup(grupo);
    grupos.addResourceLocation(local, "FileSystem", grupo);
    try {
        grupos.initialiseResourceGroup(grupo);
    } catch (const Ogre::Exception& e) {
        Ogre::LogManager::getSingleton().logMessage("Midia: " + e.getDescription());
    }
    return grupo;
}

std::vector<std::string> RegistrarMidiaLicao(const QString& pastaMidia)
{
    std::vector<std::string> r;
    const QDir midia(pastaMidia);
    for (const QString& modelo : midia.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (!modelo.startsWith(QLatin1Char('.')))
            r.push_back(RegistrarPastaModelo(midia.filePath(modelo)));
    return r;
}

std::string RegistrarPacote(const QString& pasta, const QString& recursos)
{
    auto& grupos = Ogre::ResourceGroupManager::getSingleton();
    const std::string grupo = "Pacote_" + QFileInfo(pasta).fileName().toStdString();
    if (!grupos.resourceGroupExists(grupo)) {
        grupos.createResourceGroup(grupo);
        grupos.addResourceLocation(NomeRecurso::DeTexto(recursos), "FileSystem", grupo);
        try {
            grupos.initialiseResourceGroup(grupo);
        } catch (const Ogre::Exception& e) {
            // A script the program also has (the same material): the program's copy serves.
            Ogre::LogManager::getSingleton().logMessage("Pacote: " + e.getDescription());
        }
    }
    return grupo;
}

void LargarGrupo(const std::string& grupo)
{
    auto& grupos = Ogre::ResourceGroupManager::getSingleton();
    if (!grupo.empty() && grupos.resourceGroupExists(grupo))
        grupos.destroyResourceGroup(grupo);
}
