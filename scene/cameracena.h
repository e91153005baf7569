#pragma once

#include <OgreColourValue.h>
#include <OgreQuaternion.h>
#include <OgrePrerequisites.h>
#include <OgreVector.h>
#include <QPointF>
#include <functional>
#include <string>
#include <vector>

class Cena;
class CameraFrameListener;
class ObjetoCena;

// A camera rig: the engine camera on its node, a target node it looks at, its
// viewport on a render window, a headlight and the navigation speeds.
class CameraCena {
public:
    CameraCena(const Ogre::String& nome, Cena* cena, Ogre::RenderWindow* janela);
    ~CameraCena();
    CameraCena(const CameraCena&) = delete;
    CameraCena& operator=(const CameraCena&) = delete;

    const Ogre::String& Nome() const { return nome; }
    Cena* CenaDona() const { return cena; }
    Ogre::Camera* Camera() const { return camera; }
    Ogre::SceneNode* NoCamera() const { return noCamera; }
    Ogre::SceneNode* NoAlvo() const { return noAlvo; }
    Ogre::Viewport* Viewport() const { return viewport; }
    CameraFrameListener* FrameListener() const { return frameListener; }

    void DefinirVelocidades(Ogre::Real translacao, Ogre::Real rotacao, Ogre::Real fatorAcelerado);
    Ogre::Real Translacao() const { return translacao; }
    Ogre::Real Rotacao() const { return rotacao; }
    Ogre::Real FatorAcelerado() const { return fatorAcelerado; }
    void DefinirAcelerar(bool a) { acelerar = a; }
    bool Acelerar() const { return acelerar; }
    void DefinirPrimeiroMovimento(bool p) { primeiroMovimento = p; }
    bool PrimeiroMovimento() const { return primeiroMovimento; }
    void DefinirUltimoMouse(QPointF p) { ultimoMouse = p; }
    QPointF UltimoMouse() const { return ultimoMouse; }

    void DefinirLuz(bool ligada);
    void DefinirCorFundo(const Ogre::ColourValue& cor);
    Ogre::ColourValue CorFundo() const;
    void PosicionarCamera(const Ogre::Vector3& posicao, const Ogre::Vector3& alvo);
    Ogre::Vector3 PontoAFrente(Ogre::Real distancia) const;

    // The step's camera: its initial state, its path and its narration (property strings).
    void DefinirEstadoInicialCamera(const std::string& props);
    void PrepararTranslacaoCamera(const std::string& props);
    // The path sets where the camera and its target start (else it starts where the
    // camera was last left).
    static bool CaminhoCompleto(const std::string& props);
    void PrepararCaminho(const std::vector<Ogre::Vector3>& camera, const std::vector<Ogre::Real>& tempos,
                         const std::vector<Ogre::Vector3>& alvo);
    // On: the camera goes to the saved place; off: the current place is saved, so a
    // paused path resumes where the camera was.
    void AtivarAnimacaoCamera(bool ligado);
    void PrepararNarracao(const std::string& props);
    void AtivarNarracao(bool ligado);
    const std::string& SomNarracao() const { return somNarracao; }
    // Frames the objects: at once (tempo <= 0) or along a two-key path of `tempo` seconds,
    // their boxes together filling `kFracaoEnquadrada` of the view.
    void Enquadrar(const std::vector<ObjetoCena*>& objetos, Ogre::Real tempo);
    // The whole box in view from where the camera looks, as `Enquadrar` frames. Nothing for an empty box.
    void EnquadrarCaixa(const Ogre::AxisAlignedBox& caixa);
    // The way the camera backs away from a box it frames.
    Ogre::Vector3 DirecaoEnquadrar(const Ogre::AxisAlignedBox& caixa) const;
    // How far from the box's centre, looking along -`direcao` (a unit vector), the box's
    // farthest corner reaches `fracao` of the view's half-width or half-height.
    Ogre::Real DistanciaEnquadrar(const Ogre::AxisAlignedBox& caixa, const Ogre::Vector3& direcao, Ogre::Real fracao) const;
    static constexpr Ogre::Real kFracaoEnquadrada = 0.7f;
    const Ogre::Vector3& PosicaoSalva() const { return posicaoSalva; }
    const Ogre::Vector3& AlvoSalvo() const { return alvoSalvo; }
    // Where the camera and its target are, and where a paused path resumes: what a step
    // leaves of the camera, taken and given back whole.
    struct Estado {
        Ogre::Vector3 posicao, alvo, posicaoSalva, alvoSalvo;
        Ogre::Quaternion orientacao;
    };
    Estado EstadoAtual() const;
    // `salvos`: where a paused path resumes too.
    void Restaurar(const Estado& e, bool salvos);

    // Told when a framing move has put the camera in its place (the edit history
    // closes its camera record there).
    void DefinirAoFecharRegistro(std::function<void()> f) { aoFecharRegistro = std::move(f); }
    void FecharRegistroCamera()
    {
        if (aoFecharRegistro)
            aoFecharRegistro();
    }

    // Ambient sound: a looping sound at the listener.
    void DefinirSomAmbiente(const Ogre::String& arquivo);
    void AtivarSomAmbiente(bool ligado);
    void VolumeSomAmbiente(float volume);
    // The sound output changed (its sounds stopped): the ambient sound plays again if it was on.
    void RetomarSomAmbiente();
    const Ogre::String& SomAmbiente() const { return somAmbiente; }
    int CanalSomAmbiente() const { return canalSomAmbiente; }
    bool SomAmbienteHabilitado() const { return somAmbienteHabilitado; }

private:
    Ogre::String nome;
    Cena* cena;
    Ogre::Camera* camera = nullptr;
    Ogre::SceneNode* noCamera = nullptr;
    Ogre::SceneNode* noAlvo = nullptr;
    Ogre::Viewport* viewport = nullptr;
    CameraFrameListener* frameListener = nullptr;
    Ogre::Real translacao = 1.0f;
    Ogre::Real rotacao = 0.1f;
    Ogre::Real fatorAcelerado = 50.0f;
    bool acelerar = false;
    bool primeiroMovimento = true;
    QPointF ultimoMouse{0, 0};
    Ogre::String somAmbiente;
    int indiceSomAmbiente = 0;
    int canalSomAmbiente = -1;
    bool somAmbienteHabilitado = false;
    float volumeAmbiente = 1.0f;
    Ogre::Vector3 posicaoSalva = Ogre::Vector3::ZERO;
    Ogre::Vector3 alvoSalvo = Ogre::Vector3::ZERO;
    std::string somNarracao;
    std::function<void()> aoFecharRegistro;
};
