// The lesson package through the window: exported by the command, opened back (its resources
// a group of their own, dropped with the lesson), and complete enough that a program in
// another folder, whose media folder is empty, finds every resource the lesson uses.
#include "base/mensagens.h"
#include "pacote/pacotelicao.h"
#include "scene/cena.h"
#include "verificacao/documentoslicao.h"
#include "tests/app/filme_teste.h"
#include "tests/app/janela_teste.h"

#include <Ogre.h>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QThread>
#include <QDirIterator>
#include <algorithm>
#include <set>
#include <zip.h>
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
    // Its documents are the package's own.
    EXPECT_TRUE(Janela()->CaminhoDocumento(kRoteiro).startsWith(PacoteLicao::PastaCache()))
        << Janela()->CaminhoDocumento(kRoteiro).toStdString();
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

// The demo package opened by the real program copied to a folder of its own, whose media
// folder is the program's own without any mesh, skeleton, texture, sound or document the
// package carries (only the shared material script stays): the lesson opens (its
// title on the window), every part's mesh loads from the package, and no error box comes up.
TEST(PacoteJanela, AbertoPeloProgramaNumaPastaSemOsRecursosDaLicao)
{
    std::set<QString> daLicao;
    int codigo = 0;
    zip_t* z = zip_open(QUORVANE_PACOTE_DEMO, ZIP_RDONLY, &codigo);
    ASSERT_NE(z, nullptr);
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i)
        daLicao.insert(QFileInfo(QString::fromUtf8(zip_get_name(z, zip_uint64_t(i), 0))).fileName());
    zip_discard(z);
    ASSERT_TRUE(daLicao.count("BOMBA_Motor.mesh"));

    QTemporaryDir outro;
    const QDir media(QStringLiteral(QUORVANE_DIR_MEDIA));
    int copiados = 0;
    for (QDirIterator it(media.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString origem = it.next();
        // Scripts stay: the program's own file also defines the demo's materials.
        if (daLicao.count(QFileInfo(origem).fileName()) && !origem.endsWith(".material"))
            continue;
        const QString destino = QDir(outro.path()).filePath("media/" + media.relativeFilePath(origem));
        QDir().mkpath(QFileInfo(destino).absolutePath());
        copiados += QFile::copy(origem, destino);
    }
    ASSERT_GT(copiados, 0);
    // The program two levels below its media folder, the first place it looks.
    ASSERT_TRUE(QDir(outro.path()).mkpath("programa/bin"));
    const QString programa = QDir(outro.path()).filePath("programa/bin/quorvane");
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUORVANE_PROGRAMA), programa));

    QProcess quorvane;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        ambiente.insert(v, QDir(outro.path()).filePath(QString::fromLatin1(v)));
    quorvane.setProcessEnvironment(ambiente);
    quorvane.setWorkingDirectory(QDir(outro.path()).filePath("programa/bin"));
    quorvane.start(programa, {QStringLiteral(QUORVANE_PACOTE_DEMO)});
    ASSERT_TRUE(quorvane.waitForStarted());
    auto janelas = [] {
        QProcess x;
        x.start("xwininfo", {"-root", "-tree"});
        x.waitForFinished();
        return QString::fromLocal8Bit(x.readAllStandardOutput());
    };
    const QString titulo = QStringLiteral("\"Quorvane - bomba_centrifuga - %1\"").arg(QUORVANE_PACOTE_DEMO);
    const QStringList caixas = {"\"Erro de nome\"", "\"Erro de recurso", "\"Abrir projeto\"", "\"Diretório de recursos\""};
    auto caixa = [&](const QString& j) {
        return std::any_of(caixas.begin(), caixas.end(), [&](const QString& c) { return j.contains(c); });
    };
    QString vistas;
    // Up to two minutes: the splash alone stays five seconds.
    for (int i = 0; i < 1200 && quorvane.state() == QProcess::Running; ++i) {
        vistas = janelas();
        if (vistas.contains(titulo) || caixa(vistas))
            break;
        QThread::msleep(100);
    }
    // Boxes would come up while the lesson loads: one more look once it is up.
    QThread::msleep(500);
    vistas = janelas();
    const QByteArray registro = [&] {
        QFile f(QDir(outro.path()).filePath("programa/bin/Ogre.log"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    quorvane.kill();
    quorvane.waitForFinished();
    EXPECT_TRUE(vistas.contains(titulo)) << vistas.toStdString();
    EXPECT_FALSE(caixa(vistas)) << vistas.toStdString();
    for (const char* malha : {"BOMBA_Motor.mesh", "BOMBA_Carcaca.mesh", "BOMBA_Ponteiro.mesh"})
        EXPECT_TRUE(registro.contains(QByteArray("Mesh: Loading ") + malha)) << malha;

    // Played there, the lesson is heard: a film of the package made by that program carries
    // its narration and the motor, sounds only the package holds.
    QProcess video;
    video.setProcessEnvironment(ambiente);
    video.setWorkingDirectory(QDir(outro.path()).filePath("programa/bin"));
    const QString filme = QDir(outro.path()).filePath("filme.mp4");
    video.start(programa, {"--video", QStringLiteral(QUORVANE_PACOTE_DEMO), filme, "--tamanho", "160x120", "--fps", "5"});
    ASSERT_TRUE(video.waitForFinished(600000));
    ASSERT_EQ(video.exitCode(), 0) << video.readAllStandardError().toStdString();
    const double volume = VolumeFilme(filme, 0, 600);
    EXPECT_GT(volume, 0.01) << volume;
}

} // namespace
