/*
 * Converts resource names between 8-bit project text, QString and the file system's encoding;
 * ParaMotor decodes to QString first, then shares DeTexto's encoding step.
 */
#include "project/nomerecurso.h"

#include <QFile>

namespace NomeRecurso {

std::string ParaMotor(const std::string& textoProjeto)
{
    return DeTexto(QString::fromLatin1(textoProjeto.data(), qsizetype(textoProjeto.size())));
}

QString Exibicao(const std::string& nomeMotor)
{
    return QFile::decodeName(QByteArray(nomeMotor.data(), qsizetype(nomeMotor.size())));
}

std::string DeTexto(const QString& texto) { return QFile::encodeName(texto).toStdString(); }

} // namespace NomeRecurso
