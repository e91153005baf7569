#pragma once

#include "authoring/linhatempo/projetolinhatempo.h"

#include <OgreVector.h>
#include <QDialog>
#include <QStringList>
#include <initializer_list>
#include <string>
#include <utility>

class MarcadorLinhaTempo;
class QCheckBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QGridLayout;
class QLineEdit;

// Base of the marker dialogs: each turns its widgets into a marker's property string
// and back. Created once by the project panel and reused, so a dialog shows what it
// last held until it is loaded again.
class FormMarcador : public QDialog, public DialogoMarcador {
    Q_OBJECT

public:
    explicit FormMarcador(QWidget* pai = nullptr);

    // DialogoMarcador
    void CarregarMarcador(const MarcadorLinhaTempo& marcador) override;
    std::string GerarPropriedades() override = 0;
    void DefinirDuracao(double duracao) override { this->duracao = duracao; }
    bool Executar() override { return exec() == QDialog::Accepted; }

    virtual void DefinirTitulo(const std::string& nome);
    double Duracao() const { return duracao; }
    // Null in the step's own dialogs (camera, popups, narration).
    QCheckBox* MostraOutras() const { return checkBoxMostraOutras; }

    // A value the project file cannot hold is refused here, with the reason; the
    // dialog stays open and nothing is written.
    void accept() override;

protected:
    // Reads the dialog's own keys; the title is set by the base.
    virtual void Carregar(const std::string& props) = 0;
    // What the author typed as text (checked against the 8-bit encoding).
    virtual QStringList TextosDigitados() const { return {}; }

    QDoubleSpinBox* NovoSpin(const char* nome, double minimo, double maximo, int decimais, double valor);
    QLineEdit* NovoCampo(const char* nome);
    QCheckBox* NovaCaixa(const char* nome, const QString& texto, bool marcada = false);
    void CriarMostraOutras();
    // The OK/Cancel box at the bottom of `grade` (spanning its columns).
    void Fechar(QGridLayout* grade);
    // Keeps delay + duration within the step: the field just changed goes to 0 when
    // the sum would pass the end.
    void LimitarTempos(QDoubleSpinBox* atraso, QDoubleSpinBox* tempo, bool mudouAtraso);

    static std::string Juntar(std::initializer_list<std::pair<const char*, std::string>> pecas);
    static std::string Real(double valor);
    static std::string Vetor(const QLineEdit* x, const QLineEdit* y, const QLineEdit* z);
    static void MostrarVetor(const Ogre::Vector3& v, QLineEdit* x, QLineEdit* y, QLineEdit* z);
    static double Valor(const std::string& props, const char* chave);

    double duracao = 0;
    QCheckBox* checkBoxMostraOutras = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
};
