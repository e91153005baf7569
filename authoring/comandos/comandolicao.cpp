/*
 * Puts a lesson difference back through the LicaoEditavel, where feito lets a redo act only after
 * an undo.
 */
#include "authoring/comandos/comandolicao.h"

ComandoLicao::ComandoLicao(LicaoEditavel* licao, DiferencaLicao diferenca, const QString& texto)
    : licao(licao), diferenca(std::move(diferenca))
{
    setText(texto);
}

void ComandoLicao::undo()
{
    diferenca.Aplicar(*licao, true);
    feito = false;
}

void ComandoLicao::redo()
{
    if (feito)
        return;
    diferenca.Aplicar(*licao, false);
    feito = true;
}
