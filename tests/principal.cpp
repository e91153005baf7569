// Entry of every test program: one QApplication for the whole run, and a recorder
// under every test, so a dialog the test did not ask for fails it instead of
// waiting for a click that never comes.
#include "base/mensagens.h"
#include "app/travalicao.h"
#include "importacao/importadormodelo.h"
#include "tests/app/dialogos_teste.h"

#include <QApplication>
#include <cstdio>
#include <gtest/gtest.h>

namespace {
// An answer whose dialog never opened must not answer the next test's: dropped at every
// test's end (the window's fixtures also fail the test for it).
class RespostasDescartadas : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& teste) override
    {
        if (const int n = DescartarRespostasPendentes())
            std::fprintf(stderr, "%s.%s: %d resposta(s) a diálogos que não abriram, descartadas\n",
                         teste.test_suite_name(), teste.name(), n);
    }
};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ImportadorModelo::DefinirLeitor(QStringLiteral(QUORVANE_LEITOR));
    TravaLicao::DefinirAtivas(false);
    ::testing::UnitTest::GetInstance()->listeners().Append(new RespostasDescartadas);
    Mensagens::Gravador inesperados;
    inesperados.aoRegistrar = [](const QString& titulo, const QString& texto) {
        ADD_FAILURE() << "diálogo inesperado: " << titulo.toStdString() << " / " << texto.toStdString();
    };
    return RUN_ALL_TESTS();
}
