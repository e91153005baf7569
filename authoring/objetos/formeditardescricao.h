#pragma once

#include <QDialog>

class QLineEdit;
class QTextEdit;

// The description of a part, written anew (the old one is not shown for editing).
class FormEditarDescricao : public QDialog {
    Q_OBJECT

public:
    explicit FormEditarDescricao(QWidget* pai = nullptr);

    void DefinirNome(const QString& nome);
    QString Descricao() const;
    QTextEdit* Editor() const { return textEdit; }

private:
    QLineEdit* lineEditNomePeca;
    QTextEdit* textEdit;
};
