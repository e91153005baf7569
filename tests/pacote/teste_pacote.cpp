// The lesson package: the demo lesson exported with exactly its resources and opened back
// from the cache; every unsafe or broken archive refused with nothing written outside it.
#include "pacote/pacotelicao.h"
#include "project/arquivoprojeto.h"
#include "scene/motorsemtela.h"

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
#include <QDateTime>
#include <QSettings>
#include <random>
#include <utime.h>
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
    // The cache's size is a setting: this program's own.
    qputenv("XDG_CONFIG_HOME", QDir(Casa().path()).filePath("config").toLocal8Bit());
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
    // Bytes that do not compress, as a real sound's hardly do.
    static QByteArray Aleatorio(qsizetype n)
    {
        std::mt19937 gerador(42);
        QByteArray b(n, '\0');
        for (char& c : b)
            c = char(gerador());
        return b;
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

// A thousand entries of exactly 1 MiB of zeros (about 1 GiB from a few MB) are refused
// before anything is written, as is a manifest that lies about a file's size.
TEST_F(Pacote, BombaDeMuitasEntradasEManifestoMentiroso)
{
    const QByteArray licao = "<?xml version=\"1.0\"?><KZT/>";
    const QByteArray mega(1024 * 1024, '\0');
    std::vector<std::pair<std::string, QByteArray>> entradas{{"licao.kzt", licao}};
    for (int i = 0; i < 1000; ++i)
        entradas.push_back({"recursos/z" + std::to_string(i) + ".bin", mega});
    entradas.push_back({"manifesto.json", Manifesto(entradas)});
    const QString bomba = Zip("mil.kzp", entradas);
    EXPECT_LT(QFileInfo(bomba).size(), 8 * 1024 * 1024);
    // Entries each too small to blow up alone add up: the whole archive has the limit too.
    const QByteArray pequeno(60 * 1024, '\0');
    std::vector<std::pair<std::string, QByteArray>> miudas{{"licao.kzt", licao}};
    for (int i = 0; i < 2000; ++i)
        miudas.push_back({"recursos/p" + std::to_string(i) + ".bin", pequeno});
    miudas.push_back({"manifesto.json", Manifesto(miudas)});
    const QString miuda = Zip("miudas.kzp", miudas);
    // The same bytes with a manifest that gives the lesson another size.
    QByteArray mentira = Manifesto({{"licao.kzt", licao}});
    mentira.replace(QByteArray("\"tamanho\": ") + QByteArray::number(licao.size()), "\"tamanho\": 7");
    ASSERT_FALSE(mentira.contains(QByteArray("\"tamanho\": ") + QByteArray::number(licao.size())));
    const QString mentiroso = Zip("mente.kzp", {{"licao.kzt", licao}, {"manifesto.json", mentira}});
    const QStringList antes = ForaDoCache();
    for (const auto& [arquivo, motivo] : {std::pair{bomba, "comprimid"}, std::pair{miuda, "o pacote está comprimido"},
                                          std::pair{mentiroso, "não confere com o manifesto"}}) {
        SCOPED_TRACE(arquivo.toStdString());
        PacoteLicao::Aberto a;
        QString erro;
        EXPECT_FALSE(PacoteLicao::Abrir(arquivo, a, &erro));
        EXPECT_TRUE(erro.contains(QString::fromUtf8(motivo))) << erro.toStdString();
        EXPECT_EQ(ForaDoCache(), antes);
        EXPECT_TRUE(QDir(PacoteLicao::PastaCache()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    }
}

// A disk that fills while a package unpacks: refused with its reason, nothing kept (no
// folder marked complete to be served from the cache later); with room again it opens.
TEST_F(Pacote, DiscoCheioNaoDeixaPacoteMarcadoCompleto)
{
    const QByteArray licao = "<?xml version=\"1.0\"?><KZT/>";
    const QByteArray som = Aleatorio(300 * 1024);
    std::vector<std::pair<std::string, QByteArray>> e{{"licao.kzt", licao}, {"recursos/narracao_7.wav", som}};
    e.push_back({"manifesto.json", Manifesto(e)});
    const QString pacote = Zip("cheio.kzp", e);
    for (const qint64 cabe : {qint64(0), qint64(100), qint64(200 * 1024)}) {
        SCOPED_TRACE(cabe);
        qint64 livre = cabe;
        PacoteLicao::DefinirEscrita([&livre](QFile& f, const char* dados, qint64 n) -> qint64 {
            const qint64 k = std::min(n, livre);
            livre -= k;
            return k > 0 ? f.write(dados, k) : -1;
        });
        PacoteLicao::Aberto a;
        QString erro;
        EXPECT_FALSE(PacoteLicao::Abrir(pacote, a, &erro));
        PacoteLicao::DefinirEscrita({});
        EXPECT_TRUE(erro.contains(QStringLiteral("não pôde ser escrita"))) << erro.toStdString();
        EXPECT_TRUE(QDir(PacoteLicao::PastaCache()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty())
            << QDir(PacoteLicao::PastaCache()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).join(", ").toStdString();
    }
    PacoteLicao::Aberto a;
    QString erro;
    ASSERT_TRUE(PacoteLicao::Abrir(pacote, a, &erro)) << erro.toStdString();
    EXPECT_EQ(QFileInfo(QDir(a.recursos).filePath("narracao_7.wav")).size(), som.size());
}

// A cache that cannot be a folder: refused, with nothing written anywhere (the working
// folder above all, where a fallback would land).
TEST_F(Pacote, CacheQueNaoAceitaArquivos)
{
    const QByteArray licao = "<?xml version=\"1.0\"?><KZT/>";
    std::vector<std::pair<std::string, QByteArray>> e{{"licao.kzt", licao}};
    e.push_back({"manifesto.json", Manifesto(e)});
    const QString pacote = Zip("bom.kzp", e);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(PacoteLicao::PastaCache()).absolutePath()));
    QFile bloqueio(PacoteLicao::PastaCache());
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    QTemporaryDir trabalho;
    const QString anterior = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(trabalho.path()));
    PacoteLicao::Aberto a;
    QString erro;
    const bool aberto = PacoteLicao::Abrir(pacote, a, &erro);
    QDir::setCurrent(anterior);
    QFile::remove(PacoteLicao::PastaCache());
    EXPECT_FALSE(aberto);
    EXPECT_TRUE(erro.contains(QStringLiteral("não aceita arquivos"))) << erro.toStdString();
    EXPECT_TRUE(QDir(trabalho.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

// The cache keeps to its size: the least recently opened packages go first, the one
// just opened never; what an unpacking cut short by a kill left goes at the next open.
TEST_F(Pacote, CacheAparadoPeloUsoMaisAntigo)
{
    QSettings s(QStringLiteral("Quorvane"), QStringLiteral("Quorvane"));
    s.setValue(QStringLiteral("pacotes/cacheMiB"), 1);
    QByteArray bytes = Aleatorio(400 * 1024);
    auto pacote = [&](int n) {
        bytes[0] = char(n);
        std::vector<std::pair<std::string, QByteArray>> e{{"licao.kzt", "<?xml version=\"1.0\"?><KZT/>"}, {"recursos/d.bin", bytes}};
        e.push_back({"manifesto.json", Manifesto(e)});
        return Zip(QStringLiteral("p%1.kzp").arg(n), e);
    };
    const QString p1 = pacote(1), p2 = pacote(2), p3 = pacote(3);
    PacoteLicao::Aberto a1, a2, a3;
    QString erro;
    ASSERT_TRUE(PacoteLicao::Abrir(p1, a1, &erro)) << erro.toStdString();
    ASSERT_TRUE(PacoteLicao::Abrir(p2, a2, &erro)) << erro.toStdString();
    // p1 opened again: p2 is now the least recently opened.
    QFile marca(QDir(a2.pasta).filePath(".completo"));
    ASSERT_TRUE(marca.open(QIODevice::Append));
    marca.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
    marca.close();
    ASSERT_TRUE(PacoteLicao::Abrir(p1, a1, &erro)) << erro.toStdString();
    const QString sobra = QDir(PacoteLicao::PastaCache()).filePath(".abrindo-morto");
    ASSERT_TRUE(QDir().mkpath(sobra));
    QFile velho(QDir(sobra).filePath("x"));
    ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
    velho.close();
    utimbuf tempo{time(nullptr) - 7200, time(nullptr) - 7200};
    ASSERT_EQ(utime(QFile::encodeName(sobra).constData(), &tempo), 0);
    ASSERT_TRUE(PacoteLicao::Abrir(p3, a3, &erro)) << erro.toStdString();
    s.remove(QStringLiteral("pacotes/cacheMiB"));
    EXPECT_TRUE(QFileInfo::exists(a3.licao)) << "the one just opened stays";
    EXPECT_TRUE(QFileInfo::exists(a1.licao)) << "opened recently";
    EXPECT_FALSE(QFileInfo::exists(a2.pasta)) << "the least recently opened goes";
    EXPECT_FALSE(QFileInfo::exists(sobra));
}

} // namespace
