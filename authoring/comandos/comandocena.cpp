/*
 * Moves one scene entry back and forth through the AplicadorCena, with feito keeping a repeated
 * redo from applying it twice.
 */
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

size_t ComandoCena::Medir() const
{
    // Text counts two bytes a character, as QChar does: a five-letter name adds ten bytes plus
    // sizeof(QString).
    size_t n = sizeof(*this);
    for (const QStringList* l :
         {&entrada.nomesAntes, &entrada.nomesDepois, &entrada.valoresAntes, &entrada.valoresDepois, &entrada.tipo})
        for (const QString& s : *l)
            n += sizeof(QString) + size_t(s.size()) * sizeof(QChar);
    return n;
}
