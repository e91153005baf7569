#pragma once

#include "project/tipomarcador.h"

#include <QColor>
#include <string>

class LinhaTempo;

// One point in time of a step's marker on a timeline row: a keyframe, or the start
// or end of a rotation, fade, skeleton animation, sound or popup. It keeps a copy of
// the property string it was made from.
class MarcadorLinhaTempo {
public:
    // Attached at once to `linha`, at time 0.
    MarcadorLinhaTempo(LinhaTempo* linha, int codigo, const std::string& propriedades, const std::string& nomeObjeto,
                       bool fixo);
    // Detached until a row adds it; `tipo` is the marker type (converted to the kind code).
    MarcadorLinhaTempo(TipoMarcador tipo, const std::string& propriedades, const std::string& nomeObjeto, double tempo,
                       bool fixo);

    static QColor CorDoCodigo(int codigo);
    static double FatorAlturaDoCodigo(int codigo);

    LinhaTempo* Linha() const { return linha; }
    int Codigo() const { return codigo; }
    const QColor& Cor() const { return cor; }
    int X() const { return x; }
    int Y() const { return y; }
    int Largura() const { return largura; }
    int Altura() const { return altura; }
    double Tempo() const { return tempo; }
    bool Fixo() const { return fixo; }
    bool Selecionado() const { return selecionado; }
    const std::string& Propriedades() const { return propriedades; }
    const std::string& NomeObjeto() const { return nomeObjeto; }
    double FatorAltura() const { return fatorAltura; }

    // Places the marker by its time (clamped to the row's range); only the time while detached.
    void DefinirTempo(double t);
    void DefinirPropriedades(const std::string& p) { propriedades = p; }
    void DefinirValor(const std::string& chave, const std::string& valor);
    std::string Valor(const std::string& chave) const;

    // The tool tip: one line per key of the marker's kind.
    std::string Descricao() const;

private:
    friend class LinhaTempo;

    LinhaTempo* linha = nullptr;
    QColor cor;
    int x = 0, y = 0;
    int codigo = 0;
    int largura = 10, altura = 10;
    double tempo = 0;
    bool fixo = false;
    bool selecionado = false;
    std::string propriedades;
    std::string nomeObjeto;
    double fatorAltura = 1.0;
};
