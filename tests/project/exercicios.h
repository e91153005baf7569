#pragma once

// What the fuzzers do with one input; the normal test run replays the kept inputs
// through the same functions. Each aborts when an invariant breaks.

#include <cstddef>
#include <cstdint>

namespace Exercicios {
// Property-string lookups, updates, list texts and transition lists.
void Propriedades(const uint8_t* dados, size_t tamanho);
// Reading a project and an object list; whatever is read must save and read back.
void Leitor(const uint8_t* dados, size_t tamanho);
} // namespace Exercicios
