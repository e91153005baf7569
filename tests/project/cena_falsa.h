/*
 * Answers the model's scene questions from two maps, with no real scene behind them. Objeto and
 * Grupo fill the maps and the overridden queries only read them; a parent's name is stored
 * unchecked, so children may be added before their group.
 */
#pragma once

#include "project/interfacecena.h"

#include <map>
#include <string>
#include <vector>

// A scene for the model's questions: objects by name with their parent group.
class CenaFalsa : public InterfaceCenaModelo {
public:
    void Objeto(const std::string& nome, const std::string& pai = "") { pais[nome] = pai; }
    void Grupo(const std::string& nome, const std::string& pai = "")
    {
        // A group is entered here too, so ExisteObjeto and FilhosDiretos see it like an object.
        pais[nome] = pai;
        grupos[nome] = true;
    }
    bool ExisteObjeto(const std::string& nome) const override { return pais.count(nome) > 0; }
    bool EhGrupo(const std::string& nome) const override { return grupos.count(nome) > 0; }
    std::string GrupoPai(const std::string& nome) const override
    {
        auto it = pais.find(nome);
        // An unknown name gives an empty string, not an error.
        return it == pais.end() ? std::string() : it->second;
    }

    std::vector<std::string> FilhosDiretos(const std::string& nome) const override
    {
        // Only one level deep, in the map's sorted name order rather than the order of insertion.
        std::vector<std::string> r;
        for (const auto& [filho, pai] : pais)
            if (pai == nome)
                r.push_back(filho);
        return r;
    }

private:
    std::map<std::string, std::string> pais;
    std::map<std::string, bool> grupos;
};
