/*
 * Lets the user choose the PDF viewer and runs it on a document. The dialog starts with the viewer
 * found on the machine and replaces it only when a new pick is accepted. ThreadPDF takes a program
 * and a document by value and waits for the viewer on its own thread, so the window stays
 * responsive.
 */
#include "app/formbuscarapppdf.h"

#include "base/formulariookcancelar.h"
#include "base/mensagens.h"
#include "base/pastaslembradas.h"
#include "base/processos.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QToolButton>

FormBuscarAppPDF::FormBuscarAppPDF(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("FormBuscarAppPDF"));
    setWindowTitle(tr("Aplicativo PDF"));
    auto* labelCaminho = new QLabel(tr("Caminho:"), this);
    labelCaminho->setObjectName(QStringLiteral("labelCaminho"));
    lineEditCaminho = new QLineEdit(this);
    lineEditCaminho->setObjectName(QStringLiteral("lineEditCaminho"));
    // Read-only: the path changes through the browse button, not by typing.
    lineEditCaminho->setReadOnly(true);
    toolButtonCaminho = new QToolButton(this);
    toolButtonCaminho->setObjectName(QStringLiteral("toolButtonCaminho"));
    toolButtonCaminho->setText(QStringLiteral("..."));
    auto* linha = new QHBoxLayout;
    linha->addWidget(lineEditCaminho);
    linha->addWidget(toolButtonCaminho);
    auto* formulario = new QFormLayout;
    formulario->addRow(labelCaminho, linha);
    MontarFormularioOkCancelar(this, formulario);
    connect(toolButtonCaminho, &QToolButton::clicked, this, &FormBuscarAppPDF::buscarApp);
    // The search runs once, on construction; a later DefinirAplicativo overrides its result.
    caminhoAplicativo = ProcurarAplicativo();
}

// The order of the list is the order of preference. The bare names at the end carry no folder,
// unlike the full paths before them.
QString FormBuscarAppPDF::ProcurarAplicativo()
{
    // The designed install locations first, then the viewers of this platform.
    return Processos::Localizar({
        QStringLiteral("C:/Program Files (x86)/Adobe/Reader 8.0/Reader/AcroRd32.exe"),
        QStringLiteral("C:/Program Files/Adobe/Reader 8.0/Reader/AcroRd32.exe"),
        QStringLiteral("C:/Program Files (x86)/Adobe/Reader 9.0/Reader/AcroRd32.exe"),
        QStringLiteral("C:/Program Files/Adobe/Reader 9.0/Reader/AcroRd32.exe"),
        QStringLiteral("C:/Program Files (x86)/Adobe/Reader 10.0/Reader/AcroRd32.exe"),
        QStringLiteral("C:/Program Files/Adobe/Reader 10.0/Reader/AcroRd32.exe"),
        QStringLiteral("C:/ProgramData/Microsoft/Windows/Start Menu/Programs/Adobe Reader 8.lnk"),
        QStringLiteral("C:/ProgramData/Microsoft/Windows/Start Menu/Programs/Adobe Reader 9.lnk"),
        QStringLiteral("C:/ProgramData/Microsoft/Windows/Start Menu/Programs/Adobe Reader 10.lnk"),
        QStringLiteral("C:/ProgramData/Microsoft/Windows/Start Menu/Programs/Adobe Reader X.lnk"),
        QStringLiteral("xdg-open"), QStringLiteral("evince"), QStringLiteral("okular"), QStringLiteral("atril"),
        QStringLiteral("qpdfview"), QStringLiteral("mupdf"),
    });
}

// Holds the pick apart from the current viewer, so cancelling the dialog afterwards leaves
// caminhoAplicativo as it was.
void FormBuscarAppPDF::buscarApp()
{
    caminhoEscolhido =
        PastasLembradas::Abrir(this, PastasLembradas::Tipo::Aplicativos, tr("Aplicativo"), QString(), QString());
}

void FormBuscarAppPDF::Mostrar()
{
    // Clears the pick of an earlier run; otherwise accepting without browsing would bring back an
    // old choice over a viewer set since then.
    caminhoEscolhido.clear();
    lineEditCaminho->setText(caminhoAplicativo);
    // Accepted without a new pick: the viewer shown stays.
    if (exec() == QDialog::Accepted && !caminhoEscolhido.isEmpty())
        caminhoAplicativo = caminhoEscolhido;
    lineEditCaminho->setText(caminhoAplicativo);
}

void ThreadPDF::run()
{
    // Created inside run so that it belongs to this thread, where the blocking waits take place.
    QProcess processo;
    processo.start(programa, {documento});
    // -1 waits without a time limit. Waiting for the end is needed because destroying a QProcess
    // kills a program still running; if the start fails, the thread simply ends.
    if (processo.waitForStarted(-1))
        processo.waitForFinished(-1);
}
