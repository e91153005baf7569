/*
 * Turns a lesson and the engine resources it uses into one ZIP, and such a ZIP back into a folder.
 * On the way out, ColetarRecursos reads the files into memory and Exportar writes them with a
 * manifest of sizes and hashes. On the way in, Abrir names a cache folder by the archive's own
 * hash and reuses it if it is marked `.completo`; if not, it checks the entries, unpacks them to a
 * temporary folder, compares that with the manifest and renames it. AjustarCache relies on the
 * time of that mark to remove the oldest folders first.
 */
#include "pacote/pacotelicao.h"

#include "base/preferencias.h"
#include "project/arquivoprojeto.h"
#include "project/marcadorespasso.h"
#include "project/texto8.h"
#include "verificacao/recursosogre.h"
#include "verificacao/verificacaolicao.h"

#include <Ogre.h>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <set>
#include <sys/stat.h>
#include <zip.h>

namespace PacoteLicao {
namespace {
QString tr(const char* texto) { return QCoreApplication::translate("PacoteLicao", texto); }

// Lets a refusal be written as one return statement. A null `erro` is allowed; the reason is then
// dropped.
bool Falhar(QString* erro, const QString& motivo)
{
    if (erro)
        *erro = motivo;
    return false;
}


// The bytes of a resource as the engine opens it; false when no location holds it.
bool Ler(const std::string& nome, QByteArray& bytes)
{
    auto& grupos = Ogre::ResourceGroupManager::getSingleton();
    if (nome.empty() || !grupos.resourceExistsInAnyGroup(nome))
        return false;
    try {
        Ogre::DataStreamPtr s = grupos.openResource(nome, grupos.findGroupContainingResource(nome));
        const std::string conteudo = s->getAsString();
        // Copied with an explicit length, since meshes and textures may hold zero bytes that would
        // end a C string early.
        bytes = QByteArray(conteudo.data(), qsizetype(conteudo.size()));
        return true;
    } catch (const Ogre::Exception&) {
        return false;
    }
}

QByteArray Hash(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(); }

// An entry's name may only name a file below the package's folder.
bool NomeSeguro(const QString& nome)
{
    if (nome.isEmpty() || nome.startsWith(QLatin1Char('/')) || nome.contains(QLatin1Char('\\')) ||
        nome.contains(QLatin1Char(':')))
        return false;
    // Parts are compared whole: `recursos/../x` is refused for its middle part, while
    // `recursos/a..b` passes. A folder entry such as `recursos/` ends in an empty part, which
    // passes too.
    for (const QString& parte : nome.split(QLatin1Char('/')))
        if (parte == QLatin1String("..") || parte == QLatin1String("."))
            return false;
    return true;
}

// Tells whether an entry is a symbolic link. Archives made on Unix keep the file mode in the upper
// 16 bits of the external attributes: 0xA1FF0000 shifted by 16 gives 0xA1FF, whose type bits
// 0xA000 mean a link. The test on `sistema` is there because those bits mean this only for Unix
// entries.
bool ELink(zip_t* zip, zip_uint64_t i)
{
    zip_uint8_t sistema = 0;
    zip_uint32_t atributos = 0;
    if (zip_file_get_external_attributes(zip, i, 0, &sistema, &atributos) != 0)
        return false;
    return sistema == ZIP_OPSYS_UNIX && S_ISLNK(atributos >> 16);
}
} // namespace

// Takes the objects first, then the steps' sounds, then the documents, passing each name through
// `incluir`. The engine's resource and material managers must already exist, as both are reached
// through their singletons.
Recursos ColetarRecursos(const DescricaoProjeto& projeto, const std::vector<std::string>& documentos)
{
    Recursos r;
    std::set<std::string> nomes;
    // `nomes` keeps the names tried, found or not, so a texture shared by ten meshes is read once
    // and a missing one is listed once. Only a mandatory name goes to `faltando`, and Exportar
    // refuses to write while that list has entries.
    auto incluir = [&](const std::string& nome, bool obrigatorio) {
        if (nome.empty() || !nomes.insert(nome).second)
            return;
        QByteArray bytes;
        if (Ler(nome, bytes))
            r.arquivos[nome] = bytes;
        else if (obrigatorio)
            r.faltando << Latin1(nome);
    };
    const RecursosLicao motor = RecursosOgre({});
    for (const DescricaoObjeto& o : projeto.objetos) {
        if (o.tipo != "MESH")
            continue;
        incluir(o.mesh, true);
        const RecursosLicao::Malha m = motor.malha(o.mesh);
        incluir(m.esqueleto, true);
        for (const std::string& material : m.materiais) {
            Ogre::MaterialPtr mat = Ogre::MaterialManager::getSingleton().getByName(
                material, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
            if (!mat)
                continue;
            // The script that defines it (with whatever else it defines) and its textures.
            incluir(mat->getOrigin(), false);
            std::vector<std::string> texturas;
            motor.material(material, texturas);
            for (const std::string& t : texturas)
                incluir(t, true);
        }
    }
    for (const DescricaoPasso& p : projeto.passos)
        for (TipoMarcador tipo : {SomNarracao, SomObjeto}) {
            // The step's text for this kind of sound is parsed into a throwaway list, just to get
            // at the file names.
            MarcadoresPasso m;
            m.TextoParaLista(MarcadoresPasso::Animacoes, tipo, p.animacoes[size_t(tipo)]);
            for (int i = 0; i < m.NumeroAnimacoes(); ++i)
                incluir(VerificacaoLicao::NomeSom(*m.Animacao(i)), true);
        }
    for (const std::string& d : documentos)
        incluir(d, false);
    return r;
}

// Adds the lesson, the resources and, last, the manifest under the temporary name, then closes the
// archive, which is when libzip compresses and writes. A failure or a cancel up to that point
// leaves an older package at `destino` as it was.
bool Exportar(const QString& destino, const QByteArray& licao, const QString& titulo, const Recursos& recursos,
              QString* erro, const Progresso& progresso)
{
    if (!recursos.faltando.isEmpty())
        return Falhar(erro, tr("faltam recursos da lição: %1").arg(recursos.faltando.join(QStringLiteral(", "))));
    // Next to the destination, so that the final rename stays on one file system.
    const QString temporario = destino + QStringLiteral(".parcial");
    QFile::remove(temporario);
    int codigo = 0;
    zip_t* zip = zip_open(QFile::encodeName(temporario).constData(), ZIP_CREATE | ZIP_TRUNCATE, &codigo);
    if (!zip)
        return Falhar(erro, tr("o pacote não pôde ser criado em \"%1\"").arg(destino));
    // libzip reads the buffers when the archive is closed: they must live until then.
    std::vector<QByteArray> conteudos;
    std::vector<std::pair<QString, const QByteArray*>> entradas{{QString::fromLatin1(kArquivoLicao), &licao}};
    for (const auto& [nome, bytes] : recursos.arquivos)
        entradas.push_back({QLatin1String(kPastaRecursos) + QString::fromUtf8(nome.c_str()), &bytes});
    QJsonArray lista;
    bool ok = true;
    for (size_t i = 0; i < entradas.size() && ok; ++i) {
        const auto& [nome, bytes] = entradas[i];
        // The final 0 leaves the bytes with their owner. Once added, the source belongs to the
        // archive; when the add fails it is still ours to free.
        zip_source_t* fonte = zip_source_buffer(zip, bytes->constData(), zip_uint64_t(bytes->size()), 0);
        ok = fonte && zip_file_add(zip, nome.toUtf8().constData(), fonte, ZIP_FL_ENC_UTF_8) >= 0;
        if (!ok && fonte)
            zip_source_free(fonte);
        // JSON numbers are doubles, exact for whole sizes up to 2^53. Abrir compares the size and
        // the hash with what it unpacks.
        lista.append(QJsonObject{{"nome", nome}, {"tamanho", double(bytes->size())}, {"sha256", QString::fromLatin1(Hash(*bytes))}});
        // The total has one step more, for the close: with a lesson and two resources the calls
        // say 1, 2 and 3 of 4, and 4 of 4 comes after zip_close. Only the calls in this loop can
        // cancel.
        if (ok && progresso && !progresso(int(i + 1), int(entradas.size()) + 1)) {
            zip_discard(zip);
            QFile::remove(temporario);
            return Falhar(erro, tr("cancelado"));
        }
    }
    // The manifest cannot hold its own hash, so it does not list itself; Abrir adds its name to
    // the expected ones by hand.
    const QByteArray manifesto = QJsonDocument(QJsonObject{{"programa", "Quorvane"},
                                                           {"versao", QCoreApplication::applicationVersion()},
                                                           {"titulo", titulo},
                                                           {"arquivos", lista}})
                                     .toJson();
    conteudos.push_back(manifesto);
    if (ok) {
        zip_source_t* fonte = zip_source_buffer(zip, conteudos.back().constData(), zip_uint64_t(conteudos.back().size()), 0);
        ok = fonte && zip_file_add(zip, kManifesto, fonte, ZIP_FL_ENC_UTF_8) >= 0;
    }
    if (!ok) {
        const QString motivo = QString::fromUtf8(zip_strerror(zip));
        zip_discard(zip);
        QFile::remove(temporario);
        return Falhar(erro, tr("o pacote não pôde ser escrito: %1").arg(motivo));
    }
    // A failed close leaves the archive open, so it must still be discarded, after its message is
    // copied.
    if (zip_close(zip) != 0) {
        const QString motivo = QString::fromUtf8(zip_strerror(zip));
        zip_discard(zip);
        QFile::remove(temporario);
        return Falhar(erro, tr("o pacote não pôde ser escrito: %1").arg(motivo));
    }
    if (progresso)
        progresso(int(entradas.size()) + 1, int(entradas.size()) + 1);
    // QFile::rename does not replace an existing file, so the old package goes first, at a point
    // when the new one is already complete.
    QFile::remove(destino);
    if (!QFile::rename(temporario, destino)) {
        QFile::remove(temporario);
        return Falhar(erro, tr("o pacote não pôde ser posto em \"%1\"").arg(destino));
    }
    return true;
}

namespace {
Escrita escritaDefinida;

// Writes all of `dados`, as the seam says when there is one.
bool EscreverTudo(QFile& arquivo, const char* dados, qint64 n)
{
    // A short write counts as a failure and is not resumed: 40000 of 65536 bytes gives false.
    const qint64 escritos = escritaDefinida ? escritaDefinida(arquivo, dados, n) : arquivo.write(dados, n);
    return escritos == n;
}

// The folders of the cache holding an unpacked package, the last opened last.
QFileInfoList Desempacotados(const QDir& cache)
{
    QFileInfoList r;
    for (const QFileInfo& f : cache.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFileInfo::exists(QDir(f.filePath()).filePath(QStringLiteral(".completo"))))
            r << f;
    // Abrir renews the mark's modification time when it finds the folder again, so that time
    // stands for the last use.
    auto aberto = [](const QFileInfo& f) { return QFileInfo(QDir(f.filePath()).filePath(QStringLiteral(".completo"))).lastModified(); };
    std::sort(r.begin(), r.end(), [&](const QFileInfo& a, const QFileInfo& b) { return aberto(a) < aberto(b); });
    return r;
}

std::int64_t TamanhoPasta(const QString& pasta)
{
    std::int64_t total = 0;
    QDirIterator it(pasta, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        total += it.nextFileInfo().size();
    return total;
}
} // namespace

void DefinirEscrita(Escrita escrita) { escritaDefinida = std::move(escrita); }

std::int64_t TamanhoMaximoCache()
{
    // A setting that is zero, negative or not a number (which reads as 0) becomes 1 MiB, 1048576
    // bytes.
    const qint64 mib = Preferencias().value(QStringLiteral("pacotes/cacheMiB"), qint64(kCacheMiBPadrao)).toLongLong();
    return std::max<qint64>(mib, 1) * 1024 * 1024;
}

// Clears leftovers, then trims from the oldest. With folders of 900, 800 and 700 MiB, oldest
// first, and a limit of 2048 MiB, the total of 2400 falls to 1500 with the first removal and the
// loop stops.
void AjustarCache(const QString& manter)
{
    const QDir cache(PastaCache());
    // What an unpacking cut short by a kill left: nobody is writing it an hour later.
    const QDateTime antigo = QDateTime::currentDateTime().addSecs(-3600);
    // Hidden folders must be asked for because the name begins with a dot. A recent one may belong
    // to another running instance and is left alone.
    for (const QFileInfo& f : cache.entryInfoList({QStringLiteral(".abrindo-*")}, QDir::Dirs | QDir::Hidden))
        if (f.lastModified() < antigo)
            QDir(f.filePath()).removeRecursively();
    // Then the least recently opened packages, until the cache fits its size.
    const QFileInfoList pastas = Desempacotados(cache);
    std::vector<std::int64_t> tamanhos;
    std::int64_t total = 0;
    for (const QFileInfo& f : pastas)
        total += tamanhos.emplace_back(TamanhoPasta(f.filePath()));
    const std::int64_t maximo = TamanhoMaximoCache();
    for (qsizetype i = 0; i < pastas.size() && total > maximo; ++i) {
        // The package just opened is spared even when it alone exceeds the limit, so the cache can
        // stay above it.
        if (pastas[i].absoluteFilePath() == QFileInfo(manter).absoluteFilePath())
            continue;
        // A folder that could not be removed still takes up space: its size stays in the total and
        // the next one is tried.
        if (QDir(pastas[i].filePath()).removeRecursively())
            total -= tamanhos[size_t(i)];
    }
}

QString PastaCache()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    // An empty base must stay empty: joined with the suffix it would become a path relative to the
    // working directory.
    return base.isEmpty() ? QString() : QDir(base).filePath(QStringLiteral("Quorvane/pacotes"));
}

// Goes from cheap to costly: the cached folder, the archive's directory, the data, then the
// manifest. The paths in `aberto` are filled in before the checks, so they are of use only when
// the result is true. A refusal while unpacking leaves through the destructor of `temporaria`,
// which deletes what was written.
bool Abrir(const QString& arquivo, Aberto& aberto, QString* erro)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return Falhar(erro, tr("o pacote \"%1\" não pôde ser lido").arg(arquivo));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&f))
        return Falhar(erro, tr("o pacote \"%1\" não pôde ser lido").arg(arquivo));
    f.close();
    // Resolved once: every file below goes under this folder, or nowhere.
    const QString pastaCache = PastaCache();
    if (pastaCache.isEmpty() || !QDir::isAbsolutePath(pastaCache))
        return Falhar(erro, tr("a pasta de cache dos pacotes não é conhecida"));
    const QDir cache(pastaCache);
    // The first 32 hexadecimal digits, 16 bytes of the hash, name the folder: a renamed copy of a
    // package finds the same one, a changed package gets another.
    const QString chave = QString::fromLatin1(hash.result().toHex().left(32));
    aberto.pasta = cache.filePath(chave);
    aberto.licao = QDir(aberto.pasta).filePath(QLatin1String(kArquivoLicao));
    aberto.recursos = QDir(aberto.pasta).filePath(QLatin1String(kPastaRecursos));
    // Unpacked and checked before: the same bytes give the same folder.
    const QString marca = QDir(aberto.pasta).filePath(QStringLiteral(".completo"));
    if (QFileInfo::exists(marca)) {
        // Opened now: the last a trim removes.
        QFile aberta(marca);
        // Append opens for writing, which setting the time needs, without truncating. A failure is
        // ignored, as it only leaves the package older in the trim order.
        if (aberta.open(QIODevice::Append))
            aberta.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
        return true;
    }

    int codigo = 0;
    zip_t* zip = zip_open(QFile::encodeName(arquivo).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &codigo);
    if (!zip)
        return Falhar(erro, tr("\"%1\" não é um pacote de lição (um arquivo ZIP inteiro)").arg(arquivo));
    // Once only: the refusal after the archive is read (the mark not written) closes nothing twice.
    auto fechar = [&] {
        if (zip)
            zip_discard(zip);
        zip = nullptr;
    };
    // The first pass looks at the archive's directory alone, so nothing is written until the
    // entries have passed. The sizes are those the archive declares; the second pass holds the
    // data to them.
    const zip_int64_t n = zip_get_num_entries(zip, 0);
    std::int64_t total = 0, comprimido = 0;
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(zip, zip_uint64_t(i), 0, &st) != 0) {
            fechar();
            return Falhar(erro, tr("o pacote está danificado"));
        }
        const QString nome = QString::fromUtf8(st.name);
        if (!NomeSeguro(nome) || ELink(zip, zip_uint64_t(i))) {
            fechar();
            return Falhar(erro, tr("o pacote tem uma entrada que sairia da sua pasta: \"%1\"").arg(nome));
        }
        total += std::int64_t(st.size);
        comprimido += std::int64_t(st.comp_size);
        if (total > kTamanhoMaximo) {
            fechar();
            return Falhar(erro, tr("o pacote se abriria em mais de 2 GiB"));
        }
        // An entry of 10 MiB packed into 50 KiB is refused, as 10485760 exceeds 100 times 51200.
        // One of 60000 bytes is below the 65536 minimum and skips this test. A compressed size of
        // 0 counts as 1.
        if (std::int64_t(st.size) >= kMinimoRazao &&
            std::int64_t(st.size) > kRazaoMaxima * std::int64_t(std::max<zip_uint64_t>(1, st.comp_size))) {
            fechar();
            return Falhar(erro, tr("a entrada \"%1\" está comprimida mais de 100 vezes").arg(nome));
        }
    }
    // Many entries each under the limit add up: the whole archive has the same one.
    if (total >= kMinimoRazao && total > kRazaoMaxima * std::max<std::int64_t>(1, comprimido)) {
        fechar();
        return Falhar(erro, tr("o pacote está comprimido mais de 100 vezes"));
    }

    auto recusarCache = [&] {
        fechar();
        return Falhar(erro, tr("a pasta de cache \"%1\" não aceita arquivos").arg(cache.path()));
    };
    if (!QDir().mkpath(cache.path()))
        return recusarCache();
    // What the entries say they hold must fit, with room to spare for the file system.
    const QStorageInfo disco(cache.path());
    // Free space that is unknown (an invalid volume or a negative number) does not stop the
    // opening. The message rounds up: 1500000 bytes reads as 2 MiB.
    if (disco.isValid() && disco.bytesAvailable() >= 0 && disco.bytesAvailable() < total + 1024 * 1024) {
        fechar();
        return Falhar(erro, tr("não há espaço na pasta de cache \"%1\" para abrir o pacote (%2 MiB)")
                                .arg(cache.path())
                                .arg((total + 1024 * 1024 - 1) / (1024 * 1024)));
    }
    // Made inside the cache so that the later rename stays on one file system. The object deletes
    // the folder on any return before setAutoRemove(false).
    QTemporaryDir temporaria(cache.filePath(QStringLiteral(".abrindo-XXXXXX")));
    if (!temporaria.isValid() || temporaria.path().isEmpty())
        return recusarCache();
    const QDir destino(temporaria.path());
    std::map<QString, std::pair<QByteArray, std::int64_t>> escritos;
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_index(zip, zip_uint64_t(i), 0, &st);
        const QString nome = QString::fromUtf8(st.name);
        const QString caminho = destino.filePath(nome);
        // Folder entries are not recorded in `escritos`, so the manifest need not name them.
        if (nome.endsWith(QLatin1Char('/'))) {
            if (!QDir().mkpath(caminho))
                return recusarCache();
            continue;
        }
        zip_file_t* entrada = zip_fopen_index(zip, zip_uint64_t(i), 0);
        // Exportar writes no entries for folders, so each file's parents are made here.
        if (!QDir().mkpath(QFileInfo(caminho).absolutePath())) {
            if (entrada)
                zip_fclose(entrada);
            return recusarCache();
        }
        QFile saida(caminho);
        if (!entrada || !saida.open(QIODevice::WriteOnly)) {
            if (entrada)
                zip_fclose(entrada);
            fechar();
            return Falhar(erro, tr("a entrada \"%1\" não pôde ser aberta").arg(nome));
        }
        QCryptographicHash h(QCryptographicHash::Sha256);
        char bloco[65536];
        std::int64_t lidos = 0;
        zip_int64_t k = 0;
        bool gravou = true;
        // Never more than the entry says it holds.
        while ((k = zip_fread(entrada, bloco, sizeof bloco)) > 0) {
            lidos += k;
            if (lidos > std::int64_t(st.size)) {
                // zip_fread also gives -1 on an error, so an entry longer than declared meets the
                // same refusal below as a damaged one.
                k = -1;
                break;
            }
            if (!EscreverTudo(saida, bloco, k)) {
                gravou = false;
                break;
            }
            h.addData(QByteArrayView(bloco, k));
        }
        zip_fclose(entrada);
        // A full disk shows at the write or when the file is flushed and closed.
        gravou = gravou && saida.flush();
        saida.close();
        gravou = gravou && saida.error() == QFileDevice::NoError;
        // Tested before the length: a write that stopped early can also leave `lidos` short, and
        // the package would be blamed for a full disk.
        if (!gravou) {
            fechar();
            return Falhar(erro, tr("a entrada \"%1\" não pôde ser escrita na pasta de cache \"%2\" (disco cheio?)")
                                    .arg(nome, cache.path()));
        }
        if (k < 0 || lidos != std::int64_t(st.size)) {
            fechar();
            return Falhar(erro, tr("a entrada \"%1\" está danificada").arg(nome));
        }
        // A name that comes twice truncates the file and replaces its record, so both describe the
        // last copy.
        escritos[nome] = {h.result().toHex(), lidos};
    }
    fechar();

    // Every file the manifest names, as it says (bytes and size), and nothing it does not name.
    QFile m(destino.filePath(QLatin1String(kManifesto)));
    if (!m.open(QIODevice::ReadOnly))
        return Falhar(erro, tr("o pacote não tem manifesto"));
    // Text that is not valid JSON gives an empty object and so an empty list; the first unpacked
    // file other than the manifest then fails the reverse check below.
    const QJsonObject manifesto = QJsonDocument::fromJson(m.readAll()).object();
    std::set<QString> listados{QString::fromLatin1(kManifesto)};
    for (const QJsonValue& v : manifesto.value(QStringLiteral("arquivos")).toArray()) {
        const QJsonObject o = v.toObject();
        const QString nome = o.value(QStringLiteral("nome")).toString();
        listados.insert(nome);
        auto it = escritos.find(nome);
        const QJsonValue tamanho = o.value(QStringLiteral("tamanho"));
        // The type is tested before the conversion, because a missing size would read as 0 and
        // match an empty file.
        if (it == escritos.end() || it->second.first != o.value(QStringLiteral("sha256")).toString().toLatin1() ||
            !tamanho.isDouble() || std::int64_t(tamanho.toDouble()) != it->second.second)
            return Falhar(erro, tr("o arquivo \"%1\" do pacote não confere com o manifesto").arg(nome));
    }
    for (const auto& [nome, h] : escritos)
        if (!listados.count(nome))
            return Falhar(erro, tr("o arquivo \"%1\" do pacote não está no manifesto").arg(nome));
    if (!escritos.count(QString::fromLatin1(kArquivoLicao)))
        return Falhar(erro, tr("o pacote não tem lição"));

    // Last, and only now: the mark that the folder is whole.
    QFile completo(destino.filePath(QStringLiteral(".completo")));
    // Made inside the temporary folder, so the rename brings the files and the mark into view
    // together.
    if (!completo.open(QIODevice::WriteOnly) || !completo.flush())
        return recusarCache();
    completo.close();
    // A folder here had no mark when it was looked up, and its contents would make the rename
    // fail.
    QDir(aberto.pasta).removeRecursively();
    if (!QDir().rename(temporaria.path(), aberto.pasta))
        return Falhar(erro, tr("a pasta \"%1\" não pôde ser criada").arg(aberto.pasta));
    temporaria.setAutoRemove(false);
    AjustarCache(aberto.pasta);
    return true;
}

} // namespace PacoteLicao
