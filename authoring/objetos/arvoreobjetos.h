#pragma once

#include <QTreeWidget>
#include <functional>
#include <string>

class Cena;
class HistoricoEdicao;
class PainelObjetos;

// The scene's parts as a tree of its groups: clicks select in step with the 3D view,
// a double click renames in place, dragging re-parents keeping the world placement.
class ArvoreObjetos : public QTreeWidget {
    Q_OBJECT

public:
    ArvoreObjetos(PainelObjetos* painel, Cena* cena, QWidget* pai = nullptr);

    // The project follows a rename (old name, new name) in every step and table.
    void DefinirAoRenomear(std::function<void(const std::string&, const std::string&)> f) { aoRenomear = std::move(f); }
    // Told when a drop gave some part another parent.
    void DefinirAoReparentar(std::function<void()> f) { aoReparentar = std::move(f); }
    // Opened (true) before a rename or a move in the tree changes anything, closed after:
    // the lesson takes it as one edit named by the text.
    void DefinirAoEditar(std::function<void(const QString&, bool)> f) { aoEditar = std::move(f); }
    // Selection clicks are recorded there, when set.
    void DefinirHistorico(HistoricoEdicao* h) { historico = h; }
    // Every item's part re-parented as the tree now shows it; the selection is emptied.
    void ReparentarPelaArvore();
    // The tree's item of a part, at any depth, or null.
    QTreeWidgetItem* Item(const std::string& nome) const;
    // Whether a typed name may become the part's name.
    bool NomeAceito(const QString& novo, const QString& antigo) const;

public slots:
    void ItemClique(QTreeWidgetItem* item, int coluna);
    void ItemDuploClique(QTreeWidgetItem* item, int coluna);
    void ItemEditado(QTreeWidgetItem* item, int coluna);

protected:
    void dropEvent(QDropEvent* e) override;

private:
    PainelObjetos* painel;
    Cena* cena;
    HistoricoEdicao* historico = nullptr;
    QString nomeAnterior;
    bool editando = false;
    std::function<void(const std::string&, const std::string&)> aoRenomear;
    std::function<void()> aoReparentar;
    std::function<void(const QString&, bool)> aoEditar;
};
