#pragma once

#include <string>

class Marcador;

// The initial-state property string an animation record leaves its target at time `t`
// of its step, given `base`, the target's initial-state string of the same kind that
// held before the animation. Sounds leave nothing (the empty string).
std::string EstadoNoInstante(const Marcador& animacao, double t, const std::string& base);
