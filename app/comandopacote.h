#pragma once

// quorvane --pacote lição.kzt pacote.kzp: the lesson package made with no display (the
// build makes the demo lesson's this way). Ends with 0 when it was written, 1 when it
// could not be (a resource missing, a write failing), 2 for bad arguments or a lesson
// that cannot be read.
int ExecutarComandoPacote(int argc, char** argv);
