/*
 * Builds a FormSom whose keys end in OBJETO, with checkBoxMostraOutras.
 */
#include "authoring/marcadores/formsomobjeto.h"

FormSomObjeto::FormSomObjeto(QWidget* pai) : FormSom("OBJETO", true, pai)
{
    setObjectName(QStringLiteral("FormSomObjeto"));
    setWindowTitle(tr("Som Objeto"));
    resize(281, 221);
}
