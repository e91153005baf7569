#pragma once

// Every external program the application starts goes through here: with an argument
// list, never a shell. Tests install a recorder that keeps each call.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QProcess;

namespace Processos {

struct Resultado {
    bool iniciou = false;  // the program was found and started
    int codigo = -1;       // its exit code, when it started and ended normally
    bool terminou = false; // it ended by itself (not crashed or killed)
    QString erro;          // why it did not start or did not end well
    QString saida;         // what it wrote to its standard error and output
    int sinal = 0;         // the signal that ended it, when it did not end by itself
};

// What a program run on an untrusted file may take; 0 is no limit.
struct Limites {
    qint64 memoria = 0;     // bytes of address space
    int segundosCpu = 0;    // processor time; past it the program gets SIGXCPU, then SIGKILL
    qint64 pilha = 0;       // bytes of stack of its main thread
};

// Runs `programa` with `argumentos` in `pasta` and waits for it, keeping the event
// loop running; `progresso` is told of every piece of output while it runs.
Resultado Executar(const QString& programa, const QStringList& argumentos, const QString& pasta,
                   const std::function<void(const QString&)>& progresso = {});

// Runs `programa` with its resources limited, dying with this process, and waits for it
// with the event loop running. Its standard output goes, piece by piece, to `dados` (a
// false answer kills it: a cancel); its error output ends in `saida`.
Resultado ExecutarLimitado(const QString& programa, const QStringList& argumentos, const QString& pasta,
                           const Limites& limites, const std::function<bool(const QByteArray&)>& dados);

// Starts `programa` with `argumentos` in `pasta` and returns at once, with its standard
// input open for the caller to write (a stream fed to an encoder). Its output is dropped
// and its error output goes to `arquivoErros`, so that neither can fill a pipe and stall
// it. Null, with `erro` told why, when it cannot start.
std::unique_ptr<QProcess> Iniciar(const QString& programa, const QStringList& argumentos, const QString& pasta,
                                  const QString& arquivoErros, QString* erro);

// The first program of the list that exists (a path) or is on the PATH (a bare name); empty when none.
QString Localizar(const QStringList& candidatos);

struct Chamada {
    QString programa;
    QStringList argumentos;
    QString pasta;
};

// While one exists, every Executar and Iniciar call is recorded (and still run, unless
// `simular`; Iniciar is always run).
class Gravador {
public:
    Gravador();
    ~Gravador();
    Gravador(const Gravador&) = delete;
    Gravador& operator=(const Gravador&) = delete;

    QList<Chamada> chamadas;
    bool simular = false;      // do not run: answer with `resultado`
    Resultado resultado;

    static Gravador* Atual();

private:
    Gravador* anterior;
};

} // namespace Processos
