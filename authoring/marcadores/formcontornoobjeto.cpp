/*
 * Edits a part's outline marker: its delay, whether the outline is shown or hidden, its colour and
 * the restriction to guided and automatic modes. GerarPropriedades and Carregar are mirror images
 * over the same four keys, so a key or a combo order changed in one must change in the other. The
 * step's duration has to be given before a marker is loaded, because it bounds the delay field.
 */
#include "authoring/marcadores/formcontornoobjeto.h"

#include "project/propriedades.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>

FormContornoObjeto::FormContornoObjeto(QWidget* pai) : FormMarcador(pai)
{
    setObjectName(QStringLiteral("FormContornoObjeto"));
    setWindowTitle(tr("Contorno"));
    setFixedSize(271, 235);
    auto* grade = new QGridLayout(this);
    // Tighter than the default so the longest box text fits the designed width.
    grade->setContentsMargins(6, 6, 6, 6);
    CriarMostraOutras();
    grade->addWidget(checkBoxMostraOutras, 0, 0, 1, 2);
    checkBoxExclusivoGuiado = NovaCaixa("checkBoxExclusivoGuiado", tr("Somente modos guiado e automático"));
    grade->addWidget(checkBoxExclusivoGuiado, 1, 0, 1, 2);
    doubleSpinBoxDelay = NovoSpin("doubleSpinBoxDelay", 0, 100000, 3, 0);
    grade->addWidget(new QLabel(tr("Delay"), this), 2, 0);
    grade->addWidget(doubleSpinBoxDelay, 2, 1);
    comboBoxComportamento = new QComboBox(this);
    comboBoxComportamento->setObjectName(QStringLiteral("comboBoxComportamento"));
    comboBoxComportamento->addItems({tr("Mostrar"), tr("Esconder")});
    grade->addWidget(new QLabel(tr("Comportamento"), this), 3, 0);
    grade->addWidget(comboBoxComportamento, 3, 1);
    comboBoxCor = new QComboBox(this);
    comboBoxCor->setObjectName(QStringLiteral("comboBoxCor"));
    comboBoxCor->addItems({tr("Verde"), tr("Vermelho")});
    grade->addWidget(new QLabel(tr("Cor"), this), 4, 0);
    grade->addWidget(comboBoxCor, 4, 1);
    // Empty row 5 takes the spare height; it also counts as a row, so Fechar puts the buttons in
    // row 6, below it.
    grade->setRowStretch(5, 1);
    Fechar(grade);
}

void FormContornoObjeto::DefinirDuracao(double d)
{
    FormMarcador::DefinirDuracao(d);
    // The field clamps to this range: with a duration of 5, a stored delay of 8 would load as 5.
    doubleSpinBoxDelay->setRange(0, d);
}

std::string FormContornoObjeto::GerarPropriedades()
{
    // Combo entry 0 is "show" and is written as true, the reverse of what its index suggests. The
    // colour is stored as a key, not as the translated text on screen.
    return Juntar({{"DELAY_CONTORNO", Real(doubleSpinBoxDelay->value())},
                   {"VISIBILIDADE_CONTORNO", Propriedades::TextoBool(comboBoxComportamento->currentIndex() == 0)},
                   {"COR_CONTORNO", comboBoxCor->currentIndex() == 1 ? "CONTORNO_VERMELHO" : "CONTORNO_VERDE"},
                   {"EXCLUSIVO_GUIADO", Propriedades::TextoBool(checkBoxExclusivoGuiado->isChecked())}});
}

void FormContornoObjeto::Carregar(const std::string& props)
{
    doubleSpinBoxDelay->setValue(Valor(props, "DELAY_CONTORNO"));
    comboBoxComportamento->setCurrentIndex(
        Propriedades::LerBool(Propriedades::ObterValor(props, "VISIBILIDADE_CONTORNO")) ? 0 : 1);
    // Any colour other than the red key, a missing one included, selects green.
    comboBoxCor->setCurrentIndex(Propriedades::ObterValor(props, "COR_CONTORNO") == "CONTORNO_VERMELHO" ? 1 : 0);
    checkBoxExclusivoGuiado->setChecked(Propriedades::LerBool(Propriedades::ObterValor(props, "EXCLUSIVO_GUIADO")));
}
