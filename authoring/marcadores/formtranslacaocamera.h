#pragma once

#include "authoring/marcadores/formmarcador.h"

// A keyframe of the camera's path: where it stands and where it looks, at a time.
class FormTranslacaoCamera : public FormMarcador {
    Q_OBJECT

public:
    explicit FormTranslacaoCamera(QWidget* pai = nullptr);

    void Preencher(const Ogre::Vector3& posicao, const Ogre::Vector3& alvo, double tempo, const std::string& nome);
    std::string GerarPropriedades() override;
    const std::string& UltimasPropriedades() const { return ultimasPropriedades; }

protected:
    void Carregar(const std::string& props) override;

private:
    QLineEdit* lineEditX;
    QLineEdit* lineEditY;
    QLineEdit* lineEditZ;
    QLineEdit* lineEditAlvoX;
    QLineEdit* lineEditAlvoY;
    QLineEdit* lineEditAlvoZ;
    QLineEdit* lineEditTempo;
    std::string ultimasPropriedades;
};
