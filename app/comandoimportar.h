#pragma once

// quorvane --importar modelo.glb lição.kzt: imports the model into the lesson (made when
// missing, its media folder beside it) with the import options last chosen, saves it and
// prints one summary line. Needs no display: the lesson is changed as a file, the meshes
// written by the engine without a render system. 0 when done; 1, with the reason, when
// the model was not imported (the lesson and its folder as they were); 2 for a bad request.
int ExecutarComandoImportar(int argc, char** argv);
