#pragma once

#include "project/tipomarcador.h"

#include <QTableWidget>
#include <string>
#include <vector>

class LinhaTempo;
class ListaPassos;
class ProjetoLinhaTempo;
class ReguaLinhaTempo;

// The timeline table of one step: row 0 is the step row, the others one object each
// in case-insensitive alphabetical order, under a ruler with the playback cursor.
class ConjuntoLinhaTempo : public QTableWidget {
    Q_OBJECT

public:
    explicit ConjuntoLinhaTempo(const std::string& nomePasso, QWidget* pai = nullptr);

    void DefinirWidgetProjeto(ProjetoLinhaTempo* p) { projeto = p; }
    ProjetoLinhaTempo* Projeto() const { return projeto; }
    LinhaTempo* LinhaPasso() const { return linhaPasso; }
    ReguaLinhaTempo* Regua() const { return regua; }
    double Duracao() const { return duracao; }

    void DefinirDuracao(double d, bool manterTempos, bool gravarTempos);
    // The row of the object of that name (never the step's own row), or null.
    LinhaTempo* ProcurarLinha(const std::string& nome) const;
    // The table row that holds `linha`, or -1.
    int IndiceDaLinha(const LinhaTempo* linha) const;
    LinhaTempo* AdicionarLinha(const std::string& nome);
    void RenomearLinha(const std::string& antigo, const std::string& novo);
    void RemoverLinha(const std::string& nome);
    void LimparLinhas(const std::string& nome);
    std::vector<LinhaTempo*> Linhas(bool incluirPasso) const;
    // Loads the animation list of a step; returns the number of entries.
    int CarregarPasso(const ListaPassos& projeto, int indicePasso);
    // The timeline's content of one marker type, as the step's list text.
    std::string SerializarTipo(TipoMarcador tipo) const;
    // Camera, popups and narration live on the step row.
    static bool TipoDoPasso(TipoMarcador tipo);

protected:
    // Nothing of the base's resize handling but the layout of the ruler and the scroll
    // bars: a table built before its window showed would keep a ruler cut at its first width.
    void resizeEvent(QResizeEvent*) override { updateGeometries(); }

private:
    LinhaTempo* linhaPasso = nullptr;
    ReguaLinhaTempo* regua = nullptr;
    std::vector<LinhaTempo*> linhas;
    ProjetoLinhaTempo* projeto = nullptr;
    double duracao = 10.0;
};
