#pragma once

#include "authoring/marcadores/formpopup.h"

#include <OgreColourValue.h>

class QPushButton;
class QSpinBox;

// The text panel inside the 3D view: where it stands, its colour, letter size and
// background. Its text is stored laid out as the author sees it in the editor.
class FormPopupOgre : public FormPopup {
    Q_OBJECT

public:
    explicit FormPopupOgre(QWidget* pai = nullptr);

    std::string GerarPropriedades() override;
    // The editor's text broken where the editor wraps it, centred when asked.
    QString TextoDisposto() const;
    const Ogre::ColourValue& CorTexto() const { return corTexto; }

    static const char* ChavePosicao(int indice);
    static int IndicePosicao(const std::string& chave);

public slots:
    void on_spinBoxLetra_valueChanged(int valor);
    void on_checkBoxCentralizar_stateChanged(int estado);
    void on_pushButtonCor_clicked();

protected:
    void Carregar(const std::string& props) override;

private:
    void DefinirCor(const Ogre::ColourValue& cor);

    Ogre::ColourValue corTexto = Ogre::ColourValue(0, 1, 0, 1);
    QComboBox* comboBoxPosicao;
    QPushButton* pushButtonCor;
    QSpinBox* spinBoxLetra;
    QCheckBox* checkBoxCentralizar;
    QCheckBox* checkBoxFundo;
};
