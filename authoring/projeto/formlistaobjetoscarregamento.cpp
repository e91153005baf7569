/*
 * Shows the objects of an object-list file as a tree and lets the author pick some by name.
 * Carregar reads the file and places each object under its parent, whatever order the file lists
 * them in; Selecao then returns the names of the selected rows. Clicking a row passes its state to
 * its children, and the search field only scrolls. The two slots are connected through object
 * names, not by explicit connect calls.
 */
#include "authoring/projeto/formlistaobjetoscarregamento.h"

#include "base/formulariookcancelar.h"
#include "project/arquivoprojeto.h"
#include "project/texto8.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <functional>
#include <map>
#include <set>

namespace {
} // namespace

FormListaObjetosCarregamento::FormListaObjetosCarregamento(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("FormListaObjetosCarregamento"));
    setWindowTitle(tr("Objetos"));
    auto* layout = new QVBoxLayout(this);
    treeWidgetObjetos = new QTreeWidget(this);
    treeWidgetObjetos->setObjectName(QStringLiteral("treeWidgetObjetos"));
    treeWidgetObjetos->setColumnCount(2);
    treeWidgetObjetos->setHeaderLabels({tr("Nome"), QString()});
    // Column 1 holds the lower-case name and serves only as the sort key.
    treeWidgetObjetos->setColumnHidden(1, true);
    // In this mode a plain click toggles one row and leaves the others alone, which
    // on_treeWidgetObjetos_itemClicked builds on.
    treeWidgetObjetos->setSelectionMode(QAbstractItemView::MultiSelection);
    layout->addWidget(treeWidgetObjetos);
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(tr("Buscar"), this));
    lineEditBusca = new QLineEdit(this);
    lineEditBusca->setObjectName(QStringLiteral("lineEditBusca"));
    linha->addWidget(lineEditBusca);
    linha->addWidget(new QLabel(tr("Nível de otmização"), this));
    spinBoxNivel = new QSpinBox(this);
    spinBoxNivel->setObjectName(QStringLiteral("spinBoxNivel"));
    linha->addWidget(spinBoxNivel);
    layout->addLayout(linha);
    auto* botoes = BotoesOkCancelar(this);
    layout->addWidget(botoes);
    resize(400, 380);
    // Matches slots called on_<object name>_<signal> with child widgets, so it must come after the
    // widgets exist and are named. Changing an object name disconnects its slot without a build
    // error.
    QMetaObject::connectSlotsByName(this);
}

// The tree is emptied before the file is read, so a failure leaves it empty instead of showing the
// previous file.
bool FormListaObjetosCarregamento::Carregar(const QString& caminho, QString* erro)
{
    treeWidgetObjetos->clear();
    std::vector<DescricaoObjeto> objetos;
    if (ArquivoProjeto::AbrirListaObjetos(caminho, objetos, erro) != ArquivoProjeto::Resultado::Ok)
        return false;
    // Lets a parent listed later in the file be found. The pointers lead into `objetos`, which
    // must not grow or shrink while they are in use; for a repeated name, emplace keeps the first
    // object.
    std::map<std::string, const DescricaoObjeto*> porNome;
    for (const DescricaoObjeto& o : objetos)
        porNome.emplace(o.nome, &o);
    std::map<std::string, QTreeWidgetItem*> itens;
    // Names whose parent is being resolved further up the recursion; meeting one again means the
    // chain loops.
    std::set<std::string> emCurso;
    // Parents first; a parent chain that loops ends at the top level.
    std::function<QTreeWidgetItem*(const DescricaoObjeto&)> adicionar = [&](const DescricaoObjeto& o) {
        // Returns the row already made when the object was added earlier as someone's parent. A
        // second object with the same name gets no row of its own.
        if (auto it = itens.find(o.nome); it != itens.end())
            return it->second;
        emCurso.insert(o.nome);
        QTreeWidgetItem* pai = nullptr;
        // If A names B as parent and B names A, adding A goes on to B, which finds A in progress
        // and lands at the top level; A then goes under B. An object that is its own parent, or
        // whose parent is not in the file, also ends at the top level.
        if (!o.pai.empty() && !emCurso.count(o.pai)) {
            if (auto p = itens.find(o.pai); p != itens.end())
                pai = p->second;
            else if (auto e = porNome.find(o.pai); e != porNome.end())
                pai = adicionar(*e->second);
        }
        emCurso.erase(o.nome);
        auto* item = pai ? new QTreeWidgetItem(pai) : new QTreeWidgetItem(treeWidgetObjetos);
        item->setText(0, Latin1(o.nome));
        // Sorted case-insensitively, as the object tree shows parts.
        item->setText(1, Latin1(o.nome).toLower());
        itens[o.nome] = item;
        return item;
    };
    for (const DescricaoObjeto& o : objetos)
        adicionar(o);
    // Sorted once the tree is complete; the sort covers the children of every row too.
    treeWidgetObjetos->sortItems(1, Qt::AscendingOrder);
    return true;
}

QStringList FormListaObjetosCarregamento::Selecao() const
{
    QStringList r;
    for (const QTreeWidgetItem* i : treeWidgetObjetos->selectedItems())
        r << i->text(0);
    return r;
}

// Copies the clicked row's new state to its direct children only, not to deeper levels.
// setSelected does not emit itemClicked, so this does not set itself off again.
void FormListaObjetosCarregamento::on_treeWidgetObjetos_itemClicked(QTreeWidgetItem* item, int)
{
    for (int i = 0; i < item->childCount(); ++i)
        item->child(i)->setSelected(item->isSelected());
}

// Scrolls to the first name, at any level, that starts with the text, ignoring case. It neither
// hides nor selects rows. An empty text would match every row, so it is left out to keep the view
// where it is.
void FormListaObjetosCarregamento::on_lineEditBusca_textChanged(const QString& texto)
{
    if (texto.isEmpty())
        return;
    const QList<QTreeWidgetItem*> achados =
        treeWidgetObjetos->findItems(texto, Qt::MatchStartsWith | Qt::MatchRecursive, 0);
    if (!achados.isEmpty())
        treeWidgetObjetos->scrollToItem(achados.first(), QAbstractItemView::PositionAtCenter);
}
