#pragma once

#include <QDialog>
#include <functional>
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
    // The names ticked now, before the dialog is accepted.
    std::vector<std::string> Marcados() const { return TextosSelecionados(); }
    // Ticks a part that is not ticked, unticks one that is; false for a name not listed.
    bool Alternar(const std::string& nome);
    // "Escolher na cena" closes the dialog with this result: the caller lets the author
    // click in the view and opens it again.
    static constexpr int kEscolherNaCena = 2;
    // Told whenever the ticked parts change (the view outlines them).
    void DefinirAoMudar(std::function<void(const std::vector<std::string>&)> f) { aoMudar = std::move(f); }

public slots:
    void on_buttonBox_clicked(QAbstractButton* botao);
    void on_lineEditBusca_textChanged(const QString& texto);

private:
    std::vector<std::string> TextosSelecionados() const;

    QListWidget* listWidgetObjetos;
    QLineEdit* lineEditBusca;
    QDialogButtonBox* buttonBox;
    std::vector<std::string> selecionados;
    std::function<void(const std::vector<std::string>&)> aoMudar;
};
