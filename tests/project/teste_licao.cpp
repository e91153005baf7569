// The lesson document without a window: labels that follow the steps, what listeners are
// told, and a lesson file read and described again exactly.
#include "project/licao.h"
#include "project/passo.h"
#include "project/transicao.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Mudanca = Licao::Mudanca;

struct Registro {
    std::vector<std::pair<Mudanca, int>> avisos;
    int id = 0;
    explicit Registro(Licao& l)
    {
        id = l.Ouvir([this](Mudanca m, int i) { avisos.emplace_back(m, i); });
    }
};

TEST(Licao, RotulosAcompanhamOsPassosEOsOuvintesSabemDeCadaMudanca)
{
    Licao l;
    Registro r(l);
    for (int i = 0; i < 3; ++i)
        l.InserirPasso(i, 5, TransicaoNormal);
    EXPECT_EQ(l.Rotulos(), (std::vector<std::string>{"Passo 1", "Passo 2", "Passo 3"}));
    l.DefinirRotulo(1, "Abrir");
    l.DefinirRotulo(1, "Abrir");  // no change, nothing said
    l.DefinirRotulo(7, "fora");   // out of range: nothing
    l.InserirPasso(0, 2, TransicaoFade);
    EXPECT_EQ(l.Rotulos(), (std::vector<std::string>{"Passo 1", "Passo 1", "Abrir", "Passo 3"}));
    EXPECT_EQ(l.Rotulo(2), "Abrir");
    EXPECT_EQ(l.Rotulo(-1), "");
    EXPECT_EQ(l.Rotulo(4), "");

    // The step on show leaves: its listeners hear it before it goes.
    l.DefinirPassoAtual(2);
    r.avisos.clear();
    l.RemoverPasso(2);
    ASSERT_EQ(r.avisos.size(), 2u);
    EXPECT_EQ(r.avisos[0], std::make_pair(Mudanca::PassoAtualSaindo, 2));
    EXPECT_EQ(r.avisos[1], std::make_pair(Mudanca::PassoRemovido, 2));
    EXPECT_EQ(l.Rotulos(), (std::vector<std::string>{"Passo 1", "Passo 1", "Passo 3"}));
    // Another step leaves: the one on show stays quiet.
    l.DefinirPassoAtual(2);
    r.avisos.clear();
    l.RemoverPasso(0);
    EXPECT_EQ(r.avisos, (std::vector<std::pair<Mudanca, int>>{{Mudanca::PassoRemovido, 0}}));
    EXPECT_EQ(l.IndicePassoAtual(), 1);

    r.avisos.clear();
    l.DefinirModificada(true);
    l.DefinirModificada(true);
    l.DefinirFundo(l.CorFundo(), l.Ceu());
    l.DefinirFundo(Ogre::ColourValue::Red, true);
    EXPECT_EQ(r.avisos, (std::vector<std::pair<Mudanca, int>>{{Mudanca::Modificada, -1}, {Mudanca::Fundo, -1}}));

    l.DeixarDeOuvir(r.id);
    l.InserirPasso(0, 1, TransicaoNormal);
    EXPECT_EQ(r.avisos.size(), 2u) << "no longer listening";
}

#ifdef QUORVANE_LICAO_DEMO
TEST(Licao, LicaoAbertaEDescritaDeNovoEscreveOsMesmosBytes)
{
    QFile f(QStringLiteral(QUORVANE_LICAO_DEMO));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray original = f.readAll();
    Licao l;
    Registro r(l);
    ASSERT_EQ(l.Abrir(f.fileName()), ArquivoProjeto::Resultado::Ok);
    ASSERT_FALSE(r.avisos.empty());
    EXPECT_EQ(r.avisos.back(), std::make_pair(Mudanca::Carregada, -1));
    EXPECT_GT(l.NumeroPassos(), 3);
    EXPECT_EQ(int(l.Rotulos().size()), l.NumeroPassos());
    EXPECT_FALSE(l.Objetos().empty());
    EXPECT_EQ(l.IndicePassoAtual(), 0);
    EXPECT_FALSE(l.Modificada());
    EXPECT_EQ(ArquivoProjeto::EscreverParaSalvar(l.Descrever()), original);

    // A file that cannot be read leaves the lesson as it was.
    QTemporaryDir dir;
    QFile ruim(dir.filePath("ruim.kzt"));
    ASSERT_TRUE(ruim.open(QIODevice::WriteOnly));
    ruim.write("<PROJETO><PASSO_0");
    ruim.close();
    const int passos = l.NumeroPassos();
    const std::string rotulo = l.Rotulo(1);
    QString erro;
    EXPECT_NE(l.Abrir(ruim.fileName(), &erro), ArquivoProjeto::Resultado::Ok);
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_EQ(l.NumeroPassos(), passos);
    EXPECT_EQ(l.Rotulo(1), rotulo);
    EXPECT_EQ(ArquivoProjeto::EscreverParaSalvar(l.Descrever()), original);
}
#endif

} // namespace
