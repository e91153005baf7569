#pragma once

#include "authoring/comandos/comandocena.h"
#include "scene/registroedicao.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

class Cena;
class QUndoStack;

// The author's direct changes to the scene: moves, turns and scales, the selection,
// contour, transparency, skeleton pose and the camera. Each change is recorded by an
// opening call before it and a closing call after it, and joins the lesson's one history
// as a command when it closes. Entries name the objects: a removed object comes back
// with its name before an older entry is undone.
class HistoricoEdicao : public RegistroEdicao, public AplicadorCena {
public:
    // The history it joins; its own when none is given.
    explicit HistoricoEdicao(Cena* cena, QUndoStack* pilha = nullptr);
    ~HistoricoEdicao() override;

    // Told of each kind of value restored by undo or redo ("TRANSLACAO", "CAMERA"...): the
    // panel that shows those values listens here.
    void DefinirAoAplicar(std::function<void(const QString& tipo)> f) { aoAplicar = std::move(f); }

    void RegistrarTranslacao(bool abrir) override { Registrar(QStringLiteral("TRANSLACAO"), abrir); }
    void RegistrarRotacao(bool abrir) override { Registrar(QStringLiteral("ROTACAO"), abrir); }
    void RegistrarEscala(bool abrir) override { Registrar(QStringLiteral("ESCALAMENTO"), abrir); }
    void RegistrarSelecao(bool abrir) override { Registrar(QStringLiteral("SELECAO"), abrir); }
    void RegistrarCamera(bool abrir) override { Registrar(QStringLiteral("CAMERA"), abrir); }
    void RegistrarContorno(bool abrir) { Registrar(QStringLiteral("CONTORNO"), abrir); }
    void RegistrarTransparencia(bool abrir) { Registrar(QStringLiteral("TRANSPARENCIA"), abrir); }
    void RegistrarSkeleton(bool abrir) { Registrar(QStringLiteral("SKELETON"), abrir); }

    void Desfazer();
    void Refazer();
    void Limpar(bool limpar);

    QUndoStack* Pilha() const { return pilha; }
    // The last done command of the history (-1: none).
    int Cursor() const;
    // Changes with every edit recorded, undone or redone.
    int Geracao() const { return geracao; }
    // The scene's entries in the history, oldest first.
    std::vector<EntradaHistorico> Entradas() const;
    // The entry opened and not closed yet.
    const std::optional<EntradaHistorico>& Aberta() const { return aberta; }
    static constexpr int kLimite = 100;

    void Aplicar(const EntradaHistorico& e, bool antes) override;

private:
    void Registrar(const QString& tipo, bool abrir);
    // The names and values the kind records, as the scene is now.
    void Capturar(const QString& tipo, QStringList& nomes, QStringList& valores) const;

    Cena* cena;
    std::function<void(const QString&)> aoAplicar;
    QUndoStack* pilha;
    bool pilhaPropria;
    std::optional<EntradaHistorico> aberta;
    int geracao = 0;
};
