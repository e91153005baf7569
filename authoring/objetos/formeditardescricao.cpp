#include "authoring/objetos/formeditardescricao.h"

#include <QDialogButtonBox>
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
    textEdit->setAcceptRichText(false);
    lblDescricao->setBuddy(textEdit);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    botoes->setObjectName(QStringLiteral("buttonBox"));
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(lblNome);
    layout->addWidget(lineEditNomePeca);
    layout->addWidget(lblDescricao);
    layout->addWidget(textEdit);
    layout->addWidget(botoes);
}

void FormEditarDescricao::DefinirNome(const QString& nome)
{
    lineEditNomePeca->setText(nome);
    textEdit->clear();
}

QString FormEditarDescricao::Descricao() const { return textEdit->toPlainText(); }
