#pragma once

// What the commands run without a window share.

#include <QString>
#include <cstdio>

// Text for the terminal, in the system's encoding, out at once (a progress line is seen
// while the command works).
void Escrever(FILE* saida, const QString& texto);
