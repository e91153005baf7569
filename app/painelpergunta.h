#pragma once

#include <QFrame>
#include <QList>
#include <functional>

class ControladorProjeto;
class QLabel;
class QPushButton;
class QShortcut;
class QTimer;

// The question of a question step, over the view while the step is on show: the question,
// its answers numbered 1 to 6 (a click or the key chooses one, Enter or "Responder"
// answers), then what the answer chosen says and whether it was right. Shows the right
// answers when the lesson does (the automatic mode, a step seen again, the attempts ran
// out). A window of its own inside the view, like the learner's strip.
class PainelPergunta : public QFrame {
    Q_OBJECT

public:
    // `janela` takes the keys (1 to 6, Enter) while the panel shows.
    PainelPergunta(ControladorProjeto* controlador, QWidget* vista, QWidget* janela);

    // Reads the lesson's state now (the panel also does it by itself several times a second).
    void Atualizar();
    // The answer the keys or a click chose (from 0; -1: none).
    int Escolhida() const { return escolhida; }
    void Escolher(int k);
    // Answers with the answer chosen; false when there is none or the step takes no answer.
    bool Responder();
    // Keeps the panel above this many pixels at the view's foot (the learner's strip).
    void DefinirReservaInferior(std::function<int()> f) { reservaInferior = std::move(f); }

    QString TextoPergunta() const;
    QString TextoRetorno() const;
    QList<QPushButton*> Botoes() const { return botoes; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Posicionar();
    void Montar(int passo);
    void Pintar();

    ControladorProjeto* controlador;
    QWidget* vista;
    QLabel* pergunta;
    QLabel* retorno;
    QList<QPushButton*> botoes;
    QPushButton* responder;
    QList<QShortcut*> atalhos;
    QTimer* relogio;
    std::function<int()> reservaInferior;
    // The step and run the panel was built for.
    int passoMontado = -1;
    int execucaoMontada = -1;
    int escolhida = -1;
};
