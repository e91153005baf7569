/*
 * Runs arbitrary bytes through the property-string code and the project reader and checks rules
 * that must hold for whatever input comes. One exercise splits the bytes into a text and a key for
 * lookups, updates and list parsing; the other reads them as a project and, if that succeeds,
 * loads, saves and rereads it. Broken rules end in Exigir, which aborts the process. Each call
 * builds its own scene and models, so an input gives the same result whatever ran before it.
 */
#include "tests/project/exercicios.h"

#include "project/arquivoprojeto.h"
#include "project/listapassos.h"
#include "project/propriedades.h"
#include "tests/project/cena_falsa.h"

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
// Aborts by itself instead of using assert, so the checks also hold in builds with NDEBUG. The
// message goes out first, since abort does not return.
void Exigir(bool condicao, const char* o_que)
{
    if (!condicao) {
        std::fprintf(stderr, "invariante quebrado: %s\n", o_que);
        std::abort();
    }
}
// Two readings of a project hold the same model: every field, numbers by the text
// they are written as (what a save keeps).
bool MesmoModelo(const DescricaoProjeto& a, const DescricaoProjeto& b)
{
    using namespace ::Propriedades;
    // Six significant digits: 1.0000001 and 1 both become "1" and count as equal. Comparing text
    // also lets nan match nan, which == would not.
    auto numero = [](double v) { return QString::number(v, 'g', 6); };
    // The sizes must match before the loops below, which index both projects with the same i.
    if (a.nome != b.nome || TextoCor(a.corFundo) != TextoCor(b.corFundo) || a.ceu != b.ceu ||
        a.objetos.size() != b.objetos.size() || a.passos.size() != b.passos.size())
        return false;
    for (size_t i = 0; i < a.objetos.size(); ++i) {
        const DescricaoObjeto& x = a.objetos[i];
        const DescricaoObjeto& y = b.objetos[i];
        if (x.nome != y.nome || x.tipo != y.tipo || x.mesh != y.mesh || x.descricao != y.descricao ||
            x.particula != y.particula || x.pai != y.pai || TextoVetor(x.posicao) != TextoVetor(y.posicao) ||
            TextoQuaternion(x.orientacao) != TextoQuaternion(y.orientacao))
            return false;
    }
    for (size_t i = 0; i < a.passos.size(); ++i) {
        const DescricaoPasso& x = a.passos[i];
        const DescricaoPasso& y = b.passos[i];
        if (x.nome != y.nome || numero(x.duracao) != numero(y.duracao) || x.transicao != y.transicao ||
            x.objetosTransicao != y.objetosTransicao || numero(x.fadeIn) != numero(y.fadeIn) ||
            numero(x.fadeOut) != numero(y.fadeOut) || x.iniciais != y.iniciais || x.animacoes != y.animacoes)
            return false;
    }
    return true;
}
} // namespace

namespace Exercicios {

void Propriedades(const uint8_t* dados, size_t tamanho)
{
    // The first byte is read next, so there must be one.
    if (tamanho == 0)
        return;
    // First byte: length of the key taken from the end of the input.
    const size_t n = std::min<size_t>(dados[0], tamanho - 1);
    // The bytes 2, 'A', 'B', 'C', 'D' give n = 2, the text "AB" and the key "CD". With 9, 'A' the
    // length is capped at 1, leaving an empty text and the key "A", so the substr calls stay in
    // range.
    const std::string resto(reinterpret_cast<const char*>(dados + 1), tamanho - 1);
    const std::string props = resto.substr(0, resto.size() - n);
    const std::string chave = resto.substr(resto.size() - n);

    const std::string v = ::Propriedades::ObterValor(props, chave);
    Marcador m("x", props, Contorno);
    const std::string estrito = m.ObterValorEstrito(chave);
    const std::string exato = m.ObterValorExato(chave);
    // A looked-up value is part of the text, so it can never be longer than it.
    Exigir(v.size() <= props.size() && estrito.size() <= props.size() && exato.size() <= props.size(),
           "valor maior que o texto");

    // An update is refused, leaving the text as it was, exactly when key or value holds
    // a character the format reserves; once taken, every lookup finds the new value.
    std::string atualizado = props;
    std::string chaveLimpa;
    // Drops separators and blanks from the key: "A &B" becomes "AB". Other reserved characters,
    // such as the backslash, stay in, so refused updates are exercised as well.
    for (char c : chave)
        if (c != '&' && c != '\xA8' && c != ' ' && c != '\t' && c != '\r')
            chaveLimpa += c;
    // The value comes from the start of the text itself, so it may hold reserved characters too.
    const std::string valor = props.substr(0, 16);
    if (!chaveLimpa.empty()) {
        const bool representavel =
            ::Propriedades::ValorRepresentavel(chaveLimpa) && ::Propriedades::ValorRepresentavel(valor);
        const bool aceito = ::Propriedades::DefinirValor(atualizado, chaveLimpa, valor);
        // Compared both ways: taking a value the format cannot hold is as wrong as refusing one it
        // can.
        Exigir(aceito == representavel, "DefinirValor aceitou o que o formato nao guarda, ou recusou o que guarda");
        if (aceito) {
            Exigir(::Propriedades::ObterValor(atualizado, chaveLimpa) == valor, "DefinirValor perdido");
        } else {
            Exigir(atualizado == props, "DefinirValor recusado mudou o texto");
        }
    }

    // Adjacent separators must not leave an empty piece between them: "a&&b" gives "a" and "b".
    // The readers called after this loop have no expected result; they only have to return on
    // whatever text they get.
    for (const std::string& parte : ::Propriedades::Dividir(props, "*&\xA8\\@"))
        Exigir(!parte.empty(), "pedaco vazio");
    ::Propriedades::LerVetor(props);
    ::Propriedades::LerQuaternion(props);
    ::Propriedades::LerCor(props);
    ::Propriedades::LerReal(props);
    ::Propriedades::LerBool(props);

    // A list text read and written again reads back to the same text.
    CenaFalsa cena;
    // A group with one child, so that inputs naming G or A meet objects the scene knows. The scene
    // is declared before the lists that keep a pointer to it.
    cena.Grupo("G");
    cena.Objeto("A", "G");
    MarcadoresPasso lista(&cena);
    // The first reading may drop or tidy parts of arbitrary text, so the second result is compared
    // with the first one's output and not with props.
    lista.TextoParaLista(MarcadoresPasso::Animacoes, Posicao, props);
    const std::string texto = lista.ListaParaTexto(MarcadoresPasso::Animacoes, Posicao);
    MarcadoresPasso outra(&cena);
    outra.TextoParaLista(MarcadoresPasso::Animacoes, Posicao, texto);
    Exigir(outra.ListaParaTexto(MarcadoresPasso::Animacoes, Posicao) == texto, "lista instavel");

    Transicao t("0", TransicaoCondicional);
    t.TextoParaObjetos(props);
    for (const std::string& o : t.Objetos())
        Exigir(!o.empty() && o.find('*') == std::string::npos, "objeto da transicao");
}

void Leitor(const uint8_t* dados, size_t tamanho)
{
    const QByteArray bytes(reinterpret_cast<const char*>(dados), qsizetype(tamanho));
    DescricaoProjeto p;
    // A refused input is a fine outcome; only a project that was accepted has to meet the rules
    // below.
    if (ArquivoProjeto::Ler(bytes, p) == ArquivoProjeto::Resultado::Ok) {
        CenaFalsa cena;
        // The scene gets the project's own objects and groups, so the steps load against names
        // that exist in it.
        for (const DescricaoObjeto& o : p.objetos)
            o.tipo == "GRUPO" ? cena.Grupo(o.nome, o.pai) : cena.Objeto(o.nome, o.pai);
        ListaPassos lista(&cena);
        ArquivoProjeto::CarregarPassos(p, lista);
        Exigir(lista.NumeroPassos() == int(p.passos.size()), "passos perdidos");
        // What was read saves and reads back as the same model, and saving that again
        // writes the very same bytes.
        DescricaoProjeto de_novo;
        const QByteArray escrito = ArquivoProjeto::Escrever(p);
        Exigir(ArquivoProjeto::Ler(escrito, de_novo) == ArquivoProjeto::Resultado::Ok, "o que foi lido nao relê");
        // The program's own output must need no renaming, repair or warning, even when the input
        // did.
        Exigir(de_novo.renomeados.empty() && !de_novo.reparado && de_novo.avisos.empty(),
               "o que foi salvo precisou de correcao ao reler");
        Exigir(MesmoModelo(p, de_novo), "o modelo mudou ao salvar e reler");
        // Compared with the first save, not with the input, which may be laid out differently or
        // have been mended.
        Exigir(ArquivoProjeto::Escrever(de_novo) == escrito, "salvar de novo mudou o arquivo");
    }
    // The same bytes are also tried as an object list, whether or not they were a project; here it
    // only matters that the call returns.
    std::vector<DescricaoObjeto> objetos;
    ArquivoProjeto::LerListaObjetos(bytes, objetos);
}

} // namespace Exercicios
