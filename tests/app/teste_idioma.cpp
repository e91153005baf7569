// The window built in English, as the program builds it when the setting or the system says so.
#include "app/tabelaacoes.h"
#include "app/telainicial.h"
#include "tests/app/janela_teste.h"

#include <QDockWidget>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QStringList TitulosMenus(QMenuBar* barra)
{
    QStringList r;
    for (QAction* a : barra->actions())
        r << a->text();
    return r;
}

TEST(Ingles, MenusComandosEJanelas)
{
    EXPECT_EQ(TitulosMenus(Janela()->menuBar()), (QStringList{"File", "Edit", "Navigation", "Tools", "View", "Settings", "Help"}));
    EXPECT_EQ(Filho<QMenu>("menuAbrirRecente")->title(), "Open recent");
    EXPECT_EQ(Filho<QMenu>("menuModoVisualizacao")->title(), "Viewing mode");
    EXPECT_EQ(Filho<QDockWidget>("dockWidgetLinhaTempo")->windowTitle(), "Timeline");
    EXPECT_EQ(Filho<QDockWidget>("dockWidgetProjeto")->windowTitle(), "Step list");
    EXPECT_EQ(AcaoJanela("actionExibirGuias")->text(), "Grid and axes");
    // Open answers the Ctrl+O everyone knows, and still the designed Ctrl+A.
    EXPECT_EQ(AcaoJanela("actionAbrirProjeto")->shortcuts(),
              (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+A")), QKeySequence(QStringLiteral("Ctrl+O"))}));
    // Every command of the window in English: none left as written in Portuguese but the
    // one that reads the same in both.
    QStringList emPortugues;
    for (int i = 0; i < kNumeroAcoes; ++i) {
        const DefinicaoAcao& d = kTabelaAcoes[i];
        const QString texto = AcaoJanela(d.nome)->text();
        if (texto == QString::fromUtf8(d.texto) && texto != "Play/Pause")
            emPortugues << texto;
    }
    EXPECT_TRUE(emPortugues.isEmpty()) << emPortugues.join(", ").toStdString();
    EXPECT_EQ(AcaoJanela("actionAbrirProjeto")->text(), "Open project");
    EXPECT_EQ(AcaoJanela("actionSalvarEstadoInicial")->text(), "Save state as initial");
}

// What the screen shows: the window's menu bar, as grabbed from the display, is the one
// a bar with the English titles draws.
TEST(Ingles, BarraDeMenusNaTela)
{
    Janela()->raise();
    Janela()->activateWindow();
    QMenuBar* barra = Janela()->menuBar();
    QTest::qWait(50);
    const QImage tela = QGuiApplication::primaryScreen()
                            ->grabWindow(Janela()->winId())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(tela.isNull());
    tela.save("janela_em_ingles.png");
    const QRect onde(barra->mapTo(Janela(), QPoint(0, 0)), barra->size());
    const QImage mostrada = tela.copy(onde);

    QMenuBar referencia;
    referencia.setFont(barra->font());
    for (const char* t : {"File", "Edit", "Navigation", "Tools", "View", "Settings", "Help"})
        referencia.addMenu(QString::fromLatin1(t));
    referencia.resize(barra->size());
    const QImage esperada = referencia.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(mostrada.size(), esperada.size());
    EXPECT_EQ(mostrada, esperada) << "see janela_em_ingles.png";

    // And not the one the Portuguese titles draw.
    QMenuBar portugues;
    portugues.setFont(barra->font());
    for (const char* t : {"Arquivo", "Editar", "Navegação", "Ferramentas", "Exibir", "Configurações", "Ajuda"})
        portugues.addMenu(QString::fromUtf8(t));
    portugues.resize(barra->size());
    EXPECT_NE(mostrada, portugues.grab().toImage().convertToFormat(QImage::Format_RGB32));
}

TEST(Ingles, TelaInicialEBotoesPadrao)
{
    RecomecarProjeto();
    TelaInicial* inicio = Janela()->Inicio();
    ASSERT_TRUE(inicio->isVisible());
    QStringList botoes;
    for (QPushButton* b : inicio->findChildren<QPushButton*>())
        if (b->objectName() != "telaInicialRecente")
            botoes << b->text();
    EXPECT_EQ(botoes, (QStringList{"New lesson", "Import 3D model…", "Open lesson…", "Open the demonstration lesson"}));

    EXPECT_EQ(TextosBotoesPadrao(), (QStringList{"Yes", "No", "Cancel"}));
}

} // namespace
