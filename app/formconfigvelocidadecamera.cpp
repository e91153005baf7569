/*
 * Edits the camera's movement speed, turning speed and speed multiplier in three spin boxes. They
 * share one builder for their limits and hold the values themselves, so a number outside a limit
 * is corrected as it is stored.
 */
#include "app/formconfigvelocidadecamera.h"

#include "base/formulariookcancelar.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace {
QDoubleSpinBox* Campo(QWidget* pai, const char* nome, double maximo, double valor)
{
    auto* c = new QDoubleSpinBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->setDecimals(2);
    // Set before the value, because a spin box clamps to the range in force at that moment: an
    // initial value above the default maximum of 99.99 would be cut.
    c->setRange(0, maximo);
    c->setValue(valor);
    return c;
}
} // namespace

FormConfigVelocidadeCamera::FormConfigVelocidadeCamera(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("FormConfigVelocidadeCamera"));
    setWindowTitle(tr("Velocidade da câmera"));
    setFixedSize(207, 180);

    doubleSpinBoxTranslacao = Campo(this, "doubleSpinBoxTranslacao", 99.99, 1);
    doubleSpinBoxRotacao = Campo(this, "doubleSpinBoxRotacao", 99.99, 0.1);
    doubleSpinBoxFatorAcelerado = Campo(this, "doubleSpinBoxFatorAcelerado", 300, 70);

    auto* formulario = new QFormLayout;
    formulario->setHorizontalSpacing(50);
    formulario->addRow(tr("Translação"), doubleSpinBoxTranslacao);
    formulario->addRow(tr("Rotação"), doubleSpinBoxRotacao);
    formulario->addRow(tr("Multiplicador"), doubleSpinBoxFatorAcelerado);

    MontarFormularioOkCancelar(this, formulario);
}

// What is read back may differ from what was passed: a translation of 150 becomes 99.99, 0.126 is
// rounded to 0.13, and a negative number becomes 0.
void FormConfigVelocidadeCamera::DefinirValores(double translacao, double rotacao, double fatorAcelerado)
{
    doubleSpinBoxTranslacao->setValue(translacao);
    doubleSpinBoxRotacao->setValue(rotacao);
    doubleSpinBoxFatorAcelerado->setValue(fatorAcelerado);
}

double FormConfigVelocidadeCamera::Translacao() const { return doubleSpinBoxTranslacao->value(); }
double FormConfigVelocidadeCamera::Rotacao() const { return doubleSpinBoxRotacao->value(); }
double FormConfigVelocidadeCamera::FatorAcelerado() const { return doubleSpinBoxFatorAcelerado->value(); }
