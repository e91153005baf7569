#include "project/marcadorespasso.h"

#include "project/interfacecena.h"
#include "project/propriedades.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <string_view>
#include <unordered_set>

std::string MarcadoresPasso::Indice::Chave(TipoMarcador tipo, const std::string& nome)
{
    return std::to_string(int(tipo)) + '|' + nome;
}

void MarcadoresPasso::Indice::Por(const Marcador& m)
{
    ++nomes[m.Nome()];
    chaves[Chave(m.Tipo(), m.Nome())].push_back(&m);
}

void MarcadoresPasso::Indice::Tirar(const Marcador& m)
{
    if (auto it = nomes.find(m.Nome()); it != nomes.end() && --it->second <= 0)
        nomes.erase(it);
    if (auto it = chaves.find(Chave(m.Tipo(), m.Nome())); it != chaves.end()) {
        std::erase(it->second, &m);
        if (it->second.empty())
            chaves.erase(it);
    }
}

const Marcador* MarcadoresPasso::Indice::Unico(TipoMarcador tipo, const std::string& nome) const
{
    const auto it = chaves.find(Chave(tipo, nome));
    return it != chaves.end() && it->second.size() == 1 ? it->second.front() : nullptr;
}

template <typename F>
void MarcadoresPasso::RemoverSe(Registros& l, F sai)
{
    Indice& indice = IndiceDe(l);
    l.erase(std::remove_if(l.begin(), l.end(),
                           [&](const std::unique_ptr<Marcador>& m) {
                               if (!sai(*m))
                                   return false;
                               indice.Tirar(*m);
                               return true;
                           }),
            l.end());
}

namespace {
// '@' and '\\' separate the records of a stored list: a record holding one would be
// cut apart when the project is opened again.
bool Guardavel(const std::string& nome, const std::string& props)
{
    return nome.find_first_of("@\\") == std::string::npos && props.find_first_of("@\\") == std::string::npos;
}
} // namespace

Marcador* MarcadoresPasso::Adicionar(Registros& l, const std::string& nome, const std::string& props,
                                     TipoMarcador tipo)
{
    if (!Guardavel(nome, props))
        return nullptr;
    Indice& indice = IndiceDe(l);
    auto novo = std::make_unique<Marcador>(nome, props, tipo);
    if (indice.Tem(tipo, nome)) {
        auto existente = std::find_if(l.begin(), l.end(), [&](const std::unique_ptr<Marcador>& m) {
            return m->Tipo() == tipo && m->Nome() == nome;
        });
        if (existente != l.end()) {
            indice.Tirar(**existente);
            l.erase(existente);
        }
    }

    auto posicao = l.end();
    if (cena && cena->EhGrupo(nome)) {
        // A group's record goes before the first record of one of its children, when
        // the list holds one.
        std::vector<std::string> filhos = cena->FilhosDiretos(nome);
        std::erase_if(filhos, [&](const std::string& f) { return !indice.nomes.count(f); });
        if (!filhos.empty()) {
            const std::unordered_set<std::string> conjunto(filhos.begin(), filhos.end());
            posicao = std::find_if(l.begin(), l.end(), [&](const std::unique_ptr<Marcador>& m) {
                return filhos.size() == 1 ? m->Nome() == filhos.front() : conjunto.count(m->Nome()) > 0;
            });
        }
    }
    indice.Por(*novo);
    return l.insert(posicao, std::move(novo))->get();
}

Marcador* MarcadoresPasso::Buscar(const Registros& l, TipoMarcador tipo, const std::string& nome) const
{
    const Indice& indice = IndiceDe(l);
    if (!indice.Tem(tipo, nome))
        return nullptr;
    // The list holds one record of a kind and name, but after a rename onto a taken name
    // two: then the first in the list is the one.
    if (const Marcador* m = indice.Unico(tipo, nome))
        return const_cast<Marcador*>(m);
    for (const auto& m : l)
        if (m->Tipo() == tipo && m->Nome() == nome)
            return m.get();
    return nullptr;
}

void MarcadoresPasso::RemoverTipo(Registros& l, TipoMarcador tipo)
{
    RemoverSe(l, [&](const Marcador& m) { return m.Tipo() == tipo; });
}

void MarcadoresPasso::RemoverObjeto(Registros& l, const std::string& nome)
{
    RemoverSe(l, [&](const Marcador& m) { return m.Nome() == nome; });
}

void MarcadoresPasso::RemoverInicial(TipoMarcador tipo, const std::string& nome)
{
    if (!indiceIniciais.Tem(tipo, nome))
        return;
    auto it = std::find_if(iniciais.begin(), iniciais.end(), [&](const std::unique_ptr<Marcador>& m) {
        return m->Tipo() == tipo && m->Nome() == nome;
    });
    if (it != iniciais.end()) {
        indiceIniciais.Tirar(**it);
        iniciais.erase(it);
    }
}

void MarcadoresPasso::RenomearObjeto(const std::string& antigo, const std::string& novo)
{
    for (Registros* l : {&animacoes, &iniciais}) {
        Indice& indice = IndiceDe(*l);
        if (!indice.nomes.count(antigo))
            continue;
        for (auto& m : *l)
            if (m->Nome() == antigo) {
                indice.Tirar(*m);
                m->DefinirNome(novo);
                indice.Por(*m);
            }
    }
}

std::string MarcadoresPasso::ListaParaTexto(Lista lista, TipoMarcador tipo) const
{
    const Registros& l = lista == Animacoes ? animacoes : iniciais;
    std::string texto;
    bool primeiro = true;
    for (const auto& m : l) {
        if (m->Tipo() != tipo)
            continue;
        if (!primeiro)
            texto += "\\\\";
        primeiro = false;
        texto += m->Nome();
        texto += "@@";
        texto += m->Props();
    }
    return texto;
}

// The records of the text land where adding them one by one (Adicionar) puts them. While
// each simply goes to the end, it is appended; once one must go in front of a child's
// records (a group in a deep hierarchy) or replace an earlier one, the list is carried
// as ordered keys, so each record finds its place without a scan of the list: a chain of
// thousands of nested groups opens as fast as a flat scene.
void MarcadoresPasso::TextoParaLista(Lista lista, TipoMarcador tipo, const std::string& texto)
{
    Registros& l = lista == Animacoes ? animacoes : iniciais;
    Indice& indice = IndiceDe(l);
    RemoverTipo(l, tipo);

    constexpr long long kIntervalo = 1LL << 32;
    std::map<long long, std::unique_ptr<Marcador>> ordem;
    std::unordered_map<std::string, std::set<long long>> chavesDoNome;
    std::unordered_map<std::string, long long> novoDoNome;  // this kind's record of each name
    bool ordenado = false;
    auto ordenar = [&] {
        long long chave = 0;
        for (auto& m : l) {
            chavesDoNome[m->Nome()].insert(chave);
            if (m->Tipo() == tipo)
                novoDoNome[m->Nome()] = chave;
            ordem.emplace(chave, std::move(m));
            chave += kIntervalo;
        }
        l.clear();
        ordenado = true;
    };

    // The records as Dividir reads them (runs of '\\' part records, runs of '@' part name
    // from properties, empty parts skipped), walked in place: a large lesson has millions.
    // Split on those characters, no part can hold one.
    const std::string_view todo(texto);
    std::string nome, props;
    for (size_t i = 0; i < todo.size();) {
        const size_t fimRegistro = std::min(todo.find('\\', i), todo.size());
        const std::string_view registro = todo.substr(i, fimRegistro - i);
        i = fimRegistro + 1;
        std::string_view partes[2];
        int n = 0;
        for (size_t j = 0; j < registro.size() && n <= 2;) {
            const size_t k = std::min(registro.find('@', j), registro.size());
            if (k > j && n++ < 2)
                partes[n - 1] = registro.substr(j, k - j);
            j = k + 1;
        }
        if (n != 2)
            continue;
        nome.assign(partes[0]);
        props.assign(partes[1]);
        std::vector<std::string> filhos;
        if (cena && cena->EhGrupo(nome)) {
            filhos = cena->FilhosDiretos(nome);
            std::erase_if(filhos, [&](const std::string& f) { return !indice.nomes.count(f); });
        }
        const bool repetido = indice.Tem(tipo, nome);
        if (!ordenado && filhos.empty() && !repetido) {
            auto novo = std::make_unique<Marcador>(nome, props, tipo);
            indice.Por(*novo);
            l.push_back(std::move(novo));
            continue;
        }
        if (!ordenado)
            ordenar();
        if (repetido) {
            if (const auto it = novoDoNome.find(nome); it != novoDoNome.end()) {
                const auto m = ordem.find(it->second);
                indice.Tirar(*m->second);
                chavesDoNome[nome].erase(it->second);
                ordem.erase(m);
                novoDoNome.erase(it);
            }
        }
        std::erase_if(filhos, [&](const std::string& f) {
            const auto it = chavesDoNome.find(f);
            return it == chavesDoNome.end() || it->second.empty();
        });
        long long chave = ordem.empty() ? 0 : ordem.rbegin()->first + kIntervalo;
        for (int tentativa = 0; !filhos.empty(); ++tentativa) {
            long long antes = std::numeric_limits<long long>::max();
            for (const std::string& f : filhos)
                antes = std::min(antes, *chavesDoNome[f].begin());
            const auto alvo = ordem.find(antes);
            const long long anterior = alvo == ordem.begin() ? antes - 2 * kIntervalo : std::prev(alvo)->first;
            if (antes - anterior >= 2 || tentativa > 0) {
                chave = anterior + (antes - anterior) / 2;
                break;
            }
            // No room: every record gets a new key, in the same order.
            std::map<long long, std::unique_ptr<Marcador>> antiga;
            antiga.swap(ordem);
            chavesDoNome.clear();
            long long k = 0;
            for (auto& [velha, m] : antiga) {
                chavesDoNome[m->Nome()].insert(k);
                if (m->Tipo() == tipo)
                    novoDoNome[m->Nome()] = k;
                ordem.emplace(k, std::move(m));
                k += kIntervalo;
            }
        }
        auto novo = std::make_unique<Marcador>(nome, props, tipo);
        indice.Por(*novo);
        chavesDoNome[nome].insert(chave);
        novoDoNome[nome] = chave;
        ordem.emplace(chave, std::move(novo));
    }
    if (ordenado)
        for (auto& [chave, m] : ordem)
            l.push_back(std::move(m));
}

bool MarcadoresPasso::TextoLidoComoEscrito(const std::string& texto)
{
    // The records as written, against the records a reader makes of the text.
    const std::vector<std::string> lidos = Propriedades::Dividir(texto, "\\");
    size_t n = 0;
    std::string::size_type inicio = 0;
    while (inicio < texto.size()) {
        std::string::size_type fim = texto.find("\\\\", inicio);
        if (fim == std::string::npos)
            fim = texto.size();
        const std::string registro = texto.substr(inicio, fim - inicio);
        inicio = fim + 2;
        const std::string::size_type meio = registro.find("@@");
        if (meio == std::string::npos || n >= lidos.size() || lidos[n++] != registro)
            return false;
        const std::vector<std::string> partes = Propriedades::Dividir(registro, "@");
        if (partes.size() != 2 || partes[0] != registro.substr(0, meio) || partes[1] != registro.substr(meio + 2))
            return false;
        if (!Propriedades::LidoComoEscrito(partes[1]))
            return false;
    }
    return n == lidos.size();
}
