#include "project/tipomarcador.h"

namespace {
struct NomesTipo {
    const char* animacao;
    const char* inicial;
    int linhaTempo;
};

const NomesTipo kNomes[kNumeroTiposMarcador + 1] = {
    {nullptr, nullptr, 0},
    {"OBJETOS_POSICAO_ANIMACAO", "OBJETOS_POSICAO_INICIAL", 1},
    {"OBJETOS_ROTACAO_ANIMACAO", "OBJETOS_ROTACAO_INICIAL", 2},
    {"OBJETOS_ESCALA_ANIMACAO", "OBJETOS_ESCALA_INICIAL", 3},
    {"OBJETOS_TRANSPARENCIA_ANIMACAO", "OBJETOS_TRANSPARENCIA_INICIAL", 4},
    {"OBJETOS_SKELLETON_ANIMACAO", "OBJETOS_SKELLETON_INICIAL", 5},
    {"CAMERA_POSICAO_ANIMACAO", "CAMERA_POSICAO_INICIAL", 6},
    {"POPUP_OGRE_ANIMACAO", "POPUP_OGRE_POSICAO_INICIAL", 9},
    {"OBJETOS_CONTORNO_ANIMACAO", "OBJETOS_CONTORNO_INICIAL", 11},
    {"POPUP_QT_ANIMACAO", "POPUP_QT_POSICAO_INICIAL", 10},
    {"SOM_NARRACAO_ANIMACAO", nullptr, 12},
    {"SOM_OBJETO_ANIMACAO", nullptr, 13},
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

int TipoLinhaTempo(TipoMarcador tipo) { return TipoMarcadorValido(tipo) ? kNomes[tipo].linhaTempo : 0; }
