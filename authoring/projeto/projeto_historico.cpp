// The project panel's history: each edit of the lesson taken as a command, and the
// lesson put back as a command's other side describes it.
#include "authoring/projeto/widgetprojeto.h"
#include "authoring/projeto/widgetprojeto_comum.h"

#include "authoring/comandos/comandolicao.h"
#include "authoring/linhatempo/conjuntolinhatempo.h"
#include "playback/objetoslicao.h"
#include "playback/painelpopup.h"
#include "project/marcadorespasso.h"
#include "project/passo.h"
#include "project/transicao.h"
#include "scene/cameracena.h"
#include "scene/cena.h"
#include "scene/objetocena.h"
#include "scene/pivomanipulacao.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTableWidgetItem>
#include <QUndoStack>

using namespace projeto_comum;

// Keeps the lesson's own mark and the undo stack's saved state in step. A change made outside an
// edit has no command to undo, so no index of the stack matches the saved file any more and the
// saved state is dropped. Inside an edit the command pushed at the end moves the stack instead.
void WidgetProjeto::DefinirModificado(bool m)
{
    licao->DefinirModificada(m);
    if (!m)
        pilha->setClean();
    else if (profundidadeEdicao == 0 && !restaurando)
        pilha->resetClean();
}

void WidgetProjeto::DefinirLimiteHistorico(int limite)
{
    // Qt accepts a new undo limit only on an empty stack, so the history is lost here. Qt also
    // reads 0 as no limit, which is why anything below 1 becomes 1.
    pilha->clear();
    pilha->setUndoLimit(std::max(1, limite));
}

// Edits may nest: only the outermost one describes the lesson and names the command. The depth is
// counted even while restoring, so each call must be paired with one to FecharEdicao.
void WidgetProjeto::AbrirEdicao(const QString& texto)
{
    if (profundidadeEdicao++ > 0 || restaurando)
        return;
    textoEdicao = texto;
    // The description kept from the last edit is reused when it can be brought up to date, which
    // saves describing the whole lesson again. It is moved out, so it no longer counts as kept.
    antesEdicao = AtualizarRetratoGuardado() ? std::move(retratoGuardado) : Retratar();
    temRetratoGuardado = false;
    if (controlador)
        chavePartidasAntes = controlador->ChavePartidas(ChaveEdicoes(), Exclusivos());
}

// Ends an edit; only the outermost one compares the lesson with its state before and pushes a
// command. The description made here is kept for the next AbrirEdicao.
void WidgetProjeto::FecharEdicao()
{
    if (profundidadeEdicao == 0 || --profundidadeEdicao > 0 || restaurando)
        return;
    RetratoLicao depois = Retratar();
    DiferencaLicao d;
    const bool mudou = DiferencaLicao::Calcular(antesEdicao, depois, d);
    // Steps before the first one the edit changed start where they did.
    const int desde = !mudou ? licao->NumeroPassos() : d.MudouObjetos() ? 0 : d.Inicio();
    // Qt calls redo() on a command as it is pushed, at a moment when the lesson already holds the
    // change.
    if (mudou)
        pilha->push(new ComandoLicao(this, std::move(d), textoEdicao));
    // Saved starts are carried to the new key only if they were valid before the edit, and only up
    // to `desde`: 0 when objects changed, the first changed step otherwise, or the number of steps
    // when nothing changed.
    if (controlador && controlador->Partidas().ValidaCom(chavePartidasAntes))
        controlador->Partidas().Transportar(controlador->ChavePartidas(ChaveEdicoes(), Exclusivos()), desde);
    antesEdicao = RetratoLicao();
    retratoGuardado = std::move(depois);
    temRetratoGuardado = true;
    // Taken after the push, so that the new command is already counted in it.
    seloRetrato = SeloAtual();
}

// Gathers the counters that move when the lesson may have changed behind the kept description. One
// that differs is enough for AtualizarRetratoGuardado to refuse it.
WidgetProjeto::SeloRetrato WidgetProjeto::SeloAtual() const
{
    SeloRetrato s;
    s.indice = pilha->index();
    s.quantos = pilha->count();
    s.geracao = geracaoEdicoes ? geracaoEdicoes() : 0;
    s.execucoes = controlador ? controlador->Execucoes() : 0;
    s.avisos = avisosLicao;
    return s;
}

// Brings the kept description up to date with the few values that can change without an edit. On
// false it may be left half refreshed, so the caller must make a new one, as AbrirEdicao does.
bool WidgetProjeto::AtualizarRetratoGuardado()
{
    if (!temRetratoGuardado || !controlador || !cena || !(SeloAtual() == seloRetrato))
        return false;
    // The same parts, named and placed under the same parents; their places and turns as
    // the steps shown since left them.
    RetratoLicao& r = retratoGuardado;
    // Counts the lesson's objects only, the same filter and order in which Retratar listed them,
    // so `k` points to the same object in both.
    size_t k = 0;
    for (const ObjetoCena* o : cena->Objetos()) {
        if (!ObjetosLicao::DaLicao(o))
            continue;
        if (k >= r.objetos.size())
            return false;
        RetratoLicao::Objeto& guardado = r.objetos[k++];
        const ObjetoCena* pai = o->Pai();
        if (guardado.no != o->NomeNo() || guardado.d.nome != o->Nome() ||
            guardado.d.pai != (pai ? pai->Nome() : std::string()))
            return false;
        guardado.d.posicao = o->No()->getPosition();
        guardado.d.orientacao = o->No()->getOrientation();
    }
    // Also catches objects that are gone: with 5 kept and 4 in the scene, the loop ends without a
    // mismatch but `k` is 4.
    if (k != r.objetos.size() || int(r.passos.size()) != licao->NumeroPassos())
        return false;
    if (const CameraCena* camera = cena->CameraPadrao())
        r.corFundo = camera->CorFundo();
    r.ceu = cena->CeuVisivel();
    r.notaMinima = licao->NotaMinima();
    r.passoAtual = licao->IndicePassoAtual();
    return true;
}

size_t WidgetProjeto::TamanhoHistorico() const { return ::TamanhoHistorico(*pilha); }

// The limit is at least 1 byte and is applied at once to the commands already on the stack.
void WidgetProjeto::DefinirLimiteBytesHistorico(size_t bytes)
{
    limiteBytesHistorico = std::max<size_t>(1, bytes);
    LimitarHistorico(*pilha, limiteBytesHistorico);
}

bool WidgetProjeto::MudancasDesdeSalvo() const
{
    const int salvo = pilha->cleanIndex();
    // A negative index means that the saved state can no longer be reached by undo or redo.
    if (salvo < 0)
        return true;
    const int atual = pilha->index();
    // Looks at the commands between the saved and the current index, in whichever direction. Saved
    // at 3, these are commands 3 and 4 when now at 5, and 1 and 2 when now at 1. Commands of other
    // kinds on the stack do not count as changes.
    for (int i = std::min(salvo, atual); i < std::max(salvo, atual); ++i)
        if (dynamic_cast<const ComandoLicao*>(pilha->command(i)))
            return true;
    return false;
}

// Describes the lesson for comparison: its objects, steps, background, minimum grade and current
// step. Empty without a controller or scene.
RetratoLicao WidgetProjeto::Retratar() const
{
    RetratoLicao r;
    if (!controlador || !cena)
        return r;
    for (const ObjetoCena* o : cena->Objetos())
        if (ObjetosLicao::DaLicao(o))
            r.objetos.push_back({ObjetosLicao::Descrever(o), o->NomeNo()});
    DescricaoProjeto d;
    ArquivoProjeto::DescreverPassos(*licao, licao->Rotulos(), d);
    r.passos = std::move(d.passos);
    if (const CameraCena* camera = cena->CameraPadrao())
        r.corFundo = camera->CorFundo();
    r.ceu = cena->CeuVisivel();
    r.notaMinima = licao->NotaMinima();
    r.passoAtual = licao->IndicePassoAtual();
    return r;
}

void WidgetProjeto::DefinirNotaMinima(double nota) { licao->DefinirNotaMinima(nota); }

void WidgetProjeto::DescartarTabela(int i)
{
    if (i < 0 || i >= int(tabelas.size()) || !tabelas[size_t(i)])
        return;
    ConjuntoLinhaTempo* t = tabelas[size_t(i)];
    // The slot is emptied, not erased, so the tables after it keep the indices of their steps.
    tabelas[size_t(i)] = nullptr;
    paginas->removeWidget(t);
    // Taking a page out of the stacked widget does not delete it, so that is done here.
    delete t;
}

void WidgetProjeto::RestaurarPasso(int i, const DescricaoPasso& d)
{
    Passo* passo = licao->ObterPasso(i);
    Transicao* t = licao->ObterTransicao(i);
    if (!passo || !t)
        return;
    ArquivoProjeto::CarregarPasso(d, *passo, *t, true);
    licao->DefinirRotulo(i, d.nome);
    if (QListWidgetItem* item = listaPassos->item(i))
        RotularItem(item, i, Latin1(d.nome));
    // The table still shows the markers from before, so it is dropped to be made again from the
    // restored step.
    DescartarTabela(i);
    if (i < int(miniaturasPendentes.size()))
        miniaturasPendentes[size_t(i)] = true;
}

// Puts `novos` in place of the `quantos` steps from `inicio`. Equal counts refill the steps where
// they are; otherwise the old ones go and the new ones are inserted. With `inicio` 2, one old step
// and three new, the new ones become 2, 3 and 4 and the former step 3 becomes 5.
void WidgetProjeto::TrocarPassos(int inicio, int quantos, const std::vector<DescricaoPasso>& novos)
{
    if (!controlador)
        return;
    const QSignalBlocker bloqueio(listaPassos);
    if (quantos == int(novos.size())) {
        for (int k = 0; k < quantos; ++k)
            RestaurarPasso(inicio + k, novos[size_t(k)]);
        return;
    }
    // The last goes first, so the indices of the others stay right.
    for (int k = quantos - 1; k >= 0; --k)
        RemoverPassoDasListas(inicio + k);
    static const QIcon vazio(QStringLiteral(":/nada.png"));
    for (size_t k = 0; k < novos.size(); ++k) {
        const int i = inicio + int(k);
        if (!licao->InserirPasso(i, novos[k].duracao, novos[k].transicao))
            return;
        // Tables, pending thumbnails and list rows run parallel to the lesson's steps. Each needs
        // its entry at `i` before RestaurarPasso, which reaches them by that index.
        tabelas.insert(tabelas.begin() + i, nullptr);
        miniaturasPendentes.insert(miniaturasPendentes.begin() + i, true);
        listaPassos->insertItem(i, ItemPasso(vazio));
        RestaurarPasso(i, novos[k]);
    }
    // The steps after take their new numbers.
    for (int j = inicio; j < listaPassos->count(); ++j) {
        const QString rotulo = Latin1(RotuloPasso(j));
        RotularItem(listaPassos->item(j), j, rotulo);
        if (ConjuntoLinhaTempo* t = TabelaCriada(j))
            t->setVerticalHeaderItem(0, new QTableWidgetItem(rotulo));
    }
}

void WidgetProjeto::TirarObjeto(const std::string& nome)
{
    if (!cena || !cena->ObjetoPorNome(nome))
        return;
    // The highlighted objects are kept by name, so the name must leave with the object.
    destacados.erase(nome);
    cena->RemoverObjeto(nome, false, false);
}

void WidgetProjeto::PorObjeto(const DescricaoObjeto& d, size_t indice)
{
    if (!cena || cena->ObjetoPorNome(d.nome))
        return;
    // Its parent, when it is already back; MudarObjeto puts the others in place after.
    const std::string pai = !d.pai.empty() && cena->ObjetoPorNome(d.pai) ? d.pai : std::string();
    ObjetoCena* o = ObjetosLicao::Criar(*cena, d, pai);
    if (!o)
        return;
    // `indice` counts the lesson's objects only (the scene also holds the pivot's arrows).
    const ObjetoCena* seguinte = nullptr;
    // The new object is left out of the count. With A and B in the lesson and `indice` 1, B is
    // found and the new object goes before it; `seguinte` stays null when there are not enough
    // others.
    size_t k = 0;
    for (const ObjetoCena* x : cena->Objetos())
        if (x != o && ObjetosLicao::DaLicao(x) && k++ == indice) {
            seguinte = x;
            break;
        }
    cena->MoverNaLista(o, seguinte);
}

void WidgetProjeto::MudarObjeto(const std::string& nomeAtual, const DescricaoObjeto& d)
{
    ObjetoCena* o = cena ? cena->ObjetoPorNome(nomeAtual) : nullptr;
    if (!o)
        return;
    // The rename comes first, and the set of highlighted names follows it, or the object would
    // lose its highlight.
    if (o->Nome() != d.nome) {
        o->DefinirNome(d.nome);
        if (destacados.erase(nomeAtual))
            destacados.insert(d.nome);
    }
    const ObjetoCena* pai = o->Pai();
    // An empty parent in a description stands for the scene's root, which is named explicitly when
    // the object is moved there.
    if ((pai ? pai->Nome() : std::string()) != d.pai)
        o->MudarPai(d.pai.empty() ? std::string("Ogre/SceneRoot") : d.pai, false);
    if (o->Descricao() != d.descricao)
        o->DefinirDescricao(d.descricao);
}

void WidgetProjeto::DefinirFundo(const Ogre::ColourValue& cor, bool ceu)
{
    // Without a default camera the colour is skipped, but the sky is still set.
    if (CameraCena* camera = cena ? cena->CameraPadrao() : nullptr)
        camera->DefinirCorFundo(cor);
    if (cena)
        cena->MostrarCeu(ceu);
}

// Ends a restore by bringing the panel in line with the lesson. It must come after the steps and
// objects are back, since it counts the steps and shows one of them.
void WidgetProjeto::Restaurado(int passo, bool objetosMudaram, bool aplicar)
{
    MarcarAlvosDesvio();
    if (objetosMudaram) {
        // Rows may name objects that went or came back: every table is made again.
        for (int i = 0; i < int(tabelas.size()); ++i)
            DescartarTabela(i);
        if (pivo)
            pivo->LimparSelecao(true, true);
        cena->AtualizarPainelObjetos();
    }
    if (controlador && licao->NumeroPassos() > 0) {
        // The step asked for may no longer exist: with 3 steps left, 5 becomes 2.
        passo = std::clamp(passo, 0, licao->NumeroPassos() - 1);
        // Applying the steps again would also undo the author's unsaved moves: only when
        // the scene's start changed.
        if (aplicar || passo != licao->IndicePassoAtual())
            MostrarPasso(passo);
        else
            AtualizarPainelPasso(passo);
        // A table made again shows the step at its start, as the scene does.
        DefinirTempoAtual(0);
        // Makes the thumbnails that RestaurarPasso only marked as pending.
        AgendarMiniaturas();
    }
    AtualizarAcoes();
}
