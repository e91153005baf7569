#pragma once

#include "project/tipomarcador.h"

#include <string>

// One record of a step list: the object it acts on, its property string, its kind.
class Marcador {
public:
    Marcador(std::string nome, std::string props, TipoMarcador tipo)
        : nome(std::move(nome)), props(std::move(props)), tipo(tipo)
    {
    }

    const std::string& Nome() const { return nome; }
    void DefinirNome(const std::string& n) { nome = n; }
    const std::string& Props() const { return props; }
    void DefinirProps(const std::string& p) { props = p; }
    TipoMarcador Tipo() const { return tipo; }

    std::string ObterValor(const std::string& chave) const;
    std::string ObterValorEstrito(const std::string& chave) const;
    std::string ObterValorExato(const std::string& chave) const;
    // False, unchanged, for a value the stored format cannot hold.
    bool DefinirValor(const std::string& chave, const std::string& valor);

    // name + "@@" + props
    std::string ParaTexto() const { return nome + "@@" + props; }

private:
    std::string nome;
    std::string props;
    TipoMarcador tipo;
};
