/*
 * Reads and edits single values inside a record's property string through Propriedades; that
 * string is the only store, so no parsed copy has to be kept in step with it.
 */
#include "project/marcador.h"

#include "project/propriedades.h"

std::string Marcador::ObterValor(const std::string& chave) const { return Propriedades::ObterValor(props, chave); }

std::string Marcador::ObterValorEstrito(const std::string& chave) const
{
    return Propriedades::ObterValorEstrito(props, chave);
}

std::string Marcador::ObterValorExato(const std::string& chave) const
{
    return Propriedades::ObterValorExato(props, chave);
}

bool Marcador::DefinirValor(const std::string& chave, const std::string& valor)
{
    return Propriedades::DefinirValor(props, chave, valor);
}
