// The lesson package: the demo lesson exported with exactly its resources and opened back
// from the cache; every unsafe or broken archive refused with nothing written outside it.
#include "pacote/pacotelicao.h"
#include "project/arquivoprojeto.h"
#include "verificacao/recursosogre.h"

#include <Ogre.h>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

namespace {

// The cache lives in a folder of the test's own.
QTemporaryDir& Casa()
{
    static QTemporaryDir d;
    return d;
}
const bool preparado = [] {
    qputenv("XDG_CACHE_HOME", QDir(Casa().path()).filePath("cache").toLocal8Bit());
    return true;
}();

class Pacote : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        motor = new MotorSemTela;
        RegistrarPastaRecursos(QStringLiteral(QUORVANE_DIR_MEDIA));
        Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
    }
    static void TearDownTestSuite()
    {
        delete motor;
        motor = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(preparado && dir.isValid());
        QDir(PacoteLicao::PastaCache()).removeRecursively();
    }
    // Every file below the test's own folders, but the cache's.
    static QStringList ForaDoCache()
    {
        QStringList r;
        QDirIterator it(Casa().path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            if (!f.startsWith(PacoteLicao::PastaCache()))
                r << f;
        }
        return r;
    }
    // A ZIP with these entries (name, bytes); `ajustar` may change it before it closes.
    QString Zip(const QString& nome, const std::vector<std::pair<std::string, QByteArray>>& entradas,
                const std::function<void(zip_t*)>& ajustar = {})
    {
        const QString caminho = dir.filePath(nome);
        int codigo = 0;
        zip_t* z = zip_open(QFile::encodeName(caminho).constData(), ZIP_CREATE | ZIP_TRUNCATE, &codigo);
        EXPECT_NE(z, nullptr);
        for (const auto& [n, b] : entradas)
            zip_file_add(z, n.c_str(), zip_source_buffer(z, b.constData(), zip_uint64_t(b.size()), 0), ZIP_FL_ENC_UTF_8);
        if (ajustar)
            ajustar(z);
        EXPECT_EQ(zip_close(z), 0);
        return caminho;
    }
    static QByteArray Manifesto(const std::vector<std::pair<std::string, QByteArray>>& entradas)
    {
        QJsonArray lista;
        for (const auto& [n, b] : entradas)
            lista.append(QJsonObject{{"nome", QString::fromStdString(n)},
                                     {"tamanho", double(b.size())},
                                     {"sha256", QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex())}});
        return QJsonDocument(QJsonObject{{"arquivos", lista}}).toJson();
    }
    QTemporaryDir dir{QDir(Casa().path()).filePath("trabalho-XXXXXX")};
    static MotorSemTela* motor;
};
MotorSemTela* Pacote::motor = nullptr;

TEST_F(Pacote, DemoExportadaComSeusRecursosEAbertaDeVolta)
{
    DescricaoProjeto d;
    ASSERT_EQ(ArquivoProjeto::Abrir(QStringLiteral(QUORVANE_LICAO), d), ArquivoProjeto::Resultado::Ok);
    const PacoteLicao::Recursos r = PacoteLicao::ColetarRecursos(d, {"Roteiro de Experiência.pdf"});
    EXPECT_TRUE(r.faltando.isEmpty()) << r.faltando.join(", ").toStdString();
    // Its meshes, the skeleton of the gauge's needle, a sound of its narration, the document; nothing else.
    for (const char* n : {"BOMBA_Motor.mesh", "BOMBA_Ponteiro.skeleton", "Roteiro de Experiência.pdf"})
        EXPECT_TRUE(r.arquivos.count(n)) << n;
    EXPECT_FALSE(r.arquivos.count("Boneco.mesh"));
    bool som = false;
    for (const auto& [n, b] : r.arquivos)
        som = som || QString::fromStdString(n).endsWith(".wav");
    EXPECT_TRUE(som);

    QFile f(QStringLiteral(QUORVANE_LICAO));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray licao = f.readAll();
    const QString pacote = dir.filePath("bomba.kzp");
    int chamadas = 0;
    QString erro;
    ASSERT_TRUE(PacoteLicao::Exportar(pacote, licao, "bomba_centrifuga", r, &erro, [&](int, int) { return ++chamadas > 0; }))
        << erro.toStdString();
    EXPECT_EQ(chamadas, int(r.arquivos.size()) + 2);
    EXPECT_FALSE(QFile::exists(pacote + ".parcial"));

    PacoteLicao::Aberto a;
    ASSERT_TRUE(PacoteLicao::Abrir(pacote, a, &erro)) << erro.toStdString();
    EXPECT_TRUE(a.pasta.startsWith(PacoteLicao::PastaCache()));
    QFile lida(a.licao);
    ASSERT_TRUE(lida.open(QIODevice::ReadOnly));
    EXPECT_EQ(lida.readAll(), licao);
    for (const auto& [n, b] : r.arquivos) {
        QFile rf(QDir(a.recursos).filePath(QString::fromStdString(n)));
        ASSERT_TRUE(rf.open(QIODevice::ReadOnly)) << n;
        EXPECT_EQ(rf.readAll(), b) << n;
    }
    // Opened again: the same folder, not unpacked twice.
    PacoteLicao::Aberto b;
    ASSERT_TRUE(PacoteLicao::Abrir(pacote, b, &erro));
    EXPECT_EQ(b.pasta, a.pasta);

    // A resource no folder holds: refused, saying which, and no file left.
    DescricaoProjeto faltando = d;
    faltando.objetos.front().tipo = "MESH";
    faltando.objetos.front().mesh = "NaoExiste.mesh";
    const PacoteLicao::Recursos semMalha = PacoteLicao::ColetarRecursos(faltando, {});
    EXPECT_EQ(semMalha.faltando, QStringList{"NaoExiste.mesh"});
    EXPECT_FALSE(PacoteLicao::Exportar(dir.filePath("nao.kzp"), licao, "x", semMalha, &erro));
    EXPECT_TRUE(erro.contains("NaoExiste.mesh"));
    EXPECT_FALSE(QFile::exists(dir.filePath("nao.kzp")));
    EXPECT_FALSE(QFile::exists(dir.filePath("nao.kzp.parcial")));
    // Cancelled: nothing either.
    EXPECT_FALSE(PacoteLicao::Exportar(dir.filePath("cancelado.kzp"), licao, "x", r, &erro, [](int, int) { return false; }));
    EXPECT_FALSE(QFile::exists(dir.filePath("cancelado.kzp")));
    EXPECT_FALSE(QFile::exists(dir.filePath("cancelado.kzp.parcial")));
}

TEST_F(Pacote, ArquivosInsegurosOuDanificadosRecusados)
{
    const QByteArray licao = "<?xml version=\"1.0\"?><KZT/>";
    const std::vector<std::pair<std::string, QByteArray>> bom = {{"licao.kzt", licao}};
    auto comManifesto = [&](std::vector<std::pair<std::string, QByteArray>> e) {
        e.push_back({"manifesto.json", Manifesto(e)});
        return e;
    };
    const QByteArray zeros(20 * 1024 * 1024, '\0');
    struct Caso {
        const char* nome;
        QString arquivo;
        const char* motivo;
    };
    QFile texto(dir.filePath("texto.kzp"));
    ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
    texto.write("isto não é um zip");
    texto.close();
    const QString inteiro = Zip("inteiro.kzp", comManifesto(bom));
    QFile i(inteiro);
    ASSERT_TRUE(i.open(QIODevice::ReadOnly));
    QByteArray metade = i.readAll();
    metade.truncate(metade.size() / 2);
    QFile cortado(dir.filePath("cortado.kzp"));
    ASSERT_TRUE(cortado.open(QIODevice::WriteOnly));
    cortado.write(metade);
    cortado.close();
    // An archive whose first entry's size, in its local and central headers, says `tamanho`.
    auto declarado = [&](const char* nome, quint32 tamanho) {
        QFile z(Zip(nome, comManifesto({{"licao.kzt", QByteArray(4096, 'a')}})));
        EXPECT_TRUE(z.open(QIODevice::ReadWrite));
        QByteArray b = z.readAll();
        const qsizetype central = b.indexOf(QByteArray("PK\x01\x02", 4));
        for (qsizetype onde : {qsizetype(22), central + 24})
            for (int k = 0; k < 4; ++k)
                b[onde + k] = char((tamanho >> (8 * k)) & 0xFF);
        z.seek(0);
        z.write(b);
        z.close();
        return z.fileName();
    };
    auto alterado = comManifesto(bom);
    alterado[0].second = "<?xml version=\"1.0\"?><KZT>outro</KZT>";
    const Caso casos[] = {
        {"não é ZIP", texto.fileName(), "não é um pacote"},
        {"cortado", cortado.fileName(), "não é um pacote"},
        {"caminho absoluto", Zip("absoluto.kzp", comManifesto({{"licao.kzt", licao}, {"/tmp/quorvane_fora.txt", "x"}})),
         "sairia da sua pasta"},
        {"sobe de pasta", Zip("sobe.kzp", comManifesto({{"licao.kzt", licao}, {"recursos/../../fora.txt", "x"}})),
         "sairia da sua pasta"},
        {"link", Zip("link.kzp", comManifesto({{"licao.kzt", licao}, {"recursos/link", "/etc/passwd"}}),
                     [](zip_t* z) {
                         zip_file_set_external_attributes(z, 1, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777) << 16);
                     }),
         "sairia da sua pasta"},
        {"bomba de compressão", Zip("bomba.kzp", comManifesto({{"licao.kzt", licao}, {"recursos/zeros.bin", zeros}})),
         "comprimida mais de 100 vezes"},
        {"hash diferente", Zip("hash.kzp", {alterado[0], {"manifesto.json", Manifesto(bom)}}), "não confere com o manifesto"},
        {"fora do manifesto", Zip("extra.kzp", {bom[0], {"recursos/extra.txt", "x"}, {"manifesto.json", Manifesto(bom)}}),
         "não está no manifesto"},
        {"sem manifesto", Zip("semmanifesto.kzp", bom), "não tem manifesto"},
        {"mais de 2 GiB", declarado("enorme.kzp", 0xB0000000u), "mais de 2 GiB"},
        {"maior que o declarado", declarado("menor.kzp", 100), "danificada"},
    };
    const QStringList antes = ForaDoCache();
    for (const Caso& c : casos) {
        PacoteLicao::Aberto a;
        QString erro;
        EXPECT_FALSE(PacoteLicao::Abrir(c.arquivo, a, &erro)) << c.nome;
        EXPECT_TRUE(erro.contains(QString::fromUtf8(c.motivo))) << c.nome << ": " << erro.toStdString();
        EXPECT_FALSE(QFileInfo::exists(a.licao)) << c.nome << ": nothing opened";
        EXPECT_EQ(ForaDoCache(), antes) << c.nome << ": nothing written outside the cache";
    }
    EXPECT_FALSE(QFile::exists("/tmp/quorvane_fora.txt"));
    // And nothing left in the cache either but its empty root.
    EXPECT_TRUE(QDir(PacoteLicao::PastaCache()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty())
        << QDir(PacoteLicao::PastaCache()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).join(", ").toStdString();
    // The sound archive opens.
    PacoteLicao::Aberto a;
    QString erro;
    EXPECT_TRUE(PacoteLicao::Abrir(inteiro, a, &erro)) << erro.toStdString();
}

} // namespace
