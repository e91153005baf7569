/*
 * Checks and repairs names used as XML elements, one Latin-1 byte at a time. The two checks differ
 * over ':' and a leading "xml"; the repair follows the stricter one, so its result passes Valido.
 */
#include "project/nomexml.h"

namespace NomeXml {
namespace {
// XML 1.0 name characters within Latin-1 (the ranges every edition accepts).
bool InicioValido(unsigned char c)
{
    // The gaps at 0xD7 and 0xF7 leave out the multiplication and division signs.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || (c >= 0xC0 && c <= 0xD6) ||
           (c >= 0xD8 && c <= 0xF6) || c >= 0xF8;
}

bool MeioValido(unsigned char c)
{
    return InicioValido(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == 0xB7;
}

bool ComecaComXml(const std::string& nome)
{
    return nome.size() >= 3 && (nome[0] == 'x' || nome[0] == 'X') && (nome[1] == 'm' || nome[1] == 'M') &&
           (nome[2] == 'l' || nome[2] == 'L');
}
} // namespace

bool Valido(const std::string& nome)
{
    // Where char is signed, accented letters would compare as negative without the cast.
    if (nome.empty() || !InicioValido(static_cast<unsigned char>(nome[0])) || ComecaComXml(nome))
        return false;
    for (char c : nome)
        if (!MeioValido(static_cast<unsigned char>(c)))
            return false;
    return true;
}

bool AceitoPeloLeitor(const std::string& nome)
{
    if (nome.empty())
        return false;
    const auto inicio = static_cast<unsigned char>(nome[0]);
    if (!InicioValido(inicio) && inicio != ':')
        return false;
    for (char c : nome)
        if (!MeioValido(static_cast<unsigned char>(c)) && c != ':')
            return false;
    return true;
}

std::string Corrigido(const std::string& nome)
{
    if (nome.empty())
        return "Objeto";
    std::string r;
    r.reserve(nome.size() + 1);
    // The '_' goes before the first character, which is then judged as a later one: "1a" gives
    // "_1a", but " a" gives "__a".
    if (!InicioValido(static_cast<unsigned char>(nome[0])) || ComecaComXml(nome))
        r += '_';
    for (char c : nome)
        r += MeioValido(static_cast<unsigned char>(c)) ? c : '_';
    return r;
}
} // namespace NomeXml
