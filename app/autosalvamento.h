#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>
#include <functional>
#include <memory>

class QLockFile;

// Copies of the open lesson written now and then while it has unsaved changes, so
// that a crash or a killed program does not lose them. Each running window keeps one
// copy (a ".kzt" and a ".json" telling which lesson it is) in the user's data folder,
// never beside the author's file, and holds a lock on it while it runs; a copy whose
// lock nobody holds was left by a program that did not close cleanly.
class Autosalvamento : public QObject {
    Q_OBJECT

public:
    // A copy left behind.
    struct Copia {
        QString chave;
        QString arquivo;     // the copy's lesson file
        QString licao;       // the lesson it was made from; empty when never saved
        QString nome;        // the lesson's name
        QDateTime hora;      // when it was written
    };

    // `texto` gives the lesson's bytes under the given path (empty when it cannot be
    // written now); `pendente` tells whether there is anything to keep.
    Autosalvamento(std::function<QByteArray(const QString& licao)> texto, std::function<bool()> pendente,
                   QObject* pai = nullptr);
    ~Autosalvamento() override;

    // "autosalvamento/segundos" in the settings; 0 turns autosave off.
    static int Intervalo();
    static void DefinirIntervalo(int segundos);
    static QString Pasta();

    // Copies left by programs that ended without closing cleanly, newest first. Those
    // not newer than their own window's last save are removed on the way.
    static QList<Copia> Abandonadas();
    static void Descartar(const Copia& copia);

    // The lesson now open (empty when never saved); its copy, if any, is gone.
    void DefinirLicao(const QString& licao);
    // Continues a copy left behind as this window's own (after restoring it).
    void Adotar(const Copia& copia, const QString& licao);
    // Writes now when there is something to keep; the bytes go to the disk on another thread.
    void Salvar();
    // Removes this window's copy (the lesson was saved, or closed on purpose).
    void Remover();
    // Waits for the writes under way.
    void Aguardar();
    // The time the last copy took on this thread, in milliseconds.
    double UltimoTempo() const { return ultimoTempo; }
    QString ArquivoAtual() const;
    // Re-reads the interval from the settings.
    void Reiniciar();

signals:
    // A copy is on the disk (from the writing thread's result).
    void Salvo(const QString& arquivo);

private:
    bool Travar();

    std::function<QByteArray(const QString&)> texto;
    std::function<bool()> pendente;
    QTimer temporizador;
    QThreadPool escritor;
    QString chave;
    QString licao;
    QByteArray ultimoTexto;
    QDateTime salva;  // when this window last opened or saved its lesson
    std::unique_ptr<QLockFile> trava;
    double ultimoTempo = 0;
};
