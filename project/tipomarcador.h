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
// Kind code used by the timeline.
int TipoLinhaTempo(TipoMarcador tipo);
bool TipoMarcadorValido(int codigo);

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
