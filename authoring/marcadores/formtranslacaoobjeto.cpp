/*
 * Builds a FormVetorObjeto with the position's keys and label, without axis letters.
 */
#include "authoring/marcadores/formtranslacaoobjeto.h"

FormTranslacaoObjeto::FormTranslacaoObjeto(QWidget* pai) : FormVetorObjeto("TRANSLACAO_OBJETO", "TEMPO_TRANSLACAO_OBJETO", tr("Posição"), false, pai)
{
    setObjectName(QStringLiteral("FormTranslacaoObjeto"));
}
