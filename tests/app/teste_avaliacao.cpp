// Assessment that teaches, in the real window with the demo lesson: a wrong click that sends
// the learner back two steps and brings them back (the steps applied again, the scene where
// they leave it, the path in the report), a question answered with the keyboard, attempts
// that run out, the score against a pass mark, and undo of every setting.
#include "app/barraaluno.h"
#include "app/modoaula.h"
#include "app/painelpergunta.h"
#include "authoring/projeto/formavaliacaopasso.h"
#include "playback/formrelatorio.h"
#include "playback/painelpopup.h"
#include "playback/sessaoaluno.h"
#include "playback/textorelatorio.h"
#include "project/passo.h"
#include "project/transicao.h"
#include "scene/cameracena.h"
#include "scene/objetocena.h"
#include "video/composicaoquadro.h"
#include "tests/app/dialogos_teste.h"
#include "tests/authoring/projeto_teste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <map>

// Failures show the texts.
void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << QString(s).replace(QLatin1Char('\n'), QLatin1String("\\n")).toStdString() << '"';
}

namespace {

// The lesson keeps 8-bit text.
std::string L1(const char* utf8) { return QString::fromUtf8(utf8).toLatin1().toStdString(); }

// Initialised with the program's globals, so the variable is set before a test opens the window.
// The directory object is static: a plain local would delete the directory as the lambda returned.
const bool configuracao = [] {
    static QTemporaryDir d;
    qputenv("XDG_CONFIG_HOME", d.path().toLocal8Bit());
    return true;
}();

// Seconds of lesson per frame: SetUp passes 1 / 0.1, which is 10 frames per second. The frame
// limits in the tests are read with it, so 30 frames are 3 seconds.
constexpr float kQuadro = 0.1f;
// Counted from zero: the texts shown to the learner call it step 7.
constexpr int kPartirMotor = 6;  // the demo's conditional step: the handwheel is the answer

// Frames are rendered in a plain loop with no wait between them, so lesson time passes faster than
// the clock. What depends on Qt's event loop needs a QTest::qWait or EsperarAte instead.
void Quadros(int n)
{
    for (int i = 0; i < n; ++i)
        Ogre::Root::getSingleton().renderOneFrame();
}

// Where the scene's parts and camera are.
struct Retrato {
    // `alvo` is a point ahead of the camera: with the position alone, a camera that had turned on
    // the spot would pass as unchanged.
    Ogre::Vector3 camera, alvo;
    // By object name: world position, then transparency. Rotation and scale are not kept, so a
    // difference there goes unnoticed.
    std::map<std::string, std::pair<Ogre::Vector3, Ogre::Real>> partes;
};

// The fixture puts the demo lesson in the player layout with fixed frame steps, and each test then
// sets its rules, starts a run with one of the Tocar methods, answers with clicks or keys and
// reads the strip, the path or the report. The window is shared between tests, so what SetUp
// switches on TearDown switches off. The helpers that use ASSERT return only from themselves when
// they fail; the test that called them goes on.
class Avaliar : public ProjetoTeste {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(configuracao);
        ProjetoTeste::SetUp();
        ASSERT_TRUE(Janela()->AbrirArquivoProjeto(QStringLiteral(QUORVANE_LICAO)));
        AcaoJanela("actionModoAula")->trigger();
        // The bit rate is handed back as it was; only the frame rate changes. It is set before the
        // fixed step is switched on.
        Janela()->DefinirVideo(1 / kQuadro, Janela()->TaxaBits());
        Janela()->PassoFixo(true);
        barra = Janela()->Aluno();
        pergunta = Janela()->Pergunta();
    }
    void TearDown() override
    {
        Janela()->PassoFixo(false);
        // The command is a toggle: triggered without this check, it would enter the player layout
        // after a test that had already left it, as DesfazerCadaAjuste does.
        if (Janela()->Aula()->Ativo())
            AcaoJanela("actionModoAula")->trigger();
        // Popups belong to the window, not to the fixture, and would otherwise still be on screen
        // when the next test begins.
        Janela()->Popup()->EsconderPopupOgre();
        Janela()->Popup()->EsconderPopupQt();
        ProjetoTeste::TearDown();
    }
    // A reference to the lesson being played, not a copy: what a test writes through it takes
    // effect in the running window.
    Licao& L() { return c->Documento(); }
    int Atual() { return L().IndicePassoAtual(); }
    // Frames until `condicao` holds (at most n).
    template <typename F>
    bool QuadrosAte(F condicao, int n = 1500)
    {
        // The condition is tested before each frame, so one that already holds costs no frame, and
        // playback stops at the first frame where it is true. The default of 1500 frames is 150
        // seconds of lesson.
        for (int i = 0; i < n && !condicao(); ++i)
            Quadros(1);
        // The strip and the question panel are refreshed by hand, as no event loop runs between
        // the frames; the texts read after this call then match the step reached.
        barra->Atualizar();
        pergunta->Atualizar();
        // Asked again, so running out of frames gives false. The condition is called many times
        // and must bear it.
        return condicao();
    }
    void Clicar(const char* nome, const Ogre::Vector3& ajuste = Ogre::Vector3::ZERO)
    {
        // `ajuste` is in world units and is added before the projection to a pixel, so the same
        // offset follows the part whatever the camera shows. The name must exist in the scene: the
        // result is used without a check.
        QTest::mouseClick(painel, Qt::LeftButton, Qt::NoModifier,
                          Pixel(cena->ObjetoPorNome(nome)->CaixaMundo().getCenter() + ajuste));
    }
    // Any part but the handwheel would be wrong here; the reports name this one as "Motor
    // (errada)".
    void ClicarErrado() { Clicar("Motor", Ogre::Vector3(-0.5f, 0, 0)); }
    // The offset moves the click away from the centre of the handwheel's box, along X. Some tests
    // also send this click at moments when no answer is taken, to see that nothing changes.
    void ClicarCerto() { Clicar("VolanteRecalque", Ogre::Vector3(0.38f, 0, 0)); }
    Retrato Retratar() const
    {
        Retrato r;
        // Derived positions include the parent nodes, so a part carried by another one is compared
        // where it really stands.
        r.camera = camera->NoCamera()->_getDerivedPosition();
        r.alvo = camera->PontoAFrente(5);
        for (ObjetoCena* o : cena->Objetos())
            r.partes[o->Nome()] = {o->No()->_getDerivedPosition(), o->ObterTransparencia()};
        return r;
    }
    // Compares within a thousandth, since a scene reached again by another route may differ by
    // rounding.
    static void Igual(const Retrato& a, const Retrato& b)
    {
        EXPECT_LT(a.camera.distance(b.camera), 1e-3f);
        EXPECT_LT(a.alvo.distance(b.alvo), 1e-3f);
        // Equal sizes, plus each name of `a` found in `b`, mean the same set of parts. The size
        // comes first, so a part missing from `b` is reported here before `at` throws for it.
        ASSERT_EQ(a.partes.size(), b.partes.size());
        for (const auto& [nome, v] : a.partes) {
            SCOPED_TRACE(nome);
            EXPECT_LT(v.first.distance(b.partes.at(nome).first), 1e-3f);
            EXPECT_NEAR(v.second, b.partes.at(nome).second, 1e-3f);
        }
    }
    // A run from the first step in the free mode.
    void TocarLivre()
    {
        AcaoJanela("actionLivre")->trigger();
        Janela()->Aula()->IrPara(0);
        // Queued before Play, because the free mode asks for the learner's name as the run starts
        // and the recorder answers from this list.
        gravador.textos << "Rui";
        AcaoJanela("actionPlayPause")->trigger();
        ASSERT_EQ(c->EstadoReproducao(), ControladorProjeto::Tocando);
    }
    // From the asking step, a run of its own (the answers before it are not this test's).
    void TocarDesdeAPergunta(const char* modo = "actionLivre")
    {
        AcaoJanela(modo)->trigger();
        Janela()->Aula()->IrPara(kPartirMotor);
        // Cleared after the move and before Play, so that the path begins with this step. Tests
        // rely on it when they read Visitas().front(), and when they make two runs in a row.
        c->ZerarRespostas();
        AcaoJanela("actionPlayPause")->trigger();
        ASSERT_TRUE(QuadrosAte([&] { return c->AguardandoResposta(); }));
    }
    QString Relatorio()
    {
        // The text is rebuilt on request, without the dialog being opened, so it can be read in
        // the middle of a lesson.
        Janela()->Sessao()->Relatorio()->AtualizarTexto();
        return Janela()->Sessao()->Relatorio()->Texto();
    }
    // The report the free mode opens at the end, read and closed.
    QString AteOFim()
    {
        QString texto;
        // Set before the lesson is played on, so that it is in place when the report opens. The
        // cast takes the dialog that opens to be the report; no other may come up first.
        QuandoAbrir([&](QDialog* d) {
            texto = static_cast<FormRelatorio*>(d)->Texto();
            d->reject();
        });
        EXPECT_TRUE(QuadrosAte([&] { return c->Concluida(); }));
        // Rendering alone does not bring the report up in time: the event loop gets up to 5
        // seconds (500 waits of 10 ms). If nothing opens the text stays empty and the caller's
        // comparison fails.
        for (int i = 0; i < 500 && texto.isEmpty(); ++i)
            QTest::qWait(10);
        barra->Atualizar();
        return texto;
    }
    Avaliacao Padrao() const { return Avaliacao(); }

    // Both are taken from the window in SetUp and are not the fixture's to delete.
    BarraAluno* barra = nullptr;
    PainelPergunta* pergunta = nullptr;
};

} // namespace

// A wrong pick at "Partir o motor" shows the two steps before it again and comes back to
// it: the scene at each of them as the first time, the path in the report, and "Passo
// anterior" walking back along the steps actually seen.
TEST_F(Avaliar, ErrarVoltaDoisPassosEVoltaAPergunta)
{
    Avaliacao a;
    a.aoErrar = Avaliacao::AoErrar::Rever;
    // Index 4, shown as step 5. The review therefore covers indexes 4 and 5 before the question at
    // 6 comes back.
    a.destino = kPartirMotor - 2;
    p->MudarAvaliacao(kPartirMotor, a);
    Janela()->Aula()->IrPara(0);
    auto* lista = Janela()->findChild<QListWidget*>("listaPassosAula");
    // Lets events and timers run before the list's texts are read.
    QTest::qWait(250);
    // The mark belongs to the step a wrong answer leads to; the row just before it must stay
    // without one.
    EXPECT_TRUE(lista->item(4)->text().endsWith(QString::fromUtf8("\u21ba"))) << lista->item(4)->text().toStdString();
    EXPECT_FALSE(lista->item(3)->text().endsWith(QString::fromUtf8("\u21ba")));
    // The author's step list too.
    QListWidget* listaAutor = p->ListaPassos();
    EXPECT_TRUE(listaAutor->item(4)->toolTip().endsWith("Uma resposta errada pode levar a este passo"));
    EXPECT_EQ(listaAutor->item(3)->toolTip(), QString::fromUtf8("Retirar o bujão de escorva"));
    // Undo has to take the note off the tooltip as well as the rule off the lesson. The redo is
    // needed by the rest of the test, which plays with the rule in place.
    p->Pilha()->undo();
    EXPECT_EQ(listaAutor->item(4)->toolTip(), "Escorvar a bomba");
    p->Pilha()->redo();

    TocarLivre();
    ASSERT_TRUE(QuadrosAte([&] { return Atual() == 4; }));
    // Taken on the first frame of step 4, the same moment at which the picture after the return is
    // taken; a later frame would compare different points of the animation.
    const Retrato inicio4 = Retratar();
    ASSERT_TRUE(QuadrosAte([&] { return c->AguardandoResposta(); }));
    ASSERT_EQ(Atual(), kPartirMotor);
    const Retrato espera = Retratar();

    ClicarErrado();
    EXPECT_EQ(barra->TextoMensagem(), QString::fromUtf8("Resposta errada: veja de novo a partir do passo 5"));
    EXPECT_EQ(Atual(), kPartirMotor) << "the feedback shows before the lesson goes back";
    // 30 frames are 3 seconds: the lesson must go back by itself within that time.
    ASSERT_TRUE(QuadrosAte([&] { return Atual() == 4; }, 30));
    EXPECT_TRUE(c->EmRevisao());
    EXPECT_EQ(c->EstadoReproducao(), ControladorProjeto::Tocando);
    // Going back has to undo what steps 4 to 6 did to the scene, not merely change the step's
    // number.
    Igual(Retratar(), inicio4);
    // Once the answer's feedback has had its time.
    for (int i = 0; i < 20; ++i)
        barra->Atualizar();
    EXPECT_EQ(barra->TextoMensagem(), QString::fromUtf8("Revendo: depois a lição volta ao passo 7"));
    // Seen again, the steps do not ask.
    ClicarCerto();
    // This is the right part, yet the step stays at 4 and the review goes on.
    EXPECT_EQ(Atual(), 4);
    ASSERT_TRUE(QuadrosAte([&] { return c->AguardandoResposta(); }));
    EXPECT_EQ(Atual(), kPartirMotor);
    // The review ends on reaching the question, which waits for an answer again.
    EXPECT_FALSE(c->EmRevisao());
    Igual(Retratar(), espera);

    ClicarCerto();
    EXPECT_EQ(Atual(), kPartirMotor + 1);
    // Back along the path: 7, then 6 and 5 (seen again), then 7 where the wrong answer was.
    AcaoJanela("actionPlayPause")->trigger();
    std::vector<int> voltas;
    for (int k = 0; k < 4; ++k) {
        AcaoJanela("actionPassoAnterior")->trigger();
        voltas.push_back(Atual());
    }
    // From index 7 the visits behind are 6 (the second asking), 5 and 4 (the review), then 6 (the
    // first asking). Subtracting one each time would give 3 as the last.
    EXPECT_EQ(voltas, std::vector<int>({6, 5, 4, 6}));

    // The path, with the returns, in the report.
    const QString texto = Relatorio();
    const QStringList linhas = texto.mid(texto.indexOf("Percurso:")).split('\n');
    QStringList passos;
    // Step lines begin with their number, while the lines on answers are indented and the totals
    // begin with a letter. The cut at the last " - " drops the seconds, which this test does not
    // fix.
    for (const QString& l : linhas)
        if (!l.isEmpty() && l[0].isDigit())
            passos << l.left(l.lastIndexOf(" - "));
    EXPECT_EQ(passos, QStringList({QString::fromUtf8("1. Conhecer a instalação"), QString::fromUtf8("2. Abrir a válvula de sucção"),
                                   QString::fromUtf8("3. Fechar a válvula de recalque"), QString::fromUtf8("4. Retirar o bujão de escorva"),
                                   "5. Escorvar a bomba", QString::fromUtf8("6. Recolocar o bujão"), "7. Partir o motor",
                                   QString::fromUtf8("5. Escorvar a bomba (revisão)"), QString::fromUtf8("6. Recolocar o bujão (revisão)"),
                                   "7. Partir o motor", QString::fromUtf8("8. Abrir a válvula de recalque")}))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains("7. Partir o motor - ")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("   Tentativas: 1\n   Respostas: Motor (errada)\n   Pontos: 0 de 1\n")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("   Tentativas: 1\n   Respostas: VolanteRecalque (certa)\n   Pontos: 0 de 1\n"))
        << "the first answer was wrong: no points";
    // Step 7 was visited twice and each visit says 0 of 1, but the total is out of 1, not 2: a
    // step's points count once however many times it is asked.
    EXPECT_TRUE(texto.contains("\nPontos: 0 de 1 (0%)\n")) << texto.toStdString();
}

// A question step answered with the keys: 1 and Enter (wrong, its feedback and, in the
// guided mode, the hint), then 2 and Enter (right); the lesson goes on when the scene ends.
TEST_F(Avaliar, PerguntaErradaDepoisCertaPeloTeclado)
{
    // The kind is set first, since the question's words mean something only to a step of this
    // kind.
    L().ObterTransicao(2)->DefinirTipo(TransicaoPergunta);
    Avaliacao a;
    a.pergunta = L1("Por que fechar a válvula de recalque antes da partida?");
    // Each answer is its text, whether it is right, and the words shown after it is chosen. Texts
    // with accents go through L1; plain ASCII is the same bytes in both encodings.
    a.respostas = {{L1("Para a água não voltar"), false, L1("A válvula de pé cuida disso.")},
                   {"Para o motor partir com a menor carga", true, L1("Isso: menos potência na partida.")},
                   {"Para escorvar a bomba", false, ""}};
    a.dica = L1("Pense no esforço do motor.");
    p->MudarAvaliacao(2, a);
    AcaoJanela("actionGuiado")->trigger();
    Janela()->Aula()->IrPara(2);
    c->ZerarRespostas();
    AcaoJanela("actionPlayPause")->trigger();
    Quadros(2);
    pergunta->Atualizar();
    ASSERT_TRUE(pergunta->isVisible()) << "the question shows while the step plays";
    EXPECT_EQ(pergunta->TextoPergunta(), QString::fromUtf8("Por que fechar a válvula de recalque antes da partida?"));
    EXPECT_TRUE(pergunta->Botoes()[1]->isVisible());
    // Three answers fill buttons 0 to 2; the panel has further buttons, and the unused ones stay
    // hidden.
    EXPECT_FALSE(pergunta->Botoes()[3]->isVisible());
    EXPECT_EQ(pergunta->Botoes()[0]->text(), QString::fromUtf8("1.  Para a água não voltar"));

    Janela()->activateWindow();
    ASSERT_TRUE(EsperarAte([] { return Janela()->isActiveWindow(); }, 5000));
    QTest::keyClick(Janela(), Qt::Key_1);
    // The digit only selects, key 1 giving index 0. The answer is given by Enter, checked two
    // lines below.
    EXPECT_EQ(pergunta->Escolhida(), 0);
    QTest::keyClick(Janela(), Qt::Key_Return);
    EXPECT_EQ(c->RespostaEscolhida(), 0);
    EXPECT_EQ(pergunta->TextoRetorno(), QString::fromUtf8("Resposta errada. A válvula de pé cuida disso."));
    EXPECT_EQ(barra->TextoMensagem(), "Resposta errada: tente novamente");
    EXPECT_EQ(Janela()->Sessao()->Dica(), QString::fromUtf8("Pense no esforço do motor."));
    // The hint follows the wrong-answer message after a while, so the condition refreshes the
    // strip itself each time it is asked.
    ASSERT_TRUE(EsperarAte([&] { barra->Atualizar(); return barra->TextoMensagem().startsWith("Dica:"); }, 5000));
    EXPECT_EQ(barra->TextoMensagem(), QString::fromUtf8("Dica: Pense no esforço do motor."));
    pergunta->grab().save("pergunta_errada.png");

    QTest::keyClick(Janela(), Qt::Key_2);
    // The keypad's Enter is a different key code from Return and must confirm as well.
    QTest::keyClick(Janela(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(c->RespostaEscolhida(), 1);
    EXPECT_EQ(pergunta->TextoRetorno(), QString::fromUtf8("Certo! Isso: menos potência na partida."));
    EXPECT_EQ(Atual(), 2) << "the scene plays to its end first";
    QTest::keyClick(Janela(), Qt::Key_3);
    QTest::keyClick(Janela(), Qt::Key_Return);
    // Two attempts, wrong and right; the third choice, made while the scene was still playing,
    // adds none.
    EXPECT_EQ(c->Percurso().Visitas().back().tentativas, 2) << "answered right, it takes no more answers";
    ASSERT_TRUE(QuadrosAte([&] { return Atual() == 3; }));
    EXPECT_FALSE(pergunta->isVisible());
    const VisitaPasso& v = c->Percurso().Visitas().front();
    EXPECT_EQ(v.passo, 2);
    ASSERT_EQ(v.respostas.size(), 2u);
    // The lesson's bytes are Latin-1. A hex escape swallows every hex digit after it, so these
    // work because "g" and "o" are not hex digits; a letter from a to f there would change the
    // character.
    EXPECT_EQ(v.respostas[0], std::make_pair(std::string("Para a \xe1gua n\xe3o voltar"), false));
    EXPECT_EQ(v.respostas[1].second, true);

    // Watching, the question shows its right answer and goes on; a film shows both in its band.
    AcaoJanela("actionAutomatico")->trigger();
    Janela()->Aula()->IrPara(2);  // it was playing: it plays on
    ASSERT_EQ(c->EstadoReproducao(), ControladorProjeto::Tocando);
    ASSERT_TRUE(QuadrosAte([&] { return c->MostrandoCertas(); }));
    EXPECT_EQ(pergunta->TextoRetorno(), QString::fromUtf8("A resposta certa está em verde."));
    EXPECT_FALSE(c->AceitaRespostaPergunta());
    ComposicaoQuadro filme(nullptr, c);
    filme.DefinirPergunta(QStringLiteral("Clique na peça correta"));
    // The film's band is drawn over a black picture and cut out, so the scene plays no part in the
    // comparison. No frame is rendered between the two drawings, which leaves the answer's text as
    // the difference.
    auto faixa = [&] {
        QImage quadro(640, 360, QImage::Format_RGB888);
        quadro.fill(Qt::black);
        filme.Desenhar(quadro);
        return quadro.copy(0, 360 - ComposicaoQuadro::AlturaFaixa(360), 640, ComposicaoQuadro::AlturaFaixa(360));
    };
    const QImage comCerta = faixa();
    L().ObterTransicao(2)->Avaliar().respostas[1].texto = "Outra";
    EXPECT_NE(faixa(), comCerta) << "the band holds the right answer's words";
    // Put back so the lesson goes on with its own words.
    L().ObterTransicao(2)->Avaliar().respostas[1].texto = "Para o motor partir com a menor carga";
    EXPECT_TRUE(QuadrosAte([&] { return Atual() == 3; }, 60));
}

// The attempts run out: the answer shows and the lesson goes on, or the lesson ends there.
TEST_F(Avaliar, TentativasEsgotadas)
{
    Avaliacao a;
    // The first wrong answer leaves one attempt and asks again; the second uses up the last.
    a.tentativas = 2;
    a.aoErrar = Avaliacao::AoErrar::Rever;  // the last attempt does not send back
    a.destino = 0;
    a.aoEsgotar = Avaliacao::AoEsgotar::MostrarESeguir;
    a.aoErrar = Avaliacao::AoErrar::TentarNovamente;
    a.destino = -1;
    p->MudarAvaliacao(kPartirMotor, a);
    TocarDesdeAPergunta();
    ClicarErrado();
    EXPECT_TRUE(barra->TextoMensagem().startsWith("Tente novamente"));
    ClicarErrado();
    EXPECT_EQ(barra->TextoMensagem(), "Tentativas esgotadas: veja a resposta certa");
    EXPECT_TRUE(c->MostrandoCertas());
    ClicarCerto();
    // The click on the right part came too late: the count stays at the two wrong ones.
    EXPECT_EQ(c->Percurso().Visitas().back().tentativas, 2) << "no answer while the right one shows";
    EXPECT_TRUE(QuadrosAte([&] { return Atual() == kPartirMotor + 1; }, 60));
    EXPECT_TRUE(c->Percurso().Visitas().front().esgotada);
    const QString relatorio = AteOFim();
    EXPECT_TRUE(relatorio.contains("   Tentativas: 2\n   Respostas: Motor (errada), Motor (errada)\n   Tentativas esgotadas\n"
                                   "   Pontos: 0 de 1\n"))
        << relatorio.toStdString();
    EXPECT_FALSE(relatorio.contains("encerrada"));

    // The other settings of `a` are kept, so the two runs differ just in what happens when the
    // attempts are used up.
    a.aoEsgotar = Avaliacao::AoEsgotar::Encerrar;
    p->MudarAvaliacao(kPartirMotor, a);
    TocarDesdeAPergunta();
    ClicarErrado();
    ClicarErrado();
    EXPECT_EQ(barra->TextoMensagem(), QString::fromUtf8("Tentativas esgotadas: a lição termina aqui"));
    // A lesson ended early also counts as concluded, so the same helper reads its report although
    // the later steps were not played.
    const QString fim = AteOFim();
    EXPECT_EQ(Atual(), kPartirMotor) << "ended where it was";
    EXPECT_TRUE(c->Percurso().encerrada);
    EXPECT_TRUE(fim.contains(QString::fromUtf8("Lição encerrada: tentativas esgotadas\n\nPontos: 0 de 1 (0%)\n"))) << fim.toStdString();
    EXPECT_EQ(barra->TextoMensagem(), QString::fromUtf8("Lição encerrada: tentativas esgotadas — 0 de 1 pontos (0%)"));
}

// Pass and fail against the pass mark, at the end screen and in the report.
TEST_F(Avaliar, AprovadoEReprovadoPelaNotaMinima)
{
    Avaliacao a;
    a.pontos = 3;
    p->MudarAvaliacao(kPartirMotor, a);
    p->MudarNotaMinima(60);

    // The run begins at the question, the one step with points in it: answered right at once, 3 of
    // 3 is 100%, above the mark of 60%.
    TocarDesdeAPergunta();
    ClicarCerto();
    QString texto = AteOFim();
    EXPECT_TRUE(texto.endsWith(QString::fromUtf8("\nPontos: 3 de 3 (100%)\nNota mínima: 60%\nResultado: aprovado\n")))
        << texto.toStdString();
    EXPECT_EQ(barra->TextoMensagem(), QString::fromUtf8("Lição concluída — 3 de 3 pontos (100%) — Aprovado"));

    // The second answer is right and lets the lesson go on, but the points depend on the first: 0
    // of 3, below the mark.
    TocarDesdeAPergunta();
    ClicarErrado();
    ClicarCerto();
    texto = AteOFim();
    EXPECT_TRUE(texto.endsWith(QString::fromUtf8("\nPontos: 0 de 3 (0%)\nNota mínima: 60%\nResultado: reprovado\n")))
        << texto.toStdString();
    EXPECT_EQ(barra->TextoMensagem(), QString::fromUtf8("Lição concluída — 0 de 3 pontos (0%) — Reprovado (mínimo 60%)"));
}

// The report's additions, whole, for a run made by hand: a question step answered wrong then
// right, a step seen again, points against the pass mark.
TEST_F(Avaliar, TextoDoPercurso)
{
    // A lesson of its own, built here, so the expected text does not depend on the demo.
    Licao l;
    for (int i = 0; i < 3; ++i)
        l.InserirPasso(i, 5, TransicaoNormal);
    l.DefinirRotulo(0, "Abrir");
    l.DefinirRotulo(1, "Fechar");
    l.DefinirRotulo(2, "Medir");
    l.ObterTransicao(1)->DefinirTipo(TransicaoPergunta);
    l.ObterTransicao(1)->Avaliar().pontos = 2;
    l.ObterTransicao(2)->DefinirTipo(TransicaoCondicional);
    l.DefinirNotaMinima(50);
    PercursoAluno pa;
    pa.Iniciar(3);
    pa.Visitar(0, false);
    pa.Atual()->tempo = 5.04;
    pa.Visitar(1, false);
    // The times test the rounding to one decimal: 5.04 gives 5.0 and 9.96 gives 10.0. 7.25 is
    // exact in binary, a true tie, and must give 7.3.
    pa.Atual()->tempo = 7.25;
    // Worth 2 points, but the first answer is wrong, so the right one after it earns none: 0 of 2.
    pa.Responder("Sim", false, 2);
    pa.Responder("N\xe3o", true, 2);
    // The second argument marks the visit as a review: it gets its own line and time, with no
    // answers or points.
    pa.Visitar(0, true);
    pa.Atual()->tempo = 5;
    pa.Visitar(2, false);
    pa.Atual()->tempo = 9.96;
    // Right at the first attempt: 1 point. The total is 1 of 3, 33.3333%, which fails the mark of
    // 50%.
    pa.Responder("Valvula", true, 1);
    const QString esperado = QString::fromUtf8("\nPercurso:\n"
                                               "1. Abrir - 5.0 s\n"
                                               "2. Fechar - 7.3 s\n"
                                               "   Tentativas: 2\n"
                                               "   Respostas: Sim (errada), Não (certa)\n"
                                               "   Pontos: 0 de 2\n"
                                               "1. Abrir (revisão) - 5.0 s\n"
                                               "3. Medir - 10.0 s\n"
                                               "   Tentativas: 1\n"
                                               "   Respostas: Valvula (certa)\n"
                                               "   Pontos: 1 de 1\n"
                                               "\nPontos: 1 de 3 (33.3333%)\n"
                                               "Nota mínima: 50%\n"
                                               "Resultado: reprovado\n");
    EXPECT_EQ(TextoPercurso(l, l.RotulosTexto(), pa), esperado);
    // 33.3333% is just above 33, so the same run now passes.
    l.DefinirNotaMinima(33);
    EXPECT_TRUE(TextoPercurso(l, l.RotulosTexto(), pa).endsWith("Nota m\u00ednima: 33%\nResultado: aprovado\n"));
    // A negative mark means none: the text ends with the points, without mark or result.
    l.DefinirNotaMinima(-1);
    EXPECT_TRUE(TextoPercurso(l, l.RotulosTexto(), pa).endsWith("\nPontos: 1 de 3 (33.3333%)\n"));
    // A path with no visits gives no text at all, not even the heading.
    EXPECT_EQ(TextoPercurso(l, l.RotulosTexto(), PercursoAluno()), QString());
}

// Every new setting is one edit: undone and redone; the question kind and its words come
// in one edit through the dialog.
TEST_F(Avaliar, DesfazerCadaAjuste)
{
    // SetUp entered the player layout; the editing commands used below belong to the authoring
    // one.
    AcaoJanela("actionModoAula")->trigger();
    QUndoStack* pilha = p->Pilha();
    using Mudar = std::function<void(Avaliacao&)>;
    // The first entry changes two fields together and must still make a single edit.
    const std::pair<const char*, Mudar> ajustes[] = {
        {"ao errar", [](Avaliacao& a) { a.aoErrar = Avaliacao::AoErrar::Seguir; a.destino = 2; }},
        {"tentativas", [](Avaliacao& a) { a.tentativas = 3; }},
        {"ao esgotar", [](Avaliacao& a) { a.aoEsgotar = Avaliacao::AoEsgotar::Encerrar; }},
        {"dica", [](Avaliacao& a) { a.dica = "Olhe o volante"; }},
        {"pontos", [](Avaliacao& a) { a.pontos = 5; }},
    };
    for (const auto& [nome, mudar] : ajustes) {
        SCOPED_TRACE(nome);
        // Starts from the lesson's present value, and each round ends with a redo, so the settings
        // pile up: `antes` holds those of the earlier rounds and undo must bring back exactly
        // that.
        Avaliacao a = L().ObterTransicao(kPartirMotor)->Avaliar();
        const Avaliacao antes = a;
        mudar(a);
        const int n = pilha->count();
        p->MudarAvaliacao(kPartirMotor, a);
        // The count can be used here because each round leaves nothing undone on the stack.
        EXPECT_EQ(pilha->count(), n + 1);
        EXPECT_EQ(L().ObterTransicao(kPartirMotor)->Avaliar(), a);
        pilha->undo();
        EXPECT_EQ(L().ObterTransicao(kPartirMotor)->Avaliar(), antes);
        pilha->redo();
        EXPECT_EQ(L().ObterTransicao(kPartirMotor)->Avaliar(), a);
    }

    p->MudarNotaMinima(75);
    EXPECT_EQ(L().NotaMinima(), 75);
    pilha->undo();
    // Back to having no pass mark, which is a negative value.
    EXPECT_LT(L().NotaMinima(), 0);
    pilha->redo();
    EXPECT_EQ(L().NotaMinima(), 75);
    // The menu's command, as typed.
    gravador.textos << "80%";
    AcaoJanela("actionNotaMinima")->trigger();
    EXPECT_EQ(L().NotaMinima(), 80);
    gravador.textos << "120";
    AcaoJanela("actionNotaMinima")->trigger();
    EXPECT_EQ(L().NotaMinima(), 80) << "refused";
    gravador.textos << "";
    AcaoJanela("actionNotaMinima")->trigger();
    EXPECT_LT(L().NotaMinima(), 0);
    pilha->undo();
    EXPECT_EQ(L().NotaMinima(), 80);

    // The "Pergunta" choice asks for the question at once; kind and words are one edit.
    p->MostrarPasso(3);
    // Set before the click: the checks that follow it expect the dialog to have been filled in and
    // accepted by then.
    QuandoAbrir([](QDialog* d) {
        auto* f = static_cast<FormAvaliacaoPasso*>(d);
        f->Pergunta()->setPlainText(QString::fromUtf8("Quanto?"));
        f->TextoResposta(0)->setText("Pouco");
        f->TextoResposta(1)->setText("Muito");
        f->Certa(1)->setChecked(true);
        f->Retorno(0)->setText("Mais");
        f->Pontos()->setValue(2);
        f->accept();
    });
    // The index and not the count: the undo just above left one edit undone on the stack. A new
    // edit discards that one, so the count would stay the same while the index goes up by one.
    const int n = pilha->index();
    Janela()->findChild<QRadioButton*>("radioButtonPergunta")->click();
    EXPECT_EQ(L().ObterTransicao(3)->Tipo(), TransicaoPergunta);
    const Avaliacao& q = L().ObterTransicao(3)->Avaliar();
    EXPECT_EQ(q.pergunta, "Quanto?");
    // Only the two answers filled in are kept; the dialog's blank ones are not stored.
    ASSERT_EQ(q.respostas.size(), 2u);
    EXPECT_TRUE(q.respostas[1].certa);
    EXPECT_EQ(q.respostas[0].retorno, "Mais");
    EXPECT_EQ(q.pontos, 2);
    EXPECT_EQ(pilha->index(), n + 1) << "one edit";
    EXPECT_TRUE(Janela()->findChild<QPushButton*>("pushButtonAvaliacao")->isEnabled());
    // One undo must take back both the kind and the words, leaving a normal step with default
    // settings.
    pilha->undo();
    EXPECT_EQ(L().ObterTransicao(3)->Tipo(), TransicaoNormal);
    EXPECT_TRUE(L().ObterTransicao(3)->Avaliar().Padrao());
    pilha->redo();
    EXPECT_EQ(L().ObterTransicao(3)->Avaliar().pergunta, "Quanto?");

    // A question the dialog cannot keep is refused with the reason.
    QuandoAbrir([](QDialog* d) {
        auto* f = static_cast<FormAvaliacaoPasso*>(d);
        // Answer 1 was the only right one, so none is left marked. accept() must then keep the
        // dialog open; reject() closes it so that the test can go on.
        f->Certa(1)->setChecked(false);
        f->accept();
        EXPECT_TRUE(f->isVisible());
        f->reject();
    });
    Janela()->findChild<QPushButton*>("pushButtonAvaliacao")->click();
    ASSERT_FALSE(gravador.registros.isEmpty());
    EXPECT_EQ(gravador.registros.last().texto, "Marque pelo menos uma resposta certa.");
    // The refused change did not reach the lesson.
    EXPECT_TRUE(L().ObterTransicao(3)->Avaliar().respostas[1].certa);
}
