// Getting pictures and documents out: video settings (recording has tests of its own),
// still images, printing to PDF, and the lesson documents in an external viewer.
#include "app/formbuscarapppdf.h"
#include "app/formconfigvideo.h"
#include "base/mensagens.h"
#include "base/processos.h"
#include "scene/painelogreqt.h"
#include "tests/app/dialogos_teste.h"
#include "tests/app/janela_teste.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// These tests drive the real window through its menu actions and judge the outcome from what lands
// on disk and from the window's getters. Each handler given to QuandoAbrir is set before the
// action that opens its dialog, and a Mensagens::Gravador supplies the chosen file names and
// records the messages. The window's settings and the process's working folder outlast a single
// test, so the fixtures put back what their tests change.
class Saida : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The limits test leaves 25 and 800 behind, yet expects to find 30 and 3000 when its
        // dialog opens.
        Janela()->DefinirVideo(30, 3000);
    }
};

TEST_F(Saida, LimitesDasConfiguracoesDeVideo)
{
    FormConfigVideo* f = Janela()->DialogoConfigVideo();
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Gravação de vídeo"));
    EXPECT_EQ(f->size(), QSize(207, 180));
    QuandoAbrir([](QDialog* d) {
        auto* fps = d->findChild<QSpinBox*>("spinBoxFPS");
        auto* bits = d->findChild<QSpinBox*>("spinBoxBitRate");
        EXPECT_EQ(fps->value(), 30);
        EXPECT_EQ(bits->value(), 3000);
        // A QSpinBox moves an out-of-range value to the nearest bound instead of ignoring it, so 0
        // gives 1 here and not the earlier 30.
        fps->setValue(0);
        EXPECT_EQ(fps->value(), 1) << "0 is refused";
        fps->setValue(61);
        EXPECT_EQ(fps->value(), 60) << "61 is refused";
        bits->setValue(5001);
        EXPECT_EQ(bits->value(), 5000) << "above 5000 is refused";
        // Both values lie within the limits and differ from the starting 30 and 3000, so the
        // getters can return them only if accepting carried them over.
        fps->setValue(25);
        bits->setValue(800);
        d->accept();
    });
    AcaoJanela("actionConfigVideo")->trigger();
    EXPECT_EQ(Janela()->QuadrosPorSegundo(), 25);
    EXPECT_EQ(Janela()->TaxaBits(), 800);
    QuandoAbrir([](QDialog* d) {
        // 10 is a valid rate, so only the rejection can explain why 25 is still there afterwards.
        d->findChild<QSpinBox*>("spinBoxFPS")->setValue(10);
        d->reject();
    });
    AcaoJanela("actionConfigVideo")->trigger();
    EXPECT_EQ(Janela()->QuadrosPorSegundo(), 25) << "Cancel keeps the settings";
}

TEST_F(Saida, ImagemSempreEmPng)
{
    QTemporaryDir dir;
    Mensagens::Gravador caixas;
    // The name asks for a JPEG on purpose: a writer that chose its format by extension would fail
    // the signature check below.
    caixas.arquivos << dir.filePath("vista.jpg");
    AcaoJanela("actionSalvarImagem")->trigger();
    QFile f(dir.filePath("vista.jpg"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    f.close();
    // The format is given explicitly because the extension contradicts the content. Equal sizes
    // show that the view was saved unscaled.
    QImage img(dir.filePath("vista.jpg"), "PNG");
    EXPECT_EQ(img.size(), Janela()->Painel()->size());
}

TEST_F(Saida, ImprimirNumPdf)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("vista.pdf");
    {
        Mensagens::Gravador caixas;
        caixas.arquivos << pdf;
        AcaoJanela("actionImprimir")->trigger();
    }
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(4), QByteArray("%PDF"));
    f.close();
    // The page as a picture: the view's grey from the top-left corner, as wide as the
    // page allows with its aspect kept, white below it.
    ASSERT_EQ(QProcess::execute(QStringLiteral("pdftoppm"), {"-png", "-r", "50", "-singlefile", pdf, dir.filePath("pagina")}), 0);
    // With -singlefile, pdftoppm adds only ".png" to the prefix and no page number, hence this
    // name.
    const QImage pagina(dir.filePath("pagina.png"));
    ASSERT_FALSE(pagina.isNull());
    pagina.save(QStringLiteral("impressao.png"));  // kept to be looked at
    // Each channel may differ from 77 by up to 11, which leaves room for rendering differences
    // while white, at 255, stays far outside.
    auto cinza = [&](int x, int y) {
        const QColor c = pagina.pixelColor(x, y);
        return std::abs(c.red() - 77) < 12 && std::abs(c.green() - 77) < 12 && std::abs(c.blue() - 77) < 12;
    };
    int largura = 0, altura = 0;
    // Counting starts a little inside the page to get past its blank margin: a page of 413 by 585
    // pixels gives 41 and 29.
    const int x0 = pagina.width() / 10, y0 = pagina.height() / 20;
    // The bound is tested before the pixel is read, so a picture reaching the page's edge ends the
    // count without an invalid coordinate.
    while (x0 + largura < pagina.width() && cinza(x0 + largura, y0 + 5))
        ++largura;
    while (y0 + altura < pagina.height() && cinza(x0 + 5, y0 + altura))
        ++altura;
    ASSERT_GT(largura, 0) << "the picture starts at the page's top left";
    const QSize vista = Janela()->Painel()->size();
    const double proporcao = double(vista.width()) / vista.height();
    // Measured from inside the picture; its full size is a margin larger.
    EXPECT_GT(largura, pagina.width() / 2);
    // Adding x0 and y0 back gives the far edges measured from the page's corner, margin included,
    // so the ratio is only approximate. For a view of 800 by 600 it may be off by about 0.13 from
    // 1.33.
    EXPECT_NEAR(double(largura + x0) / double(altura + y0), proporcao, 0.1 * proporcao);
    EXPECT_FALSE(cinza(pagina.width() / 2, pagina.height() - 10)) << "white below the picture";
}

// Only the roteiro document exists in this temporary tree; the test for absent documents relies on
// the others being missing.
class Documentos : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both old values are saved before anything can fail, because googletest runs TearDown
        // even after a fatal failure in SetUp.
        anterior = QDir::currentPath();
        aplicativo = Janela()->DialogoAppPDF()->Aplicativo();
        // The documents only under "../../media" of the working folder.
        QDir().mkpath(raiz.filePath("a/b"));
        QDir().mkpath(raiz.filePath("media/roteiro"));
        QFile doc(raiz.filePath(QString::fromUtf8("media/roteiro/Roteiro de Experiência.pdf")));
        ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
        doc.write("%PDF-1.4\n");
        doc.close();
        // From a/b, "../../media" leads to the media folder made above.
        QDir::setCurrent(raiz.filePath("a/b"));
    }
    void TearDown() override
    {
        // The process must leave the temporary tree before raiz, destroyed after TearDown, deletes
        // it.
        QDir::setCurrent(anterior);
        Janela()->DialogoAppPDF()->DefinirAplicativo(aplicativo);
    }
    QTemporaryDir raiz;
    QString anterior, aplicativo;
};

TEST_F(Documentos, VisualizadorRecebeODocumentoComoUnicoArgumento)
{
    const QString registro = raiz.filePath("chamadas.txt");
    const QString script = raiz.filePath("visualizador.sh");
    {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Each run appends its argument count and first argument. The document's name has spaces,
        // so a path split at them would log 3 instead of 1.
        f.write(("#!/bin/sh\necho \"$#|$1\" >> '" + registro + "'\n").toUtf8());
        f.close();
        // The script is started directly, so it needs the execute bit, and it is closed by then
        // because Linux won't execute a file still open for writing.
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    Janela()->DialogoAppPDF()->DefinirAplicativo(script);
    AcaoJanela("actionRoteiro")->trigger();
    AcaoJanela("actionRoteiro")->trigger();
    QStringList linhas;
    // The viewers are separate processes that may write late, so the log is reread every 25 ms,
    // for about 5 seconds at most. On a timeout the comparison below fails and shows what arrived.
    for (int i = 0; i < 200 && linhas.size() < 2; ++i) {
        QTest::qWait(25);
        QFile f(registro);
        if (f.open(QIODevice::ReadOnly))
            linhas = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    const QString esperado = QString::fromUtf8("1|../../media/roteiro/Roteiro de Experiência.pdf");
    EXPECT_EQ(linhas, QStringList({esperado, esperado})) << "two requests, two viewers";
}

TEST_F(Documentos, SemVisualizadorAvisaEAbreOEscolhedor)
{
    Janela()->DialogoAppPDF()->DefinirAplicativo(QString());
    bool escolhedor = false;
    QuandoAbrir([&](QDialog* d) {
        // The flag stays false if no dialog opens, so the last check covers both the opening and
        // which dialog it was.
        escolhedor = d->objectName() == QStringLiteral("FormBuscarAppPDF");
        d->reject();
    });
    Mensagens::Gravador caixas;
    AcaoJanela("actionRoteiro")->trigger();
    ASSERT_EQ(caixas.registros.size(), 1);
    EXPECT_EQ(caixas.registros[0].titulo, QStringLiteral("Aviso"));
    EXPECT_EQ(caixas.registros[0].texto, QString::fromUtf8("Não foi possível encontrar um aplicativo para exibir o arquivo PDF"));
    EXPECT_TRUE(escolhedor);
}

TEST_F(Documentos, DocumentoAusente)
{
    // With a viewer set, the one message expected can only concern the document.
    Janela()->DialogoAppPDF()->DefinirAplicativo(QStringLiteral("/bin/true"));
    Mensagens::Gravador caixas;
    AcaoJanela("actionReferencialTeorico")->trigger();
    ASSERT_EQ(caixas.registros.size(), 1);
    EXPECT_EQ(caixas.registros[0].texto,
              QString::fromUtf8("Não foi possível encontrar o arquivo: \"ReferencialTeorico - Sistemas de Bombeamento.pdf\""));
    // The manual is read in the program: without its text, the same message names it.
    caixas.registros.clear();
    AcaoJanela("actionManualUsuario")->trigger();
    ASSERT_EQ(caixas.registros.size(), 1);
    EXPECT_EQ(caixas.registros[0].texto, QString::fromUtf8("Não foi possível encontrar o arquivo: \"manual.md\""));
}

TEST_F(Documentos, EscolhedorAceitoSemNovaEscolhaMantemOVisualizador)
{
    FormBuscarAppPDF* f = Janela()->DialogoAppPDF();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Aplicativo PDF"));
    f->DefinirAplicativo(QStringLiteral("/usr/bin/leitor"));
    QuandoAbrir([](QDialog* d) {
        EXPECT_EQ(d->findChild<QLineEdit*>("lineEditCaminho")->text(), QStringLiteral("/usr/bin/leitor"));
        EXPECT_TRUE(d->findChild<QLineEdit*>("lineEditCaminho")->isReadOnly());
        d->accept();
    });
    f->Mostrar();
    EXPECT_EQ(f->Aplicativo(), QStringLiteral("/usr/bin/leitor"));
    // A pick, accepted, becomes the viewer.
    Mensagens::Gravador caixas;
    // This answers the file chooser behind the tool button, so it must be queued before the
    // handler clicks it.
    caixas.arquivos << QStringLiteral("/opt/outro/leitor");
    QuandoAbrir([](QDialog* d) {
        d->findChild<QToolButton*>("toolButtonCaminho")->click();
        d->accept();
    });
    f->Mostrar();
    EXPECT_EQ(f->Aplicativo(), QStringLiteral("/opt/outro/leitor"));
}

} // namespace
