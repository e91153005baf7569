#pragma once

#include "authoring/comandos/entradahistorico.h"

#include "authoring/comandos/comandomedido.h"

// Puts the scene's values of an entry back: those before the change or after it.
class AplicadorCena {
public:
    virtual ~AplicadorCena() = default;
    virtual void Aplicar(const EntradaHistorico& e, bool antes) = 0;
};

// One direct change of the scene (a move, turn or scale, the selection, the camera,
// transparency, contour, pose). Pushed once the change is done: its first redo does
// nothing.
class ComandoCena : public ComandoMedido {
public:
    ComandoCena(AplicadorCena* aplicador, EntradaHistorico entrada, const QString& texto);

    void undo() override;
    void redo() override;
    const EntradaHistorico& Entrada() const { return entrada; }

protected:
    size_t Medir() const override;
    void Esvaziar() override { entrada = EntradaHistorico(); }

private:
    AplicadorCena* aplicador;
    EntradaHistorico entrada;
    bool feito = true;
};
