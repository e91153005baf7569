#pragma once

// The program's authoring window, built once for every benchmark that needs the engine
// (there is one engine per process). Runs in the build's run folder, where the media
// folder is "../../media". Null without a display: run under xvfb-run.
#include "app/interfaceprincipal.h"
#include "base/mensagens.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <cstdlib>

inline InterfacePrincipal* JanelaBench()
{
    static InterfacePrincipal* janela = [] () -> InterfacePrincipal* {
        if (!std::getenv("DISPLAY"))
            return nullptr;
        static int argc = 1;
        static char nome[] = "quorvane_bench";
        static char* argv[] = {nome, nullptr};
        new QApplication(argc, argv);
        QDir::setCurrent(QStringLiteral(QUORVANE_DIR_EXECUCAO));
        // Nothing may wait for a click while measuring.
        new Mensagens::Gravador;
        auto* j = new InterfacePrincipal(ModoAutoria);
        j->setGeometry(0, 0, 1280, 800);
        j->show();
        static_cast<void>(QTest::qWaitForWindowExposed(j));
        return j;
    }();
    return janela;
}
