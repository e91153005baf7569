/*
 * Edits the assessment settings of one step in a modal form. Carregar copies an Avaliacao into the
 * widgets, Resultado builds a new one from them, and accept closes the dialog only when Problema
 * finds nothing to object to. The flag `pergunta`, set by Carregar, decides whether the question
 * part is shown, checked and returned, so Carregar has to run before the other two mean anything.
 * The combo boxes hold enum values by position, which ties the order of their entries to the enums
 * of Avaliacao.
 */
#include "authoring/projeto/formavaliacaopasso.h"

#include "base/mensagens.h"
#include "project/propriedades.h"
#include "project/texto8.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// What the file keeps: 8-bit text.
bool Guardavel(const QString& t) { return QString::fromLatin1(t.toLatin1()) == t; }
} // namespace

FormAvaliacaoPasso::FormAvaliacaoPasso(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("FormAvaliacaoPasso"));
    setWindowTitle(tr("Avaliação do passo"));
    comboAoErrar = new QComboBox(this);
    comboAoErrar->setObjectName(QStringLiteral("comboBoxAoErrar"));
    // The position of each entry is cast to and from Avaliacao::AoErrar, so entries cannot be
    // reordered or inserted without changing the enum too. AtualizarEstado also relies on index 0
    // being the choice that leads to no other step.
    comboAoErrar->addItems({tr("Tentar de novo"), tr("Ver de novo um passo e voltar a este"),
                            tr("Ir para um passo e seguir dali")});
    comboDestino = new QComboBox(this);
    comboDestino->setObjectName(QStringLiteral("comboBoxPassoDestino"));
    spinTentativas = new QSpinBox(this);
    spinTentativas->setObjectName(QStringLiteral("spinBoxTentativas"));
    spinTentativas->setRange(0, 99);
    // Qt shows this text in place of the minimum, so a stored 0 reads as "no limit" and 1 to 99
    // appear as numbers.
    spinTentativas->setSpecialValueText(tr("Sem limite"));
    comboAoEsgotar = new QComboBox(this);
    comboAoEsgotar->setObjectName(QStringLiteral("comboBoxAoEsgotar"));
    // Cast to and from Avaliacao::AoEsgotar by position, under the same rule as the entries of
    // comboAoErrar.
    comboAoEsgotar->addItems({tr("Mostrar a resposta certa e seguir"), tr("Encerrar a lição")});
    editDica = new QLineEdit(this);
    editDica->setObjectName(QStringLiteral("lineEditDica"));
    editDica->setPlaceholderText(tr("Mostrada no modo guiado depois da primeira resposta errada"));
    spinPontos = new QSpinBox(this);
    spinPontos->setObjectName(QStringLiteral("spinBoxPontos"));
    spinPontos->setRange(0, 1000);

    auto* formulario = new QFormLayout;
    formulario->addRow(tr("Resposta errada:"), comboAoErrar);
    formulario->addRow(tr("Passo:"), comboDestino);
    formulario->addRow(tr("Tentativas que contam:"), spinTentativas);
    formulario->addRow(tr("Depois da última:"), comboAoEsgotar);
    formulario->addRow(tr("Dica:"), editDica);
    formulario->addRow(tr("Pontos:"), spinPontos);

    grupoPergunta = new QGroupBox(tr("Pergunta"), this);
    grupoPergunta->setObjectName(QStringLiteral("groupBoxPergunta"));
    editPergunta = new QPlainTextEdit(grupoPergunta);
    editPergunta->setObjectName(QStringLiteral("plainTextEditPergunta"));
    editPergunta->setFixedHeight(60);
    auto* grade = new QGridLayout;
    grade->addWidget(new QLabel(tr("Respostas (de 2 a 6)"), grupoPergunta), 0, 0);
    grade->addWidget(new QLabel(tr("Certa"), grupoPergunta), 0, 1);
    grade->addWidget(new QLabel(tr("O que ela diz ao aluno"), grupoPergunta), 0, 2);
    // Row 0 of the grid holds the headings, so answer k sits in row k + 1. Object names and
    // placeholders count from 1 as well: respostas[0] is "lineEditResposta1".
    for (int k = 0; k < Avaliacao::kMaximoRespostas; ++k) {
        respostas[k] = new QLineEdit(grupoPergunta);
        respostas[k]->setObjectName(QStringLiteral("lineEditResposta%1").arg(k + 1));
        respostas[k]->setPlaceholderText(QStringLiteral("%1.").arg(k + 1));
        certas[k] = new QCheckBox(grupoPergunta);
        certas[k]->setObjectName(QStringLiteral("checkBoxCerta%1").arg(k + 1));
        retornos[k] = new QLineEdit(grupoPergunta);
        retornos[k]->setObjectName(QStringLiteral("lineEditRetorno%1").arg(k + 1));
        grade->addWidget(respostas[k], k + 1, 0);
        grade->addWidget(certas[k], k + 1, 1, Qt::AlignCenter);
        grade->addWidget(retornos[k], k + 1, 2);
    }
    grade->setColumnStretch(0, 3);
    grade->setColumnStretch(2, 2);
    auto* layoutPergunta = new QVBoxLayout(grupoPergunta);
    layoutPergunta->addWidget(new QLabel(tr("Texto da pergunta:"), grupoPergunta));
    layoutPergunta->addWidget(editPergunta);
    layoutPergunta->addLayout(grade);

    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    botoes->setObjectName(QStringLiteral("buttonBox"));
    // accept is virtual and overridden here, so Ok passes through the check in Problema; Cancel
    // goes straight to reject and checks nothing.
    connect(botoes, &QDialogButtonBox::accepted, this, &FormAvaliacaoPasso::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &FormAvaliacaoPasso::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grupoPergunta);
    layout->addLayout(formulario);
    layout->addWidget(botoes);
    connect(comboAoErrar, &QComboBox::currentIndexChanged, this, &FormAvaliacaoPasso::AtualizarEstado);
    connect(spinTentativas, &QSpinBox::valueChanged, this, &FormAvaliacaoPasso::AtualizarEstado);
    resize(640, 520);
}

// Greys out the choices that have no effect: the destination step when the answer is simply tried
// again, and what follows the last attempt when attempts are unlimited. A disabled combo box keeps
// its index, so the choice is back when it is enabled again.
void FormAvaliacaoPasso::AtualizarEstado()
{
    comboDestino->setEnabled(comboAoErrar->currentIndex() != 0);
    comboAoEsgotar->setEnabled(spinTentativas->value() > 0);
}

// Overwrites every field, so the same dialog can be loaded again for another step without
// leftovers. `passo` and `a.destino` count from 0, while the labels shown count from 1.
void FormAvaliacaoPasso::Carregar(const Avaliacao& a, bool ehPergunta, const QStringList& rotulos, int passo)
{
    pergunta = ehPergunta;
    grupoPergunta->setVisible(pergunta);
    comboAoErrar->setCurrentIndex(int(a.aoErrar));
    // Emptied first, or a second load would append the steps again. A destination outside the list
    // falls back to the step before: with destino -1 and passo 4 the index is 3, shown as "4.
    // ...", and with passo 0 it stays at 0.
    comboDestino->clear();
    for (int i = 0; i < rotulos.size(); ++i)
        comboDestino->addItem(QStringLiteral("%1. %2").arg(i + 1).arg(rotulos[i]));
    // A new consequence proposes the step before this one: see again how it is done.
    comboDestino->setCurrentIndex(a.destino >= 0 && a.destino < rotulos.size() ? a.destino : std::max(0, passo - 1));
    spinTentativas->setValue(a.tentativas);
    comboAoEsgotar->setCurrentIndex(int(a.aoEsgotar));
    editDica->setText(Latin1(a.dica));
    spinPontos->setValue(a.pontos);
    editPergunta->setPlainText(Latin1(a.pergunta));
    // Rows beyond the answers present are blanked and unticked, which removes what an earlier load
    // left there.
    for (int k = 0; k < Avaliacao::kMaximoRespostas; ++k) {
        const bool existe = k < int(a.respostas.size());
        respostas[k]->setText(existe ? Latin1(a.respostas[size_t(k)].texto) : QString());
        certas[k]->setChecked(existe && a.respostas[size_t(k)].certa);
        retornos[k]->setText(existe ? Latin1(a.respostas[size_t(k)].retorno) : QString());
    }
    // Needed even though the signals are connected: they fire only when a value changes, so
    // loading values equal to those already shown would leave the enabled state as it was.
    AtualizarEstado();
}

// Reads the widgets without judging them; Problema does that, partly by calling this. Texts are
// trimmed on the way out.
Avaliacao FormAvaliacaoPasso::Resultado() const
{
    Avaliacao a;
    a.aoErrar = Avaliacao::AoErrar(comboAoErrar->currentIndex());
    // Without a diversion the destination is stored as -1, whatever the disabled combo box still
    // shows. Carregar takes -1 as "none chosen" and proposes the previous step.
    a.destino = a.Desvia() ? comboDestino->currentIndex() : -1;
    a.tentativas = spinTentativas->value();
    a.aoEsgotar = Avaliacao::AoEsgotar(comboAoEsgotar->currentIndex());
    a.dica = Bytes(editDica->text().trimmed());
    a.pontos = spinPontos->value();
    // For any other kind of step the question and the answers stay empty, even if the hidden
    // fields hold text.
    if (pergunta) {
        a.pergunta = Bytes(editPergunta->toPlainText().trimmed());
        // A row whose text is blank is dropped along with its tick and its feedback, and the rest
        // close up: with only rows 1 and 3 filled, the result has two answers, at indexes 0 and 1.
        for (int k = 0; k < Avaliacao::kMaximoRespostas; ++k)
            if (!respostas[k]->text().trimmed().isEmpty())
                a.respostas.push_back(
                    {Bytes(respostas[k]->text().trimmed()), certas[k]->isChecked(), Bytes(retornos[k]->text().trimmed())});
    }
    return a;
}

// Returns the first problem found, so the order of the checks decides which message the author
// sees.
QString FormAvaliacaoPasso::Problema() const
{
    QStringList textos{editDica->text(), editPergunta->toPlainText()};
    for (int k = 0; k < Avaliacao::kMaximoRespostas; ++k)
        textos << respostas[k]->text() << retornos[k]->text();
    // A character outside Latin-1, such as the euro sign, does not survive the round trip in
    // Guardavel, so the text compares unequal. This runs for every kind of step, because the hint
    // is kept for all of them.
    for (const QString& t : textos)
        if (!Guardavel(t))
            return tr("Há caracteres que o projeto não guarda.");
    if (!pergunta)
        return {};
    // The remaining checks look at the result rather than the widgets, so an answer made only of
    // spaces does not count towards the minimum.
    const Avaliacao a = Resultado();
    if (a.pergunta.empty())
        return tr("Escreva a pergunta.");
    if (a.respostas.size() < size_t(Avaliacao::kMinimoRespostas))
        return tr("A pergunta precisa de pelo menos duas respostas.");
    // Only answers that were kept are looked at: a tick beside a blank row does not satisfy this.
    bool alguma = false;
    for (const RespostaPergunta& r : a.respostas)
        alguma = alguma || r.certa;
    if (!alguma)
        return tr("Marque pelo menos uma resposta certa.");
    return {};
}

// Returning without calling QDialog::accept keeps the dialog open with everything typed still in
// place, so the author can correct it.
void FormAvaliacaoPasso::accept()
{
    const QString problema = Problema();
    if (!problema.isEmpty()) {
        Mensagens::Aviso(tr("Avaliação do passo"), problema);
        return;
    }
    QDialog::accept();
}
