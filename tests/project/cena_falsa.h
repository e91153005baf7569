#pragma once

#include "project/interfacecena.h"

#include <map>
#include <string>

// A scene for the model's questions: objects by name with their parent group.
class CenaFalsa : public InterfaceCenaModelo {
public:
    void Objeto(const std::string& nome, const std::string& pai = "") { pais[nome] = pai; }
    void Grupo(const std::string& nome, const std::string& pai = "")
    {
        pais[nome] = pai;
        grupos[nome] = true;
    }
    bool ExisteObjeto(const std::string& nome) const override { return pais.count(nome) > 0; }
    bool EhGrupo(const std::string& nome) const override { return grupos.count(nome) > 0; }
    std::string GrupoPai(const std::string& nome) const override
    {
        auto it = pais.find(nome);
        return it == pais.end() ? std::string() : it->second;
    }

private:
    std::map<std::string, std::string> pais;
    std::map<std::string, bool> grupos;
};
