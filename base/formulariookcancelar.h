#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

// The dialog's "buttonBox": Ok accepts and Cancel rejects (through the dialog's own
// overrides, when it has them).
inline QDialogButtonBox* BotoesOkCancelar(QDialog* dialogo, bool centrados = false)
{
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialogo);
    botoes->setObjectName(QStringLiteral("buttonBox"));
    botoes->setCenterButtons(centrados);
    QObject::connect(botoes, &QDialogButtonBox::accepted, dialogo, &QDialog::accept);
    QObject::connect(botoes, &QDialogButtonBox::rejected, dialogo, &QDialog::reject);
    return botoes;
}

// Lays a settings dialog out as its form above Ok and Cancel.
inline void MontarFormularioOkCancelar(QDialog* dialogo, QFormLayout* formulario)
{
    QDialogButtonBox* botoes = BotoesOkCancelar(dialogo);
    auto* layout = new QVBoxLayout(dialogo);
    layout->addLayout(formulario);
    layout->addWidget(botoes);
}
