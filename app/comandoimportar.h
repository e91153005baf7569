#pragma once

#include <QStringList>

// quorvane --importar modelo.glb lição.kzt: imports the model into the lesson (made when
// missing, its media folder beside it) with the import options last chosen, saves it and
// prints one summary line; no window is shown. 0 when done; 1, with the reason, when the
// model was not imported (the lesson and its folder as they were); 2 for a bad request.
int ExecutarComandoImportar(const QStringList& argumentos);
