/*
 * Records a learner's run as a list of visits to steps and sums attempts, errors and points from
 * it. A run is started first, then each visit is opened before its answers, since an answer with
 * no current visit is dropped.
 */
#include "playback/percursoaluno.h"

#include "project/listapassos.h"

#include <algorithm>

void PercursoAluno::Iniciar(int passos)
{
    visitas.clear();
    respondido.assign(size_t(std::max(0, passos)), 0);
    encerrada = false;
}

void PercursoAluno::Visitar(int passo, bool revisao)
{
    VisitaPasso v;
    v.passo = passo;
    v.revisao = revisao;
    visitas.push_back(std::move(v));
}

void PercursoAluno::Responder(const std::string& resposta, bool certa, int pontosDoPasso)
{
    VisitaPasso* v = Atual();
    if (!v)
        return;
    ++v->tentativas;
    v->respostas.emplace_back(resposta, certa);
    if (v->passo >= 0 && size_t(v->passo) >= respondido.size())
        respondido.resize(size_t(v->passo) + 1, 0);
    // The flag belongs to the step, not the visit, so only its first answer can score: wrong then
    // right on a 10-point step gives 0, even if the right one comes in a later visit.
    if (v->passo >= 0 && !respondido[size_t(v->passo)]) {
        respondido[size_t(v->passo)] = 1;
        if (certa)
            v->pontos = pontosDoPasso;
    }
}

int PercursoAluno::TentativasNoPasso(int i) const
{
    int n = 0;
    for (const VisitaPasso& v : visitas)
        if (v.passo == i)
            n += v.tentativas;
    return n;
}

bool PercursoAluno::ErrouNoPasso(int i) const
{
    // One wrong answer in any visit is enough, even if a right one followed.
    for (const VisitaPasso& v : visitas)
        if (v.passo == i)
            for (const auto& r : v.respostas)
                if (!r.second)
                    return true;
    return false;
}

int PercursoAluno::PontosPossiveis(const ListaPassos& passos)
{
    int total = 0;
    for (int i = 0; i < passos.NumeroPassos(); ++i)
        if (const Transicao* t = passos.ObterTransicao(i); t->Pergunta())
            total += t->Avaliar().pontos;
    return total;
}

int PercursoAluno::PontosObtidos() const
{
    int total = 0;
    for (const VisitaPasso& v : visitas)
        total += v.pontos;
    return total;
}
