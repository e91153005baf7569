#pragma once

#include <QDialog>
#include <string>
#include <vector>

class Cena;
class QAbstractButton;
class QDialogButtonBox;
class QLineEdit;
class QListWidget;

// The parts a learner may pick to go on from a conditional step.
class FormListaObjetosTransicao : public QDialog {
    Q_OBJECT

public:
    explicit FormListaObjetosTransicao(QWidget* pai = nullptr);

    // One entry per mesh of the scene, sorted; those already chosen stay selected.
    void PreencherObjetos(const Cena& cena);
    void SelecionarObjetos(const std::vector<std::string>& nomes);
    const std::vector<std::string>& ObjetosSelecionados() const { return selecionados; }
    QListWidget* Lista() const { return listWidgetObjetos; }

public slots:
    void on_buttonBox_clicked(QAbstractButton* botao);
    void on_lineEditBusca_textChanged(const QString& texto);

private:
    std::vector<std::string> TextosSelecionados() const;

    QListWidget* listWidgetObjetos;
    QLineEdit* lineEditBusca;
    QDialogButtonBox* buttonBox;
    std::vector<std::string> selecionados;
};
