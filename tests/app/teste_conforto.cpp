// The author's comfort in the real window: autosave and recovery, the list of recent
// lessons in "Arquivo".
#include "app/autosalvamento.h"
#include "app/idioma.h"
#include "app/licoesrecentes.h"
#include "app/telainicial.h"
#include "base/mensagens.h"
#include "scene/cameracena.h"
#include "scene/cena.h"
#include "scene/objetocena.h"
#include "tests/app/janela_teste.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QMimeData>
#include <QUrl>
#include <QProcess>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <Ogre.h>
#include <csignal>
#include <gtest/gtest.h>

namespace {

// Settings and the user's data live in folders of the test's own, set before the window
// reads them; a copy of this program started by a test inherits them.
QString PastaPropria(const char* variavel)
{
    static std::vector<std::unique_ptr<QTemporaryDir>> criadas;
    if (qEnvironmentVariableIsSet(variavel))
        return qEnvironmentVariable(variavel);
    criadas.push_back(std::make_unique<QTemporaryDir>());
    qputenv(variavel, criadas.back()->path().toLocal8Bit());
    return criadas.back()->path();
}
QDir PastaConfiguracao()
{
    static const QString pasta = PastaPropria("QUORVANE_TESTE_CONFIG");
    return QDir(pasta);
}
const bool configurado = [] {
    for (QSettings::Format f : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(f, QSettings::UserScope, PastaConfiguracao().path());
    qputenv("XDG_DATA_HOME", PastaPropria("QUORVANE_TESTE_DADOS").toLocal8Bit());
    return true;
}();

// Waits on the condition while events run, up to a bound far beyond a loaded machine's pace.
template <typename F>
bool Esperar(F condicao)
{
    for (int i = 0; i < 6000 && !condicao(); ++i)
        QTest::qWait(20);
    return condicao();
}

QByteArray Ler(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Copias()
{
    return QDir(Autosalvamento::Pasta()).entryList({"*.kzt", "*.json"}, QDir::Files, QDir::Name);
}

// Started again by the test below as a program of its own: opens the lesson, changes it,
// writes what it now holds, lets the autosave copy it, and waits to be killed.
TEST(ProgramaMorto, AbreMudaEEspera)
{
    const QString licao = qEnvironmentVariable("QUORVANE_TESTE_LICAO");
    if (licao.isEmpty())
        GTEST_SKIP() << "only as the program the recovery test kills";
    Mensagens::Gravador gravador;
    ASSERT_TRUE(Janela()->AbrirArquivoProjeto(licao));
    Janela()->CenaAtual()->AdicionarMesh("Boneco", "Boneco.mesh");
    gravador.textos << "Segundo passo";
    AcaoJanela("actionAdicionarPasso")->trigger();
    ASSERT_TRUE(Janela()->ProjetoModificado());
    const QByteArray esperado = Janela()->Projeto()->TextoProjeto(licao);
    ASSERT_FALSE(esperado.isEmpty());
    Autosalvamento* a = Janela()->Autosalvar();
    a->Reiniciar();
    ASSERT_TRUE(Esperar([&] { return QFileInfo::exists(a->ArquivoAtual()); }));
    QFile saida(qEnvironmentVariable("QUORVANE_TESTE_ESPERADO"));
    ASSERT_TRUE(saida.open(QIODevice::WriteOnly) && saida.write(esperado) == esperado.size());
    saida.close();
    for (;;)
        QTest::qWait(1000);
}

class Recuperacao : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(configurado && dir.isValid());
        RecomecarProjeto();
    }
    void TearDown() override { Autosalvamento::DefinirIntervalo(120); }
    QTemporaryDir dir;
    Mensagens::Gravador gravador;
};

TEST_F(Recuperacao, CopiaDeUmProgramaMortoERestauradaIgualAModificada)
{
    // A saved lesson with one part.
    Janela()->CenaAtual()->AdicionarMesh("Caixa", "CaixaGrupo.mesh");
    const QString licao = dir.filePath("bomba.kzt");
    ASSERT_TRUE(Janela()->Projeto()->SalvarProjeto(licao));
    RecomecarProjeto();
    ASSERT_TRUE(Copias().isEmpty());

    // Another program changes it, autosaves after one second and is killed.
    Autosalvamento::DefinirIntervalo(1);
    const QString esperado = dir.filePath("esperado.kzt");
    QProcess outro;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("QUORVANE_TESTE_LICAO", licao);
    ambiente.insert("QUORVANE_TESTE_ESPERADO", esperado);
    outro.setProcessEnvironment(ambiente);
    outro.setProcessChannelMode(QProcess::ForwardedChannels);
    outro.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=ProgramaMorto.AbreMudaEEspera"});
    ASSERT_TRUE(outro.waitForStarted());
    ASSERT_TRUE(Esperar([&] { return QFileInfo::exists(esperado) || outro.state() == QProcess::NotRunning; }));
    ASSERT_EQ(outro.state(), QProcess::Running) << "the other program ended before its copy was made";
    ::kill(pid_t(outro.processId()), SIGKILL);
    ASSERT_TRUE(outro.waitForFinished());
    EXPECT_EQ(outro.exitStatus(), QProcess::CrashExit);
    ASSERT_EQ(Copias().size(), 2) << Copias().join(", ").toStdString();

    // Started again: the copy is offered, with its lesson's name, and restored.
    gravador.escolhas << 0;
    ASSERT_TRUE(Janela()->OferecerRecuperacao());
    ASSERT_EQ(gravador.registros.size(), 1);
    EXPECT_EQ(gravador.registros[0].titulo, "Recuperar lição");
    EXPECT_TRUE(gravador.registros[0].texto.contains("\"bomba\"")) << gravador.registros[0].texto.toStdString();
    EXPECT_EQ(gravador.registros[0].textosBotoes, (QStringList{"Restaurar", "Abrir a versão salva", "Descartar"}));
    EXPECT_EQ(Janela()->ArquivoProjeto(), licao);
    EXPECT_TRUE(Janela()->ProjetoModificado());
    EXPECT_EQ(Janela()->Projeto()->TextoProjeto(licao), Ler(esperado));
    EXPECT_NE(Ler(licao), Ler(esperado)) << "the author's own file is never written by the autosave";
    // Nothing more to offer while this window keeps the copy.
    EXPECT_FALSE(Janela()->OferecerRecuperacao());

    // A clean close, the work dropped on purpose, leaves nothing behind.
    gravador.respostas << QMessageBox::No;
    QCloseEvent fechar;
    QApplication::sendEvent(Janela(), &fechar);
    EXPECT_TRUE(fechar.isAccepted());
    EXPECT_TRUE(Copias().isEmpty()) << Copias().join(", ").toStdString();
}

TEST_F(Recuperacao, CopiaAteSalvarEEscolhasAoReabrir)
{
    Autosalvamento* a = Janela()->Autosalvar();
    // Unchanged work is not copied.
    a->Salvar();
    EXPECT_TRUE(Copias().isEmpty());
    Janela()->CenaAtual()->AdicionarMesh("Caixa", "CaixaGrupo.mesh");
    Janela()->DefinirProjetoModificado(true);
    a->Salvar();
    a->Aguardar();
    ASSERT_TRUE(QFileInfo::exists(a->ArquivoAtual()));
    // Saving leaves nothing to recover, and says where it went.
    gravador.arquivos << dir.filePath("caixa.kzt");
    AcaoJanela("actionSalvarProjetoComo")->trigger();
    EXPECT_TRUE(Copias().isEmpty());
    EXPECT_EQ(Janela()->statusBar()->currentMessage(), "Lição salva em " + QDir::toNativeSeparators(dir.path()));

    // A copy of a lesson never saved, left by a program that ended: restore or discard only.
    Autosalvamento::Copia orfa{"orfa", QDir(Autosalvamento::Pasta()).filePath("orfa.kzt"), "", "", {}};
    ASSERT_TRUE(QFile::copy(dir.filePath("caixa.kzt"), orfa.arquivo));
    {
        QFile json(QDir(Autosalvamento::Pasta()).filePath("orfa.json"));
        ASSERT_TRUE(json.open(QIODevice::WriteOnly));
        json.write(R"({"licao": "", "nome": "", "hora": "2026-12-17T10:30:00.000"})");
    }
    gravador.escolhas << 1;  // Descartar
    EXPECT_FALSE(Janela()->OferecerRecuperacao());
    ASSERT_EQ(gravador.registros.size(), 1);
    EXPECT_EQ(gravador.registros[0].textosBotoes, (QStringList{"Restaurar", "Descartar"}));
    EXPECT_TRUE(gravador.registros[0].texto.contains("nunca foi salva"));
    EXPECT_TRUE(Copias().isEmpty());

    // A copy its own window saved the lesson after is not offered, and goes.
    ASSERT_TRUE(QFile::copy(dir.filePath("caixa.kzt"), orfa.arquivo));
    QFile json(QDir(Autosalvamento::Pasta()).filePath("orfa.json"));
    ASSERT_TRUE(json.open(QIODevice::WriteOnly));
    json.write(QJsonDocument(QJsonObject{{"licao", dir.filePath("caixa.kzt")},
                                         {"hora", "2026-12-17T10:30:00.000"},
                                         {"salva", "2026-12-17T10:31:00.000"}})
                   .toJson());
    json.close();
    EXPECT_FALSE(Janela()->OferecerRecuperacao());
    EXPECT_EQ(gravador.registros.size(), 1);
    EXPECT_TRUE(Copias().isEmpty());
}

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

namespace {

class Conforto : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(configurado && dir.isValid());
        RecomecarProjeto();
    }
    QString Sub(const QString& pasta, const QString& arquivo)
    {
        EXPECT_TRUE(QDir(dir.path()).mkpath(pasta));
        return QDir(dir.filePath(pasta)).filePath(arquivo);
    }
    QTemporaryDir dir;
    Mensagens::Gravador gravador;
};

// Each kind of file dialog starts where the last file of its kind went, also after a restart
// (the settings), and the status bar says where a save went.
TEST_F(Conforto, DialogosComecamNaPastaDoSeuTipo)
{
    gravador.arquivos << Sub("licoes", "a.kzt");
    AcaoJanela("actionSalvarProjetoComo")->trigger();
    EXPECT_EQ(Janela()->statusBar()->currentMessage(), "Lição salva em " + QDir::toNativeSeparators(dir.filePath("licoes")));
    gravador.arquivos << Sub("fotos", "vista.png");
    AcaoJanela("actionSalvarImagem")->trigger();
    ASSERT_TRUE(QFileInfo::exists(dir.filePath("fotos/vista.png")));
    EXPECT_EQ(Janela()->statusBar()->currentMessage(), "Imagem salva em " + QDir::toNativeSeparators(dir.filePath("fotos")));

    gravador.diretorios.clear();
    AcaoJanela("actionAbrirProjeto")->trigger();          // cancelled
    AcaoJanela("actionSalvarImagem")->trigger();          // cancelled
    AcaoJanela("actionAdicionarListaObjetos")->trigger(); // never used: its own default
    EXPECT_EQ(gravador.diretorios,
              (QStringList{dir.filePath("licoes"), dir.filePath("fotos/imagem.png"), "../xml"}));
    // A folder since removed is not proposed.
    ASSERT_TRUE(QDir(dir.filePath("fotos")).removeRecursively());
    gravador.diretorios.clear();
    AcaoJanela("actionSalvarImagem")->trigger();
    EXPECT_EQ(gravador.diretorios, QStringList{"imagem.png"});
}

// With no part in the scene the start screen is up; each of its commands does what it says,
// and a lesson opened or a part added ends it.
TEST_F(Conforto, TelaInicialEAsSuasOpcoes)
{
    TelaInicial* inicio = Janela()->Inicio();
    ASSERT_TRUE(inicio->isVisible()) << "after New";
    Janela()->CenaAtual()->AdicionarMesh("Caixa", "CaixaGrupo.mesh");
    const QString a = dir.filePath("a.kzt");
    ASSERT_TRUE(Janela()->Projeto()->SalvarProjeto(a));
    RecomecarProjeto();
    LicoesRecentes::Limpar(true);
    LicoesRecentes::Registrar(a);
    LicoesRecentes::Registrar(dir.filePath("sumiu.kzt"));
    Janela()->MostrarInicio();
    auto botao = [&](const char* nome) {
        QList<QPushButton*> b = inicio->findChildren<QPushButton*>(nome);
        return b.isEmpty() ? nullptr : b.first();
    };
    // The recent lessons that still exist, by name.
    const QList<QPushButton*> recentes = inicio->findChildren<QPushButton*>("telaInicialRecente");
    ASSERT_EQ(recentes.size(), 1);
    EXPECT_EQ(recentes[0]->text(), "a");
    QTest::mouseClick(recentes[0], Qt::LeftButton);
    EXPECT_EQ(Janela()->ArquivoProjeto(), a);
    EXPECT_FALSE(inicio->isVisible());

    RecomecarProjeto();
    ASSERT_TRUE(inicio->isVisible());
    gravador.arquivos << a;
    QTest::mouseClick(botao("telaInicialAbrir"), Qt::LeftButton);
    EXPECT_EQ(Janela()->ArquivoProjeto(), a);
    EXPECT_FALSE(inicio->isVisible());

    // The demo lesson, from where the program keeps it; not offered when it is not there.
    RecomecarProjeto();
    const QString demonstracao = inicio->Demonstracao();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(demonstracao).absolutePath()));
    QFile::remove(demonstracao);
    Janela()->MostrarInicio();
    EXPECT_FALSE(botao("telaInicialDemonstracao")->isEnabled());
    ASSERT_TRUE(QFile::copy(a, demonstracao));
    Janela()->MostrarInicio();
    QTest::mouseClick(botao("telaInicialDemonstracao"), Qt::LeftButton);
    EXPECT_EQ(QFileInfo(Janela()->ArquivoProjeto()).canonicalFilePath(), QFileInfo(demonstracao).canonicalFilePath());
    QFile::remove(demonstracao);

    // "Nova lição": the panel goes and the lesson stays empty, no dialog; "Importar modelo 3D…"
    // asks for the model's file.
    RecomecarProjeto();
    QString dialogo;
    gravador.aoRegistrar = [&](const QString&, const QString&) {};
    // The guard dies with the test: a timer left unfired must not write here afterwards.
    QObject guarda;
    QTimer::singleShot(0, &guarda, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            dialogo = w->objectName();
            w->close();
        }
    });
    QTest::mouseClick(botao("telaInicialNova"), Qt::LeftButton);
    EXPECT_FALSE(inicio->isVisible());
    EXPECT_FALSE(Janela()->Projeto()->TemObjetos());
    EXPECT_EQ(dialogo, "") << "no parts list of the demonstration";
    Janela()->MostrarInicio();
    QString titulo;
    gravador.aoRegistrar = [&](const QString& t, const QString& tipo) {
        if (tipo == "ArquivoAbrir")
            titulo = t;
    };
    QTest::mouseClick(botao("telaInicialImportar"), Qt::LeftButton);
    EXPECT_EQ(titulo, QString::fromUtf8("Importar modelo 3D"));
}

// Parts added together stand on the ground side by side, framed by the camera.
TEST_F(Conforto, PecasInseridasLadoALadoNoChao)
{
    ASSERT_TRUE(Janela()->Inicio()->isVisible());
    Janela()->Projeto()->AdicionarMeshes({"CaixaGrupo.mesh", "Boneco.mesh"});
    Janela()->Projeto()->AdicionarMeshes({"SetaX.mesh"});
    EXPECT_FALSE(Janela()->Inicio()->isVisible());
    std::vector<Ogre::AxisAlignedBox> caixas;
    for (const char* n : {"CaixaGrupo.mesh", "Boneco.mesh", "SetaX.mesh"}) {
        ObjetoCena* o = Janela()->CenaAtual()->ObjetoPorNome(n);
        ASSERT_NE(o, nullptr) << n;
        caixas.push_back(o->CaixaMundo());
        EXPECT_NEAR(caixas.back().getMinimum().y, 0, 1e-3) << n << " rests on the grid";
        EXPECT_TRUE(Janela()->CameraPadrao()->Camera()->isVisible(caixas.back())) << n << " is in view";
    }
    for (size_t i = 0; i < caixas.size(); ++i)
        for (size_t j = i + 1; j < caixas.size(); ++j) {
            const Ogre::AxisAlignedBox comum = caixas[i].intersection(caixas[j]);
            EXPECT_TRUE(comum.isNull() || comum.volume() < 1e-6) << i << " and " << j << " overlap";
        }
    // Each after the one before, along x.
    EXPECT_LT(caixas[0].getMaximum().x, caixas[1].getMinimum().x);
    EXPECT_LT(caixas[1].getMaximum().x, caixas[2].getMinimum().x);
}

TEST_F(Conforto, LicaoArrastadaParaAJanelaAbre)
{
    Janela()->CenaAtual()->AdicionarMesh("Caixa", "CaixaGrupo.mesh");
    const QString licao = dir.filePath("arrastada.kzt");
    ASSERT_TRUE(Janela()->Projeto()->SalvarProjeto(licao));
    RecomecarProjeto();
    QFile texto(dir.filePath("notas.txt"));
    ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
    texto.close();

    auto arrastar = [](const QStringList& arquivos, bool soltar) {
        QMimeData dados;
        QList<QUrl> urls;
        for (const QString& a : arquivos)
            urls << QUrl::fromLocalFile(a);
        dados.setUrls(urls);
        const QPoint meio = Janela()->rect().center();
        QDragEnterEvent entra(meio, Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
        entra.setAccepted(false);
        QApplication::sendEvent(Janela(), &entra);
        if (soltar && entra.isAccepted()) {
            QDropEvent solta(QPointF(meio), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(Janela(), &solta);
        }
        return entra.isAccepted();
    };
    EXPECT_FALSE(arrastar({texto.fileName()}, false));
    EXPECT_FALSE(arrastar({licao, licao}, false)) << "one lesson at a time";
    ASSERT_TRUE(arrastar({licao}, true));
    ASSERT_TRUE(Esperar([&] { return Janela()->ArquivoProjeto() == licao; }));
    EXPECT_NE(Janela()->CenaAtual()->ObjetoPorNome("Caixa"), nullptr);
    EXPECT_EQ(LicoesRecentes::Ler().value(0), licao);
}

} // namespace

namespace {

// Qt's own texts follow the interface: the standard buttons of a real message box in Portuguese.
TEST(Idioma, BotoesPadraoEmPortugues)
{
    ASSERT_TRUE(Idioma::Instalar(Idioma::Portugues));
    EXPECT_EQ(TextosBotoesPadrao(), (QStringList{"Sim", "Não", "Cancelar"}));
    // The interface's own texts stay as written.
    EXPECT_EQ(Janela()->menuBar()->actions().first()->text(), "Arquivo");
}

TEST(Idioma, EscolhaGuardadaESistemaPorPadrao)
{
    QSettings s("Quorvane", "Quorvane");
    s.remove("interface/idioma");
    // The test machine's system language is not English.
    if (QLocale::system().language() != QLocale::English)
        EXPECT_EQ(Idioma::Atual(), Idioma::Portugues);
    Mensagens::Gravador gravador;
    gravador.textos << "English";
    AcaoJanela("actionIdioma")->trigger();
    EXPECT_EQ(Idioma::Atual(), Idioma::Ingles);
    EXPECT_EQ(gravador.itensOferecidos, (QStringList{"Português", "English"}));
    ASSERT_EQ(gravador.registros.size(), 1) << "the change is said to take effect on the next start";
    gravador.textos << "Português";
    AcaoJanela("actionIdioma")->trigger();
    EXPECT_EQ(Idioma::Atual(), Idioma::Portugues);
}

} // namespace
