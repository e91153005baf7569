#pragma once

#include <string>
#include <vector>

class ListaPassos;

// One step as the learner saw it during a run.
struct VisitaPasso {
    int passo = 0;
    // Shown again after a wrong answer, on the way back to the step that asked: its own
    // question is not asked.
    bool revisao = false;
    double tempo = 0;  // seconds it played (lesson time)
    int tentativas = 0;
    // What the learner answered, in order: the part picked or the answer chosen.
    std::vector<std::pair<std::string, bool>> respostas;
    bool esgotada = false;  // the attempts ran out here
    // Points earned here (the step's first answer of the run was right, given here).
    int pontos = 0;
};

// A learner's run through a lesson: the steps seen, in order, returns included, with
// their answers, times and points. Points count once per step: the step's first answer
// of the run gives them when it is right.
class PercursoAluno {
public:
    void Iniciar(int passos);
    void Visitar(int passo, bool revisao);
    // The visit under way (null before the first).
    VisitaPasso* Atual() { return visitas.empty() ? nullptr : &visitas.back(); }
    const std::vector<VisitaPasso>& Visitas() const { return visitas; }
    bool Vazio() const { return visitas.empty(); }

    // An answer at the step under way.
    void Responder(const std::string& resposta, bool certa, int pontosDoPasso);
    // Attempts at step i in the whole run.
    int TentativasNoPasso(int i) const;
    bool ErrouNoPasso(int i) const;

    // The points of the steps that ask something, and those earned.
    static int PontosPossiveis(const ListaPassos& passos);
    int PontosObtidos() const;

    // The run ended because the attempts at a step ran out.
    bool encerrada = false;

private:
    std::vector<VisitaPasso> visitas;
    std::vector<char> respondido;  // per step: its first answer was given
};
