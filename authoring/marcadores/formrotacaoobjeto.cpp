/*
 * Builds the form for a rotation over time and turns its fields into a property string and back.
 * The time and the two speeds determine the angle, through Graus; typing an angle goes the other
 * way and changes the speeds. calculandoGrau marks an angle written by the code, so that its
 * change slot does not rescale the speeds. The ranges of delay and time follow the step's
 * duration, and their slots call LimitarTempos on the pair.
 */
#include "authoring/marcadores/formrotacaoobjeto.h"

#include "project/propriedades.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <cmath>

FormRotacaoObjeto::FormRotacaoObjeto(QWidget* pai) : FormMarcador(pai)
{
    setObjectName(QStringLiteral("FormRotacaoObjeto"));
    setWindowTitle(tr("Rotação"));
    resize(323, 400);
    setMinimumSize(260, 299);
    setMaximumSize(400, 400);
    auto* grade = new QGridLayout(this);
    CriarMostraOutras();
    grade->addWidget(checkBoxMostraOutras, 0, 0, 1, 4);
    // Fills one axis array with three fields named by letter: 'X' + i gives X, Y and Z, as in
    // doubleSpinBoxEixo1X. An active axis starts at (1, 0, 0); an inactive one starts at (0, 0, 0)
    // and is disabled, so the author cannot type in it.
    auto eixos = [&](int linha, const QString& rotulo, QDoubleSpinBox** spins, const char* prefixo, bool ativo) {
        grade->addWidget(new QLabel(rotulo, this), linha, 0);
        for (int i = 0; i < 3; ++i) {
            const QByteArray nome = QByteArray(prefixo) + char('X' + i);
            spins[i] = NovoSpin(nome.constData(), -1, 1, 3, ativo && i == 0 ? 1 : 0);
            spins[i]->setSingleStep(0.1);
            spins[i]->setEnabled(ativo);
            grade->addWidget(spins[i], linha, 1 + i);
        }
    };
    eixos(1, tr("Eixo"), eixo1, "doubleSpinBoxEixo1", true);
    auto campo = [&](int linha, const QString& rotulo, const char* nome) {
        grade->addWidget(new QLabel(rotulo, this), linha, 0, 1, 2);
        QDoubleSpinBox* s = NovoSpin(nome, 0, 100000, 3, 0);
        grade->addWidget(s, linha, 2, 1, 2);
        return s;
    };
    doubleSpinBoxDelay = campo(2, tr("Delay"), "doubleSpinBoxDelay");
    doubleSpinBoxVelocidadeInicial = campo(3, tr("Velocidade inicial"), "doubleSpinBoxVelocidadeInicial");
    doubleSpinBoxVelocidadeFinal = campo(4, tr("Velocidade final"), "doubleSpinBoxVelocidadeFinal");
    doubleSpinBoxTempo = campo(5, tr("Tempo"), "doubleSpinBoxTempo");
    doubleSpinBoxGrau = campo(6, tr("Grau"), "doubleSpinBoxGrau");
    doubleSpinBoxGrau->setToolTip(tr("O ângulo a girar: as velocidades acompanham"));
    // The speeds follow the angle once it is typed, not each digit.
    doubleSpinBoxGrau->setKeyboardTracking(false);
    checkBoxSentido = NovaCaixa("checkBoxSentido", tr("Sentido horário"));
    grade->addWidget(checkBoxSentido, 7, 0, 1, 4);
    eixos(8, tr("Eixo 2"), eixo2, "doubleSpinBoxEixo2", false);
    checkBoxRotacaoLocal = NovaCaixa("checkBoxRotacaoLocal", tr("Rotação local"));
    grade->addWidget(checkBoxRotacaoLocal, 9, 0, 1, 4);
    // setChecked does not emit clicked, so neither Carregar nor DefinirPadraoLocal counts as a
    // choice by the author.
    connect(checkBoxRotacaoLocal, &QCheckBox::clicked, this, [this] { localPeloAutor = true; });
    grade->setRowStretch(10, 1);
    Fechar(grade);
}

void FormRotacaoObjeto::DefinirDuracao(double d)
{
    FormMarcador::DefinirDuracao(d);
    // setRange also pulls the current value into the new range: with d = 3, a time of 5 becomes 3.
    doubleSpinBoxDelay->setRange(0, d);
    doubleSpinBoxTempo->setRange(0, d);
}

double FormRotacaoObjeto::Graus(double t, double vi, double vf)
{
    // At constant acceleration the angle is vi * t + a * t * t / 2: t = 4, vi = 10 and vf = 20
    // give a = 2.5 and 40 + 20 = 60. A zero time skips the division and gives 0. The abs is taken
    // of the net angle, so opposite speeds cancel: -10 to 10 gives 0.
    const double a = t == 0 ? 0 : (vf - vi) / t;
    return std::abs(t * (t * (a * 0.5)) + t * vi);
}

void FormRotacaoObjeto::DefinirPadraoLocal(bool local)
{
    // Loading does not set localPeloAutor, so a call made after Carregar still replaces the loaded
    // value.
    if (!localPeloAutor)
        checkBoxRotacaoLocal->setChecked(local);
}

void FormRotacaoObjeto::AtualizarGrau()
{
    calculandoGrau = true;
    doubleSpinBoxGrau->setValue(
        Graus(doubleSpinBoxTempo->value(), doubleSpinBoxVelocidadeInicial->value(), doubleSpinBoxVelocidadeFinal->value()));
    calculandoGrau = false;
}

void FormRotacaoObjeto::on_doubleSpinBoxGrau_valueChanged(double graus)
{
    const double t = doubleSpinBoxTempo->value();
    // Ignores an angle set by AtualizarGrau or Carregar, and a zero time, at which no speed sweeps
    // the typed angle and graus / t would divide by zero.
    if (calculandoGrau || t <= 0)
        return;
    // Speeds and angle are read before the first setValue, because the speeds' slots call
    // AtualizarGrau, which rewrites the angle field and clears calculandoGrau.
    const double vi = doubleSpinBoxVelocidadeInicial->value(), vf = doubleSpinBoxVelocidadeFinal->value();
    const double agora = Graus(t, vi, vf);
    calculandoGrau = true;
    if (agora > 0) {
        // One factor for both speeds keeps their ratio: 10 and 20 over 4 s sweep 60, so a typed 90
        // makes them 15 and 30.
        doubleSpinBoxVelocidadeInicial->setValue(vi * graus / agora);
        doubleSpinBoxVelocidadeFinal->setValue(vf * graus / agora);
    } else {
        // Two zero speeds have no ratio to keep, so the speed becomes constant: 90 degrees in 4 s
        // gives 22.5 for both.
        doubleSpinBoxVelocidadeInicial->setValue(graus / t);
        doubleSpinBoxVelocidadeFinal->setValue(graus / t);
    }
    calculandoGrau = false;
}

void FormRotacaoObjeto::on_doubleSpinBoxDelay_valueChanged(double)
{
    LimitarTempos(doubleSpinBoxDelay, doubleSpinBoxTempo, true);
}

void FormRotacaoObjeto::on_doubleSpinBoxTempo_valueChanged(double)
{
    LimitarTempos(doubleSpinBoxDelay, doubleSpinBoxTempo, false);
    AtualizarGrau();
}

std::string FormRotacaoObjeto::GerarPropriedades()
{
    const Ogre::Vector3 e1(Ogre::Real(eixo1[0]->value()), Ogre::Real(eixo1[1]->value()), Ogre::Real(eixo1[2]->value()));
    const Ogre::Vector3 e2(Ogre::Real(eixo2[0]->value()), Ogre::Real(eixo2[1]->value()), Ogre::Real(eixo2[2]->value()));
    return Juntar({{"TIPO_ROTACAO", "TEMPO"},
                   {"EIXO_ROTACAO", Propriedades::TextoVetor(e1)},
                   {"EIXO2_ROTACAO", Propriedades::TextoVetor(orientacao * e2)},
                   {"SENTIDO_ROTACAO", Propriedades::TextoBool(checkBoxSentido->isChecked())},
                   {"DELAY_ROTACAO", Real(doubleSpinBoxDelay->value())},
                   {"VELOCIDADE_INICIAL_ROTACAO", Real(doubleSpinBoxVelocidadeInicial->value())},
                   {"VELOCIDADE_FINAL_ROTACAO", Real(doubleSpinBoxVelocidadeFinal->value())},
                   {"TEMPO_ROTACAO", Real(doubleSpinBoxTempo->value())},
                   {"GRAU_ROTACAO", Real(doubleSpinBoxGrau->value())},
                   {"LOCAL_ROTACAO", Propriedades::TextoBool(checkBoxRotacaoLocal->isChecked())}});
}

void FormRotacaoObjeto::Carregar(const std::string& props)
{
    auto vetor = [&](const char* chave, QDoubleSpinBox** spins) {
        const Ogre::Vector3 v = Propriedades::LerVetor(Propriedades::ObterValor(props, chave));
        for (int i = 0; i < 3; ++i)
            spins[i]->setValue(v[i]);
    };
    vetor("EIXO_ROTACAO", eixo1);
    vetor("EIXO2_ROTACAO", eixo2);
    checkBoxSentido->setChecked(Propriedades::LerBool(Propriedades::ObterValor(props, "SENTIDO_ROTACAO")));
    checkBoxRotacaoLocal->setChecked(Propriedades::LerBool(Propriedades::ObterValor(props, "LOCAL_ROTACAO")));
    // The sum check must not cut the loaded values: the duration is put first at 0.
    doubleSpinBoxTempo->setValue(0);
    doubleSpinBoxDelay->setValue(Valor(props, "DELAY_ROTACAO"));
    doubleSpinBoxVelocidadeInicial->setValue(Valor(props, "VELOCIDADE_INICIAL_ROTACAO"));
    doubleSpinBoxVelocidadeFinal->setValue(Valor(props, "VELOCIDADE_FINAL_ROTACAO"));
    doubleSpinBoxTempo->setValue(Valor(props, "TEMPO_ROTACAO"));
    // The stored angle as it is, the speeds untouched.
    calculandoGrau = true;
    // Without the flag, a stored angle that differs from the computed one would rescale the speeds
    // just loaded.
    doubleSpinBoxGrau->setValue(Valor(props, "GRAU_ROTACAO"));
    calculandoGrau = false;
}
