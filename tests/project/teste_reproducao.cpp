// Inputs kept from fuzzing (and the malformed-file corpus) replayed through the fuzzers' checks.
#include "tests/project/exercicios.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Feeds each file directly inside one folder of QUORVANE_DADOS to a check, as raw bytes, and
// returns how many were run. Subfolders are not entered.
int Reproduzir(const char* pasta, void (*exercicio)(const uint8_t*, size_t))
{
    const QDir dir(QStringLiteral(QUORVANE_DADOS "/") + QLatin1String(pasta));
    // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros only work in functions that
    // return void.
    EXPECT_TRUE(dir.exists()) << "missing folder of kept inputs: " << pasta;
    int n = 0;
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files)) {
        QFile arquivo(f.absoluteFilePath());
        EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        const QByteArray bytes = arquivo.readAll();
        SCOPED_TRACE(f.fileName().toStdString());
        exercicio(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
        ++n;
    }
    // Without this an empty folder would pass with nothing checked.
    EXPECT_GT(n, 0) << "no kept inputs in " << pasta;
    return n;
}

TEST(Reproducao, EntradasGuardadas)
{
    EXPECT_GT(Reproduzir("corrompidos", Exercicios::Leitor), 5);
    Reproduzir("fuzz_leitor", Exercicios::Leitor);
    Reproduzir("fuzz_propriedades", Exercicios::Propriedades);
    // The malformed files serve a second time, as arbitrary bytes for the property check.
    Reproduzir("corrompidos", Exercicios::Propriedades);
}

} // namespace
