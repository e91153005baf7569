/*
 * Configures the shared vector dialog with the scale keys and title.
 */
#include "authoring/marcadores/formescalaobjeto.h"

FormEscalaObjeto::FormEscalaObjeto(QWidget* pai) : FormVetorObjeto("ESCALAMENTO_OBJETO", "TEMPO_ESCALAMENTO_OBJETO", tr("Escala"), true, pai)
{
    setObjectName(QStringLiteral("FormEscalaObjeto"));
}
