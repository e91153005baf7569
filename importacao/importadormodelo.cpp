/*
 * Turns a 3D model file into engine meshes, skeletons, a material script and textures in one
 * folder. Importar runs the reader program as a second process under limits, writing into a
 * temporary folder; Ler is the reading itself, from Assimp's scene to a ModeloImportado; Relatorio
 * puts that model into text lines and LerRelatorio parses and checks them. The temporary folder is
 * renamed into place only after the report has passed. File and material names carry a mark made
 * from the content, by which Importar recognises an import already in the media folder.
 */
#include "importacao/importadormodelo.h"

#include "base/preferencias.h"
#include "base/processos.h"
#include "project/nomexml.h"

#include <OgreDataStream.h>
#include <OgreHardwareBufferManager.h>
#include <OgreImage.h>
#include <OgreMaterial.h>
#include <OgreMaterialManager.h>
#include <OgreMatrix4.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreMeshSerializer.h>
#include <OgreResourceGroupManager.h>
#include <OgreSkeleton.h>
#include <OgreSkeletonManager.h>
#include <OgreSkeletonSerializer.h>
#include <OgreAnimation.h>
#include <OgreBone.h>
#include <OgreKeyFrame.h>
#include <OgreSubMesh.h>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <sys/stat.h>
#include <assimp/DefaultIOSystem.h>
#include <assimp/DefaultLogger.hpp>
#include <assimp/LogStream.hpp>
#include <assimp/Importer.hpp>
#include <assimp/ProgressHandler.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <memory>
#include <set>

namespace {

// Triangles only, normals where the file has none, shared vertices joined, degenerate
// faces dropped (with the points and lines they become), texture rows as the engine reads them.
constexpr unsigned kPosProcessamento = aiProcess_Triangulate | aiProcess_GenSmoothNormals |
                                       aiProcess_JoinIdenticalVertices | aiProcess_SortByPType |
                                       aiProcess_FindDegenerates | aiProcess_FlipUVs |
                                       aiProcess_ValidateDataStructure;

// Meshes, skeletons and provisional materials are made, looked up and removed under this group, so
// clearing an old name is aimed at the import's own resources.
const char* const kGrupoRecursos = "Importacao";

// Has to run before ReadFile, because the post-processing steps take their settings from the
// importer. Ler and TriangulosLidos both go through it, so their triangle counts follow the same
// rules.
void Configurar(Assimp::Importer& leitor)
{
    // SortByPType splits a mixed mesh by kind of primitive and discards the kinds named here.
    leitor.SetPropertyInteger(AI_CONFIG_PP_SBP_REMOVE, aiPrimitiveType_POINT | aiPrimitiveType_LINE);
    // Without this the library keeps a degenerate triangle as a line or a point instead of
    // dropping it.
    leitor.SetPropertyBool(AI_CONFIG_PP_FD_REMOVE, true);
}

QString Texto(const std::string& s) { return QString::fromUtf8(s.c_str()); }

// What the library warns of while it reads a file (faces dropped, files missing): the
// author hears of it in the import's summary. Each message once, at most a few.
class AvisosBiblioteca : public Assimp::LogStream {
public:
    static constexpr int kMaximo = 20;
    AvisosBiblioteca()
    {
        // The logger is one for the whole process. If somebody has already made one, this object
        // just attaches to it and leaves its life to its owner.
        if (Assimp::DefaultLogger::isNullLogger()) {
            // No file and no console of its own: only what is attached here.
            Assimp::DefaultLogger::create("", Assimp::Logger::NORMAL, 0);
            criado = true;
        }
        Assimp::DefaultLogger::get()->attachStream(this, Assimp::Logger::Warn | Assimp::Logger::Err);
    }
    // Gives the stream back before the object dies; a stream still attached belongs to the logger,
    // which would write to it and delete it later.
    ~AvisosBiblioteca() override
    {
        // The severities must be the same as in attachStream: the stream leaves the logger only
        // when none of its severities remain.
        Assimp::DefaultLogger::get()->detachStream(this, Assimp::Logger::Warn | Assimp::Logger::Err);
        if (criado)
            Assimp::DefaultLogger::kill();
    }
    // A copy would detach a stream that was never attached, and might kill the logger a second
    // time.
    AvisosBiblioteca(const AvisosBiblioteca&) = delete;
    AvisosBiblioteca& operator=(const AvisosBiblioteca&) = delete;

    void write(const char* mensagem) override
    {
        // "Warn,  T0: text": the text alone.
        QString texto = QString::fromUtf8(mensagem).trimmed();
        // In the example the ": " is at index 9, so the text starts at 11. A ": " at 16 or later
        // belongs to the message itself, which then stays whole.
        if (const qsizetype i = texto.indexOf(QStringLiteral(": ")); i >= 0 && i < 16)
            texto = texto.mid(i + 2).trimmed();
        // Empty texts, repeats and whatever comes after the twentieth message are dropped
        // silently.
        if (!texto.isEmpty() && !mensagens.contains(texto) && mensagens.size() < kMaximo)
            mensagens << texto;
    }
    QStringList mensagens;

private:
    // True when the constructor made the logger, which is then killed in the destructor.
    bool criado = false;
};

// A valid element name, in the project's 8-bit text (accented letters kept where it can).
std::string NomeValido(const std::string& utf8, const std::string& reserva)
{
    // Characters outside Latin-1 are lost here, before Corrigido sees the name.
    QByteArray latin = QString::fromUtf8(utf8.c_str()).toLatin1();
    std::string nome = NomeXml::Corrigido(latin.toStdString());
    // `reserva` comes back as given, without going through Corrigido; TriangulosLidos passes an
    // empty one on purpose, to gather nodes without a name.
    return nome.empty() ? reserva : nome;
}

// A resource's name (file, material): the engine knows files by the file system's bytes
// and the project keeps 8-bit text, so these stay plain ASCII (accents dropped, other
// characters '_') and mean the same bytes everywhere.
std::string NomeArquivo(const QString& texto)
{
    std::string r;
    // Decomposition splits an accented letter into the plain letter and a combining mark, and the
    // mark is skipped below: "Peça 1" becomes "Peca_1".
    for (const QChar c : texto.normalized(QString::NormalizationForm_D)) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        const char a = c.toLatin1();
        // The test on unicode() keeps accented Latin-1 letters from passing isalnum under some
        // locales; the uchar cast avoids handing it a negative value. A name that went through
        // once comes out the same the second time, and LerRelatorio relies on that to check names.
        r += c.unicode() < 128 && (std::isalnum(uchar(a)) || a == '_' || a == '-' || a == '.') ? a : '_';
    }
    return r;
}

// Takes one character per byte, so it is for the project's 8-bit names. UTF-8 bytes would come out
// wrong: "é" as C3 A9 would give "A_".
std::string NomeArquivo(const std::string& latin1) { return NomeArquivo(QString::fromLatin1(latin1.c_str())); }

// Gives `base`, or the first free of base_2, base_3 and so on, and reserves it in `usados`: asking
// for "Osso" twice gives "Osso" and then "Osso_2".
std::string Unico(const std::string& base, std::set<std::string>& usados)
{
    std::string nome = base;
    // insert both tests and reserves the name, so the loop ends with the returned name already in
    // the set.
    for (int n = 2; !usados.insert(nome).second; ++n)
        nome = base + "_" + std::to_string(n);
    return nome;
}

Ogre::Affine3 Matriz(const aiMatrix4x4& m)
{
    // Both libraries name the elements row by row with the translation in the fourth column (a4,
    // b4, c4), so nothing is transposed.
    return Ogre::Affine3(Ogre::Matrix4(m.a1, m.a2, m.a3, m.a4, m.b1, m.b2, m.b3, m.b4, m.c1, m.c2, m.c3, m.c4, m.d1,
                                       m.d2, m.d3, m.d4));
}

// One material's part of a mesh: position, normal and texture coordinate per vertex.
struct Sub {
    std::vector<float> vertices;  // 8 per vertex
    // Three per triangle, counted from the first vertex of this Sub, not of the aiMesh they came
    // from.
    std::vector<uint32_t> indices;
    // The name as it stands in the material script; the written mesh refers to it by this text.
    std::string material;
    // One entry per vertex and bone with a weight above zero; vertexIndex counts as in `indices`.
    // Stays empty for a rigid part.
    std::vector<Ogre::VertexBoneAssignment> ossos;
};

// `osso` gives a bone's handle in the part's skeleton, or -1.
void Acrescentar(Sub& s, const aiMesh* m, const Ogre::Affine3& posicao, const Ogre::Matrix3& normal,
                 const std::function<int(const aiBone*)>& osso = {})
{
    // Several aiMesh with one material end up in the same Sub. With 24 vertices already there (192
    // floats), vertex 0 of the new mesh becomes 24. It must be taken before the vertices below are
    // added, since bones and faces both count from it.
    const uint32_t base = uint32_t(s.vertices.size() / 8);
    if (osso)
        for (unsigned b = 0; b < m->mNumBones; ++b) {
            const int handle = osso(m->mBones[b]);
            // A bone without a node in the tree has no place in the skeleton, so its weights are
            // left out.
            if (handle < 0)
                continue;
            for (unsigned w = 0; w < m->mBones[b]->mNumWeights; ++w) {
                const aiVertexWeight& peso = m->mBones[b]->mWeights[w];
                Ogre::VertexBoneAssignment a;
                a.vertexIndex = base + peso.mVertexId;
                a.boneIndex = Ogre::ushort(handle);
                a.weight = peso.mWeight;
                // A zero weight moves nothing and would only take up one of the vertex's
                // assignments.
                if (a.weight > 0)
                    s.ossos.push_back(a);
            }
        }
    for (unsigned v = 0; v < m->mNumVertices; ++v) {
        const Ogre::Vector3 p = posicao * Ogre::Vector3(m->mVertices[v].x, m->mVertices[v].y, m->mVertices[v].z);
        Ogre::Vector3 n = m->HasNormals() ? normal * Ogre::Vector3(m->mNormals[v].x, m->mNormals[v].y, m->mNormals[v].z)
                                          : Ogre::Vector3::UNIT_Y;
        // The inverse scale in `normal` changes the length: a scale of 2 leaves a normal of 0.5,
        // which is brought back to 1 here.
        n.normalise();
        // Just the first set of texture coordinates is used; a mesh without one gets (0, 0), which
        // keeps the 8 floats per vertex.
        const float u = m->HasTextureCoords(0) ? m->mTextureCoords[0][v].x : 0.0f;
        const float t = m->HasTextureCoords(0) ? m->mTextureCoords[0][v].y : 0.0f;
        s.vertices.insert(s.vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z, u, t});
    }
    // Faces without exactly three corners are skipped, for EscreverMalha writes the indices as a
    // triangle list.
    for (unsigned f = 0; f < m->mNumFaces; ++f)
        if (m->mFaces[f].mNumIndices == 3)
            for (unsigned k = 0; k < 3; ++k)
                s.indices.push_back(base + m->mFaces[f].mIndices[k]);
}

void GrupoRecursos()
{
    auto& grupos = Ogre::ResourceGroupManager::getSingleton();
    // Creating a group that exists throws in the engine, and this is called for every mesh and
    // skeleton.
    if (!grupos.resourceGroupExists(kGrupoRecursos))
        grupos.createResourceGroup(kGrupoRecursos);
}

// The sub-meshes as an engine mesh, written to `caminho`, linked to `esqueleto` (a
// skeleton resource of the import's group) when there is one.
// Returns the mesh's own box.
Ogre::AxisAlignedBox EscreverMalha(const std::string& nome, const std::vector<Sub>& subs, const QString& caminho,
                                   const std::string& esqueleto = {})
{
    GrupoRecursos();
    Ogre::MeshManager& malhas = Ogre::MeshManager::getSingleton();
    // createManual throws on a name already taken, for instance by an earlier attempt that stopped
    // on an exception before its own clean-up.
    if (malhas.resourceExists(nome, kGrupoRecursos))
        malhas.remove(nome, kGrupoRecursos);
    Ogre::MeshPtr malha = malhas.createManual(nome, kGrupoRecursos);
    Ogre::AxisAlignedBox caixa;
    float raio = 0;
    auto& buffers = Ogre::HardwareBufferManager::getSingleton();
    // The materials created below, and not those found, so that the end of the method removes just
    // its own.
    std::vector<Ogre::MaterialPtr> provisorios;
    for (const Sub& s : subs) {
        // Such a Sub has nothing to draw and would ask the engine for an index buffer of size
        // zero.
        if (s.indices.empty())
            continue;
        Ogre::SubMesh* sub = malha->createSubMesh();
        sub->useSharedVertices = false;
        // The sub-mesh owns this object and frees it when destroySubMesh takes it away.
        sub->vertexData = new Ogre::VertexData();
        Ogre::VertexDeclaration* decl = sub->vertexData->vertexDeclaration;
        // Offsets in bytes within one vertex: 3 floats of position, 3 of normal from 12, 2 of
        // texture from 24, 32 in all. They must change together with the 8 floats of Sub::vertices
        // and the 32 given to createVertexBuffer.
        decl->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
        decl->addElement(0, 12, Ogre::VET_FLOAT3, Ogre::VES_NORMAL);
        decl->addElement(0, 24, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES, 0);
        const size_t n = s.vertices.size() / 8;
        sub->vertexData->vertexCount = n;
        // The last `true` asks for a shadow copy in system memory: the serializer reads the
        // buffers back, which a write-only buffer does not allow by itself.
        Ogre::HardwareVertexBufferSharedPtr vb =
            buffers.createVertexBuffer(32, n, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
        vb->writeData(0, vb->getSizeInBytes(), s.vertices.data(), true);
        sub->vertexData->vertexBufferBinding->setBinding(0, vb);
        // With 65535 vertices the highest index is 65534 and 16 bits are enough; from 65536
        // vertices on, the indices take 32 bits.
        const bool largo = n > 65535;
        Ogre::HardwareIndexBufferSharedPtr ib =
            buffers.createIndexBuffer(largo ? Ogre::HardwareIndexBuffer::IT_32BIT : Ogre::HardwareIndexBuffer::IT_16BIT,
                                      s.indices.size(), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
        if (largo) {
            ib->writeData(0, ib->getSizeInBytes(), s.indices.data(), true);
        } else {
            // Narrowing loses nothing here, as every index is below n, and n is at most 65535.
            std::vector<uint16_t> curtos(s.indices.begin(), s.indices.end());
            ib->writeData(0, ib->getSizeInBytes(), curtos.data(), true);
        }
        sub->indexData->indexBuffer = ib;
        sub->indexData->indexCount = s.indices.size();
        sub->indexData->indexStart = 0;
        // The mesh names its material through a material object: a stand-in of that name
        // while the file is written (the real one comes from the script when it loads).
        Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName(s.material, kGrupoRecursos);
        if (!material) {
            material = Ogre::MaterialManager::getSingleton().create(s.material, kGrupoRecursos);
            provisorios.push_back(material);
        }
        sub->setMaterial(material);
        for (const Ogre::VertexBoneAssignment& a : s.ossos)
            sub->addBoneAssignment(a);
        // Nothing computes the bounds of a mesh made by hand, so they are gathered here. The
        // radius is measured from the part's origin and not from the middle of the box: a farthest
        // vertex at (3, 4, 0) gives 5.
        for (size_t v = 0; v < n; ++v) {
            const Ogre::Vector3 p(s.vertices[v * 8], s.vertices[v * 8 + 1], s.vertices[v * 8 + 2]);
            caixa.merge(p);
            raio = std::max(raio, p.length());
        }
    }
    // The skeleton must already be registered in the group under this name, which is why the
    // caller writes it first and keeps it until this method returns.
    if (!esqueleto.empty())
        malha->setSkeletonName(esqueleto);
    // `false` leaves out the engine's padding, so the box is exactly that of the vertices.
    malha->_setBounds(caixa, false);
    malha->_setBoundingSphereRadius(raio);
    Ogre::MeshSerializer().exportMesh(malha.get(), QFile::encodeName(caminho).toStdString());
    // A manual mesh never loaded is never unloaded either: its sub-meshes (and their
    // buffers) go only when taken away here.
    while (malha->getNumSubMeshes() > 0)
        malha->destroySubMesh(0);
    malhas.remove(malha);
    for (const Ogre::MaterialPtr& m : provisorios)
        Ogre::MaterialManager::getSingleton().remove(m->getName(), kGrupoRecursos);
    return caixa;
}

// Without a translation for this context the Portuguese text itself comes back.
QString T(const char* texto) { return QCoreApplication::translate("ImportadorModelo", texto); }

// Raw pixels (blue, green, red, alpha each) as an uncompressed 32-bit TGA, top row first.
QByteArray Tga(const aiTexture* t)
{
    // The header is 18 bytes; those not set below stay zero, which means no identifier, no palette
    // and an origin at zero.
    QByteArray b(18, '\0');
    b[2] = 2;  // true colour, uncompressed
    // Width and height are stored low byte first: 300 is 0x012c, so byte 12 gets 0x2c and byte 13
    // gets 0x01.
    b[12] = char(t->mWidth & 0xff);
    b[13] = char((t->mWidth >> 8) & 0xff);
    b[14] = char(t->mHeight & 0xff);
    b[15] = char((t->mHeight >> 8) & 0xff);
    b[16] = 32;
    b[17] = 0x28;  // 8 alpha bits, rows from the top
    // The texels lie in memory in the order the format stores them, so they go in as they are. The
    // cast comes before the product, so the size is computed in 64 bits.
    b.append(reinterpret_cast<const char*>(t->pcData), qsizetype(t->mWidth) * t->mHeight * 4);
    return b;
}

// QString::number writes a point whatever the system's language, as the script needs. Six digits
// also hide the rounding of a float: 0.8f gives "0.8".
std::string Numero(float v) { return QString::number(double(v), 'g', 6).toStdString(); }

// A key list's value at `t` (in ticks): linear between keys, the ends held.
template <class Chave, class Valor, class Misturar>
Valor Amostra(const Chave* chaves, unsigned n, double t, const Valor& reserva, Misturar misturar)
{
    // `reserva` is the node's own value: a channel may have rotation keys and no position keys,
    // for example.
    if (n == 0)
        return reserva;
    // Also makes sure that `depois` below is never the first key, so that `depois - 1` exists.
    if (t <= chaves[0].mTime)
        return chaves[0].mValue;
    const Chave* fim = chaves + n;
    // Finds the first key at or after `t` by halving, so the keys must be in order of time.
    const Chave* depois = std::lower_bound(chaves, fim, t, [](const Chave& c, double v) { return c.mTime < v; });
    if (depois == fim)
        return chaves[n - 1].mValue;
    const Chave* antes = depois - 1;
    const double passo = depois->mTime - antes->mTime;
    // With keys at 10 and 20 ticks and t = 15 the fraction is (15 - 10) / 10 = 0.5. The test on
    // `passo` guards the division.
    return misturar(antes->mValue, depois->mValue, float(passo > 0 ? (t - antes->mTime) / passo : 0));
}

// A skinned part's skeleton: the nodes its bones name and their ancestors as bones, the
// file's bind pose as the binding pose, every animation of the file as one of its own.
// The part's space is its node's place in the world without the scale (which is in the
// vertices): a vertex lands where the file puts it, the bone's world times its offset.
class Esqueleto {
public:
    // Collects the bones without touching the engine: Handle can be asked straight away, while the
    // vertices are gathered, and Escrever makes the real skeleton later. `cena` and `mundo` are
    // not copied, so both must outlive the object.
    Esqueleto(const aiScene* cena, const std::map<const aiNode*, Ogre::Affine3>& mundo, const aiNode* no)
        : cena(cena), mundo(mundo)
    {
        Ogre::Vector3 posicao, escala;
        Ogre::Quaternion orientacao;
        // The part is placed in the lesson with this position and orientation, so daParte takes
        // both out of the bones. The scale is kept apart because Acrescentar multiplies it into
        // the vertices.
        mundo.at(no).decomposition(posicao, escala, orientacao);
        daParte = Ogre::Affine3(posicao, orientacao).inverse();
        escalaParte = Ogre::Affine3::getScale(escala);
        std::set<const aiNode*> usados;
        for (unsigned i = 0; i < no->mNumMeshes; ++i) {
            const aiMesh* m = cena->mMeshes[no->mMeshes[i]];
            for (unsigned b = 0; b < m->mNumBones; ++b) {
                // Bones are tied to nodes by name. One without a node is left out here and gets -1
                // from Handle, so the two agree.
                const aiNode* osso = cena->mRootNode->FindNode(m->mBones[b]->mName);
                if (!osso)
                    continue;
                // emplace keeps the first offset when several meshes of the part share a bone.
                deslocamento.emplace(osso, Matriz(m->mBones[b]->mOffsetMatrix));
                // Ancestors become bones too, since they may be animated and move what hangs below
                // them. The climb stops before the root, so the root is never a bone, and a bone
                // without a parent bone is a direct child of the root.
                for (const aiNode* n = osso; n && n != cena->mRootNode; n = n->mParent)
                    usados.insert(n);
            }
        }
        // Parents before children, as the tree has them.
        std::vector<const aiNode*> pendentes{cena->mRootNode};
        while (!pendentes.empty()) {
            const aiNode* n = pendentes.back();
            pendentes.pop_back();
            // The handle is the index in `ossos`, and a parent's handle is lower than its
            // children's. Escrever depends on both.
            if (usados.count(n)) {
                handle.emplace(n, int(ossos.size()));
                ossos.push_back(n);
            }
            // Pushed from last to first so that they come off the stack in the file's order; this
            // form of the loop also ends properly with an unsigned counter.
            for (unsigned i = n->mNumChildren; i-- > 0;)
                pendentes.push_back(n->mChildren[i]);
        }
    }

    // True when none of the bones' names led to a usable node; the caller then writes the part as
    // a rigid mesh.
    bool Vazio() const { return ossos.empty(); }

    // Looks the node up in the same way as the constructor and gives its index in `ossos`, or -1
    // when the node is missing or is the root.
    int Handle(const aiBone* b) const
    {
        const aiNode* n = cena->mRootNode->FindNode(b->mName);
        const auto i = n ? handle.find(n) : handle.end();
        return i == handle.end() ? -1 : i->second;
    }

    // Made in the import's resource group and written to `caminho`; the animation names.
    std::vector<std::string> Escrever(const std::string& nome, const std::string& grupo, const QString& caminho)
    {
        GrupoRecursos();
        Ogre::SkeletonManager& esqueletos = Ogre::SkeletonManager::getSingleton();
        // create throws on a name already taken in the group.
        if (esqueletos.resourceExists(nome, grupo))
            esqueletos.remove(nome, grupo);
        // Marked loaded (its loader does nothing: the bones are made here) so that
        // dropping it unloads it and frees its bones and animations.
        static struct : Ogre::ManualResourceLoader {
            void loadResource(Ogre::Resource*) override {}
        } semCarga;
        esqueleto = esqueletos.create(nome, grupo, true, &semCarga);
        esqueleto->load();
        // Each bone's binding place in the part's space; a child's local place is worked out from
        // its parent's entry.
        std::vector<Ogre::Affine3> ligacao(ossos.size());
        std::set<std::string> nomes;
        for (size_t k = 0; k < ossos.size(); ++k) {
            const aiNode* n = ossos[k];
            const auto d = deslocamento.find(n);
            // The offset takes a vertex to the bone, so its inverse is the bone's place, with the
            // vertices' scale applied in front. An offset of -2 in y and a part scale of 0.5 put
            // the bone at y = 1. Ancestors that no mesh names have no offset and take their place
            // from the node tree.
            ligacao[k] = d != deslocamento.end() ? escalaParte * d->second.inverse() : daParte * mundo.at(n);
            // The engine wants distinct bone names, and nodes may repeat theirs. The number k must
            // stay the same as in `handle`, for the vertex weights refer to it.
            Ogre::Bone* osso = esqueleto->createBone(Unico(NomeValido(n->mName.C_Str(), "Osso"), nomes), Ogre::ushort(k));
            const auto pai = handle.find(n->mParent);
            // The engine keeps a bone relative to its parent: with the parent at y = 1 and the
            // bone at y = 3, the local place is y = 2. The parent's entry is ready, since its
            // index is lower.
            const Ogre::Affine3 local = pai == handle.end() ? ligacao[k] : ligacao[pai->second].inverse() * ligacao[k];
            Ogre::Vector3 posicao, escala;
            Ogre::Quaternion orientacao;
            local.decomposition(posicao, escala, orientacao);
            osso->setPosition(posicao);
            osso->setOrientation(orientacao);
            osso->setScale(escala);
            if (pai != handle.end())
                esqueleto->getBone(Ogre::ushort(pai->second))->addChild(osso);
        }
        // Must come after all the bones are in place and before Animar, which reads each bone's
        // initial values as the base of its keys.
        esqueleto->setBindingPose();
        std::vector<std::string> animacoes;
        std::set<std::string> nomesAnimacoes;
        for (unsigned a = 0; a < cena->mNumAnimations; ++a) {
            // A marker keeps the name among its properties: an element name is safe there.
            const std::string nomeAnimacao = Unico(
                NomeValido(cena->mAnimations[a]->mName.C_Str(), "Animacao" + std::to_string(a + 1)), nomesAnimacoes);
            Animar(cena->mAnimations[a], nomeAnimacao);
            animacoes.push_back(nomeAnimacao);
        }
        Ogre::SkeletonSerializer().exportSkeleton(esqueleto.get(), QFile::encodeName(caminho).toStdString());
        return animacoes;
    }

    // The skeleton stays registered until now because the mesh is linked to it by name after
    // Escrever returns. If Escrever never ran, there is nothing to remove.
    ~Esqueleto()
    {
        if (esqueleto)
            Ogre::SkeletonManager::getSingleton().remove(esqueleto);
    }

private:
    // A bone's place in its parent bone at `t`: the node's own where it has a parent
    // bone; the top ones also carry what stands above them, into the part's space.
    Ogre::Affine3 Local(size_t k, const aiNodeAnim* canal, double t) const
    {
        const aiNode* n = ossos[k];
        Ogre::Affine3 local = Matriz(n->mTransformation);
        // The node's own transform supplies whichever of position, scale and rotation has no keys;
        // without a channel it is used whole.
        if (canal) {
            Ogre::Vector3 posicao, escala;
            Ogre::Quaternion orientacao;
            local.decomposition(posicao, escala, orientacao);
            const auto lerp = [](const aiVector3D& a, const aiVector3D& b, float f) { return a + (b - a) * f; };
            const aiVector3D p = Amostra(canal->mPositionKeys, canal->mNumPositionKeys, t,
                                         aiVector3D(posicao.x, posicao.y, posicao.z), lerp);
            const aiVector3D e = Amostra(canal->mScalingKeys, canal->mNumScalingKeys, t,
                                         aiVector3D(escala.x, escala.y, escala.z), lerp);
            const aiQuaternion q = Amostra(canal->mRotationKeys, canal->mNumRotationKeys, t,
                                           aiQuaternion(orientacao.w, orientacao.x, orientacao.y, orientacao.z),
                                           [](const aiQuaternion& a, const aiQuaternion& b, float f) {
                                               aiQuaternion r;
                                               // Spherical interpolation, so the result stays a
                                               // rotation between the two keys; mixing the
                                               // components one by one would not give that.
                                               aiQuaternion::Interpolate(r, a, b, f);
                                               return r;
                                           });
            local = Ogre::Affine3(Ogre::Vector3(p.x, p.y, p.z), Ogre::Quaternion(q.w, q.x, q.y, q.z),
                                  Ogre::Vector3(e.x, e.y, e.z));
        }
        // The missing parent can only be the root, so mParent is not null here. The root's world
        // also brings in the unit's scale and the up axis.
        if (!handle.count(n->mParent))
            local = daParte * mundo.at(n->mParent) * local;
        return local;
    }

    void Animar(const aiAnimation* animacao, const std::string& nome)
    {
        // A file that leaves the rate at zero is played at 25 ticks per second: 50 ticks then last
        // 2 seconds.
        const double porSegundo = animacao->mTicksPerSecond > 0 ? animacao->mTicksPerSecond : 25.0;
        const double duracao = std::max(animacao->mDuration, 0.0);
        // A pose of a single moment has a duration of 0; the floor of one millisecond keeps the
        // animation's length above zero.
        Ogre::Animation* a = esqueleto->createAnimation(nome, Ogre::Real(std::max(duracao / porSegundo, 1e-3)));
        for (size_t k = 0; k < ossos.size(); ++k) {
            const aiNodeAnim* canal = nullptr;
            // The first channel with the node's name is taken; a bone without one holds its node's
            // own pose.
            for (unsigned c = 0; c < animacao->mNumChannels && !canal; ++c)
                if (animacao->mChannels[c]->mNodeName == ossos[k]->mName)
                    canal = animacao->mChannels[c];
            // Position, rotation and scale may have keys at different times, and an engine key
            // holds all three, so there is one at each time found in any of the lists. The 0 gives
            // a bone without a channel one key too: its node's pose may differ from the binding
            // pose.
            std::set<double> tempos{0.0};
            if (canal) {
                for (unsigned i = 0; i < canal->mNumPositionKeys; ++i)
                    tempos.insert(canal->mPositionKeys[i].mTime);
                for (unsigned i = 0; i < canal->mNumRotationKeys; ++i)
                    tempos.insert(canal->mRotationKeys[i].mTime);
                for (unsigned i = 0; i < canal->mNumScalingKeys; ++i)
                    tempos.insert(canal->mScalingKeys[i].mTime);
            }
            Ogre::Bone* osso = esqueleto->getBone(Ogre::ushort(k));
            // The engine applies a key on top of the initial state, so the keys below hold
            // differences from it.
            const Ogre::Vector3 p0 = osso->getInitialPosition(), e0 = osso->getInitialScale();
            const Ogre::Quaternion q0 = osso->getInitialOrientation();
            Ogre::NodeAnimationTrack* trilha = a->createNodeTrack(Ogre::ushort(k), osso);
            for (double t : tempos) {
                // Such a key would fall outside the length given to createAnimation.
                if (t < 0 || t > duracao)
                    continue;
                Ogre::Vector3 posicao, escala;
                Ogre::Quaternion orientacao;
                Local(k, canal, t).decomposition(posicao, escala, orientacao);
                Ogre::TransformKeyFrame* chave = trilha->createNodeKeyFrame(Ogre::Real(t / porSegundo));
                // With an initial y of 2 and a wanted y of 5 the key holds 3; a scale going from 2
                // to 3 is held as 1.5, and the rotation likewise as what must follow the initial
                // one.
                chave->setTranslate(posicao - p0);
                chave->setRotation(q0.Inverse() * orientacao);
                chave->setScale(escala / e0);
            }
        }
    }

    const aiScene* cena;
    // A reference to the caller's map, which has the world place of every node.
    const std::map<const aiNode*, Ogre::Affine3>& mundo;
    Ogre::Affine3 daParte;      // the world into the part's space
    Ogre::Affine3 escalaParte;  // the scale the vertices carry
    // Inverse binding matrices for the nodes that the meshes name as bones; ancestors added for
    // the chain have no entry.
    std::map<const aiNode*, Ogre::Affine3> deslocamento;
    // In the order of their handles, parents before children.
    std::vector<const aiNode*> ossos;
    // The way back from a node to its index in `ossos`.
    std::map<const aiNode*, int> handle;
    // Null until Escrever runs.
    Ogre::SkeletonPtr esqueleto;
};

// Whether `caminho` (links resolved) is inside `pasta` (a canonical path).
bool Dentro(const QString& caminho, const QString& pasta)
{
    // Empty for a path that does not exist, which therefore counts as outside.
    const QString real = QFileInfo(caminho).canonicalFilePath();
    // The slash is part of the comparison: "/a/modelo2/x.bin" starts with "/a/modelo" but does not
    // lie in it.
    return !real.isEmpty() && !pasta.isEmpty() && real.startsWith(pasta + QLatin1Char('/'));
}

// The files the reader opens (the model's own and those it names: buffers, material
// libraries): what the imported resources are made of. Only the model's folder and
// below: a model must not pull the system's files into a lesson and its package.
class ArquivosLidos : public Assimp::DefaultIOSystem {
public:
    // Made canonical, as Dentro compares it with a canonical path.
    explicit ArquivosLidos(const QString& pasta) : pasta(QFileInfo(pasta).canonicalFilePath()) {}
    bool Exists(const char* arquivo) const override
    {
        return Permitido(arquivo) && DefaultIOSystem::Exists(arquivo);
    }
    Assimp::IOStream* Open(const char* arquivo, const char* modo) override
    {
        // A null stream tells the library that the file could not be opened, and it decides
        // whether it can go on without it. The name is noted once for the warnings.
        if (!Permitido(arquivo)) {
            const QString nome = QFile::decodeName(arquivo);
            if (!recusados.contains(nome))
                recusados << nome;
            return nullptr;
        }
        Assimp::IOStream* s = DefaultIOSystem::Open(arquivo, modo);
        // Files actually opened, and not merely asked for, go into the mark.
        if (s)
            caminhos.insert(QFileInfo(QFile::decodeName(arquivo)).absoluteFilePath());
        return s;
    }
    // Absolute paths; the set keeps them sorted, so Marca reads them in the same order each time.
    std::set<QString> caminhos;
    // Names as the library asked for them, each once; LerSemExcecoes turns them into warnings.
    QStringList recusados;

private:
    bool Permitido(const char* arquivo) const
    {
        // Writing is never the reader's business.
        return Dentro(QFile::decodeName(arquivo), pasta);
    }
    QString pasta;
};

// Whether the bytes decode as an image of the engine's codecs (the name's suffix says which).
bool EImagem(const QByteArray& bytes, const QString& sufixo)
{
    try {
        // The stream reads the bytes where they are and does not free them, so it must not outlive
        // `bytes`; the cast is needed for its signature.
        Ogre::DataStreamPtr dados(new Ogre::MemoryDataStream(const_cast<char*>(bytes.constData()), size_t(bytes.size())));
        Ogre::Image imagem;
        // Lower case, so that "PNG" finds the codec registered as "png". A suffix without a codec
        // or damaged bytes throw, and the answer is then false.
        imagem.load(dados, sufixo.toLower().toStdString());
        return imagem.getWidth() > 0 && imagem.getHeight() > 0;
    } catch (const Ogre::Exception&) {
        return false;
    }
}

// A material's texture file on the disk, where the model names one that is not inside it.
QString FonteTextura(const aiScene* cena, const aiMaterial* mat, const QDir& origem, QString* relativo = nullptr)
{
    aiString caminho;
    // The base colour texture comes first and the older diffuse one is the second choice.
    // LerSemExcecoes asks in the same order, so both speak of the same texture.
    if (mat->GetTexture(aiTextureType_BASE_COLOR, 0, &caminho) != AI_SUCCESS &&
        mat->GetTexture(aiTextureType_DIFFUSE, 0, &caminho) != AI_SUCCESS)
        return {};
    // An embedded image has no file; the empty answer fails the caller's isFile test.
    if (cena->GetEmbeddedTexture(caminho.C_Str()))
        return {};
    // Models made on Windows may write "texturas\parede.png", which is no path on other systems.
    const QString r = QString::fromUtf8(caminho.C_Str()).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (relativo)
        *relativo = r;
    // An absolute path is passed on as it is; the callers test it with Dentro before reading.
    return QDir::isAbsolutePath(r) ? r : origem.filePath(r);
}

// Resource names are the engine's for the whole session: two models (or two versions of
// one) whose names meet must not share a mesh or a material. The mark is the content's:
// the files read, the textures, the options; the same import twice gives the same names.
std::string Marca(const std::set<QString>& arquivos, const OpcoesImportacao& opcoes)
{
    QCryptographicHash md5(QCryptographicHash::Md5);
    // The options count as content because they change the result: the same file read in
    // centimetres gives other vertices and must have other names.
    md5.addData(QByteArray::number(int(opcoes.unidade)) + (opcoes.zParaCima ? "z" : "y") + (opcoes.umaPecaPorNo ? "n" : "1"));
    // What goes in is the contents and not the paths; a file that cannot be opened adds nothing.
    for (const QString& caminho : arquivos) {
        QFile f(caminho);
        if (f.open(QIODevice::ReadOnly))
            md5.addData(&f);
    }
    // Eight hexadecimal digits, the first 4 bytes of the hash, keep the names short.
    return md5.result().toHex().left(8).toStdString();
}

// Reading's share of the progress, and its Cancel.
class ProgressoLeitura : public Assimp::ProgressHandler {
public:
    // Keeps a reference, so the function passed in must live as long as the reading.
    explicit ProgressoLeitura(const std::function<bool(int, int)>& continuar) : continuar(continuar) {}
    bool Update(float fracao) override
    {
        // Reading takes the first 400 of 1000 steps and writing the other 600: half read is 200.
        // Once cancelled it stays so and `continuar` is not asked again; an empty function never
        // cancels.
        cancelado = cancelado || (continuar && !continuar(int(std::clamp(fracao, 0.0f, 1.0f) * 400), 1000));
        return !cancelado;
    }
    // Looked at after ReadFile, to tell a cancelled reading from a failed one.
    bool cancelado = false;

private:
    const std::function<bool(int, int)>& continuar;
};

} // namespace

// Metres per unit of the file; metres, and any value not listed, give 1.
double OpcoesImportacao::Escala(Unidade u)
{
    switch (u) {
    case Centimetros: return 0.01;
    case Milimetros: return 0.001;
    case Polegadas: return 0.0254;
    default: return 1.0;
    }
}

double OpcoesImportacao::Escala() const { return Escala(unidade); }

// `tamanho` is the model's size as measured with the current unit. The current unit comes back if
// that size is plausible or if no other unit does better.
OpcoesImportacao::Unidade OpcoesImportacao::UnidadeSugerida(double tamanho) const
{
    auto plausivel = [](double t) { return t >= kMenorPlausivel && t <= kMaiorPlausivel; };
    // Written as a negation so that NaN ends here too, along with zero and negative sizes.
    if (!(tamanho > 0) || plausivel(tamanho))
        return unidade;
    // Takes the current unit out again, leaving the number as it stands in the file.
    const double noArquivo = tamanho / Escala();
    Unidade melhor = unidade;
    double distancia = 0;
    for (Unidade u : {Metros, Centimetros, Milimetros, Polegadas}) {
        const double t = noArquivo * Escala(u);
        // Distance from one metre in powers of ten. A file size of 1800 gives 18 m in centimetres
        // (1.26), 1.8 m in millimetres (0.26) and 45.7 m in inches (1.66); of those that are
        // plausible the smallest distance wins.
        const double d = std::abs(std::log10(t));
        // While `melhor` is still the current unit nothing has been chosen, so the first plausible
        // one is taken whatever its distance.
        if (u != unidade && plausivel(t) && (melhor == unidade || d < distancia)) {
            melhor = u;
            distancia = d;
        }
    }
    return melhor;
}

int ModeloImportado::Pecas() const
{
    // Groups are left out. A result of 0 is a failure for LerSemExcecoes and for LerRelatorio,
    // even if there are groups.
    return int(std::count_if(pecas.begin(), pecas.end(), [](const PecaImportada& p) { return !p.Grupo(); }));
}

OpcoesImportacao OpcoesImportacao::Lembradas()
{
    const QSettings s = Preferencias();
    OpcoesImportacao o;
    // The settings may hold anything: a missing or unreadable value counts as 0 and the rest is
    // clamped to the four units.
    o.unidade = Unidade(std::clamp(s.value(QStringLiteral("importacao/unidade"), 0).toInt(), 0, 3));
    o.zParaCima = s.value(QStringLiteral("importacao/zParaCima"), false).toBool();
    o.umaPecaPorNo = s.value(QStringLiteral("importacao/umaPecaPorNo"), true).toBool();
    return o;
}

void OpcoesImportacao::Lembrar() const
{
    QSettings s = Preferencias();
    // Stored by number, and passed to the reader process by number as well: reordering the
    // enumeration would change the meaning of what is already remembered.
    s.setValue(QStringLiteral("importacao/unidade"), int(unidade));
    s.setValue(QStringLiteral("importacao/zParaCima"), zParaCima);
    s.setValue(QStringLiteral("importacao/umaPecaPorNo"), umaPecaPorNo);
}

QString ModeloImportado::Resumo() const
{
    return T("%1: %2 peça(s), %3 triângulo(s), %4 material(is), %5 textura(s), %6 animação(ões), %7 aviso(s)")
        .arg(QString::fromLatin1(nome.c_str()))
        .arg(Pecas())
        .arg(qulonglong(triangulos))
        .arg(materiais)
        .arg(texturas)
        .arg(animacoes)
        .arg(avisos.size());
}

namespace ImportadorModelo {

QString PastaMidia(const QString& licao)
{
    // A lesson not yet saved has no folder of its own, so its imports go to the application's data
    // folder.
    if (licao.isEmpty())
        return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("importados"));
    const QFileInfo f(licao);
    // Just the last suffix goes: "aula.v2.xml" leads to "aula.v2_media" beside the lesson.
    return f.absoluteDir().filePath(f.completeBaseName() + QStringLiteral("_media"));
}

QString Filtro()
{
    Assimp::Importer leitor;
    std::string lista;
    leitor.GetExtensionList(lista);  // "*.3ds;*.obj;..."
    // The library separates patterns with semicolons and Qt's file dialogs with spaces:
    // "*.obj;*.3ds" ends as "(*.3ds *.obj)".
    QStringList padroes = QString::fromStdString(lista).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    padroes.sort();
    return T("Modelos 3D (%1)").arg(padroes.join(QLatin1Char(' ')));
}

bool Suportado(const QString& arquivo)
{
    Assimp::Importer leitor;
    // Judges by the suffix alone, with its dot and in lower case: "casa.OBJ" is asked as ".obj".
    // The file itself is not opened.
    return leitor.IsExtensionSupported(QFileInfo(arquivo).suffix().toLower().prepend(QLatin1Char('.')).toStdString());
}

// Gives copies of the parts ready for a lesson: first a new entry named after the model, then the
// parts under it with names free both in the lesson and among themselves. `ocupado` must be
// callable, since it is asked without a test.
std::vector<PecaImportada> NaLicao(const ModeloImportado& modelo,
                                   const std::function<bool(const std::string&)>& ocupado)
{
    std::set<std::string> usados;
    auto livre = [&](const std::string& base) {
        std::string nome = base;
        for (int n = 2; ocupado(nome) || usados.count(nome); ++n)
            nome = base + "_" + std::to_string(n);
        usados.insert(nome);
        return nome;
    };
    std::vector<PecaImportada> r(1);
    r[0].nome = livre(modelo.nome);
    // From the model's names to the lesson's. The empty name stands for the top: if "Casa" is
    // taken, the model becomes "Casa_2" and a part without a parent gets "Casa_2" as its parent.
    std::map<std::string, std::string> nomes{{"", r[0].nome}};
    for (const PecaImportada& p : modelo.pecas) {
        PecaImportada q = p;
        q.nome = livre(p.nome);
        // Works because a group comes before what it holds in modelo.pecas; a parent not met yet
        // sends the part to the model's own entry.
        const auto pai = nomes.find(p.pai);
        q.pai = pai == nomes.end() ? r[0].nome : pai->second;
        nomes[p.nome] = q.nome;
        r.push_back(std::move(q));
    }
    return r;
}

// Reads with the same settings and steps as the import, so the numbers can be compared with it.
// Gives -1 when the file cannot be read, and leaves `porNo` alone then.
long long TriangulosLidos(const QString& arquivo, std::map<std::string, long long>* porNo)
{
    Assimp::Importer leitor;
    Configurar(leitor);
    const aiScene* cena = leitor.ReadFile(QFile::encodeName(arquivo).toStdString(), kPosProcessamento);
    if (!cena)
        return -1;
    auto triangulos = [cena](unsigned malha) {
        long long n = 0;
        for (unsigned f = 0; f < cena->mMeshes[malha]->mNumFaces; ++f)
            n += cena->mMeshes[malha]->mFaces[f].mNumIndices == 3;
        return n;
    };
    // The total counts each mesh once, while `porNo` counts it for each node that uses it: a mesh
    // of 12 triangles under two nodes gives 12 here and 24 over the nodes.
    long long n = 0;
    for (unsigned i = 0; i < cena->mNumMeshes; ++i)
        n += triangulos(i);
    if (porNo) {
        std::vector<const aiNode*> pendentes{cena->mRootNode};
        while (!pendentes.empty()) {
            const aiNode* no = pendentes.back();
            pendentes.pop_back();
            // Nodes whose names come out equal are added together, and those without a valid name
            // gather under the empty one.
            for (unsigned i = 0; i < no->mNumMeshes; ++i)
                (*porNo)[NomeValido(no->mName.C_Str(), "")] += triangulos(no->mMeshes[i]);
            pendentes.insert(pendentes.end(), no->mChildren, no->mChildren + no->mNumChildren);
        }
    }
    return n;
}

namespace {
bool LerSemExcecoes(const QString& arquivo, const QString& pasta, const OpcoesImportacao& opcoes,
                    ModeloImportado& modelo, QString* erro, const std::function<bool(int, int)>& continuar);
} // namespace

// Turns exceptions from the engine and the library into a text in `erro`, so that the caller sees
// a plain false.
bool Ler(const QString& arquivo, const QString& pasta, const OpcoesImportacao& opcoes, ModeloImportado& modelo,
         QString* erro, const std::function<bool(int, int)>& continuar)
{
    QString motivo;
    // The order of the handlers matters: the first two types derive from std::exception, and the
    // last handler would take them if it came first.
    try {
        return LerSemExcecoes(arquivo, pasta, opcoes, modelo, erro, continuar);
    } catch (const std::bad_alloc&) {
        motivo = T("não há memória para um modelo deste tamanho");
    } catch (const Ogre::Exception& e) {
        motivo = Texto(e.getDescription());
    } catch (const std::exception& e) {
        motivo = QString::fromLocal8Bit(e.what());
    }
    // The exception may have come halfway, with parts already listed.
    modelo = ModeloImportado();
    if (erro)
        *erro = QStringLiteral("\"%1\": %2").arg(arquivo, motivo);
    return false;
}

namespace {
// The sequence is fixed by the names: all sources must be known before the mark, and the mark
// before any material, texture or mesh is named. `pasta` must exist. Files written before a
// failure stay there; Importar has them removed with its temporary folder.
bool LerSemExcecoes(const QString& arquivo, const QString& pasta, const OpcoesImportacao& opcoes,
                    ModeloImportado& modelo, QString* erro, const std::function<bool(int, int)>& continuar)
{
    auto falha = [&](const QString& motivo) {
        if (erro)
            *erro = QStringLiteral("\"%1\": %2").arg(arquivo, motivo);
        return false;
    };
    modelo = ModeloImportado();
    if (!QFileInfo(arquivo).isFile())
        return falha(T("o arquivo não existe"));
    // Made before the importer and destroyed after it, so it hears everything the importer says.
    AvisosBiblioteca avisosLeitura;
    Assimp::Importer leitor;
    Configurar(leitor);
    auto* progresso = new ProgressoLeitura(continuar);  // the reader owns these two
    leitor.SetProgressHandler(progresso);
    // Both pointers are read again below, which is valid as long as `leitor` lives; so is the
    // scene.
    auto* lidos = new ArquivosLidos(QFileInfo(arquivo).absolutePath());
    leitor.SetIOHandler(lidos);
    const aiScene* cena = leitor.ReadFile(QFile::encodeName(arquivo).toStdString(), kPosProcessamento);
    // Tested first, as a cancelled reading also leaves no scene and would be reported as a bad
    // format.
    if (progresso->cancelado)
        return falha(T("importação cancelada"));
    if (!cena || !cena->mRootNode || (cena->mFlags & AI_SCENE_FLAGS_INCOMPLETE)) {
        const QString motivo = QString::fromUtf8(leitor.GetErrorString());
        return falha(motivo.isEmpty() ? T("o formato não foi lido") : T("o formato não foi lido (%1)").arg(motivo));
    }
    if (cena->mNumMeshes == 0)
        return falha(T("o modelo não tem malhas"));
    // A lesson's tree is walked by recursion in places: a model deeper than any real
    // assembly is refused here, before anything of it is made.
    {
        // Walked with a list of its own and not by recursion, so that a very deep model cannot
        // exhaust the stack here. The root is level 1, and a chain of exactly kProfundidadeMaxima
        // nodes still passes.
        std::vector<std::pair<const aiNode*, int>> pendentes{{cena->mRootNode, 1}};
        while (!pendentes.empty()) {
            const auto [n, nivel] = pendentes.back();
            pendentes.pop_back();
            if (nivel > kProfundidadeMaxima)
                return falha(T("o modelo tem mais de %1 níveis de nós").arg(kProfundidadeMaxima));
            for (unsigned i = 0; i < n->mNumChildren; ++i)
                pendentes.push_back({n->mChildren[i], nivel + 1});
        }
    }
    for (const QString& aviso : avisosLeitura.mensagens)
        modelo.avisos << T("o leitor de modelos avisa: %1").arg(aviso);
    for (const QString& fora : lidos->recusados)
        modelo.avisos << T("a referência \"%1\" sai da pasta do modelo e não foi lida").arg(fora);

    modelo.nome = NomeValido(QFileInfo(arquivo).completeBaseName().toUtf8().toStdString(), "Modelo");
    const QDir origem = QFileInfo(arquivo).absoluteDir();
    // Canonical, as Dentro requires; a texture reached through a link is judged by where it really
    // lies.
    const QString pastaOrigem = origem.canonicalPath();
    const QDir destino(pasta);
    // The reader opens the model and its companions but only names the textures, so those are
    // added below; otherwise a changed texture would keep the old mark.
    std::set<QString> fontes = lidos->caminhos;
    fontes.insert(QFileInfo(arquivo).absoluteFilePath());
    for (unsigned i = 0; i < cena->mNumMaterials; ++i)
        if (const QString t = FonteTextura(cena, cena->mMaterials[i], origem); QFileInfo(t).isFile() && Dentro(t, pastaOrigem))
            fontes.insert(QFileInfo(t).absoluteFilePath());
    const std::string marca = "_" + Marca(fontes, opcoes);

    // Materials: a script of its own, the textures beside it.
    std::set<std::string> nomesArquivos;
    // Indexed like the scene's materials, since porMaterial looks names up by mMaterialIndex.
    std::vector<std::string> materiais(cena->mNumMaterials);
    std::string script;
    std::set<std::string> nomesMateriais;
    for (unsigned i = 0; i < cena->mNumMaterials; ++i) {
        const aiMaterial* mat = cena->mMaterials[i];
        aiString nomeLido;
        mat->Get(AI_MATKEY_NAME, nomeLido);
        // NomeArquivo turns the slash into '_': model "Casa", mark "_1a2b3c4d" and material
        // "Madeira" give "Casa_1a2b3c4d_Madeira".
        materiais[i] = Unico(
            NomeArquivo(modelo.nome + marca + "/" + NomeValido(nomeLido.C_Str(), "Material" + std::to_string(i))),
            nomesMateriais);
        // The light grey stays when the material has neither colour.
        aiColor4D cor(0.8f, 0.8f, 0.8f, 1.0f);
        if (mat->Get(AI_MATKEY_BASE_COLOR, cor) != AI_SUCCESS)
            mat->Get(AI_MATKEY_COLOR_DIFFUSE, cor);
        float opacidade = 1.0f;
        // Transparency may be in the colour's alpha, in the opacity or in both; the lower one
        // counts, so 1.0 and 0.3 give 0.3.
        if (mat->Get(AI_MATKEY_OPACITY, opacidade) == AI_SUCCESS)
            cor.a = std::min(cor.a, opacidade);
        std::string textura;
        aiString caminho;
        if (mat->GetTexture(aiTextureType_BASE_COLOR, 0, &caminho) == AI_SUCCESS ||
            mat->GetTexture(aiTextureType_DIFFUSE, 0, &caminho) == AI_SUCCESS) {
            if (const aiTexture* embutida = cena->GetEmbeddedTexture(caminho.C_Str())) {
                // A compressed image is written as it is; raw pixels as an uncompressed TGA.
                const bool comprimida = embutida->mHeight == 0;
                // The format hint serves as the suffix, which EImagem needs to choose a codec;
                // without a hint "png" is tried.
                const std::string ext = !comprimida ? "tga" : embutida->achFormatHint[0] ? embutida->achFormatHint : "png";
                textura = Unico(NomeArquivo(modelo.nome + "_textura" + std::to_string(i) + marca + "." + ext),
                                nomesArquivos);
                // With a height of 0 the width is the number of bytes. fromRawData does not copy
                // them, which is fine while the scene lives.
                const QByteArray bytes = comprimida ? QByteArray::fromRawData(reinterpret_cast<const char*>(embutida->pcData),
                                                                              qsizetype(embutida->mWidth))
                                                    : Tga(embutida);
                if (comprimida && !EImagem(bytes, QString::fromStdString(ext))) {
                    modelo.avisos << T("a textura embutida do material %1 não é uma imagem e foi ignorada").arg(i + 1);
                    // The empty name makes the script leave out the texture_unit, so the material
                    // keeps its plain colour.
                    textura.clear();
                } else {
                    QFile f(destino.filePath(QString::fromStdString(textura)));
                    // Not being able to write ends the whole import, while a bad or missing
                    // texture is just a warning.
                    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
                        return falha(T("a textura embutida não pôde ser escrita"));
                }
            } else {
                QString relativo;
                const QString fonte = FonteTextura(cena, mat, origem, &relativo);
                QFile arquivoTextura(fonte);
                // Comes before the branch that opens the file, so that nothing outside the model's
                // folder is read.
                if (QFileInfo(fonte).isFile() && !Dentro(fonte, pastaOrigem)) {
                    modelo.avisos << T("a referência \"%1\" sai da pasta do modelo e não foi lida").arg(relativo);
                } else if (QFileInfo(fonte).isFile() && arquivoTextura.open(QIODevice::ReadOnly)) {
                    const QFileInfo f(fonte);
                    const QByteArray bytes = arquivoTextura.readAll();
                    if (!EImagem(bytes, f.suffix())) {
                        modelo.avisos << T("a textura \"%1\" não é uma imagem e foi ignorada").arg(relativo);
                    } else {
                        textura = Unico(NomeArquivo(f.completeBaseName() + QString::fromStdString(marca) + "." + f.suffix()),
                                        nomesArquivos);
                        // Writes the bytes that were examined instead of copying the file again,
                        // so the copy is exactly what EImagem accepted.
                        QFile copia(destino.filePath(QString::fromStdString(textura)));
                        if (!copia.open(QIODevice::WriteOnly) || copia.write(bytes) != bytes.size())
                            return falha(T("a textura \"%1\" não pôde ser copiada").arg(fonte));
                    }
                } else {
                    modelo.avisos << T("textura não encontrada: %1").arg(relativo);
                }
            }
        }
        if (!textura.empty())
            ++modelo.texturas;
        script += "material \"" + materiais[i] + "\"\n{\n    technique\n    {\n        pass\n        {\n";
        script += "            ambient " + Numero(cor.r) + " " + Numero(cor.g) + " " + Numero(cor.b) + "\n";
        script += "            diffuse " + Numero(cor.r) + " " + Numero(cor.g) + " " + Numero(cor.b) + " " +
                  Numero(cor.a) + "\n";
        // With depth writing off, a transparent surface does not hide what is drawn behind it
        // later.
        if (cor.a < 1.0f)
            script += "            scene_blend alpha_blend\n            depth_write off\n";
        if (!textura.empty())
            script += "            texture_unit\n            {\n                texture \"" + textura + "\"\n            }\n";
        script += "        }\n    }\n}\n\n";
    }
    modelo.materiais = int(cena->mNumMaterials);
    {
        // The name must be the same as modelo.script at the end of this method, by which the
        // script is found again.
        QFile f(destino.filePath(QString::fromStdString(NomeArquivo(modelo.nome) + marca + ".material")));
        if (!f.open(QIODevice::WriteOnly) || f.write(script.data(), qint64(script.size())) != qint64(script.size()))
            return falha(T("o script de materiais não pôde ser escrito"));
    }

    // The model's unit and up axis, for the whole tree.
    Ogre::Affine3 raiz = Ogre::Affine3::getScale(Ogre::Vector3(Ogre::Real(opcoes.Escala())));
    // Turning by -90 degrees about X takes the file's up (0, 0, 1) to (0, 1, 0), and its (0, 1, 0)
    // to (0, 0, -1).
    if (opcoes.zParaCima)
        raiz = raiz * Ogre::Affine3(Ogre::Vector3::ZERO, Ogre::Quaternion(Ogre::Degree(-90), Ogre::Vector3::UNIT_X));

    // Every node's place in the world, and whether a mesh hangs from it or below it.
    std::map<const aiNode*, Ogre::Affine3> mundo;
    std::map<const aiNode*, bool> temMalha;
    std::vector<const aiNode*> ordem;  // parents first
    {
        std::vector<const aiNode*> pendentes{cena->mRootNode};
        while (!pendentes.empty()) {
            const aiNode* n = pendentes.back();
            pendentes.pop_back();
            // The parent was taken off the stack earlier, so its entry exists. The root starts
            // from `raiz`, which carries unit and axis down to every node.
            mundo[n] = (n->mParent ? mundo.at(n->mParent) : raiz) * Matriz(n->mTransformation);
            ordem.push_back(n);
            for (unsigned i = n->mNumChildren; i-- > 0;)
                pendentes.push_back(n->mChildren[i]);
        }
        // Backwards, so that the children's answers are ready when their parent asks. An ancestor
        // of a node with a mesh is therefore true as well.
        for (auto i = ordem.rbegin(); i != ordem.rend(); ++i) {
            bool tem = (*i)->mNumMeshes > 0;
            for (unsigned c = 0; c < (*i)->mNumChildren; ++c)
                tem = tem || temMalha[(*i)->mChildren[c]];
            temMalha[*i] = tem;
        }
    }
    // Divides the writing's share of the progress.
    int comMalhas = 0;
    for (const aiNode* n : ordem)
        comMalhas += n->mNumMeshes > 0;
    // Needed for the warning of the single-part mode, where skins are not imported.
    bool pele = false;
    for (unsigned i = 0; i < cena->mNumMeshes; ++i)
        pele = pele || cena->mMeshes[i]->HasBones();

    std::set<std::string> nomesPecas;
    int feitos = 0;
    // Writes one part's files and adds the part to the model. False means the import must stop,
    // with `erro` already filled.
    auto escrever = [&](PecaImportada p, std::vector<Sub>& subs, Esqueleto* esqueleto) -> bool {
        // With four nodes the steps are 400, 550, 700 and 850; max avoids dividing by zero.
        if (continuar && !continuar(400 + 600 * feitos++ / std::max(comMalhas, 1), 1000))
            return falha(T("importação cancelada"));
        for (const Sub& s : subs)
            p.triangulos += s.indices.size() / 3;
        // A part left without triangles is dropped without an error; the test at the end catches a
        // model in which all were.
        if (p.triangulos == 0)
            return true;
        p.malha = Unico(NomeArquivo(modelo.nome + "_" + p.nome) + marca + ".mesh", nomesArquivos);
        try {
            std::string nomeEsqueleto;
            if (esqueleto) {
                nomeEsqueleto = Unico(NomeArquivo(modelo.nome + "_" + p.nome) + marca + ".skeleton", nomesArquivos);
                // The skeleton goes first, since EscreverMalha links the mesh to it by name.
                p.animacoes = esqueleto->Escrever(nomeEsqueleto, kGrupoRecursos,
                                                  destino.filePath(QString::fromStdString(nomeEsqueleto)));
            }
            const Ogre::AxisAlignedBox caixa =
                EscreverMalha(p.malha, subs, destino.filePath(QString::fromStdString(p.malha)), nomeEsqueleto);
            // The box is in the part's space. All eight corners are turned and moved, because
            // after a rotation any of them may be the outermost; the result can be somewhat larger
            // than the vertices need.
            if (caixa.isFinite())
                for (const Ogre::Vector3& canto : caixa.getAllCorners())
                    modelo.caixa.merge(p.posicao + p.orientacao * canto);
        } catch (const Ogre::Exception& e) {
            return falha(T("a malha não pôde ser escrita (%1)").arg(Texto(e.getDescription())));
        }
        // The highest and not the sum: each skinned part gets every animation of the file, so
        // three parts with the same two still make two.
        modelo.animacoes = std::max(modelo.animacoes, int(p.animacoes.size()));
        modelo.triangulos += p.triangulos;
        modelo.pecas.push_back(std::move(p));
        return true;
    };
    // Gathers a node's meshes by material, so one material makes one sub-mesh. An index out of
    // range throws at `at`, which Ler reports as an error.
    auto porMaterial = [&](std::map<unsigned, Sub>& subs, const aiMesh* m) -> Sub& {
        Sub& s = subs[m->mMaterialIndex];
        s.material = materiais.at(m->mMaterialIndex);
        return s;
    };
    auto emLista = [](std::map<unsigned, Sub>& subs) {
        std::vector<Sub> r;
        for (auto& [indice, s] : subs)
            r.push_back(std::move(s));
        return r;
    };

    if (opcoes.umaPecaPorNo) {
        // Each node with a mesh a part; each node holding others a group, where the node
        // stands (its scale goes into what it holds). The root stands for the model.
        std::map<const aiNode*, std::string> grupo{{nullptr, std::string()}};
        // A node is reached after its parent, and a node with a mesh below it has ancestors that
        // do too, so grupo.at finds the parent's entry.
        for (const aiNode* n : ordem) {
            if (!temMalha.at(n))
                continue;
            const std::string dono = grupo.at(n == cena->mRootNode ? nullptr : n->mParent);
            Ogre::Vector3 posicao, escala;
            Ogre::Quaternion orientacao;
            mundo.at(n).decomposition(posicao, escala, orientacao);
            const std::string nome = NomeValido(n->mName.C_Str(), modelo.nome + "_Peca");
            bool filhos = false;
            for (unsigned c = 0; c < n->mNumChildren; ++c)
                filhos = filhos || temMalha.at(n->mChildren[c]);
            // A reference into the map, changed below if the node becomes a group.
            std::string& proprio = grupo[n];
            // A node that makes no group hands its parent's group on to its children.
            proprio = dono;
            if (filhos && n != cena->mRootNode) {
                PecaImportada g;
                g.nome = Unico(nome, nomesPecas);
                g.pai = dono;
                // Taken from the node's place in the model as a whole, not relative to the group
                // above it.
                g.posicao = posicao;
                g.orientacao = orientacao;
                proprio = g.nome;
                modelo.pecas.push_back(std::move(g));
            }
            if (n->mNumMeshes == 0)
                continue;
            PecaImportada p;
            // A node "Mesa" with a mesh and a child "Gaveta" gives the group "Mesa" with the parts
            // "Mesa_peca" and "Gaveta" in it. A node without children that have meshes makes no
            // group and its part is simply "Mesa".
            p.nome = Unico(proprio == dono ? nome : nome + "_peca", nomesPecas);
            p.pai = proprio;
            p.posicao = posicao;
            p.orientacao = orientacao;
            std::unique_ptr<Esqueleto> esqueleto;
            // One skeleton serves all the meshes of the node, as soon as one of them has bones.
            for (unsigned i = 0; i < n->mNumMeshes && !esqueleto; ++i)
                if (cena->mMeshes[n->mMeshes[i]]->HasBones())
                    esqueleto = std::make_unique<Esqueleto>(cena, mundo, n);
            if (esqueleto && esqueleto->Vazio())
                esqueleto.reset();
            // Stays empty for a rigid part, and Acrescentar then skips the bones.
            std::function<int(const aiBone*)> osso;
            if (esqueleto)
                osso = [&esqueleto](const aiBone* b) { return esqueleto->Handle(b); };
            const Ogre::Affine3 noVertice = Ogre::Affine3::getScale(escala);
            // Normals take the inverse of the scale to stay at right angles to the surface: a
            // scale of (2, 1, 1) halves their x. The rotation is left out, since the part itself
            // carries it.
            const Ogre::Matrix3 naNormal = Ogre::Matrix3(1 / escala.x, 0, 0, 0, 1 / escala.y, 0, 0, 0, 1 / escala.z);
            std::map<unsigned, Sub> subs;
            for (unsigned i = 0; i < n->mNumMeshes; ++i) {
                const aiMesh* m = cena->mMeshes[n->mMeshes[i]];
                Acrescentar(porMaterial(subs, m), m, noVertice, naNormal, osso);
            }
            std::vector<Sub> lista = emLista(subs);
            if (!escrever(std::move(p), lista, esqueleto.get()))
                return false;
        }
        // Animations reach a part through its skeleton only, so movements of plain nodes end here
        // as a warning.
        if (cena->mNumAnimations > 0 && modelo.animacoes == 0)
            modelo.avisos << T("%1 animação(ões) de nós sem esqueleto não foram importadas")
                                 .arg(cena->mNumAnimations);
    } else {
        std::map<unsigned, Sub> subs;
        for (const aiNode* n : ordem) {
            // The vertices take the node's whole transform here, so the normals need the inverse
            // transpose, which also holds for rotation and uneven scale.
            const Ogre::Matrix3 naNormal = mundo.at(n).linear().Inverse().Transpose();
            for (unsigned i = 0; i < n->mNumMeshes; ++i) {
                const aiMesh* m = cena->mMeshes[n->mMeshes[i]];
                Acrescentar(porMaterial(subs, m), m, mundo.at(n), naNormal);
            }
        }
        // Position and orientation are left as they are, since the vertices are already in the
        // model's space.
        PecaImportada p;
        p.nome = modelo.nome;
        std::vector<Sub> lista = emLista(subs);
        if (!escrever(std::move(p), lista, nullptr))
            return false;
        if (cena->mNumAnimations > 0 || pele)
            modelo.avisos << T("as animações só são importadas com uma peça por nó");
    }
    // Groups alone do not make a model, and parts without triangles were dropped on the way.
    if (modelo.Pecas() == 0)
        return falha(T("o modelo não tem triângulos"));
    modelo.script = QString::fromStdString(NomeArquivo(modelo.nome) + marca + ".material");
    modelo.pasta = pasta;
    return true;
}
} // namespace

namespace {
// While this is empty, Leitor answers with the running program itself.
QString leitorDefinido;

// Encoding leaves no space, comma or line break in a field, and those are what separates fields,
// animation names and lines. The bytes are kept as they are: "Peça 1" in Latin-1 becomes
// "Pe%E7a%201".
QByteArray Campo(const std::string& bytes) { return QByteArray::fromStdString(bytes).toPercentEncoding(); }
QByteArray Campo(const QString& texto) { return texto.toUtf8().toPercentEncoding(); }
std::string Bytes(const QByteArray& campo) { return QByteArray::fromPercentEncoding(campo).toStdString(); }
// From here on this hides the `Numero` for floats within this namespace. Seventeen digits bring a
// double back unchanged, where the script is content with six.
QByteArray Numero(double v) { return QByteArray::number(v, 'g', 17); }
constexpr const char* kCabecalho = "quorvane-modelo 1";

// The limits of one reading: a damaged file must not take the machine either.
Processos::Limites LimitesLeitura(qint64 tamanho)
{
    Processos::Limites l;
    // At least 4 GiB, or 48 times the file from about 85 MiB up: 200 MiB give 9600 MiB.
    l.memoria = std::max<qint64>(4LL << 30, 48 * tamanho);
    // Two minutes plus a second for each 64 KiB, at most a day: 64 MiB give 120 + 1024 = 1144
    // seconds. The minimum is taken in 64 bits, before the cast to int.
    l.segundosCpu = int(std::min<qint64>(120 + tamanho / (64 * 1024), 24 * 3600));
    // Deep trees recurse in the library before they can be refused.
    l.pilha = 512LL << 20;
    return l;
}

QString MotivoSinal(int sinal)
{
    // SIGXCPU is the signal for the soft limit of processor time, and SIGKILL the one at the hard
    // limit.
    if (sinal == SIGXCPU || sinal == SIGKILL)
        return T("o leitor de modelos passou do tempo que um arquivo deste tamanho pode levar (sinal %1)").arg(sinal);
    return T("o leitor de modelos terminou com o sinal %1 ao ler o arquivo").arg(sinal);
}
} // namespace

// Takes effect from the next Importar, which asks Leitor when it starts the process.
void DefinirLeitor(const QString& programa) { leitorDefinido = programa; }

QString Leitor()
{
    if (!leitorDefinido.isEmpty())
        return leitorDefinido;
    // The program starts itself; the kModoLeitura argument that Importar passes marks the run as a
    // reading.
    return QCoreApplication::applicationFilePath();
}

// In thousandths, so 550 is 55 per cent. Importar hears these lines as they arrive, and
// LerRelatorio steps over them.
QByteArray LinhaProgresso(int milesimos) { return "progresso " + QByteArray::number(milesimos) + "\n"; }

// One record per line: header, "modelo", an optional "caixa", the parts, the warnings and "fim".
// The fields are found by position, so a change in their number or order must be made in
// LerRelatorio too.
QByteArray Relatorio(const ModeloImportado& m)
{
    QByteArray r = QByteArray(kCabecalho) + "\n";
    r += "modelo " + Campo(m.nome) + " " + Campo(m.script) + " " + QByteArray::number(qulonglong(m.triangulos)) + " " +
         QByteArray::number(m.materiais) + " " + QByteArray::number(m.texturas) + " " +
         QByteArray::number(m.animacoes) + "\n";
    // An empty box has no corners to write; without the line the receiving side keeps its default
    // box.
    if (m.caixa.isFinite()) {
        const Ogre::Vector3 a = m.caixa.getMinimum(), b = m.caixa.getMaximum();
        r += "caixa " + Numero(a.x) + " " + Numero(a.y) + " " + Numero(a.z) + " " + Numero(b.x) + " " + Numero(b.y) +
             " " + Numero(b.z) + "\n";
    }
    for (const PecaImportada& p : m.pecas) {
        QByteArrayList animacoes;
        for (const std::string& a : p.animacoes)
            animacoes << Campo(a);
        // Parts keep the model's order, groups before their contents, which NaLicao relies on. The
        // "-" marks a part without animations.
        r += "peca " + Campo(p.nome) + " " + Campo(p.malha) + " " + Campo(p.pai) + " " + Numero(p.posicao.x) + " " +
             Numero(p.posicao.y) + " " + Numero(p.posicao.z) + " " + Numero(p.orientacao.w) + " " +
             Numero(p.orientacao.x) + " " + Numero(p.orientacao.y) + " " + Numero(p.orientacao.z) + " " +
             QByteArray::number(qulonglong(p.triangulos)) + " " + (animacoes.isEmpty() ? "-" : animacoes.join(',')) +
             "\n";
    }
    for (const QString& a : m.avisos)
        r += "aviso " + Campo(a) + "\n";
    // The closing line shows that the report is whole: one cut short is refused by LerRelatorio.
    return r + "fim\n";
}

QByteArray RelatorioErro(const QString& erro) { return QByteArray(kCabecalho) + "\nerro " + Campo(erro) + "\n"; }

// Accepts nothing on faith, as the sender may have failed halfway: an unknown record, a wrong
// number of fields, a bad number or a name that is not in its corrected form makes the whole
// report invalid.
bool LerRelatorio(const QByteArray& relatorio, ModeloImportado& m, QString* erro)
{
    // The folder is the one thing taken from the caller's model; it is not in the report.
    const QString pasta = m.pasta;
    m = ModeloImportado();
    m.pasta = pasta;
    auto ruim = [&] {
        if (erro)
            *erro = T("o leitor de modelos respondeu o que não se entende");
        m = ModeloImportado();
        return false;
    };
    bool cabecalho = false, modelo = false;
    for (const QByteArray& linha : relatorio.split('\n')) {
        if (linha.isEmpty())
            continue;
        // Progress comes while reading, before the report.
        if (linha.startsWith("progresso ")) {
            bool bom = false;
            linha.mid(10).toInt(&bom);
            if (!bom)
                return ruim();
            continue;
        }
        if (!cabecalho) {
            if (linha != kCabecalho)
                return ruim();
            cabecalho = true;
            continue;
        }
        // Empty fields are kept by split, so a part without a parent still has its 13 fields.
        const QByteArrayList c = linha.split(' ');
        bool ok = true;
        auto numero = [&](int i) {
            bool bom = false;
            const double v = c.value(i).toDouble(&bom);
            ok = ok && bom && std::isfinite(v);
            return v;
        };
        auto inteiro = [&](int i) {
            bool bom = false;
            const qulonglong v = c.value(i).toULongLong(&bom);
            ok = ok && bom;
            return v;
        };
        if (c[0] == "erro" && c.size() == 2) {
            if (erro)
                *erro = QString::fromUtf8(QByteArray::fromPercentEncoding(c[1]));
            m = ModeloImportado();
            return false;
        } else if (c[0] == "modelo" && c.size() == 7 && !modelo) {
            modelo = true;
            m.nome = Bytes(c[1]);
            m.script = QString::fromUtf8(QByteArray::fromPercentEncoding(c[2]));
            m.triangulos = size_t(inteiro(3));
            m.materiais = int(inteiro(4));
            m.texturas = int(inteiro(5));
            m.animacoes = int(inteiro(6));
            // Importar joins the script's name to folders, so it must be a plain file name without
            // a slash or a leading dot. The comparison works because the names were made by these
            // same functions.
            ok = ok && !m.nome.empty() && NomeXml::Corrigido(m.nome) == m.nome &&
                 m.script == QString::fromStdString(NomeArquivo(m.script)) && !m.script.startsWith(QLatin1Char('.'));
        } else if (c[0] == "caixa" && c.size() == 7) {
            m.caixa = Ogre::AxisAlignedBox(Ogre::Vector3(Ogre::Real(numero(1)), Ogre::Real(numero(2)), Ogre::Real(numero(3))),
                                           Ogre::Vector3(Ogre::Real(numero(4)), Ogre::Real(numero(5)), Ogre::Real(numero(6))));
        } else if (c[0] == "peca" && c.size() == 13) {
            PecaImportada p;
            p.nome = Bytes(c[1]);
            p.malha = Bytes(c[2]);
            p.pai = Bytes(c[3]);
            p.posicao = Ogre::Vector3(Ogre::Real(numero(4)), Ogre::Real(numero(5)), Ogre::Real(numero(6)));
            p.orientacao = Ogre::Quaternion(Ogre::Real(numero(7)), Ogre::Real(numero(8)), Ogre::Real(numero(9)),
                                            Ogre::Real(numero(10)));
            p.triangulos = size_t(inteiro(11));
            if (c[12] != "-")
                for (const QByteArray& a : c[12].split(','))
                    p.animacoes.push_back(Bytes(a));
            // Names as the reader makes them: element names, plain file names.
            if (p.nome.empty() || NomeXml::Corrigido(p.nome) != p.nome || (!p.pai.empty() && NomeXml::Corrigido(p.pai) != p.pai) ||
                (!p.malha.empty() && NomeArquivo(p.malha) != p.malha) || p.malha.find("..") != std::string::npos)
                ok = false;
            m.pecas.push_back(std::move(p));
        } else if (c[0] == "aviso" && c.size() == 2) {
            m.avisos << QString::fromUtf8(QByteArray::fromPercentEncoding(c[1]));
        } else if (c[0] == "fim" && c.size() == 1 && modelo) {
            // Needs a "modelo" line before it and at least one part that is not a group; whatever
            // follows is not read.
            return m.Pecas() > 0 ? true : ruim();
        } else {
            return ruim();
        }
        // The part may already be in the list by now, but `ruim` empties the model.
        if (!ok)
            return ruim();
    }
    // The text ended without "fim".
    return ruim();
}

bool Importar(const QString& arquivo, const QString& pastaMidia, const OpcoesImportacao& opcoes,
              ModeloImportado& modelo, QString* erro, const std::function<bool(int, int)>& continuar)
{
    modelo = ModeloImportado();
    auto falha = [&](const QString& motivo) {
        if (erro)
            *erro = QStringLiteral("\"%1\": %2").arg(arquivo, motivo);
        modelo = ModeloImportado();
        return false;
    };
    const QFileInfo info(arquivo);
    if (!info.isFile())
        return falha(T("o arquivo não existe"));
    // A media folder made for this import goes again when it fails.
    struct Limpeza {
        // Empty when the media folder was there before, and then nothing is removed.
        QString pasta;
        ~Limpeza()
        {
            // rmdir takes away just an empty folder, so after a good import it does nothing.
            // `limpeza` is declared before `temporaria` and so is destroyed after it, when the
            // temporary folder has gone.
            if (!pasta.isEmpty())
                QDir().rmdir(pasta);
        }
    } limpeza{QFileInfo::exists(pastaMidia) ? QString() : pastaMidia};
    if (!QDir().mkpath(pastaMidia))
        return falha(T("a pasta \"%1\" não pôde ser criada").arg(pastaMidia));
    // What an import cut short by a kill left: nobody is writing it an hour later.
    const QDateTime antigo = QDateTime::currentDateTime().addSecs(-3600);
    // Names starting with a dot are hidden, so they are not listed without the Hidden flag.
    for (const QFileInfo& f : QDir(pastaMidia).entryInfoList({QStringLiteral(".importando-*")}, QDir::Dirs | QDir::Hidden))
        if (f.lastModified() < antigo)
            QDir(f.filePath()).removeRecursively();
    // Made inside the media folder so that the final rename stays on one file system and moves
    // everything in one step.
    QTemporaryDir temporaria(QDir(pastaMidia).filePath(QStringLiteral(".importando-XXXXXX")));
    if (!temporaria.isValid())
        return falha(T("a pasta \"%1\" não aceita arquivos").arg(pastaMidia));

    // The report comes in pieces; progress lines are heard as they arrive.
    QByteArray relatorio;
    // Start of the first line not yet looked at. A piece may end inside a line: "progr" waits here
    // until "esso 550" and its line break arrive.
    qsizetype lido = 0;
    bool cancelado = false;
    auto dados = [&](const QByteArray& parte) {
        relatorio += parte;
        // A report is small: a runaway writer is stopped.
        if (relatorio.size() > (64 << 20))
            return false;
        for (qsizetype fim; (fim = relatorio.indexOf('\n', lido)) >= 0; lido = fim + 1) {
            const QByteArray linha = relatorio.mid(lido, fim - lido);
            // The total is 1000, as in ProgressoLeitura, since the lines carry thousandths.
            if (linha.startsWith("progresso ") && continuar && !continuar(linha.mid(10).toInt(), 1000)) {
                cancelado = true;
                return false;
            }
        }
        return true;
    };
    // The reader process gets these by position, the options as numbers: mode, file, destination,
    // unit, up axis, one part per node.
    const QStringList argumentos{QLatin1String(kModoLeitura), info.absoluteFilePath(), temporaria.path(),
                                 QString::number(int(opcoes.unidade)), QString::number(int(opcoes.zParaCima)),
                                 QString::number(int(opcoes.umaPecaPorNo))};
    const Processos::Resultado r =
        Processos::ExecutarLimitado(Leitor(), argumentos, temporaria.path(), LimitesLeitura(info.size()), dados);
    // Asked before the signal, for a process stopped by Cancel may well have ended with one.
    if (cancelado)
        return falha(T("importação cancelada"));
    if (!r.iniciou)
        return falha(T("o leitor de modelos não pôde ser iniciado (%1)").arg(r.erro));
    if (r.sinal)
        return falha(MotivoSinal(r.sinal));
    // Set before LerRelatorio, which keeps this field and clears the others.
    modelo.pasta = temporaria.path();
    QString motivo;
    if (!LerRelatorio(relatorio, modelo, &motivo)) {
        // The child's own error names the file already.
        if (erro)
            *erro = motivo.startsWith(QLatin1Char('"')) ? motivo : QStringLiteral("\"%1\": %2").arg(arquivo, motivo);
        modelo = ModeloImportado();
        return false;
    }
    // Tested after the report, so that a reader that failed in good order is quoted in its own
    // words; the code matters when the report looked fine.
    if (r.codigo != 0)
        return falha(T("o leitor de modelos terminou com o código %1").arg(r.codigo));
    // Every mesh the report names is a file the child wrote.
    for (const PecaImportada& p : modelo.pecas)
        if (!p.Grupo() && !QFileInfo(QDir(temporaria.path()).filePath(QString::fromStdString(p.malha))).isFile())
            return falha(T("o leitor de modelos respondeu o que não se entende"));

    // The same content imported before into this folder: its files are these (the same
    // names, the same bytes), and a second copy would define the same materials twice.
    for (const QFileInfo& anterior : QDir(pastaMidia).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (!modelo.script.isEmpty() && QFileInfo::exists(QDir(anterior.filePath()).filePath(modelo.script))) {
            // The files just made are not needed: `temporaria` still removes itself on return. Its
            // hidden folder is not among those listed here, so it cannot be taken for the earlier
            // import.
            modelo.pasta = anterior.filePath();
            modelo.compartilhada = true;
            return true;
        }
    // Into place, under a name no other import took.
    QString final = QDir(pastaMidia).filePath(QString::fromLatin1(modelo.nome.c_str()));
    // "Casa", then "Casa_2", "Casa_3" and so on, until a name is free.
    for (int n = 2; QFileInfo::exists(final); ++n)
        final = QDir(pastaMidia).filePath(QString::fromLatin1(modelo.nome.c_str()) + QStringLiteral("_%1").arg(n));
    // The folder is now moved instead of removed, so from here on a failure must delete it by
    // hand, as below.
    temporaria.setAutoRemove(false);
    if (!QDir().rename(temporaria.path(), final)) {
        QDir(temporaria.path()).removeRecursively();
        return falha(T("a pasta \"%1\" não pôde ser criada").arg(final));
    }
    // QTemporaryDir makes a folder open to its owner alone, and the rename keeps it that way.
    PermissoesDeNovaPasta(final);
    modelo.pasta = final;
    return true;
}

void PermissoesDeNovaPasta(const QString& pasta)
{
    // The mask can only be read by setting it, so it is put back at once. With a mask of 022 the
    // folder gets 0777 & ~022 = 0755, like one made in the ordinary way.
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    ::chmod(QFile::encodeName(pasta).constData(), 0777 & ~mascara);
}

} // namespace ImportadorModelo
