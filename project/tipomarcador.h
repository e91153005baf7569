#pragma once

#include <array>

// Kinds of markers and initial states; the same code serves both lists.
enum TipoMarcador {
    Posicao = 1,
    Rotacao = 2,
    Escala = 3,
    Transparencia = 4,
    Skeleton = 5,
    Camera = 6,
    PopupOgre = 7,
    Contorno = 8,
    PopupQt = 9,
    SomNarracao = 10,
    SomObjeto = 11,
};

inline constexpr int kNumeroTiposMarcador = 11;

// Project-file element of the animation list of a kind.
const char* NomeListaAnimacao(TipoMarcador tipo);
// Project-file element of the initial-state list of a kind, or nullptr (sounds have none).
const char* NomeListaInicial(TipoMarcador tipo);
bool TipoMarcadorValido(int codigo);

// The timeline's code of a kind: its tracks have their own numbering (kept by the
// timeline's tables), derived from the kind here and nowhere else. 0 for no kind.
constexpr int TipoLinhaTempo(TipoMarcador tipo)
{
    switch (tipo) {
    case PopupOgre: return 9;
    case Contorno: return 11;
    case PopupQt: return 10;
    case SomNarracao: return 12;
    case SomObjeto: return 13;
    default: return tipo >= Posicao && tipo <= Camera ? int(tipo) : 0;
    }
}
// The kind of a timeline code, 0 when the code has none.
constexpr int TipoDaLinhaTempo(int codigo)
{
    for (int tipo = 1; tipo <= kNumeroTiposMarcador; ++tipo)
        if (TipoLinhaTempo(TipoMarcador(tipo)) == codigo)
            return tipo;
    return 0;
}

// Order of the lists in a saved step.
inline constexpr std::array<TipoMarcador, 9> kOrdemIniciaisSalvar = {Rotacao, Posicao, Escala, Contorno,
                                                                     Transparencia, Skeleton, Camera,
                                                                     PopupOgre, PopupQt};
inline constexpr std::array<TipoMarcador, 11> kOrdemAnimacoesSalvar = {
    Posicao, Rotacao, Escala, Transparencia, Skeleton, SomObjeto, Camera, SomNarracao, PopupOgre, PopupQt, Contorno};
// Order in which an opened step loads them.
inline constexpr std::array<TipoMarcador, 9> kOrdemIniciaisAbrir = {Rotacao, Posicao, Escala, Transparencia,
                                                                    Contorno, Camera, PopupOgre, PopupQt,
                                                                    Skeleton};
inline constexpr std::array<TipoMarcador, 11> kOrdemAnimacoesAbrir = {
    Posicao, Rotacao, Escala, Transparencia, Contorno, Camera, SomNarracao, PopupOgre, PopupQt, Skeleton, SomObjeto};

// Kinds of scene objects stored in a project.
enum TipoObjeto { ObjetoPivo = 1, ObjetoMesh = 2, ObjetoGrupo = 4, ObjetoParticula = 5 };
