#pragma once

#include <QString>

enum ModoAplicacao { ModoAutoria = 1, ModoNavegacao = 2 };

// What the start-up file asks for.
struct ConfiguracaoInicial {
    QString splash;          // resource path, ":/..."
    ModoAplicacao modo;
    QString estilo;          // Qt style name; empty keeps the default style
};

// Reads the first three lines of the start-up file; missing file or lines give the defaults.
ConfiguracaoInicial LerConfiguracao(const QString& caminho = QStringLiteral("config.txt"));

// Applies a Qt style by name; an empty or unknown name leaves the current style.
bool AplicarEstilo(const QString& nome);
