#include "authoring/comandos/comandocena.h"

ComandoCena::ComandoCena(AplicadorCena* aplicador, EntradaHistorico entrada, const QString& texto)
    : aplicador(aplicador), entrada(std::move(entrada))
{
    setText(texto);
}

void ComandoCena::undo()
{
    aplicador->Aplicar(entrada, true);
    feito = false;
}

void ComandoCena::redo()
{
    if (feito)
        return;
    aplicador->Aplicar(entrada, false);
    feito = true;
}
