/*
 * Gives the project-file element names of each marker kind from a table indexed by the kind's
 * code. Both lookups check the range first, so a code outside 1 to 11 gives nullptr and never
 * indexes the table.
 */
#include "project/tipomarcador.h"

namespace {
struct NomesTipo {
    const char* animacao;
    const char* inicial;
};

// Row n belongs to code n, and row 0 only fills the unused code 0: the rows must follow the
// numbering of TipoMarcador.
const NomesTipo kNomes[kNumeroTiposMarcador + 1] = {
    {nullptr, nullptr},
    {"OBJETOS_POSICAO_ANIMACAO", "OBJETOS_POSICAO_INICIAL"},
    {"OBJETOS_ROTACAO_ANIMACAO", "OBJETOS_ROTACAO_INICIAL"},
    {"OBJETOS_ESCALA_ANIMACAO", "OBJETOS_ESCALA_INICIAL"},
    {"OBJETOS_TRANSPARENCIA_ANIMACAO", "OBJETOS_TRANSPARENCIA_INICIAL"},
    {"OBJETOS_SKELLETON_ANIMACAO", "OBJETOS_SKELLETON_INICIAL"},
    {"CAMERA_POSICAO_ANIMACAO", "CAMERA_POSICAO_INICIAL"},
    {"POPUP_OGRE_ANIMACAO", "POPUP_OGRE_POSICAO_INICIAL"},
    {"OBJETOS_CONTORNO_ANIMACAO", "OBJETOS_CONTORNO_INICIAL"},
    {"POPUP_QT_ANIMACAO", "POPUP_QT_POSICAO_INICIAL"},
    {"SOM_NARRACAO_ANIMACAO", nullptr},
    {"SOM_OBJETO_ANIMACAO", nullptr},
};
} // namespace

bool TipoMarcadorValido(int codigo) { return codigo >= 1 && codigo <= kNumeroTiposMarcador; }

const char* NomeListaAnimacao(TipoMarcador tipo)
{
    return TipoMarcadorValido(tipo) ? kNomes[tipo].animacao : nullptr;
}

const char* NomeListaInicial(TipoMarcador tipo)
{
    return TipoMarcadorValido(tipo) ? kNomes[tipo].inicial : nullptr;
}
