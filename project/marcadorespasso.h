#pragma once

#include "project/marcador.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class InterfaceCenaModelo;

// The two lists of a step: animation markers and initial states. Each holds at
// most one record per (kind, name), and a group's record stands before those of
// its direct children.
class MarcadoresPasso {
public:
    enum Lista { Animacoes, Iniciais };

    explicit MarcadoresPasso(const InterfaceCenaModelo* cena = nullptr) : cena(cena) {}
    MarcadoresPasso(const MarcadoresPasso&) = delete;
    MarcadoresPasso& operator=(const MarcadoresPasso&) = delete;

    int NumeroAnimacoes() const { return int(animacoes.size()); }
    int NumeroIniciais() const { return int(iniciais.size()); }
    Marcador* Animacao(int i) const { return Em(animacoes, i); }
    Marcador* Inicial(int i) const { return Em(iniciais, i); }

    // A list text as saved reads back into the same records, keys and values.
    static bool TextoLidoComoEscrito(const std::string& texto);

    Marcador* AdicionarAnimacao(const std::string& nome, const std::string& props, TipoMarcador tipo)
    {
        return Adicionar(animacoes, nome, props, tipo);
    }
    Marcador* AdicionarEstadoInicial(const std::string& nome, const std::string& props, TipoMarcador tipo)
    {
        return Adicionar(iniciais, nome, props, tipo);
    }
    Marcador* BuscarAnimacao(TipoMarcador tipo, const std::string& nome) const { return Buscar(animacoes, tipo, nome); }
    Marcador* BuscarInicial(TipoMarcador tipo, const std::string& nome) const { return Buscar(iniciais, tipo, nome); }

    void RemoverAnimacoesTipo(TipoMarcador tipo) { RemoverTipo(animacoes, tipo); }
    void RemoverIniciaisTipo(TipoMarcador tipo) { RemoverTipo(iniciais, tipo); }
    void RemoverAnimacoesObjeto(const std::string& nome) { RemoverObjeto(animacoes, nome); }
    void RemoverIniciaisObjeto(const std::string& nome) { RemoverObjeto(iniciais, nome); }
    void RemoverInicial(TipoMarcador tipo, const std::string& nome);
    void RenomearObjeto(const std::string& antigo, const std::string& novo);
    void EsvaziarAnimacoes()
    {
        animacoes.clear();
        indiceAnimacoes = {};
    }
    void EsvaziarIniciais()
    {
        iniciais.clear();
        indiceIniciais = {};
    }

    // One kind of one list as "name@@props" records joined by two backslashes.
    std::string ListaParaTexto(Lista lista, TipoMarcador tipo) const;
    // Replaces the records of one kind by those of the text; malformed entries are dropped.
    void TextoParaLista(Lista lista, TipoMarcador tipo, const std::string& texto);
    // The same, the records kept in the text's order whatever the scene's groups are now:
    // a step put back exactly as it was described.
    void TextoParaListaNaOrdem(Lista lista, TipoMarcador tipo, const std::string& texto)
    {
        const InterfaceCenaModelo* c = cena;
        cena = nullptr;
        TextoParaLista(lista, tipo, texto);
        cena = c;
    }

private:
    using Registros = std::vector<std::unique_ptr<Marcador>>;

    static Marcador* Em(const Registros& l, int i)
    {
        return i >= 0 && i < int(l.size()) ? l[size_t(i)].get() : nullptr;
    }
    // How many records of a list carry each name and each (kind, name): a list is searched
    // only where they say a record is (lessons have thousands of parts, and records arrive
    // one by one as a lesson opens).
    struct Indice {
        std::unordered_map<std::string, int> nomes;
        std::unordered_map<std::string, std::vector<const Marcador*>> chaves;
        static std::string Chave(TipoMarcador tipo, const std::string& nome);
        void Por(const Marcador& m);
        void Tirar(const Marcador& m);
        bool Tem(TipoMarcador tipo, const std::string& nome) const { return chaves.count(Chave(tipo, nome)) > 0; }
        // The record of that kind and name when the list holds exactly one.
        const Marcador* Unico(TipoMarcador tipo, const std::string& nome) const;
    };
    Indice& IndiceDe(const Registros& l) { return &l == &animacoes ? indiceAnimacoes : indiceIniciais; }
    const Indice& IndiceDe(const Registros& l) const { return &l == &animacoes ? indiceAnimacoes : indiceIniciais; }

    Marcador* Adicionar(Registros& l, const std::string& nome, const std::string& props, TipoMarcador tipo);
    Marcador* Buscar(const Registros& l, TipoMarcador tipo, const std::string& nome) const;
    void RemoverTipo(Registros& l, TipoMarcador tipo);
    void RemoverObjeto(Registros& l, const std::string& nome);
    // Removes the records `sai` picks, keeping the index.
    template <typename F>
    void RemoverSe(Registros& l, F sai);

    const InterfaceCenaModelo* cena;
    Registros animacoes;
    Registros iniciais;
    Indice indiceAnimacoes, indiceIniciais;
};
