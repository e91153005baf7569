// The engine and its registry without the main window: media walk and groups,
// resource initialisation, failed lookups, camera rigs.
#include "app/interfaceprincipal.h"
#include "base/mensagens.h"
#include "scene/cameracena.h"
#include "scene/cena.h"
#include "scene/painelogreqt.h"
#include "scene/sistemaogre.h"

#include <Ogre.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

SistemaOgre* sistema = nullptr;

class AmbienteSistema : public ::testing::Environment {
public:
    void SetUp() override { sistema = new SistemaOgre("plugins.cfg", "ogre.cfg", "Ogre.log"); }
    void TearDown() override
    {
        delete sistema;
        sistema = nullptr;
    }
};
const auto* ambiente = ::testing::AddGlobalTestEnvironment(new AmbienteSistema);

void Escrever(const QString& caminho, const QByteArray& conteudo)
{
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
}

QStringList Locais(const char* grupo)
{
    QStringList nomes;
    if (!Ogre::ResourceGroupManager::getSingleton().resourceGroupExists(grupo))
        return nomes;
    for (const Ogre::ResourceGroupManager::ResourceLocation& l :
         Ogre::ResourceGroupManager::getSingleton().getResourceLocationList(grupo))
        nomes << QString::fromLatin1(l.archive->getName().c_str());
    return nomes;
}

// Tests below run in this order and share one engine.

TEST(Sistema, SemPastaMediaEncerraComCaixaCritica)
{
    QTemporaryDir tmp;
    const QString fundo = tmp.filePath("a/b");
    QDir().mkpath(fundo);
    const QString anterior = QDir::currentPath();
    QDir::setCurrent(fundo);
    Mensagens::Gravador gravador;
    try {
        InterfacePrincipal::LocalizarMedia();
        ADD_FAILURE() << "the process should have ended";
    } catch (const Mensagens::SaidaSolicitada& s) {
        EXPECT_EQ(s.codigo, 1) << "a failed start-up must not look like success";
    }
    QDir::setCurrent(anterior);
    ASSERT_EQ(gravador.registros.size(), 1);
    EXPECT_EQ(gravador.registros[0].icone, QMessageBox::Critical);
    EXPECT_EQ(gravador.registros[0].titulo, QString::fromUtf8("Diretório de recursos"));
    EXPECT_EQ(gravador.registros[0].texto, QString::fromUtf8("O diretório media não foi encontrado."));
    EXPECT_EQ(gravador.registros[0].botoes, QMessageBox::Abort);
}

TEST(Sistema, PercursoDaMediaSeparaOGrupoAudio)
{
    QTemporaryDir tmp;
    const QString m = tmp.filePath("media");
    for (const char* p : {"Audio/efeitos", "audio/x/y", ".oculta", "texturas", "sons_audio"})
        QDir().mkpath(m + "/" + p);
    Escrever(m + "/leiame.txt", "arquivos nunca viram locais");

    const QStringList geraisAntes = Locais("General");
    const QStringList audioAntes = Locais("audio");
    EXPECT_FALSE(InterfacePrincipal::ProcurarDiretorioMedia(tmp.filePath("nao_existe")));
    ASSERT_TRUE(InterfacePrincipal::ProcurarDiretorioMedia(m));

    QStringList gerais = Locais("General").mid(geraisAntes.size());
    QStringList audio = Locais("audio").mid(audioAntes.size());
    const QString base = QDir(m).absolutePath();
    EXPECT_EQ(gerais, QStringList({base, base + "/Audio/efeitos", base + "/texturas"}));
    audio.sort();
    EXPECT_EQ(audio, QStringList({base + "/Audio", base + "/audio", base + "/audio/x", base + "/audio/x/y",
                                  base + "/sons_audio"}));
}

TEST(Sistema, RecursosAntesDoPainelPadraoRecusados)
{
    Mensagens::Gravador gravador;
    sistema->InicializarRecursos();
    ASSERT_EQ(gravador.registros.size(), 1);
    EXPECT_EQ(gravador.registros[0].icone, QMessageBox::Critical);
    EXPECT_EQ(gravador.registros[0].titulo, QString::fromUtf8("Erro no carregamento de recursos"));
    EXPECT_EQ(gravador.registros[0].texto,
              QString::fromUtf8("Deve-se criar uma janela Ogre antes de inicializar os recursos."));
    EXPECT_EQ(gravador.registros[0].botoes, QMessageBox::Ok);
}

TEST(Sistema, BuscasSemPadraoAvisamERetornamNulo)
{
    Mensagens::Gravador gravador;
    EXPECT_EQ(sistema->CenaDefault(), nullptr);
    EXPECT_EQ(sistema->PainelDefault(), nullptr);
    EXPECT_EQ(sistema->Painel("Fantasma"), nullptr);
    ASSERT_EQ(gravador.registros.size(), 3);
    const char* esperados[3][2] = {
        {"Erro de ponteiro nulo", "Não existe uma cena Default. Será retornado NULL"},
        {"Erro de ponteiro nulo", "Não existe um painel Default. Será retornado NULL"},
        {"Erro de nome", "Não existe um painel como o nome Fantasma. Será retornado NULL"},
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(gravador.registros[i].icone, QMessageBox::Critical);
        EXPECT_EQ(gravador.registros[i].titulo, QString::fromUtf8(esperados[i][0]));
        EXPECT_EQ(gravador.registros[i].texto, QString::fromUtf8(esperados[i][1]));
        EXPECT_EQ(gravador.registros[i].botoes, QMessageBox::Ok);
    }
}

TEST(Sistema, RecursoDuplicadoPerguntaEIgnorarContinua)
{
    QTemporaryDir tmp;
    const QByteArray particula = "particle_system Duplicada\n{\n    quota 10\n}\n";
    Escrever(tmp.filePath("dup/a/um.particle"), particula);
    Escrever(tmp.filePath("dup/b/um.particle"), particula);
    ASSERT_TRUE(InterfacePrincipal::ProcurarDiretorioMedia(tmp.filePath("dup")));

    // The panel lives as long as the engine, as in the program.
    auto* pai = new QWidget;
    pai->resize(320, 240);
    pai->show();
    PainelOgreQt* painel = sistema->CriarPainel("Teste", pai, true);
    ASSERT_NE(painel, nullptr);

    Mensagens::Gravador gravador;
    gravador.respostas << QMessageBox::Ignore;
    sistema->InicializarRecursos();
    ASSERT_EQ(gravador.registros.size(), 1);
    EXPECT_EQ(gravador.registros[0].titulo, QString::fromUtf8("Erro de recurso duplicado"));
    EXPECT_TRUE(gravador.registros[0].texto.contains("Duplicada")) << gravador.registros[0].texto.toStdString();
    EXPECT_EQ(gravador.registros[0].botoes, QMessageBox::Abort | QMessageBox::Ignore);
    EXPECT_TRUE(gravador.saidas.isEmpty());
    EXPECT_EQ(sistema->PainelDefault(), painel);
    EXPECT_EQ(sistema->Painel("Teste"), painel);
}

TEST(Sistema, CameraDaCena)
{
    Cena* cena = sistema->CriarCena("Cena_Teste", Ogre::ST_GENERIC, true);
    ASSERT_EQ(sistema->CenaDefault(), cena);
    {
        Mensagens::Gravador gravador;
        EXPECT_EQ(cena->CameraDefault(), nullptr);
        EXPECT_EQ(cena->CriarCamera("Fantasma", "Camera_X", true), nullptr);
        ASSERT_EQ(gravador.registros.size(), 2);
        EXPECT_EQ(gravador.registros[0].texto,
                  QString::fromUtf8("Não existe uma camera Default. Será retornado NULL"));
        EXPECT_EQ(gravador.registros[1].texto,
                  QString::fromUtf8("Não existe um painel como o nome Fantasma. Será retornado NULL"));
    }
    CameraCena* camera = cena->CriarCamera("Teste", "Camera_1", true);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(cena->CameraDefault(), camera);
    EXPECT_EQ(cena->CameraPorNome("Camera_1"), camera);
    {
        Mensagens::Gravador gravador;
        EXPECT_EQ(cena->CameraPorNome("Camera_2"), nullptr);
        ASSERT_EQ(gravador.registros.size(), 1);
        EXPECT_EQ(gravador.registros[0].titulo, QString::fromUtf8("Erro de nome"));
        EXPECT_EQ(gravador.registros[0].texto,
                  QString::fromUtf8("Não existe uma camera com o nome Camera_2. Será retornado NULL"));
    }

    Ogre::SceneManager* sm = cena->GerenciadorCena();
    EXPECT_EQ(camera->NoCamera()->getName(), "Camera_Camera_1");
    EXPECT_EQ(camera->NoAlvo()->getName(), "CameraRef_Camera_1");
    EXPECT_EQ(camera->Camera()->getParentSceneNode(), camera->NoCamera());
    EXPECT_FLOAT_EQ(camera->Camera()->getNearClipDistance(), 0.1f);
    EXPECT_EQ(camera->CorFundo(), Ogre::ColourValue(0.3f, 0.3f, 0.3f, 1.0f));
    EXPECT_FLOAT_EQ(camera->Translacao(), 1.0f);
    EXPECT_FLOAT_EQ(camera->Rotacao(), 0.1f);
    EXPECT_FLOAT_EQ(camera->FatorAcelerado(), 50.0f);

    camera->DefinirCorFundo(Ogre::ColourValue(0.1f, 0.2f, 0.4f));
    EXPECT_EQ(camera->CorFundo(), Ogre::ColourValue(0.1f, 0.2f, 0.4f));

    camera->DefinirLuz(true);
    ASSERT_TRUE(sm->hasLight("Luz_Camera_1"));
    Ogre::Light* luz = sm->getLight("Luz_Camera_1");
    EXPECT_EQ(luz->getType(), Ogre::Light::LT_POINT);
    EXPECT_EQ(luz->getDiffuseColour(), Ogre::ColourValue(0.7f, 0.7f, 0.7f));
    EXPECT_EQ(luz->getSpecularColour(), Ogre::ColourValue(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(luz->getParentSceneNode(), camera->NoCamera());
    camera->DefinirLuz(false);
    EXPECT_FALSE(sm->hasLight("Luz_Camera_1"));

    camera->PosicionarCamera(Ogre::Vector3(0, 50, 70), Ogre::Vector3::ZERO);
    EXPECT_EQ(camera->NoAlvo()->getPosition(), Ogre::Vector3::ZERO);
    const Ogre::Vector3 direcao = camera->Camera()->getDerivedDirection();
    const Ogre::Vector3 esperada = (Ogre::Vector3::ZERO - Ogre::Vector3(0, 50, 70)).normalisedCopy();
    EXPECT_NEAR(direcao.x, esperada.x, 1e-4);
    EXPECT_NEAR(direcao.y, esperada.y, 1e-4);
    EXPECT_NEAR(direcao.z, esperada.z, 1e-4);
    const Ogre::Vector3 frente = camera->PontoAFrente(10);
    // The view ray starts on the near clip plane, 0.1 in front of the camera.
    const Ogre::Vector3 esperado = Ogre::Vector3(0, 50, 70) + esperada * 10.1f;
    EXPECT_NEAR(frente.distance(esperado), 0, 1e-3);
    // The camera stays upright: its right vector is horizontal.
    EXPECT_NEAR(camera->Camera()->getDerivedRight().y, 0, 1e-5);
}

} // namespace
