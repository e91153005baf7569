#pragma once

#include <string>

class MarcadorLinhaTempo;

// A marker dialog as the timeline uses it: given the step's duration and a marker,
// run by the user, giving back the marker's property string.
class DialogoMarcador {
public:
    virtual ~DialogoMarcador() = default;
    virtual void DefinirDuracao(double duracao) = 0;
    virtual void CarregarMarcador(const MarcadorLinhaTempo& marcador) = 0;
    // Runs the dialog modally; true when accepted.
    virtual bool Executar() = 0;
    virtual std::string GerarPropriedades() = 0;
};

// What the timeline asks of the project panel that owns its tables.
class ProjetoLinhaTempo {
public:
    virtual ~ProjetoLinhaTempo() = default;
    // Clears the highlight of every object row of every table and the scene's selection.
    virtual void LimparDestaques() = 0;
    // Highlights (or not) every object row of that name in every table, and selects (or
    // deselects) the object in the scene.
    virtual void DestacarObjeto(const std::string& nome, bool destacado) = 0;
    // Rebuilds the current step's marker lists from its table.
    virtual void ReconstruirPassoAtual() = 0;
    // The main window refreshes the enabled state of its commands.
    virtual void AtualizarAcoes() = 0;
    virtual double DuracaoPassoAtual() const = 0;
    // The panel's dialog for a timeline kind code, or null.
    virtual DialogoMarcador* Dialogo(int codigo) = 0;
    // Stores the step's entry of that kind for that object and refreshes the timeline.
    virtual void GuardarEntrada(int codigo, const std::string& nomeObjeto, const std::string& propriedades) = 0;
};
