/*
 * Shows a step's text in two ways: as an Ogre overlay panel inside the scene and as a Qt tool
 * window over the view. Property strings are split into pieces and read with defaults, then
 * applied at once by the EstadoInicial methods or prepared as a fade by the Animacao methods. The
 * frame listener holds the state both sides share: visibility, phases, times and the window's
 * opacity. Position must be chosen before the overlay's text is set, because setting the text
 * measures it and then places the panel.
 */
#include "playback/painelpopup.h"

#include "playback/paineltextoframelistener.h"
#include "project/propriedades.h"

#include <Ogre.h>
#include <algorithm>
#include <OgreFont.h>
#include <OgreFontManager.h>
#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayManager.h>
#include <OgreTextAreaOverlayElement.h>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace {
// A blank, in character heights (DejaVu Sans: 0.32).
constexpr Ogre::Real kLarguraEspaco = 0.32f;

using Propriedades::Peca;
using Propriedades::Pecas;
const Peca* Buscar(const std::vector<Peca>& pecas, const char* chave) { return Propriedades::BuscarPeca(pecas, chave); }

// The default stands in only for a missing key; a key present with an empty value gives the empty
// value.
std::string ValorTexto(const std::vector<Peca>& pecas, const char* chave, const std::string& padrao = {})
{
    const Peca* p = Buscar(pecas, chave);
    return p ? p->valor : padrao;
}

// A piece not marked `exata` counts as no text, unlike in ValorTexto, which takes any piece found.
std::string TextoExato(const std::vector<Peca>& pecas, const char* chave)
{
    const Peca* p = Buscar(pecas, chave);
    return p && p->exata ? p->valor : std::string();
}

Ogre::Real Real(const std::vector<Peca>& pecas, const char* chave, Ogre::Real padrao)
{
    const Peca* p = Buscar(pecas, chave);
    return p ? Propriedades::LerReal(p->valor) : padrao;
}

bool Booleano(const std::vector<Peca>& pecas, const char* chave, bool padrao)
{
    const Peca* p = Buscar(pecas, chave);
    return p ? Propriedades::LerBool(Propriedades::Aparar(p->valor)) : padrao;
}

Ogre::ColourValue Cor(const std::vector<Peca>& pecas, const char* chave)
{
    const Peca* p = Buscar(pecas, chave);
    return p ? Propriedades::LerCor(p->valor) : Ogre::ColourValue::White;
}

// A missing key gives `padrao`, but a word that is present and unknown gives the top left corner
// whatever the default is.
int ValorPosicao(const std::vector<Peca>& pecas, int padrao)
{
    const Peca* p = Buscar(pecas, "POSICAO_POPUP_OGRE");
    if (!p)
        return padrao;
    std::string v = Propriedades::Aparar(p->valor);
    Ogre::StringUtil::toUpperCase(v);
    if (v == "CENTRO")
        return PainelPopup::Centro;
    if (v == "ESQUERDA_BAIXO")
        return PainelPopup::EsquerdaBaixo;
    if (v == "DIREITA_BAIXO")
        return PainelPopup::DireitaBaixo;
    if (v == "DIREITA_CIMA")
        return PainelPopup::DireitaCima;
    return PainelPopup::EsquerdaCima;
}

// The behaviour word in any case; any word but "MOSTRAR" and "ESCONDER" shows and
// later hides, as the marker's list and the timeline read it.
std::string Transicao(const std::vector<Peca>& pecas, const char* chave)
{
    std::string v = Propriedades::Aparar(ValorTexto(pecas, chave, "MOSTRAR_ESCONDER"));
    Ogre::StringUtil::toUpperCase(v);
    return v == "MOSTRAR" || v == "ESCONDER" ? v : "MOSTRAR_ESCONDER";
}

// Overlay captions are UTF-8; the project's texts are Latin-1.
Ogre::DisplayString Legenda(const std::string& latin1)
{
    return QString::fromLatin1(latin1.data(), qsizetype(latin1.size())).toUtf8().toStdString();
}

} // namespace

PainelPopup::PainelPopup(const QString& titulo, const std::string& nome, QWidget* janelaPrincipal)
    : nomePainel(nome), janelaPrincipal(janelaPrincipal)
{
    Ogre::OverlayManager& om = Ogre::OverlayManager::getSingleton();
    overlay = om.create(nomePainel);
    overlay->setZOrder(500);
    // Element names carry the panel's name, so that panels of several scenes live side by side.
    container = static_cast<Ogre::OverlayContainer*>(om.createOverlayElement("Panel", nomePainel + "/Painel1"));
    container->setMetricsMode(Ogre::GMM_PIXELS);
    overlay->add2D(container);
    fundo = static_cast<Ogre::OverlayContainer*>(om.createOverlayElement("Panel", nomePainel + "/Painel2"));
    fundo->setMetricsMode(Ogre::GMM_PIXELS);
    fundo->setMaterialName("FundoTexto");
    fundo->setDimensions(457, 100);
    fundo->setPosition(10, 10);
    container->addChild(fundo);
    areaTexto = static_cast<Ogre::TextAreaOverlayElement*>(om.createOverlayElement("TextArea", nomePainel + "/Texto1"));
    areaTexto->setMetricsMode(Ogre::GMM_PIXELS);
    areaTexto->setFontName("berlin");
    areaTexto->setAlignment(Ogre::TextAreaOverlayElement::Left);
    areaTexto->setPosition(Ogre::Real(margemX + 10), Ogre::Real(margemY));
    areaTexto->setDimensions(50, 100);
    // Dark text: the background's texture is pale.
    areaTexto->setColour(Ogre::ColourValue(0, 0, 0, 0));
    fundo->addChild(areaTexto);
    // Each level is checked before it is indexed, since a material may lack a technique, pass or
    // texture unit. The methods that tint or fade the background test the pointer before using it.
    if (const Ogre::MaterialPtr& m = fundo->getMaterial())
        if (m->getNumTechniques() > 0 && m->getTechnique(0)->getNumPasses() > 0 &&
            m->getTechnique(0)->getPass(0)->getNumTextureUnitStates() > 0)
            unidadeFundo = m->getTechnique(0)->getPass(0)->getTextureUnitState(0);
    overlay->show();
    // Kept so that Reiniciar can return to the size the element started with.
    tamanhoInicial = areaTexto->getCharHeight();
    // Nothing shows until a step says so.
    EsconderPopupOgre();

    // A tool window of the main window: above it, never above the dialogs that come later.
    janela = new QWidget(janelaPrincipal, Qt::Tool | Qt::CustomizeWindowHint);
    janela->setObjectName(QStringLiteral("PopupQt"));
    janela->setWindowTitle(titulo);
    auto* layout = new QHBoxLayout(janela);
    rotulo = new QLabel(janela);
    rotulo->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QFont fonte(QStringLiteral("Arial"), 24);
    fonte.setBold(true);
    rotulo->setFont(fonte);
    layout->addWidget(rotulo);
    QPalette paleta = janela->palette();
    paleta.setColor(QPalette::Window, QColor(255, 249, 162));
    paleta.setColor(QPalette::WindowText, Qt::black);
    janela->setPalette(paleta);
    janela->setAutoFillBackground(true);
    // Starts fully transparent; EstadoInicialPopupQt or a fade raises the opacity.
    janela->setWindowOpacity(0);

    ouvinte = std::make_unique<PainelTextoFrameListener>(this);
}

PainelPopup::~PainelPopup()
{
    // The listener goes first because it holds a pointer to this panel. The overlay objects are
    // destroyed only while Ogre's overlay manager still exists, the inner elements before those
    // that contain them.
    ouvinte.reset();
    delete janela;
    if (auto* om = Ogre::OverlayManager::getSingletonPtr()) {
        om->destroyOverlayElement(areaTexto);
        om->destroyOverlayElement(fundo);
        om->destroyOverlayElement(container);
        om->destroy(overlay);
    }
}

Ogre::OverlayElement* PainelPopup::Fundo() const { return fundo; }

Ogre::Real PainelPopup::AlfaTexto() const { return areaTexto->getColour().a; }

Ogre::Real PainelPopup::AlfaFundo() const
{
    // Reads back the manual factor that DefinirAlfaFundo stored as the second operand, so the
    // texture unit itself holds the value. Without a texture unit the background counts as
    // transparent.
    return unidadeFundo ? unidadeFundo->getAlphaBlendMode().alphaArg2 : 0;
}

void PainelPopup::DefinirAlfaTexto(Ogre::Real alfa)
{
    // Changes the alpha alone, keeping the dark colour set in the constructor.
    Ogre::ColourValue c = areaTexto->getColour();
    c.a = alfa;
    areaTexto->setColour(c);
}

void PainelPopup::DefinirAlfaFundo(Ogre::Real alfa)
{
    // The texture's own alpha is multiplied by `alfa`: 0.5 halves it and 0 hides the background.
    // The 1 is the unused manual value of the first operand, which comes from the texture.
    if (unidadeFundo)
        unidadeFundo->setAlphaOperation(Ogre::LBX_MODULATE, Ogre::LBS_TEXTURE, Ogre::LBS_MANUAL, 1, alfa);
}

// ---- the in-scene panel

void PainelPopup::DefinirTextoPopupOgre(const std::string& t, Ogre::Real tamanho)
{
    texto = t;
    areaTexto->setCaption(Legenda(t));
    areaTexto->setCharHeight(tamanho);
    // A blank as wide as the font's own: the engine's default (a "0") reads as a double space.
    areaTexto->setSpaceWidth(tamanho * kLarguraEspaco);
    // The background fits the text: the widest line by the glyphs' aspect ratios, one
    // character height per line.
    const Ogre::FontPtr fonte = Ogre::FontManager::getSingleton().getByName(
        areaTexto->getParameter("font_name"), Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    // This local is the height of one character; the member this->altura, set below, is the height
    // of the whole panel.
    const Ogre::Real altura = Ogre::StringConverter::parseReal(areaTexto->getParameter("char_height"));
    // The glyphs' aspect ratios are only known once the font is loaded.
    if (fonte)
        fonte->load();
    Ogre::Real maior = 0, linha = 0;
    int linhas = 1;
    // Latin-1 codes equal the first 256 Unicode code points, so each byte serves directly as a
    // code point. The unsigned type keeps accented letters, from 128 up, from turning negative.
    for (unsigned char c : t) {
        if (c == '\n') {
            maior = std::max(maior, linha);
            linha = 0;
            ++linhas;
            continue;
        }
        if (c == ' ') {
            linha += kLarguraEspaco * altura;
            continue;
        }
        // Without the font, each glyph is taken as half as wide as it is high.
        linha += (fonte ? fonte->getGlyphAspectRatio(Ogre::Font::CodePoint(c)) : 0.5f) * altura;
    }
    // The last line has no line break after it, so it is compared here.
    maior = std::max(maior, linha);
    // With characters 20 high and glyphs of ratio 0.6, "AB\nC" has a widest line of 24, giving a
    // width of 44 plus both side margins and a height of 40 plus the top and bottom margins.
    largura = maior + 20 + 2 * Ogre::Real(margemX);
    this->altura = Ogre::Real(linhas) * altura + 2 * Ogre::Real(margemY);
    fundo->setDimensions(largura, this->altura);
    // Called after measuring because the right and bottom corners are offset by the panel's size.
    // It also brings an out-of-range position back into range before the test below.
    DefinirPosicao(tipoPosicao);
    // The centred container is only a point in the middle of the view, so the background moves
    // back by half its size: a 200 by 80 panel goes to (-100, -40).
    if (tipoPosicao == Centro)
        fundo->setPosition(-largura / 2, -this->altura / 2);
    else
        fundo->setPosition(10, 10);
}

void PainelPopup::DefinirPosicao(int tipo)
{
    // Relies on EsquerdaCima and DireitaBaixo being the lowest and highest positions; any value
    // outside them becomes the top left corner.
    tipoPosicao = tipo >= EsquerdaCima && tipo <= DireitaBaixo ? tipo : EsquerdaCima;
    switch (tipoPosicao) {
    case Centro:
        container->setHorizontalAlignment(Ogre::GHA_CENTER);
        container->setVerticalAlignment(Ogre::GVA_CENTER);
        container->setPosition(0, 0);
        break;
    case DireitaCima:
        container->setHorizontalAlignment(Ogre::GHA_RIGHT);
        container->setVerticalAlignment(Ogre::GVA_TOP);
        // Right-aligned offsets count from the right edge, so the panel moves left by its own
        // width. The background sits 10 further in, which leaves a gap of 20 (-30 + 10), the same
        // as the 10 + 10 on the left. The bottom corners do likewise with the height.
        container->setPosition(-30 - largura, 10);
        break;
    case EsquerdaBaixo:
        container->setHorizontalAlignment(Ogre::GHA_LEFT);
        container->setVerticalAlignment(Ogre::GVA_BOTTOM);
        container->setPosition(10, -altura - 30);
        break;
    case DireitaBaixo:
        container->setHorizontalAlignment(Ogre::GHA_RIGHT);
        container->setVerticalAlignment(Ogre::GVA_BOTTOM);
        container->setPosition(-30 - largura, -altura - 30);
        break;
    default:
        container->setHorizontalAlignment(Ogre::GHA_LEFT);
        container->setVerticalAlignment(Ogre::GVA_TOP);
        container->setPosition(10, 10);
    }
}

bool PainelPopup::PopupOgreVisivel() const { return ouvinte->ogre.visivel; }
Ogre::Real PainelPopup::TamanhoLetra() const { return areaTexto->getCharHeight(); }
bool PainelPopup::ComFundo() const { return ouvinte->fundoAcompanha; }
bool PainelPopup::PopupQtVisivel() const { return ouvinte->qt.visivel; }
std::string PainelPopup::TextoQt() const { return rotulo->text().toLatin1().toStdString(); }

void PainelPopup::DefinirCorFundo(const Ogre::ColourValue& cor)
{
    corFundo = cor;
    // The texture is multiplied by the colour, so white leaves it as it is and other colours tint
    // it.
    if (unidadeFundo)
        unidadeFundo->setColourOperationEx(Ogre::LBX_MODULATE, Ogre::LBS_TEXTURE, Ogre::LBS_MANUAL,
                                           Ogre::ColourValue::White, cor);
}

void PainelPopup::MostrarPopupOgre(const std::string& t, Ogre::Real tamanho, int posicao,
                                   const Ogre::ColourValue& cor, bool comFundo)
{
    ouvinte->ogre.visivel = true;
    // Set before the text, which places the panel by this value.
    tipoPosicao = posicao;
    DefinirCorFundo(cor);
    DefinirTextoPopupOgre(t, tamanho);
    // Full opacity at once, with no fade. A panel without background keeps its tint and size but
    // has background alpha 0.
    DefinirAlfaTexto(1);
    DefinirAlfaFundo(comFundo ? 1 : 0);
    ouvinte->fundoAcompanha = comFundo;
}

void PainelPopup::EsconderPopupOgre()
{
    // The constructor calls this before the listener is made.
    if (ouvinte)
        ouvinte->ogre.visivel = false;
    DefinirAlfaTexto(0);
    DefinirAlfaFundo(0);
}

void PainelPopup::EstadoInicialPopupOgre(const std::string& props)
{
    const std::vector<Peca> p = Pecas(props);
    // With no visibility key the panel shows, so an empty property string gives an empty text at
    // the top left with size 35.
    if (Booleano(p, "VISIBILIDADE_POPUP_OGRE", true))
        MostrarPopupOgre(ValorTexto(p, "TEXTO_POPUP_OGRE"), Real(p, "TAMANHO_LETRA_POPUP_OGRE", 35),
                         ValorPosicao(p, EsquerdaCima), Cor(p, "COR_POPUP_OGRE"),
                         Booleano(p, "FUNDO_POPUP_OGRE", true));
    else
        EsconderPopupOgre();
}

void PainelPopup::AnimacaoPopupOgre(const std::string& props)
{
    const std::vector<Peca> p = Pecas(props);
    const std::string transicao = Transicao(p, "TRANSICAO_POPUP_OGRE");
    const bool comFundo = Booleano(p, "FUNDO_POPUP_OGRE", true);
    tipoPosicao = ValorPosicao(p, EsquerdaCima);
    // The letter size is cut to a whole number, so 30.9 becomes 30; the default here is 30, not
    // the 35 of the initial state.
    DefinirTextoPopupOgre(ValorTexto(p, "TEXTO_POPUP_OGRE"), Ogre::Real(int(Real(p, "TAMANHO_LETRA_POPUP_OGRE", 30))));
    DefinirCorFundo(Cor(p, "COR_POPUP_OGRE"));

    PainelTextoFrameListener::Fases& f = ouvinte->ogre;
    overlay->setScroll(0, 0);
    ouvinte->fundoAcompanha = comFundo;
    f.atraso = Real(p, "DELAY_POPUP_OGRE", 0);
    f.transicao = Real(p, "TEMPO_TRANSICAO_POPUP_OGRE", 0.5f);
    // Only prepared here: AtivarPopupOgre sets `ativo` when the step plays.
    f.ativo = false;
    // One phase flag is set to say where the animation begins. MOSTRAR begins by entering and is
    // marked as show only; ESCONDER begins by leaving; the third case enters, stays for
    // `permanencia` and leaves.
    if (transicao == "MOSTRAR") {
        f.entrando = true;
        f.mantendo = f.saindo = false;
        f.soMostrar = true;
        f.visivel = true;
    } else if (transicao == "ESCONDER") {
        f.saindo = true;
        f.entrando = f.mantendo = false;
        f.soMostrar = false;
        if (!comFundo)
            DefinirAlfaFundo(0);
    } else {
        // Both alphas go to 0 so that the fade in begins from nothing, even if an earlier step
        // left the panel up.
        EsconderPopupOgre();
        f.permanencia = Real(p, "TEMPO_PERMANENCIA_POPUP_OGRE", 0);
        f.entrando = true;
        f.mantendo = f.saindo = false;
        f.soMostrar = false;
        if (!comFundo)
            DefinirAlfaFundo(0);
    }
}

void PainelPopup::AtivarPopupOgre(bool ligado) { ouvinte->ogre.ativo = ligado; }
// The value goes to `habilitado` unchanged: true sets it and false clears it.
void PainelPopup::PausarPopupOgre(bool ligado) { ouvinte->ogre.habilitado = ligado; }

// ---- the window popup

QRect PainelPopup::AreaTela() const
{
    // Over the view, never over the learner's prompts nor the author's docks.
    if (areaJanela)
        if (const QRect area = areaJanela(); area.width() > 2 * kMargemJanela && area.height() > 2 * kMargemJanela)
            return area;
    // Reached when no view area is given or it is no larger than the two margins in either
    // direction. The last resort, with no screen at all, is an 800 by 600 area.
    const QScreen* tela = janelaPrincipal ? janelaPrincipal->screen() : QGuiApplication::primaryScreen();
    return tela ? tela->availableGeometry() : QRect(0, 0, 800, 600);
}

QRect PainelPopup::LugarJanela(const QRect& area, const QSize& tamanho)
{
    // QRect::right() and bottom() are the last pixel inside, hence the + 1. In an 800 by 600 area
    // at the origin, a 200 by 100 window lands at x = 600 and y = 500, each less the margin.
    return QRect(QPoint(area.right() - kMargemJanela - tamanho.width() + 1,
                        area.bottom() - kMargemJanela - tamanho.height() + 1),
                 tamanho);
}

void PainelPopup::PosicionarJanela()
{
    const QRect area = AreaTela();
    // A text wider than the view wraps: the window is moved inside, never cut.
    imagemJanela = QPixmap();
    // Wrapping left on by an earlier long text would spoil the natural width measured next.
    rotulo->setWordWrap(false);
    janela->adjustSize();
    // A very narrow view still leaves the window 120 wide, so the text can be read.
    const int maximo = std::max(120, area.width() - 2 * kMargemJanela);
    if (janela->width() > maximo) {
        rotulo->setWordWrap(true);
        janela->layout()->activate();
        // Once wrapped, the height depends on the width, so it is asked for at the width the
        // window is about to get.
        const int altura = janela->layout()->hasHeightForWidth() ? janela->layout()->heightForWidth(maximo)
                                                                 : janela->sizeHint().height();
        janela->resize(maximo, altura);
    }
    janela->move(LugarJanela(area, janela->size()).topLeft());
}

void PainelPopup::Reposicionar()
{
    // A hidden window is skipped: setting its text places it anew.
    if (janela->isVisible())
        PosicionarJanela();
}

// Being visible to Qt is not enough, as a prepared fade shows the window while its opacity is
// still 0.
bool PainelPopup::JanelaMostrada() const { return janela->isVisible() && ouvinte->opacidadeQt > 0; }

Ogre::Real PainelPopup::OpacidadeJanela() const { return janela->isVisible() ? ouvinte->opacidadeQt : 0; }

bool PainelPopup::DesenharJanela(QPainter& pintor, const QRect& area) const
{
    if (!JanelaMostrada())
        return false;
    // Drawn once per text and size: a film asks for it every frame it shows.
    if (imagemJanela.isNull()) {
        // Brings the layout up to date before the picture is taken. PosicionarJanela clears the
        // picture, so a new text is grabbed again.
        janela->layout()->activate();
        imagemJanela = janela->grab();
    }
    // Measured in logical units: on a screen of ratio 2, a picture 400 pixels wide counts as 200,
    // as the painter's area does.
    const QSize tamanho = imagemJanela.deviceIndependentSize().toSize();
    pintor.save();
    // The picture is taken at full strength and the fade applied here, so one picture serves the
    // whole fade.
    pintor.setOpacity(std::clamp(double(ouvinte->opacidadeQt), 0.0, 1.0));
    pintor.drawPixmap(LugarJanela(area, tamanho), imagemJanela);
    pintor.restore();
    return true;
}

void PainelPopup::DefinirTextoPopupQt(const std::string& t)
{
    rotulo->setText(QString::fromLatin1(t.data(), qsizetype(t.size())));
    PosicionarJanela();
}

void PainelPopup::EstadoInicialPopupQt(const std::string& props)
{
    const std::vector<Peca> p = Pecas(props);
    if (Booleano(p, "VISIBILIDADE_POPUP_QT", true)) {
        // The text also sizes and places the window, so it comes before show() to avoid a jump on
        // screen.
        DefinirTextoPopupQt(TextoExato(p, "TEXTO_POPUP_QT"));
        ouvinte->opacidadeQt = 1;
        janela->setWindowOpacity(1);
        janela->show();
        ouvinte->qt.soMostrar = true;
        ouvinte->qt.visivel = true;
    } else {
        EsconderPopupQt();
    }
}

void PainelPopup::EsconderPopupQt()
{
    ouvinte->opacidadeQt = 0;
    janela->setWindowOpacity(0);
    janela->hide();
    ouvinte->qt.soMostrar = false;
    ouvinte->qt.visivel = false;
}

void PainelPopup::AnimacaoPopupQt(const std::string& props)
{
    const std::vector<Peca> p = Pecas(props);
    const std::string transicao = Transicao(p, "TRANSICAO_POPUP_QT");
    DefinirTextoPopupQt(TextoExato(p, "TEXTO_POPUP_QT"));

    PainelTextoFrameListener::Fases& f = ouvinte->qt;
    const bool jaVisivel = f.visivel;
    f.atraso = Propriedades::LerReal(Propriedades::Aparar(ValorTexto(p, "DELAY_POPUP_QT", "0")));
    f.transicao = Propriedades::LerReal(Propriedades::Aparar(ValorTexto(p, "TEMPO_TRANSICAO_POPUP_QT", "0.5")));
    // Taken from the window itself, so that the listener's value agrees with what is on screen
    // when the fade begins.
    ouvinte->opacidadeQt = Ogre::Real(janela->windowOpacity());
    ouvinte->qtPreparado = true;
    f.visivel = false;
    if (transicao == "MOSTRAR") {
        // `visivel` was cleared just above and has to be put back before leaving. The new text and
        // times are already in place, and the phase flags stay as they were.
        if (jaVisivel) {
            // Already up: nothing to show again.
            f.visivel = true;
            return;
        }
        janela->show();
        PosicionarJanela();
        f.entrando = true;
        f.mantendo = f.saindo = false;
        f.soMostrar = true;
    } else if (transicao == "ESCONDER") {
        // The window is not shown here: a fade out works on whatever is already up.
        f.saindo = true;
        f.entrando = f.mantendo = false;
        f.soMostrar = false;
    } else {
        janela->show();
        f.permanencia = Propriedades::LerReal(Propriedades::Aparar(ValorTexto(p, "TEMPO_PERMANENCIA_POPUP_QT", "0")));
        f.entrando = true;
        f.mantendo = f.saindo = false;
        f.soMostrar = false;
    }
}

// Switching off hides only a window whose opacity has reached 0; one that is partly or fully
// opaque stays up until EsconderPopupQt.
void PainelPopup::AtivarPopupQt(bool ligado)
{
    ouvinte->qt.ativo = ligado;
    // Prepared but not playing (a guided-only window in the free mode, a step left
    // before its fade began): no window at all. Opacity alone needs a compositor.
    if (!ligado && ouvinte->opacidadeQt <= 0)
        janela->hide();
}
void PainelPopup::PausarPopupQt(bool ligado) { ouvinte->qt.habilitado = ligado; }

void PainelPopup::DefinirPassoFixo(Ogre::Real fps, bool ligado) { ouvinte->DefinirPassoFixo(fps, ligado); }

void PainelPopup::Reiniciar()
{
    // Fresh phases drop any fade under way, along with its times and flags, before the texts are
    // emptied.
    ouvinte->ogre = PainelTextoFrameListener::Fases();
    ouvinte->qt = PainelTextoFrameListener::Fases();
    ouvinte->fundoAcompanha = false;
    ouvinte->qtPreparado = false;
    // Set before the text below, which places the panel by it.
    tipoPosicao = Centro;
    DefinirCorFundo(Ogre::ColourValue::White);
    DefinirTextoPopupOgre(std::string(), tamanhoInicial);
    EsconderPopupOgre();
    // Cleared directly, since the window is hidden next and need not be measured or moved.
    rotulo->clear();
    EsconderPopupQt();
}
