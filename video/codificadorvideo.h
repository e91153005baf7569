#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QProcess;
class QTemporaryDir;

// How a video is encoded.
struct OpcoesCodificacao {
    int largura = 1280;
    int altura = 720;
    double quadrosPorSegundo = 30;
    // H.264's constant rate factor: 0 lossless, 51 worst; 20 looks clean at 720p.
    int qualidade = 20;
    QString preset = QStringLiteral("medium");
    // Containers other than MP4 are encoded with the container's usual codec at this
    // bit rate, in kilobits a second.
    int taxaBits = 3000;
};

// One video file made by ffmpeg from raw RGB frames written to its standard input:
// no picture ever touches the disk. The file is written under a temporary name beside
// the output and takes the output's name only when it is complete; a failure or a
// cancel leaves nothing behind. An optional sound track (a WAV) is added at the end.
class CodificadorVideo {
public:
    CodificadorVideo();
    ~CodificadorVideo();
    CodificadorVideo(const CodificadorVideo&) = delete;
    CodificadorVideo& operator=(const CodificadorVideo&) = delete;

    // The encoder program: the first of ./ffmpeg/ffmpeg.exe, ./ffmpeg/ffmpeg and ffmpeg on the PATH.
    static QString Programa();
    // Whether the name is a lesson's or a package's (never an output of the encoder).
    static bool ELicao(const QString& arquivo);
    // Removes the partial films a killed program left beside `saida` (their process gone).
    static void RemoverSobras(const QString& saida);
    // The arguments that encode frames of these options from standard input into `arquivo`.
    static QStringList Argumentos(const OpcoesCodificacao& opcoes, const QString& arquivo);

    // Starts the encoder for `saida` (its extension chooses the container). False, with
    // Erro() saying why, when there is no encoder or the output's folder takes no file.
    bool Iniciar(const QString& saida, const OpcoesCodificacao& opcoes);
    // One frame: largura × altura × 3 bytes, rows from the top. Blocks while the encoder
    // is behind. False when the encoder has gone (Erro() says why).
    bool EscreverQuadro(const unsigned char* rgb);
    int Quadros() const { return quadros; }
    // Ends the stream, waits for the encoder, adds the sound track when `somWav` names
    // one, and gives the file its name. False (and no file) on any failure.
    bool Concluir(const QString& somWav = {});
    // Stops the encoder and removes what it wrote.
    void Cancelar();

    // A finished video as `destino` (its extension chooses the container): moved when it
    // already is in that container, otherwise re-encoded (containers other than MP4 get
    // their usual codec at `taxaBits` kilobits a second); written under a temporary name
    // and renamed when whole. `progresso` is told of each
    // frame number reached. False, with `erro` told why, on failure (and no file).
    static bool Converter(const QString& origem, const QString& destino, int taxaBits, QString* erro,
                          const std::function<void(int quadro)>& progresso = {});

    const QString& Erro() const { return erro; }
    const QString& Saida() const { return saida; }

private:
    QString UltimasLinhasDoCodificador() const;
    bool Falhar(const QString& motivo);

    std::unique_ptr<QProcess> processo;
    std::unique_ptr<QTemporaryDir> temporaria;
    QString programa;
    QString saida;
    QString parcial;
    qint64 bytesQuadro = 0;
    int quadros = 0;
    QString erro;
};
