#pragma once

#include "authoring/comandos/retratolicao.h"

#include "authoring/comandos/comandomedido.h"

// One edit of the lesson (steps, markers, initial states, objects, background): what it
// changed, put back by undo and again by redo. Pushed once the edit is done, so its
// first redo does nothing.
class ComandoLicao : public ComandoMedido {
public:
    ComandoLicao(LicaoEditavel* licao, DiferencaLicao diferenca, const QString& texto);

    void undo() override;
    void redo() override;
    const DiferencaLicao& Diferenca() const { return diferenca; }

protected:
    size_t Medir() const override { return diferenca.Tamanho(); }
    void Esvaziar() override { diferenca = DiferencaLicao(); }

private:
    LicaoEditavel* licao;
    DiferencaLicao diferenca;
    bool feito = true;
};
