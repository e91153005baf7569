#pragma once

#include "authoring/marcadores/formmarcador.h"

class QComboBox;

// A sound of the "audio" resources played over a span of the step (narration or a
// part's own sound; the keys end in the kind's suffix).
class FormSom : public FormMarcador {
    Q_OBJECT

public:
    FormSom(const char* sufixo, bool comMostraOutras, QWidget* pai);

    void DefinirDuracao(double d) override;
    // The file names of the resource group "audio", listed anew.
    void PreencherListaSons();
    std::string GerarPropriedades() override;
    QComboBox* ListaSons() const { return comboBoxSom; }

public slots:
    void on_doubleSpinBoxDelay_valueChanged(double) { LimitarTempos(doubleSpinBoxDelay, doubleSpinBoxTempo, true); }
    void on_doubleSpinBoxTempo_valueChanged(double) { LimitarTempos(doubleSpinBoxDelay, doubleSpinBoxTempo, false); }

protected:
    void Carregar(const std::string& props) override;
    QStringList TextosDigitados() const override;

private:
    std::string Chave(const char* inicio) const { return inicio + sufixo; }

    std::string sufixo;
    QComboBox* comboBoxSom;
    QDoubleSpinBox* doubleSpinBoxDelay;
    QDoubleSpinBox* doubleSpinBoxTempo;
    QCheckBox* checkBoxLoop;
};
