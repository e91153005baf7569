#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

// Lays a settings dialog out as its form above Ok and Cancel.
inline void MontarFormularioOkCancelar(QDialog* dialogo, QFormLayout* formulario)
{
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialogo);
    botoes->setObjectName(QStringLiteral("buttonBox"));
    QObject::connect(botoes, &QDialogButtonBox::accepted, dialogo, &QDialog::accept);
    QObject::connect(botoes, &QDialogButtonBox::rejected, dialogo, &QDialog::reject);
    auto* layout = new QVBoxLayout(dialogo);
    layout->addLayout(formulario);
    layout->addWidget(botoes);
}
