// With no render-system plug-in to load, start-up stops with the designed box.
#include "base/mensagens.h"
#include "scene/sistemaogre.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(SistemaSemPlugins, FalhaDoPluginOpenGLEncerraComCaixa)
{
    QTemporaryDir vazio;
    Mensagens::Gravador gravador;
    try {
        new SistemaOgre("plugins.cfg", "ogre.cfg", "Ogre.log", vazio.path().toStdString());
        ADD_FAILURE() << "start-up should have stopped";
    } catch (const Mensagens::SaidaSolicitada& s) {
        EXPECT_EQ(s.codigo, 1) << "a failed start-up must not look like success";
    }
    ASSERT_EQ(gravador.registros.size(), 1);
    EXPECT_EQ(gravador.registros[0].icone, QMessageBox::Critical);
    EXPECT_EQ(gravador.registros[0].titulo, QString::fromUtf8("Erro ao carregar plugin"));
    // The engine's own description names the library it could not load.
    EXPECT_TRUE(gravador.registros[0].texto.contains("RenderSystem_GL")) << gravador.registros[0].texto.toStdString();
    EXPECT_EQ(gravador.registros[0].botoes, QMessageBox::Abort);
}

} // namespace
