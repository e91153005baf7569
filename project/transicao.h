#pragma once

#include "project/avaliacao.h"

#include <string>
#include <vector>

enum TipoTransicao { TransicaoNormal = 3, TransicaoFade = 5, TransicaoCondicional = 6, TransicaoPergunta = 7 };

// The passage from a step to the next: its kind, fade times, the objects the
// learner must pick (conditional kind), what is asked and what answers do (conditional
// and question kinds) and the answer counters.
class Transicao {
public:
    Transicao(std::string nomeInterno, int tipo) : nomeInterno(std::move(nomeInterno)), tipo(tipo) {}

    const std::string& NomeInterno() const { return nomeInterno; }
    int Tipo() const { return tipo; }
    void DefinirTipo(int t) { tipo = t; }
    double FadeIn() const { return fadeIn; }
    double FadeOut() const { return fadeOut; }
    void DefinirFades(double entrada, double saida)
    {
        fadeIn = entrada;
        fadeOut = saida;
    }

    const std::vector<std::string>& Objetos() const { return objetos; }
    // Names joined by "**".
    std::string ObjetosParaTexto() const;
    // Appends every non-empty piece of the text cut at '*'.
    void TextoParaObjetos(const std::string& texto);
    bool ContemObjeto(const std::string& nome) const;
    // The first equal name becomes the new one.
    void RenomearObjeto(const std::string& antigo, const std::string& novo);
    void LimparObjetos() { objetos.clear(); }

    // The step waits for an answer: a part picked or a question answered.
    bool Pergunta() const { return tipo == TransicaoCondicional || tipo == TransicaoPergunta; }
    Avaliacao& Avaliar() { return avaliacao; }
    const Avaliacao& Avaliar() const { return avaliacao; }

    int tentativas = 0;
    int erros = 0;
    int acertos = 0;

private:
    std::string nomeInterno;
    int tipo;
    double fadeIn = 1.0;
    double fadeOut = 1.0;
    std::vector<std::string> objetos;
    Avaliacao avaliacao;
};
