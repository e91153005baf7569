/*
 * Keeps a transition's object names in order, written as one joined text and read back by cutting
 * it.
 */
#include "project/transicao.h"

#include "project/propriedades.h"

#include <algorithm>

std::string Transicao::ObjetosParaTexto() const
{
    // A name must hold no '*': "a*b" would be read back as two names.
    std::string texto;
    for (size_t i = 0; i < objetos.size(); ++i) {
        if (i)
            texto += Propriedades::kSeparadorLista;
        texto += objetos[i];
    }
    return texto;
}

void Transicao::TextoParaObjetos(const std::string& texto)
{
    // Names already held stay, so reading the same text twice doubles them unless LimparObjetos
    // runs between.
    for (std::string& nome : Propriedades::Dividir(texto, "*"))
        objetos.push_back(std::move(nome));
}

bool Transicao::ContemObjeto(const std::string& nome) const
{
    return std::find(objetos.begin(), objetos.end(), nome) != objetos.end();
}

void Transicao::RenomearObjeto(const std::string& antigo, const std::string& novo)
{
    auto it = std::find(objetos.begin(), objetos.end(), antigo);
    if (it != objetos.end())
        *it = novo;
}
