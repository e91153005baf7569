#include "app/argumentosinicio.h"

ArgumentosInicio ArgumentosInicio::Ler(const QStringList& argumentos)
{
    ArgumentosInicio r;
    for (const QString& a : argumentos.mid(1))
        if (!a.startsWith(QLatin1Char('-'))) {
            r.arquivo = a;
            break;
        }
    // A package is a lesson handed to a learner: it opens in the player layout, as `--aula` asks.
    r.aula = argumentos.mid(1).contains(QStringLiteral("--aula")) ||
             r.arquivo.endsWith(QStringLiteral(".kzp"), Qt::CaseInsensitive);
    return r;
}
