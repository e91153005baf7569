/*
 * Starts external programs through QProcess, either handing back the running process (Iniciar) or
 * waiting for its end in a local event loop and answering with a Resultado (Executar,
 * ExecutarLimitado). These three first append the call to the innermost live Gravador, if any. The
 * two that wait keep one order: connect the signals, start, allow ten seconds for the start, run
 * the loop, then collect output still unread. The current recorder is a plain global without a
 * lock, so recorders and calls belong on one thread.
 */
#include "base/processos.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <csignal>
#include <sys/prctl.h>
#include <sys/resource.h>

namespace Processos {

namespace {
// Its messages follow the interface's language.
QString T(const char* texto) { return QCoreApplication::translate("Processos", texto); }
Gravador* gravadorAtual = nullptr;
}

// Recorders nest like a stack: each keeps the one it covers and puts it back when destroyed, so
// they must die in the reverse order of their creation.
Gravador::Gravador() : anterior(gravadorAtual) { gravadorAtual = this; }
Gravador::~Gravador() { gravadorAtual = anterior; }
Gravador* Gravador::Atual() { return gravadorAtual; }

// The list is in order of preference. A path comes back as it was given, a bare name as the full
// path found; an empty answer may go straight to the functions below, which report it as a program
// not found.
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
    // Recorded before the empty name is refused, so a test also sees the call for a missing
    // program.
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
    // On failure the message is copied first, because returning destroys the QProcess, which also
    // kills a child still starting.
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
    // The loop is the context of these connections and is destroyed before the process, so no
    // lambda runs while the process is being torn down.
    QObject::connect(&processo, &QProcess::readyRead, &laco, [&] {
        const QString parte = QString::fromLocal8Bit(processo.readAll());
        r.saida += parte;
        if (progresso)
            progresso(parte);
    });
    QObject::connect(&processo, &QProcess::finished, &laco, &QEventLoop::quit);
    // A failed start has no finished signal after it; a crash emits both, and finished ends the
    // loop.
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

Resultado ExecutarLimitado(const QString& programa, const QStringList& argumentos, const QString& pasta,
                           const Limites& limites, const std::function<bool(const QByteArray&)>& dados)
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
    // Between fork and exec only async-signal-safe calls: setrlimit and prctl are.
    processo.setChildProcessModifier([limites] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
#if !defined(__SANITIZE_ADDRESS__)
        // The address sanitizer reserves terabytes of shadow: a limit would stop it at once.
        if (limites.memoria > 0) {
            // Soft and hard limits are equal, so an unprivileged program cannot raise its own
            // again.
            const rlimit l{rlim_t(limites.memoria), rlim_t(limites.memoria)};
            ::setrlimit(RLIMIT_AS, &l);
        }
#endif
        if (limites.segundosCpu > 0) {
            // With segundosCpu at 10, SIGXCPU comes at 10 s and SIGKILL at 15 s of processor time.
            const rlimit l{rlim_t(limites.segundosCpu), rlim_t(limites.segundosCpu) + 5};
            ::setrlimit(RLIMIT_CPU, &l);
        }
        if (limites.pilha > 0) {
            const rlimit l{rlim_t(limites.pilha), rlim_t(limites.pilha)};
            ::setrlimit(RLIMIT_STACK, &l);
        }
    });
    QEventLoop laco;
    bool cancelado = false;
    QObject::connect(&processo, &QProcess::readyReadStandardOutput, &laco, [&] {
        const QByteArray parte = processo.readAllStandardOutput();
        // After the first false answer dados is not called again: output still arriving is read
        // and dropped until finished ends the loop.
        if (!cancelado && dados && !dados(parte)) {
            cancelado = true;
            processo.kill();
        }
    });
    QObject::connect(&processo, &QProcess::readyReadStandardError, &laco,
                     [&] { r.saida += QString::fromLocal8Bit(processo.readAllStandardError()); });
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
    // A quit() before exec() is lost, so if the program already ended during waitForStarted the
    // loop would wait for ever; the state test skips it.
    if (processo.state() != QProcess::NotRunning)
        laco.exec();
    if (const QByteArray resto = processo.readAllStandardOutput(); !resto.isEmpty() && !cancelado && dados)
        dados(resto);
    r.saida += QString::fromLocal8Bit(processo.readAllStandardError());
    r.terminou = processo.exitStatus() == QProcess::NormalExit;
    // On a crash the toolkit keeps the signal where the exit code would be.
    r.codigo = r.terminou ? processo.exitCode() : -1;
    // A program ended by SIGKILL, as after a cancel, gives terminou false, codigo -1 and sinal 9.
    r.sinal = r.terminou ? 0 : processo.exitCode();
    if (!r.terminou)
        r.erro = cancelado ? T("cancelado") : processo.errorString();
    return r;
}

} // namespace Processos
