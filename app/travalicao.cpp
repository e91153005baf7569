#include "app/travalicao.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace {
bool ativas = true;
} // namespace

void TravaLicao::DefinirAtivas(bool sim) { ativas = sim; }

TravaLicao::TravaLicao() = default;
TravaLicao::~TravaLicao() = default;

QString TravaLicao::Arquivo(const QString& licao)
{
    const QFileInfo f(licao);
    return f.absoluteDir().filePath(QStringLiteral(".~lock.") + f.fileName() + QLatin1Char('#'));
}

namespace {
std::unique_ptr<QLockFile> Tentar(const QString& licao, TravaLicao::Dono* dono)
{
    auto trava = std::make_unique<QLockFile>(TravaLicao::Arquivo(licao));
    // Only a dead holder makes the lock stale, however long a lesson stays open.
    trava->setStaleLockTime(0);
    if (trava->tryLock(0))
        return trava;
    if (dono) {
        QString programa;
        trava->getLockInfo(&dono->processo, &dono->maquina, &programa);
    }
    return nullptr;
}
} // namespace

bool TravaLicao::Travar(const QString& nova, Dono* dono)
{
    const QString caminho = QFileInfo(nova).absoluteFilePath();
    if (trava && caminho == licao)
        return true;
    if (!ativas) {
        Soltar();
        licao = caminho;
        return true;
    }
    std::unique_ptr<QLockFile> t = Tentar(caminho, dono);
    // A folder that takes no files (a read-only share) has nobody's lock either.
    if (!t && trava.get() == nullptr && !QFileInfo(Arquivo(caminho)).exists()) {
        Soltar();
        licao = caminho;
        return true;
    }
    if (!t)
        return false;
    Soltar();
    trava = std::move(t);
    licao = caminho;
    return true;
}

void TravaLicao::Soltar()
{
    trava.reset();  // unlocks and removes the file
    licao.clear();
}

bool TravaLicao::EmUso(const QString& licao, Dono* dono)
{
    if (!QFileInfo::exists(Arquivo(licao)))
        return false;
    return Tentar(QFileInfo(licao).absoluteFilePath(), dono) == nullptr;
}
