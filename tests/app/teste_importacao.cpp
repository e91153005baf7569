// Importing 3D models through the real window's command: files of several formats
// written here (an OBJ with two materials and a texture, a glTF with an off-centre,
// turned and scaled hierarchy, a binary STL in millimetres), their parts in the scene,
// their resources in the lesson's media folder, a lesson saved and opened again from
// another folder, and files that cannot be imported leaving everything as it was.
#include "importacao/importadormodelo.h"
#include "scene/objetocena.h"
#include "tests/app/dialogos_teste.h"
#include "tests/authoring/projeto_teste.h"

#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QUndoStack>
#include <QSettings>
#include <cmath>
#include <cstring>

namespace {

// The settings of this program are its own: the import options it remembers stay here.
const bool configuracao = [] {
    static QTemporaryDir d;
    qputenv("XDG_CONFIG_HOME", d.path().toLocal8Bit());
    return true;
}();

// Two boxes, each its own object and material; the blue one textured.
const char* const kObj = R"(mtllib caixas.mtl
o Vermelha
v 0 0 0
v 1 0 0
v 1 1 0
v 0 1 0
v 0 0 1
v 1 0 1
v 1 1 1
v 0 1 1
vt 0 0
vt 1 0
vt 1 1
vt 0 1
usemtl vermelho
f 1/1 2/2 3/3 4/4
f 5/1 8/4 7/3 6/2
f 1/1 5/2 6/3 2/4
f 2/1 6/2 7/3 3/4
f 3/1 7/2 8/3 4/4
f 4/1 8/2 5/3 1/4
o Azul
v 3 0 0
v 4 0 0
v 4 1 0
v 3 1 0
usemtl azul
f 9/1 10/2 11/3 12/4
)";

const char* const kMtl = R"(newmtl vermelho
Kd 0.9 0.1 0.1
newmtl azul
Kd 0.1 0.2 0.9
map_Kd listras.png
)";

// One triangle, under a parent moved, turned 90 degrees about Y and scaled by 2; the
// child is moved 1 along its parent's x.
QByteArray Gltf()
{
    const float posicoes[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const uint16_t indices[] = {0, 1, 2, 0};
    QByteArray dados(reinterpret_cast<const char*>(posicoes), sizeof posicoes);
    dados.append(reinterpret_cast<const char*>(indices), sizeof indices);
    return QByteArray(R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],
"nodes":[{"name":"Pai","translation":[5,0,-3],"rotation":[0,0.7071068,0,0.7071068],"scale":[2,2,2],"children":[1]},
{"name":"Filho","translation":[1,0,0],"mesh":0}],
"meshes":[{"primitives":[{"attributes":{"POSITION":0},"indices":1}]}],
"buffers":[{"byteLength":44,"uri":"data:application/octet-stream;base64,)") +
           dados.toBase64() + QByteArray(R"("}],
"bufferViews":[{"buffer":0,"byteOffset":0,"byteLength":36},{"buffer":0,"byteOffset":36,"byteLength":6}],
"accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3","min":[0,0,0],"max":[1,1,0]},
{"bufferView":1,"componentType":5123,"count":3,"type":"SCALAR"}]})");
}

// A binary STL: a triangle 100 mm wide.
QByteArray Stl()
{
    QByteArray b(80, ' ');
    const uint32_t n = 1;
    b.append(reinterpret_cast<const char*>(&n), 4);
    const float t[12] = {0, 0, 1, 0, 0, 0, 100, 0, 0, 0, 100, 0};
    b.append(reinterpret_cast<const char*>(t), sizeof t);
    b.append(2, '\0');
    return b;
}

class Importacao : public ProjetoTeste {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(configuracao);
        ProjetoTeste::SetUp();
        QImage listras(8, 8, QImage::Format_RGB32);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                listras.setPixel(x, y, x % 2 ? qRgb(255, 255, 0) : qRgb(0, 0, 0));
        ASSERT_TRUE(listras.save(modelos.Caminho("listras.png")));
        modelos.Escrever("caixas.obj", kObj);
        modelos.Escrever("caixas.mtl", kMtl);
        modelos.Escrever("arvore.gltf", Gltf());
        modelos.Escrever("peca_mm.stl", Stl());
        // The lesson has a file: its media folder is beside it.
        licao = pasta.Caminho("licao.kzt");
        SalvarComo(licao);
    }

    void SalvarComo(const QString& caminho)
    {
        gravador.arquivos << caminho;
        Janela()->on_actionSalvarProjetoComo_triggered();
        ASSERT_TRUE(QFileInfo::exists(caminho));
        ASSERT_FALSE(p->ProjetoModificado());
    }

    // The command as an author uses it: the file chosen, the options answered.
    bool Importar(const QString& arquivo, int unidade = 0, bool zParaCima = false, bool aceitar = true)
    {
        gravador.arquivos << arquivo;
        Respostas r([&](QDialog* d, int) {
            if (d->objectName() != QLatin1String("dialogImportarModelo"))
                return;
            Em<QComboBox>(d, "comboBoxUnidade")->setCurrentIndex(unidade);
            Em<QComboBox>(d, "comboBoxEixo")->setCurrentIndex(zParaCima ? 1 : 0);
            aceitar ? d->accept() : d->reject();
        });
        const int antes = int(cena->Objetos().size());
        AcaoJanela("actionImportarModelo")->trigger();
        return int(cena->Objetos().size()) > antes;
    }

    QStringList Midia() const
    {
        QStringList r;
        const QDir d(Janela()->PastaMidia(licao));
        for (const QString& m : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
            for (const QString& f : QDir(d.filePath(m)).entryList(QDir::Files))
                r << m + "/" + f;
        r.sort();
        return r;
    }

    static size_t Triangulos(const ObjetoCena* o)
    {
        const Ogre::Entity* e = o ? o->Entidade() : nullptr;
        size_t n = 0;
        if (e)
            for (const auto& sub : e->getMesh()->getSubMeshes())
                n += sub->indexData->indexCount / 3;
        return n;
    }

    static bool Perto(const Ogre::ColourValue& a, const Ogre::ColourValue& b)
    {
        return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
    }

    static Ogre::ColourValue Difusa(const ObjetoCena* o)
    {
        const Ogre::MaterialPtr m = o->Entidade()->getSubEntity(0)->getMaterial();
        return m->getTechnique(0)->getPass(0)->getDiffuse();
    }

    PastaTeste modelos;
    PastaTeste pasta;
    QString licao;
};

} // namespace

TEST_F(Importacao, ObjComDoisMateriaisEUmaTextura)
{
    ASSERT_TRUE(Importar(modelos.Caminho("caixas.obj")));
    EXPECT_TRUE(gravador.registros.isEmpty()) << gravador.registros.first().texto.toStdString();
    ObjetoCena* grupo = cena->ObjetoPorNome("caixas");
    ASSERT_NE(grupo, nullptr);
    EXPECT_EQ(grupo->Tipo(), ObjetoCena::Grupo);
    ObjetoCena* vermelha = cena->ObjetoPorNome("Vermelha");
    ObjetoCena* azul = cena->ObjetoPorNome("Azul");
    ASSERT_TRUE(vermelha && azul);
    EXPECT_EQ(vermelha->Pai(), grupo);
    EXPECT_EQ(Triangulos(vermelha), 12u);
    EXPECT_EQ(Triangulos(azul), 2u);
    EXPECT_EQ(Triangulos(vermelha) + Triangulos(azul),
              size_t(ImportadorModelo::TriangulosLidos(modelos.Caminho("caixas.obj"), {})));
    EXPECT_TRUE(Perto(Difusa(vermelha), Ogre::ColourValue(0.9f, 0.1f, 0.1f)));
    EXPECT_TRUE(Perto(Difusa(azul), Ogre::ColourValue(0.1f, 0.2f, 0.9f)));
    const Ogre::Pass* passo = azul->Entidade()->getSubEntity(0)->getMaterial()->getTechnique(0)->getPass(0);
    ASSERT_EQ(passo->getNumTextureUnitStates(), 1u);
    EXPECT_EQ(Midia(), QStringList({"caixas/caixas.material", "caixas/caixas_Azul.mesh", "caixas/caixas_Vermelha.mesh",
                                    "caixas/listras.png"}));
    EXPECT_TRUE(p->ProjetoModificado());
    EXPECT_EQ(p->Pilha()->undoText(), "importar modelo");

    // Saved, moved with its media folder, opened again: the parts come back.
    SalvarComo(licao);
    PastaTeste outra;
    ASSERT_TRUE(QFile::copy(licao, outra.Caminho("movida.kzt")));
    QDir().mkpath(outra.Caminho("movida_media/caixas"));
    for (const QString& f : QDir(Janela()->PastaMidia(licao) + "/caixas").entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(Janela()->PastaMidia(licao) + "/caixas/" + f, outra.Caminho("movida_media/caixas/" + f)));
    RecomecarProjeto();
    ASSERT_TRUE(Janela()->AbrirArquivoProjeto(outra.Caminho("movida.kzt")));
    EXPECT_TRUE(gravador.registros.isEmpty()) << gravador.registros.first().texto.toStdString();
    ASSERT_NE(cena->ObjetoPorNome("Azul"), nullptr);
    EXPECT_EQ(Triangulos(cena->ObjetoPorNome("Vermelha")), 12u);
}

// A part's world placement is the file's: parent moved, turned and scaled, child moved.
TEST_F(Importacao, GltfHierarquiaNoLugarDoArquivo)
{
    ASSERT_TRUE(Importar(modelos.Caminho("arvore.gltf")));
    ObjetoCena* filho = cena->ObjetoPorNome("Filho");
    ASSERT_NE(filho, nullptr);
    // The child's origin: parent translation + R(90° about y) * (2 * (1, 0, 0)) = (5, 0, -5).
    EXPECT_TRUE(filho->No()->_getDerivedPosition().positionEquals(Ogre::Vector3(5, 0, -5), 1e-4f))
        << filho->No()->_getDerivedPosition();
    // Its vertex (1, 0, 0) lands at (5, 0, -7) and (0, 1, 0) at (5, 2, -5).
    const Ogre::AxisAlignedBox caixa = filho->Entidade()->getWorldBoundingBox(true);
    EXPECT_TRUE(caixa.getMinimum().positionEquals(Ogre::Vector3(5, 0, -7), 1e-3f)) << caixa.getMinimum();
    EXPECT_TRUE(caixa.getMaximum().positionEquals(Ogre::Vector3(5, 2, -5), 1e-3f)) << caixa.getMaximum();
}

// Millimetres and Z up: a 100 mm triangle lying on z = 0 becomes 0.1 m standing up.
TEST_F(Importacao, StlEmMilimetrosComZParaCima)
{
    ASSERT_TRUE(Importar(modelos.Caminho("peca_mm.stl"), 2, true));
    ObjetoCena* grupo = cena->ObjetoPorNome("peca_mm");
    ASSERT_NE(grupo, nullptr);
    std::vector<std::string> filhos;
    grupo->Filhos(filhos);
    ASSERT_EQ(filhos.size(), 1u);
    const Ogre::AxisAlignedBox caixa = cena->ObjetoPorNome(filhos[0])->Entidade()->getWorldBoundingBox(true);
    EXPECT_NEAR(caixa.getSize().x, 0.1, 1e-5);
    EXPECT_NEAR(caixa.getSize().y, 0.0, 1e-4) << "z was up: the file's y now points away";
    EXPECT_NEAR(caixa.getSize().z, 0.1, 1e-5);
}

// What cannot be imported leaves the lesson and its media folder as they were.
TEST_F(Importacao, ArquivoRuimECancelarNaoMudamNada)
{
    const QByteArray antes = p->TextoProjeto(licao);
    const int objetos = int(cena->Objetos().size());
    modelos.Escrever("vazio.obj", "# nada aqui\n");
    modelos.Escrever("lixo.gltf", "{ isto não é json");
    for (const char* nome : {"vazio.obj", "lixo.gltf"}) {
        SCOPED_TRACE(nome);
        gravador.registros.clear();
        EXPECT_FALSE(Importar(modelos.Caminho(nome)));
        ASSERT_EQ(gravador.registros.size(), 1);
        EXPECT_TRUE(gravador.registros[0].texto.contains(modelos.Caminho(nome))) << gravador.registros[0].texto.toStdString();
    }
    EXPECT_FALSE(Importar(modelos.Caminho("caixas.obj"), 0, false, false)) << "the options cancelled";
    EXPECT_EQ(int(cena->Objetos().size()), objetos);
    EXPECT_EQ(p->TextoProjeto(licao), antes);
    EXPECT_TRUE(Midia().isEmpty()) << Midia().join(", ").toStdString();
}

// The command line, on the real program: a new lesson made with the model, and a model
// that cannot be read leaving nothing behind.
TEST_F(Importacao, ComandoImportarSemJanela)
{
    PastaTeste saida;
    const QString nova = saida.Caminho("nova.kzt");
    auto rodar = [&](const QString& modelo, QString* texto) {
        QProcess programa;
        programa.setWorkingDirectory(QStringLiteral(QUORVANE_DIR_EXECUCAO));
        programa.start(QStringLiteral(QUORVANE_PROGRAMA), {"--importar", modelo, nova});
        EXPECT_TRUE(programa.waitForFinished(-1));
        *texto = QString::fromLocal8Bit(programa.readAllStandardOutput() + programa.readAllStandardError());
        return programa.exitCode();
    };
    QString texto;
    EXPECT_EQ(rodar(modelos.Caminho("nada.obj"), &texto), 1);
    EXPECT_TRUE(texto.contains(QStringLiteral("o arquivo não existe"))) << texto.toStdString();
    EXPECT_FALSE(QFileInfo::exists(nova));
    EXPECT_FALSE(QFileInfo::exists(saida.Caminho("nova_media/caixas")));

    ASSERT_EQ(rodar(modelos.Caminho("caixas.obj"), &texto), 0) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("caixas: 2 peça(s), 14 triângulo(s)"))) << texto.toStdString();
    ASSERT_TRUE(Janela()->AbrirArquivoProjeto(nova));
    EXPECT_EQ(Triangulos(cena->ObjetoPorNome("Vermelha")), 12u);
    EXPECT_NE(cena->ObjetoPorNome("Azul"), nullptr);
}
