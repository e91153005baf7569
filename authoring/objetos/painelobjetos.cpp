/*
 * Mirrors the scene's node hierarchy in a tree widget, with a description widget below it.
 * Atualizar rebuilds everything: it empties the tree, descends from the root scene node, sorts,
 * and then marks again what the pivot holds. Each rebuild destroys the old items, so a pointer to
 * one must not be kept across a call.
 */
#include "authoring/objetos/painelobjetos.h"

#include "authoring/objetos/arvoreobjetos.h"
#include "authoring/objetos/descricaopeca.h"
#include "scene/cena.h"
#include "scene/objetocena.h"
#include "scene/pivomanipulacao.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <QSignalBlocker>
#include <QVBoxLayout>

PainelObjetos::PainelObjetos(Cena* cena, QWidget* pai) : QWidget(pai), cena(cena)
{
    setObjectName(QStringLiteral("PainelObjetos"));
    arvore = new ArvoreObjetos(this, cena, this);
    descricao = new DescricaoPeca(this);
    layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(arvore, 3);
    layout->addWidget(descricao, 1);
}

void PainelObjetos::Atualizar()
{
    // Clearing and reselecting would otherwise reach listeners as if the author had changed the
    // selection. The block ends on every way out, the early return included.
    const QSignalBlocker bloqueio(arvore);
    arvore->clear();
    if (!cena)
        return;
    // A std::function because the lambda calls itself. A null `pai` means the top level.
    std::function<void(Ogre::SceneNode*, QTreeWidgetItem*)> encher = [&](Ogre::SceneNode* no, QTreeWidgetItem* pai) {
        for (Ogre::Node* filho : no->getChildren()) {
            // A node without an object is skipped together with everything below it, since the
            // recursion comes after this test.
            ObjetoCena* o = cena->ObjetoPorNo(filho->getName());
            if (!o)
                continue;
            // An unlisted object gets no row, but its children are still visited and hang from the
            // nearest listed ancestor: with A listed, B under it unlisted and C under B listed, C
            // appears under A.
            QTreeWidgetItem* item = pai;
            if (o->Listado()) {
                item = pai ? new QTreeWidgetItem(pai) : new QTreeWidgetItem(arvore);
                const QString nome = QString::fromLatin1(o->Nome().c_str());
                item->setText(0, nome);
                // The lower-case name in column 1 is the sort key used at the end.
                item->setText(1, nome.toLower());
                item->setText(2, QString::fromLatin1((o->Tipo() == ObjetoCena::Mesh        ? o->NomeMalha()
                                                      : o->Tipo() == ObjetoCena::Particula ? o->ModeloParticula()
                                                                                           : std::string())
                                                         .c_str()));
                if (pai)
                    pai->setExpanded(true);
                item->setExpanded(true);
                item->setFlags(item->flags() | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
            }
            encher(static_cast<Ogre::SceneNode*>(filho), item);
        }
    };
    encher(cena->GerenciadorCena()->getRootSceneNode(), nullptr);
    arvore->sortItems(1, Qt::AscendingOrder);
    // What the pivot holds stays selected in the tree.
    if (PivoManipulacao* pivo = cena->Pivo())
        for (const ObjetoCena* o : pivo->Selecao())
            if (QTreeWidgetItem* i = arvore->Item(o->Nome()))
                i->setSelected(true);
}
