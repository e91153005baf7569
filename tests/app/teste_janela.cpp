#include "tests/app/janela_teste.h"

#ifdef QUORVANE_IDIOMA
#include "app/idioma.h"
#endif

#include <QDir>
#include <QTest>
#ifdef QUORVANE_SAIDA_WAVE
#include "tests/audio/ambiente_som.h"
#endif
#include <gtest/gtest.h>

namespace {
InterfacePrincipal* janela = nullptr;

class AmbienteJanela : public ::testing::Environment {
public:
    void SetUp() override
    {
#ifdef QUORVANE_SAIDA_WAVE
        // Sound goes to a wave file in the test's folder, where the tests measure it.
        AmbienteSom::UsarSaidaWave(QDir::current().absoluteFilePath("saida.wav"));
#endif
#ifdef QUORVANE_IDIOMA
        // The interface in another language, as the program installs it before its window.
        ASSERT_TRUE(Idioma::Instalar(Idioma::QUORVANE_IDIOMA));
#endif
        janela = new InterfacePrincipal(QUORVANE_MODO_TESTE);
        janela->setGeometry(30, 30, 1400, 850);
        janela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(janela));
    }
    void TearDown() override
    {
        delete janela;
        janela = nullptr;
    }
};
const auto* ambiente = ::testing::AddGlobalTestEnvironment(new AmbienteJanela);
} // namespace

InterfacePrincipal* Janela() { return janela; }

QStringList NomesAcoes(const QWidget* w)
{
    QStringList nomes;
    for (QAction* a : w->actions()) {
        if (a->isSeparator())
            nomes << "-";
        else if (a->menu())
            nomes << a->menu()->objectName();
        else
            nomes << a->objectName();
    }
    return nomes;
}
