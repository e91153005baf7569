/*
 * Shows a Markdown manual in a non-modal dialog with a Close button and a button for the PDF.
 * Carregar reads the whole file, points the browser at the file's folder so that relative pictures
 * resolve, renders the text and then narrows the wide pictures in the finished document. The
 * dialog opens no PDF itself: the button's click is passed on as the AbrirPdf signal, for whoever
 * connects to it.
 */
#include "app/formmanual.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QVBoxLayout>

namespace {
constexpr int kLarguraImagem = 720;
} // namespace

FormManual::FormManual(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("FormManual"));
    setWindowTitle(tr("Manual do usuário"));
    // Read beside the lesson: not modal, and as large as the reader likes.
    setModal(false);
    resize(820, 640);
    textBrowserManual = new QTextBrowser(this);
    textBrowserManual->setObjectName(QStringLiteral("textBrowserManual"));
    textBrowserManual->setOpenExternalLinks(true);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // ActionRole neither accepts nor rejects the dialog, so the manual stays open after the click.
    pushButtonPdf = botoes->addButton(tr("Abrir o PDF"), QDialogButtonBox::ActionRole);
    pushButtonPdf->setObjectName(QStringLiteral("pushButtonPdf"));
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(pushButtonPdf, &QPushButton::clicked, this, &FormManual::AbrirPdf);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textBrowserManual);
    layout->addWidget(botoes);
}

bool FormManual::Carregar(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // Set after the file has opened, so a failed load leaves Arquivo() naming the manual still
    // shown.
    arquivo = caminho;
    // The pictures are named relative to the manual's own folder.
    textBrowserManual->setSearchPaths({QFileInfo(caminho).absolutePath()});
    // The closing slash marks a folder: without it, a relative name would replace the last part of
    // the path.
    textBrowserManual->document()->setBaseUrl(QUrl::fromLocalFile(QFileInfo(caminho).absolutePath() + QLatin1Char('/')));
    textBrowserManual->setMarkdown(QString::fromUtf8(f.readAll()));
    // Screenshots are wider than the reader: at most a page's width, their shape kept.
    QTextDocument* documento = textBrowserManual->document();
    for (QTextBlock bloco = documento->begin(); bloco.isValid(); bloco = bloco.next())
        for (auto i = bloco.begin(); !i.atEnd(); ++i) {
            const QTextFragment trecho = i.fragment();
            QTextImageFormat imagem = trecho.charFormat().toImageFormat();
            if (!imagem.isValid())
                continue;
            const QImage natural(QDir(QFileInfo(caminho).absolutePath()).filePath(imagem.name()));
            if (natural.isNull() || natural.width() <= kLarguraImagem)
                continue;
            // The height follows the width: a 1440 by 900 screenshot shows at 720 by 450.
            imagem.setWidth(kLarguraImagem);
            QTextCursor cursor(documento);
            cursor.setPosition(trecho.position());
            cursor.setPosition(trecho.position() + trecho.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(imagem);
        }
    return true;
}
