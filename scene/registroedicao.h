#pragma once

// The records of the edit history that the 3D view opens and closes around its
// changes. The view works without one (the pointer may be null).
class RegistroEdicao {
public:
    virtual ~RegistroEdicao() = default;
    virtual void RegistrarCamera(bool abrir) = 0;
    virtual void RegistrarSelecao(bool abrir) = 0;
    virtual void RegistrarTranslacao(bool abrir) = 0;
    virtual void RegistrarRotacao(bool abrir) = 0;
    virtual void RegistrarEscala(bool abrir) = 0;
};
