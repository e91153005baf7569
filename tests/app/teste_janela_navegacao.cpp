// The main window in the navigation mode.
#include "base/mensagens.h"
#include "tests/app/janela_teste.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Checks that the navigation-mode window shows a reduced set of bars, docks and menu entries, and
// that what it leaves out cannot be reached by another way. Visible widgets are listed by object
// name, and removed actions are probed with real key presses whose effect is counted through
// temporary connections. The remaining tests close the window with unsaved work and toggle the
// entries of the show/hide menus, then look for anything that came back.
TEST(Navegacao, BarrasDocasEMenuArquivo)
{
    QStringList visiveis;
    for (QToolBar* t : Janela()->findChildren<QToolBar*>())
        if (t->isVisible())
            visiveis << t->objectName();
    // Sorted because the child search follows the object tree, not the screen, and only the set of
    // names matters here.
    visiveis.sort();
    EXPECT_EQ(visiveis, QStringList({"toolBarAjuda", "toolBarArquivo", "toolBarManipulacao", "toolBarReproducao"}));
    EXPECT_EQ(NomesAcoes(Filho<QToolBar>("toolBarArquivo")), QStringList({"actionAbrirProjeto", "actionSair"}));
    EXPECT_EQ(NomesAcoes(Filho<QToolBar>("toolBarReproducao")),
              QStringList({"actionPlayPause", "actionPlayPauseSemCamera", "actionGravaVideo"}));
    EXPECT_EQ(NomesAcoes(Filho<QToolBar>("toolBarAjuda")),
              QStringList({"actionRoteiro", "actionReferencialTeorico", "actionManualUsuario"}));
    EXPECT_EQ(NomesAcoes(Filho<QMenu>("menuArquivo")), QStringList({"actionAbrirProjeto", "menuAbrirRecente", "actionSair"}));
    // Twelve is also the length of the authoring list for this menu: ten actions and two "-"
    // entries.
    EXPECT_EQ(NomesAcoes(Filho<QMenu>("menuNavegacao")).size(), 12);
    EXPECT_FALSE(AcaoJanela("actionAdicionarMesh")->isEnabled());

    QStringList docas;
    for (QDockWidget* d : Janela()->findChildren<QDockWidget*>())
        if (d->isVisible())
            docas << d->objectName();
    docas.sort();
    EXPECT_EQ(docas, QStringList({"dockWidgetPainelObjetos", "dockWidgetProjeto"}));
    EXPECT_EQ(Janela()->dockWidgetArea(Filho<QDockWidget>("dockWidgetProjeto")), Qt::RightDockWidgetArea);
    EXPECT_EQ(Janela()->dockWidgetArea(Filho<QDockWidget>("dockWidgetPainelObjetos")), Qt::LeftDockWidgetArea);
}

TEST(Navegacao, DelEInsNaoAlcancamAcoesRemovidas)
{
    // The commands run for real: their file dialogs are answered with a cancel.
    Mensagens::Gravador gravador;
    Janela()->activateWindow();
    // Without an active window no shortcut would fire, and the expected zero below would prove
    // nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Janela()));
    int disparos = 0;
    // Declared after the counter, so the connections are cut before the counter they refer to goes
    // away.
    QObject contexto;
    for (const char* n : {"actionRemoverObjeto", "actionAdicionarMesh", "actionNovoProjeto", "actionSalvarProjeto"})
        QObject::connect(AcaoJanela(n), &QAction::triggered, &contexto, [&] { ++disparos; });
    QTest::keyClick(Janela(), Qt::Key_Delete);
    QTest::keyClick(Janela(), Qt::Key_Insert);
    QTest::keyClick(Janela(), Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(Janela(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(disparos, 0);

    // A placed action still answers its shortcut.
    int abrir = 0;
    // Acts as the control for the zero above: the same way of sending keys does reach an action
    // that is still placed.
    QObject::connect(AcaoJanela("actionAbrirProjeto"), &QAction::triggered, &contexto, [&] { ++abrir; });
    QTest::keyClick(Janela(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(abrir, 1);
}

TEST(Navegacao, FecharNuncaPergunta)
{
    Mensagens::Gravador gravador;
    // With this flag set the authoring mode would ask before closing; here the event must be
    // accepted with no message recorded.
    Janela()->DefinirProjetoModificado(true);
    QCloseEvent e;
    QApplication::sendEvent(Janela(), &e);
    EXPECT_TRUE(e.isAccepted());
    EXPECT_TRUE(gravador.registros.isEmpty());
    Janela()->DefinirProjetoModificado(false);
}

// "Exibir" offers only what the mode shows; showing all it offers brings back no
// removed toolbar, shortcut or dock.
TEST(Navegacao, ExibirSoOfereceOQueOModoMostra)
{
    // Finds the toolbar or dock behind each menu entry by comparing toggle actions by pointer.
    // Names come out in menu order, and an entry without an owner in the list is left out.
    auto donos = [](const char* menu, auto lista) {
        QStringList nomes;
        for (QAction* a : Filho<QMenu>(menu)->actions())
            for (auto* w : lista)
                if (w->toggleViewAction() == a)
                    nomes << w->objectName();
        return nomes;
    };
    EXPECT_EQ(donos("menuExibirToolBar", Janela()->findChildren<QToolBar*>()),
              QStringList({"toolBarArquivo", "toolBarManipulacao", "toolBarReproducao"}));
    EXPECT_EQ(donos("menuExibirJanelas", Janela()->findChildren<QDockWidget*>()),
              QStringList({"dockWidgetProjeto", "dockWidgetPainelObjetos"}));

    for (QMenu* m : {Filho<QMenu>("menuExibirToolBar"), Filho<QMenu>("menuExibirJanelas")})
        for (QAction* a : m->actions()) {
            // Two triggers toggle the widget away from its state and back, so each one ends as it
            // began while both its show and hide paths have run.
            a->trigger();
            a->trigger();
        }
    // The commands run for real: their file dialogs are answered with a cancel.
    Mensagens::Gravador gravador;
    Janela()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Janela()));
    int disparos = 0;
    QObject contexto;
    QObject::connect(AcaoJanela("actionDesfazer"), &QAction::triggered, &contexto, [&] { ++disparos; });
    QTest::keyClick(Janela(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(disparos, 0) << "the removed toolbar's shortcut stays unreachable";
    // A visible toolbar that belongs to no area would be one brought back outside the window's
    // layout.
    for (QToolBar* t : Janela()->findChildren<QToolBar*>())
        if (t->isVisible())
            EXPECT_NE(Janela()->toolBarArea(t), Qt::NoToolBarArea) << t->objectName().toStdString();
    for (QDockWidget* d : Janela()->findChildren<QDockWidget*>()) {
        if (!d->isVisible())
            continue;
        EXPECT_FALSE(d->isFloating()) << d->objectName().toStdString();
        // A dock that overlaps the menu bar is being drawn without a place in the layout, even if
        // it is not floating.
        EXPECT_FALSE(d->geometry().intersects(Janela()->menuBar()->geometry())) << d->objectName().toStdString();
    }
}

} // namespace
