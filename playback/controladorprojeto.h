#pragma once

#include "playback/aplicacaopasso.h"
#include "playback/partidaspasso.h"
#include "playback/percursoaluno.h"
#include "project/licao.h"
#include "scene/overlaypreto.h"

#include <OgreFrameListener.h>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Cena;
class ControladorProjeto;
class PainelPopup;

namespace Ogre {
class Overlay;
class TextureUnitState;
}

// What the controller tells the project panel, once one is attached.
class PainelReproducao {
public:
    virtual ~PainelReproducao() = default;
    // The current step changed by itself (the lesson went on): show it.
    virtual void MostrarPassoAtual() = 0;
    // The last step ended: by mode, the report opens or a recording ends.
    virtual void FimDoUltimoPasso() = 0;
    // The time cursor of the current step's timeline.
    virtual void DefinirTempoAtual(double t) = 0;
    // The learner picked a part at a conditional step that waits: right or wrong.
    virtual void Respondido(const std::string& /*nome*/, bool /*certo*/) {}
};

// The step clock: counts the current step down, goes on at its end through its
// transition, darkens and lightens the screen for fades, and lets a conditional step
// wait for the learner.
class FrameListenerKZProjeto : public Ogre::FrameListener {
public:
    explicit FrameListenerKZProjeto(ControladorProjeto* controlador);
    ~FrameListenerKZProjeto() override;

    bool frameStarted(const Ogre::FrameEvent& evento) override;
    bool frameEnded(const Ogre::FrameEvent&) override { return true; }

    void DefinirPassoFixo(Ogre::Real fps, bool ligado)
    {
        if (fps > 0)
            tempoQuadro = 1.0f / fps;
        passoFixo = ligado;
    }
    // The black overlay's alpha (0 clear, 1 black).
    void EscreverAlfa(double alfa);
    double AlfaEscrito() const { return alfaEscrito; }
    bool OverlayVisivel() const;

    bool executando = false;
    bool fimArmado = true;
    double restante = 0;
    bool fadeEntrada = false, fadeSaida = false;
    double atrasoFadeSaida = 1.5, alfaSaida = 1.0, alfaEntrada = 1.0, tempoFade = 1.5;
    bool tempoEsgotado = false;
    bool avancoAutomatico = false;
    // What is left of an answer shown before the lesson goes on.
    double perguntaRestante = 0;

private:
    friend class ControladorProjeto;
    void MostrarOverlay(bool mostrar);

    ControladorProjeto* controlador;
    OverlayPreto preto;
    double alfaEscrito = 0;
    bool passoFixo = false;
    Ogre::Real tempoQuadro = 0;
};

// Plays a lesson's steps: going to a step, play and pause, leaving a step through its
// transition, the learner's answers. The lesson is the document's; the step on show is
// the document's too, so that every view of it agrees.
class ControladorProjeto {
public:
    enum Estado { Tocando = 1, Pausado = 2, Parado = 3 };
    enum Modo { Guiado = 1, Automatico = 2, Livre = 3 };

    ControladorProjeto(Cena* cena, PainelPopup* popup, Licao& licao, const std::string& nome);
    ~ControladorProjeto();
    ControladorProjeto(const ControladorProjeto&) = delete;
    ControladorProjeto& operator=(const ControladorProjeto&) = delete;

    Licao& Documento() const { return licao; }

    void DefinirPainel(PainelReproducao* p) { painel = p; }
    PainelReproducao* Painel() const { return painel; }
    const std::string& Nome() const { return nome; }
    FrameListenerKZProjeto* FrameListener() const { return ouvinte.get(); }
    const AplicacaoPasso& Aplicacao() const { return aplicacao; }

    void IrParaPasso(int i, bool pausado, bool comCamera, bool exclusivos);
    // The scene as showing step i leaves it: the steps from the first to i applied one
    // after another, paused, with their cameras. A kept start of an earlier step stands for
    // the steps before it. `chave` is the caller's count of edits to the lesson and the
    // scene: another one drops the kept starts.
    void AplicarAte(int i, bool exclusivos, std::uint64_t chave);
    // The key the kept starts serve, from the caller's count of edits: the lesson's
    // revision, the runs played and the mode go into it.
    std::uint64_t ChavePartidas(std::uint64_t chave, bool exclusivos) const;
    PartidasPasso& Partidas() const { return *partidas; }
    void Avancar();
    void AlternarPlayPause(bool comCamera, bool exclusivos, bool avancoAutomatico);
    void Parar(bool emExecucao);
    void ResponderObjeto(const std::string& nome);
    // The learner chose answer k (from 0) of the question step on show. False when the
    // step takes no answer now.
    bool ResponderPergunta(int k);
    // True while a conditional step has reached its end and waits for a pick.
    bool AguardandoResposta() const;
    // True while the question step on show takes answers.
    bool AceitaRespostaPergunta() const;
    // The answer of the question on show the learner chose last (-1: none yet), and
    // whether the question shows its right answers (the automatic mode, a review, the
    // attempts ran out).
    int RespostaEscolhida() const { return respostaEscolhida; }
    bool MostrandoCertas() const { return mostrandoCertas; }
    // The run: the steps seen, answers, times and points.
    const PercursoAluno& Percurso() const { return percurso; }
    // Showing steps again after a wrong answer, on the way back to the one that asked.
    bool EmRevisao() const { return retornoRevisao >= 0 && licao.IndicePassoAtual() != retornoRevisao; }
    // The step seen before the one on show, along the run (the one before it when no run
    // went through it); it becomes the last seen.
    int VoltarNoPercurso();
    // Where the wrong answer is leading, while its feedback shows (-1: nowhere).
    int DesvioPendente() const { return desvioPendente; }
    // That target is seen and the lesson comes back (true), or goes on from it.
    bool DesvioRevisao() const { return desvioRever; }
    // The step a review comes back to (-1: none).
    int PassoRetorno() const { return retornoRevisao; }
    // The attempts ran out and the lesson is about to end.
    bool EncerramentoPendente() const { return pendente == Pendente::Encerrar; }
    // The step has ended and waits: its camera path is over, so the learner may walk
    // and look around to find the part.
    void LiberarNavegacao();
    // The film's question: the hold starts and the right parts flash.
    void MostrarResposta(const Transicao& t);
    // Answers are counted (the report's attempts) only when this is on: the free mode.
    void DefinirContarRespostas(bool c) { contarRespostas = c; }
    bool ContarRespostas() const { return contarRespostas; }
    // Every transition's attempts, right and wrong answers back to zero: a new run.
    void ZerarRespostas();
    // How long a picked part shows red or green.
    static constexpr double kTempoPiscar = 0.8;
    // Films: the automatic mode holds a conditional step this long at its end, the
    // right parts flashing green, so that a video shows what the lesson asks (0: goes
    // on at once, as on screen).
    void DefinirEsperaPergunta(double segundos) { esperaPergunta = std::max(0.0, segundos); }
    double EsperaPergunta() const { return esperaPergunta; }
    // While that hold runs.
    bool MostrandoPergunta() const;
    static constexpr double kEsperaPerguntaFilme = 3.0;
    // How long a question, or the right part of a step seen again or whose attempts ran
    // out, shows its answer before the lesson goes on.
    static constexpr double kEsperaResposta = 4.0;

    // Programmed play: the run ends with this step as if it were the last (-1: none).
    void DefinirPassoFinal(int i) { passoFinal = i; }
    int PassoFinal() const { return passoFinal; }

    Estado EstadoReproducao() const { return estado; }
    // The last step of a run has ended, and no step was gone to since.
    bool Concluida() const { return concluida; }
    // Counts the times playing started: the scene may have moved since.
    int Execucoes() const { return execucoes; }
    bool ComCamera() const { return comCamera; }
    bool Exclusivos() const { return exclusivos; }
    void DefinirExclusivos(bool e) { exclusivos = e; }

private:
    friend class FrameListenerKZProjeto;
    void PararPassoAtual();
    // The learner answered at the step on show.
    void Responder(Transicao& t, bool certo, const std::string& resposta);
    // The lesson plays step i from its start, the scene as the steps before it leave it.
    void TocarDesde(int i);
    void Visitar();
    // Step i was shown to the learner.
    void Ver(int i);
    // The pending consequence of a wrong answer, once its feedback has shown.
    void ExecutarPendente();
    void Terminar(bool paradaProgramada);
    void MostrarResposta(const Transicao& t, double segundos);

    Licao& licao;
    int idOuvinte = 0;
    Cena* cena;
    PainelPopup* popup;
    AplicacaoPasso aplicacao;
    std::string nome;
    std::unique_ptr<FrameListenerKZProjeto> ouvinte;
    std::unique_ptr<PartidasPasso> partidas;
    PainelReproducao* painel = nullptr;
    Estado estado = Parado;
    int execucoes = 0;
    bool comCamera = true;
    bool exclusivos = true;
    int passoFinal = -1;
    bool contarRespostas = true;
    bool concluida = false;
    double esperaPergunta = 0;
    std::uint64_t ultimaChave = 0;
    PercursoAluno percurso;
    // The steps seen, for going back along them.
    std::vector<int> caminho;
    int retornoRevisao = -1;
    bool aplicandoDesvio = false;
    bool dentroAplicarAte = false;
    int respostaEscolhida = -1;
    bool respondidaCerta = false;
    bool mostrandoCertas = false;
    // A wrong answer's consequence waits until its feedback has shown.
    enum class Pendente { Nada, Desviar, Encerrar };
    Pendente pendente = Pendente::Nada;
    int desvioPendente = -1;
    bool desvioRever = false;
    double pendenteRestante = 0;
};
