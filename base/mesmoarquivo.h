#pragma once

// Whether two paths name one file: the same device and inode, links followed (so a link,
// a "..", another spelling of the path all count). False when either does not exist.

#include <QFile>
#include <QString>
#include <sys/stat.h>

inline bool MesmoArquivo(const QString& a, const QString& b)
{
    struct stat sa {}, sb {};
    if (a.isEmpty() || b.isEmpty() || ::stat(QFile::encodeName(a).constData(), &sa) != 0 ||
        ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}
