#pragma once

#include <functional>
#include <OgreColourValue.h>
#include <OgrePrerequisites.h>
#include <QPixmap>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

class AlvoCaptura;

class CameraCena;
class ObjetoCena;
class RegistroEdicao;
class QTextEdit;

// The widget the 3D scene is drawn in: one engine render window on the widget's
// native window, rendered from Qt timers; keys, mouse and wheel drive the camera.
class PainelOgreQt : public QWidget {
public:
    PainelOgreQt(const Ogre::String& nome, QWidget* pai = nullptr);
    ~PainelOgreQt() override;

    const Ogre::String& Nome() const { return nome; }
    Ogre::RenderWindow* JanelaRender() const { return janelaRender; }

    void DefinirCamera(CameraCena* camera, bool controle);
    CameraCena* Camera() const { return camera; }
    void DefinirModoMouse(int modo) { modoMouse = modo; }
    int ModoMouse() const { return modoMouse; }
    void DefinirOperacaoPivo(int operacao) { operacaoPivo = operacao; }
    int OperacaoPivo() const { return operacaoPivo; }
    void DefinirRenderizacaoAtiva(bool ativa) { renderizacaoAtiva = ativa; }
    bool RenderizacaoAtiva() const { return renderizacaoAtiva; }
    void DefinirDescricao(QTextEdit* vista) { vistaDescricao = vista; }
    void DefinirHistorico(RegistroEdicao* historico) { this->historico = historico; }
    bool RegistroCameraAberto() const { return registroCameraAberto; }
    // True while the lesson waits for the learner to pick a part: then a click (press and
    // release without moving) answers whatever the tool, and a held button still walks.
    void DefinirAguardandoResposta(std::function<bool()> f) { aguardandoResposta = std::move(f); }
    // While set, a still click with any tool hands the object met (or none) to `f` instead of
    // selecting or answering, with whether Ctrl was held; Esc hands nothing with `cancelado`.
    // The camera still moves as the tool says.
    using AoEscolherNaCena = std::function<void(ObjetoCena* objeto, bool ctrl, bool cancelado)>;
    void DefinirEscolhaNaCena(AoEscolherNaCena f) { aoEscolherNaCena = std::move(f); }
    bool EscolhendoNaCena() const { return bool(aoEscolherNaCena); }
    // Whether a still click selects with the walk tool too (authoring) or only walks (the player).
    void DefinirSelecaoAndando(bool s) { selecaoAndando = s; }
    // How long a press must be held, in the wait, before it walks instead of answering.
    static constexpr int kEsperaAndarMs = 250;
    // A wheel notch forward goes this share of the way to what is under the cursor.
    static constexpr Ogre::Real kFracaoRoda = 0.2f;
    static constexpr Ogre::Real kAlcanceRoda = 1e7f;

    // While recording, every frame the panel renders is drawn again off-screen at
    // `tamanho` (fixed for the whole recording, whatever happens to the window) and
    // handed, as rows of RGB bytes, to the hook set with DefinirAoGravarQuadro.
    // The frame is the hook's to draw over before it is used.
    using AoGravarQuadro = std::function<void(unsigned char* rgb, int largura, int altura)>;
    void DefinirAoGravarQuadro(AoGravarQuadro f) { aoGravarQuadro = std::move(f); }
    void DefinirGravacao(bool ligar, QSize tamanho = {});
    bool EstaGravando() const { return gravando; }
    int QuadrosGravados() const { return quadrosGravados; }
    // The panel's size made even (video encoders need whole chroma blocks).
    QSize TamanhoVideo() const;

    // One engine frame (all frame listeners run), then the window is drawn.
    // dt < 0 takes the time elapsed since the last frame.
    void RenderizarQuadro(Ogre::Real dt = -1);
    QPixmap CapturarImagem(int largura = -1, int altura = -1);

    float UltimoFPS() const;
    float FPSMedio() const;

    QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    bool event(QEvent* e) override;
    void timerEvent(QTimerEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    Ogre::ColourValue Fundo() const;
    void GravarQuadro();
    void AbrirRegistroCamera();
    void FecharRegistroCamera();
    Ogre::Real FatorTranslacao() const;
    Ogre::Real FatorRotacao() const;
    void Andar(Ogre::Real sentido);
    // A left press in manipulate mode: an arrow starts a drag, an object is selected.
    void Escolher(const QPointF& posicao, bool ctrl);
    // Selection by a click: the object met (none clears, Ctrl adds or takes away).
    void Selecionar(const QPointF& posicao, bool ctrl);
    // What the view shows at a point of the panel (`avisar`: the scene tells whom it tells of picks).
    ObjetoCena* ObjetoEm(const QPointF& posicao, bool avisar) const;
    void Selecionar(ObjetoCena* objeto, bool ctrl);
    bool SelecionaAndando() const { return modoMouse == 1 && selecaoAndando && camera && controleCamera; }
    // How far the camera moves for `passos` wheel notches (negative: back) with the cursor at `posicao`.
    Ogre::Real PassoRoda(int passos, const QPointF& posicao);
    void RegistrarArraste(bool abrir);
    bool AguardandoResposta() const { return aguardandoResposta && aguardandoResposta(); }
    // A left press in the wait: walking, if it is the tool, starts once the press is held.
    void ArmarClique(QMouseEvent* e);
    // A left release in the wait: a click answers with the part under the pointer.
    bool ResponderClique(QMouseEvent* e);

    Ogre::String nome;
    Ogre::RenderWindow* janelaRender = nullptr;
    CameraCena* camera = nullptr;
    RegistroEdicao* historico = nullptr;
    QTextEdit* vistaDescricao = nullptr;
    bool controleCamera = false;
    bool shiftPressionado = false;
    int modoMouse = 3;
    int operacaoPivo = 1;
    int botaoPressionado = 0;
    bool renderizacaoAtiva = true;
    bool registroCameraAberto = false;
    bool navegandoTeclado = false;
    std::array<bool, 6> teclaPressionada{};
    bool atualizarJanela = true;
    bool gravando = false;
    int quadrosGravados = 0;
    std::unique_ptr<AlvoCaptura> alvoGravacao;
    std::vector<unsigned char> quadroGravado;
    AoGravarQuadro aoGravarQuadro;
    int timerOcioso = -1;
    int restoRoda = 0;
    bool arrasteAberto = false;
    std::function<bool()> aguardandoResposta;
    bool selecaoAndando = false;
    AoEscolherNaCena aoEscolherNaCena;
    struct {
        bool armado = false;
        bool andando = false;
        QPointF posicao;
        int timer = -1;
    } clique;
};
