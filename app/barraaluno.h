#pragma once

#include <QFrame>
#include <QString>
#include <utility>

class ControladorProjeto;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class SessaoAluno;

// The learner's strip along the bottom of the 3D view while a lesson plays: which step
// of how many, the step's progress, the question while a conditional step waits, the
// answer's feedback, and at the end the lesson's conclusion (with the score in the free
// mode) and the way to see it again or read the report. A window of its own inside
// the view, so that the engine's drawing never covers it; nothing of it is saved.
class BarraAluno : public QFrame {
    Q_OBJECT

public:
    BarraAluno(SessaoAluno* sessao, QWidget* vista);

    // In the player mode the strip stays up even before Play.
    void DefinirSempreVisivel(bool sempre);
    // A learner's answer: "Tente novamente" in red, or a green confirmation.
    void Respondido(bool certo);
    // Reads the lesson's state now (the strip also does it by itself several times a second).
    void Atualizar();

    // The question's words while a conditional step waits (a film shows them too).
    static QString TextoPergunta();
    static constexpr const char* kCorPergunta = "#ffd54a";
    static constexpr const char* kCorFundo = "#1b2230";

    QString TextoPasso() const;
    QString TextoMensagem() const;
    bool Concluida() const;
    // The step's progress, 0 to 1000.
    int Progresso() const;

signals:
    void Repetir();
    void AbrirRelatorio();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Posicionar();
    void MostrarMensagem(const QString& texto, const QString& cor);

    SessaoAluno* sessao;
    ControladorProjeto* controlador;
    QWidget* vista;
    QLabel* passo;
    QLabel* mensagem;
    QProgressBar* progresso;
    QPushButton* repetir;
    QPushButton* relatorio;
    QTimer* relogio;
    // The feedback of an answer stays this many updates before the question comes back.
    int avisoRestante = 0;
    // The run and step the feedback answered: a later wait asks afresh.
    std::pair<int, int> avisoDe{-1, -1};
    bool sempreVisivel = false;
};
