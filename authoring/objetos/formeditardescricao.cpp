/*
 * Asks for a part's description as plain text, with the part's name shown read-only above it. The
 * caller gives the name through DefinirNome before showing the dialog and reads Descricao
 * afterwards; nothing is written to the part here.
 */
#include "authoring/objetos/formeditardescricao.h"

#include "base/formulariookcancelar.h"
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>

FormEditarDescricao::FormEditarDescricao(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("DialogDescricaoPeca"));
    setWindowTitle(tr("Editar Descrição"));
    setModal(true);
    resize(383, 362);
    auto* layout = new QVBoxLayout(this);
    auto* lblNome = new QLabel(tr("Nome da Peça:"), this);
    lineEditNomePeca = new QLineEdit(this);
    lineEditNomePeca->setObjectName(QStringLiteral("lineEditNomePeca"));
    lineEditNomePeca->setReadOnly(true);
    lblNome->setBuddy(lineEditNomePeca);
    auto* lblDescricao = new QLabel(tr("Descrição da Peça:"), this);
    textEdit = new QTextEdit(this);
    textEdit->setObjectName(QStringLiteral("textEdit"));
    // Pasted text loses its formatting, which Descricao could not return anyway.
    textEdit->setAcceptRichText(false);
    lblDescricao->setBuddy(textEdit);
    auto* botoes = BotoesOkCancelar(this);
    layout->addWidget(lblNome);
    layout->addWidget(lineEditNomePeca);
    layout->addWidget(lblDescricao);
    layout->addWidget(textEdit);
    layout->addWidget(botoes);
}

void FormEditarDescricao::DefinirNome(const QString& nome)
{
    lineEditNomePeca->setText(nome);
    // Emptied with each new name, so text typed for one part is not carried over to the next.
    textEdit->clear();
}

QString FormEditarDescricao::Descricao() const { return textEdit->toPlainText(); }
