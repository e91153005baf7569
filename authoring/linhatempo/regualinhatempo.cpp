/*
 * Draws the timeline's time scale in header section 0 and keeps the playback cursor on it. A
 * resize of that section sets the width and margins, from which Util derives the length of the
 * scale; ticks, labels and cursor are all placed with that length, so they agree.
 * DefinirTempoAtual turns a time into a cursor position and asks for a repaint, and paintSection
 * draws what is stored, less the scroll offset. Set the interval before the time, which is clamped
 * to it.
 */
#include "authoring/linhatempo/regualinhatempo.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

ReguaLinhaTempo::ReguaLinhaTempo(Qt::Orientation orientacao, QWidget* pai) : QHeaderView(orientacao, pai)
{
    // The header emits sectionClicked for clickable sections only, and the rewind to the minimum
    // time depends on that signal.
    setSectionsClickable(true);
    connect(this, &QHeaderView::sectionResized, this, &ReguaLinhaTempo::Redimensiona);
    connect(this, &QHeaderView::sectionClicked, this, &ReguaLinhaTempo::BotaoMousePressionado);
    altura = geometry().height();
    larguraBase = largura;
    margemDireita = int(largura * fracaoDireita);
    margemEsquerda = int(largura * fracaoEsquerda);
}

// Length of the scale in pixels: a width of 400 gives 400 - 40 - 40 - 8 = 312, the 8 being the
// width of the cursor triangle.
double ReguaLinhaTempo::Util() const
{
    return double(largura - margemDireita - margemEsquerda - int(0.02 * largura));
}

void ReguaLinhaTempo::Redimensiona(int indice, int, int novo)
{
    if (indice != 0)
        return;
    largura = larguraBase = novo;
    altura = height();
    margemDireita = margemEsquerda = int(novo * 0.1);
}

void ReguaLinhaTempo::BotaoMousePressionado(int indice)
{
    if (indice == 0)
        DefinirTempoAtual(tempoMinimo);
}

void ReguaLinhaTempo::resizeEvent(QResizeEvent* e)
{
    QHeaderView::resizeEvent(e);
    // The scale keeps the width last given to section 0, whatever the new size of the widget.
    largura = larguraBase;
    altura = height();
    margemDireita = int(larguraBase * fracaoDireita);
    margemEsquerda = int(larguraBase * fracaoEsquerda);
}

void ReguaLinhaTempo::Forcar()
{
    // A repaint is all the cursor needs; it moves every frame while a step plays, so
    // no relayout.
    viewport()->update();
}

void ReguaLinhaTempo::DefinirTempoAtual(double t)
{
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow.
    t = std::clamp(t, tempoMinimo, std::max(tempoMinimo, tempoMaximo));
    // At width 400 and a maximum of 10, t = 5 gives 40 + 312 * 5 / 10 = 196. A maximum of 0 leaves
    // the cursor at the margin and avoids the division.
    posicaoCursor = margemEsquerda + (tempoMaximo > 0 ? Util() * t / tempoMaximo : 0);
    tempoAtual = t;
    Forcar();
}

QStringList ReguaLinhaTempo::Rotulos() const
{
    QStringList r{QString::number(tempoMinimo, 'g', 6)};
    for (int k = 1; k <= 4; ++k)
        r << QString::number(k * tempoMaximo / 5, 'g', 6);
    r << QString::number(tempoMaximo, 'g', 6);
    return r;
}

// Half the triangle's width is added because posicaoCursor is its left corner: at time 0 the
// corner is at 40 and the tip at 44, right on tick 0.
double ReguaLinhaTempo::XTraco(int i) const
{
    return i * Util() / 30 + margemEsquerda + int(0.02 * largura) / 2;
}

double ReguaLinhaTempo::XRotulo(int k) const
{
    // Label k lands on tick 6k, so label 5 and tick 30 share x = 356 at width 400.
    const double porSegundo = tempoMaximo > 0 ? Util() / tempoMaximo : Util();
    return margemEsquerda + k * (tempoMaximo / 5) * porSegundo + int(0.02 * largura) / 2;
}

void ReguaLinhaTempo::paintSection(QPainter* p, const QRect&, int indice) const
{
    if (indice != 0)
        return;
    p->save();
    p->setWindow(0, 0, largura, altura);
    p->setViewport(0, 0, largura, altura);
    const int o = offset();
    const int h = int(0.02 * largura) / 2;

    QLinearGradient fundo(largura / 2.0, 0, largura / 2.0, altura);
    fundo.setColorAt(0, Qt::white);
    fundo.setColorAt(1, cor);
    p->setPen(QPen(Qt::black, 2));
    p->setBrush(fundo);
    p->drawRect(0, 0, largura, altura);

    p->setPen(QPen(Qt::black, 1));
    for (int i = 0; i <= 30; ++i) {
        const double x = XTraco(i) - o;
        p->drawLine(QPointF(x, 0.8 * altura), QPointF(x, 0.95 * altura));
    }

    p->setFont(QFont(QStringLiteral("Arial"), 10));
    p->setPen(QPen(Qt::black, 0.7));
    const QStringList rotulos = Rotulos();
    const QFontMetricsF medida(p->font());
    for (int k = 0; k < rotulos.size(); ++k) {
        const double x = XRotulo(k) - o;
        p->drawText(QPointF(x - medida.horizontalAdvance(rotulos[k]) / 2, 0.67 * altura), rotulos[k]);
    }

    const double c = posicaoCursor - o;
    QPainterPath triangulo;
    triangulo.setFillRule(Qt::OddEvenFill);
    triangulo.moveTo(c + h, 0.5 * altura);
    triangulo.lineTo(c, 0);
    triangulo.lineTo(c + int(0.02 * largura), 0);
    triangulo.closeSubpath();
    QLinearGradient verde(c, 0.5 * altura, c, 0);
    verde.setColorAt(0, QColor::fromRgbF(0.9f, 0.9f, 0.9f, 0));
    verde.setColorAt(1, QColor::fromRgbF(0.1f, 0.7f, 0.1f, 1));
    p->setPen(QPen(Qt::green, 1));
    p->setBrush(verde);
    p->drawPath(triangulo);
    p->restore();
}
