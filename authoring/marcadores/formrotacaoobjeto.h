#pragma once

#include "authoring/marcadores/formmarcador.h"

#include <OgreQuaternion.h>

class QCheckBox;

// A part's rotation over a span of the step, at a speed changing evenly from a start
// to an end value; shows the degrees it sweeps.
class FormRotacaoObjeto : public FormMarcador {
    Q_OBJECT

public:
    explicit FormRotacaoObjeto(QWidget* pai = nullptr);

    void DefinirDuracao(double d) override;
    // The part's orientation at the start of the step (turns the second axis).
    void DefinirOrientacao(float w, float x, float y, float z) { orientacao = Ogre::Quaternion(w, x, y, z); }
    std::string GerarPropriedades() override;
    // The angle swept in `tempo` seconds from speed `vi` to `vf` (degrees per second).
    static double Graus(double tempo, double vi, double vf);
    // A part turns in place, a group about the world's axis: the box starts so for each
    // part, until the author sets it by hand.
    void DefinirPadraoLocal(bool local);

public slots:
    void on_doubleSpinBoxDelay_valueChanged(double);
    void on_doubleSpinBoxTempo_valueChanged(double);
    void on_doubleSpinBoxVelocidadeInicial_valueChanged(double) { AtualizarGrau(); }
    void on_doubleSpinBoxVelocidadeFinal_valueChanged(double) { AtualizarGrau(); }
    // An angle typed: the speeds change in proportion (both the angle over the time when none).
    void on_doubleSpinBoxGrau_valueChanged(double graus);

protected:
    void Carregar(const std::string& props) override;

private:
    void AtualizarGrau();

    Ogre::Quaternion orientacao = Ogre::Quaternion::IDENTITY;
    QDoubleSpinBox* eixo1[3];
    QDoubleSpinBox* eixo2[3];
    QDoubleSpinBox* doubleSpinBoxDelay;
    QDoubleSpinBox* doubleSpinBoxVelocidadeInicial;
    QDoubleSpinBox* doubleSpinBoxVelocidadeFinal;
    QDoubleSpinBox* doubleSpinBoxTempo;
    QDoubleSpinBox* doubleSpinBoxGrau;
    QCheckBox* checkBoxSentido;
    QCheckBox* checkBoxRotacaoLocal;
    bool localPeloAutor = false;
    bool calculandoGrau = false;
};
