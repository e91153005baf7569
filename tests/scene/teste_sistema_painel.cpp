// The engine and its registry with a render panel of its own: resource
// initialisation and camera rigs. Each test passes alone and in any order.
#include "app/interfaceprincipal.h"
#include "base/mensagens.h"
#include "scene/cameracena.h"
#include "scene/cena.h"
#include "scene/painelogreqt.h"
#include "scene/sistemaogre.h"
#include "tests/scene/sistema_teste.h"

#include <Ogre.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The default panel "Teste", made by whichever test needs it first; it lives as long
// as the engine, as in the program.
PainelOgreQt* PainelTeste()
{
    static PainelOgreQt* painel = nullptr;
    // The panel is made only once, so later calls get the same pointer and the name "Teste" is not
    // registered twice. If creation gave null, the next call would try again.
    if (!painel) {
        auto* pai = new QWidget;
        pai->resize(320, 240);
        pai->show();
        painel = sistema->CriarPainel("Teste", pai, true);
    }
    return painel;
}


TEST(Sistema, RecursoDuplicadoPerguntaEIgnorarContinua)
{
    QTemporaryDir tmp;
    const QByteArray particula = "particle_system Duplicada\n{\n    quota 10\n}\n";
    // Both files define a particle template with the same name. Each folder becomes its own
    // resource location, so the second definition read collides with the first.
    Escrever(tmp.filePath("dup/a/um.particle"), particula);
    Escrever(tmp.filePath("dup/b/um.particle"), particula);
    // The folders have to be registered before the resources are initialised, or the duplicate
    // would not be found.
    ASSERT_TRUE(InterfacePrincipal::ProcurarDiretorioMedia(tmp.filePath("dup")));

    // The panel must exist before InicializarRecursos, which otherwise refuses to run.
    PainelOgreQt* painel = PainelTeste();
    ASSERT_NE(painel, nullptr);

    Mensagens::Gravador gravador;
    // The answer is queued before the call that asks the question. Ignore must let the
    // initialisation continue, which the empty list of exits confirms.
    gravador.respostas << QMessageBox::Ignore;
    sistema->InicializarRecursos();
    // Two files but one question: the first definition is accepted and only the second one is a
    // duplicate.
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
    // The camera below is created for the panel named "Teste", so that panel has to exist first.
    ASSERT_NE(PainelTeste(), nullptr);
    Cena* cena = sistema->CriarCena("Cena_Teste", Ogre::ST_GENERIC, true);
    ASSERT_EQ(sistema->CenaDefault(), cena);
    {
        // Each recorder lives in its own block, so its count covers only the calls made there.
        Mensagens::Gravador gravador;
        EXPECT_EQ(cena->CameraDefault(), nullptr);
        // An unknown panel name yields no camera, and the message is the one from the panel
        // lookup. It is the second record, after the one about the missing default camera.
        EXPECT_EQ(cena->CriarCamera("Fantasma", "Camera_X", true), nullptr);
        ASSERT_EQ(gravador.registros.size(), 2);
        EXPECT_EQ(gravador.registros[0].texto,
                  QString::fromUtf8("Não existe uma camera Default. Será retornado NULL"));
        EXPECT_EQ(gravador.registros[1].texto,
                  QString::fromUtf8("Não existe um painel como o nome Fantasma. Será retornado NULL"));
    }
    CameraCena* camera = nullptr;
    {
        // This engine has no media: the camera's black overlay is missing, and says so.
        Mensagens::Gravador gravador;
        camera = cena->CriarCamera("Teste", "Camera_1", true);
        ASSERT_EQ(gravador.registros.size(), 1);
        EXPECT_EQ(gravador.registros[0].icone, QMessageBox::Warning);
        EXPECT_EQ(gravador.registros[0].titulo, QString::fromUtf8("Erro de recurso"));
        EXPECT_EQ(gravador.registros[0].texto, QString::fromUtf8("O recurso overlay overlay_preto_total não existe."));
    }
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
    // The node's name is "Camera_" plus the camera's name, so the repeated word is intended. The
    // target node uses the prefix "CameraRef_" in the same way.
    EXPECT_EQ(camera->NoCamera()->getName(), "Camera_Camera_1");
    EXPECT_EQ(camera->NoAlvo()->getName(), "CameraRef_Camera_1");
    // The camera hangs from its node, so moving or turning the node carries it along.
    EXPECT_EQ(camera->Camera()->getParentSceneNode(), camera->NoCamera());
    EXPECT_FLOAT_EQ(camera->Camera()->getNearClipDistance(), 0.1f);
    EXPECT_EQ(camera->CorFundo(), Ogre::ColourValue(0.3f, 0.3f, 0.3f, 1.0f));
    EXPECT_FLOAT_EQ(camera->Translacao(), 1.0f);
    EXPECT_FLOAT_EQ(camera->Rotacao(), 0.1f);
    EXPECT_FLOAT_EQ(camera->FatorAcelerado(), 50.0f);

    camera->DefinirCorFundo(Ogre::ColourValue(0.1f, 0.2f, 0.4f));
    EXPECT_EQ(camera->CorFundo(), Ogre::ColourValue(0.1f, 0.2f, 0.4f));

    camera->DefinirLuz(true);
    // Turning the light on creates it in the scene manager under "Luz_" plus the camera's name,
    // and turning it off removes it rather than hiding it.
    ASSERT_TRUE(sm->hasLight("Luz_Camera_1"));
    Ogre::Light* luz = sm->getLight("Luz_Camera_1");
    EXPECT_EQ(luz->getType(), Ogre::Light::LT_POINT);
    EXPECT_EQ(luz->getDiffuseColour(), Ogre::ColourValue(0.7f, 0.7f, 0.7f));
    EXPECT_EQ(luz->getSpecularColour(), Ogre::ColourValue(0.5f, 0.5f, 0.5f));
    // Attached to the camera's node, the light follows the camera.
    EXPECT_EQ(luz->getParentSceneNode(), camera->NoCamera());
    // luz points to a light that is gone after this call and must not be used below.
    camera->DefinirLuz(false);
    EXPECT_FALSE(sm->hasLight("Luz_Camera_1"));

    camera->PosicionarCamera(Ogre::Vector3(0, 50, 70), Ogre::Vector3::ZERO);
    // The target node moves to the point looked at, not just the camera.
    EXPECT_EQ(camera->NoAlvo()->getPosition(), Ogre::Vector3::ZERO);
    const Ogre::Vector3 direcao = camera->Camera()->getDerivedDirection();
    // The vector (0, -50, -70) has length 86.02, so the expected direction is about (0, -0.581,
    // -0.814).
    const Ogre::Vector3 esperada = (Ogre::Vector3::ZERO - Ogre::Vector3(0, 50, 70)).normalisedCopy();
    EXPECT_NEAR(direcao.x, esperada.x, 1e-4);
    EXPECT_NEAR(direcao.y, esperada.y, 1e-4);
    EXPECT_NEAR(direcao.z, esperada.z, 1e-4);
    const Ogre::Vector3 frente = camera->PontoAFrente(10);
    // The view ray starts on the near clip plane, 0.1 in front of the camera.
    const Ogre::Vector3 esperado = Ogre::Vector3(0, 50, 70) + esperada * 10.1f;
    // 10.1 units along that direction from (0, 50, 70) is about (0, 44.13, 61.78). Leaving out the
    // near plane's 0.1 would miss by 0.1, far beyond the tolerance.
    EXPECT_NEAR(frente.distance(esperado), 0, 1e-3);
    // The camera stays upright: its right vector is horizontal.
    EXPECT_NEAR(camera->Camera()->getDerivedRight().y, 0, 1e-5);
}

} // namespace
