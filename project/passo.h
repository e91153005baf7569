/*
 * Holds one lesson step: its name, its duration and its markers, which are built on the same scene
 * pointer. The step does not delete the scene.
 */
#pragma once

#include "project/marcadorespasso.h"

#include <string>

class InterfaceCenaModelo;

// One step of a lesson: its duration and its two marker lists.
class Passo {
public:
    Passo(const InterfaceCenaModelo* cena, std::string nomeInterno, double duracao)
        : cena(cena), nomeInterno(std::move(nomeInterno)), duracao(float(duracao)), marcadores(cena)
    {
    }
    virtual ~Passo() = default;
    Passo(const Passo&) = delete;
    Passo& operator=(const Passo&) = delete;

    const InterfaceCenaModelo* Cena() const { return cena; }
    const std::string& NomeInterno() const { return nomeInterno; }
    double Duracao() const { return duracao; }
    void DefinirDuracao(double d) { duracao = float(d); }
    MarcadoresPasso& Marcadores() { return marcadores; }
    const MarcadoresPasso& Marcadores() const { return marcadores; }

private:
    const InterfaceCenaModelo* cena;
    std::string nomeInterno;
    // Single precision, though set and read as double: 0.1 comes back as about 0.1000000015, so
    // compare with a tolerance.
    float duracao;
    MarcadoresPasso marcadores;
};
