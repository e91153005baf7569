#include "verificacao/recursosogre.h"

#include "project/nomerecurso.h"

#include <Ogre.h>
#include <OgreDefaultHardwareBufferManager.h>
#include <QDir>
#include <QFileInfo>

namespace {
Ogre::ResourceGroupManager& Grupos() { return Ogre::ResourceGroupManager::getSingleton(); }

bool Existe(const std::string& nome) { return !nome.empty() && Grupos().resourceExistsInAnyGroup(nome); }

RecursosLicao::Malha LerMalha(const std::string& nome)
{
    RecursosLicao::Malha m;
    if (!Existe(nome))
        return m;
    try {
        Ogre::MeshPtr malha =
            Ogre::MeshManager::getSingleton().load(nome, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
        m.lida = true;
        for (const Ogre::SubMesh* s : malha->getSubMeshes())
            if (!s->getMaterialName().empty())
                m.materiais.push_back(s->getMaterialName());
        m.esqueleto = malha->getSkeletonName();
        if (!m.esqueleto.empty() && Existe(m.esqueleto))
            if (const Ogre::SkeletonPtr& esqueleto = malha->getSkeleton()) {
                m.esqueletoLido = true;
                for (unsigned short i = 0; i < esqueleto->getNumAnimations(); ++i)
                    m.animacoes.push_back(esqueleto->getAnimation(i)->getName());
            }
    } catch (const Ogre::Exception& e) {
        Ogre::LogManager::getSingleton().logMessage("Verificação: a malha " + nome + " não foi lida: " + e.getDescription());
        m.lida = false;
    }
    return m;
}

bool LerMaterial(const std::string& nome, std::vector<std::string>& texturas)
{
    Ogre::MaterialPtr material =
        Ogre::MaterialManager::getSingleton().getByName(nome, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    if (!material)
        return false;
    for (const Ogre::Technique* t : material->getTechniques())
        for (const Ogre::Pass* p : t->getPasses())
            for (const Ogre::TextureUnitState* u : p->getTextureUnitStates())
                for (unsigned i = 0; i < u->getNumFrames(); ++i)
                    if (!u->getFrameTextureName(i).empty())
                        texturas.push_back(u->getFrameTextureName(i));
    return true;
}
} // namespace

RecursosLicao RecursosOgre(std::vector<std::string> documentos)
{
    RecursosLicao r;
    r.existe = Existe;
    r.malha = LerMalha;
    r.material = LerMaterial;
    r.documentos = std::move(documentos);
    return r;
}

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
