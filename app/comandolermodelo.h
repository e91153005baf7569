#pragma once

// The model reader's mode: `quorvane --ler-modelo arquivo pasta unidade z porNo`, started by
// the import in a child process with limits. It writes what it made into `pasta` and its
// report on the standard output (docs/leitor_modelos.md); exit 0, 1 on a failed read, 2 on
// bad arguments.
int ExecutarComandoLerModelo(int argc, char** argv);
