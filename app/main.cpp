#include "app/argumentosinicio.h"
#include "app/comandopacote.h"
#include "app/comandoimportar.h"
#include "app/comandolermodelo.h"
#include "app/comandoverificar.h"
#include "app/comandovideo.h"
#include "app/configuracao.h"
#include "app/idioma.h"
#include "app/interfaceprincipal.h"
#include "importacao/importadormodelo.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <QElapsedTimer>
#include <QPixmap>
#include <QSplashScreen>
#include <QScreen>
#include <QThread>
#include <QTimer>

namespace {
// How long a window manager may take to maximise the window.
constexpr int kEsperaGerenciadorJanelas = 400;
} // namespace

int main(int argc, char** argv)
{
    // The lesson check, the package and the import need no screen.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--verificar") == 0)
            return ExecutarComandoVerificar(argc, argv);
        else if (std::strcmp(argv[i], "--pacote") == 0)
            return ExecutarComandoPacote(argc, argv);
        else if (std::strcmp(argv[i], "--importar") == 0)
            return ExecutarComandoImportar(argc, argv);
        else if (std::strcmp(argv[i], ImportadorModelo::kModoLeitura) == 0)
            return ExecutarComandoLerModelo(argc, argv);
    // Without any screen the toolkit would only abort: say how to run it instead.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) {
        std::fprintf(stderr, "Quorvane precisa de uma tela. Sem uma, rode-o numa tela virtual:\n"
                             "  xvfb-run -a -s \"-screen 0 1600x900x24\" %s [projeto.kzt]\n"
                             "  xvfb-run -a %s --video projeto.kzt video.mp4\n",
                     argv[0], argv[0]);
        return 1;
    }
    QApplication app(argc, argv);
    Idioma::Instalar(Idioma::Atual());
    // A video made with no one at the screen: no splash, no window shown.
    if (QCoreApplication::arguments().contains(QStringLiteral("--video")))
        return ExecutarComandoVideo(QCoreApplication::arguments().mid(1));

    const ConfiguracaoInicial config = LerConfiguracao();

    QSplashScreen splash(QPixmap(config.splash));
    splash.show();

    // The splash stays up at least five seconds before the window is built. Only
    // painting is processed meanwhile: user input waits in the queue.
    QElapsedTimer relogio;
    relogio.start();
    while (relogio.elapsed() < 5000) {
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(20);
    }
    QApplication::processEvents();

    InterfacePrincipal janela(config.modo);
    // The lesson named on the command line, if any, and the layout it asks for.
    const ArgumentosInicio inicio = ArgumentosInicio::Ler(QCoreApplication::arguments());
    const QString& arquivo = inicio.arquivo;
    janela.RestaurarVisualizacao(inicio.aula);
    janela.setGeometry(30, 30, 800, 600);
    janela.showMaximized();
    // Maximising is the window manager's work; with none (a bare X server, a kiosk)
    // the window would stay 800 x 600 in a corner. Fill the screen ourselves then.
    QTimer::singleShot(kEsperaGerenciadorJanelas, &janela, [&janela] {
        const QRect tela = janela.screen()->availableGeometry();
        const QSize quadro = janela.frameGeometry().size();
        if (quadro.width() < tela.width() * 9 / 10 || quadro.height() < tela.height() * 9 / 10)
            janela.setGeometry(tela);
    });

    // Once the window is up: work a program left unsaved is offered first, then the
    // project named on the command line opens (unless the offer opened a lesson).
    QTimer::singleShot(0, &janela, [&janela, arquivo] {
        if (janela.OferecerRecuperacao() || (!arquivo.isEmpty() && janela.AbrirArquivoProjeto(arquivo)))
            return;
        janela.MostrarInicio();
    });

    AplicarEstilo(config.estilo);
    app.setQuitOnLastWindowClosed(true);
    splash.finish(&janela);
    return app.exec();
}
