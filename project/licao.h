#pragma once

#include "project/arquivoprojeto.h"
#include "project/listapassos.h"

#include <OgreColourValue.h>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The lesson: its steps (with the step on show) and their labels, its objects as the file
// describes them, its background, its name, and whether it changed since it was saved.
// It needs no window: the authoring panel, the player, the film and every command read
// and edit the lesson through it, and those that show it listen to its changes.
class Licao : public ListaPassos {
public:
    enum class Mudanca {
        PassoInserido,  // indice: the new step
        PassoRemovido,  // indice: where it was
        PassoAtualSaindo,  // the step on show is about to leave the list
        Rotulo,         // indice: the step
        Objetos,
        Fundo,
        Modificada,
        Carregada,      // everything was replaced
    };
    using Ouvinte = std::function<void(Mudanca, int indice)>;

    explicit Licao(const InterfaceCenaModelo* cena = nullptr) : ListaPassos(cena) {}

    // Told of every change from now on; the number given stops it.
    int Ouvir(Ouvinte ouvinte);
    void DeixarDeOuvir(int id);

    // The label of step i, index for index with the steps (empty out of range).
    const std::string& Rotulo(int i) const;
    void DefinirRotulo(int i, const std::string& rotulo);
    const std::vector<std::string>& Rotulos() const { return rotulos; }
    // The labels as the interface shows them.
    QStringList RotulosTexto() const;

    const std::string& Nome() const { return nome; }
    void DefinirNome(const std::string& n) { nome = n; }

    // The objects in the scene's order, as the file describes them.
    const std::vector<DescricaoObjeto>& Objetos() const { return objetos; }
    void DefinirObjetos(std::vector<DescricaoObjeto> novos);
    const Ogre::ColourValue& CorFundo() const { return corFundo; }
    bool Ceu() const { return ceu; }
    void DefinirFundo(const Ogre::ColourValue& cor, bool ceuVisivel);

    // The pass mark in percent; below 0: none.
    double NotaMinima() const { return notaMinima; }
    void DefinirNotaMinima(double nota) { notaMinima = nota < 0 ? -1 : std::min(nota, 100.0); }
    // Some step asks something with settings of its own, or the lesson has a pass mark:
    // the report and the end screen show the score.
    bool TemAvaliacao() const;
    // Per step: a wrong answer of some step can lead to it.
    std::vector<char> AlvosDesvio() const;

    bool Modificada() const { return modificada; }
    // Every edit marks the lesson modified, even when it already was.
    void DefinirModificada(bool m);
    // Grows with every change told and every edit marked: what was worked out from the
    // lesson at one revision holds while it stays.
    std::uint64_t Revisao() const { return revisao; }

    // The lesson as its file holds it: labels, objects (placed where the first step puts
    // them), background.
    DescricaoProjeto Descrever() const;
    // Steps, labels, objects and background as described; what there was goes. The step
    // on show is the first. It is saved as it is.
    void Carregar(const DescricaoProjeto& d);
    // A lesson file read into it; on any failure it stays as it was. `lido` receives what
    // was read (with its warnings) when wanted.
    ArquivoProjeto::Resultado Abrir(const QString& caminho, QString* erro = nullptr, DescricaoProjeto* lido = nullptr);

    // Every step and label gone (objects and background stay).
    void EsvaziarPassos();

protected:
    void PassoInserido(int i) override;
    void PassoRemovido(int i) override;
    void PararPassoAtual() override { Avisar(Mudanca::PassoAtualSaindo, IndicePassoAtual()); }

private:
    void Avisar(Mudanca m, int indice);

    std::vector<std::string> rotulos;
    std::vector<DescricaoObjeto> objetos;
    Ogre::ColourValue corFundo = Ogre::ColourValue(0.3f, 0.3f, 0.3f, 1.0f);
    bool ceu = false;
    double notaMinima = -1;
    std::string nome;
    bool modificada = false;
    std::uint64_t revisao = 0;
    std::vector<std::pair<int, Ouvinte>> ouvintes;
    int proximoOuvinte = 1;
};
