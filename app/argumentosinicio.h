#pragma once

#include <QString>
#include <QStringList>

// What the command line asks of a window start: the lesson to open, and whether it
// opens in the player layout.
struct ArgumentosInicio {
    QString arquivo;
    bool aula = false;
    // `argumentos` as QCoreApplication::arguments() gives them, the program first.
    static ArgumentosInicio Ler(const QStringList& argumentos);
};
