#pragma once

#include "app/interfaceprincipal.h"
#include "authoring/projeto/widgetprojeto.h"
#include "project/transicao.h"

#include <QAction>
#include <QElapsedTimer>
#include <QApplication>
#include <QMouseEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

// Waits, letting events and timers run, until `condicao` holds or `ms` have passed; its
// answer goes to an EXPECT or ASSERT. (Qt's try-macros report to Qt's own test results,
// which Google Test never sees: a failed wait passed silently.)
template <typename F>
bool EsperarAte(F condicao, int ms)
{
    QElapsedTimer relogio;
    relogio.start();
    while (!condicao() && relogio.elapsed() < ms)
        QTest::qWait(10);
    return condicao();
}

// The one main window of a test program, built in the mode the program was compiled for.
InterfacePrincipal* Janela();

template <typename T>
T* Filho(const char* nome)
{
    return Janela()->findChild<T*>(QString::fromLatin1(nome));
}

inline QAction* AcaoJanela(const char* nome) { return Filho<QAction>(nome); }

// Object names of a menu's or toolbar's actions in order; separators as "-", sub-menus by their name.
QStringList NomesAcoes(const QWidget* w);

// The project as the program starts it: one step "Passo 1" of 10 seconds, no objects,
// nothing to save.
// nothing to save, no file name; the camera is back at its start.
inline void RecomecarProjeto()
{
    WidgetProjeto* p = Janela()->Projeto();
    p->Controlador()->Parar(false);
    p->DefinirModificado(false);
    Janela()->on_actionNovoProjeto_triggered();
    AcaoJanela("actionGuiado")->trigger();
}

// A left double click as a widget receives it (press, release, double click, release),
// delivered to the widget itself: QTest's synthesised one depends on the previous
// clicks' timing.
inline void DuploClique(QWidget* w, const QPoint& p)
{
    const QPointF local(p), global(w->mapToGlobal(p));
    for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        const bool solta = tipo == QEvent::MouseButtonRelease;
        QMouseEvent e(tipo, local, global, Qt::LeftButton, solta ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

// The texts (without their accelerator marks) of the Yes, No and Cancel buttons of a real
// message box over the window, as it is shown.
inline QStringList TextosBotoesPadrao()
{
    QMessageBox caixa(QMessageBox::Question, "Fechar programa", "Deseja salvar o projeto antes de sair?",
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, Janela());
    caixa.show();
    if (!QTest::qWaitForWindowExposed(&caixa))
        return {};
    QStringList textos;
    for (QMessageBox::StandardButton b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
        textos << caixa.button(b)->text().remove('&');
    return textos;
}
