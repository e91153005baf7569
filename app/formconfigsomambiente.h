#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QSlider;

// The looping background sound: which file, on or off, how loud.
class FormConfigSomAmbiente : public QDialog {
    Q_OBJECT
public:
    static constexpr int kVolumeInicial = 80;
    explicit FormConfigSomAmbiente(QWidget* pai = nullptr);

    // Replaces the file list when `arquivos` is not empty; the first is selected.
    void PreencherArquivos(const QStringList& arquivos);
    QString Arquivo() const;
    bool Habilitado() const;
    // 0 to 0.99 from the slider.
    double Volume() const;

private:
    QCheckBox* checkBoxEnable;
    QComboBox* comboBoxArquivo;
    QSlider* horizontalSliderVolume;
};
