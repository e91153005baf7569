#include "base/processos.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace Processos {

namespace {
// Its messages follow the interface's language.
QString T(const char* texto) { return QCoreApplication::translate("Processos", texto); }
Gravador* gravadorAtual = nullptr;
}

Gravador::Gravador() : anterior(gravadorAtual) { gravadorAtual = this; }
Gravador::~Gravador() { gravadorAtual = anterior; }
Gravador* Gravador::Atual() { return gravadorAtual; }

QString Localizar(const QStringList& candidatos)
{
    for (const QString& c : candidatos) {
        if (c.contains(QLatin1Char('/'))) {
            const QFileInfo f(c);
            if (f.exists() && f.isFile())
                return c;
        } else if (const QString achado = QStandardPaths::findExecutable(c); !achado.isEmpty()) {
            return achado;
        }
    }
    return {};
}

std::unique_ptr<QProcess> Iniciar(const QString& programa, const QStringList& argumentos, const QString& pasta,
                                  const QString& arquivoErros, QString* erro)
{
    if (Gravador* g = gravadorAtual)
        g->chamadas.append({programa, argumentos, pasta});
    if (programa.isEmpty()) {
        if (erro)
            *erro = T("programa não encontrado");
        return nullptr;
    }
    auto processo = std::make_unique<QProcess>();
    processo->setProgram(programa);
    processo->setArguments(argumentos);
    processo->setWorkingDirectory(pasta);
    processo->setStandardOutputFile(QProcess::nullDevice());
    processo->setStandardErrorFile(arquivoErros.isEmpty() ? QProcess::nullDevice() : arquivoErros);
    processo->start();
    if (!processo->waitForStarted(10000)) {
        if (erro)
            *erro = processo->errorString();
        return nullptr;
    }
    return processo;
}

Resultado Executar(const QString& programa, const QStringList& argumentos, const QString& pasta,
                   const std::function<void(const QString&)>& progresso)
{
    if (Gravador* g = gravadorAtual) {
        g->chamadas.append({programa, argumentos, pasta});
        if (g->simular)
            return g->resultado;
    }
    Resultado r;
    if (programa.isEmpty()) {
        r.erro = T("programa não encontrado");
        return r;
    }
    QProcess processo;
    processo.setProgram(programa);
    processo.setArguments(argumentos);
    processo.setWorkingDirectory(pasta);
    processo.setProcessChannelMode(QProcess::MergedChannels);
    QEventLoop laco;
    QObject::connect(&processo, &QProcess::readyRead, &laco, [&] {
        const QString parte = QString::fromLocal8Bit(processo.readAll());
        r.saida += parte;
        if (progresso)
            progresso(parte);
    });
    QObject::connect(&processo, &QProcess::finished, &laco, &QEventLoop::quit);
    QObject::connect(&processo, &QProcess::errorOccurred, &laco, [&](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            laco.quit();
    });
    processo.start();
    if (!processo.waitForStarted(10000)) {
        r.erro = processo.errorString();
        return r;
    }
    r.iniciou = true;
    // The window keeps painting while the program works.
    if (processo.state() != QProcess::NotRunning)
        laco.exec();
    r.saida += QString::fromLocal8Bit(processo.readAll());
    r.terminou = processo.exitStatus() == QProcess::NormalExit;
    r.codigo = processo.exitCode();
    if (!r.terminou)
        r.erro = processo.errorString();
    return r;
}

} // namespace Processos
