#pragma once

#include <QColor>
#include <QHeaderView>

// The timeline table's header: the step's time scale (31 ticks, six labels) over the
// rows and a green triangle at the playback time.
class ReguaLinhaTempo : public QHeaderView {
    Q_OBJECT

public:
    explicit ReguaLinhaTempo(Qt::Orientation orientacao, QWidget* pai = nullptr);

    void DefinirIntervalo(double minimo, double maximo)
    {
        tempoMinimo = minimo;
        tempoMaximo = maximo;
    }
    double TempoMinimo() const { return tempoMinimo; }
    double TempoMaximo() const { return tempoMaximo; }
    // The cursor, clamped to the range.
    void DefinirTempoAtual(double t);
    double TempoAtual() const { return tempoAtual; }
    double PosicaoCursor() const { return posicaoCursor; }
    int Largura() const { return largura; }
    // The six labels, from the minimum to the maximum.
    QStringList Rotulos() const;
    // x of tick i (0..30) and of label k (0..5), before the header's scroll offset.
    double XTraco(int i) const;
    double XRotulo(int k) const;

public slots:
    void Redimensiona(int indice, int antigo, int novo);
    void BotaoMousePressionado(int indice);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void paintSection(QPainter* painter, const QRect& retangulo, int indice) const override;

private:
    void Forcar();
    double Util() const;

    QColor cor{220, 220, 220};
    int largura = 400, altura = 29;
    double tempoMinimo = 0, tempoMaximo = 10.0;
    double fracaoDireita = 0.1, fracaoEsquerda = 0.1;
    int margemDireita = 40, margemEsquerda = 40;
    int larguraBase = 400;
    double tempoAtual = 0;
    double posicaoCursor = 0;
};
