#pragma once

#include <QDialog>

class QPushButton;
class QTextBrowser;

// The user manual read inside the program, in the interface's language: no PDF viewer
// needed. The PDF stays beside it for printing.
class FormManual : public QDialog {
    Q_OBJECT

public:
    explicit FormManual(QWidget* pai = nullptr);

    // Loads the manual's Markdown (images from its folder); false when the file cannot be read.
    bool Carregar(const QString& arquivo);
    const QString& Arquivo() const { return arquivo; }
    QTextBrowser* Texto() const { return textBrowserManual; }

signals:
    void AbrirPdf();

private:
    QTextBrowser* textBrowserManual;
    QPushButton* pushButtonPdf;
    QString arquivo;
};
