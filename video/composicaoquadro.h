#pragma once

#include <QString>
#include <functional>

class ControladorProjeto;
class PainelPopup;
class QImage;

// What a film shows over the engine's picture of the view: the text window where it
// stands over the view, with its fade (on screen it is a window of its own, which no
// off-screen picture holds), and, while a question is held (the automatic mode of a
// film), the question in a band along the foot, as the learner's strip asks it.
class ComposicaoQuadro {
public:
    ComposicaoQuadro(PainelPopup* popup, const ControladorProjeto* controlador);

    // The question's words; empty: no band.
    void DefinirPergunta(const QString& texto) { pergunta = texto; }
    // Pixels of the picture's foot that the view keeps clear (the learner's strip on screen).
    void DefinirReservaInferior(std::function<int()> f) { reserva = std::move(f); }

    // Draws over a picture of rows of RGB bytes.
    void Desenhar(unsigned char* rgb, int largura, int altura) const;
    void Desenhar(QImage& imagem) const;

    // The band's height in a picture of this height.
    static int AlturaFaixa(int altura);

private:
    PainelPopup* popup;
    const ControladorProjeto* controlador;
    QString pergunta;
    std::function<int()> reserva;
};
