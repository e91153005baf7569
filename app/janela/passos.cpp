// The main window's commands. Steps: adding, removing, pasting, inverting and propagating steps and initial states.
#include "app/interfaceprincipal.h"

#include "authoring/projeto/formpropagarestado.h"
#include "authoring/projeto/widgetprojeto.h"
#include "base/mensagens.h"
#include "base/pastaslembradas.h"
#include "playback/controladorprojeto.h"
#include "scene/cena.h"
#include "scene/objetocena.h"
#include "scene/pivomanipulacao.h"

#include <QCoreApplication>
#include <QListWidget>

namespace {
// Interface texts live in the "MainWindow" translation context.
QString T(const char* texto) { return QCoreApplication::translate("MainWindow", texto); }
} // namespace

void InterfacePrincipal::on_actionAdicionarPasso_triggered()
{
    const int linha = controlador->Documento().IndicePassoAtual();
    bool ok = false;
    // The new step goes in right after the current one. With the current step at row 3, it takes
    // row 4, and the proposed label is built for number 5, counted from one.
    const QString rotulo =
        Mensagens::Texto(this, T("Novo passo"), T("Rótulo"), QString::fromLatin1(ListaPassos::RotuloNovo(linha + 2).c_str()), &ok);
    // Cancelling and confirming an empty label both add nothing, but the actions are refreshed on
    // every path.
    if (ok && !rotulo.isEmpty()) {
        // Same Latin-1 round trip as for the descriptions: a label that would lose characters is
        // refused whole rather than stored altered.
        if (QString::fromLatin1(rotulo.toLatin1()) != rotulo)
            Mensagens::Aviso(T("Novo passo"), T("O rótulo tem caracteres que o projeto não guarda."));
        else
            projeto->AdicionarPasso(linha + 1, rotulo.toLatin1().toStdString(), QStringLiteral(":/nada.png"));
    }
    AtualizarAcoes();
}

void InterfacePrincipal::on_actionRemoverPasso_triggered()
{
    const int r = Mensagens::Escolha(QMessageBox::Question, T("Remoção de passo."), T("Deseja remover o passo atual?"),
                                     {{T("Sim"), QMessageBox::AcceptRole}, {T("Não"), QMessageBox::RejectRole}});
    // Sim is the first button, hence 0.
    if (r == 0)
        projeto->RemoverPassoPainel(-1, true);
    AtualizarAcoes();
}

void InterfacePrincipal::on_actionSalvarEstadoInicial_triggered() { projeto->SalvarEstadoInicial(); }

void InterfacePrincipal::on_actionUsarCenarioFinalAnterior_triggered()
{
    projeto->UsarCenarioFinalAnterior(-1);
    // What the step now starts from is shown at once.
    projeto->MostrarPasso(-1);
    projeto->AtualizarMiniatura();
}

// Asks for a step and returns its row, counted from zero, or -1 when there is nothing to choose or
// the dialog is cancelled. Pasting and programmed play both rely on a negative result to stop. Row
// 0 is never offered, so a valid result is at least 1.
int InterfacePrincipal::EscolherPasso(const QString& titulo, const QString& rotulo)
{
    // Every step but the first, as the step list names them (number and label): labels
    // repeat, rows do not, so the choice is a row.
    const QListWidget* lista = projeto->ListaPassos();
    QStringList itens;
    // The texts are copied from the list widget itself, so what the user reads here matches the
    // step list exactly.
    for (int i = 1; i < lista->count(); ++i)
        itens << lista->item(i)->text();
    if (itens.isEmpty())
        return -1;
    bool ok = false;
    const QString escolhido = Mensagens::Item(this, titulo, rotulo, itens, &ok);
    if (!ok || escolhido.isEmpty())
        return -1;
    const qsizetype i = itens.indexOf(escolhido);
    // The options start at row 1, so an option's position is one less than its row: the third
    // option has index 2 and gives row 3.
    return i < 0 ? -1 : int(i) + 1;
}

void InterfacePrincipal::on_actionColarPasso_triggered()
{
    const int origem = EscolherPasso(T("Colar passo"), T("Colar do passo:"));
    if (origem < 0)
        return;
    // There is no way to cancel from here on: an answer other than Yes still pastes the step,
    // without isolating its scenario.
    const int isolar = Mensagens::Pergunta(T("Colar passo"), T("Deseja isolar o cenário deste passo?"),
                                           QMessageBox::Yes | QMessageBox::No);
    projeto->ColarPasso(origem, isolar == QMessageBox::Yes);
}

void InterfacePrincipal::on_actionInverterPasso_triggered() { projeto->InverterPasso(); }

void InterfacePrincipal::on_actionPropagarEstado_triggered()
{
    QStringList objetos, selecionados, passos;
    // Objects of other types are left out of the choices offered.
    for (const ObjetoCena* o : cena->Objetos())
        if (o->Tipo() == ObjetoCena::Mesh || o->Tipo() == ObjetoCena::Grupo || o->Tipo() == ObjetoCena::Particula)
            objetos << QString::fromLatin1(o->Nome().c_str());
    if (PivoManipulacao* pivo = cena->Pivo())
        for (const ObjetoCena* o : pivo->Selecao())
            selecionados << QString::fromLatin1(o->Nome().c_str());
    // The rows selected in the step list are skipped, so the form offers the other steps as
    // targets, by label and without their numbers.
    const QListWidget* lista = projeto->ListaPassos();
    for (int i = 0; i < lista->count(); ++i)
        if (!lista->item(i)->isSelected())
            passos << QString::fromLatin1(projeto->RotuloPasso(i).c_str());
    // All three lists are built before the form runs, so it works from names taken at this moment
    // and not from live objects.
    formPropagarEstado->Preparar(objetos, selecionados, passos);
    // Only asked for: the choices are read and nothing else changes.
    if (formPropagarEstado->exec() == QDialog::Accepted) {
        static_cast<void>(formPropagarEstado->ObjetosEscolhidos());
        static_cast<void>(formPropagarEstado->PassosEscolhidos());
    }
}

// ---- playback and modes

// ---- view
