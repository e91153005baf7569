// The demo lesson that ships with the program, opened and played in the real window:
// pictures of its steps, its sounds through OpenAL's wave writer, and the three modes.
#include "audio/soundmanager.h"
#include "authoring/projeto/widgetprojeto.h"
#include "playback/formrelatorio.h"
#include "playback/painelpopup.h"
#include "project/passo.h"
#include "project/transicao.h"
#include "tests/app/dialogos_teste.h"
#include "tests/audio/ambiente_som.h"
#include "tests/authoring/projeto_teste.h"
#include "tests/scene/quadros_teste.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <set>
#include <chrono>
#include <thread>

namespace {

constexpr float kQuadro = 0.1f;

class Demo : public ProjetoTeste {
protected:
    void SetUp() override
    {
        ProjetoTeste::SetUp();
        painel->DefinirRenderizacaoAtiva(false);
        ASSERT_TRUE(Janela()->AbrirArquivoProjeto(QStringLiteral(QUORVANE_LICAO)));
        ASSERT_TRUE(gravador.registros.isEmpty()) << gravador.registros.first().texto.toStdString();
        // Every rendered frame is one tenth of a second of the lesson, as when recording.
        c->FrameListener()->DefinirPassoFixo(1 / kQuadro, true);
        Janela()->Popup()->DefinirPassoFixo(1 / kQuadro, true);
        cena->DefinirPassoFixo(kQuadro, true);
    }
    void TearDown() override
    {
        c->FrameListener()->DefinirPassoFixo(1 / kQuadro, false);
        Janela()->Popup()->DefinirPassoFixo(1 / kQuadro, false);
        cena->DefinirPassoFixo(kQuadro, false);
        Janela()->Popup()->EsconderPopupOgre();
        Janela()->Popup()->EsconderPopupQt();
        ProjetoTeste::TearDown();
    }
    // Renders n frames (each advancing the lesson one fixed step) and returns the last picture.
    QImage Avancar(int n)
    {
        for (int i = 0; i < n - 1; ++i)
            Ogre::Root::getSingleton().renderOneFrame();
        return painel->CapturarImagem().toImage();
    }
    // Plays until the step with that index is current (or a frame limit).
    void AteOPasso(int indice, int limite = 2000)
    {
        for (int i = 0; i < limite && c->IndicePassoAtual() != indice; ++i)
            Ogre::Root::getSingleton().renderOneFrame();
        ASSERT_EQ(c->IndicePassoAtual(), indice);
    }
    static bool Variada(const QImage& img)
    {
        QSet<QRgb> cores;
        for (int y = 0; y < img.height(); y += 8)
            for (int x = 0; x < img.width(); x += 8)
                cores.insert(img.pixel(x, y));
        return cores.size() > 20;
    }
    static double Diferenca(const QImage& a, const QImage& b, const QRect& r)
    {
        double soma = 0;
        int n = 0;
        for (int y = r.top(); y < r.bottom(); y += 4)
            for (int x = r.left(); x < r.right(); x += 4, ++n) {
                const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
                soma += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
            }
        return n ? soma / n : 0;
    }
};

TEST_F(Demo, LicaoCompletaAbreComTodosOsRecursos)
{
    EXPECT_EQ(c->NumeroPassos(), 9);
    EXPECT_EQ(p->NomeProjeto(), "bomba_centrifuga");
    for (const char* n : {"Base", "Motor", "Carcaca", "Rotor", "VolanteRecalque", "Ponteiro", "Agua"})
        EXPECT_NE(cena->ObjetoPorNome(n), nullptr) << n;
    EXPECT_NE(cena->ObjetoPorNome("Ponteiro")->Entidade()->getSkeleton(), nullptr);
    // Every marker kind and every transition kind.
    std::set<int> tipos, transicoes;
    for (int i = 0; i < c->NumeroPassos(); ++i) {
        const MarcadoresPasso& m = c->ObterPasso(i)->Marcadores();
        for (int k = 0; k < m.NumeroAnimacoes(); ++k)
            tipos.insert(m.Animacao(k)->Tipo());
        transicoes.insert(c->ObterTransicao(i)->Tipo());
    }
    EXPECT_EQ(tipos.size(), 11u);
    EXPECT_EQ(transicoes, (std::set<int>{TransicaoNormal, TransicaoFade, TransicaoMesh}));
    EXPECT_TRUE(cena->CeuVisivel());
    // Saved and opened again, the lesson reads the same.
    QTemporaryDir dir;
    const QString copia = dir.filePath("bomba_centrifuga.kzt");
    ASSERT_TRUE(p->SalvarProjeto(copia));
    QFile a(QStringLiteral(QUORVANE_LICAO)), b(copia);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    const QByteArray original = a.readAll(), salvo = b.readAll();
    EXPECT_EQ(original, salvo) << "opens, saves and reopens unchanged";
    if (original != salvo)
        QFile::copy(copia, "demo_salvo.kzt");
}

TEST_F(Demo, GuiadoAteOFimComImagens)
{
    const QRect centro(painel->width() / 4, painel->height() / 4, painel->width() / 2, painel->height() / 2);
    Janela()->on_actionPlayPause_triggered();
    const QImage inicio = Avancar(1);
    EXPECT_TRUE(Variada(inicio)) << "the first step's picture is not blank";
    // Step 1 at 6 s: the text panel is up.
    const QImage comPainel = Avancar(60);
    comPainel.save("demo_passo1.png");
    EXPECT_TRUE(Janela()->Popup()->PopupOgreVisivel());
    const QRect areaPainel(0, 0, painel->width() / 2, painel->height() / 4);
    EXPECT_GT(Diferenca(comPainel, Avancar(35), areaPainel), 5) << "the panel's area changes as it goes";
    // Step 2 ends in a fade: the screen is black at its end.
    AteOPasso(1);
    const QImage fade = Avancar(59);
    fade.save("demo_fade.png");
    EXPECT_LT(qGray(fade.pixel(fade.width() / 2, fade.height() / 2)), 40) << "dark at the fade";
    // The conditional step waits for the right part.
    AteOPasso(6);
    for (int i = 0; i < 120; ++i)
        Ogre::Root::getSingleton().renderOneFrame();
    EXPECT_EQ(c->IndicePassoAtual(), 6) << "it waits";
    p->ObjetoEscolhido("VolanteRecalque");
    EXPECT_EQ(c->IndicePassoAtual(), 7);
    Avancar(40).save("demo_passo8.png");
    AteOPasso(8);
    for (int i = 0; i < 80 && c->EstadoReproducao() != ControladorProjeto::Parado; ++i)
        Ogre::Root::getSingleton().renderOneFrame();
    EXPECT_EQ(c->EstadoReproducao(), ControladorProjeto::Parado) << "played to the end";
    EXPECT_TRUE(Variada(painel->CapturarImagem().toImage()));
    EXPECT_TRUE(gravador.registros.isEmpty());
    static_cast<void>(centro);
}

TEST_F(Demo, AutomaticoSegueSozinhoNoPassoCondicional)
{
    AcaoJanela("actionAutomatico")->trigger();
    p->MostrarPasso(6);
    Janela()->on_actionPlayPause_triggered();
    AteOPasso(7, 200);
}

TEST_F(Demo, LivreContaAsTentativasEMostraORelatorio)
{
    AcaoJanela("actionLivre")->trigger();
    p->MostrarPasso(6);
    Janela()->on_actionPlayPause_triggered();
    for (int i = 0; i < 100; ++i)
        Ogre::Root::getSingleton().renderOneFrame();
    ASSERT_EQ(c->IndicePassoAtual(), 6) << "waits for an answer";
    // A wrong part, then a click at the right part where the view shows it.
    p->ObjetoEscolhido("Motor");
    EXPECT_EQ(c->IndicePassoAtual(), 6);
    AcaoJanela("actionPivoMover")->trigger();
    const Ogre::Vector3 alvo = cena->ObjetoPorNome("VolanteRecalque")->CaixaMundo().getCenter();
    const QPointF t = Tela(alvo);
    QTest::mouseClick(painel, Qt::LeftButton, Qt::NoModifier,
                      QPoint(int(t.x() * painel->width()), int(t.y() * painel->height())));
    EXPECT_EQ(c->IndicePassoAtual(), 7) << "the right part goes on";
    const Transicao* condicional = c->ObterTransicao(6);
    EXPECT_EQ(condicional->tentativas, 2);
    EXPECT_EQ(condicional->acertos, 1);
    EXPECT_EQ(condicional->erros, 1);
    QString relatorio;
    QuandoAbrir([&](QDialog* d) {
        relatorio = static_cast<FormRelatorio*>(d)->Texto();
        d->reject();
    });
    AteOPasso(8, 300);
    for (int i = 0; i < 80 && relatorio.isEmpty(); ++i) {
        Ogre::Root::getSingleton().renderOneFrame();
        QCoreApplication::processEvents();
    }
    QTRY_VERIFY_WITH_TIMEOUT(!relatorio.isEmpty(), 5000);
    EXPECT_TRUE(relatorio.contains("Partir o motor")) << relatorio.toStdString();
}

TEST_F(Demo, NarracaoEMotorSaoOuvidos)
{
    ASSERT_FALSE(SoundManager::getSingleton().SemDispositivo());
    c->FrameListener()->DefinirPassoFixo(1 / kQuadro, false);
    cena->DefinirPassoFixo(kQuadro, false);
    const QString saida = QStringLiteral("saida.wav");
    auto ouvir = [&](double segundos) {
        const long de = AmbienteSom::QuadrosEscritos(saida);
        for (int i = 0; i < int(segundos / 0.05); ++i) {
            Quadro(0.05f);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return AmbienteSom::Medir(saida, de, AmbienteSom::QuadrosEscritos(saida)).Total();
    };
    EXPECT_LT(ouvir(0.3), 0.002) << "silent before playing";
    Janela()->on_actionPlayPause_triggered();
    EXPECT_GT(ouvir(2.0), 0.005) << "the narration is heard";
    Janela()->on_actionPlayPause_triggered();
    ouvir(0.3);
    // The motor in the step that starts it (its narration muted: only the object sound).
    p->MostrarPasso(6);
    c->ObterPasso(6)->Marcadores().RemoverAnimacoesTipo(SomNarracao);
    Janela()->on_actionPlayPause_triggered();
    EXPECT_GT(ouvir(2.0), 0.005) << "the motor is heard";
    Janela()->on_actionPlayPause_triggered();
}

} // namespace
