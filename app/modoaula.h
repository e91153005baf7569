#pragma once

#include <QList>
#include <QObject>

class BarraAluno;
class InterfacePrincipal;
class QAction;
class QDockWidget;
class QListWidget;
class QToolBar;
class QWidget;

// The player layout a learner uses, over the same window: no menus, authoring docks
// or toolbars, no manipulation tools or recording; a big Play/Pause, the previous and
// next step, the steps as a plain list, the learner's strip, full screen on request.
// Leaving it brings back exactly what was there. Chosen with "Modo aula" or
// `quorvane --aula`, and remembered between runs.
class ModoAula : public QObject {
    Q_OBJECT

public:
    ModoAula(InterfacePrincipal* janela, BarraAluno* barra);

    void Definir(bool ativo);
    bool Ativo() const { return ativo; }
    // Goes to step i as the learner asked: shown at its start, playing on if it played.
    void IrPara(int i);
    void TelaCheia(bool ligada);
    QListWidget* Lista() const { return lista; }
    QToolBar* Barra() const { return barraAula; }

    // The settings kept between runs.
    static bool Lembrado();

private:
    void AtualizarLista();

    InterfacePrincipal* janela;
    BarraAluno* barra;
    QToolBar* barraAula;
    QDockWidget* doca;
    QListWidget* lista;
    bool ativo = false;
    // What entering hid or turned off, given back on leaving.
    QList<QWidget*> escondidos;
    QList<QAction*> desligadas;
    bool menuVisivel = true;
    bool maximizada = false;
};
