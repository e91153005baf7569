#pragma once

#include "authoring/marcadores/formpopup.h"

// The text window near the screen's corner: its text is stored as typed.
class FormPopupQt : public FormPopup {
    Q_OBJECT

public:
    explicit FormPopupQt(QWidget* pai = nullptr);

    std::string GerarPropriedades() override;

protected:
    void Carregar(const std::string& props) override { CarregarComuns(props); }
};
