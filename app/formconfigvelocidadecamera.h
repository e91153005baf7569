/*
 * Declares a dialog whose spin boxes are its only storage: values are set before it runs and read
 * back afterwards, and cancelling does not undo edits.
 */
#pragma once

#include <QDialog>

class QDoubleSpinBox;

// The navigation speeds of the default camera.
class FormConfigVelocidadeCamera : public QDialog {
    Q_OBJECT
public:
    explicit FormConfigVelocidadeCamera(QWidget* pai = nullptr);

    void DefinirValores(double translacao, double rotacao, double fatorAcelerado);
    double Translacao() const;
    double Rotacao() const;
    double FatorAcelerado() const;

private:
    QDoubleSpinBox* doubleSpinBoxTranslacao;
    QDoubleSpinBox* doubleSpinBoxRotacao;
    QDoubleSpinBox* doubleSpinBoxFatorAcelerado;
};
