// Object animations and the camera's path, narration and framing, driven with fixed
// frame times straight through the engine's frame listeners (no rendering).
#include "audio/soundmanager.h"
#include "base/mensagens.h"
#include "scene/cameraframelistener.h"
#include "scene/noframelistener.h"
#include "tests/audio/ambiente_som.h"
#include "tests/scene/cena_teste.h"
#include "tests/scene/quadros_teste.h"

#include <OgreAnimationState.h>
#include <QTest>
#include <chrono>
#include <thread>

namespace {

class Animacoes : public CenaTeste {
protected:
    void TearDown() override
    {
        camera->FrameListener()->AtivarCaminho(false);
        camera->FrameListener()->AtivarNarracao(false);
        cena->DefinirPassoFixo(0, false);
        camera->FrameListener()->DefinirVelocidadeEixo(2, 0);
        CenaTeste::TearDown();
    }
    static Ogre::Vector3 Posicao(const ObjetoCena* o) { return o->No()->_getDerivedPosition(); }
    // An opaque mesh (the group box is see-through already): the figure, whose base
    // is a box from y = 0 to 1.
    ObjetoCena* Opaco(const std::string& nome) { return cena->AdicionarMesh(nome, "Boneco.mesh"); }
    static Ogre::Real Opacidade(const ObjetoCena* o)
    {
        return o->Entidade()->getSubEntity(0)->getMaterial()->getTechnique(0)->getPass(0)->getDiffuse().a;
    }
    static bool Transparente(const ObjetoCena* o)
    {
        const Ogre::Pass* p = o->Entidade()->getSubEntity(0)->getMaterial()->getTechnique(0)->getPass(0);
        return !p->getDepthWriteEnabled() && p->getSourceBlendFactor() == Ogre::SBF_SOURCE_ALPHA;
    }
};

// ---- translation and scale

TEST_F(Animacoes, TranslacaoPassaPelasChavesETerminaNaUltima)
{
    ObjetoCena* o = Caixa("A", Ogre::Vector3(7, 7, 7), 1);
    NoFrameListener* n = o->Controlador();
    n->PrepararTranslacao({{0, 0, 0}, {4, 0, 0}, {4, 6, 0}}, {0, 2, 5});
    n->AtivarTranslacao(true);
    Quadro(0.125f);  // elapsed 0: jumps onto the first key
    EXPECT_TRUE(Posicao(o).positionEquals(Ogre::Vector3::ZERO, 1e-5f));
    Quadros(16, 0.125f);  // elapsed 0.125 .. 2.0
    EXPECT_TRUE(Posicao(o).positionEquals(Ogre::Vector3(4, 0, 0), 1e-4f)) << "the second key at 2 s";
    Quadros(12, 0.125f);  // .. 3.5: halfway along the second segment
    EXPECT_TRUE(Posicao(o).positionEquals(Ogre::Vector3(4, 3, 0), 1e-4f));
    Quadros(12, 0.125f);  // elapsed reaches 5
    EXPECT_TRUE(n->TranslacaoTerminada());
    EXPECT_FALSE(n->TranslacaoAtiva());
    EXPECT_EQ(Posicao(o), Ogre::Vector3(4, 6, 0)) << "exactly on the last key";

    // Frame times that do not add up to the key times still end exactly on the last key.
    n->PrepararTranslacao({{0, 0, 0}, {4, 0, 0}, {4, 6, 0}}, {0, 2, 5});
    n->AtivarTranslacao(true);
    Quadros(30, 0.3f);
    EXPECT_EQ(Posicao(o), Ogre::Vector3(4, 6, 0));
}

TEST_F(Animacoes, ChavesQueComecamDepoisDeZeroEsperamParadas)
{
    ObjetoCena* o = Caixa("A", Ogre::Vector3::ZERO, 1);
    NoFrameListener* n = o->Controlador();
    n->PrepararTranslacao({{1, 0, 0}, {3, 0, 0}}, {1, 2});
    n->AtivarTranslacao(true);
    Quadros(8, 0.125f);  // elapsed 0 .. 0.875: on the first key, still
    EXPECT_TRUE(Posicao(o).positionEquals(Ogre::Vector3(1, 0, 0), 1e-5f));
    Quadros(5, 0.125f);  // moves from elapsed 1.0 on
    EXPECT_GT(Posicao(o).x, 1.5f);
    Quadros(4, 0.125f);
    EXPECT_EQ(Posicao(o), Ogre::Vector3(3, 0, 0));

    // One key: it is reached and held.
    n->PrepararTranslacao({{5, 5, 5}}, {0.5f});
    n->AtivarTranslacao(true);
    Quadros(6, 0.125f);
    EXPECT_EQ(Posicao(o), Ogre::Vector3(5, 5, 5));
    EXPECT_TRUE(n->TranslacaoTerminada());
}

TEST_F(Animacoes, ListasDeTamanhosDiferentesSaoRecusadas)
{
    ObjetoCena* o = Caixa("A", Ogre::Vector3::ZERO, 1);
    Mensagens::Gravador gravador;
    o->Controlador()->PrepararTranslacao({{0, 0, 0}, {1, 0, 0}}, {0});
    o->Controlador()->PrepararEscala({{1, 1, 1}}, {0, 1});
    ASSERT_EQ(gravador.registros.size(), 2);
    EXPECT_EQ(gravador.registros[0].titulo, QString::fromUtf8("Erro de parâmetros"));
    EXPECT_EQ(gravador.registros[0].texto, QString::fromUtf8("Não os vetores das animaçãoes deve ter o mesmo tamanho"));
    o->Controlador()->AtivarTranslacao(true);
    Quadros(3, 0.5f);
    EXPECT_EQ(Posicao(o), Ogre::Vector3::ZERO) << "nothing was prepared";
}

TEST_F(Animacoes, EscalaDeUmGrupoVaiParaOsFilhos)
{
    ObjetoCena* g = cena->AdicionarGrupo("G");
    ObjetoCena* a = cena->AdicionarMesh("A", "CaixaGrupo.mesh", "G");
    g->Controlador()->PrepararEscala({{1, 1, 1}, {3, 3, 3}}, {0, 1});
    g->Controlador()->AtivarEscala(true);
    EXPECT_TRUE(a->Controlador()->EscalaAtiva());
    Quadros(5, 0.25f);  // elapsed 0 .. 1.0
    EXPECT_TRUE(a->No()->getScale().positionEquals(Ogre::Vector3(3, 3, 3), 1e-4f));
    EXPECT_EQ(g->No()->getScale(), Ogre::Vector3::UNIT_SCALE) << "the group's own node keeps its scale";
}

// ---- rotation

TEST_F(Animacoes, RotacaoAcelerada)
{
    struct Caso {
        bool sentido;
        Ogre::Vector3 eixo2;
        Ogre::Degree esperado;  // about Y
    };
    const Caso casos[] = {
        {true, Ogre::Vector3::ZERO, Ogre::Degree(90.703125f)},
        {false, Ogre::Vector3::ZERO, Ogre::Degree(-90.703125f)},
        {true, Ogre::Vector3(0, 1.0005f, 0), Ogre::Degree(90.703125f)},  // equal within 0.001: ignored
    };
    for (const Caso& c : casos) {
        ObjetoCena* o = Caixa("A", Ogre::Vector3::ZERO, 1);
        NoFrameListener* n = o->Controlador();
        // From 0 to 90 degrees per second in 2 s: (0 + 90) / 2 * 2 = 90 degrees, plus the
        // quantisation of 128 frames of 1/64 s (the speed grows before each step):
        // 45 / 4096 * (1 + ... + 128) = 90.703125.
        n->PrepararRotacao(Ogre::Vector3::UNIT_Y, c.eixo2, c.sentido, false, 0, 0, 90, 2);
        n->AtivarRotacao(true);
        Quadros(128, 1.0f / 64);
        EXPECT_FALSE(n->RotacaoAtiva()) << "done after exactly 2 s";
        Quadros(5, 1.0f / 64);
        EXPECT_FALSE(n->RotacaoAtiva());
        const Ogre::Quaternion esperado(Ogre::Radian(c.esperado), Ogre::Vector3::UNIT_Y);
        EXPECT_TRUE(o->No()->getOrientation().equals(esperado, Ogre::Degree(0.05f)))
            << c.sentido << " " << c.eixo2;
        cena->RemoverObjeto("A", false, true);
    }
    // A second axis of its own turns the object about both.
    ObjetoCena* o = Caixa("A", Ogre::Vector3::ZERO, 1);
    o->Controlador()->PrepararRotacao(Ogre::Vector3::UNIT_Y, Ogre::Vector3::UNIT_X, true, false, 0, 45, 45, 1);
    o->Controlador()->AtivarRotacao(true);
    Quadros(64, 1.0f / 64);
    // 45 degrees about Y and 45 about X: the front (+Z) tips down out of the XZ plane
    // and swings towards +X.
    const Ogre::Vector3 frente = o->No()->getOrientation() * Ogre::Vector3::UNIT_Z;
    EXPECT_LT(frente.y, -0.5f) << frente;
    EXPECT_GT(frente.x, 0.3f) << frente;
}

TEST_F(Animacoes, PausaDuranteOAtrasoContinuaDeOndeParou)
{
    ObjetoCena* o = Caixa("A", Ogre::Vector3::ZERO, 1);
    NoFrameListener* n = o->Controlador();
    n->PrepararRotacao(Ogre::Vector3::UNIT_Y, Ogre::Vector3::ZERO, true, false, 1.0f, 90, 90, 1);
    n->AtivarRotacao(true);
    Quadros(4, 0.125f);  // half of the delay
    n->Habilitar(false);
    Quadros(40, 0.125f);  // paused: nothing moves, the delay waits
    EXPECT_EQ(o->No()->getOrientation(), Ogre::Quaternion::IDENTITY);
    n->Habilitar(true);
    Quadros(4, 0.125f);  // the rest of the delay
    EXPECT_EQ(o->No()->getOrientation(), Ogre::Quaternion::IDENTITY) << "the delay resumed, not restarted";
    Quadro(0.125f);
    EXPECT_TRUE(o->No()->getOrientation().equals(Ogre::Quaternion(Ogre::Degree(11.25f), Ogre::Vector3::UNIT_Y),
                                                 Ogre::Degree(0.01f)));
}

// ---- transparency

TEST_F(Animacoes, TransparenciaEmTempoZeroEAoLongoDoTempo)
{
    ObjetoCena* o = Opaco("A");
    ASSERT_EQ(Escolher(Ogre::Vector3(0, 0.5f, 0)), o);
    NoFrameListener* n = o->Controlador();
    // Transparency 1 at once: invisible and not pickable in that frame.
    n->PrepararTransparencia(1, 0, 0);
    n->AtivarTransparencia(true);
    Quadro(0.125f);
    EXPECT_EQ(Opacidade(o), 0.0f);
    EXPECT_FALSE(n->visivel);
    EXPECT_FALSE(o->Entidade()->getVisible());
    EXPECT_EQ(o->ClasseColisao(), "Invisivel");
    EXPECT_EQ(Escolher(Ogre::Vector3(0, 0.5f, 0)), nullptr);

    // Back to 0.5 opacity over 1 s (transparency 0.5).
    n->PrepararTransparencia(0.5f, 1, 0);
    n->AtivarTransparencia(true);
    Quadro(0.125f);  // initialises and takes the first step
    Quadros(3, 0.125f);
    EXPECT_NEAR(Opacidade(o), 0.25f, 1e-4);
    EXPECT_TRUE(n->visivel);
    EXPECT_EQ(o->ClasseColisao(), "No");
    Quadros(8, 0.125f);
    EXPECT_FLOAT_EQ(Opacidade(o), 0.5f);
    EXPECT_FALSE(n->TransparenciaAtiva());
    EXPECT_TRUE(Transparente(o));
}

TEST_F(Animacoes, VoltarAOpacoDevolveOMaterialGravado)
{
    ObjetoCena* o = Opaco("A");
    NoFrameListener* n = o->Controlador();
    const Ogre::Pass* p = o->Entidade()->getSubEntity(0)->getMaterial()->getTechnique(0)->getPass(0);
    const bool profundidade = p->getDepthWriteEnabled();
    const Ogre::SceneBlendFactor origem = p->getSourceBlendFactor(), destino = p->getDestBlendFactor();
    ASSERT_EQ(p->getAlphaRejectFunction(), Ogre::CMPF_GREATER_EQUAL);
    n->PrepararTransparencia(0.6f, 0.5f, 0);
    n->AtivarTransparencia(true);
    Quadros(6, 0.125f);
    ASSERT_TRUE(Transparente(o));
    n->PrepararTransparencia(0, 0.5f, 0);
    n->AtivarTransparencia(true);
    Quadros(6, 0.125f);
    EXPECT_EQ(Opacidade(o), 1.0f);
    EXPECT_EQ(p->getDepthWriteEnabled(), profundidade);
    EXPECT_EQ(p->getSourceBlendFactor(), origem);
    EXPECT_EQ(p->getDestBlendFactor(), destino);
    EXPECT_EQ(p->getAlphaRejectFunction(), Ogre::CMPF_GREATER_EQUAL);
    EXPECT_EQ(p->getAlphaRejectValue(), 128);
}

TEST_F(Animacoes, AlvoIgualAOpacidadeAtualNaoFazNada)
{
    for (ObjetoCena* o : {Opaco("A"), Caixa("B", Ogre::Vector3::ZERO, 1)}) {
    NoFrameListener* n = o->Controlador();
    const bool antes = Transparente(o);
    n->PrepararTransparencia(1 - Opacidade(o), 1, 0);  // the opacity it has
    n->AtivarTransparencia(true);
    Quadros(10, 0.125f);
    EXPECT_EQ(Transparente(o), antes) << "no blending change";
    EXPECT_TRUE(n->TransparenciaAtiva()) << "nothing happened, not even its end";
    EXPECT_EQ(o->ClasseColisao(), "No");
    EXPECT_TRUE(n->visivel);
    }
}

// ---- skeleton

TEST_F(Animacoes, SkeletonUmaVezEEmLaco)
{
    ObjetoCena* o = cena->AdicionarMesh("Boneco", "Boneco.mesh");
    NoFrameListener* n = o->Controlador();
    Ogre::AnimationState* acenar = o->Entidade()->getAnimationState("Acenar");  // 2 s long
    n->PrepararSkeleton("Acenar", 4, 0, false);
    n->AtivarSkeleton(true);
    Quadros(16, 0.125f);  // 2 s of 4: halfway
    EXPECT_FLOAT_EQ(acenar->getTimePosition(), 1.0f);
    Quadros(16, 0.125f);
    EXPECT_FLOAT_EQ(acenar->getTimePosition(), 2.0f) << "the last pose";
    EXPECT_FALSE(n->SkeletonAtivo());
    Quadros(8, 0.125f);
    EXPECT_FLOAT_EQ(acenar->getTimePosition(), 2.0f);

    n->PrepararSkeleton("Acenar", 4, 0, true);
    n->AtivarSkeleton(true);
    Quadros(40, 0.125f);  // 5 s: one pass and a quarter
    EXPECT_TRUE(n->SkeletonAtivo());
    EXPECT_NEAR(acenar->getTimePosition(), 0.5f, 1e-4);

    Mensagens::Gravador gravador;
    n->PrepararSkeleton("Pular", 1, 0, false);
    ASSERT_EQ(gravador.registros.size(), 1);
    EXPECT_EQ(gravador.registros[0].texto, QString::fromUtf8("Não existe uma animação skelleton Pular para o objeto Boneco.mesh"));
}

// ---- contour

TEST_F(Animacoes, ContornoPulsaEMudaDepoisDoAtraso)
{
    ObjetoCena* o = Opaco("A");
    NoFrameListener* n = o->Controlador();
    const Ogre::Pass* p = o->Entidade()->getSubEntity(0)->getMaterial()->getTechnique(0)->getPass(0);
    n->PrepararContorno(true, 2, 0.5f);
    n->AtivarContornoAtrasado(true);
    Quadros(3, 0.125f);
    EXPECT_FALSE(o->Contorno()) << "still in its delay";
    Quadro(0.125f);  // the delay reaches 0: nothing else in that frame
    EXPECT_FALSE(o->Contorno());
    Quadro(0.125f);
    EXPECT_TRUE(o->Contorno());
    EXPECT_FALSE(n->ContornoAtrasadoAtivo());
    // Red, from the material's own red (0.15) up one unit a second to 1, and back.
    const Ogre::Real r0 = p->getSelfIllumination().r;
    EXPECT_NEAR(r0, 0.15f, 1e-4);
    Quadros(4, 0.125f);
    EXPECT_NEAR(p->getSelfIllumination().r, r0 + 0.5f, 1e-4);
    EXPECT_EQ(p->getSelfIllumination().g, 0.0f);
    EXPECT_EQ(p->getSelfIllumination().b, 0.0f);
    Quadros(3, 0.125f);  // 1.025: past full red, clamped to 1 and turned down on the next frame
    Quadros(3, 0.125f);  // 0.875, 0.75, 0.625
    EXPECT_NEAR(p->getSelfIllumination().r, 0.625f, 1e-4) << "on its way down";
    // It pulses while the object is paused.
    n->Habilitar(false);
    Quadros(2, 0.125f);
    EXPECT_NEAR(p->getSelfIllumination().r, 0.375f, 1e-4);
    n->Habilitar(true);
    o->DefinirContorno(false, 0);
}

// ---- object sound (heard through OpenAL's wave writer)

TEST_F(Animacoes, SomDoObjetoDepoisDoAtrasoEAteOFimDoTempo)
{
    ASSERT_FALSE(SoundManager::getSingleton().SemDispositivo());
    const QString saida = QStringLiteral("saida.wav");
    ObjetoCena* o = Caixa("Motor", camera->NoCamera()->getPosition() + Ogre::Vector3(0, 0, -3), 1);
    NoFrameListener* n = o->Controlador();
    n->DefinirSomObjeto("motor.wav", 0.5f, 1.0f, true);
    n->AtivarSomObjeto(true);
    // Frames at real time, so that what they start is heard while they run.
    auto tocar = [&](double segundos) {
        const long de = AmbienteSom::QuadrosEscritos(saida);
        for (int i = 0; i < int(segundos / 0.05); ++i) {
            Quadro(0.05f);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return AmbienteSom::Medir(saida, de, AmbienteSom::QuadrosEscritos(saida)).Total();
    };
    EXPECT_LT(tocar(0.4), 0.001) << "silent in its delay";
    EXPECT_EQ(n->CanalSom(), -1);
    EXPECT_GT(tocar(0.6), 0.01) << "heard after the delay";
    EXPECT_NE(n->CanalSom(), -1);
    tocar(0.6);
    EXPECT_FALSE(n->SomAtivo()) << "stopped after its time";
    EXPECT_EQ(n->CanalSom(), -1);
    EXPECT_LT(AmbienteSom::OuvirAdiante(saida, 0.3).Total(), 0.001) << "silent after it stopped";
}

// ---- the fixed frame time of video recording

TEST_F(Animacoes, PassoFixoAvancaExatamenteUmQuadroDeVideo)
{
    ObjetoCena* o = Caixa("A", Ogre::Vector3::ZERO, 1);
    NoFrameListener* n = o->Controlador();
    n->PrepararTranslacao({{0, 0, 0}, {10, 0, 0}}, {0, 10});
    n->AtivarTranslacao(true);
    cena->DefinirPassoFixo(0.04f, true);  // 25 frames per second
    for (Ogre::Real dt : {0.0f, 0.5f, 0.013f, 2.0f, 0.04f, 0.1f})
        Quadro(dt);  // whatever the real frame time
    // The first frame jumps onto the first key; five more of 0.04 s at 1 unit a second.
    EXPECT_NEAR(Posicao(o).x, 0.2f, 1e-5);

    // Free navigation does not move the camera meanwhile.
    const Ogre::Vector3 antes = camera->NoCamera()->getPosition();
    camera->FrameListener()->DefinirVelocidadeEixo(2, -10);
    Quadros(5, 0.1f);
    EXPECT_EQ(camera->NoCamera()->getPosition(), antes);
}

// ---- the camera

TEST_F(Animacoes, CaminhoDaCameraEncaixaNaChaveEContinua)
{
    camera->PrepararCaminho({{0, 0, 10}, {10, 0, 10}, {10, 10, 10}}, {0, 2, 4}, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
    camera->AtivarAnimacaoCamera(true);
    Quadro(2.0005f);  // elapsed 0: the first keys
    EXPECT_TRUE(camera->NoCamera()->getPosition().positionEquals(Ogre::Vector3(0, 0, 10), 1e-5f));
    // Elapsed 2.0005: less than 0.001 s past key 1, so first exactly on it, then along
    // the second segment for this frame's 0.5 s.
    Quadro(0.5f);
    EXPECT_TRUE(camera->NoCamera()->getPosition().positionEquals(Ogre::Vector3(10, 2.5f, 10), 1e-4f))
        << camera->NoCamera()->getPosition();
    EXPECT_TRUE(camera->NoAlvo()->getPosition().positionEquals(Ogre::Vector3(10, 2.5f, 0), 1e-4f));
    Quadros(4, 0.5f);
    EXPECT_TRUE(camera->FrameListener()->CaminhoTerminado());
    EXPECT_EQ(camera->NoCamera()->getPosition(), Ogre::Vector3(10, 10, 10));
}

TEST_F(Animacoes, CaminhoComUltimaChaveEmZero)
{
    camera->PrepararCaminho({{1, 2, 30}, {4, 5, 30}}, {0, 0}, {{0, 0, 0}, {1, 1, 0}});
    camera->AtivarAnimacaoCamera(true);
    Quadro(0.1f);
    EXPECT_EQ(camera->NoCamera()->getPosition(), Ogre::Vector3(1, 2, 30)) << "first frame: the first keys";
    EXPECT_FALSE(camera->FrameListener()->CaminhoTerminado());
    Quadro(0.1f);
    EXPECT_EQ(camera->NoCamera()->getPosition(), Ogre::Vector3(4, 5, 30)) << "second frame: the last keys";
    EXPECT_TRUE(camera->FrameListener()->CaminhoTerminado());
    EXPECT_FALSE(camera->FrameListener()->CaminhoAtivo());
}

TEST_F(Animacoes, PausarERetomarOCaminhoContinuaDeOndeEstava)
{
    camera->PrepararCaminho({{0, 0, 20}, {20, 0, 20}}, {0, 4}, {{0, 0, 0}, {20, 0, 0}});
    camera->AtivarAnimacaoCamera(true);
    Quadros(5, 0.5f);  // elapsed 0 .. 2.0: halfway, 5 units a second
    const Ogre::Vector3 meio = camera->NoCamera()->getPosition();
    EXPECT_TRUE(meio.positionEquals(Ogre::Vector3(10, 0, 20), 1e-4f)) << meio;
    camera->AtivarAnimacaoCamera(false);
    Quadros(3, 0.5f);
    EXPECT_EQ(camera->NoCamera()->getPosition(), meio) << "paused";
    camera->PosicionarCamera(Ogre::Vector3(-50, 9, 9), Ogre::Vector3::ZERO);  // the user looks around
    camera->AtivarAnimacaoCamera(true);
    EXPECT_EQ(camera->NoCamera()->getPosition(), meio) << "resumes where it was paused";
    Quadro(0.5f);
    EXPECT_TRUE(camera->NoCamera()->getPosition().positionEquals(Ogre::Vector3(12.5f, 0, 20), 1e-4f));
}

TEST_F(Animacoes, TranslacaoDeCameraPorTextoEQuatroPecas)
{
    const std::string S = "\xA8\xA8";
    camera->PrepararTranslacaoCamera("translacao_camera&&0 0 5 ** 0 0 15" + S + "TRANSLACAO_ALVO&&0 0 0**0 0 1" + S +
                                     "TEMPO_TRANSLACAO_CAMERA&&0**1" + S + "TEMPO_TRANSLACAO_ALVO&&0**1");
    EXPECT_EQ(camera->FrameListener()->ChavesCamera(),
              std::vector<Ogre::Vector3>({Ogre::Vector3(0, 0, 5), Ogre::Vector3(0, 0, 15)}));
    Mensagens::Gravador gravador;
    camera->PrepararTranslacaoCamera("TRANSLACAO_CAMERA&&1 1 1" + S + "TEMPO_TRANSLACAO_CAMERA&&0");
    ASSERT_EQ(gravador.registros.size(), 1);
    EXPECT_EQ(gravador.registros[0].titulo, QString::fromUtf8("Erro de parâmetros"));
    EXPECT_TRUE(gravador.registros[0].texto.startsWith(QString::fromUtf8("A animação \"TRANSLACAO_CAMERA&&1 1 1")));
    EXPECT_TRUE(gravador.registros[0].texto.endsWith(QString::fromUtf8("\" não pôde ser completada.")));
    EXPECT_EQ(camera->FrameListener()->ChavesCamera().size(), 2u) << "the previous path stays";

    camera->DefinirEstadoInicialCamera("posicao_camera&&3 4 5" + S + "POSICAO_ALVO&&3 4 0");
    EXPECT_EQ(camera->NoCamera()->getPosition(), Ogre::Vector3(3, 4, 5));
    EXPECT_EQ(camera->NoAlvo()->getPosition(), Ogre::Vector3(3, 4, 0));
}

// How far across the view the farthest corner of the boxes lands (1: the view's edge).
static Ogre::Real AlcanceNaVista(Ogre::Camera* camera, const std::vector<ObjetoCena*>& objetos)
{
    camera->getParentSceneNode()->_update(true, true);
    const Ogre::Matrix4 m = camera->getProjectionMatrix() * camera->getViewMatrix();
    Ogre::Real alcance = 0;
    for (const ObjetoCena* o : objetos)
        for (const Ogre::Vector3& canto : o->CaixaMundo().getAllCorners()) {
            const Ogre::Vector3 ndc = m * canto;
            alcance = std::max({alcance, std::abs(ndc.x), std::abs(ndc.y)});
        }
    return alcance;
}

TEST_F(Animacoes, EnquadrarUmEVariosObjetos)
{
    ObjetoCena* a = Caixa("A", Ogre::Vector3(10, 0, 0), 2);  // a box from (9,-1,-1) to (11,1,1)
    int fechados = 0;
    camera->DefinirAoFecharRegistro([&] { ++fechados; });
    camera->PosicionarCamera(Ogre::Vector3(10, 0, 50), Ogre::Vector3(10, 0, 0));
    camera->Enquadrar({a}, 0);
    EXPECT_TRUE(camera->NoAlvo()->getPosition().positionEquals(Ogre::Vector3(10, 0, 0), 1e-4f));
    EXPECT_NEAR(camera->NoCamera()->getPosition().x, 10, 1e-4) << "from where the camera was";
    // The box fills 70 % of the view: its widest corner there, none beyond.
    EXPECT_NEAR(AlcanceNaVista(camera->Camera(), {a}), CameraCena::kFracaoEnquadrada, 1e-3);
    EXPECT_EQ(fechados, 1);

    // Framed from afar, a big part fills the view the same (a wheel's reach is not the measure).
    ObjetoCena* grande = Caixa("Grande", Ogre::Vector3(0, 0, -3000), 2000);
    camera->Enquadrar({grande}, 0);
    EXPECT_NEAR(AlcanceNaVista(camera->Camera(), {grande}), CameraCena::kFracaoEnquadrada, 1e-3);
    // From inside it, looking down on the ground ahead: backed away as the camera looks,
    // above the part (its side from the inside would be below the ground).
    camera->PosicionarCamera(Ogre::Vector3(-300, 200, -2500), Ogre::Vector3(-300, 0, -3000));
    const Ogre::Vector3 olhar = camera->Camera()->getDerivedDirection();
    camera->Enquadrar({grande}, 0);
    EXPECT_TRUE(camera->Camera()->getDerivedDirection().positionEquals(olhar, 1e-3f)) << camera->Camera()->getDerivedDirection();
    EXPECT_GT(camera->NoCamera()->getPosition().y, grande->CaixaMundo().getMaximum().y);
    EXPECT_NEAR(AlcanceNaVista(camera->Camera(), {grande}), CameraCena::kFracaoEnquadrada, 1e-3);
    cena->RemoverObjeto("Grande", false, true);

    // Two boxes, framed along a path of 1 s that ends on the frame and closes the record:
    // both in view, the middle between them looked at.
    ObjetoCena* b = Caixa("B", Ogre::Vector3(-10, 0, 0), 2);
    camera->PosicionarCamera(Ogre::Vector3(0, 0, 50), Ogre::Vector3(0, 0, 0));
    const Ogre::Vector3 inicio = camera->NoCamera()->getPosition();
    camera->Enquadrar({a, b}, 1);
    EXPECT_TRUE(camera->NoCamera()->getPosition().positionEquals(inicio, 1e-4f)) << "the path starts here";
    Quadros(6, 0.25f);
    EXPECT_TRUE(camera->FrameListener()->CaminhoTerminado());
    EXPECT_EQ(fechados, 4);
    EXPECT_TRUE(camera->NoAlvo()->getPosition().positionEquals(Ogre::Vector3::ZERO, 1e-3f)) << camera->NoAlvo()->getPosition();
    EXPECT_NEAR(AlcanceNaVista(camera->Camera(), {a, b}), CameraCena::kFracaoEnquadrada, 1e-2);
    camera->DefinirAoFecharRegistro(nullptr);
}

TEST_F(Animacoes, NarracaoDepoisDoAtrasoAteOFimDoTempo)
{
    ASSERT_FALSE(SoundManager::getSingleton().SemDispositivo());
    const std::string S = "\xA8\xA8";
    camera->PrepararNarracao("NOME_SOM_NARRACAO&&sino.wav" + S + "delay_som_narracao&& 0.2 " + S +
                             "TEMPO_SOM_NARRACAO&&0.5" + S + "LOOP_SOM_NARRACAO&&true");
    EXPECT_EQ(camera->SomNarracao(), "sino.wav");
    camera->AtivarNarracao(true);
    Quadros(2, 0.125f);
    EXPECT_EQ(camera->FrameListener()->CanalNarracao(), -1) << "in its delay";
    Quadro(0.125f);
    EXPECT_NE(camera->FrameListener()->CanalNarracao(), -1);
    Quadros(3, 0.125f);
    EXPECT_TRUE(camera->FrameListener()->NarracaoAtiva()) << "a looping narration runs its time";
    Quadro(0.125f);
    EXPECT_FALSE(camera->FrameListener()->NarracaoAtiva());
    EXPECT_EQ(camera->FrameListener()->CanalNarracao(), -1);
}

} // namespace
