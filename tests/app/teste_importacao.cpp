// Importing 3D models through the real window's command: files of several formats
// written here (an OBJ with two materials and a texture, a glTF with an off-centre,
// turned and scaled hierarchy, a binary STL in millimetres) and at build time by the
// library's exporter (FBX binary and ASCII, 3DS, Z-up COLLADA, PLY, a textured .glb, a
// skinned glTF with two animations); their parts in the scene, their resources in the
// lesson's media folder, a lesson saved and opened again from another folder, and files
// that cannot be imported, or an import cancelled, leaving everything as it was.
#include "importacao/importadormodelo.h"
#include "app/autosalvamento.h"
#include "pacote/pacotelicao.h"
#include "project/nomexml.h"
#include "scene/colisao/contextocolisao.h"
#include "scene/colisao/objetocolisao.h"
#include "scene/objetocena.h"
#include "scene/painelogreqt.h"
#include "tests/app/dialogos_teste.h"
#include "tests/authoring/projeto_teste.h"

#include <OgreAnimationState.h>
#include <OgreBone.h>
#include <OgreEntity.h>
#include <OgreRoot.h>
#include <OgreSkeletonInstance.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>
#include <QComboBox>
#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <QDoubleSpinBox>
#include <QMimeData>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QUndoStack>
#include <QSettings>
#include <cmath>
#include <csignal>
#include <memory>
#include <map>
#include <optional>
#include <cstring>

namespace {

// The settings and the user's data folder of this program are its own: the import
// options it remembers, the models of lessons without a file, the automatic copies. A
// copy of this program started by a test inherits them.
const bool configuracao = [] {
    static std::vector<std::unique_ptr<QTemporaryDir>> criadas;
    for (const char* variavel : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
        const QByteArray propria = QByteArray("QUORVANE_TESTE_") + variavel;
        if (!qEnvironmentVariableIsSet(propria.constData())) {
            criadas.push_back(std::make_unique<QTemporaryDir>());
            qputenv(propria.constData(), criadas.back()->path().toLocal8Bit());
        }
        qputenv(variavel, qgetenv(propria.constData()));
    }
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

// Under a root moved 1 up: a parent moved, turned 90 degrees about Y and scaled by 2,
// holding a triangle moved 1 along its x and the same triangle where it stands.
QByteArray Gltf()
{
    const float posicoes[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const uint16_t indices[] = {0, 1, 2, 0};
    QByteArray dados(reinterpret_cast<const char*>(posicoes), sizeof posicoes);
    dados.append(reinterpret_cast<const char*>(indices), sizeof indices);
    return QByteArray(R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],
"nodes":[{"name":"Raiz","translation":[0,1,0],"children":[1]},
{"name":"Pai","translation":[5,0,-3],"rotation":[0,0.7071068,0,0.7071068],"scale":[2,2,2],"children":[2,3]},
{"name":"Filho","translation":[1,0,0],"mesh":0},{"name":"Irmao","mesh":0}],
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
    bool Importar(const QString& arquivo, int unidade = 0, bool zParaCima = false, bool aceitar = true,
                  bool juntar = false)
    {
        gravador.arquivos << arquivo;
        Respostas r(Opcoes(unidade, zParaCima, aceitar, juntar));
        const int antes = int(cena->Objetos().size());
        AcaoJanela("actionImportarModelo")->trigger();
        return int(cena->Objetos().size()) > antes;
    }

    static std::function<void(QDialog*, int)> Opcoes(int unidade, bool zParaCima, bool aceitar, bool juntar)
    {
        return [=](QDialog* d, int) {
            if (d->objectName() != QLatin1String("dialogImportarModelo"))
                return;
            Em<QComboBox>(d, "comboBoxUnidade")->setCurrentIndex(unidade);
            Em<QComboBox>(d, "comboBoxEixo")->setCurrentIndex(zParaCima ? 1 : 0);
            Em<QComboBox>(d, "comboBoxPecas")->setCurrentIndex(juntar ? 1 : 0);
            aceitar ? d->accept() : d->reject();
        };
    }

    // The parts (not groups) under an object, at any depth.
    std::vector<ObjetoCena*> Pecas(const ObjetoCena* grupo) const
    {
        std::vector<std::string> filhos;
        grupo->Filhos(filhos);
        std::vector<ObjetoCena*> r;
        for (const std::string& f : filhos)
            if (ObjetoCena* o = cena->ObjetoPorNome(f); o && o->Tipo() == ObjetoCena::Mesh)
                r.push_back(o);
        return r;
    }

    // The media folder's files, model by model; the content's mark in their names as "#".
    QStringList Midia() const
    {
        QStringList r;
        const QDir d(ImportadorModelo::PastaMidia(licao));
        static const QRegularExpression marca(QStringLiteral("_[0-9a-f]{8}(?=\\.)"));
        for (const QString& m : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
            for (const QString& f : QDir(d.filePath(m)).entryList(QDir::Files))
                r << m + "/" + QString(f).replace(marca, QStringLiteral("_#"));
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
    EXPECT_EQ(Midia(), QStringList({"caixas/caixas_#.material", "caixas/caixas_Azul_#.mesh",
                                    "caixas/caixas_Vermelha_#.mesh", "caixas/listras_#.png"}));
    EXPECT_TRUE(p->ProjetoModificado());
    EXPECT_EQ(p->Pilha()->undoText(), "importar modelo");

    // Saved, moved with its media folder, opened again: the parts come back.
    SalvarComo(licao);
    PastaTeste outra;
    ASSERT_TRUE(QFile::copy(licao, outra.Caminho("movida.kzt")));
    QDir().mkpath(outra.Caminho("movida_media/caixas"));
    for (const QString& f : QDir(ImportadorModelo::PastaMidia(licao) + "/caixas").entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(ImportadorModelo::PastaMidia(licao) + "/caixas/" + f, outra.Caminho("movida_media/caixas/" + f)));
    RecomecarProjeto();
    ASSERT_TRUE(Janela()->AbrirArquivoProjeto(outra.Caminho("movida.kzt")));
    EXPECT_TRUE(gravador.registros.isEmpty()) << gravador.registros.first().texto.toStdString();
    ASSERT_NE(cena->ObjetoPorNome("Azul"), nullptr);
    EXPECT_EQ(Triangulos(cena->ObjetoPorNome("Vermelha")), 12u);
}

// Accented names: the parts keep theirs (the project's 8-bit text holds them), the files
// in the media folder get plain ones the engine finds from any lesson folder.
TEST_F(Importacao, NomesComAcentos)
{
    modelos.Escrever(QString::fromUtf8("válvula.obj"), "mtllib válvula.mtl\no Peça\nv 0 0 0\nv 1 0 0\nv 0 1 0\n"
                                                       "vt 0 0\nvt 1 0\nvt 0 1\nusemtl latão\nf 1/1 2/2 3/3\n");
    modelos.Escrever(QString::fromUtf8("válvula.mtl"), "newmtl latão\nKd 0.8 0.6 0.2\nmap_Kd tábua.png\n");
    ASSERT_TRUE(QFile::copy(modelos.Caminho("listras.png"), modelos.Caminho(QString::fromUtf8("tábua.png"))));
    RecomecarProjeto();
    licao = pasta.Caminho(QString::fromUtf8("lição.kzt"));
    SalvarComo(licao);
    ASSERT_TRUE(Importar(modelos.Caminho(QString::fromUtf8("válvula.obj"))));
    EXPECT_TRUE(gravador.registros.isEmpty()) << gravador.registros.first().texto.toStdString();
    const std::string peca = QString::fromUtf8("Peça").toLatin1().toStdString();
    ASSERT_NE(cena->ObjetoPorNome(peca), nullptr);
    EXPECT_EQ(Triangulos(cena->ObjetoPorNome(peca)), 1u) << "its own mesh, not the stand-in box";
    EXPECT_EQ(Midia(), QStringList({QString::fromUtf8("válvula/tabua_#.png"), QString::fromUtf8("válvula/valvula_#.material"),
                                    QString::fromUtf8("válvula/valvula_Peca_#.mesh")}));
    SalvarComo(licao);
    RecomecarProjeto();
    ASSERT_TRUE(Janela()->AbrirArquivoProjeto(licao));
    EXPECT_TRUE(gravador.registros.isEmpty()) << gravador.registros.first().texto.toStdString();
    ASSERT_NE(cena->ObjetoPorNome(peca), nullptr);
    EXPECT_EQ(Triangulos(cena->ObjetoPorNome(peca)), 1u);
    EXPECT_TRUE(Perto(Difusa(cena->ObjetoPorNome(peca)), Ogre::ColourValue(0.8f, 0.6f, 0.2f)));
}

// A lesson imported into before it had a file, then saved, and saved again elsewhere:
// each time the models it uses go into the media folder beside it, and the lesson is
// whole there (the check, run on its own, finds every resource).
TEST_F(Importacao, SalvarComoLevaOsModelos)
{
    RecomecarProjeto();
    ASSERT_TRUE(Importar(modelos.Caminho("caixas.obj")));
    EXPECT_TRUE(QFileInfo::exists(ImportadorModelo::PastaMidia(QString()) + "/caixas")) << "in the user's folder meanwhile";
    auto arquivos = [](const QString& pastaModelo) { return QDir(pastaModelo).entryList(QDir::Files).size(); };
    licao = pasta.Caminho("primeira.kzt");
    SalvarComo(licao);
    EXPECT_EQ(arquivos(pasta.Caminho("primeira_media/caixas")), 4);
    PastaTeste outra;
    const QString segunda = outra.Caminho("segunda.kzt");
    SalvarComo(segunda);
    EXPECT_EQ(arquivos(outra.Caminho("segunda_media/caixas")), 4);
    SalvarComo(segunda);
    EXPECT_EQ(QDir(outra.Caminho("segunda_media")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"caixas"})
        << "saved again in place: nothing copied twice";

    QProcess verificar;
    verificar.setWorkingDirectory(QStringLiteral(QUORVANE_DIR_EXECUCAO));
    verificar.start(QStringLiteral(QUORVANE_PROGRAMA), {"--verificar", segunda});
    ASSERT_TRUE(verificar.waitForFinished(-1));
    const QString texto = QString::fromLocal8Bit(verificar.readAllStandardOutput() + verificar.readAllStandardError());
    EXPECT_EQ(verificar.exitCode(), 0) << texto.toStdString();
    EXPECT_TRUE(texto.contains("0 erro(s)")) << texto.toStdString();
}

// Started again by the test below as a program of its own: opens the lesson, changes it,
// lets the autosave copy it at once, says so, and waits to be killed.
TEST(ProgramaMortoComModelo, AbreMudaEEspera)
{
    const QString licao = qEnvironmentVariable("QUORVANE_TESTE_LICAO");
    if (licao.isEmpty())
        GTEST_SKIP() << "only as the program the recovery test kills";
    Mensagens::Gravador gravador;
    ASSERT_TRUE(Janela()->AbrirArquivoProjeto(licao));
    gravador.textos << "Segundo passo";
    AcaoJanela("actionAdicionarPasso")->trigger();
    Autosalvamento::DefinirIntervalo(1);
    Autosalvamento* a = Janela()->Autosalvar();
    a->Reiniciar();
    ASSERT_TRUE(EsperarAte([&] { return QFileInfo::exists(a->ArquivoAtual()); }, 600000));
    QFile pronto(qEnvironmentVariable("QUORVANE_TESTE_PRONTO"));
    ASSERT_TRUE(pronto.open(QIODevice::WriteOnly));
    pronto.close();
    for (;;)
        QTest::qWait(1000);
}

// The automatic copy of a lesson with imported models, left by a program that died,
// restored: the models come from the lesson's media folder, not from beside the copy.
TEST_F(Importacao, CopiaRestauradaComOsModelos)
{
    // A model no other test imports: nothing of it is in the engine before.
    modelos.Escrever("unico.obj", "o Triangulo\nv 0 0 0\nv 3 0 0\nv 0 3 0\nf 1 2 3\n");
    PastaTeste outra;
    const QString salva = outra.Caminho("recuperar.kzt");
    // The command imports with the remembered options, which another test may have changed:
    // one part per node, as this test expects.
    OpcoesImportacao().Lembrar();
    QProcess importar;
    importar.setWorkingDirectory(QStringLiteral(QUORVANE_DIR_EXECUCAO));
    importar.start(QStringLiteral(QUORVANE_PROGRAMA), {"--importar", modelos.Caminho("unico.obj"), salva});
    ASSERT_TRUE(importar.waitForFinished(-1));
    ASSERT_EQ(importar.exitCode(), 0) << importar.readAllStandardError().toStdString();

    const QString pronto = outra.Caminho("pronto");
    QProcess outro;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("QUORVANE_TESTE_LICAO", salva);
    ambiente.insert("QUORVANE_TESTE_PRONTO", pronto);
    outro.setProcessEnvironment(ambiente);
    outro.setProcessChannelMode(QProcess::ForwardedChannels);
    outro.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=ProgramaMortoComModelo.AbreMudaEEspera"});
    ASSERT_TRUE(outro.waitForStarted());
    ASSERT_TRUE(EsperarAte([&] { return QFileInfo::exists(pronto) || outro.state() == QProcess::NotRunning; }, 600000));
    ASSERT_EQ(outro.state(), QProcess::Running) << "the other program ended before its copy was made";
    ::kill(pid_t(outro.processId()), SIGKILL);
    ASSERT_TRUE(outro.waitForFinished());
    Autosalvamento::DefinirIntervalo(120);

    gravador.registros.clear();
    gravador.escolhas << 0;
    ASSERT_TRUE(Janela()->OferecerRecuperacao());
    EXPECT_EQ(gravador.registros.size(), 1) << gravador.registros.last().texto.toStdString();
    EXPECT_EQ(Janela()->ArquivoProjeto(), salva);
    EXPECT_EQ(c->Documento().NumeroPassos(), 2) << "the changed lesson";
    EXPECT_EQ(Triangulos(cena->ObjetoPorNome("Triangulo")), 1u) << "its own mesh, not the stand-in box";
    Janela()->Autosalvar()->Remover();
}

// A model changed and imported again joins beside the first with its own meshes and
// materials: the engine's names of the two do not meet (the first keeps its colour and
// shape, the second shows the new ones). The same file imported again shares them.
TEST_F(Importacao, ModeloMudadoImportadoDeNovo)
{
    ASSERT_TRUE(Importar(modelos.Caminho("caixas.obj")));
    modelos.Escrever("caixas.mtl", QByteArray(kMtl).replace("Kd 0.1 0.2 0.9", "Kd 0.1 0.8 0.1"));
    modelos.Escrever("caixas.obj", QByteArray(kObj) + "f 9/1 11/3 12/4\n");
    ASSERT_TRUE(Importar(modelos.Caminho("caixas.obj")));
    ASSERT_TRUE(Importar(modelos.Caminho("caixas.obj")));
    EXPECT_TRUE(gravador.registros.isEmpty()) << gravador.registros.first().texto.toStdString();
    ASSERT_TRUE(cena->ObjetoPorNome("Azul") && cena->ObjetoPorNome("Azul_2") && cena->ObjetoPorNome("Azul_3"));
    EXPECT_EQ(Triangulos(cena->ObjetoPorNome("Azul")), 2u);
    EXPECT_EQ(Triangulos(cena->ObjetoPorNome("Azul_2")), 3u);
    EXPECT_TRUE(Perto(Difusa(cena->ObjetoPorNome("Azul")), Ogre::ColourValue(0.1f, 0.2f, 0.9f)));
    EXPECT_TRUE(Perto(Difusa(cena->ObjetoPorNome("Azul_2")), Ogre::ColourValue(0.1f, 0.8f, 0.1f)));
    EXPECT_EQ(cena->ObjetoPorNome("Azul_2")->Entidade()->getMesh()->getName(),
              cena->ObjetoPorNome("Azul_3")->Entidade()->getMesh()->getName());
    EXPECT_NE(cena->ObjetoPorNome("Azul")->Entidade()->getMesh()->getName(),
              cena->ObjetoPorNome("Azul_2")->Entidade()->getMesh()->getName());
}

// A part's world placement is the file's: parent moved, turned and scaled, child moved.
TEST_F(Importacao, GltfHierarquiaNoLugarDoArquivo)
{
    ASSERT_TRUE(Importar(modelos.Caminho("arvore.gltf")));
    ObjetoCena* filho = cena->ObjetoPorNome("Filho");
    ObjetoCena* pai = cena->ObjetoPorNome("Pai");
    ASSERT_TRUE(filho && pai && cena->ObjetoPorNome("Irmao"));
    // The node that holds others is a group, in the model's group, where its node is.
    EXPECT_EQ(pai->Tipo(), ObjetoCena::Grupo);
    EXPECT_EQ(pai->Pai(), cena->ObjetoPorNome("arvore"));
    EXPECT_EQ(filho->Pai(), pai);
    EXPECT_TRUE(pai->No()->_getDerivedPosition().positionEquals(Ogre::Vector3(5, 1, -3), 1e-4f));
    // The child's origin: root + parent translation + R(90° about y) * (2 * (1, 0, 0)) = (5, 1, -5).
    EXPECT_TRUE(filho->No()->_getDerivedPosition().positionEquals(Ogre::Vector3(5, 1, -5), 1e-4f))
        << filho->No()->_getDerivedPosition();
    // Its vertex (1, 0, 0) lands at (5, 1, -7) and (0, 1, 0) at (5, 3, -5).
    auto caixaDe = [this](const char* nome) { return cena->ObjetoPorNome(nome)->Entidade()->getWorldBoundingBox(true); };
    EXPECT_TRUE(caixaDe("Filho").getMinimum().positionEquals(Ogre::Vector3(5, 1, -7), 1e-3f)) << caixaDe("Filho");
    EXPECT_TRUE(caixaDe("Filho").getMaximum().positionEquals(Ogre::Vector3(5, 3, -5), 1e-3f)) << caixaDe("Filho");
    EXPECT_TRUE(caixaDe("Irmao").getMinimum().positionEquals(Ogre::Vector3(5, 1, -5), 1e-3f)) << caixaDe("Irmao");
    EXPECT_TRUE(caixaDe("Irmao").getMaximum().positionEquals(Ogre::Vector3(5, 3, -3), 1e-3f)) << caixaDe("Irmao");
    // Saved and opened again, everything where it was.
    SalvarComo(licao);
    RecomecarProjeto();
    ASSERT_TRUE(Janela()->AbrirArquivoProjeto(licao));
    EXPECT_TRUE(caixaDe("Filho").getMinimum().positionEquals(Ogre::Vector3(5, 1, -7), 1e-3f)) << caixaDe("Filho");
    EXPECT_TRUE(caixaDe("Irmao").getMaximum().positionEquals(Ogre::Vector3(5, 3, -3), 1e-3f)) << caixaDe("Irmao");
    // Moving the group moves what it holds.
    pai = cena->ObjetoPorNome("Pai");
    pai->DefinirPosicao(Ogre::Vector3(5, 2, -3), false);
    EXPECT_TRUE(caixaDe("Irmao").getMinimum().positionEquals(Ogre::Vector3(5, 2, -5), 1e-3f)) << caixaDe("Irmao");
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

// Two meshes of one material merged into one part: the second's faces are its own (their
// indices moved past the first's vertices), so a ray meets the part at both.
TEST_F(Importacao, JuntarMalhasDoMesmoMaterial)
{
    modelos.Escrever("um.mtl", "newmtl Cinza\nKd 0.5 0.5 0.5\n");
    modelos.Escrever("duas.obj", "mtllib um.mtl\no A\nv 0 0 0\nv 1 0 0\nv 0 1 0\nusemtl Cinza\nf 1 2 3\n"
                                 "o B\nv 5 0 0\nv 6 0 0\nv 5 1 0\nusemtl Cinza\nf 4 5 6\n");
    ASSERT_TRUE(Importar(modelos.Caminho("duas.obj"), 0, false, true, true));
    const std::vector<ObjetoCena*> pecas = Pecas(cena->ObjetoPorNome("duas"));
    ASSERT_EQ(pecas.size(), 1u);
    EXPECT_EQ(Triangulos(pecas[0]), 2u);
    ObjetoColisao* forma = cena->ContextoDeColisao()->Objeto(pecas[0]->No()->getName());
    ASSERT_NE(forma, nullptr);
    forma->Sincronizar();
    for (const float x : {0.2f, 5.2f}) {
        float distancia = 0;
        EXPECT_TRUE(forma->Raio(Ogre::Ray(Ogre::Vector3(x, 0.2f, 10), Ogre::Vector3::NEGATIVE_UNIT_Z), 100, distancia))
            << "no face at x = " << x;
    }
}

// Z up turns the file's +Z into the world's +Y (not -Y): seen on a part far from the origin,
// where a flipped sign moves it, not only turns it.
TEST_F(Importacao, ZParaCimaLevaOZPositivoAoYPositivo)
{
    modelos.Escrever("longe.obj", "v 2 1 5\nv 3 1 5\nv 2 1 6\nf 1 2 3\n");
    ASSERT_TRUE(Importar(modelos.Caminho("longe.obj"), 0, true));
    const std::vector<ObjetoCena*> pecas = Pecas(cena->ObjetoPorNome("longe"));
    ASSERT_EQ(pecas.size(), 1u);
    const Ogre::AxisAlignedBox caixa = pecas[0]->Entidade()->getWorldBoundingBox(true);
    EXPECT_TRUE(caixa.getMinimum().positionEquals(Ogre::Vector3(2, 5, -1), 1e-2f)) << caixa.getMinimum();
    EXPECT_TRUE(caixa.getMaximum().positionEquals(Ogre::Vector3(3, 6, -1), 1e-2f)) << caixa.getMaximum();
}

// What cannot be imported leaves the lesson and its media folder as they were.
TEST_F(Importacao, ArquivoRuimECancelarNaoMudamNada)
{
    const QByteArray antes = p->TextoProjeto(licao);
    const int objetos = int(cena->Objetos().size());
    modelos.Escrever("vazio.obj", "# nada aqui\n");
    modelos.Escrever("lixo.gltf", "{ isto não é json");
    // Faces that are no triangles: a repeated corner, a line.
    modelos.Escrever("degenerado.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 1 2\nf 2 3 3\n");
    modelos.Escrever("linhas.obj", "v 0 0 0\nv 1 0 0\nl 1 2\n");
    for (const char* nome : {"vazio.obj", "lixo.gltf", "degenerado.obj", "linhas.obj"}) {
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

// A texture the model names but nobody sent: the part comes with its colour, and the
// author is told which file was missing.
TEST_F(Importacao, TexturaQueFaltaEhAvisada)
{
    modelos.Escrever("sem.obj", "mtllib sem.mtl\no Placa\nv 0 0 0\nv 1 0 0\nv 0 1 0\nusemtl m\nf 1 2 3\n");
    modelos.Escrever("sem.mtl", "newmtl m\nKd 0.3 0.4 0.5\nmap_Kd falta.png\n");
    ASSERT_TRUE(Importar(modelos.Caminho("sem.obj")));
    ASSERT_EQ(gravador.registros.size(), 1);
    EXPECT_TRUE(gravador.registros[0].texto.contains("falta.png")) << gravador.registros[0].texto.toStdString();
    ASSERT_NE(cena->ObjetoPorNome("Placa"), nullptr);
    EXPECT_TRUE(Perto(Difusa(cena->ObjetoPorNome("Placa")), Ogre::ColourValue(0.3f, 0.4f, 0.5f)));
    const Ogre::Pass* passo = cena->ObjetoPorNome("Placa")->Entidade()->getSubEntity(0)->getMaterial()->getTechnique(0)->getPass(0);
    EXPECT_EQ(passo->getNumTextureUnitStates(), 0u) << "no unit for an image that is not there";
}

// The command line, on the real program and with no display at all: a model that cannot
// be read leaving nothing behind; a new lesson made with the model, the same bytes the
// window saves for the same import; a second import into the lesson beside the first.
TEST_F(Importacao, ComandoImportarSemTela)
{
    PastaTeste saida;
    auto comando = [&](const QStringList& argumentos, QString* texto) {
        QProcess programa;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            ambiente.remove(QString::fromLatin1(v));
        programa.setProcessEnvironment(ambiente);
        programa.setWorkingDirectory(QStringLiteral(QUORVANE_DIR_EXECUCAO));
        programa.start(QStringLiteral(QUORVANE_PROGRAMA), argumentos);
        EXPECT_TRUE(programa.waitForFinished(-1));
        *texto = QString::fromLocal8Bit(programa.readAllStandardOutput() + programa.readAllStandardError());
        return programa.exitCode();
    };
    auto rodar = [&](const QString& modelo, const QString& licaoCmd, QString* texto) {
        return comando({"--importar", modelo, licaoCmd}, texto);
    };
    const QString nova = saida.Caminho("nova.kzt");
    QString texto;
    EXPECT_EQ(rodar(modelos.Caminho("nada.obj"), nova, &texto), 1);
    EXPECT_TRUE(texto.contains(QStringLiteral("o arquivo não existe"))) << texto.toStdString();
    EXPECT_FALSE(QFileInfo::exists(nova));
    EXPECT_FALSE(QFileInfo::exists(saida.Caminho("nova_media/caixas")));

    // A new lesson: as the window's new lesson with the same model, byte for byte (the
    // command takes the options the window remembers: one part per node here).
    ASSERT_TRUE(Importar(modelos.Caminho("caixas.obj")));
    SalvarComo(licao);
    const QString comoAJanela = saida.Caminho("licao.kzt");
    ASSERT_EQ(rodar(modelos.Caminho("caixas.obj"), comoAJanela, &texto), 0) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("caixas: 2 peça(s), 14 triângulo(s)"))) << texto.toStdString();
    QFile a(comoAJanela), b(licao);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());

    // Into an existing lesson: a second model joins the first, under names of its own.
    ASSERT_EQ(rodar(modelos.Caminho("caixas.obj"), nova, &texto), 0) << texto.toStdString();
    ASSERT_EQ(rodar(modelos.Caminho("arvore.gltf"), nova, &texto), 0) << texto.toStdString();
    ASSERT_EQ(rodar(modelos.Caminho("caixas.obj"), nova, &texto), 0) << texto.toStdString();
    // The same model again: its parts again, its files shared.
    EXPECT_EQ(QDir(saida.Caminho("nova_media")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList({"arvore", "caixas"}));
    // The lesson's check and its package find the imported models beside it.
    EXPECT_EQ(comando({"--verificar", nova}, &texto), 0) << texto.toStdString();
    EXPECT_TRUE(texto.contains("0 erro(s)")) << texto.toStdString();
    const QString pacote = saida.Caminho("nova.kzp");
    EXPECT_EQ(comando({"--pacote", nova, pacote}, &texto), 0) << texto.toStdString();
    PacoteLicao::Aberto aberto;
    QString erro;
    ASSERT_TRUE(PacoteLicao::Abrir(pacote, aberto, &erro)) << erro.toStdString();
    QStringList malhas = QDir(aberto.recursos).entryList({"*.mesh"});
    EXPECT_EQ(malhas.size(), 4) << malhas.join(", ").toStdString();

    RecomecarProjeto();
    ASSERT_TRUE(Janela()->AbrirArquivoProjeto(nova));
    EXPECT_TRUE(gravador.registros.isEmpty()) << gravador.registros.first().texto.toStdString();
    EXPECT_EQ(Triangulos(cena->ObjetoPorNome("Vermelha")), 12u);
    EXPECT_EQ(Triangulos(cena->ObjetoPorNome("Vermelha_2")), 12u);
    ASSERT_NE(cena->ObjetoPorNome("caixas_2"), nullptr);
    EXPECT_EQ(cena->ObjetoPorNome("Vermelha_2")->Pai(), cena->ObjetoPorNome("caixas_2"));
    const ObjetoCena* filho = cena->ObjetoPorNome("Filho");
    ASSERT_NE(filho, nullptr);
    EXPECT_EQ(filho->Pai(), cena->ObjetoPorNome("Pai"));
    EXPECT_TRUE(filho->No()->_getDerivedPosition().positionEquals(Ogre::Vector3(5, 1, -5), 1e-4f))
        << filho->No()->_getDerivedPosition();
}

namespace {

const QString kModelos = QStringLiteral(QUORVANE_DIR_MODELOS);

struct PecaEsperada {
    const char* nome;  // null: the model's only part
    std::optional<Ogre::AxisAlignedBox> caixa;  // its box in the world, when known here
    std::optional<Ogre::ColourValue> cor;
};

struct Formato {
    const char* arquivo;
    std::vector<PecaEsperada> pecas;
};

// Each mesh node's box in the world as the library reads the file, by part name: the
// nodes' transforms from the root down applied to the vertices.
std::map<std::string, Ogre::AxisAlignedBox> CaixasDoArquivo(const QString& arquivo)
{
    std::map<std::string, Ogre::AxisAlignedBox> r;
    Assimp::Importer leitor;
    const aiScene* s = leitor.ReadFile(QFile::encodeName(arquivo).toStdString(), aiProcess_Triangulate);
    if (!s)
        return r;
    std::function<void(const aiNode*, const aiMatrix4x4&)> visitar = [&](const aiNode* n, const aiMatrix4x4& pai) {
        const aiMatrix4x4 mundo = pai * n->mTransformation;
        for (unsigned i = 0; i < n->mNumMeshes; ++i) {
            const aiMesh* m = s->mMeshes[n->mMeshes[i]];
            for (unsigned v = 0; v < m->mNumVertices; ++v) {
                const aiVector3D p = mundo * m->mVertices[v];
                r[NomeXml::Corrigido(n->mName.C_Str())].merge(Ogre::Vector3(p.x, p.y, p.z));
            }
        }
        for (unsigned i = 0; i < n->mNumChildren; ++i)
            visitar(n->mChildren[i], mundo);
    };
    visitar(s->mRootNode, aiMatrix4x4());
    return r;
}

Ogre::AxisAlignedBox Limites(const Ogre::Vector3& minimo, const Ogre::Vector3& maximo) { return {minimo, maximo}; }

bool Igual(const Ogre::AxisAlignedBox& a, const Ogre::AxisAlignedBox& b)
{
    return a.getMinimum().positionEquals(b.getMinimum(), 1e-3f) && a.getMaximum().positionEquals(b.getMaximum(), 1e-3f);
}

const Ogre::ColourValue kVerde(0.2f, 0.7f, 0.3f), kAmarelo(0.9f, 0.8f, 0.1f);

} // namespace

// The exporter's files: a green box moved along x and a yellow square up and turned a
// quarter about y, written Y up; the 3DS reader and the COLLADA file (which declares it)
// take z as up, so there the file's z is the scene's y.
TEST_F(Importacao, FormatosDoExportadorNoLugarDoArquivo)
{
    const auto corpoY = Limites({1, 0, 0}, {2, 1, 1}), tampaY = Limites({0, 2, -1}, {0, 3, 0});
    const auto corpoZ = Limites({1, 0, -1}, {2, 1, 0}), tampaZ = Limites({0, -1, -3}, {0, 0, -2});
    const std::vector<Formato> formatos{
        {"pecas.fbx", {{"Corpo", corpoY, kVerde}, {"Tampa", tampaY, kAmarelo}}},
        {"pecas_ascii.fbx", {{"Corpo", corpoY, kVerde}, {"Tampa", tampaY, kAmarelo}}},
        {"pecas_z.dae", {{"Corpo", corpoZ, kVerde}, {"Tampa", tampaZ, kAmarelo}}},
        // The 3DS writer keeps vertices in the world and the reader moves them to its pivots.
        {"pecas.3ds", {{"Corpo_Corpo_0", {}, kVerde}, {"Tampa_Tampa_1", {}, kAmarelo}}},
        {"bloco.ply", {{nullptr, Limites({0, 0, 0}, {2, 1, 3}), {}}}},
    };
    int n = 0;
    for (const Formato& f : formatos) {
        SCOPED_TRACE(f.arquivo);
        RecomecarProjeto();
        licao = pasta.Caminho(QStringLiteral("licao%1.kzt").arg(++n));
        SalvarComo(licao);
        const QString arquivo = kModelos + "/" + f.arquivo;
        ASSERT_TRUE(Importar(arquivo));
        // The library's own warnings are the author's to read (its FBX reader calls the
        // exporter's FBX 7500 newer than it knows); nothing else.
        for (const auto& r : gravador.registros)
            for (const QString& linha : r.texto.split('\n').mid(1))
                EXPECT_TRUE(linha.startsWith(QString::fromUtf8("o leitor de modelos avisa: "))) << linha.toStdString();
        gravador.registros.clear();
        const ObjetoCena* grupo = cena->ObjetoPorNome(QFileInfo(arquivo).completeBaseName().toStdString());
        ASSERT_NE(grupo, nullptr);
        const std::vector<ObjetoCena*> pecas = Pecas(grupo);
        ASSERT_EQ(pecas.size(), f.pecas.size());
        std::map<std::string, long long> lidos;
        ASSERT_GT(ImportadorModelo::TriangulosLidos(arquivo, &lidos), 0);
        std::map<std::string, Ogre::AxisAlignedBox> caixas = CaixasDoArquivo(arquivo);
        for (const PecaEsperada& e : f.pecas) {
            ObjetoCena* o = e.nome ? cena->ObjetoPorNome(e.nome) : pecas[0];
            ASSERT_NE(o, nullptr) << e.nome;
            SCOPED_TRACE(o->Nome());
            EXPECT_NE(std::find(pecas.begin(), pecas.end(), o), pecas.end()) << "in the model's group";
            EXPECT_EQ((long long)(Triangulos(o)), lidos[o->Nome()]);
            const Ogre::AxisAlignedBox caixa = o->Entidade()->getWorldBoundingBox(true);
            EXPECT_TRUE(Igual(caixa, caixas[o->Nome()])) << caixa << " read: " << caixas[o->Nome()];
            if (e.caixa)
                EXPECT_TRUE(Igual(caixa, *e.caixa)) << caixa;
            if (e.cor)
                EXPECT_TRUE(Perto(Difusa(o), *e.cor)) << Difusa(o);
        }
    }
}

// Everything in one part: both materials kept as its sub-meshes, every triangle where
// the file puts it.
TEST_F(Importacao, JuntarNumaPeca)
{
    ASSERT_TRUE(Importar(kModelos + "/pecas.fbx", 0, false, true, true));
    const std::vector<ObjetoCena*> pecas = Pecas(cena->ObjetoPorNome("pecas"));
    ASSERT_EQ(pecas.size(), 1u);
    EXPECT_EQ(Triangulos(pecas[0]), 14u);
    EXPECT_EQ(pecas[0]->Entidade()->getNumSubEntities(), 2u);
    const Ogre::AxisAlignedBox caixa = pecas[0]->Entidade()->getWorldBoundingBox(true);
    EXPECT_TRUE(caixa.getMinimum().positionEquals(Ogre::Vector3(0, 0, -1), 1e-3f)) << caixa.getMinimum();
    EXPECT_TRUE(caixa.getMaximum().positionEquals(Ogre::Vector3(2, 3, 1), 1e-3f)) << caixa.getMaximum();
    EXPECT_EQ(QDir(ImportadorModelo::PastaMidia(licao)).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"pecas"});
}

// An image inside the model file, compressed (the .glb's PNG) or as raw pixels (assimp's
// own binary format): written out beside the parts, and seen in a picture of the view as
// its two colours of stripes.
TEST_F(Importacao, TexturaEmbutidaNaImagem)
{
    using Cor = std::function<bool(const QColor&)>;
    const Cor verde = [](const QColor& c) { return c.green() > 2 * c.red() + 40 && c.green() > 2 * c.blue() + 40; };
    const Cor magenta = [](const QColor& c) { return c.red() > 2 * c.green() + 40 && c.blue() > 2 * c.green() + 40; };
    const Cor vermelho = [](const QColor& c) { return c.red() > 2 * c.green() + 40 && c.red() > 2 * c.blue() + 40; };
    const Cor azul = [](const QColor& c) { return c.blue() > 2 * c.green() + 40 && c.blue() > 2 * c.red() + 40; };
    struct Caso {
        const char* arquivo;
        const char* peca;
        const char* textura;
        Cor listra1, listra2;
    };
    for (const Caso& k : {Caso{"quadro.glb", "Quadro", "quadro/quadro_textura0_#.png", verde, magenta},
                          Caso{"quadro_cru.assbin", "QuadroCru", "quadro_cru/quadro_cru_textura0_#.tga", vermelho, azul}}) {
        SCOPED_TRACE(k.arquivo);
        RecomecarProjeto();
        licao = pasta.Caminho(QStringLiteral("%1.kzt").arg(k.peca));
        SalvarComo(licao);
        ASSERT_TRUE(Importar(kModelos + "/" + k.arquivo));
        EXPECT_TRUE(gravador.registros.isEmpty()) << gravador.registros.first().texto.toStdString();
        EXPECT_TRUE(Midia().contains(k.textura)) << Midia().join(", ").toStdString();
        ASSERT_NE(cena->ObjetoPorNome(k.peca), nullptr);
        // Looked at straight on.
        camera->PosicionarCamera(Ogre::Vector3(1, 1, 3), Ogre::Vector3(1, 1, 0));
        const QImage imagem = painel->CapturarImagem().toImage();
        imagem.save(QStringLiteral("importacao_textura_%1.png").arg(QFileInfo(k.arquivo).suffix()));
        int primeira = 0, segunda = 0;
        for (int y = 0; y < imagem.height(); ++y)
            for (int x = 0; x < imagem.width(); ++x) {
                const QColor c = imagem.pixelColor(x, y);
                primeira += k.listra1(c);
                segunda += k.listra2(c);
            }
        const int area = imagem.width() * imagem.height();
        EXPECT_GT(primeira, area / 20) << "the first stripes' colour";
        EXPECT_GT(segunda, area / 20) << "the second stripes' colour";
    }
}

// A skinned glTF: its part on a skeleton with both animations of the file; the skeleton
// marker lists them, and the lesson plays one. The bar's tip (0.1, 2, 0) turns a quarter
// about the joint at y = 1 when bent, and half a turn about y at the end of "Girar".
TEST_F(Importacao, EsqueletoComAsAnimacoesDoArquivo)
{
    ASSERT_TRUE(Importar(kModelos + "/boneco.gltf"));
    EXPECT_TRUE(gravador.registros.isEmpty()) << gravador.registros.first().texto.toStdString();
    ObjetoCena* haste = cena->ObjetoPorNome("Haste");
    ASSERT_NE(haste, nullptr);
    ASSERT_TRUE(haste->Entidade()->hasSkeleton());
    EXPECT_TRUE(Midia().contains("boneco/boneco_Haste_#.skeleton")) << Midia().join(", ").toStdString();
    const Ogre::Vector3 ponta(0.1f, 2, 0);
    // Where the skin puts a vertex held by the tip's joint alone, in the world.
    auto pontaNoMundo = [haste, &ponta] {
        Ogre::Entity* e = haste->Entidade();
        Ogre::SkeletonInstance* esqueleto = e->getSkeleton();
        esqueleto->setAnimationState(*e->getAllAnimationStates());
        std::vector<Ogre::Affine3> matrizes(esqueleto->getNumBones());
        esqueleto->_getBoneMatrices(matrizes.data());
        return haste->No()->_getFullTransform() * (matrizes.at(esqueleto->getBone("Ponta")->getHandle()) * ponta);
    };
    EXPECT_TRUE(pontaNoMundo().positionEquals(Ogre::Vector3(2.1f, 2, 0), 1e-4f)) << pontaNoMundo() << " at rest";

    // "Girar" at its end, as the engine plays it: the top joint turned half about y.
    Ogre::AnimationState* girar = haste->Entidade()->getAnimationState("Girar");
    girar->setEnabled(true);
    girar->setLoop(false);  // looping, the end is the start again
    girar->setTimePosition(2);
    EXPECT_TRUE(pontaNoMundo().positionEquals(Ogre::Vector3(1.9f, 2, 0), 1e-4f)) << pontaNoMundo();
    girar->setTimePosition(1);
    EXPECT_TRUE(pontaNoMundo().positionEquals(Ogre::Vector3(2, 2, -0.1f), 1e-4f)) << pontaNoMundo();
    girar->setEnabled(false);

    // The marker's dialog lists both; "Dobrar" over the first second of the step.
    pivo->LimparSelecao(true, true);
    pivo->Selecionar(haste, false, true, true);
    QStringList listadas;
    {
        Respostas r([&](QDialog* d, int) {
            if (d->objectName() != QLatin1String("FormSkeletonObjeto"))
                return;
            auto* nomes = Em<QComboBox>(d, "comboBoxNomes");
            for (int i = 0; i < nomes->count(); ++i)
                listadas << nomes->itemText(i);
            nomes->setCurrentIndex(nomes->findText("Dobrar"));
            Digitar(Em<QDoubleSpinBox>(d, "doubleSpinBoxDelay"), "0");
            Digitar(Em<QDoubleSpinBox>(d, "doubleSpinBoxTempo"), "1");
            Ok(d);
        });
        AcaoJanela("actionMarcadorSkeletonObjeto")->trigger();
    }
    listadas.sort();
    EXPECT_EQ(listadas, QStringList({"Dobrar", "Girar"}));

    // Played a frame at a time, a tenth of a second each: bent by the end of the second.
    Janela()->DefinirVideo(10, Janela()->TaxaBits());
    Janela()->PassoFixo(true);
    AcaoJanela("actionPlayPause")->trigger();
    ASSERT_EQ(c->EstadoReproducao(), ControladorProjeto::Tocando);
    for (int i = 0; i < 15; ++i)
        Ogre::Root::getSingleton().renderOneFrame();
    AcaoJanela("actionPlayPause")->trigger();
    Janela()->PassoFixo(false);
    Janela()->DefinirVideo(30, Janela()->TaxaBits());
    EXPECT_TRUE(pontaNoMundo().positionEquals(Ogre::Vector3(1, 1.1f, 0), 1e-3f)) << pontaNoMundo();

    // Saved and opened again: the skeleton and its animations come back with the part.
    c->Parar(false);
    SalvarComo(licao);
    RecomecarProjeto();
    ASSERT_TRUE(Janela()->AbrirArquivoProjeto(licao));
    haste = cena->ObjetoPorNome("Haste");
    ASSERT_TRUE(haste && haste->Entidade()->hasSkeleton());
    EXPECT_TRUE(haste->Entidade()->getAllAnimationStates()->hasAnimationState("Girar"));
}

// Cancel in the progress window while the file is read: nothing joins the lesson, no
// folder stays, and no message (the author asked for it).
TEST_F(Importacao, CancelarDuranteAImportacao)
{
    const QByteArray antes = p->TextoProjeto(licao);
    const int objetos = int(cena->Objetos().size());
    int vistas = 0;
    QTimer cancelar;
    QObject::connect(&cancelar, &QTimer::timeout, [&vistas] {
        if (auto* d = Janela()->findChild<QProgressDialog*>("progressoImportacao")) {
            ++vistas;
            d->cancel();
        }
    });
    cancelar.start(0);
    EXPECT_FALSE(Importar(kModelos + "/boneco.gltf"));
    cancelar.stop();
    EXPECT_GT(vistas, 0) << "the progress window was there to cancel";
    EXPECT_TRUE(gravador.registros.isEmpty()) << gravador.registros.first().texto.toStdString();
    EXPECT_EQ(int(cena->Objetos().size()), objetos);
    EXPECT_EQ(p->TextoProjeto(licao), antes);
    EXPECT_FALSE(p->ProjetoModificado());
    EXPECT_TRUE(Midia().isEmpty()) << Midia().join(", ").toStdString();
}

// Model files dropped on the object tree or on the 3D view are imported; anything else
// dropped there is refused.
TEST_F(Importacao, ArrastarParaAArvoreEParaAVista)
{
    QWidget* arvore = Janela()->findChild<QTreeWidget*>("treeWidgetObjetos")->viewport();
    int n = 0;
    for (QWidget* alvo : {arvore, static_cast<QWidget*>(painel)}) {
        SCOPED_TRACE(alvo == arvore ? "tree" : "view");
        QMimeData outro;
        outro.setUrls({QUrl::fromLocalFile(modelos.Caminho("listras.png"))});
        const QPoint ponto = alvo->rect().center();
        QDragEnterEvent recusado(ponto, Qt::CopyAction, &outro, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(alvo, &recusado);
        EXPECT_FALSE(recusado.isAccepted()) << "an image is no model";

        QMimeData dados;
        const QString copia = modelos.Caminho(QStringLiteral("solto%1.stl").arg(++n));
        ASSERT_TRUE(QFile::copy(modelos.Caminho("peca_mm.stl"), copia));
        dados.setUrls({QUrl::fromLocalFile(copia)});
        Respostas r(Opcoes(0, false, true, false));
        QDragEnterEvent entrar(ponto, Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(alvo, &entrar);
        ASSERT_TRUE(entrar.isAccepted());
        QDragMoveEvent mover(ponto, Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(alvo, &mover);
        QDropEvent soltar(QPointF(ponto), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(alvo, &soltar);
        const std::string grupo = QFileInfo(copia).completeBaseName().toStdString();
        EXPECT_TRUE(EsperarAte([&] { return cena->ObjetoPorNome(grupo) != nullptr; }, 5000));
        EXPECT_EQ(Pecas(cena->ObjetoPorNome(grupo)).size(), 1u);
    }
}
