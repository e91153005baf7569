/*
 * Stacks a caption over a read-only text box whose whole content DefinirTexto replaces.
 */
#include "authoring/objetos/descricaopeca.h"

#include <QLabel>
#include <QTextEdit>
#include <QVBoxLayout>

DescricaoPeca::DescricaoPeca(QWidget* pai) : QWidget(pai)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    rotulo = new QLabel(tr("Descrição da Peça"), this);
    texto = new QTextEdit(this);
    texto->setObjectName(QStringLiteral("textEditDescricao"));
    texto->setReadOnly(true);
    layout->addWidget(rotulo);
    layout->addWidget(texto);
}

// Set as plain text, so angle brackets show literally instead of being read as HTML.
void DescricaoPeca::DefinirTexto(const QString& t) { texto->setPlainText(t); }
