// The main window's commands. Output: video recording, images, printing and the lesson's documents.
#include "app/interfaceprincipal.h"

#include "app/comandovideo.h"
#include "app/janela/barrastatus.h"

#include "app/formbuscarapppdf.h"
#include "app/formmanual.h"
#include "app/idioma.h"
#include "app/gravacaojanela.h"
#include "authoring/projeto/widgetprojeto.h"
#include "base/mensagens.h"
#include "base/pastaslembradas.h"
#include "playback/controladorprojeto.h"
#include "playback/sessaoaluno.h"
#include "playback/painelpopup.h"
#include "project/arquivoprojeto.h"
#include "scene/cena.h"
#include "scene/painelogreqt.h"
#include "scene/sistemaogre.h"
#include "verificacao/documentoslicao.h"

#include <Ogre.h>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QStatusBar>

namespace {
// Interface texts live in the "MainWindow" translation context.
QString T(const char* texto) { return QCoreApplication::translate("MainWindow", texto); }
} // namespace

// Switches controller, popup and scene together between fixed and free time. Each is tested on its
// own, since one may not exist yet. The rate comes from quadrosPorSegundo, so that has to be set
// before this is called.
void InterfacePrincipal::PassoFixo(bool ligado)
{
    // Every animated part advances by exactly one video frame per rendered frame.
    const Ogre::Real fps = Ogre::Real(quadrosPorSegundo);
    if (controlador)
        controlador->FrameListener()->DefinirPassoFixo(fps, ligado);
    if (popup)
        popup->DefinirPassoFixo(fps, ligado);
    // The scene takes the seconds per frame where the other two take the rate: 25 frames per
    // second become 0.04. A rate of zero passes 0 instead of dividing by it.
    if (cena)
        cena->DefinirPassoFixo(fps > 0 ? 1 / fps : 0, ligado);
}

// Starts or ends a recording as the action is ticked or unticked. Starting changes the mode, the
// question wait, the time step and perhaps the playback; ending undoes the last three and leaves
// the playing mode as the recording set it.
void InterfacePrincipal::on_actionGravaVideo_toggled(bool ligado)
{
    if (!painel)
        return;
    // Unticking would emit toggled and enter this function again, so the signals are held back
    // meanwhile.
    auto desmarcar = [this] {
        const QSignalBlocker bloqueio(acoes.gravaVideo);
        acoes.gravaVideo->setChecked(false);
    };
    if (ligado) {
        // Tried before anything else changes, so a failed start has only the tick to undo.
        if (!gravacao->Iniciar(quadrosPorSegundo)) {
            desmarcar();
            return;
        }
        // A recording plays the lesson by itself (the mode actions stay as they are),
        // and a lesson that is not playing starts: the film is of the lesson playing.
        if (projeto)
            sessao->DefinirModo(ControladorProjeto::Automatico);
        // A film shows each question and its answer before it goes on.
        controlador->DefinirEsperaPergunta(ControladorProjeto::kEsperaPerguntaFilme);
        PassoFixo(true);
        // Remembers whether the recording itself starts the playback. A lesson already playing
        // gives false here and is left playing when the recording ends.
        gravacaoTocou = controlador && controlador->EstadoReproducao() != ControladorProjeto::Tocando;
        if (gravacaoTocou)
            on_actionPlayPause_triggered();
        return;
    }
    // With no recording under way there is nothing to restore, and the playback state must not be
    // touched.
    if (!gravacao->Ativa())
        return;
    // What the recording started ends with it: the lesson does not run on behind the save dialog.
    if (gravacaoTocou && controlador && controlador->EstadoReproducao() == ControladorProjeto::Tocando)
        on_actionPlayPause_triggered();
    gravacaoTocou = false;
    // Time runs freely again before Terminar is called, so the window is not held to the film's
    // step while the recording is being finished.
    PassoFixo(false);
    controlador->DefinirEsperaPergunta(0);
    statusBar()->clearMessage();
    gravacao->Terminar(taxaBits);
    // Does nothing when the signal brought us here, as the action is already unticked; it matters
    // when the function is called directly with false.
    desmarcar();
}

void InterfacePrincipal::on_actionSalvarImagem_triggered()
{
    const QString arquivo = PastasLembradas::Salvar(this, PastasLembradas::Tipo::Imagens, T("Salvar imagem"),
                                                    QStringLiteral("imagem.png"), T("imagem (*.png)"));
    if (arquivo.isEmpty() || !painel)
        return;
    // Taken after the file dialog has closed, so the picture shows the view as it is at that
    // moment.
    const QPixmap imagem = painel->CapturarImagem();
    if (imagem.isNull()) {
        Mensagens::Aviso(T("Salvar imagem"), T("A vista não pôde ser capturada; nenhuma imagem foi salva."));
        return;
    }
    // PNG whatever the name's extension.
    if (!imagem.save(arquivo, "PNG"))
        Mensagens::Aviso(T("Salvar imagem"), T("A imagem não pôde ser salva em '%1'.").arg(arquivo));
    else
        statusBar()->showMessage(T("Imagem salva em %1").arg(Pasta(arquivo)), kTempoAvisoStatus);
}

void InterfacePrincipal::on_actionImprimir_triggered()
{
    if (!painel)
        return;
    QPrinter impressora(QPrinter::ScreenResolution);
    if (!Mensagens::Imprimir(impressora, this))
        return;
    const QPixmap imagem = painel->CapturarImagem();
    QPainter pintor(&impressora);
    const QRect pagina = pintor.viewport();
    QSize tamanho = imagem.size();
    // The picture is fitted inside the page without distortion: 1600 x 900 on a page of 1000 x
    // 1400 becomes 1000 x 562.
    tamanho.scale(pagina.size(), Qt::KeepAspectRatio);
    pintor.setViewport(pagina.x(), pagina.y(), tamanho.width(), tamanho.height());
    // The window is set in image pixels and the viewport in page units, so drawing at 0, 0 fills
    // exactly the fitted rectangle at the top left of the page.
    pintor.setWindow(imagem.rect());
    pintor.drawPixmap(0, 0, imagem);
}

// ---- documents

QString InterfacePrincipal::CaminhoDocumento(const DocumentoLicao& documento) const
{
    // Builds the possible paths in order of preference and returns the first that exists, or an
    // empty string. The package folder is searched by file name alone, while the media folders,
    // relative to the working directory, also need the document's own folder.
    const QString pasta = QString::fromUtf8(documento.pasta), arquivo = QString::fromUtf8(documento.arquivo);
    // A lesson from a package reads the documents it brought.
    QStringList candidatos;
    if (!recursosPacote.isEmpty())
        candidatos << QDir(recursosPacote).filePath(arquivo);
    for (const QString& raiz : {QStringLiteral("../media/"), QStringLiteral("../../media/")})
        candidatos << raiz + pasta + QLatin1Char('/') + arquivo;
    for (const QString& c : candidatos)
        if (QFileInfo::exists(c))
            return c;
    return {};
}

void InterfacePrincipal::AbrirDocumento(const DocumentoLicao& documento)
{
    // The viewer is checked before the document: without one the form for choosing it opens at
    // once, and the user has to ask for the document again.
    const QString programa = formBuscarAppPDF->Aplicativo();
    if (programa.isEmpty()) {
        Mensagens::Aviso(T("Aviso"), T("Não foi possível encontrar um aplicativo para exibir o arquivo PDF"));
        formBuscarAppPDF->Mostrar();
        return;
    }
    const QString caminho = CaminhoDocumento(documento);
    if (caminho.isEmpty()) {
        Mensagens::Aviso(T("Aviso"), T("Não foi possível encontrar o arquivo: ") + "\"" +
                                         QString::fromUtf8(documento.arquivo) + "\"");
        return;
    }
    // A thread per request: the window goes on while the viewer runs.
    auto* thread = new ThreadPDF(programa, caminho);
    // The thread has no parent, so this connection is what frees it. It is made before the start,
    // so that even a viewer that ends at once cannot finish unnoticed.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::InheritPriority);
}

void InterfacePrincipal::on_actionRoteiro_triggered()
{
    AbrirDocumento(kRoteiro);
}

void InterfacePrincipal::on_actionReferencialTeorico_triggered()
{
    AbrirDocumento(kReferencial);
}

QString InterfacePrincipal::CaminhoManual()
{
    // The language picks a single file name, which is then looked for under both roots. The result
    // is empty when neither has it as a regular file.
    const QString arquivo = Idioma::Atual() == Idioma::Ingles ? QStringLiteral("manual_en.md") : QStringLiteral("manual.md");
    for (const QString& raiz : {QStringLiteral("../media/"), QStringLiteral("../../media/")})
        if (const QString c = raiz + QStringLiteral("manual/") + arquivo; QFileInfo(c).isFile())
            return c;
    return {};
}

void InterfacePrincipal::on_actionManualUsuario_triggered()
{
    // Read in the program: a machine without a PDF viewer still has its manual.
    const QString caminho = CaminhoManual();
    // Loading is tried only with a path in hand; a file that exists but fails to load gets the
    // same warning, with its path.
    if (caminho.isEmpty() || !formManual->Carregar(caminho)) {
        Mensagens::Aviso(T("Aviso"), T("Não foi possível encontrar o arquivo: ") + "\"" +
                                         (caminho.isEmpty() ? QStringLiteral("manual.md") : caminho) + "\"");
        return;
    }
    // Showing a window that is already open does not bring it forward, hence the other two calls.
    formManual->show();
    formManual->raise();
    formManual->activateWindow();
}

void InterfacePrincipal::on_actionSelecionarAplicativoAbrirPDF_triggered() { formBuscarAppPDF->Mostrar(); }

// ---- project files

bool GerarVideo(InterfacePrincipal& janela, const QString& saida, const OpcoesCodificacao& opcoes, bool comCamera,
                const GravadorLicao::Progresso& progresso, QString* erro, int* quadros, int limiteQuadros,
                std::function<bool()> continuar, bool comPerguntas)
{
    // Gathers what the film needs from the window and passes it to the overload that works on
    // those parts. The lambdas hold the window by reference, so it has to outlive the call.
    PecasFilme pecas;
    pecas.controlador = janela.Controlador();
    pecas.sessao = janela.Sessao();
    pecas.painel = janela.Painel();
    pecas.popup = janela.Popup();
    pecas.camera = janela.CameraPadrao();
    pecas.mostrarPasso = [&janela](int i) { janela.Projeto()->MostrarPasso(i); };
    // The window's frame rate is the film's meanwhile.
    const double fpsAntes = janela.QuadrosPorSegundo();
    // Order matters here. PassoFixo reads the window's rate, so the film's rate goes in first; at
    // the end the fixed step is released before the old rate returns. A window at 30 filming at 25
    // thus runs at 25 and then goes back to 30. The bit rate is passed back unchanged.
    pecas.passoFixo = [&janela, fpsAntes](double fps, bool ligado) {
        if (ligado) {
            janela.DefinirVideo(fps, janela.TaxaBits());
            janela.PassoFixo(true);
        } else {
            janela.PassoFixo(false);
            janela.DefinirVideo(fpsAntes, janela.TaxaBits());
        }
    };
    pecas.areaJanela = [&janela] { return janela.AreaJanelaTexto(); };
    return GerarVideo(pecas, saida, opcoes, comCamera, progresso, erro, quadros, limiteQuadros, std::move(continuar),
                      comPerguntas);
}
