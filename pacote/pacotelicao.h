#pragma once

// The lesson package (.kzp): one ZIP file with the lesson, every resource it uses and only
// those, and a manifest (program version, title, each file's size and SHA-256), so that a
// lesson can travel to another machine. Opening one unpacks it into a per-user cache,
// refusing archives that could write outside it or blow up.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

struct DescricaoProjeto;

namespace PacoteLicao {

inline constexpr const char* kArquivoLicao = "licao.kzt";
inline constexpr const char* kManifesto = "manifesto.json";
inline constexpr const char* kPastaRecursos = "recursos/";
// Limits of what an opened package may unpack to.
inline constexpr std::int64_t kTamanhoMaximo = 2LL * 1024 * 1024 * 1024;
inline constexpr std::int64_t kRazaoMaxima = 100;
// Below this an entry (or a whole archive) cannot blow up: small files compress unevenly.
inline constexpr std::int64_t kMinimoRazao = 64 * 1024;
// The cache's size unless the setting "pacotes/cacheMiB" says otherwise.
inline constexpr std::int64_t kCacheMiBPadrao = 2048;

// Told of the progress (files done, files in all); false cancels.
using Progresso = std::function<bool(int feitos, int total)>;

// The resource files the lesson uses, by the name the engine knows them: what goes
// into a package. Names no resource location holds are in `faltando`.
struct Recursos {
    std::map<std::string, QByteArray> arquivos;
    QStringList faltando;
};
// Reads them through the engine's resource groups: meshes, their skeletons, the scripts
// of their materials and the textures those name, sounds, the documents present.
Recursos ColetarRecursos(const DescricaoProjeto& projeto, const std::vector<std::string>& documentos);

// Writes the package to `destino` (a temporary name first, renamed when complete).
// False, with the reason, when a resource is missing, the write fails or it was cancelled.
bool Exportar(const QString& destino, const QByteArray& licao, const QString& titulo, const Recursos& recursos,
              QString* erro, const Progresso& progresso = {});

struct Aberto {
    QString pasta;           // the unpacked package
    QString licao;           // its lesson file
    QString recursos;        // its resource folder
};
// The per-user folder packages unpack into (one folder per package, named by its hash);
// empty when the system names none.
QString PastaCache();
// Its size limit (the setting, 2 GiB by default), and the trim to it: the least
// recently opened packages go first, `manter` never; unpackings a kill cut short go too.
std::int64_t TamanhoMaximoCache();
void AjustarCache(const QString& manter = {});
// The tests' seam for a disk that fills: every write of an unpacking goes through it.
using Escrita = std::function<qint64(QFile&, const char*, qint64)>;
void DefinirEscrita(Escrita escrita);
// Unpacks `arquivo` into the cache (or finds it already there) after checking every entry;
// false, with the reason and nothing left outside the cache, when the archive is refused.
// Checked before anything is written: names, links, sizes, compression ratios, free
// space; after: every write, every file's size and hash against the manifest. Only a
// whole folder is marked complete and kept.
bool Abrir(const QString& arquivo, Aberto& aberto, QString* erro);

} // namespace PacoteLicao
