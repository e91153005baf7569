#pragma once

#include <QDialog>
#include <string>

class QListWidget;

// The engine's particle system templates, one to choose.
class FormListaParticula : public QDialog {
    Q_OBJECT

public:
    explicit FormListaParticula(QWidget* pai = nullptr);

    std::string ParticulaSelecionada() const;
    QListWidget* Lista() const { return listWidgetParticula; }

private:
    QListWidget* listWidgetParticula;
};
