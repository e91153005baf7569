#pragma once

#include <QWidget>

class ArvoreObjetos;
class Cena;
class DescricaoPeca;
class QVBoxLayout;

// The "Árvore de objetos" dock: the tree of the scene's parts and, under it, the
// description of the part last under the mouse.
class PainelObjetos : public QWidget {
    Q_OBJECT

public:
    explicit PainelObjetos(Cena* cena, QWidget* pai = nullptr);

    // The tree built anew from the scene's node hierarchy, sorted case-insensitively.
    void Atualizar();
    ArvoreObjetos* Arvore() const { return arvore; }
    DescricaoPeca* Descricao() const { return descricao; }

private:
    Cena* cena;
    ArvoreObjetos* arvore;
    QVBoxLayout* layout;
    DescricaoPeca* descricao;
};
