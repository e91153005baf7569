#pragma once

#include <QString>
#include <functional>

// The model has no widgets: its warnings go through this hook, which the
// application points at its message boxes. Without one they go to the log.
namespace AvisosModelo {
using Funcao = std::function<void(const QString& titulo, const QString& texto)>;
void DefinirFuncao(Funcao funcao);
void Avisar(const QString& titulo, const QString& texto);
} // namespace AvisosModelo
