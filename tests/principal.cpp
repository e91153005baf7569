// Entry of every test program: one QApplication for the whole run, and a recorder
// under every test, so a dialog the test did not ask for fails it instead of
// waiting for a click that never comes.
#include "base/mensagens.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    Mensagens::Gravador inesperados;
    inesperados.aoRegistrar = [](const QString& titulo, const QString& texto) {
        ADD_FAILURE() << "diálogo inesperado: " << titulo.toStdString() << " / " << texto.toStdString();
    };
    return RUN_ALL_TESTS();
}
