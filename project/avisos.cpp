/*
 * Hands each warning to the one installed function, or writes it to the Qt log while none is set.
 */
#include "project/avisos.h"

#include <QtDebug>

namespace AvisosModelo {
namespace {
Funcao& Atual()
{
    static Funcao funcao;
    return funcao;
}
} // namespace

void DefinirFuncao(Funcao funcao) { Atual() = std::move(funcao); }

void Avisar(const QString& titulo, const QString& texto)
{
    if (Atual())
        Atual()(titulo, texto);
    else
        qWarning().noquote() << titulo << ":" << texto;
}
} // namespace AvisosModelo
