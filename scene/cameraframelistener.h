#pragma once

#include <OgreFrameListener.h>
#include <OgreVector.h>

class CameraCena;

// Applies the user's free navigation to its camera every frame: a velocity in
// camera space and one-shot turn requests.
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
    void DefinirPassoFixo(Ogre::Real dt, bool ligado)
    {
        tempoQuadro = dt;
        passoFixo = ligado;
    }

private:
    CameraCena* camera;
    Ogre::Real pedidoGiro = 0;
    Ogre::Real pedidoInclinacao = 0;
    bool navegacaoHabilitada = true;
    Ogre::Vector3 velocidade = Ogre::Vector3::ZERO;
    bool passoFixo = false;
    Ogre::Real tempoQuadro = 0;
};
