/*
 * Checks the reader of the start-up settings against a table of small text files, comparing the
 * splash path, mode and style it returns. Each case writes its text to a fresh temporary folder,
 * or writes nothing, and then reads that path back. A separate test confirms that the images
 * compiled into the program exist, which the expected splash paths depend on.
 */
#include "app/configuracao.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CasoConfiguracao {
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* nome;
    const char* conteudo;   // nullptr: no file at all
    const char* splash;
    ModoAplicacao modo;
    const char* estilo;
};

class Configuracao : public ::testing::TestWithParam<CasoConfiguracao> {};

TEST_P(Configuracao, LeAsTresPrimeirasLinhas)
{
    const CasoConfiguracao& c = GetParam();
    QTemporaryDir dir;
    const QString caminho = dir.filePath("config.txt");
    // An empty string still creates a file: "Vazio" expects an empty style, while "SemArquivo"
    // expects "plastique".
    if (c.conteudo) {
        // Closed at the end of this block, so the text is on disk before it is read; without Text
        // mode, "\r\n" is written unchanged.
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.conteudo);
    }
    const ConfiguracaoInicial lida = LerConfiguracao(caminho);
    EXPECT_EQ(lida.splash, QString::fromLatin1(c.splash));
    EXPECT_EQ(lida.modo, c.modo);
    EXPECT_EQ(lida.estilo, QString::fromLatin1(c.estilo));
}

// The mode must match exactly: "Autoria" and "autoria " both give ModoNavegacao. An unknown splash
// such as "nao_existe.png" falls back to ":/imagem_splash.png".
INSTANTIATE_TEST_SUITE_P(
    Casos, Configuracao,
    ::testing::Values(
        CasoConfiguracao{"SemArquivo", nullptr, ":/imagem_splash.png", ModoNavegacao, "plastique"},
        CasoConfiguracao{"Autoria", "nada.png\nautoria\nFusion\n", ":/nada.png", ModoAutoria, "Fusion"},
        CasoConfiguracao{"AutoriaMaiuscula", "imagem_splash.png\nAutoria\nFusion\n", ":/imagem_splash.png",
                         ModoNavegacao, "Fusion"},
        CasoConfiguracao{"AutoriaComBrancoFinal", "imagem_splash.png\nautoria \nFusion\n", ":/imagem_splash.png",
                         ModoNavegacao, "Fusion"},
        CasoConfiguracao{"Navegacao", "imagem_splash.png\nnavegacao\nplastique\n", ":/imagem_splash.png",
                         ModoNavegacao, "plastique"},
        CasoConfiguracao{"SplashInexistente", "nao_existe.png\nautoria\nWindows\n", ":/imagem_splash.png",
                         ModoAutoria, "Windows"},
        CasoConfiguracao{"SplashVazio", "\nautoria\n", ":/imagem_splash.png", ModoAutoria, ""},
        CasoConfiguracao{"SemSegundaLinha", "nada.png\n", ":/nada.png", ModoNavegacao, ""},
        CasoConfiguracao{"SemTerceiraLinha", "nada.png\nautoria", ":/nada.png", ModoAutoria, ""},
        CasoConfiguracao{"LinhasAlemDaTerceiraIgnoradas", "nada.png\nautoria\nFusion\nnavegacao\nlixo\n",
                         ":/nada.png", ModoAutoria, "Fusion"},
        CasoConfiguracao{"FimDeLinhaWindows", "nada.png\r\nautoria\r\nFusion\r\n", ":/nada.png", ModoAutoria,
                         "Fusion"},
        CasoConfiguracao{"Vazio", "", ":/imagem_splash.png", ModoNavegacao, ""}),
    [](const ::testing::TestParamInfo<CasoConfiguracao>& i) { return std::string(i.param.nome); });

TEST(Configuracao, RecursosCompiladosExistem)
{
    for (const char* r : {":/imagem_splash.png", ":/imagem_carregamento.png", ":/nada.png", ":/mopx_logo.png"})
        EXPECT_TRUE(QFile::exists(QString::fromLatin1(r))) << r;
}

} // namespace
