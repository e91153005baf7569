#pragma once

#include "authoring/marcadores/formmarcador.h"

class QComboBox;
class QTextEdit;

// What the two text popups share: how they behave (show and hide, show, hide), when,
// for how long, their fade time and their text. The keys end in the kind's suffix.
class FormPopup : public FormMarcador {
    Q_OBJECT

public:
    FormPopup(const char* sufixo, QWidget* pai);

    void DefinirDuracao(double d) override;
    QTextEdit* Editor() const { return textEditTexto; }
    // A new popup stays up for the rest of the step, from its delay: a stay of 0 s
    // flashes the text and takes it away.
    void SugerirPermanencia();

    static const char* ChaveComportamento(int indice);
    // The entry of a stored key (any case); 0 for anything else.
    static int IndiceComportamento(const std::string& chave);

public slots:
    void on_doubleSpinBoxDelay_valueChanged(double);
    void on_doubleSpinBoxTempo_valueChanged(double);
    void on_doubleSpinBoxTempoTrans_valueChanged(double x);

protected:
    QStringList TextosDigitados() const override;
    // The common keys, read back.
    void CarregarComuns(const std::string& props);
    std::string Chave(const char* inicio) const { return inicio + sufixo; }

    std::string sufixo;
    QGridLayout* controles;  // the left column; subclasses add their rows
    QComboBox* comboBoxComportamento;
    QDoubleSpinBox* doubleSpinBoxDelay;
    QDoubleSpinBox* doubleSpinBoxTempoTrans;
    QDoubleSpinBox* doubleSpinBoxTempo;
    QCheckBox* checkBoxExclusivoGuiado;
    QTextEdit* textEditTexto;
    // The stay time is the suggested "rest of the step" until the author sets it: a
    // later delay then shortens it instead of being refused.
    bool permanenciaSugerida = false;
    bool ajustandoPermanencia = false;
};
