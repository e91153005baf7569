/*
 * Lets GoogleTest create the engine before the first test and delete it after the last, so sistema
 * is null outside that span, and adds a helper that writes files for tests.
 */
#pragma once

// The engine alone, without the main window: one SistemaOgre for the test program.
#include "scene/sistemaogre.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <gtest/gtest.h>

inline SistemaOgre* sistema = nullptr;

class AmbienteSistema : public ::testing::Environment {
public:
    void SetUp() override { sistema = new SistemaOgre("plugins.cfg", "ogre.cfg", "Ogre.log"); }
    void TearDown() override
    {
        delete sistema;
        sistema = nullptr;
    }
};
// GoogleTest takes ownership of the environment, and the inline variable registers it once however
// many sources include this header.
inline const auto* ambienteSistema = ::testing::AddGlobalTestEnvironment(new AmbienteSistema);

inline void Escrever(const QString& caminho, const QByteArray& conteudo)
{
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
}
