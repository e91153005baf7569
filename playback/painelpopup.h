#pragma once

#include <OgreColourValue.h>
#include <OgrePrerequisites.h>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <string>

class PainelTextoFrameListener;
class QLabel;
class QPainter;
class QWidget;

namespace Ogre {
class Overlay;
class OverlayContainer;
class OverlayElement;
class TextAreaOverlayElement;
class TextureUnitState;
}

// The two ways a step shows text: a panel drawn inside the 3D view with engine
// overlays (marker kind 7, "…_POPUP_OGRE") and a small always-on-top window near
// the screen's corner (kind 9, "…_POPUP_QT"), with the listener that fades them.
// Texts are the project's 8-bit (Latin-1) strings.
class PainelPopup {
public:
    enum Posicao { EsquerdaCima = 1, Centro = 2, DireitaCima = 3, EsquerdaBaixo = 4, DireitaBaixo = 5 };

    // `janelaPrincipal`: the window whose screen the window popup goes to.
    PainelPopup(const QString& titulo, const std::string& nomePainel, QWidget* janelaPrincipal);
    ~PainelPopup();
    PainelPopup(const PainelPopup&) = delete;
    PainelPopup& operator=(const PainelPopup&) = delete;

    // In-scene panel (kind 7).
    void EstadoInicialPopupOgre(const std::string& props);
    void AnimacaoPopupOgre(const std::string& props);
    void AtivarPopupOgre(bool ligado);
    void PausarPopupOgre(bool ligado);
    void MostrarPopupOgre(const std::string& texto, Ogre::Real tamanho, int posicao, const Ogre::ColourValue& cor,
                          bool fundo);
    void EsconderPopupOgre();
    void DefinirTextoPopupOgre(const std::string& texto, Ogre::Real tamanho);
    void DefinirPosicao(int tipo);
    void DefinirCorFundo(const Ogre::ColourValue& cor);

    // Window popup (kind 9).
    void EstadoInicialPopupQt(const std::string& props);
    void AnimacaoPopupQt(const std::string& props);
    void EsconderPopupQt();
    void AtivarPopupQt(bool ligado);
    void PausarPopupQt(bool ligado);
    void DefinirTextoPopupQt(const std::string& texto);
    // Where the window popup may stand, in screen coordinates: the 3D view less what
    // covers its foot (the learner's strip). Without it, the screen's free area.
    void DefinirAreaJanela(std::function<QRect()> f) { areaJanela = std::move(f); }
    // The view moved, changed size or lost part of it: the window follows.
    void Reposicionar();
    // The window popup's place inside an area: its bottom-right corner, clear of the edges.
    static QRect LugarJanela(const QRect& area, const QSize& tamanho);
    static constexpr int kMargemJanela = 6;
    // On screen now, with its opacity (a film draws it).
    bool JanelaMostrada() const;
    Ogre::Real OpacidadeJanela() const;
    // Draws the window popup as it shows now into `area` of a picture (a film's frame),
    // at its place there and with its fade; false when it does not show.
    bool DesenharJanela(QPainter& pintor, const QRect& area) const;

    void DefinirPassoFixo(Ogre::Real fps, bool ligado);
    // Back to the state of a program just started: both popups hidden, no text, the
    // default size, position and colour. A new project must not inherit the last one's.
    void Reiniciar();

    // What the panel shows, for the ones who look.
    const std::string& Nome() const { return nomePainel; }
    const std::string& Texto() const { return texto; }
    int TipoPosicao() const { return tipoPosicao; }
    bool PopupOgreVisivel() const;
    Ogre::Real TamanhoLetra() const;
    const Ogre::ColourValue& CorFundo() const { return corFundo; }
    bool ComFundo() const;
    bool PopupQtVisivel() const;
    std::string TextoQt() const;
    Ogre::Real LarguraFundo() const { return largura; }
    Ogre::Real AlturaFundo() const { return altura; }
    Ogre::Real AlfaTexto() const;
    Ogre::Real AlfaFundo() const;
    Ogre::OverlayContainer* Container() const { return container; }
    Ogre::OverlayElement* Fundo() const;
    Ogre::TextAreaOverlayElement* AreaTexto() const { return areaTexto; }
    QWidget* JanelaPopup() const { return janela; }
    QLabel* RotuloPopup() const { return rotulo; }
    PainelTextoFrameListener* Ouvinte() const { return ouvinte.get(); }

private:
    friend class PainelTextoFrameListener;
    void DefinirAlfaFundo(Ogre::Real alfa);
    void DefinirAlfaTexto(Ogre::Real alfa);
    void PosicionarJanela();
    QRect AreaTela() const;

    std::string nomePainel;
    QWidget* janelaPrincipal;
    Ogre::Overlay* overlay = nullptr;
    Ogre::OverlayContainer* container = nullptr;
    Ogre::OverlayContainer* fundo = nullptr;
    Ogre::TextAreaOverlayElement* areaTexto = nullptr;
    Ogre::TextureUnitState* unidadeFundo = nullptr;
    int margemX = 15, margemY = 15;
    Ogre::Real largura = 457, altura = 100;
    int tipoPosicao = Centro;
    Ogre::ColourValue corFundo = Ogre::ColourValue::White;
    std::string texto;
    Ogre::Real tamanhoInicial = 0;
    QWidget* janela = nullptr;
    QLabel* rotulo = nullptr;
    std::function<QRect()> areaJanela;
    // The window popup as a film draws it, until its text or size changes.
    mutable QPixmap imagemJanela;
    std::unique_ptr<PainelTextoFrameListener> ouvinte;
};
