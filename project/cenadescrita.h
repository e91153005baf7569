#pragma once

#include "project/arquivoprojeto.h"
#include "project/interfacecena.h"

#include <algorithm>
#include <string>
#include <vector>

// The scene a lesson file describes, for the steps' questions when no scene is built
// (commands run without a display). Reads the objects as they are at each question.
class CenaDescrita : public InterfaceCenaModelo {
public:
    explicit CenaDescrita(const std::vector<DescricaoObjeto>& objetos) : objetos(objetos) {}

    bool ExisteObjeto(const std::string& nome) const override { return Buscar(nome) != nullptr; }
    bool EhGrupo(const std::string& nome) const override
    {
        const DescricaoObjeto* o = Buscar(nome);
        return o && o->tipo == "GRUPO";
    }
    std::string GrupoPai(const std::string& nome) const override
    {
        const DescricaoObjeto* o = Buscar(nome);
        return o && Buscar(o->pai) ? o->pai : std::string();
    }
    std::vector<std::string> FilhosDiretos(const std::string& nome) const override
    {
        std::vector<std::string> r;
        for (const DescricaoObjeto& o : objetos)
            if (!nome.empty() && GrupoPai(o.nome) == nome)
                r.push_back(o.nome);
        return r;
    }

private:
    const DescricaoObjeto* Buscar(const std::string& nome) const
    {
        const auto i = std::find_if(objetos.begin(), objetos.end(), [&](const DescricaoObjeto& o) { return o.nome == nome; });
        return i == objetos.end() ? nullptr : &*i;
    }

    const std::vector<DescricaoObjeto>& objetos;
};
