/*
 * Ties the tree's items to the scene's parts by name alone: the text of column 0 is looked up with
 * ObjetoPorNome whenever an item is clicked, renamed or dropped. A click carries the tree's
 * selection into the pivot, a double click opens an edit that ItemEditado accepts or puts back,
 * and a drop lets the base class move the items before the new hierarchy is copied into the scene.
 * The click and rename handlers change items under a signal blocker, since itemChanged would
 * otherwise lead back into ItemEditado.
 */
#include "authoring/objetos/arvoreobjetos.h"

#include "authoring/historico/historicoedicao.h"
#include "project/nomexml.h"
#include "project/texto8.h"
#include "scene/cena.h"
#include "scene/objetocena.h"
#include "scene/pivomanipulacao.h"

#include <QDropEvent>
#include <QHeaderView>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTreeWidgetItemIterator>

namespace {
} // namespace

ArvoreObjetos::ArvoreObjetos(PainelObjetos* painel, Cena* cena, QWidget* pai)
    : QTreeWidget(pai), painel(painel), cena(cena)
{
    setObjectName(QStringLiteral("treeWidgetObjetos"));
    setColumnCount(3);
    setHeaderLabels({tr("Peças"), tr("peças"), QString()});
    // Column 1 holds the lower-case name as the sort key, so a renamed "Válvula" is filed as
    // "válvula".
    setColumnHidden(1, true);
    setColumnHidden(2, true);
    // Long names from model files scroll sideways instead of being cut.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QTreeWidget::itemClicked, this, &ArvoreObjetos::ItemClique);
    connect(this, &QTreeWidget::itemActivated, this, &ArvoreObjetos::ItemClique);
    connect(this, &QTreeWidget::itemDoubleClicked, this, &ArvoreObjetos::ItemDuploClique);
    connect(this, &QTreeWidget::itemChanged, this, &ArvoreObjetos::ItemEditado);
}

QTreeWidgetItem* ArvoreObjetos::Item(const std::string& nome) const
{
    const QList<QTreeWidgetItem*> achados =
        findItems(QString::fromLatin1(nome.c_str()), Qt::MatchExactly | Qt::MatchCaseSensitive | Qt::MatchRecursive, 0);
    return achados.isEmpty() ? nullptr : achados.first();
}

void ArvoreObjetos::ItemClique(QTreeWidgetItem* item, int)
{
    PivoManipulacao* pivo = cena ? cena->Pivo() : nullptr;
    if (!pivo || !item)
        return;
    const QSignalBlocker bloqueio(this);
    // The null checks come first, so an opened record is not left without its closing call.
    if (historico)
        historico->RegistrarSelecao(true);
    const QList<QTreeWidgetItem*> selecionados = selectedItems();
    if (item->isSelected()) {
        // The pivot is emptied and filled again from the tree: with A and B selected, a Ctrl+click
        // on C selects all three anew. A part that is missing or refused loses its highlight,
        // which keeps tree and pivot in step.
        pivo->LimparSelecao(false, true);
        const QList<QTreeWidgetItem*> alvo = selecionados.size() < 2 ? QList<QTreeWidgetItem*>{item} : selecionados;
        for (QTreeWidgetItem* i : alvo) {
            ObjetoCena* o = cena->ObjetoPorNome(Bytes(i->text(0)));
            if (!o || !pivo->Selecionar(o, false, false, true))
                i->setSelected(false);
        }
    } else if (pivo->Contem(Bytes(item->text(0)))) {
        pivo->Deselecionar(Bytes(item->text(0)), false, true);
    }
    pivo->MostrarSetas(!pivo->Selecao().empty());
    if (historico)
        historico->RegistrarSelecao(false);
}

void ArvoreObjetos::ItemDuploClique(QTreeWidgetItem* item, int coluna)
{
    if (!item)
        return;
    nomeAnterior = item->text(0);
    {
        // Changing the flags emits itemChanged; unblocked, ItemEditado would take the editable
        // flag away again before the editor opens.
        const QSignalBlocker bloqueio(this);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    editando = true;
    editItem(item, coluna);
}

bool ArvoreObjetos::NomeAceito(const QString& novo, const QString& antigo) const
{
    // Word characters in the Unicode sense: "Válvula" and "Peça_2" are names like any other.
    static const QRegularExpression forma(QStringLiteral("^\\S\\w+$"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    // At least two characters are needed: "P" fails, "P1" passes.
    if (!forma.match(novo).hasMatch())
        return false;
    // It must also stand in the project file as an element name, in its 8-bit text,
    // and belong to no other part.
    if (QString::fromLatin1(novo.toLatin1()) != novo || !NomeXml::Valido(Bytes(novo)))
        return false;
    // The old name is let through first, because the lookup would find the part itself under it.
    return novo == antigo || !cena || !cena->ObjetoPorNome(Bytes(novo));
}

void ArvoreObjetos::ItemEditado(QTreeWidgetItem* item, int coluna)
{
    if (coluna != 0)
        return;
    const QSignalBlocker bloqueio(this);
    const QString novo = item->text(0);
    // A name change with no double click before it counts as refused, and nomeAnterior is put
    // back.
    const bool aceito = editando && NomeAceito(novo, nomeAnterior);
    editando = false;
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    if (!aceito) {
        item->setText(0, nomeAnterior);
        return;
    }
    if (novo == nomeAnterior)
        return;
    if (aoEditar)
        aoEditar(tr("renomear objeto"), true);
    // Found by its old name, so this lookup must come before the part is renamed.
    if (ObjetoCena* o = cena ? cena->ObjetoPorNome(Bytes(nomeAnterior)) : nullptr)
        o->DefinirNome(Bytes(novo));
    if (aoRenomear)
        aoRenomear(Bytes(nomeAnterior), Bytes(novo));
    if (aoEditar)
        aoEditar(QString(), false);
    item->setText(1, novo.toLower());
    sortItems(1, Qt::AscendingOrder);
}

void ArvoreObjetos::ReparentarPelaArvore()
{
    sortItems(1, Qt::AscendingOrder);
    if (aoEditar)
        aoEditar(tr("mudar grupo"), true);
    bool mudou = false;
    // The iterator gives a parent before its children, so a moved group is placed before its own
    // items are handled. Top-level items go under the scene's root node.
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        ObjetoCena* o = cena ? cena->ObjetoPorNome(Bytes((*it)->text(0))) : nullptr;
        if (!o)
            continue;
        QTreeWidgetItem* pai = (*it)->parent();
        const ObjetoCena* antes = o->Pai();
        o->MudarPai(pai ? Bytes(pai->text(0)) : std::string("Ogre/SceneRoot"), true);
        // A drop that leaves every part with its old parent does not call aoReparentar.
        mudou = mudou || o->Pai() != antes;
    }
    // Leaving a group changes the project too (joining one is told through the scene).
    if (mudou && aoReparentar)
        aoReparentar();
    if (aoEditar)
        aoEditar(QString(), false);
    if (PivoManipulacao* pivo = cena ? cena->Pivo() : nullptr)
        pivo->LimparSelecao(true, true);
}

void ArvoreObjetos::dropEvent(QDropEvent* e)
{
    // The items must have moved before their parents are read.
    QTreeWidget::dropEvent(e);
    ReparentarPelaArvore();
}
