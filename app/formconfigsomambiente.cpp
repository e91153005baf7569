/*
 * Asks for the background sound's file, state and volume. The widgets are the only storage: the
 * caller fills the file list, runs the dialog and reads the answers from the getters, which return
 * what the widgets show even after a cancel.
 */
#include "app/formconfigsomambiente.h"

#include "base/formulariookcancelar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QSlider>
#include <QVBoxLayout>

FormConfigSomAmbiente::FormConfigSomAmbiente(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("FormConfigSomAmbiente"));
    setWindowTitle(tr("Configuração do som ambiente"));
    setFixedSize(300, 180);

    checkBoxEnable = new QCheckBox(tr("Habilitar"), this);
    checkBoxEnable->setObjectName(QStringLiteral("checkBoxEnable"));
    comboBoxArquivo = new QComboBox(this);
    comboBoxArquivo->setObjectName(QStringLiteral("comboBoxArquivo"));
    horizontalSliderVolume = new QSlider(Qt::Horizontal, this);
    horizontalSliderVolume->setObjectName(QStringLiteral("horizontalSliderVolume"));
    horizontalSliderVolume->setRange(0, 99);
    horizontalSliderVolume->setTickPosition(QSlider::NoTicks);
    // Starts where the sound can be heard: at 0 an enabled sound would seem broken.
    horizontalSliderVolume->setValue(kVolumeInicial);

    auto* formulario = new QFormLayout;
    formulario->addRow(checkBoxEnable);
    formulario->addRow(tr("Arquivo"), comboBoxArquivo);
    formulario->addRow(tr("Volume"), horizontalSliderVolume);

    MontarFormularioOkCancelar(this, formulario);
}

void FormConfigSomAmbiente::PreencherArquivos(const QStringList& arquivos)
{
    // An empty list keeps the earlier entries and selection instead of leaving the box blank.
    if (arquivos.isEmpty())
        return;
    // addItems appends, so without the clear a second call would list the files twice.
    comboBoxArquivo->clear();
    comboBoxArquivo->addItems(arquivos);
    comboBoxArquivo->setCurrentIndex(0);
}

QString FormConfigSomAmbiente::Arquivo() const { return comboBoxArquivo->currentText(); }
bool FormConfigSomAmbiente::Habilitado() const { return checkBoxEnable->isChecked(); }
// Dividing by 100.0 keeps the fraction, which a whole-number division would cut to 0: the initial
// 80 gives 0.8 and the top of the slider, 99, gives 0.99.
double FormConfigSomAmbiente::Volume() const { return horizontalSliderVolume->value() / 100.0; }
