// The learner's side, through the real window with the demo lesson: the player layout,
// answering with a click in the walk tool (the part flashing red or green in the picture),
// the learner's strip, the end and a replay, the report of each run, popups that do not
// outlive their step, the layout remembered, and every demo step's text readable.
#include "app/argumentosinicio.h"
#include "app/barraaluno.h"
#include "app/modoaula.h"
#include "base/localinterface.h"
#include "base/preferencias.h"
#include "playback/formrelatorio.h"
#include "playback/painelpopup.h"
#include "project/passo.h"
#include "project/transicao.h"
#include "scene/cameracena.h"
#include "tests/app/dialogos_teste.h"
#include "tests/authoring/projeto_teste.h"
#include "playback/sessaoaluno.h"

#include <QDate>
#include <QDockWidget>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <algorithm>
#include <cmath>
#include <set>

namespace {

// The settings of this program are its own: the layout it remembers must not reach
// other test programs running at the same time.
const bool configuracao = [] {
    static QTemporaryDir d;
    qputenv("XDG_CONFIG_HOME", d.path().toLocal8Bit());
    return true;
}();

constexpr float kQuadro = 0.1f;

void PassoFixo(bool ligado)
{
    Janela()->DefinirVideo(ligado ? 1 / kQuadro : 30.0, Janela()->TaxaBits());
    Janela()->PassoFixo(ligado);
}

void Quadros(int n)
{
    for (int i = 0; i < n; ++i)
        Ogre::Root::getSingleton().renderOneFrame();
}

// sRGB relative luminance and the contrast ratio of two colours.
double Luminancia(QRgb c)
{
    auto canal = [](int v) {
        const double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal(qRed(c)) + 0.7152 * canal(qGreen(c)) + 0.0722 * canal(qBlue(c));
}

class Aluno : public ProjetoTeste {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(configuracao);
        ProjetoTeste::SetUp();
        ASSERT_TRUE(Janela()->AbrirArquivoProjeto(QStringLiteral(QUORVANE_LICAO)));
        ASSERT_TRUE(gravador.registros.isEmpty()) << gravador.registros.first().texto.toStdString();
        AcaoJanela("actionModoAula")->trigger();
        ASSERT_TRUE(Janela()->Aula()->Ativo());
        PassoFixo(true);
        barra = Janela()->Aluno();
    }
    void TearDown() override
    {
        PassoFixo(false);
        if (Janela()->Aula()->Ativo())
            AcaoJanela("actionModoAula")->trigger();
        Janela()->Popup()->EsconderPopupOgre();
        Janela()->Popup()->EsconderPopupQt();
        ProjetoTeste::TearDown();
    }
    // Plays until the conditional step waits for its answer.
    void AteAPergunta()
    {
        Janela()->Aula()->IrPara(6);
        for (int i = 0; i < 200 && !c->AguardandoResposta(); ++i)
            Quadros(1);
        ASSERT_TRUE(c->AguardandoResposta());
        barra->Atualizar();
    }
    // A left click on a part where the view shows it (its box's centre, moved by `ajuste`).
    void Clicar(const char* nome, const Ogre::Vector3& ajuste = Ogre::Vector3::ZERO)
    {
        QTest::mouseClick(painel, Qt::LeftButton, Qt::NoModifier,
                          Pixel(cena->ObjetoPorNome(nome)->CaixaMundo().getCenter() + ajuste));
    }
    // The part's area of the view as the camera shows it now.
    QRect Area(const char* nome) const
    {
        QRect area;
        for (const Ogre::Vector3& canto : cena->ObjetoPorNome(nome)->CaixaMundo().getAllCorners())
            area |= QRect(Pixel(canto), QSize(1, 1));
        return area & QRect(QPoint(0, 0), painel->size());
    }
    // Pixels of an area where one channel clearly dominates: 0 red, 1 green.
    static int Dominantes(const QImage& img, const QRect& area, int canal)
    {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb p = img.pixel(x, y);
                const int a = canal == 0 ? qRed(p) : qGreen(p);
                const int b = canal == 0 ? std::max(qGreen(p), qBlue(p)) : std::max(qRed(p), qBlue(p));
                n += a > 120 && a - b > 70;
            }
        return n;
    }
    // Plays to the end of the lesson; the free mode's report is read and closed.
    QString AteOFim()
    {
        QString relatorio;
        QuandoAbrir([&](QDialog* d) {
            relatorio = static_cast<FormRelatorio*>(d)->Texto();
            d->reject();
        });
        for (int i = 0; i < 400 && !c->Concluida(); ++i)
            Quadros(1);
        EXPECT_TRUE(c->Concluida());
        for (int i = 0; i < 500 && relatorio.isEmpty(); ++i)
            QTest::qWait(10);
        EXPECT_FALSE(relatorio.isEmpty()) << "the free mode's report opens at the end";
        barra->Atualizar();
        return relatorio;
    }

    BarraAluno* barra = nullptr;
};

TEST_F(Aluno, ModoAulaMostraSoOQueOAlunoUsa)
{
    EXPECT_TRUE(Janela()->menuBar()->isHidden());
    QStringList barras, docas;
    for (QToolBar* t : Janela()->findChildren<QToolBar*>())
        if (!t->isHidden())
            barras << t->objectName();
    for (QDockWidget* d : Janela()->findChildren<QDockWidget*>())
        if (!d->isHidden())
            docas << d->objectName();
    EXPECT_EQ(barras, QStringList({"toolBarAula"}));
    EXPECT_EQ(docas, QStringList({"dockWidgetAula"}));
    EXPECT_EQ(painel->ModoMouse(), 1) << "the walk tool";
    for (const char* n : {"actionPivoMover", "actionPivoRotacionar", "actionPivoEscalar", "actionGravaVideo"})
        EXPECT_FALSE(AcaoJanela(n)->isEnabled()) << n;
    EXPECT_TRUE(barra->isVisible()) << "the strip before Play";
    EXPECT_EQ(barra->TextoPasso(), QString::fromUtf8("Passo 1 de 9 — Conhecer a instalação"));
    auto* lista = Janela()->findChild<QListWidget*>("listaPassosAula");
    ASSERT_EQ(lista->count(), 9);
    EXPECT_EQ(lista->item(6)->text(), "7. Partir o motor");
    // A click in the list goes to that step, shown at its start.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(4)).center());
    EXPECT_EQ(c->Documento().IndicePassoAtual(), 4);
    AcaoJanela("actionPassoSeguinte")->trigger();
    EXPECT_EQ(c->Documento().IndicePassoAtual(), 5);
    AcaoJanela("actionPassoAnterior")->trigger();
    EXPECT_EQ(c->Documento().IndicePassoAtual(), 4);

    // Full screen on request; Esc leaves it, and only it.
    AcaoJanela("actionTelaCheia")->trigger();
    EXPECT_TRUE(Janela()->isFullScreen());
    Janela()->activateWindow();
    for (int i = 0; i < 500 && !Janela()->isActiveWindow(); ++i)
        QTest::qWait(10);
    ASSERT_TRUE(Janela()->isActiveWindow());
    QTest::keyClick(Janela(), Qt::Key_Escape);
    EXPECT_FALSE(Janela()->isFullScreen());
    EXPECT_FALSE(AcaoJanela("actionTelaCheia")->isChecked());
    EXPECT_TRUE(Janela()->Aula()->Ativo());

    // Leaving brings the authoring layout back as it was.
    AcaoJanela("actionModoAula")->trigger();
    EXPECT_FALSE(Janela()->menuBar()->isHidden());
    EXPECT_FALSE(Filho<QToolBar>("toolBarAnimacaoProjeto")->isHidden());
    EXPECT_FALSE(Filho<QDockWidget>("dockWidgetLinhaTempo")->isHidden());
    EXPECT_TRUE(Filho<QToolBar>("toolBarAula")->isHidden());
    EXPECT_TRUE(AcaoJanela("actionPivoMover")->isEnabled());
    EXPECT_FALSE(barra->isVisible()) << "stopped in the authoring layout, no strip";
}

// The whole learner's run in the free mode, twice: the name asked, a wrong part then the
// right one clicked with the walk tool (red, then green, in the view's picture), the end
// and its score, a replay, and each run's report with its own counts.
TEST_F(Aluno, DuasExecucoesLivresRespondendoComCliques)
{
    AcaoJanela("actionLivre")->trigger();
    gravador.textos << QString::fromUtf8("Ana Sofia Araújo");
    AcaoJanela("actionPlayPause")->trigger();
    ASSERT_EQ(c->EstadoReproducao(), ControladorProjeto::Tocando);
    EXPECT_TRUE(gravador.textos.isEmpty()) << "the name is asked before the run";
    EXPECT_EQ(FormRelatorio::NomeAluno(), QString::fromUtf8("Ana Sofia Araújo")) << "kept for next time";

    AteAPergunta();
    EXPECT_EQ(barra->TextoPasso(), QString::fromUtf8("Passo 7 de 9 — Partir o motor"));
    EXPECT_EQ(barra->TextoMensagem(), QString::fromUtf8("Clique na peça correta"));
    EXPECT_TRUE(Janela()->Popup()->PopupOgreVisivel()) << "the question stays on screen";
    EXPECT_TRUE(QString::fromLatin1(Janela()->Popup()->Texto().c_str()).contains("Clique nela"));
    EXPECT_EQ(barra->Progresso(), 1000);
    ASSERT_EQ(painel->ModoMouse(), 1);

    // A wrong part: counted, the part red, the strip says so, the step still waits.
    const QImage antesMotor = painel->CapturarImagem().toImage();
    Clicar("Motor", Ogre::Vector3(-0.5f, 0, 0));
    const QImage depoisMotor = painel->CapturarImagem().toImage();
    depoisMotor.save("aluno_errado.png");
    EXPECT_EQ(c->Documento().IndicePassoAtual(), 6);
    EXPECT_EQ(c->Documento().ObterTransicao(6)->erros, 1);
    EXPECT_TRUE(barra->TextoMensagem().startsWith("Tente novamente")) << barra->TextoMensagem().toStdString();
    const QRect motor = Area("Motor");
    EXPECT_GT(Dominantes(depoisMotor, motor, 0), Dominantes(antesMotor, motor, 0) + motor.width() * motor.height() / 8)
        << "the motor flashes red";

    // The right part: the lesson goes on, the handwheel green.
    const QImage antesVolante = painel->CapturarImagem().toImage();
    const QRect volante = Area("VolanteRecalque");
    Clicar("VolanteRecalque", Ogre::Vector3(0.38f, 0, 0));
    EXPECT_EQ(c->Documento().IndicePassoAtual(), 7);
    const QImage depoisVolante = painel->CapturarImagem().toImage();
    depoisVolante.save("aluno_certo.png");
    EXPECT_GT(Dominantes(depoisVolante, volante, 1), Dominantes(antesVolante, volante, 1) + 30)
        << "the handwheel flashes green";
    EXPECT_EQ(barra->TextoMensagem(), "Certo!");

    const QString primeiro = AteOFim();
    EXPECT_TRUE(primeiro.startsWith(QString::fromUtf8("Usuário Ana Sofia Araújo\n"))) << primeiro.toStdString();
    EXPECT_TRUE(primeiro.contains(LocalInterface().toString(QDate::currentDate(), QLocale::LongFormat)));
    EXPECT_TRUE(primeiro.contains(QString::fromUtf8("Lição: bomba_centrifuga")));
    EXPECT_TRUE(primeiro.contains("Tentativas: 2\nAcertos: 1\nErros: 1")) << primeiro.toStdString();
    EXPECT_TRUE(barra->Concluida());
    EXPECT_EQ(barra->TextoMensagem(), QString::fromUtf8("Lição concluída — 1 acerto(s) em 2 tentativa(s) (50%)"));
    auto* repetir = barra->findChild<QPushButton*>("pushButtonRepetirAluno");
    ASSERT_TRUE(repetir->isVisible());
    EXPECT_TRUE(barra->findChild<QPushButton*>("pushButtonRelatorioAluno")->isVisible());

    // Again from the start: the name asked again (kept), the counters from zero.
    gravador.textos << QString::fromUtf8("Ana Sofia Araújo");
    QTest::mouseClick(repetir, Qt::LeftButton);
    EXPECT_EQ(c->Documento().IndicePassoAtual(), 0);
    EXPECT_EQ(c->EstadoReproducao(), ControladorProjeto::Tocando);
    EXPECT_EQ(c->Documento().ObterTransicao(6)->tentativas, 0);
    EXPECT_FALSE(barra->Concluida());
    AteAPergunta();
    Clicar("VolanteRecalque", Ogre::Vector3(0.38f, 0, 0));
    EXPECT_EQ(c->Documento().IndicePassoAtual(), 7);
    const QString segundo = AteOFim();
    EXPECT_TRUE(segundo.contains("Tentativas: 1\nAcertos: 1\nErros: 0")) << segundo.toStdString();
    EXPECT_TRUE(segundo.contains("Taxa de acerto: 100%")) << segundo.toStdString();

    // Play at the end plays it again too.
    gravador.textos << "Ana";
    AcaoJanela("actionPlayPause")->trigger();
    EXPECT_EQ(c->Documento().IndicePassoAtual(), 0);
    EXPECT_EQ(c->EstadoReproducao(), ControladorProjeto::Tocando);
}

// Guided: answers still lead on, but are not counted, and no name is asked. A press
// held long enough walks instead of answering.
TEST_F(Aluno, GuiadoNaoContaEAndarNaoResponde)
{
    AcaoJanela("actionGuiado")->trigger();
    gravador.textos << "sem pergunta";
    AcaoJanela("actionPlayPause")->trigger();
    EXPECT_EQ(gravador.textos.size(), 1) << "no name asked";
    AteAPergunta();
    Clicar("Motor", Ogre::Vector3(-0.5f, 0, 0));
    EXPECT_EQ(c->Documento().IndicePassoAtual(), 6);
    EXPECT_EQ(c->Documento().ObterTransicao(6)->tentativas, 0);
    EXPECT_EQ(c->Documento().ObterTransicao(6)->erros, 0);

    // Pressed on the handwheel and held: once walking, the release answers nothing.
    const QPoint sobre = Pixel(cena->ObjetoPorNome("VolanteRecalque")->CaixaMundo().getCenter() +
                               Ogre::Vector3(0.38f, 0, 0));
    // Walking runs on the real clock (frames of a recording leave the camera alone).
    PassoFixo(false);
    const Ogre::Vector3 antes = camera->NoCamera()->_getDerivedPosition();
    QTest::mousePress(painel, Qt::LeftButton, Qt::NoModifier, sobre);
    for (int i = 0; i < 500 && camera->NoCamera()->_getDerivedPosition().distance(antes) < 0.05f; ++i) {
        QTest::qWait(10);
        Quadros(1);
    }
    EXPECT_GT(camera->NoCamera()->_getDerivedPosition().distance(antes), 0.05f) << "held, it walks";
    QTest::mouseRelease(painel, Qt::LeftButton, Qt::NoModifier, sobre);
    EXPECT_EQ(c->Documento().IndicePassoAtual(), 6) << "a walk is not an answer";

    Clicar("VolanteRecalque", Ogre::Vector3(0.38f, 0, 0));
    EXPECT_EQ(c->Documento().IndicePassoAtual(), 7) << "a click is";
    EXPECT_EQ(c->Documento().ObterTransicao(6)->tentativas, 0);
    EXPECT_EQ(c->Documento().ObterTransicao(6)->acertos, 0);
}

// The text window of step 3 is that step's only: choosing step 7 from the list hides it.
TEST_F(Aluno, JanelaDoPasso3SomeAoEscolherOPasso7)
{
    Janela()->Aula()->IrPara(2);
    AcaoJanela("actionPlayPause")->trigger();
    for (int i = 0; i < 60 && !Janela()->Popup()->PopupQtVisivel(); ++i)
        Quadros(1);
    ASSERT_TRUE(Janela()->Popup()->PopupQtVisivel());
    auto* lista = Janela()->findChild<QListWidget*>("listaPassosAula");
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(6)).center());
    EXPECT_EQ(c->Documento().IndicePassoAtual(), 6);
    EXPECT_FALSE(Janela()->Popup()->PopupQtVisivel());
    EXPECT_TRUE(Janela()->Popup()->JanelaPopup()->isHidden());
}

// Every step shows its words on a panel whose text stands out (contrast of at least
// 4.5:1, measured on the picture) and which covers no part the step animates.
TEST_F(Aluno, CadaPassoTemTextoLegivelQueNaoCobreAsPecas)
{
    for (int passo = 0; passo < c->Documento().NumeroPassos(); ++passo) {
        SCOPED_TRACE(passo + 1);
        Janela()->Aula()->IrPara(passo);
        AcaoJanela("actionPlayPause")->trigger();
        PainelPopup* popup = Janela()->Popup();
        for (int i = 0; i < 30 && !(popup->PopupOgreVisivel() && popup->AlfaTexto() >= 1); ++i)
            Quadros(1);
        ASSERT_TRUE(popup->PopupOgreVisivel());
        const QImage img = painel->CapturarImagem().toImage().convertToFormat(QImage::Format_RGB32);
        img.save(QStringLiteral("aluno_passo%1.png").arg(passo + 1));
        AcaoJanela("actionPlayPause")->trigger();
        EXPECT_FALSE(popup->Texto().empty());
        EXPECT_EQ(popup->Texto().find("  "), std::string::npos) << "single spaces";
        // The panel's pixels: the most common colour is its background, the darkest its text.
        const QRect quadro(20 + 4, 20 + 4, int(popup->LarguraFundo()) - 8, int(popup->AlturaFundo()) - 8);
        ASSERT_TRUE(QRect(QPoint(0, 0), img.size()).contains(quadro));
        QMap<QRgb, int> cores;
        std::vector<double> luz;
        for (int y = quadro.top(); y <= quadro.bottom(); ++y)
            for (int x = quadro.left(); x <= quadro.right(); ++x) {
                ++cores[img.pixel(x, y) & 0xF0F0F0];
                luz.push_back(Luminancia(img.pixel(x, y)));
            }
        const QRgb fundo = std::max_element(cores.begin(), cores.end()).key();
        std::sort(luz.begin(), luz.end());
        const double texto = luz[luz.size() / 200];
        const double fundoLuz = Luminancia(fundo | 0x080808);
        const double contraste = (std::max(texto, fundoLuz) + 0.05) / (std::min(texto, fundoLuz) + 0.05);
        EXPECT_GE(contraste, 4.5) << popup->Texto();
        // The parts the step animates are not under it.
        const MarcadoresPasso& m = c->Documento().ObterPasso(passo)->Marcadores();
        std::set<std::string> partes;
        for (int k = 0; k < m.NumeroAnimacoes(); ++k)
            if (ObjetoCena* o = cena->ObjetoPorNome(m.Animacao(k)->Nome()); o && o->Tipo() == ObjetoCena::Mesh)
                partes.insert(o->Nome());
        for (const std::string& parte : partes)
            EXPECT_FALSE(Area(parte.c_str()).intersects(QRect(20, 20, int(popup->LarguraFundo()), int(popup->AlturaFundo()))))
                << parte;
    }
}

// The viewing mode and the layout chosen are what the next start begins with.
TEST_F(Aluno, LayoutEModoLembrados)
{
    AcaoJanela("actionLivre")->trigger();
    EXPECT_TRUE(ModoAula::Lembrado());
    // What the program wrote is in the settings' file itself, where a new start reads it.
    {
        const QString arquivo = Preferencias().fileName();
        Preferencias().sync();
        ASSERT_TRUE(QFileInfo::exists(arquivo));
        EXPECT_EQ(QSettings(arquivo, QSettings::IniFormat).value(QStringLiteral("reproducao/modo")).toInt(), 3);
    }
    // As the program starts: the window in its authoring layout, then what was kept.
    Janela()->Aula()->Definir(false);
    AcaoJanela("actionGuiado")->setChecked(true);
    Janela()->Sessao()->DefinirModo(ControladorProjeto::Guiado);
    Janela()->RestaurarVisualizacao(false);
    EXPECT_TRUE(Janela()->Aula()->Ativo());
    EXPECT_TRUE(AcaoJanela("actionLivre")->isChecked());
    EXPECT_EQ(Janela()->Sessao()->ModoAtual(), 3);
    // Left through its command, the next start is the authoring layout.
    AcaoJanela("actionModoAula")->trigger();
    EXPECT_FALSE(ModoAula::Lembrado());
    Janela()->RestaurarVisualizacao(false);
    EXPECT_FALSE(Janela()->Aula()->Ativo());
    Janela()->RestaurarVisualizacao(ArgumentosInicio::Ler({"quorvane", "--aula", "licao.kzt"}).aula);
    EXPECT_TRUE(Janela()->Aula()->Ativo()) << "--aula asks for it";
}

// The command line of a window start: the lesson is the first argument that is no option;
// --aula or a package asks for the player layout, a lesson alone does not.
TEST(Inicio, ArgumentosDaJanela)
{
    struct Caso {
        QStringList argumentos;
        QString arquivo;
        bool aula;
    };
    const Caso casos[] = {
        {{"quorvane"}, "", false},
        {{"quorvane", "licao.kzt"}, "licao.kzt", false},
        {{"quorvane", "--aula", "licao.kzt"}, "licao.kzt", true},
        {{"quorvane", "licao.kzt", "--aula"}, "licao.kzt", true},
        {{"quorvane", "curso.kzp"}, "curso.kzp", true},
        {{"quorvane", "CURSO.KZP"}, "CURSO.KZP", true},
        {{"quorvane", "pasta.kzp/licao.kzt"}, "pasta.kzp/licao.kzt", false},
        {{"--aula"}, "", false},  // the program's own name is no option
    };
    for (const Caso& c : casos) {
        const ArgumentosInicio a = ArgumentosInicio::Ler(c.argumentos);
        EXPECT_EQ(a.arquivo, c.arquivo) << c.argumentos.join(' ').toStdString();
        EXPECT_EQ(a.aula, c.aula) << c.argumentos.join(' ').toStdString();
    }
}

} // namespace
