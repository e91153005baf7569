#pragma once

#include "project/arquivoprojeto.h"

#include <OgreColourValue.h>
#include <cstddef>
#include <string>
#include <vector>

// A lesson as the file would hold it, taken before and after an edit: its objects in
// scene order (each with the engine node that stays with it through a rename), its steps
// with their labels, the background and sky, and the step on show.
struct RetratoLicao {
    struct Objeto {
        DescricaoObjeto d;
        std::string no;
    };
    std::vector<Objeto> objetos;
    std::vector<DescricaoPasso> passos;
    Ogre::ColourValue corFundo = Ogre::ColourValue::Black;
    bool ceu = false;
    double notaMinima = -1;
    int passoAtual = -1;
};

// What a lesson does for its history: tell what it is, and put back parts of it. Objects
// change in the scene only (their records come back with the steps), and the steps
// change in their lists, tables and pictures.
class LicaoEditavel {
public:
    virtual ~LicaoEditavel() = default;
    virtual RetratoLicao Retratar() const = 0;
    // The `quantos` steps from `inicio` become `novos`.
    virtual void TrocarPassos(int inicio, int quantos, const std::vector<DescricaoPasso>& novos) = 0;
    virtual void TirarObjeto(const std::string& nome) = 0;
    // Made again as described, at its place `indice` among the scene's objects.
    virtual void PorObjeto(const DescricaoObjeto& d, size_t indice) = 0;
    // Name, parent and description of an object that stays.
    virtual void MudarObjeto(const std::string& nomeAtual, const DescricaoObjeto& d) = 0;
    virtual void DefinirFundo(const Ogre::ColourValue& cor, bool ceu) = 0;
    virtual void DefinirNotaMinima(double nota) = 0;
    // Everything is back: show the step (applied again when `aplicar`: its start or an
    // earlier one changed), refresh what depends on the objects.
    virtual void Restaurado(int passo, bool objetosMudaram, bool aplicar) = 0;
};

// What an edit changed, in both directions: the run of steps between the first and the
// last that differ, the objects that came or went (with their places) or changed, and
// the background. Steps that did not change are not kept.
class DiferencaLicao {
public:
    // False when the two are the same lesson.
    static bool Calcular(const RetratoLicao& antes, const RetratoLicao& depois, DiferencaLicao& d);
    // Puts the lesson as it was before the edit (`antes`) or after it.
    void Aplicar(LicaoEditavel& licao, bool antes) const;
    // About what it keeps, in bytes.
    size_t Tamanho() const;
    bool MudouObjetos() const { return !soAntes.empty() || !soDepois.empty() || !mudados.empty(); }
    // The first step that differs.
    int Inicio() const { return inicio; }

private:
    struct Lugar {
        size_t indice;
        DescricaoObjeto d;
    };
    int inicio = 0;
    std::vector<DescricaoPasso> passosAntes, passosDepois;
    std::vector<Lugar> soAntes, soDepois;
    std::vector<std::pair<DescricaoObjeto, DescricaoObjeto>> mudados;
    bool fundoMudou = false;
    // The steps changed where the scene shows them: the initial states of objects that
    // stay, at or before the step on show, or the steps themselves came or went there.
    bool estadosMudaram = false;
    Ogre::ColourValue corAntes, corDepois;
    bool ceuAntes = false, ceuDepois = false;
    bool notaMudou = false;
    double notaAntes = -1, notaDepois = -1;
    int passoAntes = -1, passoDepois = -1;
};

bool operator==(const DescricaoPasso& a, const DescricaoPasso& b);
