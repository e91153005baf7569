// The assessment's data in the lesson file: lessons without it save as they always did,
// and what it holds comes back whole.
#include "project/arquivoprojeto.h"
#include "project/licao.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Serialises in memory the same description that a save would write, so lessons can be compared
// without touching the disk.
QByteArray Salvo(const Licao& l) { return ArquivoProjeto::Escrever(l.Descrever()); }

// Gives an empty array when the file cannot be opened, so a comparison with real content fails
// instead of stopping the run.
QByteArray LerArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every lesson the tests hold, and the demo the build writes.
QStringList Licoes()
{
    QStringList lista{QStringLiteral(QUORVANE_LICAO_DEMO)};
    QDirIterator it(QStringLiteral(QUORVANE_DADOS), {QStringLiteral("*.kzt")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        lista << it.next();
    return lista;
}

} // namespace

TEST(AvaliacaoArquivo, LicoesSemAvaliacaoSalvamComoAntes)
{
    // Counts the lessons that really opened. Without the minimum checked after the loop, a wrong
    // data path would skip everything and the test would still pass.
    int lidas = 0;
    for (const QString& caminho : Licoes()) {
        SCOPED_TRACE(caminho.toStdString());
        Licao l;
        // The search goes through every subdirectory, including the damaged files, so those that
        // do not open are expected and skipped.
        if (l.Abrir(caminho) != ArquivoProjeto::Resultado::Ok)
            continue;
        ++lidas;
        const QByteArray salvo = Salvo(l);
        EXPECT_FALSE(salvo.contains("AVALIACAO"));
        EXPECT_FALSE(salvo.contains("NOTA_MINIMA"));
        EXPECT_FALSE(l.TemAvaliacao());
        // The file it saves opens and saves to the same bytes.
        QDir().mkpath(QStringLiteral("saida"));
        QFile f(QStringLiteral("saida/l.kzt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(salvo);
        // Closing flushes the buffered bytes; opening the lesson before that could read a partial
        // file.
        f.close();
        Licao de_novo;
        ASSERT_EQ(de_novo.Abrir(f.fileName()), ArquivoProjeto::Resultado::Ok);
        EXPECT_EQ(Salvo(de_novo), salvo);
        // The DOM and the stream writer agree.
        EXPECT_EQ(ArquivoProjeto::Construir(l.Descrever()).toByteArray(1), salvo);
    }
    EXPECT_GE(lidas, 3);
    // A lesson the program wrote comes back byte for byte.
    Licao demo;
    ASSERT_EQ(demo.Abrir(QStringLiteral(QUORVANE_LICAO_DEMO)), ArquivoProjeto::Resultado::Ok);
    // Only the demo is compared with its own bytes on disk. The other lessons may be laid out
    // differently, and need only stay stable after their first save.
    EXPECT_EQ(Salvo(demo), LerArquivo(QStringLiteral(QUORVANE_LICAO_DEMO)));
}

TEST(AvaliacaoArquivo, AvaliacaoENotaMinimaVoltamInteiras)
{
    Licao l;
    for (int i = 0; i < 4; ++i)
        l.InserirPasso(i, 2, TransicaoNormal);
    l.ObterTransicao(1)->DefinirTipo(TransicaoCondicional);
    l.ObterTransicao(1)->TextoParaObjetos("Valvula");
    // A reference into the transition, so the assignments below change the lesson itself. It also
    // serves as the expected value after reading. All steps are inserted first, since a later
    // insertion could move what it refers to.
    Avaliacao& c = l.ObterTransicao(1)->Avaliar();
    c.aoErrar = Avaliacao::AoErrar::Rever;
    c.destino = 0;
    c.tentativas = 3;
    c.aoEsgotar = Avaliacao::AoEsgotar::Encerrar;
    c.dica = "A v\xe1lvula <azul> & \"grande\"";
    c.pontos = 4;
    l.ObterTransicao(3)->DefinirTipo(TransicaoPergunta);
    Avaliacao& q = l.ObterTransicao(3)->Avaliar();
    q.pergunta = "Qual \xe9 a press\xe3o?\nEm bar.";
    // Each answer holds its text, whether it is right, and a comment. The last one is blank on
    // purpose: it must come back as a third answer, not be dropped.
    q.respostas = {{"2 bar", false, "Baixa demais"}, {"6 bar", true, ""}, {"", false, ""}};
    l.DefinirNotaMinima(62.5);

    const QByteArray salvo = Salvo(l);
    EXPECT_EQ(ArquivoProjeto::Construir(l.Descrever()).toByteArray(1), salvo);
    EXPECT_TRUE(salvo.contains("<NOTA_MINIMA>62.5</NOTA_MINIMA>"));
    EXPECT_TRUE(salvo.contains("<AO_ERRAR>REVER</AO_ERRAR>"));
    EXPECT_TRUE(salvo.contains("<TRANSICAO>7</TRANSICAO>"));
    // Only the steps that ask something with settings hold the element.
    EXPECT_EQ(salvo.count("<AVALIACAO>"), 2);

    DescricaoProjeto lido;
    ASSERT_EQ(ArquivoProjeto::Ler(salvo, lido), ArquivoProjeto::Resultado::Ok);
    EXPECT_TRUE(lido.avisos.empty());
    Licao volta;
    volta.Carregar(lido);
    EXPECT_EQ(volta.NotaMinima(), 62.5);
    EXPECT_EQ(volta.ObterTransicao(1)->Avaliar(), c);
    EXPECT_EQ(volta.ObterTransicao(3)->Avaliar(), q);
    EXPECT_EQ(volta.ObterTransicao(3)->Tipo(), TransicaoPergunta);
    EXPECT_TRUE(volta.ObterTransicao(0)->Avaliar().Padrao());
    EXPECT_EQ(Salvo(volta), salvo);
}

TEST(AvaliacaoArquivo, ValoresForaDoFormatoSaoAvisados)
{
    // Four values are out of format: the grade 140, the action PULAR, the attempts -2 and the
    // points x. Each gives one warning and falls back to its default, while the file as a whole
    // still reads.
    const QByteArray xml = "<xml><PROJETO><CONFIGURACAO><NOTA_MINIMA>140</NOTA_MINIMA></CONFIGURACAO><PASSOS>"
                           "<PASSO_0><TRANSICAO>6</TRANSICAO><AVALIACAO><AO_ERRAR>PULAR</AO_ERRAR>"
                           "<TENTATIVAS>-2</TENTATIVAS><PONTOS>x</PONTOS><PASSO_DESTINO>1</PASSO_DESTINO>"
                           "</AVALIACAO></PASSO_0></PASSOS></PROJETO></xml>";
    DescricaoProjeto d;
    ASSERT_EQ(ArquivoProjeto::Ler(xml, d), ArquivoProjeto::Resultado::Ok);
    ASSERT_EQ(d.passos.size(), 1u);
    const Avaliacao& a = d.passos[0].avaliacao;
    EXPECT_EQ(a.aoErrar, Avaliacao::AoErrar::TentarNovamente);
    EXPECT_EQ(a.tentativas, 0);
    EXPECT_EQ(a.pontos, 1);
    // Accepted without a warning although the project has a single step, numbered 0: reading does
    // not check the target against the number of steps.
    EXPECT_EQ(a.destino, 1);
    EXPECT_LT(d.notaMinima, 0);
    EXPECT_EQ(d.avisos.size(), 4u);
}

TEST(AvaliacaoArquivo, DestinoSegueOsPassos)
{
    Licao l;
    for (int i = 0; i < 5; ++i)
        l.InserirPasso(i, 2, TransicaoNormal);
    // Used only before the list changes. Afterwards the transition is fetched again by its new
    // position, which shifts along with the steps: 4, then 5, then 4, then 3.
    Avaliacao& a = l.ObterTransicao(4)->Avaliar();
    a.aoErrar = Avaliacao::AoErrar::Seguir;
    a.destino = 2;
    l.InserirPasso(1, 2, TransicaoNormal);  // before the target: it moves down
    EXPECT_EQ(l.ObterTransicao(5)->Avaliar().destino, 3);
    l.InserirPasso(6, 2, TransicaoNormal);  // at the end: nothing moves
    EXPECT_EQ(l.ObterTransicao(5)->Avaliar().destino, 3);
    // Removing a step before the target moves both down by one: the transition from 5 to 4 and its
    // target from 3 to 2.
    l.RemoverPasso(0);
    EXPECT_EQ(l.ObterTransicao(4)->Avaliar().destino, 2);
    l.RemoverPasso(2);  // the target itself
    // With its target gone the assessment holds -1, rather than silently pointing at the step that
    // took the place.
    EXPECT_EQ(l.ObterTransicao(3)->Avaliar().destino, -1);
}
