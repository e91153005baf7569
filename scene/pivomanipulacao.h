#pragma once

#include <OgreAxisAlignedBox.h>
#include <OgreFrameListener.h>
#include <OgreVector.h>
#include <functional>
#include <string>
#include <vector>

class Cena;
class ObjetoCena;
class PivoManipulacao;

// Keeps the arrows at a constant size on screen and at the centre of the selection.
class PivoFrameListener : public Ogre::FrameListener {
public:
    explicit PivoFrameListener(PivoManipulacao* pivo);
    ~PivoFrameListener() override;
    bool frameStarted(const Ogre::FrameEvent& evento) override;
    bool frameEnded(const Ogre::FrameEvent&) override { return true; }

private:
    PivoManipulacao* pivo;
};

// The scene's object selection and its handle: three arrows along the world axes
// that move, rotate or scale the selected objects when dragged.
class PivoManipulacao {
public:
    explicit PivoManipulacao(Cena* cena);
    ~PivoManipulacao();
    PivoManipulacao(const PivoManipulacao&) = delete;
    PivoManipulacao& operator=(const PivoManipulacao&) = delete;

    void MostrarSetas(bool mostrar);
    bool Visivel() const { return visivel; }
    void ManterOculto(bool oculto);
    std::vector<ObjetoCena*> Selecao() const { return selecao; }
    bool Contem(const std::string& nome) const;
    bool Selecionar(ObjetoCena* objeto, bool viaPai, bool atualizarArvore, bool notificarProjeto);
    bool Deselecionar(const std::string& nome, bool atualizarArvore, bool notificarProjeto);
    void LimparSelecao(bool atualizarArvore, bool notificarProjeto);
    void RemoverSelecionados(bool atualizarPainel);
    // Drops an object that is going away from the selection, hidden pivot or not.
    void Esquecer(const ObjetoCena* objeto);

    // The project panel follows the selection: `aoDestacar` (name, selected) and
    // `aoLimpar` when asked to notify it, `aoMudar` after every change.
    // The object tree follows the selection when asked to (`atualizarArvore`).
    void DefinirAoAtualizarArvore(std::function<void(const std::string&, bool)> marcar, std::function<void()> limpar)
    {
        aoMarcarArvore = std::move(marcar);
        aoLimparArvore = std::move(limpar);
    }
    void DefinirAoNotificarProjeto(std::function<void(const std::string&, bool)> destacar,
                                   std::function<void()> limpar, std::function<void()> mudar)
    {
        aoDestacar = std::move(destacar);
        aoLimpar = std::move(limpar);
        aoMudar = std::move(mudar);
    }

    void IniciarArraste(const std::string& eixo);
    const std::string& Eixo() const { return eixo; }
    ObjetoCena* Seta(const std::string& eixo) const;
    void ArrastarMover(Ogre::Real nx, Ogre::Real ny);
    void ArrastarRotacionar(Ogre::Real nx, Ogre::Real ny);
    void ArrastarEscalar(Ogre::Real nx, Ogre::Real ny, bool uniforme);

    // The per-frame work: arrow size from the camera distance, arrows at the selection's centre,
    // the highlight around what is selected.
    void AtualizarQuadro();

    // What is selected is outlined by its box (never part of the lesson); `DestacarTambem`
    // outlines other objects in another colour (the answers a dialog is choosing), by name.
    void DestacarTambem(const std::vector<std::string>& nomes);
    // The boxes outlined in the last frame: the selection's, then the others'.
    const std::vector<Ogre::AxisAlignedBox>& CaixasDestacadas() const { return caixasDesenhadas; }
    size_t DestacadasDaSelecao() const { return destacadasSelecao; }
    Ogre::Vector3 Centro() const;

    Ogre::Real fatorRotacao = 50.0f;
    Ogre::Real fatorEscala = 5.0f;
    static constexpr Ogre::Real kEscalaMinima = 0.001f;

private:
    bool EhSeta(const ObjetoCena* o) const;
    void AtualizarDestaque();

    Cena* cena;
    ObjetoCena* setaX;
    ObjetoCena* setaY;
    ObjetoCena* setaZ;
    PivoFrameListener* ouvinte;
    std::vector<ObjetoCena*> selecao;
    std::string eixo;
    bool arrastando = false;
    Ogre::Vector3 ultimoPonto = Ogre::Vector3::ZERO;
    Ogre::Real ultimoX = 0, ultimoY = 0;
    bool oculto = false;
    bool visivel = false;
    std::function<void(const std::string&, bool)> aoDestacar;
    std::function<void()> aoLimpar;
    std::function<void()> aoMudar;
    std::function<void(const std::string&, bool)> aoMarcarArvore;
    std::function<void()> aoLimparArvore;
    Ogre::SceneNode* noDestaque = nullptr;
    Ogre::ManualObject* destaque = nullptr;
    std::vector<std::string> outrosDestaques;
    std::vector<Ogre::AxisAlignedBox> caixasDesenhadas;
    size_t destacadasSelecao = 0;
};
