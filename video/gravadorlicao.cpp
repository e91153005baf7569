/*
 * Renders a lesson to video by advancing Ogre with a fixed time step, so the result does not
 * depend on how fast the machine draws. Gravar sets up the capture target, the encoder and, when
 * there is sound, a temporary WAV. Its lambda emitir then carries one picture through capture,
 * overlay, encoder and sound track, and the loop alternates rendering with emitir until playback
 * stops or the limit is reached. The WAV is closed before the encoder receives its path.
 */
#include "video/gravadorlicao.h"

#include "audio/soundmanager.h"
#include "playback/controladorprojeto.h"
#include "project/passo.h"
#include "scene/alvocaptura.h"
#include "video/composicaoquadro.h"
#include "video/trilhasom.h"

#include <Ogre.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cmath>
#include <vector>

namespace {
QString tr(const char* texto) { return QCoreApplication::translate("GravadorLicao", texto); }

} // namespace

GravadorLicao::GravadorLicao(ControladorProjeto* controlador, Ogre::Camera* camera, const Ogre::ColourValue& fundo)
    : controlador(controlador), camera(camera), fundo(fundo)
{
}

// Steps of 4 s and 6 s, the first with a conditional transition and a question wait of 3 s, give 4
// + 3 + 6 = 13 s.
double GravadorLicao::Duracao(const ControladorProjeto& c)
{
    double total = 0;
    for (int i = 0; i < c.Documento().NumeroPassos(); ++i) {
        if (const Passo* p = c.Documento().ObterPasso(i))
            total += p->Duracao();
        // A question held at the end of a conditional step (films).
        if (const Transicao* t = c.Documento().ObterTransicao(i); t && t->Tipo() == TransicaoCondicional)
            total += c.EsperaPergunta();
    }
    return total;
}

bool GravadorLicao::Gravar(const QString& saida, const OpcoesCodificacao& opcoes, const Progresso& progresso)
{
    quadros = 0;
    erro.clear();
    if (!controlador || !camera || !controlador->Documento().PassoAtual()) {
        erro = tr("a lição não tem passos");
        return false;
    }
    // Negative sizes become 0 before the cast, since -1 as an unsigned value would ask for an
    // enormous target.
    AlvoCaptura alvo(camera, Ogre::uint(std::max(0, opcoes.largura)), Ogre::uint(std::max(0, opcoes.altura)), fundo);
    CodificadorVideo codificador;
    if (!codificador.Iniciar(saida, opcoes)) {
        erro = codificador.Erro();
        return false;
    }
    // The encoder is already running here, so giving up from this point on has to cancel it as
    // well.
    if (!alvo.Valido()) {
        codificador.Cancelar();
        erro = tr("a vista não pôde ser desenhada fora da tela");
        return false;
    }

    SoundManager* som = SoundManager::getSingletonPtr();
    comSom = som && som->SaidaEmMemoria();
    // The folder is deleted when this object goes out of scope, so the WAV outlives the call to
    // Concluir. Being declared before trilha, it is also destroyed after it.
    QTemporaryDir pastaSom;
    TrilhaSom trilha;
    if (comSom && !(pastaSom.isValid() &&
                    trilha.Abrir(pastaSom.filePath(QStringLiteral("som.wav")), som, opcoes.quadrosPorSegundo))) {
        codificador.Cancelar();
        erro = tr("não há onde guardar o som do vídeo");
        return false;
    }

    const double fps = opcoes.quadrosPorSegundo;
    const double duracao = Duracao(*controlador);
    // Only an estimate for the progress report: 10 s at 30 frames per second gives 300. The
    // minimum of 1 avoids dividing by zero for an empty duration.
    const double quadrosPrevistos = limite > 0 ? double(limite) : std::max(1.0, duracao * fps);
    std::vector<unsigned char> imagem(size_t(opcoes.largura) * size_t(opcoes.altura) * 3);
    QElapsedTimer relogio;
    relogio.start();
    int passoMostrado = -1;

    // One frame of the film: the view as it is now, and the sound of its frame time.
    auto emitir = [&]() -> bool {
        if (continuar && !continuar()) {
            codificador.Cancelar();
            erro = tr("interrompido");
            return false;
        }
        if (!alvo.Capturar(imagem.data(), Ogre::PF_BYTE_RGB, size_t(opcoes.largura) * 3)) {
            codificador.Cancelar();
            erro = tr("a vista não pôde ser lida");
            return false;
        }
        if (composicao)
            composicao->Desenhar(imagem.data(), opcoes.largura, opcoes.altura);
        if (!codificador.EscreverQuadro(imagem.data())) {
            erro = codificador.Erro();
            return false;
        }
        // quadros is still this frame's index, counted from 0, so it must be increased only after
        // the sound is written.
        if (comSom && !trilha.Quadro(quadros)) {
            codificador.Cancelar();
            erro = tr("o som do vídeo não pôde ser escrito");
            return false;
        }
        ++quadros;
        const int passo = controlador->Documento().IndicePassoAtual();
        // Reports at a change of step and at every 30th frame. The initial -1 in passoMostrado
        // makes the first frame report too.
        if (progresso && (passo != passoMostrado || quadros % 30 == 0)) {
            passoMostrado = passo;
            const double segundos = std::max(1e-3, relogio.nsecsElapsed() / 1e9);
            progresso(passo + 1, controlador->Documento().NumeroPassos(), std::min(1.0, quadros / quadrosPrevistos),
                      quadros / segundos);
        }
        return true;
    };

    // Captured before any time is advanced; the loop below renders first and captures afterwards.
    // This frame counts towards the limit, so a limit of 1 never enters the loop.
    if (!emitir())
        return false;
    Ogre::Root& root = Ogre::Root::getSingleton();
    const Ogre::Real dt = Ogre::Real(1.0 / fps);
    while (controlador->EstadoReproducao() != ControladorProjeto::Parado && (limite <= 0 || quadros < limite)) {
        const int antes = controlador->Documento().IndicePassoAtual();
        root.renderOneFrame(dt);
        if (controlador->EstadoReproducao() == ControladorProjeto::Parado)
            break;
        // The hand-over frame: the old step was already shown at its end.
        if (controlador->Documento().IndicePassoAtual() != antes)
            continue;
        // Frames skipped above advance neither quadros nor the sound track, which keeps both in
        // step.
        if (!emitir())
            return false;
    }
    if (comSom && !trilha.Fechar()) {
        codificador.Cancelar();
        erro = tr("o som do vídeo não pôde ser escrito");
        return false;
    }
    // Reports a full share even when the limit ended the film early or the estimate was too high.
    if (progresso)
        progresso(controlador->Documento().NumeroPassos(), controlador->Documento().NumeroPassos(), 1.0,
                  quadros / std::max(1e-3, relogio.nsecsElapsed() / 1e9));
    if (!codificador.Concluir(comSom ? trilha.Caminho() : QString())) {
        erro = codificador.Erro();
        return false;
    }
    return true;
}
