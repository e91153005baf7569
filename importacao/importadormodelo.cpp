#include "importacao/importadormodelo.h"

#include "project/nomexml.h"

#include <OgreHardwareBufferManager.h>
#include <OgreMaterial.h>
#include <OgreMaterialManager.h>
#include <OgreMatrix4.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreMeshSerializer.h>
#include <OgreResourceGroupManager.h>
#include <OgreSubMesh.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

// Triangles only, normals where the file has none, shared vertices joined, degenerate
// faces dropped (with the points and lines they become), texture rows as the engine reads them.
constexpr unsigned kPosProcessamento = aiProcess_Triangulate | aiProcess_GenSmoothNormals |
                                       aiProcess_JoinIdenticalVertices | aiProcess_SortByPType |
                                       aiProcess_FindDegenerates | aiProcess_FlipUVs |
                                       aiProcess_ValidateDataStructure;

const char* const kGrupoRecursos = "Importacao";

void Configurar(Assimp::Importer& leitor)
{
    leitor.SetPropertyInteger(AI_CONFIG_PP_SBP_REMOVE, aiPrimitiveType_POINT | aiPrimitiveType_LINE);
    leitor.SetPropertyBool(AI_CONFIG_PP_FD_REMOVE, true);
}

QString Texto(const std::string& s) { return QString::fromUtf8(s.c_str()); }

// A valid element name, in the project's 8-bit text (accented letters kept where it can).
std::string NomeValido(const std::string& utf8, const std::string& reserva)
{
    QByteArray latin = QString::fromUtf8(utf8.c_str()).toLatin1();
    std::string nome = NomeXml::Corrigido(latin.toStdString());
    return nome.empty() ? reserva : nome;
}

std::string Unico(const std::string& base, std::set<std::string>& usados)
{
    std::string nome = base;
    for (int n = 2; !usados.insert(nome).second; ++n)
        nome = base + "_" + std::to_string(n);
    return nome;
}

Ogre::Affine3 Matriz(const aiMatrix4x4& m)
{
    return Ogre::Affine3(Ogre::Matrix4(m.a1, m.a2, m.a3, m.a4, m.b1, m.b2, m.b3, m.b4, m.c1, m.c2, m.c3, m.c4, m.d1,
                                       m.d2, m.d3, m.d4));
}

// One material's part of a mesh: position, normal and texture coordinate per vertex.
struct Sub {
    std::vector<float> vertices;  // 8 per vertex
    std::vector<uint32_t> indices;
    std::string material;
};

void Acrescentar(Sub& s, const aiMesh* m, const Ogre::Affine3& posicao, const Ogre::Matrix3& normal)
{
    const uint32_t base = uint32_t(s.vertices.size() / 8);
    for (unsigned v = 0; v < m->mNumVertices; ++v) {
        const Ogre::Vector3 p = posicao * Ogre::Vector3(m->mVertices[v].x, m->mVertices[v].y, m->mVertices[v].z);
        Ogre::Vector3 n = m->HasNormals() ? normal * Ogre::Vector3(m->mNormals[v].x, m->mNormals[v].y, m->mNormals[v].z)
                                          : Ogre::Vector3::UNIT_Y;
        n.normalise();
        const float u = m->HasTextureCoords(0) ? m->mTextureCoords[0][v].x : 0.0f;
        const float t = m->HasTextureCoords(0) ? m->mTextureCoords[0][v].y : 0.0f;
        s.vertices.insert(s.vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z, u, t});
    }
    for (unsigned f = 0; f < m->mNumFaces; ++f)
        if (m->mFaces[f].mNumIndices == 3)
            for (unsigned k = 0; k < 3; ++k)
                s.indices.push_back(base + m->mFaces[f].mIndices[k]);
}

void GrupoRecursos()
{
    auto& grupos = Ogre::ResourceGroupManager::getSingleton();
    if (!grupos.resourceGroupExists(kGrupoRecursos))
        grupos.createResourceGroup(kGrupoRecursos);
}

// The sub-meshes as an engine mesh, written to `caminho`.
void EscreverMalha(const std::string& nome, const std::vector<Sub>& subs, const QString& caminho)
{
    GrupoRecursos();
    Ogre::MeshManager& malhas = Ogre::MeshManager::getSingleton();
    if (malhas.resourceExists(nome, kGrupoRecursos))
        malhas.remove(nome, kGrupoRecursos);
    Ogre::MeshPtr malha = malhas.createManual(nome, kGrupoRecursos);
    Ogre::AxisAlignedBox caixa;
    float raio = 0;
    auto& buffers = Ogre::HardwareBufferManager::getSingleton();
    std::vector<Ogre::MaterialPtr> provisorios;
    for (const Sub& s : subs) {
        if (s.indices.empty())
            continue;
        Ogre::SubMesh* sub = malha->createSubMesh();
        sub->useSharedVertices = false;
        sub->vertexData = new Ogre::VertexData();
        Ogre::VertexDeclaration* decl = sub->vertexData->vertexDeclaration;
        decl->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
        decl->addElement(0, 12, Ogre::VET_FLOAT3, Ogre::VES_NORMAL);
        decl->addElement(0, 24, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES, 0);
        const size_t n = s.vertices.size() / 8;
        sub->vertexData->vertexCount = n;
        Ogre::HardwareVertexBufferSharedPtr vb =
            buffers.createVertexBuffer(32, n, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
        vb->writeData(0, vb->getSizeInBytes(), s.vertices.data(), true);
        sub->vertexData->vertexBufferBinding->setBinding(0, vb);
        const bool largo = n > 65535;
        Ogre::HardwareIndexBufferSharedPtr ib =
            buffers.createIndexBuffer(largo ? Ogre::HardwareIndexBuffer::IT_32BIT : Ogre::HardwareIndexBuffer::IT_16BIT,
                                      s.indices.size(), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
        if (largo) {
            ib->writeData(0, ib->getSizeInBytes(), s.indices.data(), true);
        } else {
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
        for (size_t v = 0; v < n; ++v) {
            const Ogre::Vector3 p(s.vertices[v * 8], s.vertices[v * 8 + 1], s.vertices[v * 8 + 2]);
            caixa.merge(p);
            raio = std::max(raio, p.length());
        }
    }
    malha->_setBounds(caixa, false);
    malha->_setBoundingSphereRadius(raio);
    Ogre::MeshSerializer().exportMesh(malha.get(), QFile::encodeName(caminho).toStdString());
    malhas.remove(malha);
    for (const Ogre::MaterialPtr& m : provisorios)
        Ogre::MaterialManager::getSingleton().remove(m->getName(), kGrupoRecursos);
}

std::string Numero(float v) { return QString::number(double(v), 'g', 6).toStdString(); }

} // namespace

double OpcoesImportacao::Escala() const
{
    switch (unidade) {
    case Centimetros: return 0.01;
    case Milimetros: return 0.001;
    case Polegadas: return 0.0254;
    default: return 1.0;
    }
}

QString ModeloImportado::Resumo() const
{
    return QStringLiteral("%1: %2 peça(s), %3 triângulo(s), %4 material(is), %5 textura(s), %6 animação(ões), %7 aviso(s)")
        .arg(QString::fromLatin1(nome.c_str()))
        .arg(pecas.size())
        .arg(qulonglong(triangulos))
        .arg(materiais)
        .arg(texturas)
        .arg(animacoes)
        .arg(avisos.size());
}

namespace ImportadorModelo {

QString Filtro()
{
    Assimp::Importer leitor;
    std::string lista;
    leitor.GetExtensionList(lista);  // "*.3ds;*.obj;..."
    QStringList padroes = QString::fromStdString(lista).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    padroes.sort();
    return QStringLiteral("Modelos 3D (%1)").arg(padroes.join(QLatin1Char(' ')));
}

bool Suportado(const QString& arquivo)
{
    Assimp::Importer leitor;
    return leitor.IsExtensionSupported(QFileInfo(arquivo).suffix().toLower().prepend(QLatin1Char('.')).toStdString());
}

long long TriangulosLidos(const QString& arquivo, const OpcoesImportacao&)
{
    Assimp::Importer leitor;
    Configurar(leitor);
    const aiScene* cena = leitor.ReadFile(QFile::encodeName(arquivo).toStdString(), kPosProcessamento);
    if (!cena)
        return -1;
    long long n = 0;
    for (unsigned i = 0; i < cena->mNumMeshes; ++i)
        for (unsigned f = 0; f < cena->mMeshes[i]->mNumFaces; ++f)
            n += cena->mMeshes[i]->mFaces[f].mNumIndices == 3;
    return n;
}

bool Importar(const QString& arquivo, const QString& pastaMidia, const OpcoesImportacao& opcoes,
              ModeloImportado& modelo, QString* erro, const std::function<bool(int, int)>& continuar)
{
    auto falha = [&](const QString& motivo) {
        if (erro)
            *erro = QStringLiteral("\"%1\": %2").arg(arquivo, motivo);
        return false;
    };
    modelo = ModeloImportado();
    if (!QFileInfo(arquivo).isFile())
        return falha(QStringLiteral("o arquivo não existe"));
    Assimp::Importer leitor;
    Configurar(leitor);
    const aiScene* cena = leitor.ReadFile(QFile::encodeName(arquivo).toStdString(), kPosProcessamento);
    if (!cena || !cena->mRootNode || (cena->mFlags & AI_SCENE_FLAGS_INCOMPLETE))
        return falha(QStringLiteral("o formato não foi lido (%1)").arg(QString::fromUtf8(leitor.GetErrorString())));
    if (cena->mNumMeshes == 0)
        return falha(QStringLiteral("o modelo não tem malhas"));
    if (!QDir().mkpath(pastaMidia))
        return falha(QStringLiteral("a pasta \"%1\" não pôde ser criada").arg(pastaMidia));
    QTemporaryDir temporaria(QDir(pastaMidia).filePath(QStringLiteral(".importando-XXXXXX")));
    if (!temporaria.isValid())
        return falha(QStringLiteral("a pasta \"%1\" não aceita arquivos").arg(pastaMidia));

    modelo.nome = NomeValido(QFileInfo(arquivo).completeBaseName().toUtf8().toStdString(), "Modelo");
    const QDir origem = QFileInfo(arquivo).absoluteDir();
    const QDir destino(temporaria.path());

    // Materials: a script of its own, the textures beside it.
    std::set<std::string> nomesArquivos;
    std::vector<std::string> materiais(cena->mNumMaterials);
    std::string script;
    std::set<std::string> nomesMateriais;
    for (unsigned i = 0; i < cena->mNumMaterials; ++i) {
        const aiMaterial* mat = cena->mMaterials[i];
        aiString nomeLido;
        mat->Get(AI_MATKEY_NAME, nomeLido);
        materiais[i] = Unico(modelo.nome + "/" + NomeValido(nomeLido.C_Str(), "Material" + std::to_string(i)),
                             nomesMateriais);
        aiColor4D cor(0.8f, 0.8f, 0.8f, 1.0f);
        if (mat->Get(AI_MATKEY_BASE_COLOR, cor) != AI_SUCCESS)
            mat->Get(AI_MATKEY_COLOR_DIFFUSE, cor);
        float opacidade = 1.0f;
        if (mat->Get(AI_MATKEY_OPACITY, opacidade) == AI_SUCCESS)
            cor.a = std::min(cor.a, opacidade);
        std::string textura;
        aiString caminho;
        if (mat->GetTexture(aiTextureType_BASE_COLOR, 0, &caminho) == AI_SUCCESS ||
            mat->GetTexture(aiTextureType_DIFFUSE, 0, &caminho) == AI_SUCCESS) {
            if (const aiTexture* embutida = cena->GetEmbeddedTexture(caminho.C_Str())) {
                // Compressed images are written as they are; raw pixels are not carried.
                if (embutida->mHeight == 0) {
                    const std::string ext = embutida->achFormatHint[0] ? embutida->achFormatHint : "png";
                    textura = Unico(modelo.nome + "_textura" + std::to_string(i) + "." + ext, nomesArquivos);
                    QFile f(destino.filePath(QString::fromStdString(textura)));
                    if (!f.open(QIODevice::WriteOnly) ||
                        f.write(reinterpret_cast<const char*>(embutida->pcData), embutida->mWidth) != embutida->mWidth)
                        return falha(QStringLiteral("a textura embutida não pôde ser escrita"));
                } else {
                    modelo.avisos << QStringLiteral("textura embutida sem compressão ignorada: %1").arg(Texto(materiais[i]));
                }
            } else {
                const QString relativo = QString::fromUtf8(caminho.C_Str()).replace(QLatin1Char('\\'), QLatin1Char('/'));
                const QString fonte = QDir::isAbsolutePath(relativo) ? relativo : origem.filePath(relativo);
                if (QFileInfo(fonte).isFile()) {
                    textura = Unico(NomeValido(QFileInfo(fonte).fileName().toUtf8().toStdString(), "textura"),
                                    nomesArquivos);
                    if (!QFile::copy(fonte, destino.filePath(QString::fromStdString(textura))))
                        return falha(QStringLiteral("a textura \"%1\" não pôde ser copiada").arg(fonte));
                } else {
                    modelo.avisos << QStringLiteral("textura não encontrada: %1").arg(relativo);
                }
            }
        }
        if (!textura.empty())
            ++modelo.texturas;
        script += "material \"" + materiais[i] + "\"\n{\n    technique\n    {\n        pass\n        {\n";
        script += "            ambient " + Numero(cor.r) + " " + Numero(cor.g) + " " + Numero(cor.b) + "\n";
        script += "            diffuse " + Numero(cor.r) + " " + Numero(cor.g) + " " + Numero(cor.b) + " " +
                  Numero(cor.a) + "\n";
        if (cor.a < 1.0f)
            script += "            scene_blend alpha_blend\n            depth_write off\n";
        if (!textura.empty())
            script += "            texture_unit\n            {\n                texture \"" + textura + "\"\n            }\n";
        script += "        }\n    }\n}\n\n";
    }
    modelo.materiais = int(cena->mNumMaterials);
    {
        QFile f(destino.filePath(QString::fromStdString(modelo.nome) + QStringLiteral(".material")));
        if (!f.open(QIODevice::WriteOnly) || f.write(script.data(), qint64(script.size())) != qint64(script.size()))
            return falha(QStringLiteral("o script de materiais não pôde ser escrito"));
    }
    modelo.animacoes = int(cena->mNumAnimations);
    if (cena->mNumAnimations > 0)
        modelo.avisos << QStringLiteral("%1 animação(ões) do arquivo não foram importadas").arg(cena->mNumAnimations);

    // The model's unit and up axis, for the whole tree.
    Ogre::Affine3 raiz = Ogre::Affine3::getScale(Ogre::Vector3(Ogre::Real(opcoes.Escala())));
    if (opcoes.zParaCima)
        raiz = raiz * Ogre::Affine3(Ogre::Vector3::ZERO, Ogre::Quaternion(Ogre::Degree(-90), Ogre::Vector3::UNIT_X));

    struct No {
        const aiNode* no;
        Ogre::Affine3 mundo;
    };
    std::vector<No> pendentes{{cena->mRootNode, raiz * Matriz(cena->mRootNode->mTransformation)}};
    std::vector<No> comMalhas;
    while (!pendentes.empty()) {
        const No n = pendentes.back();
        pendentes.pop_back();
        if (n.no->mNumMeshes > 0)
            comMalhas.push_back(n);
        for (unsigned i = n.no->mNumChildren; i-- > 0;)
            pendentes.push_back({n.no->mChildren[i], n.mundo * Matriz(n.no->mChildren[i]->mTransformation)});
    }

    std::set<std::string> nomesPecas;
    auto escrever = [&](const std::string& nomePeca, std::vector<Sub>& subs, const Ogre::Vector3& posicao,
                        const Ogre::Quaternion& orientacao) -> bool {
        PecaImportada p;
        p.nome = nomePeca;
        p.malha = Unico(modelo.nome + "_" + nomePeca + ".mesh", nomesArquivos);
        p.posicao = posicao;
        p.orientacao = orientacao;
        for (const Sub& s : subs)
            p.triangulos += s.indices.size() / 3;
        if (p.triangulos == 0)
            return true;
        try {
            EscreverMalha(p.malha, subs, destino.filePath(QString::fromStdString(p.malha)));
        } catch (const Ogre::Exception& e) {
            if (erro)
                *erro = QStringLiteral("\"%1\": a malha não pôde ser escrita (%2)").arg(arquivo, Texto(e.getDescription()));
            return false;
        }
        modelo.triangulos += p.triangulos;
        modelo.pecas.push_back(std::move(p));
        return true;
    };

    if (opcoes.umaPecaPorNo) {
        for (size_t k = 0; k < comMalhas.size(); ++k) {
            if (continuar && !continuar(int(k), int(comMalhas.size())))
                return falha(QStringLiteral("importação cancelada"));
            const No& n = comMalhas[k];
            // The part stands where the node does; its scale goes into the vertices.
            Ogre::Vector3 posicao, escala;
            Ogre::Quaternion orientacao;
            n.mundo.decomposition(posicao, escala, orientacao);
            const Ogre::Affine3 noVertice = Ogre::Affine3::getScale(escala);
            const Ogre::Matrix3 naNormal = Ogre::Matrix3(1 / escala.x, 0, 0, 0, 1 / escala.y, 0, 0, 0, 1 / escala.z);
            std::map<unsigned, Sub> porMaterial;
            for (unsigned i = 0; i < n.no->mNumMeshes; ++i) {
                const aiMesh* m = cena->mMeshes[n.no->mMeshes[i]];
                Sub& s = porMaterial[m->mMaterialIndex];
                s.material = materiais.at(m->mMaterialIndex);
                Acrescentar(s, m, noVertice, naNormal);
            }
            std::vector<Sub> subs;
            for (auto& [indice, s] : porMaterial)
                subs.push_back(std::move(s));
            const std::string nome =
                Unico(NomeValido(n.no->mName.C_Str(), modelo.nome + "_Peca"), nomesPecas);
            if (!escrever(nome, subs, posicao, orientacao))
                return false;
        }
    } else {
        std::map<unsigned, Sub> porMaterial;
        for (const No& n : comMalhas) {
            const Ogre::Matrix3 naNormal = n.mundo.linear().Inverse().Transpose();
            for (unsigned i = 0; i < n.no->mNumMeshes; ++i) {
                const aiMesh* m = cena->mMeshes[n.no->mMeshes[i]];
                Sub& s = porMaterial[m->mMaterialIndex];
                s.material = materiais.at(m->mMaterialIndex);
                Acrescentar(s, m, n.mundo, naNormal);
            }
        }
        std::vector<Sub> subs;
        for (auto& [indice, s] : porMaterial)
            subs.push_back(std::move(s));
        if (!escrever(modelo.nome, subs, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY))
            return false;
    }
    if (modelo.pecas.empty())
        return falha(QStringLiteral("o modelo não tem triângulos"));

    // Into place, under a name no other import took.
    QString final = QDir(pastaMidia).filePath(QString::fromLatin1(modelo.nome.c_str()));
    for (int n = 2; QFileInfo::exists(final); ++n)
        final = QDir(pastaMidia).filePath(QString::fromLatin1(modelo.nome.c_str()) + QStringLiteral("_%1").arg(n));
    temporaria.setAutoRemove(false);
    if (!QDir().rename(temporaria.path(), final)) {
        QDir(temporaria.path()).removeRecursively();
        return falha(QStringLiteral("a pasta \"%1\" não pôde ser criada").arg(final));
    }
    modelo.pasta = final;
    return true;
}

} // namespace ImportadorModelo
