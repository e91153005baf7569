#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

class ListaPassos;
class QCheckBox;
class QPushButton;
class QTextEdit;

// The evaluation report shown and saved as text; rebuilt each time it is shown and
// whenever an option changes.
class FormRelatorio : public QDialog {
    Q_OBJECT

public:
    // `rotulos` gives the steps' labels as the step list shows them, `titulo` the lesson's title.
    FormRelatorio(const ListaPassos* passos, std::function<QStringList()> rotulos,
                  std::function<QString()> titulo = {}, QWidget* pai = nullptr);

    // The learner's name, asked before a run in the free mode and kept for the next.
    static QString NomeAluno();
    static void DefinirNomeAluno(const QString& nome);

    // The folder of the lesson's own file (empty when it has none): reports are saved beside it.
    void DefinirPastaLicao(std::function<QString()> f) { pastaLicao = std::move(f); }

    // The run's path and score, added after the attempts (empty: nothing added).
    void DefinirTextoPercurso(std::function<QString()> f) { textoPercurso = std::move(f); }

    void AtualizarTexto();
    QString Texto() const;

public slots:
    void on_pushButtonSalvar_clicked();
    void on_pushButtonFechar_clicked() { close(); }
    void on_checkBoxSumario_stateChanged(int) { AtualizarTexto(); }
    void on_checkBoxTentativas_stateChanged(int) { AtualizarTexto(); }
    void on_checkBoxPassosTentados_stateChanged(int) { AtualizarTexto(); }

protected:
    void showEvent(QShowEvent* e) override;

private:
    const ListaPassos* passos;
    std::function<QString()> pastaLicao;
    std::function<QStringList()> rotulos;
    std::function<QString()> titulo;
    std::function<QString()> textoPercurso;
    QTextEdit* textEditTexto;
    QCheckBox* checkBoxSumario;
    QCheckBox* checkBoxTentativas;
    QCheckBox* checkBoxPassosTentados;
    QPushButton* pushButtonSalvar;
    QPushButton* pushButtonFechar;
};
