#pragma once

#include <QDialog>

class QSpinBox;

// The video recording settings: frames per second (1 to 60) and bit rate (1 to 5000 kbit/s).
class FormConfigVideo : public QDialog {
    Q_OBJECT

public:
    explicit FormConfigVideo(QWidget* pai = nullptr);
    void DefinirValores(int fps, int taxaBits);
    int FPS() const;
    int TaxaBits() const;

private:
    QSpinBox* spinBoxFPS;
    QSpinBox* spinBoxBitRate;
};
