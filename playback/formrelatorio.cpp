/*
 * Builds the dialog that turns the step list into a read-only text report and saves that text to
 * disk. Labels, title and run text come through callbacks called at each rebuild, so the report is
 * as current as the last AtualizarTexto. Showing the dialog or toggling a check box rebuilds the
 * text; saving writes what the text box holds, without rebuilding it. The learner's name is kept
 * in the preferences, not in the dialog, so it can be read and set without one.
 */
#include "playback/formrelatorio.h"

#include "base/mensagens.h"
#include "base/localinterface.h"
#include "base/pastaslembradas.h"
#include "base/preferencias.h"
#include "playback/textorelatorio.h"

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QTextStream>
#include <QVBoxLayout>

FormRelatorio::FormRelatorio(const ListaPassos* passos, std::function<QStringList()> rotulos,
                             std::function<QString()> titulo, QWidget* pai)
    : QDialog(pai), passos(passos), rotulos(std::move(rotulos)), titulo(std::move(titulo))
{
    setObjectName(QStringLiteral("FormRelatorio"));
    setWindowTitle(tr("Relatório"));
    setFixedSize(600, 396);
    textEditTexto = new QTextEdit(this);
    textEditTexto->setObjectName(QStringLiteral("textEditTexto"));
    textEditTexto->setReadOnly(true);
    checkBoxSumario = new QCheckBox(tr("Sumário"), this);
    checkBoxSumario->setObjectName(QStringLiteral("checkBoxSumario"));
    checkBoxSumario->setChecked(true);
    checkBoxTentativas = new QCheckBox(tr("Mostrar número de tentativas"), this);
    checkBoxTentativas->setObjectName(QStringLiteral("checkBoxTentativas"));
    checkBoxTentativas->setChecked(true);
    checkBoxPassosTentados = new QCheckBox(tr("Mostrar somente os passos com tentativas"), this);
    checkBoxPassosTentados->setObjectName(QStringLiteral("checkBoxPassosTentados"));
    pushButtonSalvar = new QPushButton(tr("Salvar"), this);
    pushButtonSalvar->setObjectName(QStringLiteral("pushButtonSalvar"));
    pushButtonFechar = new QPushButton(tr("Fechar"), this);
    pushButtonFechar->setObjectName(QStringLiteral("pushButtonFechar"));

    auto* opcoes = new QHBoxLayout;
    opcoes->addWidget(checkBoxSumario);
    opcoes->addWidget(checkBoxTentativas);
    opcoes->addWidget(checkBoxPassosTentados);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(pushButtonSalvar);
    botoes->addWidget(pushButtonFechar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textEditTexto);
    layout->addLayout(opcoes);
    layout->addLayout(botoes);
    // Pairs slots named on_<object>_<signal> with the children of that object name, so each
    // setObjectName above must match its slot in the header. It runs last because the children
    // must exist by then, and because the setChecked calls above should not trigger a rebuild.
    QMetaObject::connectSlotsByName(this);
}

QString FormRelatorio::NomeAluno() { return Preferencias().value(QStringLiteral("aluno/nome")).toString(); }

void FormRelatorio::DefinirNomeAluno(const QString& nome)
{
    Preferencias().setValue(QStringLiteral("aluno/nome"), nome);
}

void FormRelatorio::AtualizarTexto()
{
    // No name asked yet (no run in the free mode): the header keeps its placeholder.
    const QString nome = NomeAluno().isEmpty() ? tr("Nome") : NomeAluno();
    const QString data = LocalInterface().toString(QDate::currentDate(), QLocale::LongFormat);
    // Without a step list the text is empty. Each callback is tested first, since calling an empty
    // std::function throws.
    textEditTexto->setPlainText(passos ? TextoRelatorio(*passos, rotulos ? rotulos() : QStringList(), nome, data,
                                                        titulo ? titulo() : QString(), checkBoxSumario->isChecked(),
                                                        checkBoxTentativas->isChecked(),
                                                        checkBoxPassosTentados->isChecked()) +
                                             (textoPercurso ? textoPercurso() : QString())
                                       : QString());
}

QString FormRelatorio::Texto() const { return textEditTexto->toPlainText(); }

void FormRelatorio::showEvent(QShowEvent* e)
{
    AtualizarTexto();
    QDialog::showEvent(e);
}

void FormRelatorio::on_pushButtonSalvar_clicked()
{
    // Named after the lesson, so that a learner's reports of several lessons tell apart.
    const QString licao = titulo ? titulo() : QString();
    const QString sugerido = licao.isEmpty() ? tr("relatório.txt") : licao + tr(" - relatório.txt");
    // Never the program's own folder: beside the lesson, or in the user's documents.
    QString pasta = pastaLicao ? pastaLicao() : QString();
    // A folder that is empty or no longer there falls back to the documents folder, then to the
    // home folder when that one is missing too.
    if (pasta.isEmpty() || !QFileInfo(pasta).isDir())
        pasta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (pasta.isEmpty() || !QFileInfo(pasta).isDir())
        pasta = QDir::homePath();
    const QString caminho = PastasLembradas::Salvar(this, PastasLembradas::Tipo::Relatorios, tr("Salvar relatório"),
                                                    QDir(pasta).filePath(sugerido), tr("Texto (*.txt)"));
    // An empty path means no file was chosen, so it ends here without a message.
    if (caminho.isEmpty())
        return;
    QFile arquivo(caminho);
    // Truncate drops the old content of an existing file, and Text writes line ends the way the
    // platform does.
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
        Mensagens::Aviso(tr("Application"), tr("Erro em abrir arquivo"));
        return;
    }
    // Declared after the file, the stream is destroyed before it and flushes its buffer while the
    // file is still open.
    QTextStream fluxo(&arquivo);
    fluxo.setEncoding(QStringConverter::Utf8);
    fluxo << textEditTexto->toPlainText();
}
