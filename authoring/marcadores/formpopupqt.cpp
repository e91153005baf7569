/*
 * Builds the string of properties for the text window; Juntar joins the key and value pairs, while
 * the common fields and their loading come from FormPopup.
 */
#include "authoring/marcadores/formpopupqt.h"

#include "project/propriedades.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QTextEdit>

FormPopupQt::FormPopupQt(QWidget* pai) : FormPopup("_POPUP_QT", pai) { setObjectName(QStringLiteral("FormPopupQt")); }

std::string FormPopupQt::GerarPropriedades()
{
    // toLatin1 keeps only Latin-1 characters of the text; others are lost on saving.
    return Juntar({{"DELAY_POPUP_QT", Real(doubleSpinBoxDelay->value())},
                   {"TEMPO_PERMANENCIA_POPUP_QT", Real(doubleSpinBoxTempo->value())},
                   {"TEMPO_TRANSICAO_POPUP_QT", Real(doubleSpinBoxTempoTrans->value())},
                   {"TEXTO_POPUP_QT", textEditTexto->toPlainText().toLatin1().toStdString()},
                   {"TRANSICAO_POPUP_QT", ChaveComportamento(comboBoxComportamento->currentIndex())},
                   {"EXCLUSIVO_GUIADO", Propriedades::TextoBool(checkBoxExclusivoGuiado->isChecked())}});
}
