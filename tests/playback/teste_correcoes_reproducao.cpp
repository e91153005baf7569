// Faults met while playing lessons frame by frame: one skeleton animation per object,
// popup words in any case, a paused group's children, the fade-in after steps applied
// in a row, fades of meshes with several materials and of particle systems, and the
// paths a learner sees while a step is paused, left or played without the camera.
#include "audio/canalsom.h"
#include "audio/soundmanager.h"
#include "playback/paineltextoframelistener.h"
#include "scene/cameraframelistener.h"
#include "scene/noframelistener.h"
#include "tests/audio/ambiente_som.h"
#include "tests/playback/licao_teste.h"

#include <OgreAnimationState.h>
#include <OgreBone.h>
#include <OgreManualObject.h>
#include <OgreMeshSerializer.h>
#include <OgreSkeletonInstance.h>
#include <QTemporaryDir>

namespace {

const QString kSaida = QStringLiteral("saida.wav");

Ogre::Quaternion GiroZ(double radianos) { return Ogre::Quaternion(Ogre::Radian(Ogre::Real(radianos)), Ogre::Vector3::UNIT_Z); }

// The needle's bone as the entity's enabled animations pose it, as a rendered frame does.
Ogre::Quaternion Agulha(ObjetoCena* o)
{
    o->Entidade()->getSkeleton()->setAnimationState(*o->Entidade()->getAllAnimationStates());
    return o->Entidade()->getSkeleton()->getBone("Agulha")->getOrientation();
}

size_t EstadosLigados(ObjetoCena* o) { return o->Entidade()->getAllAnimationStates()->getEnabledAnimationStates().size(); }

// ---- skeleton: one current animation per object

TEST_F(LicaoTeste, EsqueletoTemUmSoEstadoAtualPorObjeto)
{
    const double pi = Ogre::Math::PI;
    ObjetoCena* p = cena->AdicionarMesh("Ponteiro", "BOMBA_Ponteiro.mesh");
    // Step 1 names no animation; step 2 poses "Subir" at its end and plays "Cair" in 1 s.
    Passo(2).AdicionarEstadoInicial("Ponteiro", "POSICAO_SKELETON&&0" + S + "NOME_SKELETON&&", Skeleton);
    MarcadoresPasso& m = Passo(2);
    m.AdicionarEstadoInicial("Ponteiro", "POSICAO_SKELETON&&3" + S + "NOME_SKELETON&&Subir", Skeleton);
    m.AdicionarAnimacao("Ponteiro", "NOME_ANIMACAO_SKELETON&&Cair" + S + "TEMPO_SKELETON&&1", Skeleton);

    c->IrParaPasso(1, false, true, true);
    Quadros(2, 0.125f);  // a quarter of a second into "Cair": three times that of its length
    c->AlternarPlayPause(true, true, false);
    EXPECT_EQ(p->NomeSkeleton(), "Cair") << "what the pose stored, the panel and the history read";
    EXPECT_FLOAT_EQ(p->TempoSkeleton(), 0.75f);
    EXPECT_EQ(EstadosLigados(p), 1u) << "the initial pose does not blend with the marker";

    c->AlternarPlayPause(true, true, false);
    Quadros(8, 0.125f);
    EXPECT_TRUE(Agulha(p).equals(GiroZ(-0.2 * pi), Ogre::Degree(0.5f))) << "ends on \"Cair\"'s last pose alone";

    // Showing the first step again: no animation at all, the needle at rest.
    c->IrParaPasso(0, true, true, true);
    EXPECT_EQ(p->NomeSkeleton(), "");
    EXPECT_EQ(EstadosLigados(p), 0u);
    EXPECT_TRUE(Agulha(p).equals(Ogre::Quaternion::IDENTITY, Ogre::Degree(0.5f)));
}

// ---- popup words

TEST_F(LicaoTeste, PalavrasDosPopupsEmQualquerCaixa)
{
    PainelPopup* popup = Janela()->Popup();
    struct Caso {
        std::string palavra;
        bool visivelNoFim;  // after the fade-in and a hold of 0.5 s
    };
    for (const Caso& caso : {Caso{"mostrar", true}, Caso{" Mostrar ", true}, Caso{"Mostrar_Esconder", true},
                             Caso{"PISCAR", true}, Caso{"esconder", false}}) {
        SCOPED_TRACE(caso.palavra);
        while (c->Documento().NumeroPassos() > 0)
            c->Documento().RemoverPasso(c->Documento().NumeroPassos() - 1);
        // First a step that shows both popups and then hides them: no phase is left
        // over for the next marker to ride on.
        MarcadoresPasso& antes = Passo(1);
        antes.AdicionarEstadoInicial("Popup", "VISIBILIDADE_POPUP_OGRE&&true" + S + "TEXTO_POPUP_OGRE&&x", PopupOgre);
        antes.AdicionarAnimacao("Popup", "TRANSICAO_POPUP_OGRE&&ESCONDER" + S + "TEMPO_TRANSICAO_POPUP_OGRE&&0.25",
                                PopupOgre);
        MarcadoresPasso& m = Passo(5);
        m.AdicionarAnimacao("Popup", "TEXTO_POPUP_OGRE&&Ol\xE1" + S + "TRANSICAO_POPUP_OGRE&&" + caso.palavra + S +
                                         "TEMPO_TRANSICAO_POPUP_OGRE&&0.25" + S + "TEMPO_PERMANENCIA_POPUP_OGRE&&3" +
                                         S + "POSICAO_POPUP_OGRE&&centro",
                            PopupOgre);
        m.AdicionarAnimacao("Popup", "TEXTO_POPUP_QT&&Ol\xE1" + S + "TRANSICAO_POPUP_QT&&" + caso.palavra + S +
                                         "TEMPO_TRANSICAO_POPUP_QT&&0.25" + S + "TEMPO_PERMANENCIA_POPUP_QT&&3",
                            PopupQt);
        c->IrParaPasso(0, false, true, true);
        Quadros(12, 0.125f);  // into the second step by half a second
        ASSERT_EQ(c->Documento().IndicePassoAtual(), 1);
        EXPECT_EQ(popup->TipoPosicao(), PainelPopup::Centro) << "\"centro\" is the centre, as the dialog shows";
        if (caso.visivelNoFim) {
            EXPECT_FLOAT_EQ(popup->AlfaTexto(), 1.0f);
            EXPECT_EQ(popup->Texto(), "Ol\xE1");
            EXPECT_TRUE(popup->JanelaPopup()->isVisible());
            EXPECT_DOUBLE_EQ(popup->JanelaPopup()->windowOpacity(), 1.0);
        } else {
            EXPECT_FLOAT_EQ(popup->AlfaTexto(), 0.0f);
            EXPECT_FALSE(popup->JanelaPopup()->isVisible());
        }
    }
}

// ---- guided-only popups, the window popup's fade-in

TEST_F(LicaoTeste, PopupsSoGuiadosNaoAparecemNoModoLivre)
{
    PainelPopup* popup = Janela()->Popup();
    MarcadoresPasso& m = Passo(5);
    m.AdicionarAnimacao("Popup", "TEXTO_POPUP_OGRE&&a" + S + "TRANSICAO_POPUP_OGRE&&MOSTRAR" + S +
                                     "TEMPO_TRANSICAO_POPUP_OGRE&&0.25" + S + "EXCLUSIVO_GUIADO&&true",
                        PopupOgre);
    m.AdicionarAnimacao("Popup", "TEXTO_POPUP_QT&&b" + S + "TRANSICAO_POPUP_QT&&MOSTRAR" + S +
                                     "TEMPO_TRANSICAO_POPUP_QT&&0.25" + S + "EXCLUSIVO_GUIADO&&true",
                        PopupQt);
    for (const bool guiado : {false, true}) {
        SCOPED_TRACE(guiado ? "guided" : "free");
        popup->EsconderPopupOgre();
        popup->EsconderPopupQt();
        c->IrParaPasso(0, false, true, guiado);
        Quadros(4, 0.125f);
        EXPECT_FLOAT_EQ(popup->AlfaTexto(), guiado ? 1.0f : 0.0f);
        // Not even a transparent window: without a compositor opacity is not honoured.
        EXPECT_EQ(popup->JanelaPopup()->isVisible(), guiado);
        EXPECT_DOUBLE_EQ(popup->JanelaPopup()->windowOpacity(), guiado ? 1.0 : 0.0);
    }
}

TEST_F(LicaoTeste, JanelaDeTextoApareceAosPoucos)
{
    PainelPopup* popup = Janela()->Popup();
    popup->EsconderPopupQt();
    Passo(5).AdicionarAnimacao("Popup", "TEXTO_POPUP_QT&&b" + S + "TRANSICAO_POPUP_QT&&MOSTRAR" + S +
                                            "TEMPO_TRANSICAO_POPUP_QT&&1",
                               PopupQt);
    c->IrParaPasso(0, false, true, true);
    for (int quadro = 1; quadro <= 4; ++quadro) {
        Quadro(0.125f);
        SCOPED_TRACE(quadro);
        EXPECT_TRUE(popup->JanelaPopup()->isVisible()) << "fading in, not gone";
        EXPECT_NEAR(popup->JanelaPopup()->windowOpacity(), 0.125 * quadro, 0.01);
    }
}

// ---- a group's children pause with it

TEST_F(LicaoTeste, FilhosDoGrupoPausamComOGrupo)
{
    cena->AdicionarGrupo("G", "", "", Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, false);
    ObjetoCena* f = cena->AdicionarMesh("F", "CaixaGrupo.mesh", "G", "", Ogre::Vector3(5, 0, 0));
    MarcadoresPasso& m = Passo(10);
    m.AdicionarAnimacao("G", "ESCALAMENTO_OBJETO&&1 1 1**3 3 3" + S + "TEMPO_ESCALAMENTO_OBJETO&&0**2", Escala);
    m.AdicionarAnimacao("G", "VALOR_DESEJADO_TRANSPARENCIA&&1" + S + "TEMPO_TRANSPARENCIA&&2", Transparencia);

    const Ogre::Real inicial = f->ObterTransparencia();  // the box's material is seen through
    // Applied paused, as a click on the step does: frozen at its start.
    c->IrParaPasso(0, true, true, true);
    Quadros(8, 0.125f);
    EXPECT_EQ(f->No()->getScale(), Ogre::Vector3(1, 1, 1));
    EXPECT_FLOAT_EQ(f->ObterTransparencia(), inicial);

    // Played half a second, then paused: everything waits where it was.
    c->AlternarPlayPause(true, true, false);
    Quadros(4, 0.125f);
    c->AlternarPlayPause(true, true, false);
    const Ogre::Vector3 escala = f->No()->getScale();
    const Ogre::Real transparencia = f->ObterTransparencia();
    EXPECT_GT(escala.x, 1.0f);
    EXPECT_GT(transparencia, inicial);
    Quadros(16, 0.125f);
    EXPECT_EQ(f->No()->getScale(), escala);
    EXPECT_FLOAT_EQ(f->ObterTransparencia(), transparencia);

    // And goes on from there.
    c->AlternarPlayPause(true, true, false);
    Quadros(24, 0.125f);
    EXPECT_EQ(f->No()->getScale(), Ogre::Vector3(3, 3, 3));
    EXPECT_FLOAT_EQ(f->ObterTransparencia(), 1.0f);
}

// ---- the fade-in after steps applied one after another

TEST_F(LicaoTeste, PlayDepoisDePassosAplicadosEmSequenciaComecaClaro)
{
    Passo(2, TransicaoFade);
    Passo(2);
    Passo(2);
    FrameListenerKZProjeto* f = c->FrameListener();
    // Showing the third step applies the steps before it without frames.
    for (int i = 0; i < 3; ++i)
        c->IrParaPasso(i, true, true, true);
    c->AlternarPlayPause(true, true, false);
    Quadro(0.125f);
    EXPECT_FALSE(f->fadeEntrada);
    EXPECT_EQ(f->AlfaEscrito(), 0.0) << "the first frame is clear";

    // After a Fade the next step still clears from black.
    c->IrParaPasso(0, true, true, true);
    c->IrParaPasso(1, false, true, true);
    Quadro(0.125f);
    EXPECT_NEAR(f->AlfaEscrito(), 11.0 / 12, 1e-6);
}

// ---- fades of a mesh with two materials, and of a particle system

// Two quads side by side, red and blue: a mesh file with two sub-entities, in a
// resource folder of its own.
void CriarDuasCores()
{
    static QTemporaryDir pasta;
    Ogre::ResourceGroupManager& grupos = Ogre::ResourceGroupManager::getSingleton();
    if (grupos.resourceExistsInAnyGroup("DuasCores.mesh"))
        return;
    Ogre::ManualObject mo("DuasCores");
    for (const auto& [material, cor, x] : {std::tuple("Teste/Vermelho", Ogre::ColourValue::Red, -1.0f),
                                          std::tuple("Teste/Azul", Ogre::ColourValue::Blue, 1.0f)}) {
        Ogre::MaterialPtr m = Ogre::MaterialManager::getSingleton().create(material, Ogre::RGN_DEFAULT);
        m->getTechnique(0)->getPass(0)->setDiffuse(cor);
        mo.begin(material, Ogre::RenderOperation::OT_TRIANGLE_LIST, Ogre::RGN_DEFAULT);
        for (const auto& [dx, dy] : {std::pair(-1.0f, -1.0f), std::pair(1.0f, -1.0f), std::pair(1.0f, 1.0f),
                                     std::pair(-1.0f, 1.0f)}) {
            mo.position(x + dx, dy, 0);
            mo.normal(0, 0, 1);
        }
        mo.quad(0, 1, 2, 3);
        mo.end();
    }
    Ogre::MeshPtr malha = mo.convertToMesh("DuasCoresMemoria.mesh");
    Ogre::MeshSerializer().exportMesh(malha.get(), pasta.filePath("DuasCores.mesh").toStdString());
    Ogre::MeshManager::getSingleton().remove(malha);
    grupos.addResourceLocation(pasta.path().toStdString(), "FileSystem", Ogre::RGN_DEFAULT);
}

TEST_F(LicaoTeste, FadeDeMalhaComDoisMateriais)
{
    CriarDuasCores();
    ObjetoCena* o = cena->AdicionarMesh("Duas", "DuasCores.mesh");
    ASSERT_EQ(o->Entidade()->getNumSubEntities(), 2u);
    auto difusas = [&] {
        std::vector<Ogre::ColourValue> v;
        o->ParaCadaPasso([&](Ogre::Pass* p, size_t) { v.push_back(p->getDiffuse()); });
        return v;
    };
    Passo(2).AdicionarAnimacao("Duas", "VALOR_DESEJADO_TRANSPARENCIA&&0.5" + S + "TEMPO_TRANSPARENCIA&&1",
                               Transparencia);
    Passo(2).AdicionarAnimacao("Duas", "VALOR_DESEJADO_TRANSPARENCIA&&0" + S + "TEMPO_TRANSPARENCIA&&1",
                               Transparencia);
    c->IrParaPasso(0, false, true, true);
    Quadros(4, 0.125f);  // half of the fade
    for (const Ogre::ColourValue& d : difusas())
        EXPECT_NEAR(d.a, 0.75f, 1e-5) << "every sub-entity at (target - start) / duration a second";
    Quadros(28, 0.125f);  // the second step's fade back is over
    ASSERT_EQ(c->Documento().IndicePassoAtual(), 1);
    const std::vector<Ogre::ColourValue> fim = difusas();
    ASSERT_EQ(fim.size(), 2u);
    EXPECT_EQ(fim[0], Ogre::ColourValue::Red) << "each pass keeps its own colour";
    EXPECT_EQ(fim[1], Ogre::ColourValue::Blue);
    EXPECT_FLOAT_EQ(o->ObterTransparencia(), 0.0f);
    o->ParaCadaPasso([&](Ogre::Pass* p, size_t) {
        EXPECT_TRUE(p->getDepthWriteEnabled()) << "the recorded blending is back";
        EXPECT_EQ(p->getDestBlendFactor(), Ogre::SBF_ZERO);
    });
}

TEST_F(LicaoTeste, ParticulasApagadasEAcesasVoltamAOCliqueDoAluno)
{
    ObjetoCena* o = cena->AdicionarParticula("Jato", "Jato");
    ASSERT_NE(o->SistemaParticulas(), nullptr);
    ASSERT_EQ(o->ClasseColisao(), "Particula");
    // At once, and by markers over a step each.
    o->DefinirTransparencia(1);
    EXPECT_EQ(o->ClasseColisao(), "Invisivel");
    o->DefinirTransparencia(0);
    EXPECT_EQ(o->ClasseColisao(), "Particula");

    Passo(1).AdicionarAnimacao("Jato", "VALOR_DESEJADO_TRANSPARENCIA&&1" + S + "TEMPO_TRANSPARENCIA&&0.5",
                               Transparencia);
    Passo(1).AdicionarAnimacao("Jato", "VALOR_DESEJADO_TRANSPARENCIA&&0" + S + "TEMPO_TRANSPARENCIA&&0.5",
                               Transparencia);
    c->IrParaPasso(0, false, true, true);
    Quadros(6, 0.125f);
    EXPECT_EQ(o->ClasseColisao(), "Invisivel");
    EXPECT_FALSE(o->SistemaParticulas()->isAttached());
    Quadros(8, 0.125f);
    ASSERT_EQ(c->Documento().IndicePassoAtual(), 1);
    EXPECT_TRUE(o->SistemaParticulas()->isAttached());
    EXPECT_EQ(o->ClasseColisao(), "Particula") << "it can be an answer again";
}

// ---- the camera path

TEST_F(LicaoTeste, AlvoDaCameraSegueSuasPropriasChaves)
{
    Passo(5).AdicionarAnimacao("Camera_1", "TRANSLACAO_CAMERA&&0 0 30**0 0 20" + S + "TRANSLACAO_ALVO&&0 0 0**10 4 0" +
                                               S + "TEMPO_TRANSLACAO_CAMERA&&0**1" + S + "TEMPO_TRANSLACAO_ALVO&&0**1",
                               Camera);
    c->IrParaPasso(0, false, true, true);
    Quadros(5, 0.125f);  // the first frame places it; four more are half the path
    EXPECT_TRUE(camera->NoCamera()->getPosition().positionEquals(Ogre::Vector3(0, 0, 25), 1e-4f));
    EXPECT_TRUE(camera->NoAlvo()->getPosition().positionEquals(Ogre::Vector3(5, 2, 0), 1e-4f))
        << camera->NoAlvo()->getPosition();
}

TEST_F(LicaoTeste, PlaySemCameraDeixaACameraAoUsuario)
{
    Passo(5).AdicionarAnimacao("Camera_1", "TRANSLACAO_CAMERA&&0 0 30**0 0 20" + S + "TRANSLACAO_ALVO&&0 0 0**0 0 0" +
                                               S + "TEMPO_TRANSLACAO_CAMERA&&0**1" + S + "TEMPO_TRANSLACAO_ALVO&&0**1",
                               Camera);
    c->IrParaPasso(0, true, true, true);
    c->AlternarPlayPause(false, true, false);
    Quadros(8, 0.125f);
    EXPECT_TRUE(camera->NoCamera()->getPosition().positionEquals(Ogre::Vector3(0, 0, 30), 1e-4f))
        << "on the path's first key, and no further";
    EXPECT_TRUE(camera->FrameListener()->NavegacaoHabilitada());
    EXPECT_EQ(c->EstadoReproducao(), ControladorProjeto::Tocando);
}

// ---- rotation about the object's own axes

TEST_F(LicaoTeste, RotacaoLocalGiraEmTornoDosEixosDoObjeto)
{
    ObjetoCena* o = Caixa("R", Ogre::Vector3::ZERO, 1);
    const Ogre::Quaternion deitado(Ogre::Degree(90), Ogre::Vector3::UNIT_Y);
    for (const bool local : {true, false}) {
        SCOPED_TRACE(local);
        while (c->Documento().NumeroPassos() > 0)
            c->Documento().RemoverPasso(c->Documento().NumeroPassos() - 1);
        MarcadoresPasso& m = Passo(5);
        m.AdicionarEstadoInicial("R", "ORIENTACAO_OBJETO&&0.707107 0 0.707107 0", Rotacao);
        m.AdicionarAnimacao("R", "TIPO_ROTACAO&&TEMPO" + S + "EIXO_ROTACAO&&1 0 0" + S + "VELOCIDADE_INICIAL_ROTACAO&&90" +
                                     S + "VELOCIDADE_FINAL_ROTACAO&&90" + S + "TEMPO_ROTACAO&&1" + S +
                                     "SENTIDO_ROTACAO&&true" + S + "LOCAL_ROTACAO&&" + (local ? "true" : "false"),
                            Rotacao);
        c->IrParaPasso(0, false, true, true);
        Quadros(12, 0.125f);
        const Ogre::Quaternion giro(Ogre::Degree(90), Ogre::Vector3::UNIT_X);
        // Local: about the object's own X (world -Z after the initial turn); otherwise world X.
        const Ogre::Quaternion esperado = local ? deitado * giro : giro * deitado;
        EXPECT_TRUE(o->No()->getOrientation().equals(esperado, Ogre::Degree(0.1f))) << o->No()->getOrientation();
    }
}

// ---- pausing and leaving a step: sounds, popups, the camera path

TEST_F(LicaoTeste, PausaCalaSonsEParaPopupsECaminho)
{
    ASSERT_FALSE(SoundManager::getSingleton().SemDispositivo());
    PainelPopup* popup = Janela()->Popup();
    popup->EsconderPopupOgre();
    ObjetoCena* motor = Caixa("Motor", Ogre::Vector3(0, 0, 45), 1);
    MarcadoresPasso& m = Passo(10);
    m.AdicionarAnimacao("Camera_1", "NOME_SOM_NARRACAO&&motor.wav" + S + "TEMPO_SOM_NARRACAO&&10", SomNarracao);
    m.AdicionarAnimacao("Motor", "NOME_SOM_OBJETO&&motor.wav" + S + "TEMPO_SOM_OBJETO&&10" + S + "LOOP_SOM_OBJETO&&true",
                        SomObjeto);
    m.AdicionarAnimacao("Popup", "TEXTO_POPUP_OGRE&&a" + S + "TRANSICAO_POPUP_OGRE&&MOSTRAR" + S +
                                     "TEMPO_TRANSICAO_POPUP_OGRE&&2",
                        PopupOgre);
    m.AdicionarAnimacao("Camera_1", "TRANSLACAO_CAMERA&&0 0 50**0 0 40" + S + "TRANSLACAO_ALVO&&0 0 0**0 0 0" + S +
                                        "TEMPO_TRANSLACAO_CAMERA&&0**4" + S + "TEMPO_TRANSLACAO_ALVO&&0**4",
                        Camera);
    Passo(10);
    c->IrParaPasso(0, false, true, true);
    Quadros(5, 0.125f);
    SoundManager& som = SoundManager::getSingleton();
    const int narracao = camera->FrameListener()->CanalNarracao();
    const int objeto = motor->Controlador()->CanalSom();
    ASSERT_NE(narracao, -1);
    ASSERT_NE(objeto, -1);
    EXPECT_GT(AmbienteSom::OuvirAdiante(kSaida, 0.3).Total(), 0.005) << "both heard while it plays";

    c->AlternarPlayPause(true, true, false);
    const Ogre::Real alfa = popup->AlfaTexto();
    const Ogre::Vector3 posicao = camera->NoCamera()->getPosition();
    EXPECT_GT(alfa, 0.0f);
    EXPECT_LT(alfa, 1.0f);
    Quadros(8, 0.125f);
    EXPECT_TRUE(som.ObterCanal(narracao)->Pausado());
    EXPECT_TRUE(som.ObterCanal(objeto)->Pausado());
    EXPECT_LT(AmbienteSom::OuvirAdiante(kSaida, 0.3).Total(), 0.001) << "paused: silence";
    EXPECT_FLOAT_EQ(popup->AlfaTexto(), alfa);
    EXPECT_EQ(camera->NoCamera()->getPosition(), posicao);

    c->AlternarPlayPause(true, true, false);
    Quadro(0.125f);
    EXPECT_FALSE(som.ObterCanal(narracao)->Pausado());
    EXPECT_GT(AmbienteSom::OuvirAdiante(kSaida, 0.3).Total(), 0.005) << "resumed";
    EXPECT_GT(popup->AlfaTexto(), alfa);
    EXPECT_NE(camera->NoCamera()->getPosition(), posicao);

    // Leaving the step stops its narration, popup and path.
    c->IrParaPasso(1, false, true, true);
    EXPECT_FALSE(camera->FrameListener()->NarracaoAtiva());
    EXPECT_FALSE(camera->FrameListener()->CaminhoAtivo());
    EXPECT_FALSE(popup->Ouvinte()->ogre.ativo);
    const Ogre::Vector3 saida = camera->NoCamera()->getPosition();
    const Ogre::Real alfaSaida = popup->AlfaTexto();
    Quadros(8, 0.125f);
    EXPECT_EQ(camera->NoCamera()->getPosition(), saida);
    EXPECT_FLOAT_EQ(popup->AlfaTexto(), alfaSaida);
    EXPECT_LT(AmbienteSom::OuvirAdiante(kSaida, 0.3).Total(), 0.001) << "left: silence";
}

} // namespace
