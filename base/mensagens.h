#pragma once

// Every message box, file, text and colour dialog and every fatal exit of the
// program goes through here, so that tests can record and answer them.

#include <QColor>
#include <functional>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;
class QPrinter;

namespace Mensagens {

QMessageBox::StandardButton Mostrar(QMessageBox::Icon icone, const QString& titulo, const QString& texto,
                                    QMessageBox::StandardButtons botoes = QMessageBox::Ok,
                                    QWidget* pai = nullptr);
QMessageBox::StandardButton Critico(const QString& titulo, const QString& texto,
                                    QMessageBox::StandardButtons botoes = QMessageBox::Ok);
QMessageBox::StandardButton Aviso(const QString& titulo, const QString& texto,
                                  QMessageBox::StandardButtons botoes = QMessageBox::Ok);
QMessageBox::StandardButton Informacao(const QString& titulo, const QString& texto,
                                       QMessageBox::StandardButtons botoes = QMessageBox::Ok);
QMessageBox::StandardButton Pergunta(const QString& titulo, const QString& texto,
                                     QMessageBox::StandardButtons botoes);

// Ends the process with this exit code; does not return.
[[noreturn]] void Encerrar(int codigo);

// Dialogs; an empty string / invalid colour / ok == false means cancelled.
QString ArquivoAbrir(QWidget* pai, const QString& titulo, const QString& diretorio, const QString& filtro);
QString ArquivoSalvar(QWidget* pai, const QString& titulo, const QString& diretorio, const QString& filtro);
QString Texto(QWidget* pai, const QString& titulo, const QString& rotulo, const QString& inicial, bool* ok);
// A choice among fixed entries (not editable), the one at `atual` proposed.
QString Item(QWidget* pai, const QString& titulo, const QString& rotulo, const QStringList& itens, bool* ok,
             int atual = 0);
// A question with buttons of our own texts; the index of the one pressed, -1 when
// the box was closed without one.
int Escolha(QMessageBox::Icon icone, const QString& titulo, const QString& texto,
            const QList<QPair<QString, QMessageBox::ButtonRole>>& botoes);
QColor Cor(const QColor& inicial, QWidget* pai, const QString& titulo, bool comAlfa);
// The print dialog for this printer; true when accepted. Under a recorder the next
// queued file name (if any) becomes the printer's PDF output and the answer is yes.
bool Imprimir(QPrinter& impressora, QWidget* pai);

struct Registro {
    QMessageBox::Icon icone;
    QString titulo;
    QString texto;
    QMessageBox::StandardButtons botoes;
    QStringList textosBotoes = {};  // Escolha: the buttons' texts
};

// Thrown by Encerrar while a Gravador is installed, in place of ending the process.
struct SaidaSolicitada {
    int codigo;
};

// While one exists, dialogs are not shown: message boxes are recorded and answered
// from the scripted queues (then with Ok, Cancel or Abort, the first one offered),
// file and text dialogs take their answers from their queues (empty when none left).
class Gravador {
public:
    Gravador();
    ~Gravador();
    Gravador(const Gravador&) = delete;
    Gravador& operator=(const Gravador&) = delete;

    QList<Registro> registros;
    QList<QMessageBox::StandardButton> respostas;
    QStringList arquivos;
    // The folder (or file) each file dialog started in, and the filters an open dialog offered.
    QStringList diretorios;
    QStringList filtros;
    QStringList textos;
    // What each text dialog proposed.
    QStringList textosPropostos;
    QList<QColor> cores;
    QList<int> saidas;
    // Answers to Escolha (button indices; when none is left, the first rejecting button).
    QList<int> escolhas;
    // The entries the last Item dialog offered.
    QStringList itensOferecidos;
    // Told of every dialog this recorder takes, with its title (or kind) and text.
    std::function<void(const QString& titulo, const QString& texto)> aoRegistrar;

    static Gravador* Atual();

private:
    Gravador* anterior;
};

} // namespace Mensagens
