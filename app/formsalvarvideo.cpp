/*
 * Keeps the answers in its two fields: Executar resets them, runs the dialog and returns its
 * result code, and Nome and Formato then read what the user left there.
 */
#include "app/formsalvarvideo.h"

#include "base/formulariookcancelar.h"

#include <QComboBox>
#include <QLineEdit>

FormSalvarVideo::FormSalvarVideo(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("dialogSalvarVideo"));
    setWindowTitle(tr("Dialog"));
    lineEditNomeVideo = new QLineEdit(this);
    lineEditNomeVideo->setObjectName(QStringLiteral("lineEditNomeVideo"));
    comboBoxFormato = new QComboBox(this);
    comboBoxFormato->setObjectName(QStringLiteral("comboBoxFormato"));
    comboBoxFormato->addItems({QStringLiteral(".avi"), QStringLiteral(".mpeg"), QStringLiteral(".wmv"),
                               QStringLiteral(".flv")});
    auto* formulario = new QFormLayout;
    formulario->addRow(tr("Nome do vídeo:"), lineEditNomeVideo);
    formulario->addRow(tr("Formato:"), comboBoxFormato);
    MontarFormularioOkCancelar(this, formulario);
}

int FormSalvarVideo::Executar()
{
    // Reset on each call, so a dialog used again does not offer the previous answers.
    lineEditNomeVideo->setText(QStringLiteral("video"));
    comboBoxFormato->setCurrentIndex(0);
    return exec();
}

QString FormSalvarVideo::Nome() const { return lineEditNomeVideo->text(); }
// The text keeps its dot, as in ".avi".
QString FormSalvarVideo::Formato() const { return comboBoxFormato->currentText(); }
