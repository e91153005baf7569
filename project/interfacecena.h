#pragma once

#include <string>
#include <vector>

// What the model asks the scene about its objects (by display name).
class InterfaceCenaModelo {
public:
    virtual ~InterfaceCenaModelo() = default;
    virtual bool ExisteObjeto(const std::string& nome) const = 0;
    virtual bool EhGrupo(const std::string& nome) const = 0;
    // Name of the group the object hangs from; empty for the scene root or an unknown object.
    virtual std::string GrupoPai(const std::string& nome) const = 0;
    // The objects that hang straight from this one (those whose GrupoPai is `nome`).
    virtual std::vector<std::string> FilhosDiretos(const std::string& nome) const = 0;
};
