#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;

// Asks the recorded video's name and container when a recording stops.
class FormSalvarVideo : public QDialog {
    Q_OBJECT

public:
    explicit FormSalvarVideo(QWidget* pai = nullptr);
    // Name "video", the first format, shown modally.
    int Executar();
    QString Nome() const;
    QString Formato() const;

private:
    QLineEdit* lineEditNomeVideo;
    QComboBox* comboBoxFormato;
};
