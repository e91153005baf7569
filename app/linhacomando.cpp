/*
 * Converts text to local bytes and writes them unformatted, so percent signs survive.
 */
#include "app/linhacomando.h"

#include <QByteArray>

void Escrever(FILE* saida, const QString& texto)
{
    const QByteArray b = texto.toLocal8Bit();
    std::fwrite(b.constData(), 1, size_t(b.size()), saida);
    std::fflush(saida);
}
