/*
 * Fills a sorted list with the names of the particle templates known to the engine when the dialog
 * is built, and returns the one selected. Templates defined later do not appear in a dialog
 * already made.
 */
#include "authoring/objetos/formlistaparticula.h"

#include "base/formulariookcancelar.h"
#include <Ogre.h>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

FormListaParticula::FormListaParticula(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("FormListaParticula"));
    setWindowTitle(tr("Lista de partículas"));
    setFixedSize(350, 350);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Partículas disponíveis"), this));
    listWidgetParticula = new QListWidget(this);
    listWidgetParticula->setObjectName(QStringLiteral("listWidgetParticula"));
    listWidgetParticula->setSelectionMode(QAbstractItemView::SingleSelection);
    listWidgetParticula->setSelectionBehavior(QAbstractItemView::SelectRows);
    listWidgetParticula->setUniformItemSizes(true);
    listWidgetParticula->setSortingEnabled(true);
    layout->addWidget(listWidgetParticula);
    auto* botoes = BotoesOkCancelar(this, true);
    layout->addWidget(botoes);
    // With no particle manager the pointer is null and the list stays empty.
    if (Ogre::ParticleSystemManager* m = Ogre::ParticleSystemManager::getSingletonPtr())
        for (auto it = m->getTemplateIterator(); it.hasMoreElements(); it.moveNext())
            listWidgetParticula->addItem(QString::fromLatin1(it.peekNextKey().c_str()));
    listWidgetParticula->sortItems(Qt::AscendingOrder);
}

std::string FormListaParticula::ParticulaSelecionada() const
{
    const QList<QListWidgetItem*> s = listWidgetParticula->selectedItems();
    // An empty string means that nothing is selected, so callers must test for it before using the
    // name.
    return s.isEmpty() ? std::string() : s.first()->text().toLatin1().toStdString();
}
