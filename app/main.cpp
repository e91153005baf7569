#include "app/configuracao.h"
#include "app/interfaceprincipal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QSplashScreen>
#include <QThread>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);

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
    janela.setGeometry(30, 30, 800, 600);
    janela.showMaximized();

    AplicarEstilo(config.estilo);
    app.setQuitOnLastWindowClosed(true);
    splash.finish(&janela);
    return app.exec();
}
