#pragma once

#include <QString>
#include <functional>
#include <memory>

class CodificadorVideo;
class PainelOgreQt;
class QTemporaryDir;
class QWidget;

// The window's video recording. Every frame the view draws while recording goes
// straight to the encoder (a temporary MP4, no picture files); at the end the user
// chooses where the video goes, starting in the folder used last time, and in which
// format (MP4 as it is, the older formats re-encoded at the chosen bit rate).
class GravacaoJanela {
public:
    GravacaoJanela(QWidget* janela, PainelOgreQt* painel);
    ~GravacaoJanela();

    // Told when the encoder stops taking frames: the recording should end.
    void DefinirAoFalhar(std::function<void()> f) { aoFalhar = std::move(f); }
    // Told of every frame recorded, with the film's length so far.
    void DefinirAoGravarQuadro(std::function<void(int quadros, double segundos)> f) { aoGravar = std::move(f); }
    // Told of the video's path once it is in place.
    void DefinirAoSalvar(std::function<void(const QString& arquivo)> f) { aoSalvar = std::move(f); }

    // Starts the encoder at the view's size; false (said so) when it cannot.
    bool Iniciar(double quadrosPorSegundo);
    // From Iniciar to Terminar, even after the encoder failed (Terminar says so).
    bool Ativa() const;
    // Ends the recording: the video is finished, placed where the user says, reported.
    void Terminar(int taxaBits);

    // Where the last video went (remembered between runs).
    static QString PastaVideos();

private:
    QWidget* janela;
    PainelOgreQt* painel;
    std::unique_ptr<CodificadorVideo> codificador;
    std::unique_ptr<QTemporaryDir> pasta;
    double quadrosPorSegundo = 30;
    bool falhou = false;
    std::function<void()> aoFalhar;
    std::function<void(int, double)> aoGravar;
    std::function<void(const QString&)> aoSalvar;
};
