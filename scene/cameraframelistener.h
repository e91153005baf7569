#pragma once

#include "audio/somtemporizado.h"
#include "scene/overlaypreto.h"

#include <OgreFrameListener.h>
#include <OgreVector.h>
#include <vector>

class CameraCena;

namespace Ogre {
class Overlay;
class TextureUnitState;
}

// The per-frame work of a camera rig: the user's free navigation (a velocity in
// camera space and one-shot turn requests), the step's camera path and its narration.
class CameraFrameListener : public Ogre::FrameListener {
public:
    explicit CameraFrameListener(CameraCena* camera);
    ~CameraFrameListener() override;

    bool frameStarted(const Ogre::FrameEvent& evento) override;
    bool frameEnded(const Ogre::FrameEvent&) override { return true; }

    void DefinirVelocidadeEixo(int eixo, Ogre::Real valor) { velocidade[eixo] = valor; }
    const Ogre::Vector3& Velocidade() const { return velocidade; }
    void AdicionarGiro(Ogre::Real graus, Ogre::Real inclinacao)
    {
        pedidoGiro += graus;
        pedidoInclinacao += inclinacao;
    }
    void DefinirNavegacaoHabilitada(bool habilitada) { navegacaoHabilitada = habilitada; }
    bool NavegacaoHabilitada() const { return navegacaoHabilitada; }
    // While a video is recorded every frame advances by exactly 1 / fps, and free
    // navigation and narration stop.
    void DefinirPassoFixo(Ogre::Real fps, bool ligado)
    {
        if (fps > 0)
            tempoQuadro = 1.0f / fps;
        passoFixo = ligado;
    }

    // The camera path: camera keys and target keys at the same times.
    void DefinirCaminho(const std::vector<Ogre::Vector3>& camera, const std::vector<Ogre::Real>& tempos,
                        const std::vector<Ogre::Vector3>& alvo);
    void AtivarCaminho(bool ligado) { caminhoAtivo = ligado; }
    bool CaminhoAtivo() const { return caminhoAtivo; }
    bool CaminhoTerminado() const { return caminhoTerminado; }
    void AvisarFimDoCaminho(bool avisar) { avisarFim = avisar; }
    const std::vector<Ogre::Vector3>& ChavesCamera() const { return chavesCamera; }
    const std::vector<Ogre::Vector3>& ChavesAlvo() const { return chavesAlvo; }

    // Narration: a sound not placed in space, after a delay, for a time.
    void DefinirNarracao(int indiceSom, Ogre::Real atraso, Ogre::Real tempo);
    void AtivarNarracao(bool ligado) { narracao.Ativar(ligado); }
    bool NarracaoAtiva() const { return narracao.ativo; }
    int CanalNarracao() const { return narracao.canal; }

    // The black overlay the fades of a step darken (texture unit 0 of "preto_total"), or null.
    Ogre::TextureUnitState* UnidadePreta() const { return preto.unidade; }

private:
    void PassoCaminho(Ogre::Real dt);

    CameraCena* camera;
    Ogre::Real pedidoGiro = 0;
    Ogre::Real pedidoInclinacao = 0;
    bool navegacaoHabilitada = true;
    Ogre::Vector3 velocidade = Ogre::Vector3::ZERO;
    bool passoFixo = false;
    Ogre::Real tempoQuadro = 0;

    bool caminhoAtivo = false;
    bool caminhoTerminado = true;
    std::vector<Ogre::Vector3> chavesCamera;
    std::vector<Ogre::Vector3> chavesAlvo;
    std::vector<Ogre::Real> tempos;
    Ogre::Real decorrido = 0;
    bool avisarFim = false;

    SomTemporizado narracao;

    OverlayPreto preto;
};
