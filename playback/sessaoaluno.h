#pragma once

#include "playback/controladorprojeto.h"
#include "playback/formrelatorio.h"
#include "playback/textorelatorio.h"

#include <QPointer>
#include <functional>
#include <string>

class QWidget;

// A learner's session with a lesson: the viewing mode, play and pause, the answers, the
// end of a run and its report. The window's player layout, the learner strip and the
// film use it; what shows the steps (the authoring panel, when there is one) is told
// through its view.
class SessaoAluno : public PainelReproducao {
public:
    using Modo = ControladorProjeto::Modo;

    // `pai` parents the dialogs it opens (the learner's name, the report); may be null.
    SessaoAluno(ControladorProjeto& controlador, QWidget* pai);
    ~SessaoAluno() override;
    SessaoAluno(const SessaoAluno&) = delete;
    SessaoAluno& operator=(const SessaoAluno&) = delete;

    ControladorProjeto& Controlador() const { return controlador; }
    Licao& Documento() const { return controlador.Documento(); }

    // What shows the lesson: told when the step on show changed by itself and of the
    // time on its clock. Null: nothing shows it (a film).
    void DefinirVista(PainelReproducao* v) { vista = v; }
    // Shows step i in the views (a run that starts again goes back to the first step).
    void DefinirMostrarPasso(std::function<void(int)> f) { mostrarPasso = std::move(f); }
    // Told of an answer (the part picked, right or wrong), of a run that ended, and of the
    // end of an automatic run (a recording may stop there).
    void DefinirAoResponder(std::function<void(const std::string&, bool)> f) { aoResponder = std::move(f); }
    void DefinirAoConcluir(std::function<void()> f) { aoConcluir = std::move(f); }
    void DefinirAoTerminarGravacao(std::function<void()> f) { aoTerminarGravacao = std::move(f); }
    // A free run asks the learner's name first; false: the learner cancelled. By default
    // a dialog asks.
    void DefinirPedirNome(std::function<bool()> f) { pedirNome = std::move(f); }

    void DefinirModo(Modo m);
    Modo ModoAtual() const { return modo; }
    bool Exclusivos() const { return exclusivos; }
    void DefinirExclusivos(bool e);
    bool AvancoAutomatico() const { return avancoAutomatico; }
    // Whether the step on show was edited since it was applied: playing applies it again first.
    void DefinirPassoEditado(std::function<bool()> f) { passoEditado = std::move(f); }

    // Play/pause. Play from the first step, or at the end of the lesson (which goes back to
    // the first), starts a run: the answers count from zero, and in the free mode the
    // learner's name is asked first (false when the learner cancelled: nothing plays).
    bool TocarPausar(bool comCamera);
    // Shows step i, paused, in the views (the controller alone when none is set).
    void IrPara(int i);
    // Plays from `inicio` and ends the run after `fim`.
    void TocarAte(int inicio, int fim, bool comCamera);
    // The learner picked a part.
    void Escolher(const std::string& nome);
    // The run that ended with step i: by mode, the report opens or a recording ends.
    void FimDoUltimoPasso(int i);

    // The evaluation report of the runs (made when first asked for).
    FormRelatorio* Relatorio();
    void DefinirTituloRelatorio(std::function<QString()> f) { tituloRelatorio = std::move(f); }

    // The hint of the step on show, in the guided mode once the learner answered it wrong.
    QString Dica() const;
    // The run's score (the free mode's end screen and report).
    NotaAluno NotaAtual() const;
    // "Passo anterior": the step seen before this one in the run.
    int PassoAnterior() { return controlador.VoltarNoPercurso(); }

    // PainelReproducao
    void MostrarPassoAtual() override;
    // A run that ended early (its attempts ran out) ends as the last step would.
    void FimDoUltimoPasso() override
    {
        FimDoUltimoPasso(controlador.Concluida() ? Documento().NumeroPassos() - 1 : Documento().IndicePassoAtual());
    }
    void DefinirTempoAtual(double t) override;
    void Respondido(const std::string& nome, bool certo) override;

private:
    bool PedirNome();

    ControladorProjeto& controlador;
    QWidget* pai;
    PainelReproducao* vista = nullptr;
    QPointer<FormRelatorio> relatorio;  // a child of `pai` when it has one
    std::function<void(int)> mostrarPasso;
    std::function<void(const std::string&, bool)> aoResponder;
    std::function<void()> aoConcluir;
    std::function<void()> aoTerminarGravacao;
    std::function<bool()> pedirNome;
    std::function<QString()> tituloRelatorio;
    Modo modo = ControladorProjeto::Guiado;
    bool exclusivos = true;
    bool avancoAutomatico = false;
    std::function<bool()> passoEditado;
    int passoFinalProgramado = -1;
};
