// The lesson package through the window: exported by the command, opened back (its resources
// a group of their own, dropped with the lesson), and complete enough that a program in
// another folder, whose media folder is empty, finds every resource the lesson uses.
#include "base/mensagens.h"
#include "pacote/pacotelicao.h"
#include "scene/cena.h"
#include "tests/app/janela_teste.h"

#include <Ogre.h>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const bool cache = [] {
    static QTemporaryDir d;
    qputenv("XDG_CACHE_HOME", d.path().toLocal8Bit());
    return true;
}();

QStringList GruposDePacote()
{
    QStringList r;
    for (const std::string& g : Ogre::ResourceGroupManager::getSingleton().getResourceGroups())
        if (g.rfind("Pacote_", 0) == 0)
            r << QString::fromStdString(g);
    return r;
}

TEST(PacoteJanela, ExportadoAbertoEDeOutraPastaSemMedia)
{
    ASSERT_TRUE(cache);
    Mensagens::Gravador gravador;
    RecomecarProjeto();
    ASSERT_TRUE(Janela()->AbrirArquivoProjeto(QStringLiteral(QUORVANE_LICAO)));
    QTemporaryDir dir;
    const QString pacote = dir.filePath("bomba.kzp");
    gravador.arquivos << dir.filePath("bomba");  // the extension is added
    AcaoJanela("actionExportarPacote")->trigger();
    ASSERT_TRUE(QFileInfo::exists(pacote)) << (gravador.registros.isEmpty() ? "" : gravador.registros[0].texto.toStdString());
    EXPECT_EQ(Janela()->statusBar()->currentMessage(), "Pacote salvo em " + QDir::toNativeSeparators(dir.path()));

    // Opened in the window: the lesson, with no file to save over, its resources a group.
    RecomecarProjeto();
    ASSERT_TRUE(Janela()->AbrirArquivoProjeto(pacote));
    EXPECT_TRUE(Janela()->ArquivoProjeto().isEmpty()) << "saving asks where";
    EXPECT_TRUE(Janela()->windowTitle().endsWith(pacote));
    EXPECT_NE(Janela()->CenaAtual()->ObjetoPorNome("Motor"), nullptr);
    EXPECT_EQ(GruposDePacote().size(), 1);
    EXPECT_TRUE(gravador.registros.isEmpty()) << gravador.registros.value(0).texto.toStdString();
    RecomecarProjeto();
    EXPECT_TRUE(GruposDePacote().isEmpty()) << "another lesson never sees its resources";

    // The real program from a folder of its own whose media folder holds nothing: the check
    // of the package finds every mesh, skeleton, material, texture, sound and document; the
    // check of the bare lesson there finds them missing.
    QTemporaryDir outro;
    ASSERT_TRUE(QDir(outro.path()).mkpath("bin") && QDir(outro.path()).mkpath("media"));
    auto verificar = [&](const QString& arquivo, QByteArray* saida) {
        QProcess p;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.remove("DISPLAY");
        p.setProcessEnvironment(ambiente);
        p.setWorkingDirectory(QDir(outro.path()).filePath("bin"));
        // A copy of the program there, so that no media folder beside the original is found.
        const QString programa = QDir(outro.path()).filePath("bin/quorvane");
        if (!QFileInfo::exists(programa))
            QFile::copy(QStringLiteral(QUORVANE_PROGRAMA), programa);
        p.start(programa, {"--verificar", arquivo});
        p.waitForFinished(300000);
        *saida = p.readAllStandardOutput() + p.readAllStandardError();
        return p.exitCode();
    };
    QByteArray saida;
    EXPECT_EQ(verificar(pacote, &saida), 0) << saida.toStdString();
    EXPECT_EQ(verificar(QStringLiteral(QUORVANE_LICAO), &saida), 1);
    EXPECT_TRUE(saida.contains("BOMBA_Motor.mesh")) << saida.toStdString();
    // The demo lesson's package, made by the build with the program's --pacote, is as complete.
    EXPECT_EQ(verificar(QStringLiteral(QUORVANE_PACOTE_DEMO), &saida), 0) << saida.toStdString();
}

} // namespace
