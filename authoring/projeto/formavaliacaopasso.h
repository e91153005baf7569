#pragma once

#include "project/avaliacao.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

// What a step that asks does with the answers: the consequence of a wrong one (and the
// step it leads to), the attempts that count and what follows the last, the hint, the
// points; for a question step, the question and its two to six answers (which are
// right, what each says back).
class FormAvaliacaoPasso : public QDialog {
    Q_OBJECT

public:
    explicit FormAvaliacaoPasso(QWidget* pai = nullptr);

    // `rotulos`: the steps' labels; `passo`: the step edited; `pergunta`: a question step.
    void Carregar(const Avaliacao& a, bool pergunta, const QStringList& rotulos, int passo);
    // The settings as the dialog shows them (answers without text left out).
    Avaliacao Resultado() const;
    // Why the settings cannot be kept (empty: they can).
    QString Problema() const;

    void accept() override;

    QComboBox* AoErrar() const { return comboAoErrar; }
    QComboBox* Destino() const { return comboDestino; }
    QSpinBox* Tentativas() const { return spinTentativas; }
    QComboBox* AoEsgotar() const { return comboAoEsgotar; }
    QLineEdit* Dica() const { return editDica; }
    QSpinBox* Pontos() const { return spinPontos; }
    QPlainTextEdit* Pergunta() const { return editPergunta; }
    QLineEdit* TextoResposta(int k) const { return respostas[k]; }
    QCheckBox* Certa(int k) const { return certas[k]; }
    QLineEdit* Retorno(int k) const { return retornos[k]; }

private:
    void AtualizarEstado();

    bool pergunta = false;
    QComboBox* comboAoErrar;
    QComboBox* comboDestino;
    QSpinBox* spinTentativas;
    QComboBox* comboAoEsgotar;
    QLineEdit* editDica;
    QSpinBox* spinPontos;
    QGroupBox* grupoPergunta;
    QPlainTextEdit* editPergunta;
    QLineEdit* respostas[Avaliacao::kMaximoRespostas];
    QCheckBox* certas[Avaliacao::kMaximoRespostas];
    QLineEdit* retornos[Avaliacao::kMaximoRespostas];
};
