#pragma once

#include <string>
#include <vector>

// What a step that asks something does with the learner's answers: the consequence of a
// wrong one, how many attempts count, the hint, the points; and for a question step the
// question and its answers. The defaults are the plain conditional step: try again
// without end, one point, no hint.
struct RespostaPergunta {
    std::string texto;
    bool certa = false;
    // Shown when the learner chooses it (may be empty).
    std::string retorno;

    bool operator==(const RespostaPergunta&) const = default;
};

struct Avaliacao {
    enum class AoErrar {
        TentarNovamente,  // the step asks again
        Rever,            // the target step is shown, then the lesson comes back here
        Seguir,           // the lesson goes on from the target step
    };
    enum class AoEsgotar {
        MostrarESeguir,  // the right part (answer) is shown, then the lesson goes on
        Encerrar,        // the lesson ends
    };
    static constexpr int kMaximoRespostas = 6;
    static constexpr int kMinimoRespostas = 2;

    AoErrar aoErrar = AoErrar::TentarNovamente;
    // The step a wrong answer leads to (index; -1: none).
    int destino = -1;
    // Attempts that count; 0: no limit.
    int tentativas = 0;
    AoEsgotar aoEsgotar = AoEsgotar::MostrarESeguir;
    // Shown after the first wrong answer in the guided mode.
    std::string dica;
    int pontos = 1;
    // Question steps only.
    std::string pergunta;
    std::vector<RespostaPergunta> respostas;

    bool operator==(const Avaliacao&) const = default;
    // Nothing but the defaults: the file holds no element for it.
    bool Padrao() const { return *this == Avaliacao(); }
    // A wrong answer sends the learner to another step.
    bool Desvia() const { return aoErrar != AoErrar::TentarNovamente; }
    bool Certa(int resposta) const
    {
        return resposta >= 0 && resposta < int(respostas.size()) && respostas[size_t(resposta)].certa;
    }

    // The file's words.
    static const char* PalavraAoErrar(AoErrar a);
    static AoErrar LerAoErrar(const std::string& palavra, bool* conhecida = nullptr);
    static const char* PalavraAoEsgotar(AoEsgotar a);
    static AoEsgotar LerAoEsgotar(const std::string& palavra, bool* conhecida = nullptr);

    // The target follows the steps: a step came in at i among `antes` steps, or left from
    // i (a target that left becomes none). A target past the end does not move.
    void PassoInserido(int i, int antes);
    void PassoRemovido(int i);
};
