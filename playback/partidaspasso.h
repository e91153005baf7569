#pragma once

#include "scene/cameracena.h"

#include <OgreQuaternion.h>
#include <OgreVector.h>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

class Cena;
class ObjetoCena;
class Passo;

namespace Ogre {
class AnimationState;
}

// Where steps start, kept every few steps while the steps are applied one after another
// from the first, so that showing a far step restores the nearest kept start and applies
// only the steps after it.
//
// A kept start gives back exactly what the steps up to it wrote (a part's place, turn and
// scale, its transparency, skeleton pose and contour, a camera), and nothing they did not
// write. What a step writes may hang on what no step before it wrote: a part placed in the
// world hangs on where its groups are, a group placed alone on where its children are, a
// camera path without its first points on where the camera was left. Such values are
// noted as they were read; a kept start serves only while the scene still holds them, so
// the scene ends exactly as applying every step would leave it. Starts serve one key (the
// lesson's edits, the scene's, the runs played): another key drops them all.
class PartidasPasso {
public:
    explicit PartidasPasso(Cena* cena) : cena(cena) {}

    // The kept starts serve while the key stays and the scene holds the same parts; else
    // they are dropped.
    void Validar(std::uint64_t chave, int numeroPassos);
    bool ValidaCom(std::uint64_t c) const { return valida && c == chave; }
    // An edit changed the steps from `desde` on, and the key became `novaChave`: the starts
    // of the steps before stay.
    void Transportar(std::uint64_t novaChave, int desde);
    // The latest kept start before step n that the scene can take now (what its steps read
    // is still as they read it), or -1.
    int Anterior(int n) const;
    // The scene as it was when step j (a kept start) had just been applied; the steps
    // after j follow from there.
    void Restaurar(int j);
    // A run of steps from the first begins.
    void IniciarCadeia();
    // Around applying step i (paused), the one after the last applied or after the start
    // restored: before, what it reads of the scene; after, what it wrote.
    void Antes(const Passo& passo, int i, bool comCamera);
    void Depois(const Passo& passo, int i);
    void Esquecer();

    int Guardadas() const { return int(partidas.size()); }
    // How many times a kept start stood for the steps before it.
    int Restauradas() const { return restauradas; }
    int Intervalo() const { return intervalo; }
    // Off: nothing is kept (tests compare with the steps applied one by one).
    void DefinirAtivas(bool a)
    {
        ativas = a;
        if (!a)
            Esquecer();
    }

    // What a step may write of a part.
    static constexpr std::uint8_t kPosicao = 1, kOrientacao = 2, kEscala = 4, kTransparencia = 8, kEsqueleto = 16,
                                  kContorno = 32,
                                  kCorContorno = 64;  // a contour was turned on: its colour is the step's
    static constexpr std::uint8_t kTransformacao = kPosicao | kOrientacao | kEscala;

private:
    struct Valores {
        std::uint32_t objeto = 0;
        std::uint8_t bits = 0;
        Ogre::Vector3 posicao, escala;
        Ogre::Quaternion orientacao;
        Ogre::Real transparencia = 0;
        Ogre::AnimationState* esqueleto = nullptr;
        Ogre::Real tempoEsqueleto = 0;
        bool lacoEsqueleto = false;
        bool contorno = false;
        int cor = 0;
    };
    // A camera a step placed; where a paused path resumes is the steps' only once a path
    // has set it.
    struct CameraEscrita {
        CameraCena* camera;
        bool salvos;
    };
    // A value a step read that no step before it had written.
    struct Lido {
        std::uint32_t objeto;
        std::uint8_t bits;
        Ogre::Vector3 posicao, escala;
        Ogre::Quaternion orientacao;
    };
    struct CameraLida {
        CameraCena* camera;
        Ogre::Vector3 posicaoSalva, alvoSalvo;
    };
    struct Partida {
        std::vector<std::uint8_t> escritos;
        std::vector<Valores> valores;
        std::vector<CameraEscrita> cameras;
        std::vector<CameraCena::Estado> estados;
        std::vector<Lido> lidos;
        std::vector<CameraLida> camerasLidas;
    };

    std::uint32_t Indice(const ObjetoCena* o) const;
    // `o`'s `bits` are read: noted as they are, unless this run of steps wrote them.
    void Ler(const ObjetoCena* o, std::uint8_t bits);
    void LerAncestrais(const ObjetoCena* o);
    void Escrever(const ObjetoCena* o, std::uint8_t bits) { escritos[Indice(o)] |= bits; }
    CameraEscrita& CameraDe(CameraCena* c);
    bool Serve(const Partida& p) const;
    void Guardar(int i);

    Cena* cena;
    bool ativas = true;
    bool valida = false;
    std::uint64_t chave = 0;
    int intervalo = 8;
    std::vector<ObjetoCena*> objetos;
    std::unordered_map<const ObjetoCena*, std::uint32_t> indices;
    // The run of steps being applied: what it wrote, the cameras it moved, what it read
    // that it had not written, and the next step it expects.
    std::vector<std::uint8_t> escritos;
    std::vector<std::uint8_t> lidosBits;
    std::vector<CameraEscrita> cameras;
    std::vector<Lido> lidos;
    std::vector<CameraLida> camerasLidas;
    int proximo = -1;
    std::unordered_map<const ObjetoCena*, std::pair<int, int>> ultimos;
    std::map<int, Partida> partidas;
    int restauradas = 0;
};
