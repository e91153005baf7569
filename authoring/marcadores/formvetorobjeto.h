#pragma once

#include "authoring/marcadores/formmarcador.h"

// A keyframe of a part: a vector (position or scale) reached at a time of the step.
class FormVetorObjeto : public FormMarcador {
    Q_OBJECT

public:
    FormVetorObjeto(const char* chaveVetor, const char* chaveTempo, const QString& rotulo, bool rotulosEixos,
                    QWidget* pai);

    // The present values and the proposed time of a new keyframe.
    void Preencher(const Ogre::Vector3& vetor, double tempo, const std::string& nome);
    std::string GerarPropriedades() override;
    const std::string& UltimasPropriedades() const { return ultimasPropriedades; }

protected:
    void Carregar(const std::string& props) override;

    const char* chaveVetor;
    const char* chaveTempo;
    QLineEdit* lineEditX;
    QLineEdit* lineEditY;
    QLineEdit* lineEditZ;
    QLineEdit* lineEditTempo;
    std::string ultimasPropriedades;
};
