/*
 * Reads and writes property strings and turns their values into engine types and back. The lookups
 * cut the text with Dividir, which takes separators as sets of single characters, so a lone A8 or
 * '&' cuts just as a pair does. That is why DefinirValor refuses keys and values holding a
 * reserved character. Real numbers, alone or inside vectors, rotations and colours, pass
 * NumeroAceitavel before they are returned.
 */
#include "project/propriedades.h"

#include <OgreStringConverter.h>
#include <cmath>
#include <set>
#include <OgreStringVector.h>
#include <OgreString.h>

namespace Propriedades {

namespace {
// What separates keys, pieces, records and lists in the stored text.
const char* const kReservados = "@\\&\xA8";
}

std::vector<std::string> Dividir(const std::string& texto, const std::string& delimitadores)
{
    std::vector<std::string> partes;
    // Runs of delimiters make one cut, at the ends too: "a**b*" cut at "*" gives "a" and "b", and
    // a text of delimiters alone gives an empty list.
    std::string::size_type inicio = texto.find_first_not_of(delimitadores);
    while (inicio != std::string::npos) {
        const std::string::size_type fim = texto.find_first_of(delimitadores, inicio);
        partes.push_back(texto.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio));
        if (fim == std::string::npos)
            break;
        inicio = texto.find_first_not_of(delimitadores, fim);
    }
    return partes;
}

std::string Aparar(const std::string& texto)
{
    const std::string::size_type a = texto.find_first_not_of(kBrancos);
    if (a == std::string::npos)
        return std::string();
    // A non-blank character exists at a, so b is found and is never before it.
    const std::string::size_type b = texto.find_last_not_of(kBrancos);
    return texto.substr(a, b - a + 1);
}

std::string ObterValor(const std::string& props, const std::string& chave)
{
    for (const std::string& peca : Dividir(props, "\xA8")) {
        const std::vector<std::string> partes = Dividir(peca, "&");
        if (partes.empty())
            continue;
        // The first piece of the key decides, even a malformed one: "K&&1&&2" splits in three and
        // gives empty, without looking for a later K.
        if (Aparar(partes[0]) == chave)
            return partes.size() == 2 ? partes[1] : std::string();
    }
    return std::string();
}

std::string ObterValorEstrito(const std::string& props, const std::string& chave)
{
    for (const std::string& peca : Dividir(props, "\xA8")) {
        const std::vector<std::string> partes = Dividir(peca, "&");
        // An empty value also counts as malformed, because "A&&" splits into one part: a search
        // for B stops there and gives empty, even if "B&&2" follows.
        if (partes.size() != 2)
            return std::string();
        if (Aparar(partes[0]) == chave)
            return Aparar(partes[1]);
    }
    return std::string();
}

std::string ObterValorExato(const std::string& props, const std::string& chave)
{
    for (const std::string& peca : Dividir(props, "\xA8")) {
        const std::vector<std::string> partes = Dividir(peca, "&");
        if (partes.size() != 2)
            return std::string();
        // Blanks count here: " K&&1" does not answer to "K".
        if (partes[0] == chave)
            return partes[1];
    }
    return std::string();
}

bool ValorRepresentavel(const std::string& valor)
{
    return valor.find_first_of(kReservados) == std::string::npos;
}

bool ItemRepresentavel(const std::string& item)
{
    // '*' separates the items of a list, so an item holding one would be read as two.
    return ValorRepresentavel(item) && item.find('*') == std::string::npos;
}

bool LidoComoEscrito(const std::string& props)
{
    // The pieces as written (exact separators), each against what a reader gets;
    // only the first piece of a key is ever read.
    std::set<std::string> vistas;
    std::string::size_type inicio = 0;
    while (inicio <= props.size()) {
        std::string::size_type fim = props.find(kSeparadorPecas, inicio);
        if (fim == std::string::npos)
            fim = props.size();
        const std::string peca = props.substr(inicio, fim - inicio);
        // After the last piece fim is the text's size, so inicio lands beyond it and the loop
        // ends.
        inicio = fim + kSeparadorPecas.size();
        if (Aparar(peca).empty())
            continue;
        const std::string::size_type meio = peca.find(kSeparadorChave);
        if (meio == std::string::npos)
            return false;
        const std::string chave = Aparar(peca.substr(0, meio));
        if (!vistas.insert(chave).second)
            continue;
        // ObterValor cuts at single characters while this loop cut at pairs, and the difference
        // shows what would be lost: "K&&a&b" was written with value "a&b" but reads as empty, so
        // the answer is false.
        if (ObterValor(props, chave) != peca.substr(meio + kSeparadorChave.size()))
            return false;
    }
    return true;
}

bool DefinirValor(std::string& props, const std::string& chave, const std::string& valor)
{
    // A reserved character would cut the piece, the record or the list when read back.
    if (!ValorRepresentavel(chave) || !ValorRepresentavel(valor))
        return false;
    std::string resultado;
    // The 4 covers "&&" and the pair separator that the last piece may lack.
    resultado.reserve(props.size() + chave.size() + valor.size() + 4);
    for (const std::string& peca : Dividir(props, "\xA8")) {
        const std::vector<std::string> partes = Dividir(peca, "&");
        // Other pieces are copied as they stand, malformed ones included, and each gets a full
        // separator. Setting K to 2 in "K&&1", "J&&3" leaves "J&&3", "K&&2": a changed key moves
        // to the end.
        if (partes.empty() || Aparar(partes[0]) != chave) {
            resultado += peca;
            resultado += kSeparadorPecas;
        }
    }
    resultado += chave;
    resultado += kSeparadorChave;
    resultado += valor;
    props = std::move(resultado);
    return true;
}

std::vector<Peca> Pecas(const std::string& props)
{
    std::vector<Peca> pecas;
    for (const std::string& p : Dividir(props, "\xA8")) {
        const std::vector<std::string> partes = Dividir(p, "&");
        if (partes.empty())
            continue;
        std::string chave = Aparar(partes[0]);
        Ogre::StringUtil::toUpperCase(chave);
        // Extra parts are dropped and clear `exata`: "k&&1&&2" gives K, "1", false. A key without
        // a value gives an empty value, also not exact.
        pecas.push_back({chave, partes.size() > 1 ? partes[1] : std::string(), partes.size() == 2});
    }
    return pecas;
}

// The pointer leads into `pecas`: it is good only while that vector lives and is not changed.
const Peca* BuscarPeca(const std::vector<Peca>& pecas, const char* chave)
{
    for (const Peca& p : pecas)
        if (p.chave == chave)
            return &p;
    return nullptr;
}

std::string TextoReal(Ogre::Real valor) { return Ogre::StringConverter::toString(valor); }
std::string TextoInteiro(int valor) { return Ogre::StringConverter::toString(valor); }
std::string TextoBool(bool valor) { return valor ? "true" : "false"; }
std::string TextoVetor(const Ogre::Vector3& valor) { return Ogre::StringConverter::toString(valor); }
std::string TextoQuaternion(const Ogre::Quaternion& valor) { return Ogre::StringConverter::toString(valor); }
std::string TextoCor(const Ogre::ColourValue& valor) { return Ogre::StringConverter::toString(valor); }

namespace {
// What the engine may be handed: finite and within the limit, else 0.
Ogre::Real Seguro(Ogre::Real v) { return NumeroAceitavel(double(v)) ? v : Ogre::Real(0); }
} // namespace

// NaN and the infinities fail the first test; the limit itself, of either sign, is accepted.
bool NumeroAceitavel(double v) { return std::isfinite(v) && std::fabs(v) <= kLimiteNumero; }

// A number over the limit becomes 0, not the limit: "20000000" reads as 0.
Ogre::Real LerReal(const std::string& texto) { return Seguro(Ogre::StringConverter::parseReal(texto)); }
int LerInteiro(const std::string& texto) { return Ogre::StringConverter::parseInt(texto); }
// Letter case is ignored and only the start counts, so "TRUE", "Yes" and also "10" read as true.
bool LerBool(const std::string& texto)
{
    // The designed prefixes only: the engine's parser also takes "on".
    for (const char* verdadeiro : {"true", "yes", "1"})
        if (Ogre::StringUtil::startsWith(texto, verdadeiro, true))
            return true;
    return false;
}
Ogre::Vector3 LerVetor(const std::string& texto)
{
    const Ogre::Vector3 v = Ogre::StringConverter::parseVector3(texto);
    // Each component is judged alone: "1 20000000 3" gives 1 0 3.
    return Ogre::Vector3(Seguro(v.x), Seguro(v.y), Seguro(v.z));
}
Ogre::Quaternion LerQuaternion(const std::string& texto)
{
    // A rotation the engine can use: anything not finite, or of no length, is none.
    const Ogre::Quaternion q = Ogre::StringConverter::parseQuaternion(texto);
    // One bad component discards the whole rotation, since replacing it with 0 would leave a
    // different rotation.
    for (Ogre::Real c : {q.w, q.x, q.y, q.z})
        if (!NumeroAceitavel(double(c)))
            return Ogre::Quaternion::IDENTITY;
    // Only zero length is replaced; other lengths are returned as read, not normalised.
    return q.Norm() > 0 ? q : Ogre::Quaternion::IDENTITY;
}
Ogre::ColourValue LerCor(const std::string& texto)
{
    const Ogre::ColourValue c = Ogre::StringConverter::parseColourValue(texto);
    // One bad channel turns the whole colour black. Channels are not clamped to 0..1, so a 2 is
    // kept.
    for (Ogre::Real v : {c.r, c.g, c.b, c.a})
        if (!NumeroAceitavel(double(v)))
            return Ogre::ColourValue::Black;
    return c;
}

} // namespace Propriedades
