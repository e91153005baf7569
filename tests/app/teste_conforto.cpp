// The author's comfort in the real window: the list of recent lessons in "Arquivo".
#include "app/licoesrecentes.h"
#include "base/mensagens.h"
#include "tests/app/janela_teste.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The settings live in a folder of the test's own, set before the window reads them.
QTemporaryDir& PastaConfiguracao()
{
    static QTemporaryDir pasta;
    return pasta;
}
const bool configurado = [] {
    for (QSettings::Format f : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(f, QSettings::UserScope, PastaConfiguracao().path());
    return true;
}();

class Recentes : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(configurado && dir.isValid());
        RecomecarProjeto();
        LicoesRecentes::Limpar(true);
    }
    // A lesson file, saved through the panel (which does not make it recent).
    QString Licao(const QString& nome)
    {
        const QString caminho = dir.filePath(nome);
        EXPECT_TRUE(Janela()->Projeto()->SalvarProjeto(caminho));
        return caminho;
    }
    // The menu's entries as it shows them when opened.
    QList<QAction*> Entradas()
    {
        QMenu* menu = Filho<QMenu>("menuAbrirRecente");
        emit menu->aboutToShow();
        return menu->actions();
    }
    QStringList Textos()
    {
        QStringList r;
        for (QAction* a : Entradas())
            r << (a->isSeparator() ? QStringLiteral("-") : a->text() + (a->isEnabled() ? "" : " [x]"));
        return r;
    }
    QTemporaryDir dir;
    // Dialogs answered by the test, none waits for a click.
    Mensagens::Gravador gravador;
};

TEST_F(Recentes, NovasPrimeiroSemRepetirEAteDez)
{
    EXPECT_EQ(Textos(), (QStringList{"Nenhuma lição recente [x]", "-", "Remover as lições não encontradas [x]",
                                     "Limpar a lista [x]"}));
    const QString a = Licao("a.kzt"), b = Licao("b.kzt"), c = Licao("c & d.kzt");
    for (const QString& l : {a, b, c})
        ASSERT_TRUE(Janela()->AbrirArquivoProjeto(l));
    EXPECT_EQ(Textos(), (QStringList{"&1 c && d.kzt", "&2 b.kzt", "&3 a.kzt", "-",
                                     "Remover as lições não encontradas [x]", "Limpar a lista"}));
    EXPECT_EQ(Entradas()[1]->toolTip(), b) << "the whole path";
    // Opened again: first, and once.
    ASSERT_TRUE(Janela()->AbrirArquivoProjeto(a));
    EXPECT_EQ(LicoesRecentes::Ler(), (QStringList{a, c, b}));
    // Saved under a new name: first too.
    gravador.arquivos << dir.filePath("nova.kzt");
    AcaoJanela("actionSalvarProjetoComo")->trigger();
    EXPECT_EQ(LicoesRecentes::Ler().value(0), dir.filePath("nova.kzt"));

    for (int i = 0; i < 12; ++i)
        LicoesRecentes::Registrar(dir.filePath(QStringLiteral("x%1.kzt").arg(i)));
    const QStringList lista = LicoesRecentes::Ler();
    ASSERT_EQ(lista.size(), LicoesRecentes::kMaximo);
    EXPECT_EQ(lista.first(), dir.filePath("x11.kzt"));
    EXPECT_EQ(lista.last(), dir.filePath("x2.kzt"));
}

TEST_F(Recentes, EntradaAbreALicaoEFaltantesFicamCinzas)
{
    const QString a = Licao("a.kzt"), b = Licao("b.kzt");
    ASSERT_TRUE(Janela()->AbrirArquivoProjeto(a));
    ASSERT_TRUE(Janela()->AbrirArquivoProjeto(b));
    RecomecarProjeto();
    // A click on the entry opens it.
    Entradas()[1]->trigger();
    EXPECT_EQ(Janela()->ArquivoProjeto(), a);
    EXPECT_EQ(LicoesRecentes::Ler(), (QStringList{a, b}));

    ASSERT_TRUE(QFile::remove(b));
    EXPECT_EQ(Textos(), (QStringList{"&1 a.kzt", "&2 b.kzt (não encontrada) [x]", "-",
                                     "Remover as lições não encontradas", "Limpar a lista"}));
    AcaoJanela("recentesRemoverFaltando")->trigger();
    EXPECT_EQ(LicoesRecentes::Ler(), QStringList{a});
    AcaoJanela("recentesLimpar")->trigger();
    EXPECT_TRUE(LicoesRecentes::Ler().isEmpty());
}

// What a program started again reads: the settings file on disk.
TEST_F(Recentes, ListaFicaNoArquivoDeConfiguracao)
{
    const QString a = Licao("a.kzt"), b = Licao("b.kzt");
    ASSERT_TRUE(Janela()->AbrirArquivoProjeto(a));
    ASSERT_TRUE(Janela()->AbrirArquivoProjeto(b));
    const QString arquivo = PastaConfiguracao().filePath("Quorvane/Quorvane.conf");
    ASSERT_TRUE(QFileInfo::exists(arquivo)) << arquivo.toStdString();
    QSettings lido(arquivo, QSettings::IniFormat);
    EXPECT_EQ(lido.value("licoes/recentes").toStringList(), (QStringList{b, a}));
}

} // namespace
