/*
 * Builds a FormSom whose keys end in NARRACAO, without checkBoxMostraOutras.
 */
#include "authoring/marcadores/formsomnarracao.h"

FormSomNarracao::FormSomNarracao(QWidget* pai) : FormSom("NARRACAO", false, pai)
{
    setObjectName(QStringLiteral("FormSomNarracao"));
    setWindowTitle(tr("Som Narração"));
    resize(282, 181);
}
