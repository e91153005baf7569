#pragma once

#include <string>

// How long a rotation marker turns, by its kind (TIPO_ROTACAO): a time, a change of speed
// under an acceleration, or an angle; false for a kind it does not know.
bool DuracaoRotacao(const std::string& props, double& duracao);
