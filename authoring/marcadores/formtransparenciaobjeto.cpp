/*
 * Builds the form for a part's fade and converts its delay, time and target value to and from a
 * property string. The field shows a percentage while the property holds a fraction, so
 * GerarPropriedades divides by 100 and Carregar multiplies by 100.
 */
#include "authoring/marcadores/formtransparenciaobjeto.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>

FormTransparenciaObjeto::FormTransparenciaObjeto(QWidget* pai) : FormMarcador(pai)
{
    setObjectName(QStringLiteral("FormTransparenciaObjeto"));
    setWindowTitle(tr("Transparência"));
    setFixedSize(207, 235);
    auto* grade = new QGridLayout(this);
    CriarMostraOutras();
    grade->addWidget(checkBoxMostraOutras, 0, 0, 1, 2);
    doubleSpinBoxDelay = NovoSpin("doubleSpinBoxDelay", 0, 100000, 3, 0);
    doubleSpinBoxTempo = NovoSpin("doubleSpinBoxTempo", 0, 100000, 3, 0);
    doubleSpinBoxValor = NovoSpin("doubleSpinBoxValor", 0, 100, 3, 0);
    doubleSpinBoxValor->setSuffix(QStringLiteral("%"));
    grade->addWidget(new QLabel(tr("Delay"), this), 1, 0);
    grade->addWidget(doubleSpinBoxDelay, 1, 1);
    grade->addWidget(new QLabel(tr("Tempo"), this), 2, 0);
    grade->addWidget(doubleSpinBoxTempo, 2, 1);
    grade->addWidget(new QLabel(tr("Transparencia"), this), 3, 0);
    grade->addWidget(doubleSpinBoxValor, 3, 1);
    grade->setRowStretch(4, 1);
    Fechar(grade);
}

void FormTransparenciaObjeto::DefinirDuracao(double d)
{
    FormMarcador::DefinirDuracao(d);
    // A delay or time above the new duration is cut to it by setRange.
    doubleSpinBoxDelay->setRange(0, d);
    doubleSpinBoxTempo->setRange(0, d);
}

std::string FormTransparenciaObjeto::GerarPropriedades()
{
    // A field at 25 % is stored as 0.25.
    return Juntar({{"DELAY_TRANSPARENCIA", Real(doubleSpinBoxDelay->value())},
                   {"TEMPO_TRANSPARENCIA", Real(doubleSpinBoxTempo->value())},
                   {"VALOR_DESEJADO_TRANSPARENCIA", Real(doubleSpinBoxValor->value() / 100)}});
}

void FormTransparenciaObjeto::Carregar(const std::string& props)
{
    // A time left from before could limit the new delay in LimitarTempos, so it is zeroed until
    // the delay is in place.
    doubleSpinBoxTempo->setValue(0);
    doubleSpinBoxDelay->setValue(Valor(props, "DELAY_TRANSPARENCIA"));
    doubleSpinBoxTempo->setValue(Valor(props, "TEMPO_TRANSPARENCIA"));
    // A stored 0.25 shows as 25 %; a result outside 0 to 100 is clamped by the field's range.
    doubleSpinBoxValor->setValue(Valor(props, "VALOR_DESEJADO_TRANSPARENCIA") * 100);
}
