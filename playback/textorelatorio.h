#pragma once

#include <QString>
#include <QStringList>

class ListaPassos;

// The evaluation report: attempts, right and wrong answers of the conditional steps.
// `rotulos`: the steps' labels as the step list shows them; `data`: the day as the
// interface writes it; `titulo`: the lesson's, on a line of its own when not empty.
QString TextoRelatorio(const ListaPassos& passos, const QStringList& rotulos, const QString& usuario,
                       const QString& data, const QString& titulo, bool sumario, bool mostrarTentativas,
                       bool somenteTentados);
