#pragma once

#include <QStringList>

// One change of the scene: the objects and their values before and after it, and its
// kind (the first word of `tipo`).
struct EntradaHistorico {
    QStringList nomesAntes;
    QStringList nomesDepois;
    QStringList valoresAntes;
    QStringList valoresDepois;
    QStringList tipo;
};
