// Every #include "…" of the product code goes down the layers, never up or sideways.
#include <QDirIterator>
#include <QFileInfo>
#include <functional>
#include <map>
#include <set>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

struct Camada {
    const char* pasta;
    int nivel;
};

// From the bottom; folders of one level sit side by side and use none of each other.
const Camada camadas[] = {
    {"project", 0},
    {"base", 1},
    {"audio", 1},
    {"scene/colisao", 1},
    {"scene", 2},
    {"verificacao", 3},
    {"playback", 3},
    {"importacao", 3},
    {"authoring", 4},
    {"video", 4},
    {"pacote", 4},
    {"app", 5},
};

// The layer a path belongs to (the longest folder that holds it), or null.
const Camada* CamadaDe(const QString& caminho)
{
    const Camada* achada = nullptr;
    for (const Camada& c : camadas) {
        const QString pasta = QString::fromLatin1(c.pasta) + QLatin1Char('/');
        if (caminho.startsWith(pasta) && (!achada || qstrlen(c.pasta) > qstrlen(achada->pasta)))
            achada = &c;
    }
    return achada;
}

// Empty when a file of `arquivo` may include `incluido`; otherwise why not.
QString Violacao(const QString& arquivo, const QString& incluido)
{
    const Camada* de = CamadaDe(arquivo);
    const Camada* para = CamadaDe(incluido);
    if (!de)
        return QStringLiteral("arquivo fora das camadas");
    if (!para)
        return QStringLiteral("inclui um arquivo fora das camadas");
    if (de == para || para->nivel < de->nivel)
        return {};
    if (para->nivel == de->nivel)
        return QStringLiteral("inclui uma camada vizinha (%1)").arg(QLatin1String(para->pasta));
    return QStringLiteral("inclui uma camada acima (%1)").arg(QLatin1String(para->pasta));
}

TEST(Camadas, Regra)
{
    struct Caso {
        const char* arquivo;
        const char* incluido;
        bool permitido;
    };
    const Caso casos[] = {
        {"scene/cena.cpp", "scene/objetocena.h", true},
        {"scene/cena.cpp", "scene/colisao/objetocolisao.h", true},
        {"scene/cena.cpp", "base/mensagens.h", true},
        {"scene/cena.cpp", "project/interfacecena.h", true},
        {"authoring/linhatempo/linhatempo.cpp", "authoring/marcadores/formmarcador.h", true},
        {"app/interfaceprincipal.cpp", "authoring/widgetprojeto.h", true},
        {"scene/cena.cpp", "app/mensagens.h", false},
        {"scene/cena.cpp", "playback/objetocena.h", false},
        {"scene/colisao/formamalha.cpp", "scene/cena.h", false},
        {"scene/colisao/formamalha.cpp", "audio/soundmanager.h", false},
        {"audio/soundmanager.cpp", "base/mensagens.h", false},
        {"project/arquivoprojeto.cpp", "base/mensagens.h", false},
        {"playback/controladorprojeto.cpp", "authoring/widgetprojeto.h", false},
        {"scene/cena.cpp", "tests/scene/historico_teste.h", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Violacao(QString::fromLatin1(c.arquivo), QString::fromLatin1(c.incluido)).isEmpty(), c.permitido)
            << c.arquivo << " -> " << c.incluido;
}

TEST(Camadas, CodigoDoProduto)
{
    const QString raiz = QStringLiteral(QUORVANE_FONTES);
    const QRegularExpression inclusao(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""));
    int arquivos = 0;
    int inclusoes = 0;
    QStringList erros;
    for (const Camada& c : camadas) {
        QDirIterator it(raiz + QLatin1Char('/') + QLatin1String(c.pasta), {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString caminho = it.next();
            const QString relativo = caminho.mid(raiz.size() + 1);
            if (CamadaDe(relativo) != &c)
                continue;  // a sub-folder that is a layer of its own is read on its own turn
            QFile f(caminho);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
            ++arquivos;
            int linha = 0;
            while (!f.atEnd()) {
                ++linha;
                const auto m = inclusao.match(QString::fromUtf8(f.readLine()));
                if (!m.hasMatch())
                    continue;
                ++inclusoes;
                const QString motivo = Violacao(relativo, m.captured(1));
                if (!motivo.isEmpty())
                    erros << QStringLiteral("%1:%2: %3 \"%4\"").arg(relativo).arg(linha).arg(motivo, m.captured(1));
            }
        }
    }
    // The walk found the product code, so an empty list of faults means something.
    EXPECT_GT(arquivos, 40);
    EXPECT_GT(inclusoes, 80);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
}

// The learner's side plays a lesson through the document and the session, never through
// the authoring panel: the strip, the player layout and the display-free commands.
TEST(Camadas, AlunoEComandosSemAutoria)
{
    const QString raiz = QStringLiteral(QUORVANE_FONTES);
    const QRegularExpression autoria(QStringLiteral("^\\s*#\\s*include\\s*\"authoring/"));
    QStringList vistos, erros;
    for (const char* nome : {"app/barraaluno.h", "app/barraaluno.cpp", "app/modoaula.h", "app/modoaula.cpp",
                             "app/comandoverificar.cpp", "app/comandopacote.cpp", "app/comandoimportar.cpp",
                             "app/comandolermodelo.cpp", "app/comandovideo.h", "app/comandovideo.cpp",
                             "app/reprodutorlicao.h", "app/reprodutorlicao.cpp", "playback/sessaoaluno.h",
                             "playback/sessaoaluno.cpp", "playback/aberturalicao.cpp", "project/licao.h",
                             "project/licao.cpp"}) {
        QFile f(raiz + QLatin1Char('/') + QLatin1String(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
        vistos << QLatin1String(nome);
        int linha = 0;
        while (!f.atEnd()) {
            ++linha;
            if (autoria.match(QString::fromUtf8(f.readLine())).hasMatch())
                erros << QStringLiteral("%1:%2").arg(QLatin1String(nome)).arg(linha);
        }
    }
    EXPECT_EQ(vistos.size(), 17);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
}

// Within a layer too, folders use one another one way: a loop (the history refreshing a
// panel that records into the history) ties them into one piece. The window's own files
// in app/janela are the window's.
TEST(Camadas, PastasSemCiclo)
{
    const QString raiz = QStringLiteral(QUORVANE_FONTES);
    const QRegularExpression inclusao(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)/[^/\"]+\""));
    auto pasta = [](QString p) { return p == QLatin1String("app/janela") ? QStringLiteral("app") : p; };
    std::map<QString, std::set<QString>> usa;
    for (const Camada& c : camadas) {
        QDirIterator it(raiz + QLatin1Char('/') + QLatin1String(c.pasta), {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString caminho = it.next();
            const QString de = pasta(QFileInfo(caminho.mid(raiz.size() + 1)).path());
            QFile f(caminho);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            while (!f.atEnd())
                if (const auto m = inclusao.match(QString::fromUtf8(f.readLine())); m.hasMatch() && pasta(m.captured(1)) != de)
                    usa[de].insert(pasta(m.captured(1)));
        }
    }
    EXPECT_GT(usa.size(), size_t(10));
    // Depth-first: a folder met again while it is still being walked closes a loop.
    std::map<QString, int> estado;  // 1 walking, 2 done
    QStringList caminho, ciclos;
    std::function<void(const QString&)> visitar = [&](const QString& p) {
        estado[p] = 1;
        caminho << p;
        for (const QString& q : usa[p]) {
            if (estado[q] == 1)
                ciclos << (caminho.mid(caminho.indexOf(q)) << q).join(QStringLiteral(" -> "));
            else if (estado[q] == 0)
                visitar(q);
        }
        caminho.removeLast();
        estado[p] = 2;
    };
    for (const auto& [p, destinos] : usa)
        if (estado[p] == 0)
            visitar(p);
    EXPECT_TRUE(ciclos.isEmpty()) << ciclos.join(QLatin1Char('\n')).toStdString();
}

} // namespace
