#pragma once

// A lesson open for editing is locked, as office programs do, by a file beside it
// (".~lock.<name>#", with the process, host and program that hold it), so that a second
// program opening it knows who has it instead of overwriting that one's work.

#include <QString>
#include <memory>

class QLockFile;

class TravaLicao {
public:
    struct Dono {
        qint64 processo = 0;
        QString maquina;
    };

    TravaLicao();
    ~TravaLicao();
    TravaLicao(const TravaLicao&) = delete;
    TravaLicao& operator=(const TravaLicao&) = delete;

    static QString Arquivo(const QString& licao);
    // Takes the lock on `licao`, giving up the one held before. False, with who holds it,
    // when another running program does (a lock whose program died is taken over).
    bool Travar(const QString& licao, Dono* dono = nullptr);
    void Soltar();
    const QString& Licao() const { return licao; }
    // Whether another running program holds `licao`.
    static bool EmUso(const QString& licao, Dono* dono = nullptr);
    // Test programs run side by side on the same demo lesson: they take no locks unless a
    // test turns them on (the window then behaves as the program does).
    static void DefinirAtivas(bool ativas);

private:
    std::unique_ptr<QLockFile> trava;
    QString licao;
};
