/*
 * Asks for the frame rate and bit rate of a recording, keeping both in spin boxes that the caller
 * fills and reads.
 */
#include "app/formconfigvideo.h"

#include "base/formulariookcancelar.h"

#include <QSpinBox>

FormConfigVideo::FormConfigVideo(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("FormConfigVideo"));
    setWindowTitle(tr("Gravação de vídeo"));
    setFixedSize(207, 180);
    spinBoxFPS = new QSpinBox(this);
    spinBoxFPS->setObjectName(QStringLiteral("spinBoxFPS"));
    spinBoxFPS->setRange(1, 60);
    spinBoxFPS->setValue(30);
    spinBoxBitRate = new QSpinBox(this);
    spinBoxBitRate->setObjectName(QStringLiteral("spinBoxBitRate"));
    // The range has to come before the value: a new QSpinBox stops at 99, so 3000 set first would
    // stay at 99.
    spinBoxBitRate->setRange(1, 5000);
    spinBoxBitRate->setValue(3000);
    auto* formulario = new QFormLayout;
    formulario->addRow(tr("FPS:"), spinBoxFPS);
    formulario->addRow(tr("Bit rate:"), spinBoxBitRate);
    MontarFormularioOkCancelar(this, formulario);
}

// Values outside the ranges are clamped, so 120 frames a second becomes 60.
void FormConfigVideo::DefinirValores(int fps, int taxaBits)
{
    spinBoxFPS->setValue(fps);
    spinBoxBitRate->setValue(taxaBits);
}

int FormConfigVideo::FPS() const { return spinBoxFPS->value(); }
int FormConfigVideo::TaxaBits() const { return spinBoxBitRate->value(); }
