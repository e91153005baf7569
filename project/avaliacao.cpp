/*
 * Translates the two consequence enums to and from the lesson file's words, with one table per
 * enum, and keeps a wrong answer's target on the same step while steps come and go. Both
 * directions fall back on a table's first row, so the order of the rows decides the default.
 */
#include "project/avaliacao.h"

namespace {
struct Palavra {
    const char* texto;
    int valor;
};
constexpr Palavra kAoErrar[] = {{"TENTAR_NOVAMENTE", int(Avaliacao::AoErrar::TentarNovamente)},
                                {"REVER", int(Avaliacao::AoErrar::Rever)},
                                {"SEGUIR", int(Avaliacao::AoErrar::Seguir)}};
constexpr Palavra kAoEsgotar[] = {{"MOSTRAR_E_SEGUIR", int(Avaliacao::AoEsgotar::MostrarESeguir)},
                                  {"ENCERRAR", int(Avaliacao::AoEsgotar::Encerrar)}};

template <size_t N>
int Ler(const Palavra (&tabela)[N], const std::string& palavra, bool* conhecida)
{
    for (const Palavra& p : tabela)
        if (palavra == p.texto) {
            if (conhecida)
                *conhecida = true;
            return p.valor;
        }
    // Clearing the flag lets a caller tell this fallback from a file that really holds the first
    // row's word.
    if (conhecida)
        *conhecida = false;
    return tabela[0].valor;
}

template <size_t N>
const char* Escrever(const Palavra (&tabela)[N], int valor)
{
    for (const Palavra& p : tabela)
        if (p.valor == valor)
            return p.texto;
    return tabela[0].texto;
}
} // namespace

const char* Avaliacao::PalavraAoErrar(AoErrar a) { return Escrever(kAoErrar, int(a)); }
Avaliacao::AoErrar Avaliacao::LerAoErrar(const std::string& p, bool* c) { return AoErrar(Ler(kAoErrar, p, c)); }
const char* Avaliacao::PalavraAoEsgotar(AoEsgotar a) { return Escrever(kAoEsgotar, int(a)); }
Avaliacao::AoEsgotar Avaliacao::LerAoEsgotar(const std::string& p, bool* c) { return AoEsgotar(Ler(kAoEsgotar, p, c)); }

void Avaliacao::PassoInserido(int i, int antes)
{
    // With 5 steps and an insertion at 2, target 2 becomes 3, while 1, -1 and 7 stay.
    if (destino >= i && destino < antes)
        ++destino;
}

void Avaliacao::PassoRemovido(int i)
{
    if (destino == i)
        destino = -1;
    else if (destino > i)
        --destino;
}
