// Whole lessons played frame by frame with fixed steps: applying steps, the step
// clock with its fades and conditional steps, play and pause, and the report.
#include "base/mensagens.h"
#include "playback/controladorprojeto.h"
#include "playback/formrelatorio.h"
#include "playback/painelpopup.h"
#include "playback/paineltextoframelistener.h"
#include "playback/textorelatorio.h"
#include "project/passo.h"
#include "project/propriedades.h"
#include "scene/cameraframelistener.h"
#include "scene/noframelistener.h"
#include "tests/playback/licao_teste.h"

#include <OgreAnimationState.h>
#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QWidget>

namespace {

// Plays small lessons in frames of mostly 0.125 s and checks the scene, the step clock and what
// the panel is told. A test adds steps with Passo, fills them with markers written as KEY&&value
// text, shows one with IrParaPasso and moves time on with Quadros. AlternarPlayPause and
// ResponderObjeto act for the user, and the frame listener holds the clock and the fade that carry
// playback from one step to the next. The report tests at the end write the answer counts straight
// into the transitions and need no playback.
TEST_F(LicaoTeste, EstadosIniciaisNaOrdemGrupoAntesDosFilhos)
{
    cena->AdicionarGrupo("G", "", "", Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, false);
    ObjetoCena* filho = cena->AdicionarMesh("F", "CaixaGrupo.mesh", "G", "", Ogre::Vector3(5, 0, 0));
    ObjetoCena* outro = cena->AdicionarMesh("O", "CaixaGrupo.mesh", "", "", Ogre::Vector3(9, 9, 9));
    MarcadoresPasso& m = Passo(10);
    m.AdicionarEstadoInicial("G", "posicao_objeto&&10 0 0", Posicao);  // isolation missing: true
    m.AdicionarEstadoInicial("F", "ESCALA_OBJETO&&2 2 2", Escala);
    m.AdicionarEstadoInicial("O", "ISOLAR_TRANSFORMACAO_TRANSLACAO&&false", Posicao);  // no position: the origin
    // The four numbers are w x y z. 0.707107 is both the cosine and the sine of 45 degrees, which
    // makes a turn of twice that, 90 degrees, about Y.
    m.AdicionarEstadoInicial("O", "ORIENTACAO_OBJETO&&0.707107 0 0.707107 0", Rotacao);
    m.AdicionarEstadoInicial("O", "VALOR_TRANSPARENCIA&&0.25", Transparencia);
    m.AdicionarEstadoInicial("Fantasma", "POSICAO_OBJETO&&1 1 1", Posicao);  // skipped silently
    // With true as the second argument the step is shown but its animations wait; with false it
    // plays at once. The last argument is false for the free mode and true for the guided and
    // automatic ones.
    c->IrParaPasso(0, true, true, true);
    EXPECT_TRUE(Pos(filho).positionEquals(Ogre::Vector3(5, 0, 0), 1e-4f)) << "the child kept its place";
    EXPECT_TRUE(Pos(cena->ObjetoPorNome("G")).positionEquals(Ogre::Vector3(10, 0, 0), 1e-4f));
    EXPECT_EQ(filho->No()->getScale(), Ogre::Vector3(2, 2, 2));
    EXPECT_TRUE(Pos(outro).positionEquals(Ogre::Vector3::ZERO, 1e-5f));
    EXPECT_TRUE(outro->No()->getOrientation().equals(Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y),
                                                     Ogre::Degree(0.01f)));
    EXPECT_NEAR(outro->ObterTransparencia(), 0.25f, 1e-5);

    // Without isolation the children go along.
    m.AdicionarEstadoInicial("G", "POSICAO_OBJETO&&20 0 0" + S + "ISOLAR_TRANSFORMACAO_TRANSLACAO&&false", Posicao);
    // G goes from x = 10 to 20 and takes F along by the same 10, from 5 to 15.
    c->IrParaPasso(0, true, true, true);
    EXPECT_TRUE(Pos(filho).positionEquals(Ogre::Vector3(15, 0, 0), 1e-4f));
}

TEST_F(LicaoTeste, CadaTipoDeMarcadorVaiAoSeuAlvo)
{
    ObjetoCena* a = cena->AdicionarMesh("A", "Boneco.mesh");
    ObjetoCena* b = Caixa("B", Ogre::Vector3::ZERO, 1);
    ObjetoCena* v = Caixa("V", Ogre::Vector3::ZERO, 1);
    MarcadoresPasso& m = Passo(10);
    // "**" separates the entries of both lists, and they pair up by place: the first point at 0 s,
    // the second at 1 s.
    m.AdicionarAnimacao("B", "TRANSLACAO_OBJETO&&0 0 0**2 0 0" + S + "TEMPO_TRANSLACAO_OBJETO&&0**1", Posicao);
    // No axis given: about X; direction true turns by positive angles.
    m.AdicionarAnimacao("B", "TIPO_ROTACAO&&TEMPO" + S + "VELOCIDADE_INICIAL_ROTACAO&&90" + S +
                                 "VELOCIDADE_FINAL_ROTACAO&&90" + S + "TEMPO_ROTACAO&&1" + S + "SENTIDO_ROTACAO&&true",
                        Rotacao);
    m.AdicionarAnimacao("V", "TIPO_ROTACAO&&VELOCIDADE" + S + "VELOCIDADE_INICIAL_ROTACAO&&90" + S +
                                 "ACELERACAO_ROTACAO&&0",
                        Rotacao);
    m.AdicionarAnimacao("B", "ESCALAMENTO_OBJETO&&1 1 1**3 3 3" + S + "TEMPO_ESCALAMENTO_OBJETO&&0**1", Escala);
    m.AdicionarAnimacao("A", "NOME_ANIMACAO_SKELETON&&Acenar" + S + "TEMPO_SKELETON&&1" + S + "LOOP_SKELETON&&false",
                        Skeleton);
    m.AdicionarAnimacao("A", "VALOR_DESEJADO_TRANSPARENCIA&&0.5" + S + "TEMPO_TRANSPARENCIA&&0", Transparencia);
    m.AdicionarAnimacao("A", "DELAY_CONTORNO&&0.25" + S + "COR_CONTORNO&&CONTORNO_VERMELHO", Contorno);
    m.AdicionarAnimacao("Camera_1", "TRANSLACAO_CAMERA&&0 0 30**0 0 20" + S + "TRANSLACAO_ALVO&&0 0 0**0 0 0" + S +
                                        "TEMPO_TRANSLACAO_CAMERA&&0**1" + S + "TEMPO_TRANSLACAO_ALVO&&0**1",
                        Camera);
    // A marker finds its target by name: Popup leads to the text panel and Camera_1 to the camera,
    // just as B leads to a mesh.
    m.AdicionarAnimacao("Popup", "TEXTO_POPUP_OGRE&&Ol\xE1" + S + "TRANSICAO_POPUP_OGRE&&MOSTRAR" + S +
                                     "TEMPO_TRANSICAO_POPUP_OGRE&&0.25",
                        PopupOgre);
    m.AdicionarAnimacao("Camera_1", "NOME_SOM_NARRACAO&&sino.wav" + S + "TEMPO_SOM_NARRACAO&&5", SomNarracao);
    m.AdicionarAnimacao("B", "NOME_SOM_OBJETO&&motor.wav" + S + "TEMPO_SOM_OBJETO&&5" + S + "LOOP_SOM_OBJETO&&true",
                        SomObjeto);
    c->IrParaPasso(0, false, true, true);
    // This outlasts the 1 s moves, so the checks below see their end values. The sounds last 5 s
    // and must still be active.
    Quadros(12, 0.125f);  // 1.5 s
    EXPECT_TRUE(Pos(b).positionEquals(Ogre::Vector3(2, 0, 0), 1e-4f));
    // 90 degrees per second at both the start and the end, held for 1 s, makes a turn of 90
    // degrees.
    EXPECT_TRUE(b->No()->getOrientation().equals(Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_X),
                                                 Ogre::Degree(0.01f)));
    EXPECT_EQ(v->No()->getOrientation(), Ogre::Quaternion::IDENTITY) << "a rotation by speed leaves it still";
    EXPECT_EQ(b->No()->getScale(), Ogre::Vector3(3, 3, 3));
    EXPECT_FLOAT_EQ(a->Entidade()->getAnimationState("Acenar")->getTimePosition(), 2.0f);
    EXPECT_NEAR(a->ObterTransparencia(), 0.5f, 1e-5);
    EXPECT_TRUE(a->Contorno());
    EXPECT_EQ(a->Controlador()->modoCor, 2) << "red";
    EXPECT_TRUE(camera->NoCamera()->getPosition().positionEquals(Ogre::Vector3(0, 0, 20), 1e-4f));
    EXPECT_FLOAT_EQ(Janela()->Popup()->AlfaTexto(), 1.0f);
    EXPECT_EQ(camera->SomNarracao(), "sino.wav");
    EXPECT_TRUE(camera->FrameListener()->NarracaoAtiva());
    EXPECT_TRUE(b->Controlador()->SomAtivo());
    EXPECT_FALSE(camera->FrameListener()->NavegacaoHabilitada()) << "the camera plays: no navigation";
}

TEST_F(LicaoTeste, ExclusivoSoNosModosGuiadoEAutomatico)
{
    ObjetoCena* a = cena->AdicionarMesh("A", "Boneco.mesh");
    MarcadoresPasso& m = Passo(10);
    m.AdicionarAnimacao("A", "DELAY_CONTORNO&&0" + S + "EXCLUSIVO_GUIADO&&true", Contorno);
    m.AdicionarEstadoInicial("Popup", "TEXTO_POPUP_QT&&x" + S + "VISIBILIDADE_POPUP_QT&&true", PopupQt);
    // The free run comes first, while the contour is still off. After a guided run it could still
    // be on, and the check would say nothing about the free mode.
    c->IrParaPasso(0, false, true, false);  // free mode
    Quadros(4, 0.125f);
    EXPECT_FALSE(a->Contorno()) << "free mode: the exclusive contour does nothing";
    EXPECT_FALSE(Janela()->Popup()->JanelaPopup()->isVisible()) << "free mode hides the window popups";
    c->IrParaPasso(0, false, true, true);  // guided
    Quadros(4, 0.125f);
    EXPECT_TRUE(a->Contorno());
    EXPECT_TRUE(Janela()->Popup()->JanelaPopup()->isVisible());
    a->DefinirContorno(false, 0);
}

TEST_F(LicaoTeste, TranslacaoOuEscalaSemDuasPecas)
{
    Caixa("B", Ogre::Vector3::ZERO, 1);
    MarcadoresPasso& m = Passo(10);
    m.AdicionarAnimacao("B", "translacao_objeto&&0 0 0**2 0 0", Posicao);
    // This has three pieces and the translation above has one. Both are refused, since these two
    // kinds need exactly two pieces: the points and the times.
    m.AdicionarAnimacao("B", "ESCALAMENTO_OBJETO&&1 1 1" + S + "TEMPO_ESCALAMENTO_OBJETO&&0" + S + "X&&1", Escala);
    // While it lives, the recorder collects the messages, so the test can count them and read
    // their title and text.
    Mensagens::Gravador gravador;
    c->IrParaPasso(0, true, true, true);
    ASSERT_EQ(gravador.registros.size(), 2);
    EXPECT_EQ(gravador.registros[0].titulo, QString::fromUtf8("Erro de parâmetros"));
    // The key was written in lower case and is reported in upper case, so text that looks for a
    // marker in a message must expect the upper-case key. The values are repeated unchanged.
    EXPECT_EQ(gravador.registros[0].texto, QString::fromUtf8("A animação \"TRANSLACAO_OBJETO&&0 0 0**2 0 0\" não pôde ser completada."));
    EXPECT_FALSE(cena->ObjetoPorNome("B")->Controlador()->TranslacaoAtiva());
}

TEST_F(LicaoTeste, PassoInvalido)
{
    Passo(10);
    c->IrParaPasso(0, true, true, true);
    Mensagens::Gravador gravador;
    // With one step, 0 is the only valid index. A refused jump must leave that step current and
    // playback stopped, even though the second argument asks to play.
    c->IrParaPasso(3, false, true, true);
    ASSERT_EQ(gravador.registros.size(), 1);
    EXPECT_EQ(gravador.registros[0].titulo, QString::fromUtf8("Erro de indexação"));
    EXPECT_EQ(gravador.registros[0].texto, QString::fromUtf8("A posição do passo não é coerente."));
    EXPECT_EQ(c->Documento().IndicePassoAtual(), 0);
    EXPECT_EQ(c->EstadoReproducao(), ControladorProjeto::Parado);
}

TEST_F(LicaoTeste, FadeEscureceNoFimEClareiaNoComeco)
{
    // The darkening fills the last 1.5 s of the step, so it starts after 10 - 1.5 = 8.5 s, or 68
    // frames. Six frames later the alpha is 0.75 / 1.5 = 0.5, and after 80 frames it is 1.
    Passo(10, TransicaoFade);
    Passo(10);
    FrameListenerKZProjeto* f = c->FrameListener();
    c->IrParaPasso(0, false, true, true);
    EXPECT_TRUE(f->OverlayVisivel());
    EXPECT_EQ(f->AlfaEscrito(), 0.0);
    Quadros(68, 0.125f);  // 8.5 s: the delay just ran out
    EXPECT_EQ(f->AlfaEscrito(), 0.0);
    Quadros(6, 0.125f);  // 9.25 s
    EXPECT_NEAR(f->AlfaEscrito(), 0.5, 1e-6);
    Quadros(6, 0.125f);  // 10 s: black
    EXPECT_NEAR(f->AlfaEscrito(), 1.0, 1e-6);
    EXPECT_EQ(c->Documento().IndicePassoAtual(), 0);
    // The step ends: the next one starts in that frame, black, and clears over 1.5 s
    // from that very frame on.
    Quadro(0.125f);
    EXPECT_EQ(c->Documento().IndicePassoAtual(), 1);
    // The panel is told once, for the step reached by playing; the direct IrParaPasso call above
    // does not add to the count.
    EXPECT_EQ(painel.mostrados, 1);
    // One frame of the clearing has passed: 1 - 0.125 / 1.5 = 11/12. Five more make 0.75 s and an
    // alpha of 0.5, and the last six complete the 1.5 s.
    EXPECT_NEAR(f->AlfaEscrito(), 11.0 / 12, 1e-6);
    Quadros(5, 0.125f);
    EXPECT_NEAR(f->AlfaEscrito(), 0.5, 1e-6);
    Quadros(6, 0.125f);
    EXPECT_NEAR(f->AlfaEscrito(), 0.0, 1e-6) << "clear 1.5 s into the next step";
    EXPECT_FALSE(f->fadeEntrada);
}

TEST_F(LicaoTeste, FadeDePassoCurto)
{
    // A step of 1 s is shorter than the 1.5 s fade, so no time is left for a delay and the
    // darkening starts with the first frame.
    Passo(1, TransicaoFade);
    Passo(5);
    FrameListenerKZProjeto* f = c->FrameListener();
    c->IrParaPasso(0, false, true, true);
    Quadro(0.125f);
    EXPECT_GT(f->AlfaEscrito(), 0.0) << "darkening at once";
    Quadros(8, 0.125f);  // 1.125 s: the step is over before full black
    EXPECT_EQ(c->Documento().IndicePassoAtual(), 1);
    // Twelve frames are a full 1.5 s of clearing, enough from whatever alpha the short step had
    // reached.
    Quadros(12, 0.125f);
    EXPECT_NEAR(f->AlfaEscrito(), 0.0, 1e-6);
}

TEST_F(LicaoTeste, PassoCondicionalEmCadaModo)
{
    Caixa("Valvula", Ogre::Vector3::ZERO, 1);
    for (const auto& [modo, automatico] : {std::pair(ControladorProjeto::Livre, false),
                                           std::pair(ControladorProjeto::Guiado, false),
                                           std::pair(ControladorProjeto::Automatico, true)}) {
        SCOPED_TRACE(int(modo));
        // The steps of the round before are removed from the end until none is left, so each mode
        // starts with two new steps and counts at zero.
        while (c->Documento().NumeroPassos() > 0)
            c->Documento().RemoverPasso(c->Documento().NumeroPassos() - 1);
        Passo(1, TransicaoCondicional);
        Passo(5);
        // Names the object whose choice is the right answer for this step; other names count as
        // wrong.
        c->Documento().ObterTransicao(0)->TextoParaObjetos("Valvula");
        const bool exclusivos = modo != ControladorProjeto::Livre;
        // As the panel sets it: answers count only in the free mode, the report's.
        const bool conta = modo == ControladorProjeto::Livre;
        c->DefinirContarRespostas(conta);
        c->IrParaPasso(0, true, true, exclusivos);
        c->AlternarPlayPause(true, exclusivos, automatico);
        ASSERT_EQ(c->EstadoReproducao(), ControladorProjeto::Tocando);
        // The name is right, but the step has not ended, so the answer has no effect. Had it been
        // taken, the free mode would count 3 attempts below and not 2.
        c->ResponderObjeto("Valvula");  // while the step runs: not counted
        // 1.25 s is past the end of the 1 s step and far from the end of the 5 s one after it, so
        // the index shows whether playback waited or went on.
        Quadros(10, 0.125f);
        // Fetched again in each round, because the transition of the previous round went away with
        // its step.
        Transicao* t = c->Documento().ObterTransicao(0);
        if (automatico) {
            EXPECT_EQ(c->Documento().IndicePassoAtual(), 1) << "goes on by itself";
            EXPECT_EQ(t->tentativas, 0);
            continue;
        }
        EXPECT_EQ(c->Documento().IndicePassoAtual(), 0) << "waits for the learner";
        c->ResponderObjeto("Bomba");
        c->ResponderObjeto("valvula");  // names are case-sensitive
        // The guided mode judges answers in the same way, holding the step on a wrong one and
        // going on after the right one, but leaves the counts at zero.
        EXPECT_EQ(t->tentativas, conta ? 2 : 0);
        EXPECT_EQ(t->erros, conta ? 2 : 0);
        EXPECT_EQ(c->Documento().IndicePassoAtual(), 0);
        c->ResponderObjeto("Valvula");
        EXPECT_EQ(t->tentativas, conta ? 3 : 0);
        EXPECT_EQ(t->acertos, conta ? 1 : 0);
        EXPECT_EQ(c->Documento().IndicePassoAtual(), 1) << "a right answer goes on";
    }
}

TEST_F(LicaoTeste, PausaERetomaDeOndeEstava)
{
    ObjetoCena* b = Caixa("B", Ogre::Vector3::ZERO, 1);
    Passo(10).AdicionarAnimacao("B", "TRANSLACAO_OBJETO&&0 0 0**4 0 0" + S + "TEMPO_TRANSLACAO_OBJETO&&0**2", Posicao);
    c->IrParaPasso(0, true, true, true);
    c->AlternarPlayPause(true, true, false);
    // Nine frames are 1.125 s, but the first starts the translation without moving B. The 1 s left
    // at 4 / 2 = 2 units per second brings it to x = 2. The step clock does count that first
    // frame, hence 10 - 1.125 below.
    Quadros(9, 0.125f);  // 1 s of movement
    EXPECT_TRUE(Pos(b).positionEquals(Ogre::Vector3(2, 0, 0), 1e-4f));
    c->AlternarPlayPause(true, true, false);
    EXPECT_EQ(c->EstadoReproducao(), ControladorProjeto::Pausado);
    Quadros(20, 0.125f);
    EXPECT_TRUE(Pos(b).positionEquals(Ogre::Vector3(2, 0, 0), 1e-4f)) << "paused";
    EXPECT_NEAR(c->FrameListener()->restante, 10 - 1.125, 1e-6) << "the clock waits too";
    c->AlternarPlayPause(true, true, false);
    // Four frames add 0.5 s and one unit, so resuming costs no idle frame. The step time becomes
    // 1.125 + 0.5 = 1.625; the 2.5 s of pause are not in it.
    Quadros(4, 0.125f);
    EXPECT_TRUE(Pos(b).positionEquals(Ogre::Vector3(3, 0, 0), 1e-4f)) << "resumed where it was";
    EXPECT_NEAR(painel.tempo, 1.625, 1e-6) << "the timeline cursor follows the step";
}

TEST_F(LicaoTeste, IrParaOutroPassoParaAsAnimacoesAntes)
{
    ObjetoCena* b = Caixa("B", Ogre::Vector3::ZERO, 1);
    // The translation lasts 5 s and the test plays only 1.5 s in all, so nothing but the jump to
    // the next step can end it.
    Passo(10).AdicionarAnimacao("B", "TRANSLACAO_OBJETO&&0 0 0**10 0 0" + S + "TEMPO_TRANSLACAO_OBJETO&&0**5", Posicao);
    Passo(10).AdicionarEstadoInicial("B", "POSICAO_OBJETO&&3 3 3", Posicao);
    c->IrParaPasso(0, false, true, true);
    Quadros(4, 0.125f);
    c->IrParaPasso(1, false, true, true);
    EXPECT_FALSE(b->Controlador()->TranslacaoAtiva());
    // At 2 units per second a translation still alive would have carried B well away from (3, 3,
    // 3) in this second.
    Quadros(8, 0.125f);
    EXPECT_TRUE(Pos(b).positionEquals(Ogre::Vector3(3, 3, 3), 1e-4f)) << "the old translation no longer runs";
}

TEST_F(LicaoTeste, FimDoUltimoPasso)
{
    Passo(0.5);
    c->IrParaPasso(0, false, true, true);
    // IrParaPasso has already started playback, so the first call pauses it and the second resumes
    // it. The end is thus reached after a resume, not in one straight run.
    c->AlternarPlayPause(true, true, false);
    c->AlternarPlayPause(true, true, false);
    ASSERT_EQ(c->EstadoReproducao(), ControladorProjeto::Tocando);
    // The pivot is hidden while a lesson plays. The selection at the end of the test checks that
    // the end of playback lifts this.
    EXPECT_FALSE(cena->Pivo()->Visivel());
    // 0.75 s runs past the 0.5 s step, and there is no next step to go to, so playback ends by
    // itself.
    Quadros(6, 0.125f);
    EXPECT_EQ(painel.fins, 1) << "the panel is told; by mode it opens the report or ends a recording";
    EXPECT_EQ(c->EstadoReproducao(), ControladorProjeto::Parado);
    EXPECT_FALSE(c->FrameListener()->executando);
    ObjetoCena* x = Caixa("X", Ogre::Vector3::ZERO, 1);
    EXPECT_TRUE(cena->Pivo()->Selecionar(x, false, true, true)) << "the pivot is not held hidden any more";
}

// ---- the report

std::vector<std::string> Linhas(const std::string& t) { return Propriedades::Dividir(t, "\n"); }

TEST_F(LicaoTeste, TextoDoRelatorio)
{
    Passo(1, TransicaoCondicional);
    Passo(1, TransicaoCondicional);
    Passo(1);
    c->Documento().ObterTransicao(0)->tentativas = 3;
    c->Documento().ObterTransicao(0)->acertos = 1;
    c->Documento().ObterTransicao(0)->erros = 2;
    const QStringList rotulos = {"Passo 1", "Passo 2", "Passo 3"};
    const QString data = QStringLiteral("17 de dezembro de 2026");
    // Only the title and three switches vary between the calls: the summary at the top, the line
    // of attempts for each step, and whether just the steps with attempts are listed.
    auto texto = [&](const QString& titulo, bool sumario, bool tentativas, bool somente) {
        return TextoRelatorio(c->Documento(), rotulos, QString::fromUtf8("João"), data, titulo, sumario, tentativas, somente);
    };
    // The summary is 1 / 3, written with six significant digits. Step 2 has no answers but is
    // listed, since the last switch is off; step 3 is not conditional and gets no entry.
    EXPECT_EQ(texto({}, true, true, false),
              QString::fromUtf8("Usuário João\n") + data + "\n\nTaxa de acerto: 33.3333%\nTentativas: 3\n" +
                  "\nPasso 1 --> Passo 2\nTentativas: 3\nAcertos: 1\nErros: 2" +
                  "\nPasso 2 --> Passo 3\nTentativas: 0\nAcertos: 0\nErros: 0");
    // The lesson's title on a line of its own after the date.
    EXPECT_EQ(texto(QString::fromUtf8("Bomba d'água"), false, false, true),
              QString::fromUtf8("Usuário João\n") + data + QString::fromUtf8("\nLição: Bomba d'água\n") +
                  "\nPasso 1 --> Passo 2\nAcertos: 1\nErros: 2");
    // The errors stay at 2 while the attempts drop to 2, so the sums no longer agree. The result,
    // 1 / 2 = 50%, shows that the rate divides right answers by attempts and ignores the errors.
    c->Documento().ObterTransicao(0)->tentativas = 2;
    EXPECT_TRUE(texto({}, true, true, false).contains("Taxa de acerto: 50%"));
    // No attempts: no summary; the last conditional step has an empty label after the arrow.
    c->Documento().ObterTransicao(0)->tentativas = 0;
    c->Documento().ObterTransicao(0)->acertos = 0;
    c->Documento().ObterTransicao(2)->DefinirTipo(TransicaoCondicional);
    const QString t = texto({}, true, true, false);
    // With zero attempts the rate would divide by zero, so the whole summary is left out and not
    // shown as 0%.
    EXPECT_FALSE(t.contains("Taxa"));
    EXPECT_TRUE(t.contains("\nPasso 3 --> \n"));
}

TEST_F(LicaoTeste, DialogoDoRelatorioOpcoesESalvar)
{
    Passo(1, TransicaoCondicional);
    Passo(1);
    c->Documento().ObterTransicao(0)->tentativas = 3;
    c->Documento().ObterTransicao(0)->acertos = 1;
    c->Documento().ObterTransicao(0)->erros = 2;
    // The dialog gets the step labels by calling this function. It takes the document by pointer,
    // so the change to the counts further down reaches it without a new dialog.
    FormRelatorio f(&c->Documento(), [] { return QStringList({"Abrir", "Fechar"}); });
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Relatório"));
    EXPECT_EQ(f.size(), QSize(600, 396));
    f.show();
    EXPECT_TRUE(f.Texto().contains(QStringLiteral("Taxa de acerto: 33.3333%")));
    EXPECT_TRUE(f.Texto().contains(QStringLiteral("Tentativas: 3\nAcertos: 1")));
    // The boxes are found by object name, so renaming one in the form makes findChild return null
    // here. The text has to follow the box without any further call.
    f.findChild<QCheckBox*>("checkBoxSumario")->setChecked(false);
    EXPECT_FALSE(f.Texto().contains(QStringLiteral("Taxa")));
    f.findChild<QCheckBox*>("checkBoxTentativas")->setChecked(false);
    EXPECT_TRUE(f.Texto().contains(QStringLiteral("Abrir --> Fechar\nAcertos: 1")));
    // The right and wrong counts keep their values of 1 and 2, so the filter tested next must go
    // by the attempts alone.
    c->Documento().ObterTransicao(0)->tentativas = 0;
    f.findChild<QCheckBox*>("checkBoxPassosTentados")->setChecked(true);
    EXPECT_FALSE(f.Texto().contains(QStringLiteral("Abrir -->"))) << "unanswered conditional steps left out";

    QTemporaryDir dir;
    {
        Mensagens::Gravador gravador;
        // The names in arquivos answer the file dialog in its place. With the list empty, as in
        // the last block, the choice counts as cancelled.
        gravador.arquivos << dir.filePath("relatorio.txt");
        f.on_pushButtonSalvar_clicked();
        EXPECT_TRUE(gravador.registros.isEmpty());
    }
    QFile salvo(dir.filePath("relatorio.txt"));
    // Text mode turns the platform's line ends back into "\n", so that the file can be compared
    // with Texto() as it stands.
    ASSERT_TRUE(salvo.open(QIODevice::ReadOnly | QIODevice::Text));
    EXPECT_EQ(QString::fromUtf8(salvo.readAll()), f.Texto());
    {
        // Each block has a recorder of its own, so messages of an earlier save cannot enter its
        // count.
        Mensagens::Gravador gravador;
        gravador.arquivos << dir.path();  // a folder: it cannot be opened as a file
        f.on_pushButtonSalvar_clicked();
        ASSERT_EQ(gravador.registros.size(), 1);
        EXPECT_EQ(gravador.registros[0].titulo, QStringLiteral("Application"));
        EXPECT_EQ(gravador.registros[0].texto, QStringLiteral("Erro em abrir arquivo"));
    }
    {
        Mensagens::Gravador gravador;  // cancelled: nothing
        f.on_pushButtonSalvar_clicked();
        EXPECT_TRUE(gravador.registros.isEmpty());
    }
}

} // namespace
