#pragma once

#include "video/codificadorvideo.h"

#include <OgreColourValue.h>
#include <OgrePrerequisites.h>
#include <QString>
#include <functional>

class ComposicaoQuadro;
class ControladorProjeto;

// Makes a lesson's video off-screen: frame after frame at a fixed frame time, each drawn
// at the video's size and sent to the encoder; the sound of each frame is mixed into the
// sound track when the sound manager mixes into memory.
class GravadorLicao {
public:
    // The step being played (from 1), the number of steps, the share of the lesson done
    // and the frames made per second of work.
    using Progresso = std::function<void(int passo, int passos, double fracao, double quadrosPorSegundo)>;

    GravadorLicao(ControladorProjeto* controlador, Ogre::Camera* camera, const Ogre::ColourValue& fundo);

    // The lesson's length: the sum of its steps' durations, in seconds.
    static double Duracao(const ControladorProjeto& controlador);

    // Plays the lesson to its end and writes `saida`. The lesson must have been started
    // at its first step, playing by itself, with every animated part at a fixed frame time
    // of 1 / quadrosPorSegundo. The video opens on that start (time 0) and then holds one
    // frame per frame time of each step: the frame in which a step hands over to the next
    // is not part of the film, so the film lasts as long as the lesson.
    bool Gravar(const QString& saida, const OpcoesCodificacao& opcoes, const Progresso& progresso = {});

    // Drawn over every frame: the text window, the question.
    void DefinirComposicao(const ComposicaoQuadro* c) { composicao = c; }
    // Ends the film after this many frames, the lesson not yet over (0: the whole lesson).
    void DefinirLimite(int quadros) { limite = quadros; }
    // Asked before every frame: false stops the work and leaves no file (an interrupt).
    void DefinirContinuar(std::function<bool()> f) { continuar = std::move(f); }

    const QString& Erro() const { return erro; }
    int Quadros() const { return quadros; }
    bool ComSom() const { return comSom; }

private:
    ControladorProjeto* controlador;
    Ogre::Camera* camera;
    Ogre::ColourValue fundo;
    QString erro;
    int quadros = 0;
    int limite = 0;
    std::function<bool()> continuar;
    const ComposicaoQuadro* composicao = nullptr;
    bool comSom = false;
};
