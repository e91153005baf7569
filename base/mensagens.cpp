/*
 * Puts each dialog and the program's exit behind a function with two routes. While a Gravador is
 * installed, the call is noted in it and answered from its queues; otherwise the real Qt dialog
 * runs, or the process ends. Both routes report cancelling in the same way, so callers need not
 * know which one served them. The queues are consumed from the front, so answers must be queued in
 * the order the dialogs will appear.
 */
#include "base/mensagens.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <cstdlib>

namespace Mensagens {

namespace {
// The innermost living recorder, not owned; null means real dialogs.
Gravador* gravadorAtual = nullptr;

// Ok, Cancel and Abort win in that order, whatever else is offered: Save with Cancel gives Cancel.
QMessageBox::StandardButton RespostaPadrao(QMessageBox::StandardButtons botoes)
{
    for (QMessageBox::StandardButton b : {QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::Abort})
        if (botoes.testFlag(b))
            return b;
    // With none of those three, the lowest set bit decides: Yes with No gives Yes, whose value is
    // smaller. An empty set gives NoButton.
    for (int bit = 0; bit < 32; ++bit)
        if (botoes.testFlag(QMessageBox::StandardButton(1u << bit)))
            return QMessageBox::StandardButton(1u << bit);
    return QMessageBox::NoButton;
}
} // namespace

// Recorders nest: a second one takes over and its destructor puts the first back. They must
// therefore be destroyed in the reverse order of creation, or the pointer would be left on a dead
// recorder.
Gravador::Gravador() : anterior(gravadorAtual) { gravadorAtual = this; }
Gravador::~Gravador() { gravadorAtual = anterior; }
Gravador* Gravador::Atual() { return gravadorAtual; }

QMessageBox::StandardButton Mostrar(QMessageBox::Icon icone, const QString& titulo, const QString& texto,
                                    QMessageBox::StandardButtons botoes, QWidget* pai)
{
    if (Gravador* g = gravadorAtual) {
        g->registros.append({icone, titulo, texto, botoes});
        // Called after the record is stored and before an answer is taken, so the callback can
        // still queue the reply to this very box.
        if (g->aoRegistrar)
            g->aoRegistrar(titulo, texto);
        return g->respostas.isEmpty() ? RespostaPadrao(botoes) : g->respostas.takeFirst();
    }
    QMessageBox caixa(icone, titulo, texto, botoes, pai);
    return QMessageBox::StandardButton(caixa.exec());
}

QMessageBox::StandardButton Critico(const QString& titulo, const QString& texto, QMessageBox::StandardButtons botoes)
{
    return Mostrar(QMessageBox::Critical, titulo, texto, botoes);
}

QMessageBox::StandardButton Aviso(const QString& titulo, const QString& texto, QMessageBox::StandardButtons botoes)
{
    return Mostrar(QMessageBox::Warning, titulo, texto, botoes);
}

QMessageBox::StandardButton Informacao(const QString& titulo, const QString& texto, QMessageBox::StandardButtons botoes)
{
    return Mostrar(QMessageBox::Information, titulo, texto, botoes);
}

QMessageBox::StandardButton Pergunta(const QString& titulo, const QString& texto, QMessageBox::StandardButtons botoes)
{
    return Mostrar(QMessageBox::Question, titulo, texto, botoes);
}

void Encerrar(int codigo)
{
    if (Gravador* g = gravadorAtual) {
        g->saidas.append(codigo);
        if (g->aoRegistrar)
            g->aoRegistrar(QStringLiteral("Encerrar"), QString::number(codigo));
        // Throwing keeps the promise not to return while letting the caller's stack unwind, so a
        // test can catch it and go on. std::exit below runs no destructors of local objects.
        throw SaidaSolicitada{codigo};
    }
    std::exit(codigo);
}

QString ArquivoAbrir(QWidget* pai, const QString& titulo, const QString& diretorio, const QString& filtro)
{
    if (Gravador* g = gravadorAtual) {
        if (g->aoRegistrar)
            g->aoRegistrar(titulo, QStringLiteral("ArquivoAbrir"));
        g->diretorios << diretorio;
        g->filtros << filtro;
        // Opening, saving and printing draw on the same file queue. A queued empty string plays a
        // cancelled dialog, just as an exhausted queue does.
        return g->arquivos.isEmpty() ? QString() : g->arquivos.takeFirst();
    }
    return QFileDialog::getOpenFileName(pai, titulo, diretorio, filtro);
}

QString ArquivoSalvar(QWidget* pai, const QString& titulo, const QString& diretorio, const QString& filtro)
{
    if (Gravador* g = gravadorAtual) {
        if (g->aoRegistrar)
            g->aoRegistrar(titulo, QStringLiteral("ArquivoSalvar"));
        g->diretorios << diretorio;
        return g->arquivos.isEmpty() ? QString() : g->arquivos.takeFirst();
    }
    return QFileDialog::getSaveFileName(pai, titulo, diretorio, filtro);
}

QString Texto(QWidget* pai, const QString& titulo, const QString& rotulo, const QString& inicial, bool* ok)
{
    if (Gravador* g = gravadorAtual) {
        if (g->aoRegistrar)
            g->aoRegistrar(titulo, rotulo);
        g->textosPropostos << inicial;
        // Acceptance depends on the queue having an entry, not on its text: a queued empty string
        // is an accepted empty answer, while an empty queue is a cancel.
        const bool tem = !g->textos.isEmpty();
        if (ok)
            *ok = tem;
        return tem ? g->textos.takeFirst() : QString();
    }
    return QInputDialog::getText(pai, titulo, rotulo, QLineEdit::Normal, inicial, ok);
}

QString Item(QWidget* pai, const QString& titulo, const QString& rotulo, const QStringList& itens, bool* ok,
             int atual)
{
    if (Gravador* g = gravadorAtual) {
        // Stored before the callback runs, so the callback can choose its answer from the entries
        // offered. The answer comes from the queue that Texto also uses.
        g->itensOferecidos = itens;
        if (g->aoRegistrar)
            g->aoRegistrar(titulo, rotulo);
        const bool tem = !g->textos.isEmpty();
        if (ok)
            *ok = tem;
        return tem ? g->textos.takeFirst() : QString();
    }
    return QInputDialog::getItem(pai, titulo, rotulo, itens, atual, false, ok);
}

int Escolha(QMessageBox::Icon icone, const QString& titulo, const QString& texto,
            const QList<QPair<QString, QMessageBox::ButtonRole>>& botoes)
{
    if (Gravador* g = gravadorAtual) {
        QStringList textos;
        // Index of the first rejecting button, the answer when nothing is queued. With an
        // accepting button at 0 and a rejecting one at 1 it is 1; without a rejecting button it
        // stays -1, as for a box closed without a choice.
        int rejeita = -1;
        for (int i = 0; i < botoes.size(); ++i) {
            textos << botoes[i].first;
            if (rejeita < 0 && botoes[i].second == QMessageBox::RejectRole)
                rejeita = i;
        }
        g->registros.append({icone, titulo, texto, QMessageBox::NoButton, textos});
        if (g->aoRegistrar)
            g->aoRegistrar(titulo, texto);
        return g->escolhas.isEmpty() ? rejeita : g->escolhas.takeFirst();
    }
    QMessageBox caixa(icone, titulo, texto, QMessageBox::NoButton);
    // Kept in the order of `botoes`, so a position here is the index the caller knows. The box
    // owns the buttons.
    QList<QAbstractButton*> criados;
    for (const auto& b : botoes)
        criados << caixa.addButton(b.first, b.second);
    caixa.exec();
    // clickedButton() is null when no button was used; the list holds no null, so the result is
    // then -1.
    return int(criados.indexOf(caixa.clickedButton()));
}

QColor Cor(const QColor& inicial, QWidget* pai, const QString& titulo, bool comAlfa)
{
    if (Gravador* g = gravadorAtual) {
        if (g->aoRegistrar)
            g->aoRegistrar(titulo, QStringLiteral("Cor"));
        // An invalid colour is also what QColorDialog returns on cancel.
        return g->cores.isEmpty() ? QColor() : g->cores.takeFirst();
    }
    return QColorDialog::getColor(inicial, pai, titulo,
                                  comAlfa ? QColorDialog::ShowAlphaChannel : QColorDialog::ColorDialogOptions());
}

bool Imprimir(QPrinter& impressora, QWidget* pai)
{
    if (Gravador* g = gravadorAtual) {
        if (g->aoRegistrar)
            g->aoRegistrar(QStringLiteral("Imprimir"), QString());
        if (g->arquivos.isEmpty())
            return false;
        // Set explicitly so that the output is PDF even when the queued name lacks that suffix.
        // Both settings stay on the caller's printer after the return.
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(g->arquivos.takeFirst());
        return true;
    }
    QPrintDialog dialogo(&impressora, pai);
    return dialogo.exec() == QDialog::Accepted;
}

} // namespace Mensagens
