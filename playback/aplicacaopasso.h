#pragma once

class Cena;
class PainelPopup;
class Passo;

// Turns a step's marker lists into calls on the scene's objects, its cameras and
// its popups: the initial states, preparing and starting the animations, pausing and
// resuming them, and stopping them when the step is left. Keeps no state.
class AplicacaoPasso {
public:
    AplicacaoPasso(Cena* cena, PainelPopup* popup) : cena(cena), popup(popup) {}

    void AplicarEstadosIniciais(const Passo& passo, bool comCamera, bool exclusivos) const;
    void IniciarAnimacoes(const Passo& passo, bool comCamera, bool exclusivos) const;
    void AplicarPasso(const Passo& passo, bool comCamera, bool exclusivos) const;
    void PararAnimacoes(const Passo& passo) const;
    void HabilitarPasso(const Passo& passo, bool ligado, bool comCamera) const;

private:
    Cena* cena;
    PainelPopup* popup;
};
