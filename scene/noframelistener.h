#pragma once

#include "audio/somtemporizado.h"
#include "scene/estadomaterialpasso.h"

#include <OgreColourValue.h>
#include <OgreFrameListener.h>
#include <OgreVector.h>
#include <string>
#include <vector>

class ObjetoCena;

// The per-frame work of one scene object: the step's animations (translation,
// rotation, scale, transparency, skeleton, delayed contour, sound) prepared from
// markers and then started, and the pulsing contour. Nothing here allocates per frame.
class NoFrameListener : public Ogre::FrameListener {
public:
    explicit NoFrameListener(ObjetoCena* dono);
    ~NoFrameListener() override;

    bool frameStarted(const Ogre::FrameEvent& evento) override;
    bool frameEnded(const Ogre::FrameEvent&) override { return true; }

    // Preparation: none of these starts anything.
    void PrepararTranslacao(const std::vector<Ogre::Vector3>& chaves, const std::vector<Ogre::Real>& tempos);
    void PrepararRotacao(const Ogre::Vector3& eixo, const Ogre::Vector3& eixo2, bool sentido, bool local,
                         Ogre::Real atraso, Ogre::Real velocidadeInicial, Ogre::Real velocidadeFinal, Ogre::Real tempo);
    void PrepararEscala(const std::vector<Ogre::Vector3>& chaves, const std::vector<Ogre::Real>& tempos);
    void PrepararTransparencia(Ogre::Real valor, Ogre::Real tempo, Ogre::Real atraso);
    void PrepararSkeleton(const std::string& nome, Ogre::Real tempo, Ogre::Real atraso, bool laco);
    void PrepararContorno(bool visivel, int cor, Ogre::Real atraso);
    // `nome`: the sound's name as the project keeps it (8-bit text).
    void DefinirSomObjeto(const std::string& nome, Ogre::Real atraso, Ogre::Real tempo, bool laco);

    // Starting and stopping. A group passes scale, transparency, skeleton and the
    // delayed contour on to its children; its children follow its node otherwise.
    void AtivarTranslacao(bool ligado)
    {
        translacao.ativa = ligado;
        Armar(ligado);
    }
    void AtivarRotacao(bool ligado)
    {
        rotacao.ativa = ligado;
        Armar(ligado);
    }
    void AtivarEscala(bool ligado);
    void AtivarTransparencia(bool ligado);
    void AtivarSkeleton(bool ligado);
    void AtivarContornoAtrasado(bool ligado);
    void AtivarSomObjeto(bool ligado)
    {
        som.Ativar(ligado);
        Armar(ligado);
    }

    // Pause and resume of the whole object (the contour keeps pulsing). A group
    // pauses its children too: they run the markers it passed on to them.
    void Habilitar(bool ligado);
    bool Habilitado() const { return habilitado; }
    // While a video is recorded every frame advances by exactly 1 / fps.
    void DefinirPassoFixo(Ogre::Real fps, bool ligado)
    {
        if (fps > 0)
            tempoQuadro = 1.0f / fps;
        passoFixo = ligado;
    }

    bool TranslacaoAtiva() const { return translacao.ativa; }
    bool TranslacaoTerminada() const { return translacao.terminada; }
    bool RotacaoAtiva() const { return rotacao.ativa; }
    bool EscalaAtiva() const { return escala.ativa; }
    bool TransparenciaAtiva() const { return transparencia.ativa; }
    bool SkeletonAtivo() const { return skeleton.ativo; }
    bool ContornoAtrasadoAtivo() const { return contornoAtrasado.ativo; }
    bool SomAtivo() const { return som.ativo; }
    // Only an object with something to do is called each frame: a lesson of thousands of
    // parts pays per frame for those that move, not for the rest.
    bool NoQuadro() const { return registrado; }
    bool Ocioso() const;
    int CanalSom() const { return som.canal; }

    std::vector<EstadoMaterialPasso> estados;  // one per pass, in the object's pass order
    bool visivel = true;
    // Contour
    void DefinirPulso(bool ligado)
    {
        pulsando = ligado;
        Armar(ligado);
    }
    bool Pulsando() const { return pulsando; }
    // A steady red (2) or green (1) over the part for `segundos` of frame time: the
    // learner's answer seen on the part itself. The contour, if any, pulses again after.
    void Piscar(int cor, Ogre::Real segundos);
    bool Piscando() const { return piscar.restante > 0; }
    bool contornoLigado = false;
    int modoCor = 1;  // 1 green, 2 red
    float direcaoPulso = 1.0f;

private:
    void Armar(bool ligado);
    void Largar();
    bool pulsando = false;
    bool registrado = false;

    struct Chaves {
        bool ativa = false;
        bool terminada = false;
        std::vector<Ogre::Vector3> chaves;
        std::vector<Ogre::Real> tempos;
        Ogre::Real decorrido = 0;
    };
    // The first segment j with t[j] <= decorrido <= t[j+1]; -1 when none.
    static int Segmento(const Chaves& c);
    // One frame of a keyed path: onto the first key at elapsed 0, along a segment
    // after it, exactly onto the last key at the end.
    template <typename Inicio, typename Mover, typename Fim>
    static void AvancarChaves(Chaves& c, Ogre::Real dt, Inicio inicio, Mover mover, Fim fim);

    void PassoPulso(Ogre::Real dt);
    void PassoPiscar(Ogre::Real dt);
    void PassoTransparencia(Ogre::Real dt);
    void PassoTranslacao(Ogre::Real dt);
    void PassoRotacao(Ogre::Real dt);
    void PassoSkeleton(Ogre::Real dt);
    void PassoEscala(Ogre::Real dt);
    void PassoSom(Ogre::Real dt);
    void PassoContornoAtrasado(Ogre::Real dt);
    void TornarInvisivel();
    template <typename F>
    void ParaCadaFilho(F f);

    ObjetoCena* dono;
    bool habilitado = true;
    bool passoFixo = false;
    Ogre::Real tempoQuadro = 0;

    Chaves translacao;
    Chaves escala;
    struct {
        bool ativa = false;
        Ogre::Real atraso = 0, velocidadeInicial = 0, aceleracao = 0, restante = 0, velocidade = 0;
        Ogre::Vector3 eixo = Ogre::Vector3::UNIT_Y, eixo2 = Ogre::Vector3::ZERO;
        bool sentido = true, local = false;
        int tipo = 1;
    } rotacao;
    struct {
        bool ativa = false, inicializada = false;
        Ogre::Real alvo = 1, taxa = 0, duracao = 0, atraso = 0;
        Ogre::ColourValue cor = Ogre::ColourValue::White;
    } transparencia;
    struct {
        Ogre::Real atraso = 0, duracao = 0;
        bool ativo = false;
    } skeleton;
    struct {
        bool ativo = false, visivel = false;
        Ogre::Real atraso = 0;
        int cor = 1;
    } contornoAtrasado;
    SomTemporizado som;
    struct {
        Ogre::Real restante = 0;
        Ogre::ColourValue cor = Ogre::ColourValue::Black;
    } piscar;
};
