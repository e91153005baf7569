#pragma once

#include <QDialog>
#include <QThread>

class QLineEdit;
class QToolButton;

// Chooses the program that opens the lesson's PDF documents; the first viewer found
// among the known install locations (then the usual viewers on the PATH) at the start.
class FormBuscarAppPDF : public QDialog {
    Q_OBJECT

public:
    explicit FormBuscarAppPDF(QWidget* pai = nullptr);
    QString Aplicativo() const { return caminhoAplicativo; }
    void DefinirAplicativo(const QString& caminho) { caminhoAplicativo = caminho; }
    // Shows the viewer, runs the dialog; accepted with a new pick, the pick is the viewer.
    void Mostrar();
    // The viewer found at the known locations, or empty.
    static QString ProcurarAplicativo();

public slots:
    void buscarApp();

private:
    QLineEdit* lineEditCaminho;
    QToolButton* toolButtonCaminho;
    QString caminhoAplicativo;
    QString caminhoEscolhido;
};

// Starts the viewer with the document as its only argument and waits for it, away
// from the window's thread.
class ThreadPDF : public QThread {
    Q_OBJECT

public:
    ThreadPDF(const QString& programa, const QString& documento, QObject* pai = nullptr)
        : QThread(pai), programa(programa), documento(documento)
    {
    }

protected:
    void run() override;

private:
    QString programa;
    QString documento;
};
