#include "verificacao/recursosogre.h"

#include <Ogre.h>

namespace {
Ogre::ResourceGroupManager& Grupos() { return Ogre::ResourceGroupManager::getSingleton(); }

bool Existe(const std::string& nome) { return !nome.empty() && Grupos().resourceExistsInAnyGroup(nome); }

// A file read as the engine reads it, but a read past its end is an error (the engine's
// own readers take a short read for the end of the data) and all of it must be read.
class LeituraEstrita : public Ogre::MemoryDataStream {
public:
    explicit LeituraEstrita(Ogre::DataStreamPtr& origem) : Ogre::MemoryDataStream(origem, true) {}
    size_t read(void* buf, size_t count) override
    {
        const size_t n = Ogre::MemoryDataStream::read(buf, count);
        // The readers look for one more block header at the end (an id and a size) and
        // take nothing there for the end, and read strings a buffer at a time, up to
        // whatever follows them; anything else short is a cut file.
        const bool texto = count == OGRE_STREAM_TEMP_SIZE - 1;
        if ((n > 0 && n < count && !texto) || (n == 0 && count > 0 && ++vazias > 2))
            OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "o arquivo termina no meio de um bloco", "LeituraEstrita");
        return n;
    }

private:
    int vazias = 0;
};

Ogre::DataStreamPtr Estrita(const std::string& nome)
{
    Ogre::DataStreamPtr origem = Grupos().openResource(nome, Grupos().findGroupContainingResource(nome));
    return Ogre::DataStreamPtr(new LeituraEstrita(origem));
}

// Whether the mesh file holds a whole mesh: read to its end, every sub-mesh's indices
// inside its vertices. The reason when it does not.
std::string ConferirMalha(const std::string& nome)
{
    static int n = 0;
    const std::string provisoria = "Verificacao_" + std::to_string(++n) + "_" + nome;
    auto& malhas = Ogre::MeshManager::getSingleton();
    Ogre::MeshPtr malha = malhas.createManual(provisoria, Ogre::RGN_DEFAULT);
    std::string erro;
    try {
        Ogre::DataStreamPtr dados = Estrita(nome);
        Ogre::MeshSerializer().importMesh(dados, malha.get());
        if (!dados->eof())
            erro = "sobram dados depois da malha";
        for (const Ogre::SubMesh* s : malha->getSubMeshes()) {
            const Ogre::VertexData* v = s->useSharedVertices ? malha->sharedVertexData : s->vertexData;
            const Ogre::IndexData* i = s->indexData;
            if (!v || !i || !erro.empty())
                break;
            if (i->indexCount == 0 || !i->indexBuffer)
                continue;
            const Ogre::HardwareIndexBufferSharedPtr& b = i->indexBuffer;
            if (i->indexStart + i->indexCount > b->getNumIndexes()) {
                erro = "índices além do fim";
                break;
            }
            const bool largo = b->getType() == Ogre::HardwareIndexBuffer::IT_32BIT;
            Ogre::HardwareBufferLockGuard trava(b, Ogre::HardwareBuffer::HBL_READ_ONLY);
            for (size_t k = i->indexStart; k < i->indexStart + i->indexCount; ++k) {
                const size_t indice = largo ? static_cast<const uint32_t*>(trava.pData)[k]
                                            : static_cast<const uint16_t*>(trava.pData)[k];
                if (indice >= v->vertexCount) {
                    erro = "um triângulo aponta um vértice que não existe";
                    break;
                }
            }
        }
    } catch (const Ogre::Exception& e) {
        erro = e.getDescription();
    } catch (const std::exception& e) {
        erro = e.what();
    }
    while (malha->getNumSubMeshes() > 0)
        malha->destroySubMesh(0);
    malhas.remove(malha);
    return erro;
}

std::string ConferirEsqueleto(const std::string& nome)
{
    static int n = 0;
    auto& esqueletos = Ogre::SkeletonManager::getSingleton();
    static struct : Ogre::ManualResourceLoader {
        void loadResource(Ogre::Resource*) override {}
    } semCarga;
    Ogre::SkeletonPtr esqueleto =
        esqueletos.create("Verificacao_" + std::to_string(++n) + "_" + nome, Ogre::RGN_DEFAULT, true, &semCarga);
    std::string erro;
    try {
        esqueleto->load();
        Ogre::DataStreamPtr dados = Estrita(nome);
        Ogre::SkeletonSerializer().importSkeleton(dados, esqueleto.get());
        if (!dados->eof())
            erro = "sobram dados depois do esqueleto";
    } catch (const Ogre::Exception& e) {
        erro = e.getDescription();
    } catch (const std::exception& e) {
        erro = e.what();
    }
    esqueletos.remove(esqueleto);
    return erro;
}

RecursosLicao::Malha LerMalha(const std::string& nome)
{
    RecursosLicao::Malha m;
    if (!Existe(nome))
        return m;
    // Present is not enough: the engine reads a damaged file without a word, and the
    // window then draws garbage or falls over.
    m.erro = ConferirMalha(nome);
    if (!m.erro.empty())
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
            if (const std::string erro = ConferirEsqueleto(m.esqueleto); !erro.empty()) {
                m.erro = "o esqueleto \"" + m.esqueleto + "\": " + erro;
                m.lida = false;
                return m;
            }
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

