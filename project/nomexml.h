#pragma once

#include <string>

// Object names are element names in the project file, so they must be XML names.
// Names are Latin-1 byte strings.
namespace NomeXml {
// A name the program gives: one that every XML 1.0 parser accepts as an element name,
// also with namespaces (no ':') and without the reserved "xml" start.
bool Valido(const std::string& nome);
// A name a standard XML 1.0 parser accepts as an element name (':' and "xml..." included):
// names read from a file are renamed only when this is false.
bool AceitoPeloLeitor(const std::string& nome);
// The name with every character that cannot stand where it is replaced by '_'
// ("Peça 1" -> "Peça_1", "1a" -> "_1a"); an empty name gives "Objeto".
std::string Corrigido(const std::string& nome);
} // namespace NomeXml
