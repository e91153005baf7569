/*
 * Declares the form for a part's fade, whose delay and time are checked together by LimitarTempos
 * whenever either slot runs.
 */
#pragma once

#include "authoring/marcadores/formmarcador.h"

// A part fading to a transparency (0 to 100 %) over a span of the step.
class FormTransparenciaObjeto : public FormMarcador {
    Q_OBJECT

public:
    explicit FormTransparenciaObjeto(QWidget* pai = nullptr);

    void DefinirDuracao(double d) override;
    std::string GerarPropriedades() override;

public slots:
    // The last argument tells which field has changed: true for the delay, false for the time.
    void on_doubleSpinBoxDelay_valueChanged(double) { LimitarTempos(doubleSpinBoxDelay, doubleSpinBoxTempo, true); }
    void on_doubleSpinBoxTempo_valueChanged(double) { LimitarTempos(doubleSpinBoxDelay, doubleSpinBoxTempo, false); }

protected:
    void Carregar(const std::string& props) override;

private:
    QDoubleSpinBox* doubleSpinBoxDelay;
    QDoubleSpinBox* doubleSpinBoxTempo;
    QDoubleSpinBox* doubleSpinBoxValor;
};
