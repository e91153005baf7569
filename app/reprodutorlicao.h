#pragma once

#include <QString>
#include <memory>
#include <string>

class Cena;
class CameraCena;
class ControladorProjeto;
class Licao;
class PainelOgreQt;
class PainelPopup;
class QWidget;
class SessaoAluno;
class SistemaOgre;
class SoundManager;

// A lesson played with no authoring window: the engine and its view in a widget of their
// own, the scene and its camera, the text panel, the document, the controller and the
// learner's session. What makes a film of a lesson needs nothing more.
class ReprodutorLicao {
public:
    // The view is `largura` x `altura` and is not shown.
    ReprodutorLicao(int largura, int altura);
    ~ReprodutorLicao();
    ReprodutorLicao(const ReprodutorLicao&) = delete;
    ReprodutorLicao& operator=(const ReprodutorLicao&) = delete;

    // A lesson file or a package, its media first, opened as the window opens it (every
    // step applied in turn); false with the reason.
    bool Abrir(const QString& arquivo, QString* erro);

    PainelOgreQt* Painel() const { return painel; }
    Cena* CenaAtual() const { return cena; }
    CameraCena* Camera() const { return camera; }
    PainelPopup* Popup() const { return popup.get(); }
    Licao& Documento() const { return *licao; }
    ControladorProjeto& Controlador() const { return *controlador; }
    SessaoAluno& Sessao() const { return *sessao; }
    // Every animated part advances by exactly one frame of `fps` per rendered frame.
    void PassoFixo(double fps, bool ligado);

private:
    std::unique_ptr<QWidget> vista;
    SistemaOgre* sistema = nullptr;
    PainelOgreQt* painel = nullptr;
    Cena* cena = nullptr;
    CameraCena* camera = nullptr;
    std::unique_ptr<PainelPopup> popup;
    std::unique_ptr<Licao> licao;
    std::unique_ptr<ControladorProjeto> controlador;
    std::unique_ptr<SessaoAluno> sessao;
    std::unique_ptr<SoundManager> som;
    std::string grupoPacote;
};
