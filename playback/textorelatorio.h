#pragma once

#include <QStringList>
#include <string>

class ListaPassos;

// The evaluation report: attempts, right and wrong answers of the conditional steps.
// `rotulos`: the steps' labels as the step list shows them. The text is 8-bit.
std::string TextoRelatorio(const ListaPassos& passos, const QStringList& rotulos, const std::string& usuario,
                           bool sumario, bool mostrarTentativas, bool somenteTentados);
