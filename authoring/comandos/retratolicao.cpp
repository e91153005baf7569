/*
 * Compares two pictures of a lesson and keeps what differs, so that an edit can be put back in
 * either direction. Calcular cuts the steps that are equal at both ends, pairs the objects by node
 * and decides whether the scene on show has to be set again. Aplicar walks that record through a
 * LicaoEditavel: objects first, then background and notaMinima, then steps, and the closing call
 * last. Tamanho adds up the texts kept, for the bound of the history.
 */
#include "authoring/comandos/retratolicao.h"

#include "project/propriedades.h"

#include <algorithm>
#include <map>
#include <set>

bool operator==(const DescricaoPasso& a, const DescricaoPasso& b)
{
    return a.nome == b.nome && a.duracao == b.duracao && a.transicao == b.transicao &&
           a.objetosTransicao == b.objetosTransicao && a.temFades == b.temFades && a.fadeIn == b.fadeIn &&
           a.fadeOut == b.fadeOut && a.iniciais == b.iniciais && a.animacoes == b.animacoes &&
           a.avaliacao == b.avaliacao;
}

namespace {
// Only these three fields decide whether a part counts as changed; a difference in the others does
// not put it in mudados.
bool MesmoObjeto(const DescricaoObjeto& a, const DescricaoObjeto& b)
{
    return a.nome == b.nome && a.pai == b.pai && a.descricao == b.descricao;
}

size_t TamanhoPasso(const DescricaoPasso& p)
{
    // An estimate: text lengths are added to the fixed sizes, without spare capacity or the lists'
    // own storage.
    size_t n = sizeof p + p.nome.size() + p.objetosTransicao.size();
    for (const std::string& s : p.iniciais)
        n += s.size();
    for (const std::string& s : p.animacoes)
        n += s.size();
    n += p.avaliacao.dica.size() + p.avaliacao.pergunta.size();
    for (const RespostaPergunta& r : p.avaliacao.respostas)
        n += sizeof r + r.texto.size() + r.retorno.size();
    return n;
}

// Each record of a list text by the name it is for, cut as the step's lists read them.
std::map<std::string, std::string> PorNome(const std::string& lista)
{
    // The key is the text before the first '@', or the whole record without one. Records of one
    // name are joined in order: A@1, B@2, A@3 gives A the text A@1A@3, so only the order between
    // different names stops mattering.
    std::map<std::string, std::string> r;
    for (const std::string& registro : Propriedades::Dividir(lista, "\\"))
        r[registro.substr(0, registro.find('@'))] += registro;
    return r;
}

// Whether two descriptions of a step start the scene differently for the objects that
// are in both lessons (those that came or went are made or removed by themselves).
bool EstadosDiferem(const DescricaoPasso& a, const DescricaoPasso& b, const std::set<std::string>& ignorar)
{
    for (size_t k = 0; k < a.iniciais.size(); ++k) {
        if (a.iniciais[k] == b.iniciais[k])
            continue;
        std::map<std::string, std::string> ra = PorNome(a.iniciais[k]), rb = PorNome(b.iniciais[k]);
        for (const std::string& n : ignorar) {
            ra.erase(n);
            rb.erase(n);
        }
        if (ra != rb)
            return true;
    }
    return false;
}

size_t TamanhoObjeto(const DescricaoObjeto& o)
{
    return sizeof o + o.marca.size() + o.nome.size() + o.tipo.size() + o.mesh.size() + o.descricao.size() +
           o.particula.size() + o.pai.size();
}
} // namespace

bool DiferencaLicao::Calcular(const RetratoLicao& antes, const RetratoLicao& depois, DiferencaLicao& d)
{
    d = DiferencaLicao();
    const std::vector<DescricaoPasso>& a = antes.passos;
    const std::vector<DescricaoPasso>& b = depois.passos;
    size_t p = 0;
    // Equal steps at the front and then at the back are cut: A B C D against A X C D gives p = 1
    // and s = 2, leaving B and X.
    while (p < a.size() && p < b.size() && a[p] == b[p])
        ++p;
    size_t s = 0;
    // p + s stays below both sizes so that no step is counted at both ends: A A against A gives p
    // = 1, s = 0 and one removed step.
    while (p + s < a.size() && p + s < b.size() && a[a.size() - 1 - s] == b[b.size() - 1 - s])
        ++s;
    d.inicio = int(p);
    d.passosAntes.assign(a.begin() + long(p), a.end() - long(s));
    d.passosDepois.assign(b.begin() + long(p), b.end() - long(s));

    // Objects are followed by their node: a renamed part is the same part.
    std::map<std::string, size_t> depoisPorNo;
    for (size_t i = 0; i < depois.objetos.size(); ++i)
        depoisPorNo.emplace(depois.objetos[i].no, i);
    std::vector<bool> visto(depois.objetos.size(), false);
    for (size_t i = 0; i < antes.objetos.size(); ++i) {
        const RetratoLicao::Objeto& o = antes.objetos[i];
        const auto j = depoisPorNo.find(o.no);
        if (j == depoisPorNo.end()) {
            // The index is the place in the full earlier list, and the entries are in ascending
            // order, which Aplicar relies on.
            d.soAntes.push_back({i, o.d});
            continue;
        }
        visto[j->second] = true;
        if (!MesmoObjeto(o.d, depois.objetos[j->second].d))
            d.mudados.emplace_back(o.d, depois.objetos[j->second].d);
    }
    for (size_t j = 0; j < depois.objetos.size(); ++j)
        if (!visto[j])
            d.soDepois.push_back({j, depois.objetos[j].d});

    // Does the scene on show start differently? Only a step at or before it can say so.
    const int mostrado = std::max(antes.passoAtual, depois.passoAtual);
    if (int(p) <= mostrado) {
        // With different counts the steps cannot be paired by position, so the start counts as
        // changed.
        if (d.passosAntes.size() != d.passosDepois.size()) {
            d.estadosMudaram = true;
        } else {
            std::set<std::string> ignorar;
            for (const Lugar& l : d.soAntes)
                ignorar.insert(l.d.nome);
            for (const Lugar& l : d.soDepois)
                ignorar.insert(l.d.nome);
            for (size_t k = 0; k < d.passosAntes.size() && int(p + k) <= mostrado && !d.estadosMudaram; ++k)
                d.estadosMudaram = EstadosDiferem(d.passosAntes[k], d.passosDepois[k], ignorar);
        }
    }
    d.estadosMudaram = d.estadosMudaram || !d.mudados.empty() || antes.passoAtual != depois.passoAtual;

    d.fundoMudou = antes.corFundo != depois.corFundo || antes.ceu != depois.ceu;
    d.corAntes = antes.corFundo;
    d.corDepois = depois.corFundo;
    d.ceuAntes = antes.ceu;
    d.ceuDepois = depois.ceu;
    d.notaMudou = antes.notaMinima != depois.notaMinima;
    d.notaAntes = antes.notaMinima;
    d.notaDepois = depois.notaMinima;
    d.passoAntes = antes.passoAtual;
    d.passoDepois = depois.passoAtual;
    // A change of the step on show alone is not an edit: it sets estadosMudaram but leaves the
    // result false.
    return !d.passosAntes.empty() || !d.passosDepois.empty() || d.MudouObjetos() || d.fundoMudou || d.notaMudou;
}

void DiferencaLicao::Aplicar(LicaoEditavel& licao, bool antes) const
{
    const std::vector<Lugar>& sair = antes ? soDepois : soAntes;
    const std::vector<Lugar>& voltar = antes ? soAntes : soDepois;
    // Those that go, the last first: a group's children go before it.
    for (auto i = sair.rbegin(); i != sair.rend(); ++i)
        licao.TirarObjeto(i->d.nome);
    // After the removals and before the insertions, so that names are free. If A was removed and B
    // renamed to A, undo first turns A back into B and only then puts the old A in.
    for (const auto& [a, b] : mudados)
        licao.MudarObjeto(antes ? b.nome : a.nome, antes ? a : b);
    // Those that come back, each at its place; the parents are set once all are there.
    for (const Lugar& l : voltar)
        licao.PorObjeto(l.d, l.indice);
    for (const Lugar& l : voltar)
        licao.MudarObjeto(l.d.nome, l.d);
    if (fundoMudou)
        licao.DefinirFundo(antes ? corAntes : corDepois, antes ? ceuAntes : ceuDepois);
    if (notaMudou)
        licao.DefinirNotaMinima(antes ? notaAntes : notaDepois);
    // The count is that of the side now in the lesson: where B became X and Y, undo replaces two
    // steps by one.
    licao.TrocarPassos(inicio, int(antes ? passosDepois.size() : passosAntes.size()),
                       antes ? passosAntes : passosDepois);
    licao.Restaurado(antes ? passoAntes : passoDepois, MudouObjetos(), estadosMudaram);
}

size_t DiferencaLicao::Tamanho() const
{
    size_t n = sizeof *this;
    for (const DescricaoPasso& p : passosAntes)
        n += TamanhoPasso(p);
    for (const DescricaoPasso& p : passosDepois)
        n += TamanhoPasso(p);
    for (const Lugar& l : soAntes)
        n += TamanhoObjeto(l.d);
    for (const Lugar& l : soDepois)
        n += TamanhoObjeto(l.d);
    for (const auto& [a, b] : mudados)
        n += TamanhoObjeto(a) + TamanhoObjeto(b);
    return n;
}
