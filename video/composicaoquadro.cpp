/*
 * Draws what the learner sees over the scene onto a video frame: a question strip along the bottom
 * and the popup window above it. Both Desenhar overloads paint in place, and a frame with neither
 * is left untouched. The strip goes first because its height reduces the area given to the popup.
 */
#include "video/composicaoquadro.h"

#include "playback/controladorprojeto.h"
#include "playback/painelpopup.h"
#include "project/texto8.h"
#include "project/transicao.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>

namespace {
// The learner strip's colours: dark band, light border, the question in yellow.
const QColor kFundo(0x1b, 0x22, 0x30);
const QColor kBorda(0x3d, 0x4b, 0x63);
const QColor kPergunta(0xff, 0xd5, 0x4a);
} // namespace

// Either pointer may be null, as Desenhar tests each before use; the objects must outlive this
// one.
ComposicaoQuadro::ComposicaoQuadro(PainelPopup* popup, const ControladorProjeto* controlador)
    : popup(popup), controlador(controlador)
{
}

// A height of 720 gives 65; 1080 would give 98 and is held to 96, and 240 is raised to 32.
int ComposicaoQuadro::AlturaFaixa(int altura) { return std::clamp(altura / 11, 32, 96); }

void ComposicaoQuadro::Desenhar(unsigned char* rgb, int largura, int altura) const
{
    // Wraps the caller's buffer without copying. The row length is explicit because QImage
    // otherwise expects rows aligned to four bytes, which width × 3 need not be.
    QImage imagem(rgb, largura, altura, largura * 3, QImage::Format_RGB888);
    Desenhar(imagem);
}

void ComposicaoQuadro::Desenhar(QImage& imagem) const
{
    const bool comPergunta = !pergunta.isEmpty() && controlador && controlador->MostrandoPergunta();
    const bool comJanela = popup && popup->JanelaMostrada();
    if (!comPergunta && !comJanela)
        return;
    QPainter pintor(&imagem);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setRenderHint(QPainter::TextAntialiasing);
    QRect area = imagem.rect();
    // The reserved space at the foot is held to half the frame, so the popup keeps some room.
    int pe = reserva ? std::clamp(reserva(), 0, area.height() / 2) : 0;
    if (comPergunta) {
        const int faixa = AlturaFaixa(imagem.height());
        const QRect r(0, imagem.height() - faixa, imagem.width(), faixa);
        pintor.fillRect(r, kFundo);
        pintor.fillRect(QRect(r.topLeft(), QSize(r.width(), std::max(1, faixa / 32))), kBorda);
        QFont fonte = pintor.font();
        fonte.setBold(true);
        fonte.setPixelSize(std::max(12, faixa * 9 / 20));
        pintor.setFont(fonte);
        pintor.setPen(kPergunta);
        // A question step: its question and the right answers, as the learner is shown them;
        // when the line is short the question gives way, not the answer.
        const QRect linha = r.adjusted(faixa / 3, 0, -faixa / 3, 0);
        const QFontMetrics medida = pintor.fontMetrics();
        QString texto = pergunta;
        const Licao& licao = controlador->Documento();
        if (const Transicao* t = licao.PassoAtual() ? licao.ObterTransicao(licao.IndicePassoAtual()) : nullptr;
            t && t->Tipo() == TransicaoPergunta) {
            QStringList certas;
            for (const RespostaPergunta& resposta : t->Avaliar().respostas)
                if (resposta.certa)
                    certas << Latin1(resposta.texto);
            const QString fim = QStringLiteral(" \u2014 ") + certas.join(QStringLiteral(" / "));
            // The question gets what the answers leave, but at least a quarter of the line. Very
            // long answers are then cut by the second elision below.
            const int espaco = std::max(linha.width() / 4, linha.width() - medida.horizontalAdvance(fim));
            texto = medida.elidedText(Latin1(t->Avaliar().pergunta), Qt::ElideRight, espaco) + fim;
        }
        pintor.drawText(linha, Qt::AlignCenter | Qt::TextSingleLine, medida.elidedText(texto, Qt::ElideRight, linha.width()));
        // Strip and reserve overlap at the foot, so the larger counts, not their sum.
        pe = std::max(pe, faixa);
    }
    area.setBottom(area.bottom() - pe);
    if (comJanela)
        popup->DesenharJanela(pintor, area);
}
