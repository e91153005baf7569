#pragma once

#include <QString>
#include <functional>
#include <memory>

class CodificadorVideo;
class ComposicaoQuadro;
class TrilhaSom;
class PainelOgreQt;
class QTemporaryDir;
class QWidget;

// The window's video recording. Every frame the view draws while recording goes
// straight to the encoder (a temporary MP4, no picture files), with the text window and
// the question drawn over it and the frame's sound mixed into the film's track (the
// sound goes to memory while recording: the lesson runs at the film's clock, not the
// wall clock); at the end the user chooses where the video goes, starting in the folder
// used last time, and in which format (MP4 as it is, the older formats re-encoded at the
// chosen bit rate).
class GravacaoJanela {
public:
    GravacaoJanela(QWidget* janela, PainelOgreQt* painel);
    ~GravacaoJanela();

    // Told when the encoder stops taking frames: the recording should end.
    void DefinirAoFalhar(std::function<void()> f) { aoFalhar = std::move(f); }
    // Told of every frame recorded, with the film's length so far.
    void DefinirAoGravarQuadro(std::function<void(int quadros, double segundos)> f) { aoGravar = std::move(f); }
    // Drawn over every frame.
    void DefinirComposicao(const ComposicaoQuadro* c) { composicao = c; }
    // Told when the sound output changed (its sounds stopped) at the start and the end.
    void DefinirAoTrocarSom(std::function<void()> f) { aoTrocarSom = std::move(f); }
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
    std::unique_ptr<TrilhaSom> trilha;
    const ComposicaoQuadro* composicao = nullptr;
    std::function<void()> aoTrocarSom;
    void DevolverSom();
    double quadrosPorSegundo = 30;
    bool falhou = false;
    std::function<void()> aoFalhar;
    std::function<void(int, double)> aoGravar;
    std::function<void(const QString&)> aoSalvar;
};
