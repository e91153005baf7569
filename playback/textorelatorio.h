#pragma once

#include <QString>
#include <QStringList>

class Licao;
class ListaPassos;
class PercursoAluno;

// The evaluation report: attempts, right and wrong answers of the conditional steps.
// `rotulos`: the steps' labels as the step list shows them; `data`: the day as the
// interface writes it; `titulo`: the lesson's, on a line of its own when not empty.
QString TextoRelatorio(const ListaPassos& passos, const QStringList& rotulos, const QString& usuario,
                       const QString& data, const QString& titulo, bool sumario, bool mostrarTentativas,
                       bool somenteTentados);

// A run's score: points earned of those the lesson's questions give, and the pass mark.
struct NotaAluno {
    int obtidos = 0;
    int possiveis = 0;
    double porcentagem = 0;  // 0 to 100 (100 when nothing gives points)
    double minima = -1;      // below 0: no pass mark
    bool aprovado = true;
};
NotaAluno Nota(const Licao& licao, const PercursoAluno& percurso);

// The run as the report adds it: the steps seen in order (returns included), each with its
// time, and at the steps that asked, the attempts, the answers and the points; then the
// total and the pass mark. Empty when no run was played.
QString TextoPercurso(const Licao& licao, const QStringList& rotulos, const PercursoAluno& percurso);
