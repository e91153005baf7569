/*
 * Asks which objects' states to pass on to which steps, and whether the scene popup and the camera
 * go along. Preparar fills the two lists before the dialog is shown, and the getters read the
 * widgets directly afterwards, with no copy kept on Ok. The dialog therefore does not itself
 * record whether it was accepted: the caller has to look at its result before using the getters.
 * The four buttons that select all or nothing reach their slots through object names.
 */
#include "authoring/projeto/formpropagarestado.h"

#include "base/formulariookcancelar.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {
// Returns the labels of the selected rows, not their positions, so the caller has to be able to
// recognise a step or object by its text.
QStringList Textos(const QListWidget* l)
{
    QStringList r;
    for (const QListWidgetItem* i : l->selectedItems())
        r << i->text();
    return r;
}
} // namespace

FormPropagarEstado::FormPropagarEstado(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("FormPropagarEstado"));
    setWindowTitle(tr("Dialog"));
    auto* grade = new QGridLayout(this);
    // Both lists are built alike; MultiSelection makes a plain click toggle one row and lets
    // selectAll work.
    auto lista = [this](const char* nome) {
        auto* l = new QListWidget(this);
        l->setObjectName(QString::fromLatin1(nome));
        l->setSelectionMode(QAbstractItemView::MultiSelection);
        return l;
    };
    // The buttons are not kept in members: the object name given here is the only link to the slot
    // on_<name>_clicked and has to match it exactly.
    auto botao = [this](const char* nome, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nome));
        return b;
    };
    // The grid has four columns: steps over columns 0 and 1, objects over 2 and 3, so that each
    // list spans the pair of buttons below it.
    grade->addWidget(new QLabel(tr("Passos que receberão os estados"), this), 0, 0, 1, 2);
    listWidgetPassos = lista("listWidgetPassos");
    grade->addWidget(listWidgetPassos, 1, 0, 1, 2);
    grade->addWidget(botao("pushButtonSelTudoPassos", tr("Todos")), 2, 0);
    grade->addWidget(botao("pushButtonSelNadaPassos", tr("Nenhum")), 2, 1);
    grade->addWidget(new QLabel(tr("Estados"), this), 0, 2, 1, 2);
    listWidgetObjetos = lista("listWidgetObjetos");
    grade->addWidget(listWidgetObjetos, 1, 2, 1, 2);
    grade->addWidget(botao("pushButtonSelTudoObjetos", tr("Todos")), 2, 2);
    grade->addWidget(botao("pushButtonSelNadaObjetos", tr("Nenhum")), 2, 3);
    grade->addWidget(new QLabel(tr("Outros"), this), 3, 0);
    checkBoxPopupOgre = new QCheckBox(tr("Popup de cena"), this);
    checkBoxPopupOgre->setObjectName(QStringLiteral("checkBoxPopupOgre"));
    grade->addWidget(checkBoxPopupOgre, 4, 0, 1, 2);
    checkBoxCamera = new QCheckBox(tr("Camera"), this);
    checkBoxCamera->setObjectName(QStringLiteral("checkBoxCamera"));
    grade->addWidget(checkBoxCamera, 5, 0, 1, 2);
    auto* botoes = BotoesOkCancelar(this);
    grade->addWidget(botoes, 6, 0, 1, 4);
    // Runs after every widget is created and named, since it connects only the children it finds
    // at this moment.
    QMetaObject::connectSlotsByName(this);
}

// Replaces the contents of both lists. The objects in `selecionados` start out selected and no
// step does, so the author has to choose the targets. The two check boxes are not touched and keep
// their state if the dialog is used again.
void FormPropagarEstado::Preparar(const QStringList& objetos, const QStringList& selecionados,
                                  const QStringList& passos)
{
    listWidgetObjetos->clear();
    listWidgetPassos->clear();
    // The item joins the list in its constructor, before setSelected, which needs an item that
    // already belongs to a list. Names in `selecionados` that are missing from `objetos` are
    // ignored.
    for (const QString& o : objetos)
        (new QListWidgetItem(o, listWidgetObjetos))->setSelected(selecionados.contains(o));
    listWidgetPassos->addItems(passos);
}

QStringList FormPropagarEstado::PassosEscolhidos() const { return Textos(listWidgetPassos); }
QStringList FormPropagarEstado::ObjetosEscolhidos() const { return Textos(listWidgetObjetos); }
bool FormPropagarEstado::PopupOgre() const { return checkBoxPopupOgre->isChecked(); }
bool FormPropagarEstado::Camera() const { return checkBoxCamera->isChecked(); }
void FormPropagarEstado::on_pushButtonSelTudoPassos_clicked() { listWidgetPassos->selectAll(); }
void FormPropagarEstado::on_pushButtonSelNadaPassos_clicked() { listWidgetPassos->clearSelection(); }
void FormPropagarEstado::on_pushButtonSelTudoObjetos_clicked() { listWidgetObjetos->selectAll(); }
void FormPropagarEstado::on_pushButtonSelNadaObjetos_clicked() { listWidgetObjetos->clearSelection(); }
