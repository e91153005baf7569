/*
 * Lets the author tick the scene's meshes that count for a step's transition. Two states live side
 * by side: the ticks in the list, which change with each click and are reported to aoMudar, and
 * `selecionados`, the choice that stands, updated by Ok and by SelecionarObjetos. PreencherObjetos
 * has to come before SelecionarObjetos, because only names already in the list can be ticked.
 * Names cross between std::string and QString as Latin-1 in both directions.
 */
#include "authoring/projeto/formlistaobjetostransicao.h"

#include "base/formulariookcancelar.h"
#include "scene/cena.h"
#include "scene/objetocena.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

FormListaObjetosTransicao::FormListaObjetosTransicao(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("FormListaObjetosTransicao"));
    setWindowTitle(tr("Lista de objetos para transição"));
    auto* layout = new QVBoxLayout(this);
    auto* rotulo = new QLabel(tr("Selecione os objetos que serão usados\npara a transição do passo"), this);
    layout->addWidget(rotulo);
    listWidgetObjetos = new QListWidget(this);
    listWidgetObjetos->setObjectName(QStringLiteral("listWidgetObjetos"));
    // A click adds or takes away one part: the learner's right answers are often several.
    listWidgetObjetos->setSelectionMode(QAbstractItemView::MultiSelection);
    layout->addWidget(listWidgetObjetos);
    auto* busca = new QHBoxLayout;
    busca->addWidget(new QLabel(tr("Buscar"), this));
    lineEditBusca = new QLineEdit(this);
    lineEditBusca->setObjectName(QStringLiteral("lineEditBusca"));
    busca->addWidget(lineEditBusca);
    layout->addLayout(busca);
    // Names from a model file say little: the part can be clicked where it is seen.
    auto* escolher = new QPushButton(tr("Escolher na cena"), this);
    escolher->setObjectName(QStringLiteral("pushButtonEscolherNaCena"));
    escolher->setToolTip(tr("Feche para clicar na peça na cena (Ctrl+clique para várias; Esc volta)"));
    // Push buttons in a dialog are auto-default unless told otherwise, so Enter in the search
    // field could press this one.
    escolher->setAutoDefault(false);
    // The value 2 differs from QDialog's Rejected (0) and Accepted (1), so the caller can tell
    // this ending apart. `selecionados` is not updated on this way out; the current ticks are read
    // through Marcados.
    connect(escolher, &QPushButton::clicked, this, [this] { done(kEscolherNaCena); });
    layout->addWidget(escolher);
    // Also fires when code changes the selection, as Alternar does, so one action such as
    // SelecionarObjetos may call aoMudar several times. An unset callback is skipped.
    connect(listWidgetObjetos, &QListWidget::itemSelectionChanged, this, [this] {
        if (aoMudar)
            aoMudar(TextosSelecionados());
    });
    buttonBox = BotoesOkCancelar(this);
    layout->addWidget(buttonBox);
    resize(300, 400);
    // Finds the on_..._... slots by object name, so it comes last; on_buttonBox_clicked is matched
    // only if the button box carries the name "buttonBox".
    QMetaObject::connectSlotsByName(this);
}

// toLatin1 undoes the fromLatin1 of PreencherObjetos, so the names come back with the bytes the
// scene uses and can be compared with ObjetoCena::Nome.
std::vector<std::string> FormListaObjetosTransicao::TextosSelecionados() const
{
    std::vector<std::string> r;
    for (const QListWidgetItem* i : listWidgetObjetos->selectedItems())
        r.push_back(i->text().toLatin1().toStdString());
    return r;
}

// Ticks come from `selecionados`, not from the list being replaced, so ticks not yet confirmed are
// lost here.
void FormListaObjetosTransicao::PreencherObjetos(const Cena& cena)
{
    listWidgetObjetos->clear();
    for (const ObjetoCena* o : cena.ObjetosDoTipo(ObjetoCena::Mesh)) {
        // The constructor puts the item into the list; setSelected has no effect on an item that
        // belongs to none.
        auto* item = new QListWidgetItem(QString::fromLatin1(o->Nome().c_str()), listWidgetObjetos);
        item->setSelected(std::find(selecionados.begin(), selecionados.end(), o->Nome()) != selecionados.end());
    }
    listWidgetObjetos->sortItems(Qt::AscendingOrder);
}

// Replaces the ticks and makes them the choice that stands. Names that are not listed drop out:
// with A and B in the list, asking for B and C leaves only B in `selecionados`. On an empty list
// the choice becomes empty.
void FormListaObjetosTransicao::SelecionarObjetos(const std::vector<std::string>& nomes)
{
    listWidgetObjetos->clearSelection();
    for (int i = 0; i < listWidgetObjetos->count(); ++i) {
        QListWidgetItem* item = listWidgetObjetos->item(i);
        if (std::find(nomes.begin(), nomes.end(), item->text().toLatin1().toStdString()) != nomes.end())
            item->setSelected(true);
    }
    selecionados = TextosSelecionados();
}

// The match is exact and case-sensitive, and only the first row with that name changes.
// `selecionados` stays as it was until Ok.
bool FormListaObjetosTransicao::Alternar(const std::string& nome)
{
    const QList<QListWidgetItem*> achados =
        listWidgetObjetos->findItems(QString::fromLatin1(nome.c_str()), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (achados.isEmpty())
        return false;
    achados.first()->setSelected(!achados.first()->isSelected());
    listWidgetObjetos->scrollToItem(achados.first());
    return true;
}

// QDialogButtonBox emits clicked before accepted, so the choice is up to date by the time the
// dialog closes. Any other button leaves the earlier choice in place.
void FormListaObjetosTransicao::on_buttonBox_clicked(QAbstractButton* botao)
{
    if (buttonBox->standardButton(botao) == QDialogButtonBox::Ok)
        selecionados = TextosSelecionados();
}

void FormListaObjetosTransicao::on_lineEditBusca_textChanged(const QString& texto)
{
    // Only the names holding the text stay in the list (what is ticked stays ticked).
    QListWidgetItem* primeiro = nullptr;
    // Filtering matches anywhere in the name, while scrolling prefers a name that starts with the
    // text: "par" keeps both "Comparador" and "Parafuso" and scrolls to the latter. An empty text
    // matches everything, so all rows return and the view goes to the first.
    for (int i = 0; i < listWidgetObjetos->count(); ++i) {
        QListWidgetItem* item = listWidgetObjetos->item(i);
        const bool mostra = item->text().contains(texto, Qt::CaseInsensitive);
        item->setHidden(!mostra);
        if (mostra && !primeiro && item->text().startsWith(texto, Qt::CaseInsensitive))
            primeiro = item;
    }
    if (primeiro)
        listWidgetObjetos->scrollToItem(primeiro, QAbstractItemView::PositionAtCenter);
}
