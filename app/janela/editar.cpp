// The main window's commands. Edit: undo and redo of every edit of the lesson, named.
#include "app/interfaceprincipal.h"

#include "authoring/comandos/comandomedido.h"

#include "authoring/historico/historicoedicao.h"
#include "authoring/projeto/widgetprojeto.h"
#include "playback/controladorprojeto.h"
#include "scene/cena.h"

#include <QCoreApplication>
#include <QSignalBlocker>
#include <QUndoStack>

namespace {
// Interface texts live in the "MainWindow" translation context.
QString T(const char* texto) { return QCoreApplication::translate("MainWindow", texto); }

// A lesson that plays stops first: undo puts back a lesson, not a moment of a run.
void PararSeTocando(ControladorProjeto* controlador)
{
    if (controlador && controlador->EstadoReproducao() != ControladorProjeto::Parado)
        controlador->Parar(false);
}
} // namespace

void InterfacePrincipal::on_actionDesfazer_triggered()
{
    PararSeTocando(controlador);
    historico->Desfazer();
}

void InterfacePrincipal::on_actionRefazer_triggered()
{
    PararSeTocando(controlador);
    historico->Refazer();
}

void InterfacePrincipal::AtualizarDesfazer()
{
    const QUndoStack* pilha = projeto->Pilha();
    AtualizarMarcaTitulo();
    QAction* desfazer = acoes.desfazer;
    QAction* refazer = acoes.refazer;
    const QString oQueDesfaz = PodeDesfazer(*pilha) ? pilha->undoText() : QString();
    const QString oQueRefaz = pilha->canRedo() ? pilha->redoText() : QString();
    desfazer->setText(oQueDesfaz.isEmpty() ? T("Desfazer") : T("Desfazer %1").arg(oQueDesfaz));
    refazer->setText(oQueRefaz.isEmpty() ? T("Refazer") : T("Refazer %1").arg(oQueRefaz));
    desfazer->setToolTip(desfazer->text() + QStringLiteral(" - Ctrl+Z"));
    refazer->setToolTip(refazer->text() + QStringLiteral(" - Ctrl+Y"));
    desfazer->setEnabled(PodeDesfazer(*pilha));
    refazer->setEnabled(pilha->canRedo());
    // The sky may have come back or gone with the edit undone.
    if (QAction* ceu = acoes.exibirCeu; ceu && ceu->isChecked() != cena->CeuVisivel()) {
        const QSignalBlocker bloqueio(ceu);
        ceu->setChecked(cena->CeuVisivel());
    }
}
