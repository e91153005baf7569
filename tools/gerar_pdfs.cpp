// Renders a Markdown document into a PDF: gerar_pdfs <document.md> <document.pdf>.
// The lesson's documents are written in docs/ and made at build time.
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

// Exit code 2 means a wrong argument count and 1 an input that cannot be read, so a build step can
// tell misuse from failure.
int main(int argc, char** argv)
{
    // Fonts and text layout need a live QGuiApplication, so it is created before the document.
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "uso: gerar_pdfs <documento.md> <documento.pdf>\n");
        return 2;
    }
    QFile entrada(QFile::decodeName(argv[1]));
    if (!entrada.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "não foi possível ler %s\n", argv[1]);
        return 1;
    }
    QTextDocument documento;
    documento.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 11));
    documento.setMarkdown(QString::fromUtf8(entrada.readAll()));
    QPdfWriter pdf(QFile::decodeName(argv[2]));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    pdf.setResolution(300);
    // The title is the first line of the rendered text, so it must be taken after setMarkdown: "#
    // Manual" gives "Manual", without the mark.
    pdf.setTitle(documento.toPlainText().section(QLatin1Char('\n'), 0, 0));
    pdf.setCreator(QStringLiteral("Quorvane"));
    documento.print(&pdf);
    return QFile::exists(QFile::decodeName(argv[2])) ? 0 : 1;
}
