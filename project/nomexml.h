#pragma once

#include <string>

// Object names are element names in the project file, so they must be XML names.
// Names are Latin-1 byte strings.
namespace NomeXml {
// A name that any XML 1.0 parser accepts as an element name (no ':', not starting with "xml").
bool Valido(const std::string& nome);
// The name with every character that cannot stand where it is replaced by '_'
// ("Peça 1" -> "Peça_1", "1a" -> "_1a"); an empty name gives "Objeto".
std::string Corrigido(const std::string& nome);
} // namespace NomeXml
