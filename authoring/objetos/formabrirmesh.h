#pragma once

#include <QDialog>
#include <QStringList>

class QLineEdit;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;

// "Inserir peça": every mesh file the engine can load, grouped by a short prefix of
// its name, with search; gives back the files chosen.
class FormAbrirMesh : public QDialog {
    Q_OBJECT

public:
    explicit FormAbrirMesh(QWidget* pai = nullptr);

    void PreencherLista();
    QStringList MeshesSelecionadas() const;
    QTreeWidget* Arvore() const { return treeWidgetLista; }
    // The group a mesh's base name falls in ("" for none).
    static QString ChaveGrupo(const QString& base);

public slots:
    void on_treeWidgetLista_itemClicked(QTreeWidgetItem* item, int coluna);
    void on_lineEditBusca_textChanged(const QString& texto);

private:
    QTreeWidget* treeWidgetLista;
    QLineEdit* lineEditBusca;
    QSpinBox* spinBoxNivel;
};
