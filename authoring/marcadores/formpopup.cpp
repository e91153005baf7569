/*
 * Holds the controls, timing rules and common loading of the text popups. Delay and stay must fit
 * together in the step, and two flags decide which of them yields: while the stay is a suggestion
 * it follows the delay, and once it is the author's own, the field just changed drops to 0 if the
 * sum is too long. The duration must be set before SugerirPermanencia or CarregarComuns, as both
 * depend on it.
 */
#include "authoring/marcadores/formpopup.h"

#include "project/propriedades.h"

#include <OgreStringConverter.h>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QTextEdit>
#include <algorithm>

namespace {
// Same order as the entries of comboBoxComportamento, whose index selects the key.
const char* const kComportamentos[] = {"MOSTRAR_ESCONDER", "MOSTRAR", "ESCONDER"};
}

FormPopup::FormPopup(const char* sufixo, QWidget* pai) : FormMarcador(pai), sufixo(sufixo)
{
    setWindowTitle(tr("Popup"));
    setFixedSize(600, 396);
    auto* grade = new QGridLayout(this);
    controles = new QGridLayout;
    grade->addLayout(controles, 0, 0);
    comboBoxComportamento = new QComboBox(this);
    comboBoxComportamento->setObjectName(QStringLiteral("comboBoxComportamento"));
    comboBoxComportamento->addItems({tr("Mostrar e esconder"), tr("Mostrar"), tr("Esconder")});
    doubleSpinBoxDelay = NovoSpin("doubleSpinBoxDelay", 0, 100000, 3, 0);
    doubleSpinBoxTempoTrans = NovoSpin("doubleSpinBoxTempoTrans", 0, 100000, 3, 0.5);
    doubleSpinBoxTempo = NovoSpin("doubleSpinBoxTempo", 0, 100000, 3, 0);
    checkBoxExclusivoGuiado = NovaCaixa("checkBoxExclusivoGuiado", tr("Somente modos guiado e automático"));
    int linha = 0;
    auto par = [&](const QString& rotulo, QWidget* w) {
        controles->addWidget(new QLabel(rotulo, this), linha, 0);
        controles->addWidget(w, linha++, 1);
    };
    par(tr("Comportamento"), comboBoxComportamento);
    par(tr("Delay"), doubleSpinBoxDelay);
    par(tr("Tempo de transição"), doubleSpinBoxTempoTrans);
    par(tr("Tempo de permanência"), doubleSpinBoxTempo);
    controles->addWidget(checkBoxExclusivoGuiado, linha++, 0, 1, 2);
    grade->addWidget(new QLabel(tr("Texto"), this), 1, 0);
    textEditTexto = new QTextEdit(this);
    textEditTexto->setObjectName(QStringLiteral("textEditTexto"));
    textEditTexto->setAcceptRichText(false);
    textEditTexto->setAutoFormatting(QTextEdit::AutoNone);
    textEditTexto->setLineWrapMode(QTextEdit::WidgetWidth);
    textEditTexto->setAlignment(Qt::AlignLeft);
    QFont fonte = textEditTexto->font();
    fonte.setPointSize(10);
    textEditTexto->setFont(fonte);
    grade->addWidget(textEditTexto, 2, 0);
    grade->setRowStretch(2, 1);
    // Slots are bound here, before a subclass has added its widgets, so a subclass connects its
    // own.
    Fechar(grade);
}

void FormPopup::DefinirDuracao(double d)
{
    // The base stores the duration first because narrowing a range can clamp a value and fire its
    // slot, which reads duracao. Going to 4 with a transition of 6 clamps it to 4, and the slot,
    // finding it above 2, sets it to 0.
    FormMarcador::DefinirDuracao(d);
    doubleSpinBoxDelay->setRange(0, d);
    doubleSpinBoxTempo->setRange(0, d);
    doubleSpinBoxTempoTrans->setRange(0, d);
}

void FormPopup::SugerirPermanencia()
{
    ajustandoPermanencia = true;
    // A duration of 10 and a delay of 3 suggest a stay of 7.
    doubleSpinBoxTempo->setValue(std::max(0.0, duracao - doubleSpinBoxDelay->value()));
    ajustandoPermanencia = false;
    permanenciaSugerida = true;
}

// A suggested stay is recomputed: for a duration of 10, moving the delay from 3 to 4 turns 7 into
// 6. If the author had set that 7, the sum of 11 would send the delay to 0 instead.
void FormPopup::on_doubleSpinBoxDelay_valueChanged(double atraso)
{
    if (!permanenciaSugerida) {
        LimitarTempos(doubleSpinBoxDelay, doubleSpinBoxTempo, true);
        return;
    }
    ajustandoPermanencia = true;
    doubleSpinBoxTempo->setValue(std::max(0.0, duracao - atraso));
    ajustandoPermanencia = false;
}

void FormPopup::on_doubleSpinBoxTempo_valueChanged(double)
{
    // A change made while the flag is down counts as the author's choice and ends the suggestion.
    if (!ajustandoPermanencia)
        permanenciaSugerida = false;
    LimitarTempos(doubleSpinBoxDelay, doubleSpinBoxTempo, false);
}

void FormPopup::on_doubleSpinBoxTempoTrans_valueChanged(double x)
{
    // The fade in and the fade out must both fit in the step.
    if (x > 0.5 * duracao)
        doubleSpinBoxTempoTrans->setValue(0);
}

const char* FormPopup::ChaveComportamento(int indice) { return kComportamentos[indice >= 0 && indice < 3 ? indice : 0]; }

// The whole key is compared, so "mostrar" gives 1 and is not taken for the longer
// "MOSTRAR_ESCONDER".
int FormPopup::IndiceComportamento(const std::string& chave)
{
    std::string c = Propriedades::Aparar(chave);
    Ogre::StringUtil::toUpperCase(c);
    for (int i = 0; i < 3; ++i)
        if (c == kComportamentos[i])
            return i;
    return 0;
}

QStringList FormPopup::TextosDigitados() const { return {textEditTexto->toPlainText()}; }

void FormPopup::CarregarComuns(const std::string& props)
{
    // A stored stay is not a suggestion; clearing this first keeps the delay's slot from computing
    // one.
    permanenciaSugerida = false;
    comboBoxComportamento->setCurrentIndex(IndiceComportamento(Propriedades::ObterValor(props, Chave("TRANSICAO"))));
    // The previous stay must go before the delay is set. For a duration of 10, an old stay of 8
    // and a new delay of 5 would sum to 13 and reset the delay to 0; from 0, the delay goes in and
    // then the new stay is checked against it.
    doubleSpinBoxTempo->setValue(0);
    doubleSpinBoxDelay->setValue(Valor(props, Chave("DELAY").c_str()));
    doubleSpinBoxTempo->setValue(Valor(props, Chave("TEMPO_PERMANENCIA").c_str()));
    doubleSpinBoxTempoTrans->setValue(Valor(props, Chave("TEMPO_TRANSICAO").c_str()));
    // This key has no suffix.
    checkBoxExclusivoGuiado->setChecked(Propriedades::LerBool(Propriedades::ObterValor(props, "EXCLUSIVO_GUIADO")));
    textEditTexto->setPlainText(QString::fromLatin1(Propriedades::ObterValor(props, Chave("TEXTO")).c_str()));
}
