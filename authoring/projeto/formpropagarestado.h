#pragma once

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QListWidget;

// Asks which states to carry to which steps. The choices are only read: nothing in
// the project changes when it is accepted.
class FormPropagarEstado : public QDialog {
    Q_OBJECT

public:
    explicit FormPropagarEstado(QWidget* pai = nullptr);

    // Fills both lists: the objects (those in `selecionados` selected) and the steps offered.
    void Preparar(const QStringList& objetos, const QStringList& selecionados, const QStringList& passos);
    QStringList PassosEscolhidos() const;
    QStringList ObjetosEscolhidos() const;
    bool PopupOgre() const;
    bool Camera() const;

public slots:
    void on_pushButtonSelTudoPassos_clicked();
    void on_pushButtonSelNadaPassos_clicked();
    void on_pushButtonSelTudoObjetos_clicked();
    void on_pushButtonSelNadaObjetos_clicked();

private:
    QListWidget* listWidgetPassos;
    QListWidget* listWidgetObjetos;
    QCheckBox* checkBoxPopupOgre;
    QCheckBox* checkBoxCamera;
};
