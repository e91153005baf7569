#pragma once

#include <QFrame>
#include <QString>

class QPushButton;
class QVBoxLayout;

// The light panel over an empty 3D view: what an author can do with no lesson open.
// A window of its own inside the view, so that the engine's drawing never covers it.
class TelaInicial : public QFrame {
    Q_OBJECT

public:
    // `vista` is the widget it stays centred on; `demonstracao` the demo lesson's file.
    TelaInicial(QWidget* vista, const QString& demonstracao, bool autoria);

    // Shown again with the recent lessons as they are now.
    void Mostrar();
    QString Demonstracao() const { return demonstracao; }

signals:
    void NovaLicao();
    void ImportarModelo();
    void AbrirLicao();
    void AbrirArquivo(const QString& arquivo);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Centralizar();
    void PreencherRecentes();

    QWidget* vista;
    QString demonstracao;
    QVBoxLayout* recentes = nullptr;
    QPushButton* botaoDemonstracao = nullptr;
};
