#pragma once

#include "project/passo.h"
#include "project/transicao.h"

#include <OgreQuaternion.h>
#include <OgreVector.h>
#include <memory>
#include <vector>

class InterfaceCenaModelo;

// The ordered steps of a project with, index for index, their transitions, and
// the operations that look across steps. The playback controller owns one.
class ListaPassos {
public:
    explicit ListaPassos(const InterfaceCenaModelo* cena = nullptr) : cena(cena) {}
    virtual ~ListaPassos() = default;
    ListaPassos(const ListaPassos&) = delete;
    ListaPassos& operator=(const ListaPassos&) = delete;

    // The label a new step gets, "Passo n" in the interface's language (8-bit, as lessons keep labels).
    static std::string RotuloNovo(int numero);

    int NumeroPassos() const { return int(passos.size()); }
    // Out of range: warning "Erro de indexação" and null.
    Passo* ObterPasso(int i) const;
    Transicao* ObterTransicao(int i) const;
    // 0 <= i <= count; otherwise warning "Erro de inserção" and null.
    Passo* InserirPasso(int i, double duracao, int tipoTransicao);
    void RemoverPasso(int i);

    Passo* PassoAtual() const { return passoAtual; }
    int IndicePassoAtual() const { return indiceAtual; }

    // Steps n, n-1, ... 0: the first initial record of that kind and name.
    Marcador* BuscarInicialAnterior(int n, TipoMarcador tipo, const std::string& nome) const;
    // Going back from n (or n-1): the lists of the first step that sets the state,
    // by an initial record or by an animation of the given kinds.
    MarcadoresPasso* BuscarOrigemEstado(int n, bool incluirN, TipoMarcador tipoInicial, TipoMarcador tipoAnimacao,
                                        const std::string& nome) const;
    Ogre::Vector3 PosicaoInicial(const std::string& nome, int n) const;
    Ogre::Quaternion OrientacaoMundo(const std::string& nome, int n) const;

    // Every step's records and every conditional transition follow the new name.
    void RenomearObjeto(const std::string& antigo, const std::string& novo);
    // Every step loses the object's records.
    void RemoverRegistrosObjeto(const std::string& nome);
    // The six initial records of a new object, in the first step.
    void AdicionarRegistrosPadrao(const std::string& nome, const Ogre::Vector3& posicao = Ogre::Vector3::ZERO,
                                  const Ogre::Quaternion& orientacao = Ogre::Quaternion::IDENTITY);
    // After the object joined a group: its rotation and position states move behind the group's.
    void ReinserirAoAgrupar(const std::string& nome);
    // Step a (1 .. count - 1) starts where step a - 1 ends: every animation of that step
    // writes the state it leaves at its end into a's initial list, where that differs
    // from the state it started from. False (nothing written) for a bad index.
    bool UsarCenarioFinalAnterior(int a);

    // The step on show; an index out of range: none.
    void DefinirPassoAtual(int indice);

protected:
    // Called before the current step is taken out of the list.
    virtual void PararPassoAtual() {}
    // Called once a step came into the list at i, or left it from i.
    virtual void PassoInserido(int /*i*/) {}
    virtual void PassoRemovido(int /*i*/) {}

private:
    const InterfaceCenaModelo* cena;
    std::vector<std::unique_ptr<Passo>> passos;
    std::vector<std::unique_ptr<Transicao>> transicoes;
    Passo* passoAtual = nullptr;
    int indiceAtual = 0;
};
