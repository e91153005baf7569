// Writes the 3D models the import tests read, in the formats authors bring: FBX (binary
// and ASCII), 3DS, PLY, COLLADA with Z up and a textured .glb through the Open Asset
// Import Library's own exporter (and its own binary format, for an image kept as raw
// pixels), and a skinned glTF with two animations by hand.
//
//   quorvane_gerar_modelos <folder>
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <assimp/Exporter.hpp>
#include <assimp/scene.h>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace {

aiMaterial* Material(const char* nome, float r, float g, float b, const char* textura = nullptr)
{
    auto* m = new aiMaterial;
    const aiString n(nome);
    m->AddProperty(&n, AI_MATKEY_NAME);
    const aiColor3D cor(r, g, b);
    m->AddProperty(&cor, 1, AI_MATKEY_COLOR_DIFFUSE);
    if (textura) {
        const aiString t(textura);
        m->AddProperty(&t, AI_MATKEY_TEXTURE_DIFFUSE(0));
    }
    return m;
}

// Triangles of the given corners; flat normals; texture coordinates from x and y.
aiMesh* Malha(const char* nome, const std::vector<aiVector3D>& cantos, const std::vector<unsigned>& triangulos,
              unsigned material)
{
    auto* m = new aiMesh;
    m->mName = nome;
    m->mPrimitiveTypes = aiPrimitiveType_TRIANGLE;
    m->mMaterialIndex = material;
    m->mNumVertices = unsigned(triangulos.size());
    m->mVertices = new aiVector3D[m->mNumVertices];
    m->mNormals = new aiVector3D[m->mNumVertices];
    m->mTextureCoords[0] = new aiVector3D[m->mNumVertices];
    m->mNumUVComponents[0] = 2;
    m->mNumFaces = unsigned(triangulos.size() / 3);
    m->mFaces = new aiFace[m->mNumFaces];
    for (unsigned f = 0; f < m->mNumFaces; ++f) {
        const aiVector3D& a = cantos[triangulos[f * 3]];
        const aiVector3D normal = ((cantos[triangulos[f * 3 + 1]] - a) ^ (cantos[triangulos[f * 3 + 2]] - a)).Normalize();
        m->mFaces[f].mNumIndices = 3;
        m->mFaces[f].mIndices = new unsigned[3];
        for (unsigned k = 0; k < 3; ++k) {
            const unsigned v = f * 3 + k;
            m->mVertices[v] = cantos[triangulos[v]];
            m->mNormals[v] = normal;
            m->mTextureCoords[0][v] = aiVector3D(m->mVertices[v].x, m->mVertices[v].y, 0);
            m->mFaces[f].mIndices[k] = v;
        }
    }
    return m;
}

// A box from the origin to (x, y, z): 12 triangles, faces outwards.
aiMesh* Caixa(const char* nome, float x, float y, float z, unsigned material)
{
    const std::vector<aiVector3D> c{{0, 0, 0}, {x, 0, 0}, {x, y, 0}, {0, y, 0}, {0, 0, z}, {x, 0, z}, {x, y, z}, {0, y, z}};
    return Malha(nome, c, {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7},
                 material);
}

// A square of side `l` in the z = 0 plane, facing +z: 2 triangles.
aiMesh* Quadrado(const char* nome, float l, unsigned material)
{
    return Malha(nome, {{0, 0, 0}, {l, 0, 0}, {l, l, 0}, {0, l, 0}}, {0, 1, 2, 0, 2, 3}, material);
}

aiNode* No(const char* nome, std::initializer_list<unsigned> malhas, const aiMatrix4x4& transformacao = aiMatrix4x4())
{
    auto* n = new aiNode(nome);
    n->mTransformation = transformacao;
    n->mNumMeshes = unsigned(malhas.size());
    n->mMeshes = new unsigned[n->mNumMeshes];
    unsigned k = 0;
    for (unsigned m : malhas)
        n->mMeshes[k++] = m;
    return n;
}

void Filhos(aiNode* pai, std::initializer_list<aiNode*> filhos)
{
    pai->mNumChildren = unsigned(filhos.size());
    pai->mChildren = new aiNode*[pai->mNumChildren];
    unsigned k = 0;
    for (aiNode* f : filhos) {
        f->mParent = pai;
        pai->mChildren[k++] = f;
    }
}

aiScene* Cena(std::initializer_list<aiMesh*> malhas, std::initializer_list<aiMaterial*> materiais, aiNode* raiz)
{
    auto* s = new aiScene;
    s->mRootNode = raiz;
    s->mNumMeshes = unsigned(malhas.size());
    s->mMeshes = new aiMesh*[s->mNumMeshes];
    std::copy(malhas.begin(), malhas.end(), s->mMeshes);
    s->mNumMaterials = unsigned(materiais.size());
    s->mMaterials = new aiMaterial*[s->mNumMaterials];
    std::copy(materiais.begin(), materiais.end(), s->mMaterials);
    return s;
}

aiMatrix4x4 Transformacao(const aiVector3D& posicao, const aiVector3D& eixo = aiVector3D(0, 1, 0), float angulo = 0)
{
    aiMatrix4x4 t, r;
    aiMatrix4x4::Translation(posicao, t);
    aiMatrix4x4::Rotation(angulo, eixo, r);
    return t * r;
}

// Two parts under a root: a green box moved along x, a yellow square up and turned a
// quarter about y.
aiScene* Pecas()
{
    aiNode* raiz = No("Pecas", {});
    Filhos(raiz, {No("Corpo", {0}, Transformacao({1, 0, 0})),
                  No("Tampa", {1}, Transformacao({0, 2, 0}, {0, 1, 0}, float(AI_MATH_PI / 2)))});
    return Cena({Caixa("Corpo", 1, 1, 1, 0), Quadrado("Tampa", 1, 1)},
                {Material("Verde", 0.2f, 0.7f, 0.3f), Material("Amarelo", 0.9f, 0.8f, 0.1f)}, raiz);
}

// A red box 2 x 1 x 3, one mesh.
aiScene* Bloco()
{
    return Cena({Caixa("Bloco", 2, 1, 3, 0)}, {Material("Vermelho", 0.8f, 0.1f, 0.1f)}, No("Bloco", {0}));
}

// A square textured with green and magenta stripes, the image inside the file.
aiScene* Quadro()
{
    QImage listras(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            listras.setPixel(x, y, (x / 4) % 2 ? qRgb(255, 0, 255) : qRgb(0, 255, 0));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    listras.save(&buffer, "PNG");
    aiScene* s = Cena({Quadrado("Quadro", 2, 0)}, {Material("Listras", 1, 1, 1, "*0")}, No("Quadro", {0}));
    auto* t = new aiTexture;
    t->mWidth = unsigned(png.size());
    t->mHeight = 0;
    t->pcData = new aiTexel[(png.size() + 3) / 4];
    std::memcpy(t->pcData, png.constData(), size_t(png.size()));
    std::strcpy(t->achFormatHint, "png");
    s->mNumTextures = 1;
    s->mTextures = new aiTexture*[1];
    s->mTextures[0] = t;
    return s;
}

// The same square with its image as raw pixels inside the file (blue, green, red, alpha
// each), which only assimp's own binary format keeps: red and blue stripes.
aiScene* QuadroCru()
{
    aiScene* s = Cena({Quadrado("Quadro", 2, 0)}, {Material("Pixels", 1, 1, 1, "*0")}, No("QuadroCru", {0}));
    auto* t = new aiTexture;
    t->mWidth = 16;
    t->mHeight = 16;
    t->pcData = new aiTexel[16 * 16];
    for (unsigned y = 0; y < 16; ++y)
        for (unsigned x = 0; x < 16; ++x)
            t->pcData[y * 16 + x] = (x / 4) % 2 ? aiTexel{255, 0, 0, 255} : aiTexel{0, 0, 255, 255};
    s->mNumTextures = 1;
    s->mTextures = new aiTexture*[1];
    s->mTextures[0] = t;
    return s;
}

bool Escrever(const QString& caminho, const QByteArray& conteudo)
{
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly) && f.write(conteudo) == conteudo.size();
}

bool Exportar(aiScene* cena, const char* formato, const QString& caminho)
{
    Assimp::Exporter exportador;
    const bool ok = exportador.Export(cena, formato, QFile::encodeName(caminho).toStdString()) == AI_SUCCESS;
    if (!ok)
        std::fprintf(stderr, "%s: %s\n", formato, exportador.GetErrorString());
    return ok;
}

// The library's binary FBX writer leaves out the empty record that closes each list of
// child records, so nothing (itself included) reads its files. The records are read by
// their end offsets and written again with those records in place.
class FbxBinario {
public:
    static bool Consertar(QByteArray& dados)
    {
        const int cabecalho = 27;
        if (dados.size() < cabecalho || !dados.startsWith("Kaydara FBX Binary"))
            return false;
        const FbxBinario f(dados);
        QByteArray saida = dados.left(cabecalho);
        qint64 pos = cabecalho;
        while (pos + kRegistro <= dados.size()) {
            const quint64 fim = f.U64(pos);
            if (fim <= quint64(pos) || fim > quint64(dados.size()))
                break;  // the footer
            pos = f.Copiar(pos, saida);
        }
        saida += QByteArray(kRegistro, '\0');
        saida += dados.mid(pos);
        dados = saida;
        return true;
    }

private:
    static constexpr int kRegistro = 25;  // end, property count, property bytes, name length

    explicit FbxBinario(const QByteArray& dados) : dados(dados) {}

    quint64 U64(qint64 pos) const
    {
        quint64 v;
        std::memcpy(&v, dados.constData() + pos, 8);
        return v;
    }

    // Writes the record at `pos` (and its children) to `saida`; where the next one starts.
    qint64 Copiar(qint64 pos, QByteArray& saida) const
    {
        const quint64 fim = U64(pos);
        const quint64 propriedades = U64(pos + 16);
        const int nome = uchar(dados[int(pos + 24)]);
        const qint64 inicio = saida.size();
        saida += dados.mid(pos, kRegistro + nome + qint64(propriedades));
        qint64 p = pos + kRegistro + nome + qint64(propriedades);
        const bool filhos = quint64(p) < fim;
        while (quint64(p) < fim)
            p = Copiar(p, saida);
        if (filhos)
            saida += QByteArray(kRegistro, '\0');
        const quint64 novoFim = quint64(saida.size());
        std::memcpy(saida.data() + inicio, &novoFim, 8);
        return qint64(fim);
    }

    const QByteArray& dados;
};

template <typename T>
QByteArray Bytes(std::initializer_list<T> valores)
{
    QByteArray b;
    for (T v : valores)
        b.append(reinterpret_cast<const char*>(&v), sizeof v);
    return b;
}

// A bar of two segments (y from 0 to 2) skinned to two joints: "Base" at the origin and
// "Ponta" at y = 1, the middle row shared half and half. Two animations: "Dobrar" turns
// Ponta a quarter about z in 1 s, "Girar" turns Base half a turn about y in 2 s. The
// skeleton hangs under "Armacao", moved 2 along x.
// The glTF text; its buffer goes into `dados` (the file "boneco.bin").
QByteArray Boneco(QByteArray& dados)
{
    const float h = 0.1f;
    const QByteArray posicoes = Bytes<float>({-h, 0, 0, h, 0, 0, -h, 1, 0, h, 1, 0, -h, 2, 0, h, 2, 0});
    const QByteArray indices = Bytes<uint16_t>({0, 1, 3, 0, 3, 2, 2, 3, 5, 2, 5, 4});
    const QByteArray juntas = Bytes<uint8_t>({0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});
    const QByteArray pesos = Bytes<float>({1, 0, 0, 0, 1, 0, 0, 0, 0.5f, 0.5f, 0, 0, 0.5f, 0.5f, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});
    const QByteArray inversas =
        Bytes<float>({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1, 0, 1});
    const float q = 0.70710678f;
    const QByteArray tempos1 = Bytes<float>({0, 1});
    const QByteArray giros1 = Bytes<float>({0, 0, 0, 1, 0, 0, q, q});
    const QByteArray tempos2 = Bytes<float>({0, 1, 2});
    const QByteArray giros2 = Bytes<float>({0, 0, 0, 1, 0, q, 0, q, 0, 1, 0, 0});
    dados.clear();
    QByteArray vistas;
    auto vista = [&](const QByteArray& b) {
        if (!vistas.isEmpty())
            vistas += ',';
        vistas += "{\"buffer\":0,\"byteOffset\":" + QByteArray::number(dados.size()) +
                  ",\"byteLength\":" + QByteArray::number(b.size()) + "}";
        dados += b;
        while (dados.size() % 4)
            dados += '\0';
    };
    for (const QByteArray* b : {&posicoes, &indices, &juntas, &pesos, &inversas, &tempos1, &giros1, &tempos2, &giros2})
        vista(*b);
    return R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],
"nodes":[{"name":"Armacao","translation":[2,0,0],"children":[1,2]},
{"name":"Haste","mesh":0,"skin":0},
{"name":"Base","children":[3]},
{"name":"Ponta","translation":[0,1,0]}],
"skins":[{"joints":[2,3],"skeleton":2,"inverseBindMatrices":4}],
"meshes":[{"name":"Haste","primitives":[{"attributes":{"POSITION":0,"JOINTS_0":2,"WEIGHTS_0":3},"indices":1,"material":0}]}],
"materials":[{"name":"Laranja","pbrMetallicRoughness":{"baseColorFactor":[1,0.5,0,1],"metallicFactor":0}}],
"animations":[
{"name":"Dobrar","channels":[{"sampler":0,"target":{"node":3,"path":"rotation"}}],"samplers":[{"input":5,"output":6}]},
{"name":"Girar","channels":[{"sampler":0,"target":{"node":2,"path":"rotation"}}],"samplers":[{"input":7,"output":8}]}],
"accessors":[
{"bufferView":0,"componentType":5126,"count":6,"type":"VEC3","min":[-0.1,0,0],"max":[0.1,2,0]},
{"bufferView":1,"componentType":5123,"count":12,"type":"SCALAR"},
{"bufferView":2,"componentType":5121,"count":6,"type":"VEC4"},
{"bufferView":3,"componentType":5126,"count":6,"type":"VEC4"},
{"bufferView":4,"componentType":5126,"count":2,"type":"MAT4"},
{"bufferView":5,"componentType":5126,"count":2,"type":"SCALAR","min":[0],"max":[1]},
{"bufferView":6,"componentType":5126,"count":2,"type":"VEC4"},
{"bufferView":7,"componentType":5126,"count":3,"type":"SCALAR","min":[0],"max":[2]},
{"bufferView":8,"componentType":5126,"count":3,"type":"VEC4"}],
"bufferViews":[)" +
           vistas + R"(],
"buffers":[{"byteLength":)" +
           QByteArray::number(dados.size()) + R"(,"uri":"boneco.bin"}]}
)";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s pasta\n", argv[0]);
        return 2;
    }
    const QDir pasta(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(pasta.path()) || !QDir::setCurrent(pasta.path()))
        return 1;
    bool ok = true;
    for (const auto& [formato, nome] : std::initializer_list<std::pair<const char*, const char*>>{
             {"fbx", "pecas.fbx"}, {"fbxa", "pecas_ascii.fbx"}, {"3ds", "pecas.3ds"}, {"collada", "pecas_z.dae"}}) {
        aiScene* cena = Pecas();
        ok = Exportar(cena, formato, pasta.filePath(QString::fromLatin1(nome))) && ok;
        delete cena;
    }
    QFile fbx(pasta.filePath(QStringLiteral("pecas.fbx")));
    if (ok && fbx.open(QIODevice::ReadOnly)) {
        QByteArray binario = fbx.readAll();
        fbx.close();
        ok = FbxBinario::Consertar(binario) && Escrever(fbx.fileName(), binario);
    }
    aiScene* bloco = Bloco();
    ok = Exportar(bloco, "plyb", pasta.filePath(QStringLiteral("bloco.ply"))) && ok;
    delete bloco;
    aiScene* quadro = Quadro();
    ok = Exportar(quadro, "glb2", pasta.filePath(QStringLiteral("quadro.glb"))) && ok;
    delete quadro;
    aiScene* cru = QuadroCru();
    ok = Exportar(cru, "assbin", pasta.filePath(QStringLiteral("quadro_cru.assbin"))) && ok;
    delete cru;

    // The COLLADA file as a Z-up tool writes it: the same numbers, the up axis declared.
    QFile dae(pasta.filePath(QStringLiteral("pecas_z.dae")));
    if (ok && dae.open(QIODevice::ReadOnly)) {
        QByteArray texto = dae.readAll();
        dae.close();
        const int n = texto.count("<up_axis>Y_UP</up_axis>");
        texto.replace("<up_axis>Y_UP</up_axis>", "<up_axis>Z_UP</up_axis>");
        ok = n == 1 && Escrever(dae.fileName(), texto);
    }
    QByteArray dados;
    const QByteArray boneco = Boneco(dados);
    ok = ok && Escrever(pasta.filePath(QStringLiteral("boneco.bin")), dados) &&
         Escrever(pasta.filePath(QStringLiteral("boneco.gltf")), boneco);
    if (!ok)
        std::fprintf(stderr, "os modelos não foram escritos em %s\n", argv[1]);
    return ok ? 0 : 1;
}
