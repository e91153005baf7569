#pragma once

#include "authoring/marcadores/formvetorobjeto.h"

// A keyframe of a part's scale.
class FormEscalaObjeto : public FormVetorObjeto {
    Q_OBJECT

public:
    explicit FormEscalaObjeto(QWidget* pai = nullptr);
};
