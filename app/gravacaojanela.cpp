/*
 * Records the view as a film. Iniciar opens an encoder and, when it can, a sound track in a
 * temporary folder, and gives the view a callback that composes and encodes each drawn frame.
 * Terminar removes the callback, closes the track, has the encoder finish the film with it and
 * converts the result to the file the user picks. The encoder pointer doubles as the "recording"
 * flag; falhou marks a recording whose encoder refused a frame, which stays active until Terminar
 * reports it.
 */
#include "app/gravacaojanela.h"

#include "base/mensagens.h"
#include "base/pastaslembradas.h"
#include "audio/soundmanager.h"
#include "scene/painelogreqt.h"
#include "video/codificadorvideo.h"
#include "video/composicaoquadro.h"
#include "video/trilhasom.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

namespace {
QString T(const char* texto) { return QCoreApplication::translate("MainWindow", texto); }
// The film's sound track, as the display-free command makes it.
constexpr int kTaxaSom = 48000;

} // namespace

GravacaoJanela::GravacaoJanela(QWidget* janela, PainelOgreQt* painel) : janela(janela), painel(painel) {}

// Defined here, where the types held by the unique_ptr members are complete; the header only
// declares them.
GravacaoJanela::~GravacaoJanela() = default;

QString GravacaoJanela::PastaVideos()
{
    const QString filmes = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    return PastasLembradas::Inicio(PastasLembradas::Tipo::Videos, QFileInfo(filmes).isDir() ? filmes : QDir::homePath());
}

bool GravacaoJanela::Ativa() const { return codificador != nullptr; }

bool GravacaoJanela::Iniciar(double fps)
{
    // The fallback to 60 also keeps the frame callback from dividing by zero.
    quadrosPorSegundo = fps > 0 ? fps : 60.0;
    falhou = false;
    pasta = std::make_unique<QTemporaryDir>();
    codificador = std::make_unique<CodificadorVideo>();
    OpcoesCodificacao o;
    const QSize tamanho = painel->TamanhoVideo();
    o.largura = tamanho.width();
    o.altura = tamanho.height();
    o.quadrosPorSegundo = quadrosPorSegundo;
    // While the lesson plays the encoder must keep up; the picture stays near lossless.
    o.preset = QStringLiteral("veryfast");
    o.qualidade = 18;
    // The encoder is not started without a folder, and the same test then picks which reason to
    // show.
    if (!pasta->isValid() || !codificador->Iniciar(pasta->filePath(QStringLiteral("gravacao.mp4")), o)) {
        const QString motivo = pasta->isValid() ? codificador->Erro() : T("não há uma pasta temporária");
        codificador.reset();
        pasta.reset();
        Mensagens::Aviso(T("Gravação de vídeo"), T("O vídeo não pode ser gravado: ") + motivo + QLatin1Char('.'));
        return false;
    }
    // The frame's sound from now on goes into the film.
    SoundManager* som = SoundManager::getSingletonPtr();
    // If the switch or the track fails, the film is still recorded, without sound.
    if (som && som->TrocarSaida(kTaxaSom)) {
        trilha = std::make_unique<TrilhaSom>();
        if (!trilha->Abrir(pasta->filePath(QStringLiteral("som.wav")), som, quadrosPorSegundo))
            trilha.reset();
    }
    if (som && aoTrocarSom)
        aoTrocarSom();
    painel->DefinirAoGravarQuadro([this](unsigned char* rgb, int largura, int altura) {
        // Frames that arrive between a failure and the queued aoFalhar are dropped here.
        if (falhou || !codificador)
            return;
        if (composicao)
            composicao->Desenhar(rgb, largura, altura);
        // Without its sound the film would be silent from here on: the track is dropped whole.
        if (trilha && !trilha->Quadro(codificador->Quadros()))
            trilha.reset();
        if (!codificador->EscreverQuadro(rgb)) {
            falhou = true;
            // Not from inside the frame being drawn.
            if (aoFalhar)
                QTimer::singleShot(0, janela, aoFalhar);
            return;
        }
        // The length comes from the count: 90 frames at 30 per second are 3 seconds, however long
        // they took to draw.
        if (aoGravar)
            aoGravar(codificador->Quadros(), codificador->Quadros() / quadrosPorSegundo);
    });
    // Switched on last, when the encoder and the callback are ready for the first frame.
    painel->DefinirGravacao(true, tamanho);
    return true;
}

void GravacaoJanela::DevolverSom()
{
    SoundManager* som = SoundManager::getSingletonPtr();
    if (som && som->SaidaEmMemoria()) {
        som->TrocarSaida(0);
        if (aoTrocarSom)
            aoTrocarSom();
    }
}

void GravacaoJanela::Terminar(int taxaBits)
{
    painel->DefinirGravacao(false);
    painel->DefinirAoGravarQuadro({});
    if (!codificador)
        return;
    // The locals own the recording from here on: Ativa() is already false while the dialogs below
    // run, and each return removes the temporary folder.
    std::unique_ptr<CodificadorVideo> c = std::move(codificador);
    std::unique_ptr<QTemporaryDir> p = std::move(pasta);
    std::unique_ptr<TrilhaSom> t = std::move(trilha);
    DevolverSom();
    const QString gravado = c->Saida();
    // The track is closed before its path goes to Concluir; an empty path stands for a film
    // without sound.
    const bool comSom = t && t->Fechar();
    if (falhou || !c->Concluir(comSom ? t->Caminho() : QString())) {
        Mensagens::Aviso(T("Gravação de vídeo"), T("O vídeo não foi criado: ") + c->Erro());
        return;
    }
    const QString filtros = T("Vídeo MP4 (*.mp4);;Vídeo AVI (*.avi);;Vídeo MPEG (*.mpeg);;Vídeo WMV (*.wmv);;"
                              "Vídeo FLV (*.flv)");
    QString destino =
        Mensagens::ArquivoSalvar(janela, T("Salvar vídeo"), QDir(PastaVideos()).filePath(QStringLiteral("video.mp4")),
                                 filtros);
    if (destino.isEmpty())
        return;
    static const QStringList formatos = {QStringLiteral("mp4"), QStringLiteral("avi"), QStringLiteral("mpeg"),
                                         QStringLiteral("wmv"), QStringLiteral("flv")};
    // "aula.AVI" is kept as typed, while "aula.1" becomes "aula.1.mp4".
    if (!formatos.contains(QFileInfo(destino).suffix().toLower()))
        destino += QStringLiteral(".mp4");
    destino = QFileInfo(destino).absoluteFilePath();
    PastasLembradas::Lembrar(PastasLembradas::Tipo::Videos, destino);

    // At least 1, because a range of 0 to 0 would turn the bar into a busy indicator.
    const int quadros = std::max(1, c->Quadros());
    QProgressDialog progresso(T("Salvando o vídeo '") + QDir::toNativeSeparators(destino) + QStringLiteral("'..."),
                              QString(), 0, quadros, janela);
    progresso.setWindowTitle(T("Gravação de vídeo"));
    progresso.setMinimumDuration(500);
    progresso.setWindowModality(Qt::WindowModal);
    QString erro;
    const bool ok = CodificadorVideo::Converter(gravado, destino, taxaBits, &erro,
                                                [&](int n) { progresso.setValue(std::min(quadros, n)); });
    progresso.reset();
    const QString nome = QDir::toNativeSeparators(destino);
    if (!ok) {
        Mensagens::Aviso(T("Gravação de vídeo"), T("O vídeo '") + nome + T("' não foi criado: ") + erro);
        return;
    }
    if (aoSalvar)
        aoSalvar(destino);
    Mensagens::Informacao(T("Gravação de vídeo"), T("O vídeo '") + nome + T("' foi criado com sucesso."));
}
