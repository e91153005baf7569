/*
 * Gives the marker dialogs their common widgets, their conversion to and from property strings,
 * and the check made on OK. Constructors create widgets with the Novo helpers and finish with
 * Fechar, which adds the buttons and binds slots by object name. Loading passes the marker's
 * string to the subclass's Carregar; accepting asks the subclass for its typed texts and its
 * generated string, and closes the dialog only if both can be stored.
 */
#include "authoring/marcadores/formmarcador.h"

#include "authoring/linhatempo/marcadorlinhatempo.h"
#include "base/formulariookcancelar.h"
#include "base/mensagens.h"
#include "project/propriedades.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLineEdit>
#include <algorithm>

FormMarcador::FormMarcador(QWidget* pai) : QDialog(pai) {}

void FormMarcador::CarregarMarcador(const MarcadorLinhaTempo& marcador)
{
    // The title is set after Carregar, so the object's name replaces any title the subclass might
    // set there.
    Carregar(marcador.Propriedades());
    setWindowTitle(QString::fromLatin1(marcador.NomeObjeto().c_str()));
}

void FormMarcador::DefinirTitulo(const std::string& nome) { setWindowTitle(QString::fromLatin1(nome.c_str())); }

// The encoding is checked first because toLatin1 puts a substitute in place of what it cannot
// hold: the euro sign would come back as another character, and the later tests would look at the
// substitute. The last test covers the whole generated string, so it also reaches values that are
// not in TextosDigitados.
void FormMarcador::accept()
{
    const QStringList textos = TextosDigitados();
    for (const QString& t : textos)
        if (QString::fromLatin1(t.toLatin1()) != t) {
            Mensagens::Aviso(windowTitle(), tr("O texto tem caracteres que o arquivo do projeto não guarda.\n"
                                               "Use somente letras do português e sinais comuns."));
            return;
        }
    const bool reservado = std::any_of(textos.begin(), textos.end(), [](const QString& t) {
        return !Propriedades::ValorRepresentavel(t.toLatin1().toStdString());
    });
    if (reservado || !Propriedades::LidoComoEscrito(GerarPropriedades())) {
        Mensagens::Aviso(windowTitle(), tr("O texto não pode conter os caracteres &, @, \\ nem ¨, "
                                           "que o arquivo do projeto reserva."));
        return;
    }
    QDialog::accept();
}

QDoubleSpinBox* FormMarcador::NovoSpin(const char* nome, double minimo, double maximo, int decimais, double valor)
{
    auto* s = new QDoubleSpinBox(this);
    s->setObjectName(QString::fromLatin1(nome));
    // Decimals come before range and value, since the spin box rounds both to its current
    // precision: at the default of two, 0.125 would lose its last digit. The range precedes the
    // value because the default maximum is 99.99.
    s->setDecimals(decimais);
    s->setRange(minimo, maximo);
    s->setValue(valor);
    return s;
}

QLineEdit* FormMarcador::NovoCampo(const char* nome)
{
    auto* e = new QLineEdit(QStringLiteral("0"), this);
    e->setObjectName(QString::fromLatin1(nome));
    e->setAlignment(Qt::AlignCenter);
    return e;
}

QCheckBox* FormMarcador::NovaCaixa(const char* nome, const QString& texto, bool marcada)
{
    auto* c = new QCheckBox(texto, this);
    c->setObjectName(QString::fromLatin1(nome));
    c->setChecked(marcada);
    return c;
}

void FormMarcador::CriarMostraOutras()
{
    checkBoxMostraOutras = NovaCaixa("checkBoxMostraOutras", tr("Mostrar próximas caixas\nde configuração"));
}

// Call this last in a constructor: the button row goes after the rows present now, and
// connectSlotsByName binds just the children that already exist.
void FormMarcador::Fechar(QGridLayout* grade)
{
    // Ok goes through this dialog's accept, which refuses what the file cannot hold.
    buttonBox = BotoesOkCancelar(this);
    grade->addWidget(buttonBox, grade->rowCount(), 0, 1, std::max(1, grade->columnCount()));
    QMetaObject::connectSlotsByName(this);
}

// With a duration of 10 and a time of 4, changing the delay to 7 gives 11, so the delay returns to
// 0. That setValue signals again, but a field already at 0 does not change, so nested calls end.
void FormMarcador::LimitarTempos(QDoubleSpinBox* atraso, QDoubleSpinBox* tempo, bool mudouAtraso)
{
    // The step keeps its duration in single precision (10.7 is 10.69999981): a marker
    // that fills the step must fit, so compare with a tolerance below the fields' precision.
    if (atraso->value() + tempo->value() > duracao + 1e-4)
        (mudouAtraso ? atraso : tempo)->setValue(0);
}

// Pieces keep the order given, with a separator between them and none at the ends. Values are
// joined unescaped, which is why accept tests the result.
std::string FormMarcador::Juntar(std::initializer_list<std::pair<const char*, std::string>> pecas)
{
    std::string r;
    for (const auto& [chave, valor] : pecas) {
        if (!r.empty())
            r += Propriedades::kSeparadorPecas;
        r += chave;
        r += Propriedades::kSeparadorChave;
        r += valor;
    }
    return r;
}

std::string FormMarcador::Real(double valor) { return Propriedades::TextoReal(Ogre::Real(valor)); }

std::string FormMarcador::Vetor(const QLineEdit* x, const QLineEdit* y, const QLineEdit* z)
{
    // Text that is not a number reads as 0.
    return Propriedades::TextoVetor(Ogre::Vector3(Ogre::Real(x->text().toDouble()), Ogre::Real(y->text().toDouble()),
                                                  Ogre::Real(z->text().toDouble())));
}

// Six significant digits are shown, so 1234.5678 appears as 1234.57; Vetor reads this text, not
// the original vector.
void FormMarcador::MostrarVetor(const Ogre::Vector3& v, QLineEdit* x, QLineEdit* y, QLineEdit* z)
{
    x->setText(QString::number(v.x, 'g', 6));
    y->setText(QString::number(v.y, 'g', 6));
    z->setText(QString::number(v.z, 'g', 6));
}

double FormMarcador::Valor(const std::string& props, const char* chave)
{
    return Propriedades::LerReal(Propriedades::ObterValor(props, chave));
}
