#pragma once

#include "verificacao/verificacaolicao.h"

#include <QDialog>
#include <functional>
#include <vector>

class QLabel;
class QTreeWidget;

// The lesson check's list, beside the window: each problem with its severity, step and
// part; a double click goes to the step or selects the part.
class FormVerificacao : public QDialog {
    Q_OBJECT

public:
    explicit FormVerificacao(QWidget* pai = nullptr);

    void Mostrar(const std::vector<Problema>& problemas);
    QTreeWidget* Lista() const { return lista; }
    // Told of a double click: the step (from 0, -1 for none) and the part (may be empty).
    void DefinirAoEscolher(std::function<void(int passo, const std::string& objeto)> f) { aoEscolher = std::move(f); }
    // Told when "Verificar de novo" is pressed.
    void DefinirAoVerificar(std::function<void()> f) { aoVerificar = std::move(f); }

private:
    QTreeWidget* lista;
    QLabel* resumo;
    std::vector<Problema> problemas;
    std::function<void(int, const std::string&)> aoEscolher;
    std::function<void()> aoVerificar;
};
