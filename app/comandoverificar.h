#pragma once

#include <QStringList>
#include <cstdio>

// quorvane --verificar lição.kzt [--json]: the lesson check on the command line, with no
// display. Prints one problem a line (or the JSON document); ends with 0 when there is no
// error, 1 when there are errors, 2 when the lesson cannot be read or the arguments are wrong.
int ExecutarComandoVerificar(int argc, char** argv);

// The engine's resources for a command that runs with no window: the media folder beside
// the program (as the window finds it, or from the working folder) and the lesson's own
// `pasta` (its imported models, or an opened package's resources), every group
// initialised. A script defined twice (a folder copied by hand) is reported; the first stands.
void PrepararRecursos(const QString& pasta);

// Text for the terminal, in the system's encoding.
void Escrever(FILE* saida, const QString& texto);
