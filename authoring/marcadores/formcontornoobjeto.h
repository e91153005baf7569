#pragma once

#include "authoring/marcadores/formmarcador.h"

class QComboBox;

// A part's outline shown or hidden, green or red, from a time of the step.
class FormContornoObjeto : public FormMarcador {
    Q_OBJECT

public:
    explicit FormContornoObjeto(QWidget* pai = nullptr);

    void DefinirDuracao(double d) override;
    std::string GerarPropriedades() override;

protected:
    void Carregar(const std::string& props) override;

private:
    QCheckBox* checkBoxExclusivoGuiado;
    QDoubleSpinBox* doubleSpinBoxDelay;
    QComboBox* comboBoxComportamento;
    QComboBox* comboBoxCor;
};
