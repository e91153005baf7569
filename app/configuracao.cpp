/*
 * Reads the splash image, the starting mode and the Qt style from a short text file, by line
 * position.
 */
#include "app/configuracao.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {
const QString kSplashPadrao = QStringLiteral(":/imagem_splash.png");
}

ConfiguracaoInicial LerConfiguracao(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly | QIODevice::Text))
        return {kSplashPadrao, ModoNavegacao, QStringLiteral("plastique")};

    QTextStream entrada(&arquivo);
    QStringList linhas;
    while (linhas.size() < 3 && !entrada.atEnd())
        linhas << entrada.readLine();

    // Each line is judged alone, so a bad one spoils only its own setting. With fewer than three
    // lines the style stays empty, and AplicarEstilo then changes nothing.
    ConfiguracaoInicial c{kSplashPadrao, ModoNavegacao, QString()};
    if (!linhas.isEmpty() && QFileInfo(QStringLiteral(":/") + linhas[0]).isFile())
        c.splash = QStringLiteral(":/") + linhas[0];
    if (linhas.size() > 1 && linhas[1] == QLatin1String("autoria"))
        c.modo = ModoAutoria;
    if (linhas.size() > 2)
        c.estilo = linhas[2];
    return c;
}

bool AplicarEstilo(const QString& nome)
{
    return !nome.isEmpty() && QApplication::setStyle(nome) != nullptr;
}
