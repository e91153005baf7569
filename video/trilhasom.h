#pragma once

#include <QFile>
#include <QString>
#include <vector>

class SoundManager;

// A film's sound track: what the sound manager mixes into memory, a video frame's worth
// at a time, written to a 16-bit stereo WAV that the encoder takes at the end.
class TrilhaSom {
public:
    // False when the file cannot be written or the manager does not mix into memory.
    bool Abrir(const QString& caminho, SoundManager* som, double quadrosPorSegundo);
    // The sound of frame n (from 0): whole samples, the remainders carried, so the track
    // ends with the picture.
    bool Quadro(int n);
    bool Fechar();
    const QString& Caminho() const { return caminho; }

private:
    bool Cabecalho(quint32 dados);

    QFile arquivo;
    QString caminho;
    SoundManager* som = nullptr;
    double fps = 30;
    int taxa = 0;
    qint64 bytes = 0;
    std::vector<short> amostras;
};
