#pragma once

#include "project/tipomarcador.h"

#include <QWidget>
#include <list>
#include <memory>
#include <string>
#include <vector>

class ConjuntoLinhaTempo;
class MarcadorLinhaTempo;

// One timeline row: the markers of one object (or of the step) over the step's
// duration, drawn as coloured pentagons standing on the bottom edge. Markers are
// selected with a click and dragged; their times go back into their property strings
// when the mouse is released.
class LinhaTempo : public QWidget {
public:
    LinhaTempo(ConjuntoLinhaTempo* conjunto, const std::string& nome, QWidget* pai = nullptr);
    ~LinhaTempo() override;

    const std::string& Nome() const { return nome; }
    void DefinirNome(const std::string& novo);
    ConjuntoLinhaTempo* Conjunto() const { return conjunto; }

    // Takes ownership; kinds stay grouped in code order (12 and 13 after every other).
    void AdicionarMarcador(MarcadorLinhaTempo* marcador);
    // "name@@properties" of a marker type, expanded into its markers.
    void CarregarEntrada(const std::string& texto, TipoMarcador tipo);
    void RemoverMarcador(MarcadorLinhaTempo* marcador);
    void RemoverMarcadoresTipo(int codigo);
    void LimparMarcadores();
    int ContarMarcadores(int codigo) const;
    // The markers of a kind by ascending time (0: all, in list order).
    std::vector<MarcadorLinhaTempo*> MarcadoresTipo(int codigo) const;
    MarcadorLinhaTempo* MarcadorEm(double px, double py) const;
    MarcadorLinhaTempo* MarcadorSelecionado() const { return marcadorSelecionado; }
    void SelecionarMarcador(MarcadorLinhaTempo* marcador);
    bool Destacado() const { return destacado; }
    void DefinirDestaque(bool d);

    void DefinirIntervalo(double inicio, double fim, bool manterTempos, bool gravarTempos);
    double Inicio() const { return inicio; }
    double Fim() const { return fim; }
    // Writes every marker's time into its property string, then the project panel
    // rebuilds the step's lists.
    void GravarTempos();
    // The row's markers of one type as one entry text (empty when none).
    std::string Serializar(TipoMarcador tipo) const;
    // Runs the marker's dialog; false only when it was shown and not accepted.
    bool EditarMarcador(MarcadorLinhaTempo* marcador, const std::string& nomeObjeto, bool mostrarDialogo);

    // Geometry: time to x and back.
    int XDoTempo(double t) const;
    double TempoDoX(double x) const;
    int MargemEsquerda() const { return margemEsquerda; }
    int MargemDireita() const { return margemDireita; }
    double LarguraUtil() const { return larguraUtil; }
    int LarguraMarcador() const { return larguraMarcador; }

    QSize minimumSizeHint() const override { return QSize(100, 10); }
    // Tall enough for the markers' heights to tell their kinds apart.
    QSize sizeHint() const override { return QSize(400, 36); }

protected:
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Medidas();
    void Posicionar(MarcadorLinhaTempo* m);

    ConjuntoLinhaTempo* conjunto;
    std::string nome;
    double inicio = 0, fim = 10;
    double ultimoX = 0;
    // A marker moved since the press: only then does the release write the times.
    bool arrastou = false;
    bool destacado = false;
    int largura = -1, altura = -1;
    std::vector<std::unique_ptr<MarcadorLinhaTempo>> marcadores;
    MarcadorLinhaTempo* marcadorSelecionado = nullptr;
    int margemDireita = 0, margemEsquerda = 0;
    double larguraUtil = 0;
    int larguraMarcador = 0;
};
