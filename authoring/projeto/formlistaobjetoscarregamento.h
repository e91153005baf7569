#pragma once

#include <QDialog>
#include <QStringList>

class QLineEdit;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;

// Which objects of an object-list file to add: the file's objects as a tree that
// follows their parents.
class FormListaObjetosCarregamento : public QDialog {
    Q_OBJECT

public:
    explicit FormListaObjetosCarregamento(QWidget* pai = nullptr);

    // False, with the reason, when the file cannot be read; the tree is then empty.
    bool Carregar(const QString& caminho, QString* erro = nullptr);
    QStringList Selecao() const;
    QTreeWidget* Arvore() const { return treeWidgetObjetos; }

public slots:
    void on_treeWidgetObjetos_itemClicked(QTreeWidgetItem* item, int coluna);
    void on_lineEditBusca_textChanged(const QString& texto);

private:
    QTreeWidget* treeWidgetObjetos;
    QLineEdit* lineEditBusca;
    QSpinBox* spinBoxNivel;
};
