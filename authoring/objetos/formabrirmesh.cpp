/*
 * Lists the mesh files of all the engine's resource groups in a tree and returns the paths of the
 * selected ones. PreencherLista has to be called to fill the tree, as the constructor leaves it
 * empty. Each file item carries its name in column 0 and its full path in the hidden column 1; the
 * group items made from name prefixes have no path. Clicking a group passes its selection state to
 * its children, so whole groups can be chosen at once.
 */
#include "authoring/objetos/formabrirmesh.h"

#include "base/formulariookcancelar.h"
#include "project/nomerecurso.h"

#include <OgreArchive.h>
#include <OgreResourceGroupManager.h>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

FormAbrirMesh::FormAbrirMesh(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("FormAbrirMesh"));
    setWindowTitle(tr("Inserir peça"));
    resize(401, 412);
    setMinimumSize(235, 207);
    setMaximumSize(780, 1024);
    auto* layout = new QVBoxLayout(this);
    treeWidgetLista = new QTreeWidget(this);
    treeWidgetLista->setObjectName(QStringLiteral("treeWidgetLista"));
    treeWidgetLista->setColumnCount(2);
    treeWidgetLista->setHeaderLabels({tr("Nome"), tr("Caminho")});
    treeWidgetLista->setColumnHidden(1, true);
    // A click adds or takes away one item, leaving the others as they are.
    treeWidgetLista->setSelectionMode(QAbstractItemView::MultiSelection);
    layout->addWidget(treeWidgetLista);
    auto* linha = new QHBoxLayout;
    auto* rotulo = new QLabel(tr("Buscar"), this);
    rotulo->setObjectName(QStringLiteral("label"));
    lineEditBusca = new QLineEdit(this);
    lineEditBusca->setObjectName(QStringLiteral("lineEditBusca"));
    auto* rotulo2 = new QLabel(tr("Nível de otimização"), this);
    rotulo2->setObjectName(QStringLiteral("label_2"));
    spinBoxNivel = new QSpinBox(this);
    spinBoxNivel->setObjectName(QStringLiteral("spinBoxNivel"));
    linha->addWidget(rotulo);
    linha->addWidget(lineEditBusca);
    linha->addWidget(rotulo2);
    linha->addWidget(spinBoxNivel);
    layout->addLayout(linha);
    auto* botoes = BotoesOkCancelar(this, true);
    layout->addWidget(botoes);
    // Connects the on_ slots by object name, so it must run after the widgets exist and are named;
    // renaming one cuts its slot off.
    QMetaObject::connectSlotsByName(this);
}

QString FormAbrirMesh::ChaveGrupo(const QString& base)
{
    // The shortest start holding an underscore wins, and its underscores are dropped: "AB_Tampa"
    // gives "AB", "ABCD_1" gives "ABCD" at length 5, and "A_1_x" gives "A1". "Parafuso_1" has none
    // in its first five characters and gets no group.
    for (int n : {3, 4, 5}) {
        const QString inicio = base.left(n);
        if (inicio.contains(QLatin1Char('_')))
            return QString(inicio).remove(QLatin1Char('_'));
    }
    return {};
}

void FormAbrirMesh::PreencherLista()
{
    treeWidgetLista->clear();
    Ogre::ResourceGroupManager& g = Ogre::ResourceGroupManager::getSingleton();
    for (const Ogre::String& grupo : g.getResourceGroups()) {
        const Ogre::FileInfoListPtr arquivos = g.findResourceFileInfo(grupo, "*.mesh", false);
        for (const Ogre::FileInfo& f : *arquivos) {
            const QString nome = NomeRecurso::Exibicao(f.filename);
            // Cut at the first dot, so "bomba.v2.mesh" is listed as "bomba".
            const QString base = nome.section(QLatin1Char('.'), 0, 0);
            // Level-of-detail variants are not parts of their own.
            if (base.contains(QStringLiteral("_LOD_"), Qt::CaseInsensitive))
                continue;
            const QString caminho =
                QDir(NomeRecurso::Exibicao(f.archive ? f.archive->getName() : Ogre::String())).absoluteFilePath(nome);
            const QString chave = ChaveGrupo(base);
            QTreeWidgetItem* pai = nullptr;
            if (!chave.isEmpty()) {
                for (int i = 0; i < treeWidgetLista->topLevelItemCount() && !pai; ++i)
                    if (treeWidgetLista->topLevelItem(i)->text(0) == chave)
                        pai = treeWidgetLista->topLevelItem(i);
                // The new group item gets no path in column 1, which is how MeshesSelecionadas
                // leaves it out of the result.
                if (!pai)
                    pai = new QTreeWidgetItem(treeWidgetLista, QStringList{chave});
            }
            auto* item = pai ? new QTreeWidgetItem(pai) : new QTreeWidgetItem(treeWidgetLista);
            item->setText(0, base);
            item->setText(1, caminho);
        }
    }
    treeWidgetLista->sortItems(0, Qt::AscendingOrder);
}

QStringList FormAbrirMesh::MeshesSelecionadas() const
{
    QStringList r;
    for (const QTreeWidgetItem* i : treeWidgetLista->selectedItems())
        if (!i->text(1).isEmpty())
            r << i->text(1);
    return r;
}

void FormAbrirMesh::on_treeWidgetLista_itemClicked(QTreeWidgetItem* item, int)
{
    // The click has already toggled the item, so its new state is what the children copy. A file
    // item has no children and passes nothing on.
    for (int i = 0; i < item->childCount(); ++i)
        item->child(i)->setSelected(item->isSelected());
}

void FormAbrirMesh::on_lineEditBusca_textChanged(const QString& texto)
{
    // Matches the start of a name in either case, at any depth. The search only scrolls to the
    // first hit, opening its group if needed, and leaves the selection as it was.
    const QList<QTreeWidgetItem*> achados =
        treeWidgetLista->findItems(texto, Qt::MatchStartsWith | Qt::MatchRecursive, 0);
    if (!achados.isEmpty())
        treeWidgetLista->scrollToItem(achados.first(), QAbstractItemView::PositionAtCenter);
}
