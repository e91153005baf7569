#pragma once

#include "authoring/historico/entradahistorico.h"
#include "scene/registroedicao.h"

#include <QString>
#include <vector>

class Cena;
class FormManipulacao;

// Undo and redo of the author's direct changes to the scene: moves, turns and scales,
// the selection, contour, transparency, skeleton pose and the camera. Each change is
// recorded by an opening call before it and a closing call after it; entries name the
// objects, so adding or removing objects clears the history.
class HistoricoEdicao : public RegistroEdicao {
public:
    explicit HistoricoEdicao(Cena* cena);

    // The panel that shows the restored values.
    void DefinirPainelManipulacao(FormManipulacao* p) { manipulacao = p; }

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

    int Cursor() const { return cursor; }
    // Changes with every edit recorded, undone or redone.
    int Geracao() const { return geracao; }
    bool UltimaFoiDesfazer() const { return ultimaFoiDesfazer; }
    const std::vector<EntradaHistorico>& Entradas() const { return entradas; }
    static constexpr int kLimite = 20;

private:
    void Registrar(const QString& tipo, bool abrir);
    // The names and values the kind records, as the scene is now.
    void Capturar(const QString& tipo, QStringList& nomes, QStringList& valores) const;
    void Aplicar(const EntradaHistorico& e, bool antes);

    Cena* cena;
    FormManipulacao* manipulacao = nullptr;
    std::vector<EntradaHistorico> entradas;
    int cursor = -1;
    int geracao = 0;
    bool ultimaFoiDesfazer = false;
    int limite = kLimite;
};
