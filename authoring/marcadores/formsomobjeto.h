#pragma once

#include "authoring/marcadores/formsom.h"

// A sound coming from a part: one of the "audio" sounds over a span of the step.
class FormSomObjeto : public FormSom {
    Q_OBJECT

public:
    explicit FormSomObjeto(QWidget* pai = nullptr);
};
