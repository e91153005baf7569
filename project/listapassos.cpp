/*
 * Keeps steps and transitions in two parallel vectors, so an insertion or removal changes both at
 * the same index and then tells the derived class through a hook. State is stored sparsely: a step
 * records only what it sets, and the searches here walk back from a step to the nearest earlier
 * record. The step on show is a raw pointer plus its index, which insertion and removal must
 * correct together. With no step on show the pointer is null and the index is 0, so only the
 * pointer tells that case from the first step.
 */
#include "project/listapassos.h"

#include "project/estadonoinstante.h"

#include "project/avisos.h"
#include "project/interfacecena.h"
#include "project/propriedades.h"

#include <QCoreApplication>

namespace {
// The translation context is fixed to this text, so entries filed under another context are not
// found.
QString tr(const char* texto) { return QCoreApplication::translate("ControladorProjeto", texto); }
} // namespace

std::string ListaPassos::RotuloNovo(int numero)
{
    return tr("Passo %1").arg(numero).toLatin1().toStdString();
}

// The list keeps ownership. The pointer survives insertions and removals of other steps, since the
// vector moves only the unique_ptr, and dies with its own step.
Passo* ListaPassos::ObterPasso(int i) const
{
    if (i < 0 || i >= NumeroPassos()) {
        AvisosModelo::Avisar(tr("Erro de indexação"), tr("A posição do passo não é coerente."));
        return nullptr;
    }
    return passos[size_t(i)].get();
}

Transicao* ListaPassos::ObterTransicao(int i) const
{
    if (i < 0 || i >= int(transicoes.size())) {
        AvisosModelo::Avisar(tr("Erro de indexação"), tr("A posição da transição não é coerente."));
        return nullptr;
    }
    return transicoes[size_t(i)].get();
}

Passo* ListaPassos::InserirPasso(int i, double duracao, int tipoTransicao)
{
    if (i < 0 || i > NumeroPassos()) {
        AvisosModelo::Avisar(tr("Erro de inserção"), tr("A posição do passo não é coerente."));
        return nullptr;
    }
    const std::string nome = std::to_string(i);
    auto passo = std::make_unique<Passo>(cena, nome, duracao);
    Passo* p = passo.get();
    passos.insert(passos.begin() + i, std::move(passo));
    // The existing transitions adjust their step targets before the new one joins them, so the
    // count they receive is the one before the insertion: adding to 3 steps passes 3.
    for (auto& t : transicoes)
        t->Avaliar().PassoInserido(i, int(transicoes.size()));
    transicoes.insert(transicoes.begin() + i, std::make_unique<Transicao>(nome, tipoTransicao));
    // The first step added to a list with none on show becomes the current one. Otherwise the same
    // step stays on show: with index 2 current, inserting at 2 makes it 3, while inserting at 3
    // leaves it 2.
    if (!passoAtual) {
        passoAtual = p;
        indiceAtual = i;
    } else if (i <= indiceAtual) {
        ++indiceAtual;  // the current step moved one place down
    }
    // Called last, when both vectors and the current index already agree, because an override may
    // read them.
    PassoInserido(i);
    return p;
}

void ListaPassos::RemoverPasso(int i)
{
    if (i < 0 || i >= NumeroPassos())
        return;
    if (passos[size_t(i)].get() == passoAtual) {
        // Must run while the pointer and index still describe the step: Licao passes
        // IndicePassoAtual() to its listeners from this hook. No neighbour is chosen afterwards,
        // so the list is left with no current step.
        PararPassoAtual();
        passoAtual = nullptr;
        indiceAtual = 0;
    } else if (passoAtual && i < indiceAtual) {
        --indiceAtual;
    }
    passos.erase(passos.begin() + i);
    transicoes.erase(transicoes.begin() + i);
    // Steps that sent a wrong answer elsewhere follow their target.
    for (auto& t : transicoes)
        t->Avaliar().PassoRemovido(i);
    PassoRemovido(i);
}

void ListaPassos::DefinirPassoAtual(int indice)
{
    if (indice >= 0 && indice < NumeroPassos()) {
        passoAtual = passos[size_t(indice)].get();
        indiceAtual = indice;
    } else {
        passoAtual = nullptr;
        indiceAtual = 0;
    }
}

Marcador* ListaPassos::BuscarInicialAnterior(int n, TipoMarcador tipo, const std::string& nome) const
{
    // A start past the end is cut to the last step, so n = 7 with 3 steps begins at 2. A negative
    // n finds nothing.
    for (int i = std::min(n, NumeroPassos() - 1); i >= 0; --i)
        if (Marcador* m = passos[size_t(i)]->Marcadores().BuscarInicial(tipo, nome))
            return m;
    return nullptr;
}

MarcadoresPasso* ListaPassos::BuscarOrigemEstado(int n, bool incluirN, TipoMarcador tipoInicial,
                                                 TipoMarcador tipoAnimacao, const std::string& nome) const
{
    // With n = 4 and incluirN false the search begins at step 3. Either kind of record stops it,
    // so an animation counts as setting the state even without an initial record in that step.
    for (int i = std::min(incluirN ? n : n - 1, NumeroPassos() - 1); i >= 0; --i) {
        MarcadoresPasso& m = passos[size_t(i)]->Marcadores();
        if (m.BuscarInicial(tipoInicial, nome) || m.BuscarAnimacao(tipoAnimacao, nome))
            return &m;
    }
    return nullptr;
}

// The value is the one stored for the object itself, with no group applied, unlike
// OrientacaoMundo. An unknown object or a missing record gives zero.
Ogre::Vector3 ListaPassos::PosicaoInicial(const std::string& nome, int n) const
{
    if (!cena || !cena->ExisteObjeto(nome))
        return Ogre::Vector3::ZERO;
    const Marcador* m = BuscarInicialAnterior(n, Posicao, nome);
    return m ? Propriedades::LerVetor(m->ObterValorExato("POSICAO_OBJETO")) : Ogre::Vector3::ZERO;
}

Ogre::Quaternion ListaPassos::OrientacaoMundo(const std::string& nome, int n) const
{
    if (!cena || !cena->ExisteObjeto(nome))
        return Ogre::Quaternion::IDENTITY;
    auto orientacao = [&](const std::string& objeto) {
        const Marcador* m = BuscarInicialAnterior(n, Rotacao, objeto);
        return m ? Propriedades::LerQuaternion(m->ObterValorExato("ORIENTACAO_OBJETO")) : Ogre::Quaternion::IDENTITY;
    };
    Ogre::Quaternion resultado = orientacao(nome);
    std::string atual = nome;
    // A bound on the walk guards against a parent cycle in a broken scene.
    for (int profundidade = 0; profundidade < 1000; ++profundidade) {
        atual = cena->GrupoPai(atual);
        if (atual.empty())
            break;
        // The parent's rotation goes on the left, since quaternion products apply the right factor
        // first. For an object in group A inside group B the result is B * A * object, each taken
        // from its latest record up to step n.
        resultado = orientacao(atual) * resultado;
    }
    return resultado;
}

void ListaPassos::RenomearObjeto(const std::string& antigo, const std::string& novo)
{
    for (auto& p : passos)
        p->Marcadores().RenomearObjeto(antigo, novo);
    for (auto& t : transicoes)
        if (t->Tipo() == TransicaoCondicional)
            t->RenomearObjeto(antigo, novo);
}

void ListaPassos::RemoverRegistrosObjeto(const std::string& nome)
{
    for (auto& p : passos) {
        p->Marcadores().RemoverIniciaisObjeto(nome);
        p->Marcadores().RemoverAnimacoesObjeto(nome);
    }
}

void ListaPassos::AdicionarRegistrosPadrao(const std::string& nome, const Ogre::Vector3& posicao,
                                           const Ogre::Quaternion& orientacao)
{
    if (passos.empty())
        return;
    MarcadoresPasso& m = passos.front()->Marcadores();
    // Nothing in the strings may contain '@' or a backslash, or the list refuses the record.
    m.AdicionarEstadoInicial(nome, "ORIENTACAO_OBJETO&&" + Propriedades::TextoQuaternion(orientacao), Rotacao);
    m.AdicionarEstadoInicial(nome, "POSICAO_OBJETO&&" + Propriedades::TextoVetor(posicao), Posicao);
    m.AdicionarEstadoInicial(nome, "ESCALA_OBJETO&&1 1 1", Escala);
    // Two 0xA8 bytes separate properties and && separates key from value. The literal is split
    // because a hex escape takes every hex digit after it, and the C of COR would be read as part
    // of it.
    m.AdicionarEstadoInicial(nome, "VISIBILIDADE_CONTORNO&&false\xA8\xA8" "COR_CONTORNO&&CONTORNO_VERDE", Contorno);
    m.AdicionarEstadoInicial(nome, "VALOR_TRANSPARENCIA&&0", Transparencia);
    m.AdicionarEstadoInicial(nome, "POSICAO_SKELETON&&0\xA8\xA8" "NOME_SKELETON&&", Skeleton);
}

void ListaPassos::ReinserirAoAgrupar(const std::string& nome)
{
    for (auto& p : passos) {
        MarcadoresPasso& m = p->Marcadores();
        // Adding under the same kind and name erases the old record, so r is dead after the call.
        // The new one goes to the end, or before its first child's record if the object is itself
        // a group. Rotation is moved first and so stays ahead of position.
        for (TipoMarcador tipo : {Rotacao, Posicao})
            if (const Marcador* r = m.BuscarInicial(tipo, nome)) {
                const std::string props = r->Props();
                m.AdicionarEstadoInicial(nome, props, tipo);
            }
    }
}

bool ListaPassos::UsarCenarioFinalAnterior(int a)
{
    if (a < 1 || a >= NumeroPassos())
        return false;
    const int b = a - 1;
    const Passo& anterior = *passos[size_t(b)];
    const double fim = anterior.Duracao();
    MarcadoresPasso& destino = passos[size_t(a)]->Marcadores();
    for (int i = 0; i < anterior.Marcadores().NumeroAnimacoes(); ++i) {
        const Marcador* e = anterior.Marcadores().Animacao(i);
        const TipoMarcador tipo = TipoMarcador(e->Tipo());
        // The search starts at the previous step itself, so base is the state in force when its
        // animation begins, perhaps set several steps earlier, or empty if never set.
        const Marcador* antes = BuscarInicialAnterior(b, tipo, e->Nome());
        const std::string base = antes ? antes->Props() : std::string();
        const std::string estado = EstadoNoInstante(*e, fim, base);
        // An animation that ends where it began adds nothing, and step a keeps inheriting that
        // state. A differing one replaces the record of that kind and name already in step a.
        if (estado != base)
            destino.AdicionarEstadoInicial(e->Nome(), estado, tipo);
    }
    return true;
}
