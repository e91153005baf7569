#pragma once

#include <string>

// What the model asks the scene about its objects (by display name).
class InterfaceCenaModelo {
public:
    virtual ~InterfaceCenaModelo() = default;
    virtual bool ExisteObjeto(const std::string& nome) const = 0;
    virtual bool EhGrupo(const std::string& nome) const = 0;
    // Name of the group the object hangs from; empty for the scene root or an unknown object.
    virtual std::string GrupoPai(const std::string& nome) const = 0;
};
