// What a learner and a publisher meet: the text window in films and clear of the
// learner's strip, the report and new steps in the interface's language, the manual in
// the program, the guided mode's report command, a film's questions and the window's
// recording with its sound.
#include "app/barraaluno.h"
#include "app/comandovideo.h"
#include "app/formbuscarapppdf.h"
#include "app/formmanual.h"
#include "app/idioma.h"
#include "app/modoaula.h"
#include "audio/soundmanager.h"
#include "base/localinterface.h"
#include "playback/formrelatorio.h"
#include "playback/painelpopup.h"
#include "project/propriedades.h"
#include "scene/cameracena.h"
#include "tests/app/filme_teste.h"
#include "tests/authoring/projeto_teste.h"
#include "video/composicaoquadro.h"
#include "playback/sessaoaluno.h"

#include <QDate>
#include <QDir>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <cmath>

namespace {

// The settings of this program are its own (remembered folders, the learner's name).
const bool configuracao = [] {
    static QTemporaryDir d;
    qputenv("XDG_CONFIG_HOME", d.path().toLocal8Bit());
    return true;
}();

const std::string S = "\xA8\xA8";

// What the X server shows in a rectangle of the screen: windows of their own included.
QImage CapturaTela(const QRect& r)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage().convertToFormat(
        QImage::Format_RGB888);
}

bool Amarelo(QRgb p)
{
    return std::abs(qRed(p) - 255) < 30 && std::abs(qGreen(p) - 249) < 30 && std::abs(qBlue(p) - 162) < 40;
}

// The text window's yellow rectangle in a picture, found from a corner inward along its
// edges (its text keeps off them); empty when the corner is not yellow.
QRect AreaAmarela(const QImage& img, QPoint canto)
{
    if (!img.rect().contains(canto) || !Amarelo(img.pixel(canto)))
        return {};
    int esquerda = canto.x(), topo = canto.y();
    while (esquerda > 0 && Amarelo(img.pixel(esquerda - 1, canto.y())))
        --esquerda;
    while (topo > 0 && Amarelo(img.pixel(canto.x(), topo - 1)))
        --topo;
    int direita = canto.x(), base = canto.y();
    while (direita + 1 < img.width() && Amarelo(img.pixel(direita + 1, canto.y())))
        ++direita;
    while (base + 1 < img.height() && Amarelo(img.pixel(canto.x(), base + 1)))
        ++base;
    return QRect(QPoint(esquerda, topo), QPoint(direita, base));
}

int Escuros(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += qGray(img.pixel(x, y)) < 80;
    return n;
}

// The share of pixels whose brightness is clearly apart in two pictures of one size.
double Diferenca(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return 1;
    int diferentes = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            diferentes += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 64;
    return double(diferentes) / (a.width() * a.height());
}

class Publicacao : public ProjetoTeste {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(configuracao);
        ProjetoTeste::SetUp();
    }
    void TearDown() override
    {
        Janela()->PassoFixo(false);
        Janela()->DefinirVideo(30, 3000);
        if (Janela()->Aula()->Ativo())
            AcaoJanela("actionModoAula")->trigger();
        Janela()->setGeometry(30, 30, 1400, 850);
        Janela()->Popup()->EsconderPopupOgre();
        Janela()->Popup()->EsconderPopupQt();
        Janela()->DialogoManual()->close();
        Idioma::Instalar(Idioma::Portugues);
        ProjetoTeste::TearDown();
    }
    void AbrirDemo() { ASSERT_TRUE(Janela()->AbrirArquivoProjeto(QStringLiteral(QUORVANE_LICAO))); }
    // Plays in the automatic mode at a fixed frame time, frame by frame, until `condicao` holds.
    template <typename F>
    bool TocarAte(F condicao, int limite = 400)
    {
        for (int i = 0; i < limite && !condicao(); ++i)
            painel->RenderizarQuadro(0.1f);
        QCoreApplication::processEvents();
        return condicao();
    }
    void Automatico(int passo)
    {
        Janela()->DefinirVideo(10, 3000);
        Janela()->Sessao()->DefinirModo(ControladorProjeto::Automatico);
        c->IrParaPasso(passo, true, true, true);
        Janela()->PassoFixo(true);
        Janela()->Sessao()->TocarPausar(true);
    }
    PastaTeste pasta;
};

// The demo's film at 17 s holds step 3's text window: the same picture the X server shows
// of the window itself, at the view's foot on the right.
TEST_F(Publicacao, FilmeDaDemoTemAJanelaDeTextoDoPasso3)
{
    AbrirDemo();
    // A view of even size: the film is the view itself, pixel for pixel.
    for (int i = 0; i < 4 && (painel->width() % 2 || painel->height() % 2); ++i) {
        Janela()->resize(Janela()->width() + painel->width() % 2, Janela()->height() + painel->height() % 2);
        QTest::qWait(50);
    }
    const QSize tamanho = painel->TamanhoVideo();
    ASSERT_EQ(tamanho, painel->size());
    OpcoesCodificacao o;
    o.largura = tamanho.width();
    o.altura = tamanho.height();
    o.quadrosPorSegundo = 10;
    o.qualidade = 10;
    const QString filme = pasta.Caminho(QStringLiteral("demo.mp4"));
    QString erro;
    ASSERT_TRUE(GerarVideo(*Janela(), filme, o, true, {}, &erro, nullptr, 171)) << erro.toStdString();
    const QImage quadro = Quadro(filme, 170);
    ASSERT_EQ(quadro.size(), tamanho);
    quadro.save(QStringLiteral("filme_17s.png"));
    // Its place in the film: the view's bottom-right corner.
    const int m = PainelPopup::kMargemJanela + 2;
    const QRect noFilme = AreaAmarela(quadro, QPoint(tamanho.width() - 1 - m, tamanho.height() - 1 - m));
    ASSERT_FALSE(noFilme.isEmpty()) << "the text window is in the film";

    // The window playing to the same moment: the text window fully shown.
    Automatico(0);
    PainelPopup* popup = Janela()->Popup();
    ASSERT_TRUE(TocarAte([&] { return c->Documento().IndicePassoAtual() == 2 && popup->OpacidadeJanela() >= 1; }));
    QWidget* janelaTexto = popup->JanelaPopup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(janelaTexto));
    QTest::qWait(50);
    EXPECT_TRUE(QString::fromLatin1(popup->TextoQt().c_str()).startsWith("Partir com o recalque fechado"));
    const QRect naTela = janelaTexto->frameGeometry();
    const QImage capturada = CapturaTela(naTela);
    capturada.save(QStringLiteral("janela_texto_tela.png"));
    ASSERT_GT(Escuros(capturada), 100) << "the capture shows the window's text";
    EXPECT_NEAR(noFilme.width(), naTela.width(), 3);
    EXPECT_NEAR(noFilme.height(), naTela.height(), 3);
    // Where it stands over the view: the same distance from the view's right edge.
    const int naVistaDireita = naTela.right() - painel->mapToGlobal(QPoint(0, 0)).x();
    EXPECT_NEAR(noFilme.right(), naVistaDireita, 3);
    // The best of the alignments a pixel apart: the two are placed by rounding apart.
    double diferenca = 1;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            diferenca = std::min(
                diferenca, Diferenca(quadro.copy(QRect(noFilme.topLeft() + QPoint(dx, dy), capturada.size())), capturada));
    std::printf("janela de texto: filme %dx%d em (%d,%d), tela %dx%d; pixels diferentes %.4f\n", noFilme.width(),
                noFilme.height(), noFilme.x(), noFilme.y(), naTela.width(), naTela.height(), diferenca);
    EXPECT_LT(diferenca, 0.01);
}

// The report in English in the English interface, saved so too; the Portuguese one as designed.
TEST_F(Publicacao, RelatorioNoIdiomaDaInterface)
{
    AbrirDemo();
    FormRelatorio::DefinirNomeAluno(QStringLiteral("Ana"));
    Transicao* t = c->Documento().ObterTransicao(6);
    ASSERT_EQ(t->Tipo(), TransicaoCondicional);
    t->tentativas = 3;
    t->acertos = 1;
    t->erros = 2;
    const QString rotulo7 = QString::fromLatin1(p->RotuloPasso(6).c_str());
    const QString rotulo8 = QString::fromLatin1(p->RotuloPasso(7).c_str());
    FormRelatorio* relatorio = Janela()->Sessao()->Relatorio();
    auto texto = [&] {
        relatorio->AtualizarTexto();
        return relatorio->Texto();
    };
    const QString portugues = QString::fromUtf8("Usuário Ana\n") +
                              LocalInterface().toString(QDate::currentDate(), QLocale::LongFormat) +
                              QString::fromUtf8("\nLição: bomba_centrifuga\n\nTaxa de acerto: 33.3333%\nTentativas: 3\n\n") +
                              rotulo7 + " --> " + rotulo8 + "\nTentativas: 3\nAcertos: 1\nErros: 2";
    EXPECT_EQ(texto(), portugues);

    ASSERT_TRUE(Idioma::Instalar(Idioma::Ingles));
    const QString ingles = "User Ana\n" + LocalInterface().toString(QDate::currentDate(), QLocale::LongFormat) +
                           "\nLesson: bomba_centrifuga\n\nSuccess rate: 33.3333%\nAttempts: 3\n\n" + rotulo7 + " --> " +
                           rotulo8 + "\nAttempts: 3\nRight: 1\nWrong: 2";
    EXPECT_EQ(texto(), ingles);
    // Saved as shown.
    const QString arquivo = pasta.Caminho(QStringLiteral("relatorio.txt"));
    gravador.arquivos << arquivo;
    relatorio->on_pushButtonSalvar_clicked();
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), ingles);
    // No name yet: the placeholder in the interface's language.
    FormRelatorio::DefinirNomeAluno(QString());
    EXPECT_TRUE(texto().startsWith("User Name\n"));
    ASSERT_TRUE(Idioma::Instalar(Idioma::Portugues));
    EXPECT_TRUE(texto().startsWith("Usuário Nome\n"));
}

// A new lesson's first step, and a new step, are named in the interface's language.
TEST_F(Publicacao, PassosNovosNoIdiomaDaInterface)
{
    EXPECT_EQ(p->RotuloPasso(0), "Passo 1");
    ASSERT_TRUE(Idioma::Instalar(Idioma::Ingles));
    Janela()->on_actionNovoProjeto_triggered();
    ASSERT_EQ(c->Documento().NumeroPassos(), 1);
    EXPECT_EQ(p->RotuloPasso(0), "Step 1");
    // The step dialog proposes the next one's name the same way.
    gravador.textos.clear();
    Janela()->on_actionAdicionarPasso_triggered();
    ASSERT_EQ(gravador.textosPropostos.size(), 1);
    EXPECT_EQ(gravador.textosPropostos[0], "Step 2");
    ASSERT_EQ(c->Documento().NumeroPassos(), 1) << "no answer: no step";
    ASSERT_TRUE(Idioma::Instalar(Idioma::Portugues));
    Janela()->on_actionNovoProjeto_triggered();
    EXPECT_EQ(p->RotuloPasso(0), "Passo 1");
}

// Help › manual opens inside the program, in the interface's language, pictures and all,
// with no PDF viewer at all.
TEST_F(Publicacao, ManualAbreNoProgramaSemLeitorDePdf)
{
    const QString aplicativo = Janela()->DialogoAppPDF()->Aplicativo();
    Janela()->DialogoAppPDF()->DefinirAplicativo(QString());
    const QByteArray caminho = qgetenv("PATH");
    qputenv("PATH", "");
    for (const bool ingles : {false, true}) {
        SCOPED_TRACE(ingles);
        ASSERT_TRUE(Idioma::Instalar(ingles ? Idioma::Ingles : Idioma::Portugues));
        Idioma::Definir(ingles ? Idioma::Ingles : Idioma::Portugues);
        AcaoJanela("actionManualUsuario")->trigger();
        EXPECT_TRUE(gravador.registros.isEmpty()) << (gravador.registros.isEmpty() ? "" : gravador.registros[0].texto.toStdString());
        FormManual* manual = Janela()->DialogoManual();
        ASSERT_TRUE(EsperarAte([&] { return manual->isVisible(); }, 5000));
        const QString texto = manual->Texto()->toPlainText();
        EXPECT_TRUE(texto.startsWith(ingles ? "Quorvane User Manual" : QString::fromUtf8("Manual do Usuário do Quorvane")))
            << texto.left(80).toStdString();
        EXPECT_TRUE(manual->Arquivo().endsWith(ingles ? "manual_en.md" : "/manual.md"));
        const QVariant imagem = manual->Texto()->document()->resource(QTextDocument::ImageResource,
                                                                      QUrl(QStringLiteral("imagens/editar.png")));
        EXPECT_FALSE(imagem.value<QImage>().isNull() && imagem.value<QPixmap>().isNull()) << "its pictures load";
        manual->grab().save(ingles ? QStringLiteral("manual_en.png") : QStringLiteral("manual.png"));
        manual->close();
    }
    qputenv("PATH", caminho);
    Idioma::Definir(Idioma::Portugues);
    Janela()->DialogoAppPDF()->DefinirAplicativo(aplicativo);
}

// The report command outside the free mode says why there is none; the report is saved
// beside the lesson, or in the user's documents, never in the program's folder.
TEST_F(Publicacao, RelatorioForaDoModoLivreEPastaDoRelatorio)
{
    for (const char* modo : {"actionGuiado", "actionAutomatico"}) {
        AcaoJanela(modo)->trigger();
        gravador.registros.clear();
        AcaoJanela("actionSalvarRelatorioAvaliacao")->trigger();
        ASSERT_EQ(gravador.registros.size(), 1) << modo;
        EXPECT_EQ(gravador.registros[0].icone, QMessageBox::Information);
        EXPECT_EQ(gravador.registros[0].titulo, QString::fromUtf8("Relatório de avaliação"));
        EXPECT_TRUE(gravador.registros[0].texto.contains("modo livre")) << gravador.registros[0].texto.toStdString();
    }
    // Beside the lesson's file.
    const QString licao = pasta.Caminho(QStringLiteral("aula.kzt"));
    ASSERT_TRUE(p->SalvarProjeto(licao));
    ASSERT_TRUE(Janela()->AbrirArquivoProjeto(licao));
    gravador.arquivos << QString();
    Janela()->Sessao()->Relatorio()->on_pushButtonSalvar_clicked();
    ASSERT_EQ(gravador.diretorios.size(), 1);
    EXPECT_EQ(QFileInfo(gravador.diretorios[0]).absolutePath(), QFileInfo(licao).absolutePath());
    // No file: the documents folder (or the home folder), never the working folder.
    Janela()->on_actionNovoProjeto_triggered();
    gravador.arquivos << QString();
    Janela()->Sessao()->Relatorio()->on_pushButtonSalvar_clicked();
    ASSERT_EQ(gravador.diretorios.size(), 2);
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString pastaProposta = QFileInfo(gravador.diretorios[1]).absolutePath();
    EXPECT_TRUE(pastaProposta == documentos || pastaProposta == QDir::homePath()) << pastaProposta.toStdString();
    EXPECT_NE(pastaProposta, QDir::currentPath());
}

// In the player layout the text window stands inside the view, above the learner's strip and
// off the step list, at both screen sizes; a long text wraps inside the view.
TEST_F(Publicacao, JanelaDeTextoNaoCobreAFaixaDoAluno)
{
    AbrirDemo();
    AcaoJanela("actionModoAula")->trigger();
    ASSERT_TRUE(Janela()->Aula()->Ativo());
    PainelPopup* popup = Janela()->Popup();
    QWidget* janelaTexto = popup->JanelaPopup();
    BarraAluno* barra = Janela()->Aluno();
    auto* lista = Janela()->findChild<QListWidget*>("listaPassosAula");
    ASSERT_NE(lista, nullptr);
    auto global = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    for (const QSize tamanho : {QSize(1280, 720), QSize(1600, 900)}) {
        SCOPED_TRACE(tamanho.width());
        Janela()->setGeometry(QRect(QPoint(0, 0), tamanho));
        QTest::qWait(50);
        // Step 3's window, as the lesson shows it.
        Automatico(2);
        ASSERT_TRUE(TocarAte([&] { return popup->OpacidadeJanela() >= 1; }));
        barra->Atualizar();
        ASSERT_TRUE(barra->isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(janelaTexto));
        QTest::qWait(50);
        const QRect texto = janelaTexto->frameGeometry(), faixa = global(barra), vista = global(painel);
        EXPECT_FALSE(texto.intersects(faixa)) << "the strip stays readable";
        EXPECT_FALSE(texto.intersects(global(lista))) << "so does the step list";
        EXPECT_TRUE(vista.contains(texto));
        CapturaTela(QRect(QPoint(0, 0), tamanho)).save(QStringLiteral("aula_passo3_%1.png").arg(tamanho.width()));

        // The question of step 7 in the strip and a long text window at once.
        c->Parar(false);
        Automatico(6);
        Janela()->Sessao()->DefinirModo(ControladorProjeto::Guiado);
        c->AlternarPlayPause(true, true, false);
        c->AlternarPlayPause(true, true, false);
        ASSERT_TRUE(TocarAte([&] { return c->AguardandoResposta(); }));
        popup->EstadoInicialPopupQt(
            "VISIBILIDADE_POPUP_QT&&true" + S +
            "TEXTO_POPUP_QT&&Antes de partir o motor confira que a carca\xE7a est\xE1 cheia de \xE1gua, que a "
            "v\xE1lvula de suc\xE7\xE3o est\xE1 aberta e que a de recalque est\xE1 fechada; s\xF3 ent\xE3o "
            "ligue a chave.");
        barra->Atualizar();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(janelaTexto));
        QTest::qWait(50);
        EXPECT_EQ(barra->TextoMensagem(), BarraAluno::TextoPergunta());
        const QRect longo = janelaTexto->frameGeometry();
        EXPECT_FALSE(longo.intersects(global(barra)));
        EXPECT_TRUE(global(painel).contains(longo)) << "wrapped inside the view, not cut";
        EXPECT_GT(longo.height(), 60) << "more than one line";
        CapturaTela(QRect(QPoint(0, 0), tamanho)).save(QStringLiteral("aula_pergunta_%1.png").arg(tamanho.width()));
        c->Parar(false);
        popup->EsconderPopupQt();
    }
}

// A film of a question step holds the question in the strip's words, the right part flashing
// green; without questions the film goes straight on.
TEST_F(Publicacao, FilmeDeUmaPerguntaMostraAPerguntaEAResposta)
{
    ObjetoCena* a = Peca("A", Ogre::Vector3(0, 0, 0));
    ASSERT_NE(a, nullptr);
    MarcadoresPasso& inicio = c->Documento().ObterPasso(0)->Marcadores();
    inicio.AdicionarEstadoInicial("A", "ESCALA_OBJETO&&4 4 4", Escala);
    inicio.AdicionarEstadoInicial(camera->Nome(), "POSICAO_CAMERA&&0 0 16" + S + "POSICAO_ALVO&&0 0 0", Camera);
    DigitarNoCampo("doubleSpinBoxTempo", "1");
    c->Documento().ObterTransicao(0)->DefinirTipo(TransicaoCondicional);
    c->Documento().ObterTransicao(0)->TextoParaObjetos("A");
    NovoPasso("Depois");
    ASSERT_EQ(c->Documento().NumeroPassos(), 2);
    DigitarNoCampo("doubleSpinBoxTempo", "1");
    OpcoesCodificacao o;
    o.largura = 480;
    o.altura = 360;
    o.quadrosPorSegundo = 10;
    o.qualidade = 10;
    const QString com = pasta.Caminho(QStringLiteral("com.mp4")), sem = pasta.Caminho(QStringLiteral("sem.mp4"));
    QString erro;
    int quadrosCom = 0, quadrosSem = 0;
    ASSERT_TRUE(GerarVideo(*Janela(), com, o, true, {}, &erro, &quadrosCom)) << erro.toStdString();
    ASSERT_TRUE(GerarVideo(*Janela(), sem, o, true, {}, &erro, &quadrosSem, 0, {}, false)) << erro.toStdString();
    EXPECT_EQ(c->EsperaPergunta(), 0) << "the window plays as before afterwards";
    // One second, the question's three, one second.
    EXPECT_NEAR(quadrosCom, 50, 1);
    EXPECT_NEAR(quadrosSem, 20, 1);

    const QImage antes = Quadro(com, 5), pergunta = Quadro(com, 25), semPergunta = Quadro(sem, 15);
    pergunta.save(QStringLiteral("filme_pergunta.png"));
    const int faixa = ComposicaoQuadro::AlturaFaixa(360);
    auto amarelos = [&](const QImage& img) {
        int n = 0;
        for (int y = 360 - faixa; y < 360; ++y)
            for (int x = 0; x < 480; ++x) {
                const QRgb px = img.pixel(x, y);
                n += qRed(px) > 180 && qGreen(px) > 150 && qBlue(px) < 140;
            }
        return n;
    };
    auto verdes = [&](const QImage& img) {
        int n = 0;
        for (int y = 90; y < 270; ++y)
            for (int x = 150; x < 330; ++x) {
                const QRgb px = img.pixel(x, y);
                n += qGreen(px) > 120 && qGreen(px) - std::max(qRed(px), qBlue(px)) > 70;
            }
        return n;
    };
    EXPECT_GT(amarelos(pergunta), 100) << "the question's words at the foot";
    EXPECT_EQ(amarelos(antes), 0);
    EXPECT_EQ(amarelos(semPergunta), 0);
    EXPECT_GT(verdes(pergunta), verdes(antes) + 2000) << "the right part flashes green";
    EXPECT_LT(verdes(semPergunta), 500);
}

// The window's recording has the lesson's sound: silent where nothing plays, loud where
// the narration is; the view's sound comes back to the device afterwards.
TEST_F(Publicacao, GravacaoDaJanelaTemSom)
{
    ObjetoCena* a = Peca("A", Ogre::Vector3(-6, 0, 0));
    ASSERT_NE(a, nullptr);
    DigitarNoCampo("doubleSpinBoxTempo", "2");
    NovoPasso("Falar");
    ASSERT_EQ(c->Documento().NumeroPassos(), 2);
    DigitarNoCampo("doubleSpinBoxTempo", "2");
    p->AdicionarMarcadorPainel(12, "", "NOME_SOM_NARRACAO&&narracao_1.wav" + S + "DELAY_SOM_NARRACAO&&0.5" + S +
                                           "TEMPO_SOM_NARRACAO&&1.5" + S + "LOOP_SOM_NARRACAO&&false",
                               false);
    c->IrParaPasso(0, true, true, true);
    painel->DefinirRenderizacaoAtiva(true);
    Janela()->DefinirVideo(25, 3000);
    const QString filme = pasta.Caminho(QStringLiteral("gravado.mp4"));
    gravador.arquivos << filme;
    AcaoJanela("actionGravaVideo")->setChecked(true);
    ASSERT_TRUE(painel->EstaGravando());
    ASSERT_TRUE(SoundManager::getSingletonPtr()->SaidaEmMemoria()) << "the sound goes into the film meanwhile";
    // The recording ends with the lesson.
    ASSERT_TRUE(EsperarAte([&] { return !AcaoJanela("actionGravaVideo")->isChecked(); }, 600000));
    painel->DefinirRenderizacaoAtiva(false);
    EXPECT_FALSE(SoundManager::getSingletonPtr()->SaidaEmMemoria());
    ASSERT_TRUE(QFile::exists(filme)) << (gravador.registros.isEmpty() ? "" : gravador.registros.last().texto.toStdString());
    EXPECT_EQ(Fluxo(filme, "a:0", "codec_name").value("codec_name"), "aac");
    const double silencio = VolumeFilme(filme, 0.2, 1.8), fala = VolumeFilme(filme, 2.8, 3.9);
    std::printf("volume da gravação: silêncio %.5f, narração %.5f\n", silencio, fala);
    EXPECT_LT(silencio, 0.002);
    EXPECT_GT(fala, 0.02);
}

} // namespace
