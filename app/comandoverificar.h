#pragma once

#include <QStringList>
#include <cstdio>

// quorvane --verificar lição.kzt [--json]: the lesson check on the command line, with no
// display. Prints one problem a line (or the JSON document); ends with 0 when there is no
// error, 1 when there are errors, 2 when the lesson cannot be read or the arguments are wrong.
int ExecutarComandoVerificar(int argc, char** argv);
