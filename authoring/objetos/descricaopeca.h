#pragma once

#include <QWidget>

class QLabel;
class QTextEdit;

// The name and description of the part last under the mouse, under the object tree.
class DescricaoPeca : public QWidget {
    Q_OBJECT

public:
    explicit DescricaoPeca(QWidget* pai = nullptr);
    void DefinirTexto(const QString& texto);
    QTextEdit* Texto() const { return texto; }

private:
    QLabel* rotulo;
    QTextEdit* texto;
};
