// The engine and its registry without the main window and before any render
// panel exists: media walk and groups, refused initialisation, failed lookups.
#include "app/interfaceprincipal.h"
#include "base/mensagens.h"
#include "scene/cameracena.h"
#include "scene/cena.h"
#include "scene/painelogreqt.h"
#include "scene/sistemaogre.h"
#include "tests/scene/sistema_teste.h"

#include <Ogre.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QStringList Locais(const char* grupo)
{
    QStringList nomes;
    // Ogre throws when asked for the locations of an unknown group, so a group not created yet
    // counts as empty.
    if (!Ogre::ResourceGroupManager::getSingleton().resourceGroupExists(grupo))
        return nomes;
    for (const Ogre::ResourceGroupManager::ResourceLocation& l :
         Ogre::ResourceGroupManager::getSingleton().getResourceLocationList(grupo))
        nomes << QString::fromLatin1(l.archive->getName().c_str());
    return nomes;
}

// These tests share one engine that never gets a render panel: each passes alone
// and in any order.

TEST(Sistema, SemPastaMediaEncerraComCaixaCritica)
{
    QTemporaryDir tmp;
    // Neither this folder nor the two above it, up to the temporary one, holds a media folder.
    const QString fundo = tmp.filePath("a/b");
    QDir().mkpath(fundo);
    const QString anterior = QDir::currentPath();
    QDir::setCurrent(fundo);
    Mensagens::Gravador gravador;
    // The request to end the process arrives as an exception, so the test can check the exit code
    // and go on running.
    try {
        InterfacePrincipal::LocalizarMedia();
        ADD_FAILURE() << "the process should have ended";
    } catch (const Mensagens::SaidaSolicitada& s) {
        EXPECT_EQ(s.codigo, 1) << "a failed start-up must not look like success";
    }
    // The working folder belongs to the whole process. It is restored before the ASSERT below,
    // which could leave the test early.
    QDir::setCurrent(anterior);
    ASSERT_EQ(gravador.registros.size(), 1);
    EXPECT_EQ(gravador.registros[0].icone, QMessageBox::Critical);
    EXPECT_EQ(gravador.registros[0].titulo, QString::fromUtf8("Diretório de recursos"));
    EXPECT_EQ(gravador.registros[0].texto, QString::fromUtf8("O diretório media não foi encontrado."));
    EXPECT_EQ(gravador.registros[0].botoes, QMessageBox::Abort);
}

TEST(Sistema, PercursoDaMediaSeparaOGrupoAudio)
{
    QTemporaryDir tmp;
    const QString m = tmp.filePath("media");
    // "Audio" and "audio" are two folders only where the file system tells case apart, and the
    // lists expected below depend on that.
    for (const char* p : {"Audio/efeitos", "audio/x/y", ".oculta", "texturas", "sons_audio"})
        QDir().mkpath(m + "/" + p);
    Escrever(m + "/leiame.txt", "arquivos nunca viram locais");

    // The engine is shared, so both groups may already hold locations from other tests. Only the
    // entries added after these counts are compared.
    const QStringList geraisAntes = Locais("General");
    const QStringList audioAntes = Locais("audio");
    EXPECT_FALSE(InterfacePrincipal::ProcurarDiretorioMedia(tmp.filePath("nao_existe")));
    ASSERT_TRUE(InterfacePrincipal::ProcurarDiretorioMedia(m));

    QStringList gerais = Locais("General").mid(geraisAntes.size());
    QStringList audio = Locais("audio").mid(audioAntes.size());
    const QString base = QDir(m).absolutePath();
    // "Audio" itself goes to the audio group by its ending, but "Audio/efeitos" lands here, since
    // the test for a parent folder is case-sensitive. The hidden folder appears in neither list.
    // This list is not sorted, so the order of the walk counts too.
    EXPECT_EQ(gerais, QStringList({base, base + "/Audio/efeitos", base + "/texturas"}));
    // Sorting makes the order in which the sibling folders were visited irrelevant for this group.
    audio.sort();
    EXPECT_EQ(audio, QStringList({base + "/Audio", base + "/audio", base + "/audio/x", base + "/audio/x/y",
                                  base + "/sons_audio"}));
}

TEST(Sistema, RecursosAntesDoPainelPadraoRecusados)
{
    Mensagens::Gravador gravador;
    // With no panel the call must report the refusal and return normally. This holds only while no
    // test sharing this engine creates one.
    sistema->InicializarRecursos();
    ASSERT_EQ(gravador.registros.size(), 1);
    EXPECT_EQ(gravador.registros[0].icone, QMessageBox::Critical);
    EXPECT_EQ(gravador.registros[0].titulo, QString::fromUtf8("Erro no carregamento de recursos"));
    EXPECT_EQ(gravador.registros[0].texto,
              QString::fromUtf8("Deve-se criar uma janela Ogre antes de inicializar os recursos."));
    EXPECT_EQ(gravador.registros[0].botoes, QMessageBox::Ok);
}

TEST(Sistema, BuscasSemPadraoAvisamERetornamNulo)
{
    Mensagens::Gravador gravador;
    // Each failed lookup returns null and adds exactly one message, in call order, so entry i of
    // the table below matches record i.
    EXPECT_EQ(sistema->CenaDefault(), nullptr);
    EXPECT_EQ(sistema->PainelDefault(), nullptr);
    EXPECT_EQ(sistema->Painel("Fantasma"), nullptr);
    // Stops here on a wrong count, as the loop indexes three records.
    ASSERT_EQ(gravador.registros.size(), 3);
    const char* esperados[3][2] = {
        {"Erro de ponteiro nulo", "Não existe uma cena Default. Será retornado NULL"},
        {"Erro de ponteiro nulo", "Não existe um painel Default. Será retornado NULL"},
        {"Erro de nome", "Não existe um painel como o nome Fantasma. Será retornado NULL"},
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(gravador.registros[i].icone, QMessageBox::Critical);
        EXPECT_EQ(gravador.registros[i].titulo, QString::fromUtf8(esperados[i][0]));
        EXPECT_EQ(gravador.registros[i].texto, QString::fromUtf8(esperados[i][1]));
        EXPECT_EQ(gravador.registros[i].botoes, QMessageBox::Ok);
    }
}

} // namespace
