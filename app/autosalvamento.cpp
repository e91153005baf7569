#include "app/autosalvamento.h"

#include "base/preferencias.h"
#include "project/arquivoprojeto.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>
#include <algorithm>

namespace {
const QString kIntervalo = QStringLiteral("autosalvamento/segundos");
constexpr int kIntervaloPadrao = 120;
// Playing, loading or a dialog put the copy off; it is tried again this much later.
constexpr int kNovaTentativa = 5000;

QString Caminho(const QString& chave, const char* extensao)
{
    return QDir(Autosalvamento::Pasta()).filePath(chave + QLatin1String(extensao));
}

QByteArray Descricao(const QString& licao, const QString& nome, const QDateTime& hora, const QDateTime& salva)
{
    QJsonObject o;
    o[QStringLiteral("licao")] = licao;
    o[QStringLiteral("nome")] = nome;
    o[QStringLiteral("hora")] = hora.toString(Qt::ISODateWithMs);
    if (salva.isValid())
        o[QStringLiteral("salva")] = salva.toString(Qt::ISODateWithMs);
    return QJsonDocument(o).toJson();
}
} // namespace

Autosalvamento::Autosalvamento(std::function<QByteArray(const QString&)> texto_, std::function<bool()> pendente_,
                               QObject* pai)
    : QObject(pai), texto(std::move(texto_)), pendente(std::move(pendente_))
{
    // One write at a time, in order: a later copy never lands under an earlier one.
    escritor.setMaxThreadCount(1);
    connect(&temporizador, &QTimer::timeout, this, &Autosalvamento::Salvar);
    Reiniciar();
}

Autosalvamento::~Autosalvamento()
{
    Aguardar();
}

int Autosalvamento::Intervalo()
{
    return std::max(0, Preferencias().value(kIntervalo, kIntervaloPadrao).toInt());
}

void Autosalvamento::DefinirIntervalo(int segundos)
{
    Preferencias().setValue(kIntervalo, std::max(0, segundos));
}

QString Autosalvamento::Pasta()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Quorvane/recuperacao"));
}

void Autosalvamento::Reiniciar()
{
    const int segundos = Intervalo();
    temporizador.stop();
    if (segundos > 0)
        temporizador.start(segundos * 1000);
}

QList<Autosalvamento::Copia> Autosalvamento::Abandonadas()
{
    QList<Copia> copias;
    const QDir pasta(Pasta());
    for (const QFileInfo& f : pasta.entryInfoList({QStringLiteral("*.json")}, QDir::Files)) {
        Copia c;
        c.chave = f.completeBaseName();
        c.arquivo = Caminho(c.chave, ".kzt");
        // A copy whose window still runs is that window's business.
        QLockFile trava(Caminho(c.chave, ".lock"));
        // Only a dead owner makes a lock stale, however long a window has been open.
        trava.setStaleLockTime(0);
        if (!trava.tryLock(0))
            continue;
        QFile json(f.absoluteFilePath());
        const QJsonObject o =
            json.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(json.readAll()).object() : QJsonObject();
        c.licao = o.value(QStringLiteral("licao")).toString();
        c.nome = o.value(QStringLiteral("nome")).toString();
        c.hora = QDateTime::fromString(o.value(QStringLiteral("hora")).toString(), Qt::ISODateWithMs);
        const QDateTime salva = QDateTime::fromString(o.value(QStringLiteral("salva")).toString(), Qt::ISODateWithMs);
        const QFileInfo copia(c.arquivo);
        trava.unlock();
        // Nothing to offer: no copy, or its window saved the lesson after it. The lesson
        // file's own date says nothing: another program may have saved it meanwhile.
        if (!copia.isFile() || (salva.isValid() && c.hora.isValid() && salva >= c.hora)) {
            Descartar(c);
            continue;
        }
        if (!c.hora.isValid())
            c.hora = copia.lastModified();
        copias << c;
    }
    std::sort(copias.begin(), copias.end(), [](const Copia& a, const Copia& b) { return a.hora > b.hora; });
    return copias;
}

void Autosalvamento::Descartar(const Copia& copia)
{
    for (const char* e : {".kzt", ".json", ".lock"})
        QFile::remove(Caminho(copia.chave, e));
}

bool Autosalvamento::Travar()
{
    if (trava)
        return true;
    if (!QDir().mkpath(Pasta()))
        return false;
    if (chave.isEmpty())
        chave = QUuid::createUuid().toString(QUuid::WithoutBraces);
    auto nova = std::make_unique<QLockFile>(Caminho(chave, ".lock"));
    // Never stale while this process lives: the lock is checked by its process id.
    nova->setStaleLockTime(0);
    if (!nova->tryLock(0))
        return false;
    trava = std::move(nova);
    return true;
}

QString Autosalvamento::ArquivoAtual() const
{
    return chave.isEmpty() ? QString() : Caminho(chave, ".kzt");
}

void Autosalvamento::DefinirLicao(const QString& licao_)
{
    Remover();
    licao = licao_;
    salva = QDateTime::currentDateTime();
}

void Autosalvamento::Adotar(const Copia& copia, const QString& licao_)
{
    Remover();
    chave = copia.chave;
    licao = licao_;
    if (!Travar())
        chave.clear();
}

void Autosalvamento::Salvar()
{
    if (!pendente || !pendente())
        return;
    QElapsedTimer relogio;
    relogio.start();
    const QByteArray bytes = texto(licao);
    ultimoTempo = relogio.nsecsElapsed() / 1e6;
    if (bytes.isEmpty()) {
        // Not now (playing, loading, a modal dialog): soon, not a whole interval later.
        if (temporizador.isActive())
            temporizador.start(std::min(temporizador.interval(), kNovaTentativa));
        return;
    }
    Reiniciar();
    if (bytes == ultimoTexto || !Travar())
        return;
    ultimoTexto = bytes;
    const QString arquivo = Caminho(chave, ".kzt");
    const QString json = Caminho(chave, ".json");
    const QByteArray descricao =
        Descricao(licao, licao.isEmpty() ? QString() : ArquivoProjeto::NomeDoCaminho(licao), QDateTime::currentDateTime(),
                  salva);
    escritor.start([this, arquivo, json, bytes, descricao] {
        // The lesson first: its old copy stays whole until the new one is complete,
        // and the description never names a copy that is not there.
        if (!ArquivoProjeto::Gravar(arquivo, bytes))
            return;
        QSaveFile f(json);
        if (f.open(QIODevice::WriteOnly) && f.write(descricao) == descricao.size() && f.commit())
            QMetaObject::invokeMethod(this, [this, arquivo] { emit Salvo(arquivo); }, Qt::QueuedConnection);
    });
}

void Autosalvamento::Remover()
{
    Aguardar();
    ultimoTexto.clear();
    if (chave.isEmpty())
        return;
    QFile::remove(Caminho(chave, ".kzt"));
    QFile::remove(Caminho(chave, ".json"));
    trava.reset();  // unlocks and removes the lock file
    chave.clear();
}

void Autosalvamento::Aguardar()
{
    escritor.waitForDone();
}
