/*
 * Hands each input of the fuzzer to Exercicios::Leitor and answers 0.
 */
#include "tests/project/exercicios.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    Exercicios::Leitor(dados, tamanho);
    return 0;
}
