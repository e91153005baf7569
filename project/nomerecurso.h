#pragma once

#include <QString>
#include <string>

// Resource file names are not project texts: the engine indexes them by the file
// system's own bytes (UTF-8 on Linux), while a project keeps its texts in 8 bits.
// These cross between the three forms.
namespace NomeRecurso {

// The engine's form of a name kept in a project (8-bit text).
std::string ParaMotor(const std::string& textoProjeto);
// A name as the engine lists it, for display.
QString Exibicao(const std::string& nomeMotor);
// The engine's form of a path or name shown or typed in the interface.
std::string DeTexto(const QString& texto);

} // namespace NomeRecurso
