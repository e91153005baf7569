#pragma once

#include "authoring/marcadores/formsom.h"

// The step's narration: one of the "audio" sounds over a span of the step.
class FormSomNarracao : public FormSom {
    Q_OBJECT

public:
    explicit FormSomNarracao(QWidget* pai = nullptr);
};
