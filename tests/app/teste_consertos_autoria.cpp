// Authoring's small slips and the tests' own seams: the title's mark of unsaved changes,
// the history quiet while the panel is taken apart, Open's shortcuts, imported folders
// made with the user's umask, and answers to dialogs that never opened.
#include "app/autosalvamento.h"
#include "app/idioma.h"
#include "authoring/projeto/formlistaobjetostransicao.h"
#include "authoring/projeto/widgetprojeto.h"
#include "importacao/importadormodelo.h"
#include "playback/painelpopup.h"
#include "project/arquivoprojeto.h"
#include "project/transicao.h"
#include "scene/objetocena.h"
#include "scene/painelogreqt.h"
#include "scene/pivomanipulacao.h"
#include "tests/authoring/projeto_teste.h"
#include "playback/sessaoaluno.h"

#include <OgreEntity.h>
#include <OgreMesh.h>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDockWidget>
#include <QStyle>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcessEnvironment>
#include <QRadioButton>
#include <QWheelEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTreeWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QUndoStack>
#include <sys/stat.h>

namespace {

const bool configuracao = [] {
    static QTemporaryDir d;
    qputenv("XDG_CONFIG_HOME", d.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", QDir(d.path()).filePath("dados").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", QDir(d.path()).filePath("cache").toLocal8Bit());
    return true;
}();

class Autoria : public ProjetoTeste {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(configuracao);
        ProjetoTeste::SetUp();
    }
    PastaTeste pasta;
};

// The title says when there is something to save: after an edit, not after undoing it
// back, saving or opening.
TEST_F(Autoria, TituloMarcaAlteracoesNaoSalvas)
{
    EXPECT_EQ(Janela()->windowTitle(), "Quorvane");
    AcaoJanela("actionAdicionarAgrupador")->trigger();
    ASSERT_TRUE(p->ProjetoModificado());
    EXPECT_EQ(Janela()->windowTitle(), "Quorvane*");
    AcaoJanela("actionDesfazer")->trigger();
    EXPECT_EQ(Janela()->windowTitle(), "Quorvane") << "undone back to where it was";
    AcaoJanela("actionRefazer")->trigger();
    EXPECT_EQ(Janela()->windowTitle(), "Quorvane*");

    const QString licao = pasta.Caminho(QStringLiteral("aula.kzt"));
    gravador.arquivos << licao;
    AcaoJanela("actionSalvarProjetoComo")->trigger();
    ASSERT_TRUE(QFileInfo::exists(licao));
    EXPECT_EQ(Janela()->windowTitle(), "Quorvane - aula - " + licao) << "saved: the designed title";
    AcaoJanela("actionAdicionarAgrupador")->trigger();
    EXPECT_EQ(Janela()->windowTitle(), "Quorvane - aula - " + licao + "*");
    Janela()->DefinirProjetoModificado(false);
    ASSERT_TRUE(Janela()->AbrirArquivoProjeto(licao));
    EXPECT_EQ(Janela()->windowTitle(), "Quorvane - aula - " + licao);
}

// A step's duration typed and undone is the old duration again, in the saved file too,
// with no marker in the step to move.
TEST_F(Autoria, DuracaoDesfeitaSemMarcadoresVoltaNoArquivo)
{
    ASSERT_EQ(c->Documento().ObterPasso(0)->Marcadores().NumeroAnimacoes(), 0);
    const double antes = c->Documento().ObterPasso(0)->Duracao();
    DigitarNoCampo("doubleSpinBoxTempo", "4");
    ASSERT_DOUBLE_EQ(c->Documento().ObterPasso(0)->Duracao(), 4);
    AcaoJanela("actionDesfazer")->trigger();
    EXPECT_DOUBLE_EQ(c->Documento().ObterPasso(0)->Duracao(), antes);
    EXPECT_DOUBLE_EQ(Campo("doubleSpinBoxTempo"), antes);
    const QString licao = pasta.Caminho(QStringLiteral("duracao.kzt"));
    ASSERT_TRUE(p->SalvarProjeto(licao));
    DescricaoProjeto d;
    QString erro;
    ASSERT_EQ(ArquivoProjeto::Abrir(licao, d, &erro), ArquivoProjeto::Resultado::Ok) << erro.toStdString();
    ASSERT_EQ(d.passos.size(), 1u);
    EXPECT_DOUBLE_EQ(d.passos[0].duracao, antes);
    AcaoJanela("actionRefazer")->trigger();
    EXPECT_DOUBLE_EQ(c->Documento().ObterPasso(0)->Duracao(), 4);
}

// A panel taken apart clears its history in silence: nothing that listens to it (the panel
// itself, the window's menus) hears from an object already half gone.
TEST_F(Autoria, HistoricoCalaQuandoOPainelEDesfeito)
{
    auto* outro = new WidgetProjeto(c, cena, painel, Janela()->Popup(), nullptr);
    outro->Pilha()->push(new QUndoCommand(QStringLiteral("editar")));
    int sinais = 0;
    QObject::connect(outro->Pilha(), &QUndoStack::indexChanged, [&] { ++sinais; });
    QObject::connect(outro->Pilha(), &QUndoStack::cleanChanged, [&] { ++sinais; });
    delete outro;
    EXPECT_EQ(sinais, 0);
}

// Open keeps the designed Ctrl+A; Ctrl+O is the English interface's (see the English program).
TEST_F(Autoria, AbrirComOAtalhoDoPortugues)
{
    EXPECT_EQ(AcaoJanela("actionAbrirProjeto")->shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+A"))});
}

// Open offers lessons and packages together first, in both layouts.
TEST_F(Autoria, AbrirOfereceLicoesEPacotesJuntos)
{
    AcaoJanela("actionAbrirProjeto")->trigger();
    AcaoJanela("actionModoAula")->trigger();
    AcaoJanela("actionAbrirProjeto")->trigger();
    AcaoJanela("actionModoAula")->trigger();
    ASSERT_EQ(gravador.filtros.size(), 2);
    for (const QString& f : gravador.filtros)
        EXPECT_TRUE(f.section(QStringLiteral(";;"), 0, 0).contains(QStringLiteral("*.kzt *.kzp"))) << f.toStdString();
}

// A pick while a conditional step still runs is no answer: nothing counted, no step left.
// Once its time is up, the same pick counts and the lesson goes on.
TEST_F(Autoria, RespostaAntesDoFimDoPassoNaoConta)
{
    ASSERT_NE(Peca("A", Ogre::Vector3(0, 0, 0)), nullptr);
    DigitarNoCampo("doubleSpinBoxTempo", "1");
    c->Documento().ObterTransicao(0)->DefinirTipo(TransicaoCondicional);
    c->Documento().ObterTransicao(0)->TextoParaObjetos("A");
    NovoPasso("Depois");
    ASSERT_EQ(c->Documento().NumeroPassos(), 2);
    Janela()->Sessao()->DefinirModo(ControladorProjeto::Livre);
    c->DefinirContarRespostas(true);
    c->ZerarRespostas();
    c->IrParaPasso(0, false, true, false);
    // The free mode waits for the learner at a conditional step.
    c->FrameListener()->avancoAutomatico = false;
    c->FrameListener()->DefinirPassoFixo(10, true);
    Ogre::Root::getSingleton().renderOneFrame();
    ASSERT_FALSE(c->AguardandoResposta());
    c->ResponderObjeto("A");
    EXPECT_EQ(c->Documento().ObterTransicao(0)->tentativas, 0);
    EXPECT_EQ(c->Documento().IndicePassoAtual(), 0);
    for (int i = 0; i < 30 && !c->AguardandoResposta(); ++i)
        Ogre::Root::getSingleton().renderOneFrame();
    ASSERT_TRUE(c->AguardandoResposta());
    c->ResponderObjeto("A");
    EXPECT_EQ(c->Documento().ObterTransicao(0)->tentativas, 1);
    EXPECT_EQ(c->Documento().ObterTransicao(0)->acertos, 1);
    EXPECT_EQ(c->Documento().IndicePassoAtual(), 1);
    c->FrameListener()->DefinirPassoFixo(10, false);
    c->Parar(false);
}

// Copies left by programs that died are offered newest first, whatever order the folder lists them in.
TEST_F(Autoria, CopiasAbandonadasDaMaisNovaParaAMaisVelha)
{
    const QDir pastaCopias(Autosalvamento::Pasta());
    ASSERT_TRUE(QDir().mkpath(pastaCopias.path()));
    const QDateTime agora = QDateTime::currentDateTime();
    const QList<std::pair<QString, int>> copias = {{"b_media", -60}, {"a_nova", 0}, {"c_velha", -3600}};
    for (const auto& [chave, segundos] : copias) {
        QFile kzt(pastaCopias.filePath(chave + ".kzt")), json(pastaCopias.filePath(chave + ".json"));
        ASSERT_TRUE(kzt.open(QIODevice::WriteOnly) && json.open(QIODevice::WriteOnly));
        kzt.write("<xml/>");
        json.write(QStringLiteral("{\"licao\": \"\", \"nome\": \"%1\", \"hora\": \"%2\"}")
                       .arg(chave, agora.addSecs(segundos).toString(Qt::ISODateWithMs))
                       .toUtf8());
    }
    QStringList ordem;
    for (const Autosalvamento::Copia& c : Autosalvamento::Abandonadas())
        ordem << c.nome;
    EXPECT_EQ(ordem, (QStringList{"a_nova", "b_media", "c_velha"}));
    for (const Autosalvamento::Copia& c : Autosalvamento::Abandonadas())
        Autosalvamento::Descartar(c);
}

// A model's folder is made as the user's umask says (others may read a lesson's media).
TEST_F(Autoria, PastaDoModeloSegueAUmask)
{
    const QString modelo = pasta.Escrever("peca.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
    const QString licao = pasta.Caminho(QStringLiteral("licao.kzt"));
    const mode_t antes = ::umask(022);
    QProcess programa;
    programa.setWorkingDirectory(QStringLiteral(QUORVANE_DIR_EXECUCAO));
    programa.start(QStringLiteral(QUORVANE_PROGRAMA), {"--importar", modelo, licao});
    const bool terminou = programa.waitForFinished(300000);
    ::umask(antes);
    ASSERT_TRUE(terminou);
    ASSERT_EQ(programa.exitCode(), 0) << programa.readAllStandardError().toStdString();
    const QString pastaModelo = QDir(pasta.Caminho(QStringLiteral("licao_media"))).filePath(QStringLiteral("peca"));
    struct stat s = {};
    ASSERT_EQ(::stat(QFile::encodeName(pastaModelo).constData(), &s), 0) << pastaModelo.toStdString();
    EXPECT_EQ(s.st_mode & 0777, mode_t(0755));
}

// An import whose lesson cannot be saved takes away only what it wrote: the same model
// imported before keeps its folder, which the lesson already uses.
TEST_F(Autoria, ImportacaoQueNaoSalvaNaoApagaAPastaDeOutra)
{
    const QString modelo = pasta.Escrever("peca.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
    const QString licao = pasta.Caminho(QStringLiteral("licao.kzt"));
    auto importar = [&] {
        QProcess programa;
        programa.setWorkingDirectory(QStringLiteral(QUORVANE_DIR_EXECUCAO));
        programa.start(QStringLiteral(QUORVANE_PROGRAMA), {"--importar", modelo, licao});
        EXPECT_TRUE(programa.waitForFinished(300000));
        return programa.exitCode();
    };
    ASSERT_EQ(importar(), 0);
    const QString pastaModelo = QDir(pasta.Caminho(QStringLiteral("licao_media"))).filePath(QStringLiteral("peca"));
    const QStringList arquivos = QDir(pastaModelo).entryList(QDir::Files);
    ASSERT_FALSE(arquivos.isEmpty());
    // The lesson now a link to a folder that does not exist: it cannot be written.
    ASSERT_TRUE(QFile::rename(licao, pasta.Caminho(QStringLiteral("guardada.kzt"))));
    ASSERT_TRUE(QFile::link(pasta.Caminho(QStringLiteral("nao/existe/licao.kzt")), licao));
    EXPECT_EQ(importar(), 1);
    EXPECT_EQ(QDir(pastaModelo).entryList(QDir::Files), arquivos) << "the earlier import's files stay";
}

// What the model library warns of while it reads reaches the author in the summary.
TEST_F(Autoria, AvisosDoLeitorDeModelosNoResumo)
{
    const QString modelo =
        pasta.Escrever("sem_mtl.obj", "mtllib falta.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nusemtl Pintura\nf 1 2 3\n");
    QProcess programa;
    programa.setWorkingDirectory(QStringLiteral(QUORVANE_DIR_EXECUCAO));
    programa.start(QStringLiteral(QUORVANE_PROGRAMA), {"--importar", modelo, pasta.Caminho(QStringLiteral("licao.kzt"))});
    ASSERT_TRUE(programa.waitForFinished(300000));
    const QString saida = QString::fromLocal8Bit(programa.readAllStandardOutput());
    ASSERT_EQ(programa.exitCode(), 0) << programa.readAllStandardError().toStdString();
    EXPECT_TRUE(saida.contains(QStringLiteral("falta.mtl"))) << saida.toStdString();
    EXPECT_FALSE(saida.contains(QStringLiteral("0 aviso(s)"))) << saida.toStdString();
}

// The file reader's reasons are in the interface's language, as designed in Portuguese.
TEST_F(Autoria, MotivosDoLeitorNoIdiomaDaInterface)
{
    const QString quebrado = pasta.Escrever("quebrado.kzt", "<xml><PROJETO>");
    for (const bool ingles : {true, false}) {
        ASSERT_TRUE(Idioma::Instalar(ingles ? Idioma::Ingles : Idioma::Portugues));
        gravador.registros.clear();
        EXPECT_FALSE(Janela()->AbrirArquivoProjeto(quebrado));
        ASSERT_EQ(gravador.registros.size(), 1);
        const QString esperado = ingles ? QStringLiteral("(line 1, column ") : QStringLiteral("(linha 1, coluna ");
        EXPECT_TRUE(gravador.registros[0].texto.contains(esperado)) << gravador.registros[0].texto.toStdString();
    }
}

// An answer queued for a dialog that never opens is dropped at the test's end and counted,
// instead of answering the next dialog that comes.
TEST(Dialogos, RespostaSemDialogoEDescartada)
{
    ASSERT_EQ(DescartarRespostasPendentes(), 0);
    bool respondeu = false;
    QuandoAbrir([&](QDialog* d) {
        respondeu = true;
        d->reject();
    });
    QTest::qWait(30);
    EXPECT_EQ(DescartarRespostasPendentes(), 1);
    // A dialog that comes later is not answered by it.
    QDialog dialogo;
    QTimer::singleShot(100, &dialogo, &QDialog::accept);
    EXPECT_EQ(dialogo.exec(), QDialog::Accepted);
    EXPECT_FALSE(respondeu);
    // One that opened is not left pending.
    QuandoAbrir([](QDialog* d) { d->reject(); });
    QDialog outro;
    EXPECT_EQ(outro.exec(), QDialog::Rejected);
    EXPECT_EQ(DescartarRespostasPendentes(), 0);
}

} // namespace

namespace {
int Laranjas(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            n += qRed(p) > 200 && qGreen(p) > 100 && qGreen(p) < 180 && qBlue(p) < 60;
        }
    return n;
}
} // namespace

// A still click with the walk tool selects: the part is outlined in the view, chosen and
// shown in the tree, named in the status bar; a click on nothing clears all three.
TEST_F(Autoria, SelecaoMostradaNaVistaNaArvoreENaBarra)
{
    // Large enough for its outline to show beyond the pivot's handles, whatever the view's size.
    ObjetoCena* a = Caixa("PecaSelecionada", Ogre::Vector3::ZERO, 8);
    c->Documento().AdicionarRegistrosPadrao(a->Nome(), Ogre::Vector3::ZERO);
    ASSERT_EQ(painel->ModoMouse(), 1);
    const int antes = Laranjas(painel->CapturarImagem().toImage());
    QTest::mouseClick(painel, Qt::LeftButton, Qt::NoModifier, Pixel(Ogre::Vector3::ZERO));
    ASSERT_EQ(pivo->Selecao(), std::vector<ObjetoCena*>{a});
    pivo->AtualizarQuadro();
    ASSERT_EQ(pivo->CaixasDestacadas().size(), 1u);
    EXPECT_EQ(pivo->DestacadasDaSelecao(), 1u);
    EXPECT_TRUE(pivo->CaixasDestacadas()[0].contains(a->CaixaMundo()));
    EXPECT_GT(Laranjas(painel->CapturarImagem().toImage()), antes + 20) << "the outline is drawn";
    QTreeWidget* arvore = Janela()->findChild<QTreeWidget*>("treeWidgetObjetos");
    ASSERT_NE(arvore, nullptr);
    ASSERT_NE(arvore->currentItem(), nullptr);
    EXPECT_EQ(arvore->currentItem()->text(0), "PecaSelecionada");
    EXPECT_TRUE(arvore->currentItem()->isSelected());
    QLabel* rotulo = Janela()->findChild<QLabel*>("rotuloSelecao");
    ASSERT_NE(rotulo, nullptr);
    EXPECT_EQ(rotulo->text(), "Selecionado: PecaSelecionada");

    QTest::mouseClick(painel, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_TRUE(pivo->Selecao().empty());
    pivo->AtualizarQuadro();
    EXPECT_TRUE(pivo->CaixasDestacadas().empty());
    EXPECT_TRUE(rotulo->text().isEmpty());
    EXPECT_TRUE(arvore->selectedItems().isEmpty());
}

// The answer of a conditional step picked in the view: the dialog steps aside, the rest of
// the window waits, a click ticks the part and brings the dialog back with it ticked and
// outlined; the search filters the list; Ok makes it the answer and the outline goes.
TEST_F(Autoria, RespostaEscolhidaNaCena)
{
    Peca("Tampa", Ogre::Vector3(-6, 0, 0));
    Peca("nodes_66_", Ogre::Vector3(6, 0, 0));
    NovoPasso("B");
    p->MostrarPasso(0);
    bool janelaEsperou = false;
    std::vector<std::string> marcados;
    size_t contornos = 0;
    QStringList visiveis;
    QTimer vigia;
    vigia.setInterval(10);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (!painel->EscolhendoNaCena())
            return;
        vigia.stop();
        janelaEsperou = !Janela()->menuBar()->isEnabled();
        QTest::mouseClick(painel, Qt::LeftButton, Qt::NoModifier, Pixel(Ogre::Vector3(-6, 0, 0)));
    });
    QuandoAbrir([&](QDialog* d) {
        vigia.start();
        QTest::mouseClick(Em<QPushButton>(d, "pushButtonEscolherNaCena"), Qt::LeftButton);
        QuandoAbrir([&](QDialog* d) {
            auto* f = qobject_cast<FormListaObjetosTransicao*>(d);
            ASSERT_NE(f, nullptr);
            marcados = f->Marcados();
            pivo->AtualizarQuadro();
            contornos = pivo->CaixasDestacadas().size();
            QTest::keyClicks(Em<QLineEdit>(d, "lineEditBusca"), "TAM");
            for (int i = 0; i < f->Lista()->count(); ++i)
                if (!f->Lista()->item(i)->isHidden())
                    visiveis << f->Lista()->item(i)->text();
            Ok(d);
        });
    });
    auto* condicional = Janela()->findChild<QRadioButton*>("radioButtonCondicional");
    QTest::mouseClick(condicional, Qt::LeftButton, {}, QPoint(8, condicional->height() / 2));
    EXPECT_TRUE(janelaEsperou) << "the menus wait while the view answers";
    EXPECT_TRUE(Janela()->menuBar()->isEnabled());
    EXPECT_EQ(marcados, std::vector<std::string>{"Tampa"});
    EXPECT_EQ(contornos, 1u) << "the ticked part outlined while the dialog is open";
    EXPECT_EQ(visiveis, QStringList{"Tampa"}) << "the search filters, in any case";
    EXPECT_EQ(c->Documento().ObterTransicao(0)->ObjetosParaTexto(), "Tampa");
    pivo->AtualizarQuadro();
    EXPECT_TRUE(pivo->CaixasDestacadas().empty());
}

// The wheel goes the same share of the way to what is under the cursor at any scale: a
// part of 1 m seen from 50 m and an engine of 1 km seen from 50 km.
TEST_F(Autoria, RodaAndaUmaParteDoCaminho)
{
    std::vector<double> partes;
    for (const Ogre::Real escala : {1.0f, 1000.0f}) {
        Caixa("Alvo", Ogre::Vector3::ZERO, escala);
        camera->PosicionarCamera(Ogre::Vector3(0, 0, 50 * escala), Ogre::Vector3::ZERO);
        const Ogre::Vector3 antes = camera->NoCamera()->_getDerivedPosition();
        const QPoint centro = Pixel(Ogre::Vector3::ZERO);
        QWheelEvent roda(centro, painel->mapToGlobal(centro), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(painel, &roda);
        const Ogre::Vector3 depois = camera->NoCamera()->_getDerivedPosition();
        EXPECT_LT(depois.z, antes.z) << "towards the part";
        // The way to the near face of the box.
        partes.push_back((antes.z - depois.z) / (antes.z - escala / 2));
        cena->RemoverObjetosDoTipo(2);
    }
    ASSERT_EQ(partes.size(), 2u);
    EXPECT_NEAR(partes[0], 0.2, 0.02);
    EXPECT_NEAR(partes[1], partes[0], 0.01);
}

// A model whose size no equipment has is offered in the unit that gives it one: yes imports
// it at that size, no as the file says.
TEST_F(Autoria, ImportacaoPerguntaAUnidade)
{
    const QString modelo = pasta.Escrever("motor.obj", "v 0 0 0\nv 3200 0 0\nv 0 0 1\nf 1 2 3\n");
    for (const auto resposta : {QMessageBox::Yes, QMessageBox::No}) {
        RecomecarProjeto();
        gravador.registros.clear();
        gravador.arquivos << modelo;
        gravador.respostas << resposta;
        Respostas opcoes([](QDialog* d, int) {
            if (d->objectName() != QLatin1String("dialogImportarModelo"))
                return;
            Em<QComboBox>(d, "comboBoxUnidade")->setCurrentIndex(0);  // metres
            d->accept();
        });
        AcaoJanela("actionImportarModelo")->trigger();
        ASSERT_EQ(gravador.registros.size(), 1);
        EXPECT_EQ(gravador.registros[0].texto, QString::fromUtf8("O modelo mede 3.200 m; importar em milímetros?"));
        Ogre::AxisAlignedBox caixa;
        for (ObjetoCena* o : cena->Objetos())
            if (o->Tipo() == ObjetoCena::Mesh)
                caixa.merge(o->CaixaMundo());
        ASSERT_FALSE(caixa.isNull());
        EXPECT_NEAR(caixa.getSize().x, resposta == QMessageBox::Yes ? 3.2 : 3200, 1e-3);
    }
}

// A rotation marker turns a part about itself and a group about the world's axes, unless
// the author said otherwise.
TEST_F(Autoria, RotacaoLocalPorPadraoParaUmaPeca)
{
    ObjetoCena* tampa = Peca("Tampa", Ogre::Vector3::ZERO);
    cena->AdicionarGrupo("Conjunto");
    ObjetoCena* conjunto = cena->ObjetoPorNome("Conjunto");
    ASSERT_NE(conjunto, nullptr);
    for (ObjetoCena* o : {tampa, conjunto}) {
        pivo->LimparSelecao(true, true);
        pivo->Selecionar(o, false, true, true);
        bool local = false;
        QuandoAbrir([&](QDialog* d) {
            local = Em<QCheckBox>(d, "checkBoxRotacaoLocal")->isChecked();
            d->reject();
        });
        AcaoJanela("actionMarcadorRotacaoObjeto")->trigger();
        EXPECT_EQ(local, o == tampa) << o->Nome();
    }
}

// A group has no transparency of its own: selected, the field says none.
TEST_F(Autoria, GrupoSemTransparencia)
{
    ObjetoCena* tampa = Peca("Tampa", Ogre::Vector3::ZERO);
    tampa->DefinirTransparencia(0.25f);
    cena->AdicionarGrupo("Conjunto");
    auto* campo = Janela()->findChild<QDoubleSpinBox*>("doubleSpinBoxTransparencia");
    ASSERT_NE(campo, nullptr);
    pivo->Selecionar(cena->ObjetoPorNome("Conjunto"), false, true, true);
    EXPECT_EQ(campo->value(), 0);
    pivo->LimparSelecao(true, true);
    pivo->Selecionar(tampa, false, true, true);
    EXPECT_EQ(campo->value(), 25);
}

// A lesson saved from a package takes the package's resources along: the real program, in
// a folder of its own whose media folder is empty and with the cache gone, finds every
// resource the saved lesson uses.
TEST_F(Autoria, LicaoSalvaDeUmPacoteLevaOsRecursos)
{
    ASSERT_TRUE(Janela()->AbrirArquivoProjeto(QStringLiteral(QUORVANE_PACOTE_DEMO)));
    const QString licao = pasta.Caminho(QStringLiteral("de_pacote.kzt"));
    gravador.arquivos << licao;
    AcaoJanela("actionSalvarProjetoComo")->trigger();
    ASSERT_TRUE(QFileInfo::exists(licao));
    RecomecarProjeto();
    ASSERT_TRUE(QDir(qEnvironmentVariable("XDG_CACHE_HOME")).removeRecursively());

    QTemporaryDir outro;
    ASSERT_TRUE(QDir(outro.path()).mkpath("bin") && QDir(outro.path()).mkpath("media"));
    const QString programa = QDir(outro.path()).filePath("bin/quorvane");
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUORVANE_PROGRAMA), programa));
    QProcess verificar;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.remove("DISPLAY");
    verificar.setProcessEnvironment(ambiente);
    verificar.setWorkingDirectory(QDir(outro.path()).filePath("bin"));
    verificar.start(programa, {"--verificar", licao});
    ASSERT_TRUE(verificar.waitForFinished(300000));
    EXPECT_EQ(verificar.exitCode(), 0) << (verificar.readAllStandardOutput() + verificar.readAllStandardError()).toStdString();
}

// A lesson's own file wins over the program's of the same name.
TEST_F(Autoria, RecursoDaLicaoAntesDoDoPrograma)
{
    auto caixa = [&] {
        const ObjetoCena* o = cena->ObjetoPorNome("CaixaGrupo.mesh");
        return o && o->Entidade() ? o->Entidade()->getMesh()->getBounds() : Ogre::AxisAlignedBox();
    };
    p->AdicionarMeshes({"SetaX.mesh"});
    const Ogre::AxisAlignedBox seta = cena->ObjetoPorNome("SetaX.mesh")->Entidade()->getMesh()->getBounds();
    RecomecarProjeto();
    p->AdicionarMeshes({"CaixaGrupo.mesh"});
    const Ogre::AxisAlignedBox doPrograma = caixa();
    ASSERT_NE(doPrograma, seta);
    const QString licao = pasta.Caminho(QStringLiteral("propria.kzt"));
    gravador.arquivos << licao;
    AcaoJanela("actionSalvarProjetoComo")->trigger();
    ASSERT_TRUE(QFileInfo::exists(licao));
    // Its media folder has a file of that name, of another shape.
    const QString propria = QDir(ImportadorModelo::PastaMidia(licao)).filePath(QStringLiteral("propria"));
    ASSERT_TRUE(QDir().mkpath(propria));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUORVANE_DIR_MEDIA "/modelos/SetaX.mesh"), propria + "/CaixaGrupo.mesh"));
    RecomecarProjeto();
    ASSERT_TRUE(Janela()->AbrirArquivoProjeto(licao));
    EXPECT_EQ(caixa(), seta) << "the lesson's own mesh";
    // Another lesson without one has the program's again.
    RecomecarProjeto();
    p->AdicionarMeshes({"CaixaGrupo.mesh"});
    EXPECT_EQ(caixa(), doPrograma);
}

// What an import wrote goes when no saved lesson uses it: on closing without saving, and
// after its undoing once it can no longer be redone; a saved import stays.
TEST_F(Autoria, ImportacoesQueNenhumaLicaoUsaSaem)
{
    const QString licao = pasta.Caminho(QStringLiteral("licao.kzt"));
    gravador.arquivos << licao;
    AcaoJanela("actionSalvarProjetoComo")->trigger();
    ASSERT_TRUE(QFileInfo::exists(licao));
    auto importar = [&](const char* nome) {
        const QString modelo = pasta.Escrever(nome, "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
        gravador.arquivos << modelo;
        Respostas opcoes([](QDialog* d, int) {
            if (d->objectName() == QLatin1String("dialogImportarModelo"))
                d->accept();
        });
        AcaoJanela("actionImportarModelo")->trigger();
        return QDir(ImportadorModelo::PastaMidia(licao)).filePath(QFileInfo(modelo).completeBaseName());
    };
    auto novo = [&] {
        gravador.respostas << QMessageBox::No;  // not saved
        AcaoJanela("actionNovoProjeto")->trigger();
    };
    const QString largado = importar("largado.obj");
    ASSERT_TRUE(QFileInfo::exists(largado));
    novo();
    EXPECT_FALSE(QFileInfo::exists(largado)) << "closed without saving";

    ASSERT_TRUE(Janela()->AbrirArquivoProjeto(licao));
    const QString salvo = importar("salvo.obj");
    const QString desfeito = importar("desfeito.obj");
    AcaoJanela("actionDesfazer")->trigger();
    AcaoJanela("actionSalvarProjeto")->trigger();
    EXPECT_TRUE(QFileInfo::exists(desfeito)) << "it can still be redone";
    AcaoJanela("actionRefazer")->trigger();
    EXPECT_NE(cena->ObjetoPorNome("desfeito"), nullptr);
    AcaoJanela("actionDesfazer")->trigger();
    novo();
    EXPECT_FALSE(QFileInfo::exists(desfeito));
    EXPECT_TRUE(QFileInfo::exists(salvo)) << "the saved lesson uses it";
}

// At 1600 × 900 no side column cuts its title: each is wide enough for its title and the
// float and close buttons beside it.
TEST_F(Autoria, TitulosDasColunasInteiros)
{
    const QSize antes = Janela()->size();
    Janela()->resize(1600, 900);
    QStringList docas;
    EXPECT_TRUE(EsperarAte(
        [&] {
            docas.clear();
            for (QDockWidget* d : Janela()->findChildren<QDockWidget*>()) {
                const Qt::DockWidgetArea area = Janela()->dockWidgetArea(d);
                if (!d->isVisible() || (area != Qt::LeftDockWidgetArea && area != Qt::RightDockWidgetArea) ||
                    d->features().testFlag(QDockWidget::DockWidgetVerticalTitleBar))
                    continue;
                const int precisa = d->fontMetrics().horizontalAdvance(d->windowTitle()) +
                                    2 * d->style()->pixelMetric(QStyle::PM_TitleBarButtonSize);
                if (d->width() < precisa)
                    docas << d->windowTitle();
            }
            return docas.isEmpty();
        },
        5000))
        << docas.join(", ").toStdString();
    Janela()->resize(antes);
}

// While a lesson's parts come in, the view draws nothing (a half-loaded scene drawn at each
// step of the progress cost a minute for 2,000 parts); the author may ask for it, and the
// view draws again once the lesson is in.
TEST_F(Autoria, VistaParadaEnquantoALicaoCarrega)
{
    for (int i = 0; i < 30; ++i)
        Peca("Peca" + std::to_string(i), Ogre::Vector3(Ogre::Real(i), 0, 0));
    const QString licao = pasta.Caminho(QStringLiteral("pecas.kzt"));
    ASSERT_TRUE(p->SalvarProjeto(licao));
    QAction* atualizar = AcaoJanela("actionAtualizarCarregamento");
    for (const bool pedido : {false, true}) {
        if (atualizar->isChecked() != pedido)
            atualizar->trigger();
        RecomecarProjeto();
        int vistos = 0;
        bool desenhando = !pedido;
        // Runs inside the loading's first update of the window.
        QObject guarda;
        QTimer::singleShot(0, &guarda, [&] {
            ++vistos;
            desenhando = painel->RenderizacaoAtiva();
        });
        ASSERT_TRUE(Janela()->AbrirArquivoProjeto(licao));
        EXPECT_EQ(vistos, 1) << "checked while loading";
        EXPECT_EQ(desenhando, pedido);
        EXPECT_TRUE(painel->RenderizacaoAtiva());
    }
    atualizar->trigger();
    EXPECT_FALSE(atualizar->isChecked());
}
