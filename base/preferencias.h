#pragma once

#include <QSettings>

// The user's settings of the program, the same for every part of it and for every
// program built from it (tests included), whatever the executable is called.
inline QSettings Preferencias()
{
    return QSettings(QStringLiteral("Quorvane"), QStringLiteral("Quorvane"));
}
