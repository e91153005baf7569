#pragma once

// Property strings: "KEY&&value" pieces joined by the bytes A8 A8. All texts here
// are 8-bit (Latin-1) byte strings.

#include "project/texto8.h"

#include <OgreColourValue.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>
#include <string>
#include <vector>

class Marcador;

namespace Propriedades {

// The blanks trimmed around a key.
inline constexpr const char* kBrancos = " \t\r";

// Cuts text at every character of the set `delimitadores`; empty pieces are dropped.
std::vector<std::string> Dividir(const std::string& texto, const std::string& delimitadores);
// Removes blanks, tabs and carriage returns at both ends.
std::string Aparar(const std::string& texto);

// First piece whose trimmed key matches; its value when the piece is well formed,
// else empty. Malformed pieces of other keys are skipped.
std::string ObterValor(const std::string& props, const std::string& chave);
// Stop at the first malformed piece; keys and value trimmed.
std::string ObterValorEstrito(const std::string& props, const std::string& chave);
// Stop at the first malformed piece; key compared untrimmed, value unchanged.
std::string ObterValorExato(const std::string& props, const std::string& chave);
// Drops every piece of the key and appends "key&&value" as the last piece. Refuses
// (false, props unchanged) a key or value the stored format cannot hold.
bool DefinirValor(std::string& props, const std::string& chave, const std::string& valor);

// A value holds none of the format's reserved characters: '@', '\\', '&', the byte A8.
bool ValorRepresentavel(const std::string& valor);
// An item of a list value: none of those, and no '*' either.
bool ItemRepresentavel(const std::string& item);
// Every piece of a property string reads back, key and value, as it was written.
bool LidoComoEscrito(const std::string& props);

// A piece of a property string read leniently: the key trimmed and upper-cased, the
// value as written; `exata` when the piece is exactly a key and a value.
struct Peca {
    std::string chave;
    std::string valor;
    bool exata;
};
// Pieces at the pair separator (empty ones dropped), each split at "&&".
std::vector<Peca> Pecas(const std::string& props);
// The first piece of that (upper-case) key, or null.
const Peca* BuscarPeca(const std::vector<Peca>& pecas, const char* chave);

// Written forms of the value encodings.
std::string TextoReal(Ogre::Real valor);
std::string TextoInteiro(int valor);
std::string TextoBool(bool valor);
std::string TextoVetor(const Ogre::Vector3& valor);
std::string TextoQuaternion(const Ogre::Quaternion& valor);
std::string TextoCor(const Ogre::ColourValue& valor);

// Parsers with the engine's fallbacks (0, false, 0 0 0, identity, opaque black).
// Numbers the engine is handed: finite, and no larger than this (a world of ten
// thousand kilometres; single precision has long lost the millimetre by then).
inline constexpr double kLimiteNumero = 1e7;
bool NumeroAceitavel(double v);
// The readers below never return a value that is not acceptable: such a number reads
// as 0 (a rotation as none).
Ogre::Real LerReal(const std::string& texto);
int LerInteiro(const std::string& texto);
bool LerBool(const std::string& texto);
Ogre::Vector3 LerVetor(const std::string& texto);
Ogre::Quaternion LerQuaternion(const std::string& texto);
Ogre::ColourValue LerCor(const std::string& texto);

} // namespace Propriedades
