#pragma once

#include "authoring/marcadores/formmarcador.h"

class Cena;
class QComboBox;

// One of a part's skeleton animations, played over a span of the step, once or looping.
class FormSkeletonObjeto : public FormMarcador {
    Q_OBJECT

public:
    // `cena`: where the part's animations are looked up.
    explicit FormSkeletonObjeto(Cena* cena, QWidget* pai = nullptr);

    void DefinirDuracao(double d) override;
    // Also lists the part's skeleton animations.
    void DefinirTitulo(const std::string& nome) override;
    std::string GerarPropriedades() override;

public slots:
    void on_doubleSpinBoxDelay_valueChanged(double) { LimitarTempos(doubleSpinBoxDelay, doubleSpinBoxTempo, true); }
    void on_doubleSpinBoxTempo_valueChanged(double) { LimitarTempos(doubleSpinBoxDelay, doubleSpinBoxTempo, false); }

protected:
    void Carregar(const std::string& props) override;
    QStringList TextosDigitados() const override;

private:
    Cena* cena;
    QDoubleSpinBox* doubleSpinBoxDelay;
    QDoubleSpinBox* doubleSpinBoxTempo;
    QComboBox* comboBoxNomes;
    QCheckBox* checkBoxLoop;
};
