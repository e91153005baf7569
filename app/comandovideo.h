#pragma once

#include "video/codificadorvideo.h"
#include "video/gravadorlicao.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

class CameraCena;
class ControladorProjeto;
class InterfacePrincipal;
class PainelOgreQt;
class PainelPopup;
class SessaoAluno;

// What a film is made with, wherever it lives: the window's player or one of its own.
struct PecasFilme {
    ControladorProjeto* controlador = nullptr;
    SessaoAluno* sessao = nullptr;
    PainelOgreQt* painel = nullptr;
    PainelPopup* popup = nullptr;
    CameraCena* camera = nullptr;
    // Shows step i as the step list does.
    std::function<void(int)> mostrarPasso;
    // Every animated part advances by one frame of `fps` per rendered frame (off: by the clock).
    std::function<void(double fps, bool ligado)> passoFixo;
    // Where the text window stands once the film is done.
    std::function<QRect()> areaJanela;
};

// `quorvane --video lição.kzt saída.mp4 [opções]`: a lesson made into a video with no
// one at the screen.
struct PedidoVideo {
    QString licao;
    QString saida;
    OpcoesCodificacao codificacao;
    bool comCamera = true;
    // A conditional step's question and its answer shown before the film goes on.
    bool comPerguntas = true;
};

// Reads the command's arguments (the program's, without its own name); empty when they
// are good, otherwise what is wrong with them.
QString LerPedidoVideo(const QStringList& argumentos, PedidoVideo* pedido);
QString UsoComandoVideo();

// Plays the lesson of `pecas` from its first step, by itself, at a fixed frame
// time, into `saida` (the window need not be shown). The view, the mode and the frame
// time are given back as they were. `limiteQuadros` > 0 ends the film early; `continuar`
// answering false abandons it. The text window shows where it stands over the view; with
// `comPerguntas` each conditional step holds its question and the right parts flash.
bool GerarVideo(const PecasFilme& pecas, const QString& saida, const OpcoesCodificacao& opcoes, bool comCamera,
                const GravadorLicao::Progresso& progresso, QString* erro, int* quadros = nullptr,
                int limiteQuadros = 0, std::function<bool()> continuar = {}, bool comPerguntas = true);
// The same with the window's player (defined with the window's files).
bool GerarVideo(InterfacePrincipal& janela, const QString& saida, const OpcoesCodificacao& opcoes, bool comCamera,
                const GravadorLicao::Progresso& progresso, QString* erro, int* quadros = nullptr,
                int limiteQuadros = 0, std::function<bool()> continuar = {}, bool comPerguntas = true);

// The whole command: its exit code (0 made, 1 the video could not be made, 2 bad
// arguments or a lesson that cannot be read, 130 interrupted by a signal).
int ExecutarComandoVideo(const QStringList& argumentos);
