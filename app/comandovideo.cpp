/*
 * Records a lesson into a video file with nobody at the screen. ExecutarComandoVideo has the
 * arguments parsed, opens the lesson in a player of its own, bundles that player's parts in a
 * PecasFilme and hands them to GerarVideo, which drives playback at a fixed frame time while a
 * GravadorLicao writes the frames. GerarVideo notes the mode, the question wait and the view's
 * drawing state first and puts them back afterwards, so it also suits a player that stays in use.
 * A signal only raises a flag, which the recorder learns of through the `continuar` callback.
 */
#include "app/comandovideo.h"

#include "app/barraaluno.h"
#include "app/linhacomando.h"
#include "app/reprodutorlicao.h"
#include "audio/soundmanager.h"
#include "base/mensagens.h"
#include "base/mesmoarquivo.h"
#include "playback/controladorprojeto.h"
#include "playback/painelpopup.h"
#include "playback/sessaoaluno.h"
#include "scene/cameracena.h"
#include "scene/painelogreqt.h"
#include "video/composicaoquadro.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <csignal>
#include <cstdio>

namespace {
QString tr(const char* texto) { return QCoreApplication::translate("ComandoVideo", texto); }

// The sound track's rate.
constexpr int kTaxaSom = 48000;

// Set by Ctrl+C or a polite kill: the film is abandoned between two frames, its partial
// file removed.
volatile std::sig_atomic_t interrompido = 0;
// Does nothing but store the flag, since little else is allowed inside a signal handler; the
// cleanup is left to the normal flow.
void Interromper(int) { interrompido = 1; }

} // namespace

QString UsoComandoVideo()
{
    return tr("Uso: quorvane --video lição.kzt saída.mp4 [opções]\n"
              "  --tamanho LxA     tamanho do vídeo (padrão 1280x720; números pares)\n"
              "  --fps N           quadros por segundo (padrão 30; 1 a 120)\n"
              "  --qualidade N     0 (sem perdas) a 51 (a pior); padrão 20\n"
              "  --sem-camera      a câmera fica onde a lição a deixa (os caminhos de câmera não tocam)\n"
              "  --sem-perguntas   os passos condicionais seguem sem mostrar a pergunta e a resposta\n"
              "Sem tela, rode-o numa tela virtual: xvfb-run -a quorvane --video ...\n");
}

// Stops at the first problem, with the options read before it already stored in `pedido`, so the
// request is usable only when the returned text is empty. An option given twice keeps its last
// value.
QString LerPedidoVideo(const QStringList& argumentos, PedidoVideo* pedido)
{
    QStringList posicionais;
    for (int i = 0; i < argumentos.size(); ++i) {
        const QString& a = argumentos[i];
        // Takes the next argument as the option's value and moves `i` past it, so the loop does
        // not see it again as a file name. At the end of the list it answers false, and each
        // caller then falls back to a number its own range check refuses.
        auto valor = [&](QString* v) {
            if (i + 1 >= argumentos.size())
                return false;
            *v = argumentos[++i];
            return true;
        };
        QString v;
        bool ok = true;
        if (a == QLatin1String("--video")) {
            continue;
        } else if (a == QLatin1String("--tamanho")) {
            static const QRegularExpression forma(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
            const QRegularExpressionMatch m = valor(&v) ? forma.match(v) : QRegularExpressionMatch();
            // No match gives 0 for both sides, which the minimum of 16 below rejects, so a missing
            // or malformed size needs no message of its own. 1280x720 passes; 1281x720 fails on
            // the odd width.
            const int l = m.hasMatch() ? m.captured(1).toInt() : 0, h = m.hasMatch() ? m.captured(2).toInt() : 0;
            if (l < 16 || h < 16 || l > 7680 || h > 4320 || l % 2 || h % 2)
                return tr("tamanho inválido: use LxA, números pares de 16x16 a 7680x4320 (por exemplo 1280x720)");
            pedido->codificacao.largura = l;
            pedido->codificacao.altura = h;
        } else if (a == QLatin1String("--fps")) {
            const double fps = valor(&v) ? v.toDouble(&ok) : 0;
            // Written as a negated range so that a NaN, for which both comparisons are false, is
            // refused too.
            if (!ok || !(fps >= 1 && fps <= 120))
                return tr("quadros por segundo inválidos: de 1 a 120");
            pedido->codificacao.quadrosPorSegundo = fps;
        } else if (a == QLatin1String("--qualidade")) {
            const int q = valor(&v) ? v.toInt(&ok) : -1;
            if (!ok || q < 0 || q > 51)
                return tr("qualidade inválida: de 0 a 51");
            pedido->codificacao.qualidade = q;
        } else if (a == QLatin1String("--sem-camera")) {
            pedido->comCamera = false;
        } else if (a == QLatin1String("--sem-perguntas")) {
            pedido->comPerguntas = false;
        } else if (a.startsWith(QLatin1String("--"))) {
            // Only two dashes mark an option; an argument with a single dash is kept as a file
            // name.
            return tr("opção desconhecida: %1").arg(a);
        } else {
            posicionais << a;
        }
    }
    if (posicionais.size() != 2)
        return tr("diga a lição e o arquivo de vídeo");
    pedido->licao = posicionais[0];
    pedido->saida = posicionais[1];
    // A film written over its own lesson (or any lesson) would take the author's work.
    if (MesmoArquivo(pedido->licao, pedido->saida))
        return tr("a saída '%1' é a própria lição: escolha outro arquivo").arg(pedido->saida);
    // Catches an output named like a lesson even when no such file exists yet, which the
    // comparison with the input would let through.
    if (CodificadorVideo::ELicao(pedido->saida))
        return tr("a saída '%1' tem o nome de uma lição, não de um vídeo (use .mp4, .mkv, .webm...)").arg(pedido->saida);
    return {};
}

// The order matters: state is saved, playback is prepared and started, the recorder runs, and then
// the state is restored whether or not the recording worked. The early return for a lesson without
// steps comes before anything has been changed.
bool GerarVideo(const PecasFilme& pecas, const QString& saida, const OpcoesCodificacao& opcoes, bool comCamera,
                const GravadorLicao::Progresso& progresso, QString* erro, int* quadros, int limiteQuadros,
                std::function<bool()> continuar, bool comPerguntas)
{
    ControladorProjeto* controlador = pecas.controlador;
    PainelOgreQt* painel = pecas.painel;
    if (!controlador || controlador->Documento().NumeroPassos() == 0) {
        if (erro)
            *erro = tr("a lição não tem passos");
        return false;
    }
    SessaoAluno& sessao = *pecas.sessao;
    const ControladorProjeto::Modo modoAntes = sessao.ModoAtual();
    const double esperaAntes = controlador->EsperaPergunta();
    // The text window is sized for the film's view, whatever the window's (it may never show).
    PainelPopup* popup = pecas.popup;
    // The callback keeps a reference to the caller's options and may stay installed after this
    // function when `areaJanela` is empty, so the options must outlive the popup's use of it. In
    // the command they do: the request is declared before the player.
    if (popup)
        popup->DefinirAreaJanela([painel, &opcoes] {
            return QRect(painel->mapToGlobal(QPoint(0, 0)), QSize(opcoes.largura, opcoes.altura));
        });
    // A wait of 0 is what `--sem-perguntas` comes down to: conditional steps go on without holding
    // the question.
    controlador->DefinirEsperaPergunta(comPerguntas ? ControladorProjeto::kEsperaPerguntaFilme : 0);
    const bool desenhava = painel->RenderizacaoAtiva();
    // The view draws nothing meanwhile: every frame is the film's.
    painel->DefinirRenderizacaoAtiva(false);
    sessao.DefinirModo(ControladorProjeto::Automatico);
    controlador->DefinirPassoFinal(-1);
    // The first step is shown and selected before playback starts, so a film made from a player
    // standing at a later step still begins at the beginning.
    pecas.mostrarPasso(0);
    controlador->IrParaPasso(0, true, comCamera, true);
    // Fixed time is switched on before playing starts; otherwise the first movements would follow
    // the real clock and depend on how fast frames are rendered. At 30 frames a second each
    // rendered frame stands for 1/30 s of lesson.
    pecas.passoFixo(opcoes.quadrosPorSegundo, true);
    sessao.TocarPausar(comCamera);

    GravadorLicao gravador(controlador, pecas.camera->Camera(), pecas.camera->CorFundo());
    ComposicaoQuadro composicao(popup, controlador);
    // Without questions the composition is given no question text to draw.
    if (comPerguntas)
        composicao.DefinirPergunta(BarraAluno::TextoPergunta());
    gravador.DefinirComposicao(&composicao);
    gravador.DefinirLimite(limiteQuadros);
    gravador.DefinirContinuar(std::move(continuar));
    const bool ok = gravador.Gravar(saida, opcoes, progresso);
    // Copied on success as well, so callers must judge by the returned value and not by whether
    // the text is empty.
    if (erro)
        *erro = gravador.Erro();
    if (quadros)
        *quadros = gravador.Quadros();

    // A film ended early by the frame limit or by `continuar` can leave the lesson playing; it is
    // stopped before the clock and the mode are given back.
    if (controlador->EstadoReproducao() != ControladorProjeto::Parado)
        controlador->Parar(false);
    pecas.passoFixo(opcoes.quadrosPorSegundo, false);
    sessao.DefinirModo(modoAntes);
    controlador->DefinirEsperaPergunta(esperaAntes);
    // Only a caller that supplied `areaJanela` gets its own placement back; the command leaves it
    // empty, as its player ends with the film.
    if (popup && pecas.areaJanela)
        popup->DefinirAreaJanela(pecas.areaJanela);
    // Restored to the earlier value rather than simply turned on, because the view may already
    // have been idle before the film.
    painel->DefinirRenderizacaoAtiva(desenhava);
    return ok;
}

// Argument and file checks come before the player is built, so a mistyped command fails quickly
// without starting the engine or the sound.
int ExecutarComandoVideo(const QStringList& argumentos)
{
    PedidoVideo pedido;
    if (const QString problema = LerPedidoVideo(argumentos, &pedido); !problema.isEmpty()) {
        Escrever(stderr, tr("quorvane --video: %1.\n").arg(problema) + UsoComandoVideo());
        return 2;
    }
    if (!QFileInfo(pedido.licao).isFile()) {
        Escrever(stderr, tr("quorvane --video: a lição '%1' não existe.\n").arg(pedido.licao));
        return 2;
    }
    // Nothing waits for a person: what would be a message box is written out, and a
    // fatal start-up problem ends the command with its code.
    Mensagens::Gravador mensagens;
    // Keeps the texts of would-be message boxes, so the last one can explain a failed opening that
    // gave no reason itself.
    QStringList avisos;
    mensagens.aoRegistrar = [&](const QString& titulo, const QString& texto) {
        avisos << texto;
        Escrever(stderr, titulo + QStringLiteral(": ") + texto + QLatin1Char('\n'));
    };
    // Installed before the slow opening: a signal arriving then is remembered in the flag and
    // takes effect once the recorder asks whether to continue.
    std::signal(SIGINT, Interromper);
    std::signal(SIGTERM, Interromper);
    try {
        // The sound is mixed frame by frame into the video's track, not played.
        SoundManager::DefinirSaidaEmMemoria(kTaxaSom);
        // The lesson's own player: no window, no authoring panel.
        ReprodutorLicao reprodutor(pedido.codificacao.largura, pedido.codificacao.altura);
        QString erroAbrir;
        if (!reprodutor.Abrir(pedido.licao, &erroAbrir)) {
            if (erroAbrir.isEmpty() && !avisos.isEmpty())
                erroAbrir = avisos.last();
            Escrever(stderr, tr("quorvane --video: a lição '%1' não pôde ser lida%2\n")
                                 .arg(pedido.licao, erroAbrir.isEmpty() ? QStringLiteral(".")
                                                                        : QStringLiteral(": ") + erroAbrir));
            return 2;
        }
        ControladorProjeto& controlador = reprodutor.Controlador();
        const int passos = controlador.Documento().NumeroPassos();
        Escrever(stdout, tr("Gravando '%1' em '%2': %3 passos, %4 s, %5x%6 a %7 quadros/s\n")
                             .arg(pedido.licao, pedido.saida)
                             .arg(passos)
                             .arg(GravadorLicao::Duracao(controlador), 0, 'f', 2)
                             .arg(pedido.codificacao.largura)
                             .arg(pedido.codificacao.altura)
                             .arg(pedido.codificacao.quadrosPorSegundo));
        // The pointers are borrowed from `reprodutor`, which outlives this bundle and the call to
        // GerarVideo.
        PecasFilme pecas;
        pecas.controlador = &controlador;
        pecas.sessao = &reprodutor.Sessao();
        pecas.painel = reprodutor.Painel();
        pecas.popup = reprodutor.Popup();
        pecas.camera = reprodutor.Camera();
        pecas.mostrarPasso = [&controlador, &reprodutor](int i) {
            controlador.AplicarAte(i, reprodutor.Sessao().Exclusivos(), 0);
        };
        pecas.passoFixo = [&reprodutor](double fps, bool ligado) { reprodutor.PassoFixo(fps, ligado); };
        QString erro;
        int quadros = 0;
        const bool ok = GerarVideo(
            pecas, pedido.saida, pedido.codificacao, pedido.comCamera,
            [](int passo, int total, double fracao, double qps) {
                // The fraction is cut, not rounded, to a whole percent: 0.999 shows as 99, so 100
                // appears only at the real end.
                Escrever(stdout, tr("Passo %1 de %2 · %3% · %4 quadros/s\n")
                                     .arg(passo)
                                     .arg(total)
                                     .arg(int(fracao * 100))
                                     .arg(qps, 0, 'f', 1));
            },
            &erro, &quadros, 0, [] { return interrompido == 0; }, pedido.comPerguntas);
        if (!ok) {
            Escrever(stderr, tr("quorvane --video: o vídeo '%1' não foi criado: %2\n").arg(pedido.saida, erro));
            // 130 is the shell convention of 128 plus SIGINT's number 2; SIGTERM ends with it too.
            // The flag is looked at only on failure, so a film completed despite a late signal
            // still ends with 0.
            return interrompido ? 130 : 1;
        }
        Escrever(stdout,
                 tr("Vídeo '%1' criado: %2 quadros.\n").arg(QFileInfo(pedido.saida).absoluteFilePath()).arg(quadros));
        return 0;
    } catch (const Mensagens::SaidaSolicitada& saida) {
        // Thrown when start-up asks to quit; caught here, after the player has been unwound, so
        // the request becomes this command's exit code.
        return saida.codigo;
    }
}
