#pragma once

#include "authoring/marcadores/formvetorobjeto.h"

// A keyframe of a part's position.
class FormTranslacaoObjeto : public FormVetorObjeto {
    Q_OBJECT

public:
    explicit FormTranslacaoObjeto(QWidget* pai = nullptr);
};
