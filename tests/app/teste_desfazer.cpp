// Undo and redo of every edit of a lesson, through the real window with the demo lesson:
// each kind of edit done, undone and redone, the saved lesson compared byte for byte with
// the lesson before and after; a long mixed run undone to the opened file; the modified
// flag following the saved place of the history; the Edit menu's texts; a part that was
// an answer coming back as the answer; scene edits in the same history.
#include "authoring/historico/historicoedicao.h"
#include "authoring/linhatempo/conjuntolinhatempo.h"
#include "authoring/linhatempo/linhatempo.h"
#include "authoring/linhatempo/marcadorlinhatempo.h"
#include "authoring/objetos/arvoreobjetos.h"
#include "authoring/objetos/painelobjetos.h"
#include "project/marcadorespasso.h"
#include "project/transicao.h"
#include "scene/cameracena.h"
#include "tests/app/dialogos_teste.h"
#include "tests/authoring/projeto_teste.h"

#include <QDir>
#include <QListWidget>
#include <QMenuBar>
#include <QRadioButton>
#include <QTextEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUndoStack>
#include <array>
#include <functional>

namespace {

const std::string S = "\xA8\xA8";
const std::string kTransparencia =
    "DELAY_TRANSPARENCIA&&1" + S + "TEMPO_TRANSPARENCIA&&2" + S + "VALOR_DESEJADO_TRANSPARENCIA&&0.5";

class Desfazer : public ProjetoTeste {
protected:
    void SetUp() override
    {
        ProjetoTeste::SetUp();
        Abrir();
    }

    void Abrir()
    {
        ASSERT_TRUE(Janela()->AbrirArquivoProjeto(QStringLiteral(QUORVANE_LICAO)));
        ASSERT_TRUE(gravador.registros.isEmpty()) << gravador.registros.first().texto.toStdString();
        pivo = cena->Pivo();
        ASSERT_NE(pivo, nullptr);
    }

    // The lesson saved as the window saves it, into a folder of its own, and read back.
    QByteArray Salvo(const QString& pasta)
    {
        QDir(dir.path()).mkpath(pasta);
        const QString caminho = dir.filePath(pasta + QStringLiteral("/bomba_centrifuga.kzt"));
        EXPECT_TRUE(p->SalvarProjeto(caminho));
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    void Selecionar(const char* nome)
    {
        pivo->LimparSelecao(true, true);
        ObjetoCena* o = cena->ObjetoPorNome(nome);
        ASSERT_NE(o, nullptr) << nome;
        pivo->Selecionar(o, false, true, true);
    }

    void IrAoPasso(int n)
    {
        p->ListaPassos()->setCurrentRow(n);
        ASSERT_EQ(c->Documento().IndicePassoAtual(), n);
    }

    // A transparency marker on a part of the current step, made the way the dialog's OK makes it.
    MarcadorLinhaTempo* MarcadorEm(const char* nome)
    {
        p->AdicionarMarcadorPainel(4, nome, kTransparencia, false);
        LinhaTempo* linha = p->TabelaAtual()->ProcurarLinha(nome);
        EXPECT_NE(linha, nullptr);
        return linha && !linha->MarcadoresTipo(4).empty() ? linha->MarcadoresTipo(4)[0] : nullptr;
    }

    // A click on a part's first transparency marker, as the author selects it.
    void ClicarMarcador(const char* nome)
    {
        QApplication::processEvents();  // the rows laid out as shown
        LinhaTempo* linha = p->TabelaAtual()->ProcurarLinha(nome);
        ASSERT_NE(linha, nullptr);
        const MarcadorLinhaTempo* m = linha->MarcadoresTipo(4)[0];
        const QPoint ponto(m->X() + 1, m->Y() + m->Altura() / 2);  // inside the part a click picks
        Enviar(linha, QEvent::MouseButtonPress, ponto, Qt::LeftButton);
        Enviar(linha, QEvent::MouseButtonRelease, ponto, Qt::NoButton);
    }

    void Enviar(QWidget* w, QEvent::Type tipo, const QPoint& ponto, Qt::MouseButtons botoes)
    {
        QMouseEvent e(tipo, QPointF(ponto), QPointF(w->mapToGlobal(ponto)), Qt::LeftButton, botoes, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    QString TextoDesfazer() const { return AcaoJanela("actionDesfazer")->text(); }
    QUndoStack* Pilha() const { return p->Pilha(); }

    PivoManipulacao* pivo = nullptr;
    QTemporaryDir dir;
};

// Answers the dialog of that name; others (the loading window) are left to close by themselves.
std::function<void(QDialog*, int)> No(const char* nome, std::function<void(QDialog*)> f)
{
    return [nome, f](QDialog* d, int) {
        if (d->objectName() == QLatin1String(nome))
            f(d);
    };
}

// Where two saved lessons first differ: the line, and each side from a little before.
std::string Onde(const QByteArray& a, const QByteArray& b)
{
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    const qsizetype linha = a.left(i).count('\n') + 1;
    const qsizetype de = std::max<qsizetype>(0, i - 60);
    return "line " + std::to_string(linha) + "\n  " + a.mid(de, 160).toStdString() + "\n| " +
           b.mid(de, 160).toStdString();
}
#define IGUAIS(a, b) EXPECT_TRUE((a) == (b)) << Onde((a), (b))

struct Caso {
    const char* oQue;  // what the Edit menu names
    std::function<void()> preparar;
    std::function<void()> fazer;
};

} // namespace

// Each kind of edit through the window's own command: undone, the saved lesson is the
// lesson before, byte for byte; redone, it is the edited lesson.
TEST_F(Desfazer, CadaEdicaoDesfeitaERefeitaIgualAoSalvo)
{
    const std::vector<Caso> casos = {
        {"inserir peça", nullptr,
         [this] {
             Respostas r(No("FormAbrirMesh", [](QDialog* d) {
                 auto* arvore = Em<QTreeWidget>(d, "treeWidgetLista");
                 for (QTreeWidgetItemIterator it(arvore); *it; ++it)
                     if ((*it)->text(1).endsWith(QStringLiteral(".mesh"))) {
                         (*it)->setSelected(true);
                         break;
                     }
                 d->accept();
             }));
             AcaoJanela("actionAdicionarMesh")->trigger();
         }},
        {"inserir agrupador", nullptr, [this] { AcaoJanela("actionAdicionarAgrupador")->trigger(); }},
        {"inserir partícula", nullptr,
         [this] {
             Respostas r(No("FormListaParticula", [](QDialog* d) {
                 auto* lista = Em<QListWidget>(d, "listWidgetParticula");
                 lista->item(0)->setSelected(true);
                 d->accept();
             }));
             AcaoJanela("actionAdicionarParticula")->trigger();
         }},
        {"remover objeto", nullptr,
         [this] {
             Selecionar("VolanteRecalque");
             gravador.escolhas << 0;
             AcaoJanela("actionRemoverObjeto")->trigger();
         }},
        {"adicionar marcador", nullptr,
         [this] {
             Selecionar("Motor");
             Respostas r(No("FormTransparenciaObjeto", [](QDialog* d) {
                 Digitar(Em<QDoubleSpinBox>(d, "doubleSpinBoxDelay"), "1");
                 Digitar(Em<QDoubleSpinBox>(d, "doubleSpinBoxTempo"), "3");
                 Digitar(Em<QDoubleSpinBox>(d, "doubleSpinBoxValor"), "40");
                 Ok(d);
             }));
             AcaoJanela("actionMarcadorTransparenciaObjeto")->trigger();
         }},
        {"editar marcador", [this] { MarcadorEm("Motor"); },
         [this] {
             ClicarMarcador("Motor");
             Respostas r(No("FormTransparenciaObjeto", [](QDialog* d) {
                 Digitar(Em<QDoubleSpinBox>(d, "doubleSpinBoxValor"), "80");
                 Ok(d);
             }));
             AcaoJanela("actionEditarMarcador")->trigger();
         }},
        {"remover marcador", [this] { MarcadorEm("Motor"); },
         [this] {
             ClicarMarcador("Motor");
             gravador.escolhas << 0;
             AcaoJanela("actionRemoverMarcador")->trigger();
         }},
        {"editar linha do tempo", [this] { MarcadorEm("Motor"); },
         [this] {
             // A marker dragged along its row with the mouse.
             QApplication::processEvents();
             LinhaTempo* linha = p->TabelaAtual()->ProcurarLinha("Motor");
             const MarcadorLinhaTempo* m = linha->MarcadoresTipo(4)[0];
             const QPoint inicio(m->X() + 1, m->Y() + m->Altura() / 2);
             Enviar(linha, QEvent::MouseButtonPress, inicio, Qt::LeftButton);
             Enviar(linha, QEvent::MouseMove, inicio + QPoint(40, 0), Qt::LeftButton);
             Enviar(linha, QEvent::MouseButtonRelease, inicio + QPoint(40, 0), Qt::NoButton);
         }},
        {"inserir passo", nullptr, [this] { NovoPasso("Novo passo"); }},
        {"remover passo", [this] { IrAoPasso(3); },
         [this] {
             gravador.escolhas << 0;
             AcaoJanela("actionRemoverPasso")->trigger();
         }},
        {"renomear passo", [this] { IrAoPasso(2); },
         [this] {
             QListWidget* lista = p->ListaPassos();
             gravador.textos << "Outro nome";
             DuploClique(lista->viewport(), lista->visualItemRect(lista->item(2)).center());
         }},
        {"mudar duração", nullptr, [this] { DigitarNoCampo("doubleSpinBoxTempo", "12.5"); }},
        {"mudar transição", [this] { IrAoPasso(2); },
         [this] { Filho<QRadioButton>("radioButtonFade")->click(); }},
        {"mudar transição", [this] { IrAoPasso(1); },
         [this] {
             Respostas r(No("FormListaObjetosTransicao", [](QDialog* d) {
                 auto* lista = Em<QListWidget>(d, "listWidgetObjetos");
                 for (int i = 0; i < lista->count(); ++i)
                     if (lista->item(i)->text() == QLatin1String("Bujao"))
                         lista->item(i)->setSelected(true);
                 d->accept();
             }));
             Filho<QRadioButton>("radioButtonCondicional")->click();
         }},
        {"salvar estado como inicial", [this] { IrAoPasso(4); },
         [this] {
             cena->ObjetoPorNome("Motor")->DefinirPosicao(Ogre::Vector3(-3, 2, 1), false);
             AcaoJanela("actionSalvarEstadoInicial")->trigger();
         }},
        {"usar cenário final anterior",
         [this] {
             // The demo's steps start where the step before ends: one that does not.
             IrAoPasso(8);
             cena->ObjetoPorNome("Motor")->DefinirPosicao(Ogre::Vector3(-3, 2, 1), false);
             p->SalvarEstadoInicial();
         },
         [this] { AcaoJanela("actionUsarCenarioFinalAnterior")->trigger(); }},
        {"colar passo", [this] { IrAoPasso(1); },
         [this] {
             gravador.textos << p->ListaPassos()->item(5)->text();
             gravador.respostas << QMessageBox::No;
             AcaoJanela("actionColarPasso")->trigger();
         }},
        {"inverter passo", [this] { IrAoPasso(2); },
         [this] { AcaoJanela("actionInverterPasso")->trigger(); }},
        {"editar descrição", nullptr,
         [this] {
             Selecionar("Rotor");
             Respostas r(No("DialogDescricaoPeca", [](QDialog* d) {
                 Em<QTextEdit>(d, "textEdit")->setPlainText(QStringLiteral("Rotor de bronze."));
                 d->accept();
             }));
             AcaoJanela("actionEditarDescricaoPeca")->trigger();
         }},
        {"mudar cor de fundo", nullptr,
         [this] {
             gravador.cores << QColor(10, 20, 200);
             AcaoJanela("actionMudarCorFundo")->trigger();
         }},
        {"esconder céu", nullptr, [this] { AcaoJanela("actionExibirCeu")->trigger(); }},
        {"renomear objeto", nullptr,
         [this] {
             ArvoreObjetos* arvore = Janela()->Objetos()->Arvore();
             QTreeWidgetItem* item = arvore->Item("Bujao");
             arvore->ItemDuploClique(item, 0);
             item->setText(0, QStringLiteral("Tampao"));
             arvore->closePersistentEditor(item, 0);
         }},
        {"mudar grupo", [this] { p->AdicionarAgrupador(); },
         [this] {
             // As a drop in the tree leaves it: the manometer under the new group.
             ArvoreObjetos* arvore = Janela()->Objetos()->Arvore();
             QTreeWidgetItem* grupo = arvore->Item("Grupo");
             QTreeWidgetItem* item = arvore->Item("Manometro");
             ASSERT_TRUE(grupo && item);
             arvore->takeTopLevelItem(arvore->indexOfTopLevelItem(item));
             grupo->addChild(item);
             arvore->ReparentarPelaArvore();
         }},
    };
    for (size_t i = 0; i < casos.size(); ++i) {
        const Caso& caso = casos[i];
        SCOPED_TRACE(std::to_string(i) + ": " + caso.oQue);
        if (i > 0)
            Abrir();
        if (caso.preparar)
            caso.preparar();
        const QByteArray antes = Salvo(QStringLiteral("antes%1").arg(i));
        const int comandos = Pilha()->index();
        caso.fazer();
        ASSERT_EQ(Pilha()->index(), comandos + 1) << "one command for the edit";
        EXPECT_EQ(TextoDesfazer(), QStringLiteral("Desfazer ") + QString::fromUtf8(caso.oQue));
        EXPECT_TRUE(p->ProjetoModificado());
        const QByteArray depois = Salvo(QStringLiteral("depois%1").arg(i));
        ASSERT_NE(depois, antes) << "the edit changed the lesson";

        AcaoJanela("actionDesfazer")->trigger();
        IGUAIS(Salvo(QStringLiteral("desfeito%1").arg(i)), antes);
        EXPECT_EQ(AcaoJanela("actionRefazer")->text(), QStringLiteral("Refazer ") + QString::fromUtf8(caso.oQue));
        AcaoJanela("actionRefazer")->trigger();
        IGUAIS(Salvo(QStringLiteral("refeito%1").arg(i)), depois);
        // And once more back: a command can go both ways again.
        AcaoJanela("actionDesfazer")->trigger();
        IGUAIS(Salvo(QStringLiteral("desfeito2_%1").arg(i)), antes);
        gravador.registros.clear();
    }
}

// Selecting a marker with a click is no edit: nothing to undo, nothing to save (the
// release used to write the record again with its keys in another order).
TEST_F(Desfazer, CliqueNumMarcadorNaoEhEdicao)
{
    MarcadorEm("Motor");
    const QByteArray antes = Salvo("antes");
    const int comandos = Pilha()->count();
    ClicarMarcador("Motor");
    EXPECT_EQ(Pilha()->count(), comandos);
    EXPECT_FALSE(p->ProjetoModificado());
    IGUAIS(Salvo("depois"), antes);
}


// Thirty edits of every sort, in the order an author might make them, undone one by one
// to the start: the lesson is the opened file again, byte for byte. Redone, it is the
// edited lesson again.
TEST_F(Desfazer, TrintaEdicoesDesfeitasAteOArquivoAberto)
{
    QFile arquivo(QStringLiteral(QUORVANE_LICAO));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray aberto = arquivo.readAll();
    ASSERT_EQ(Salvo(QStringLiteral("aberto")), aberto) << "the demo saves as it was written";
    const int passos = c->Documento().NumeroPassos();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        IrAoPasso(1 + i);
        NovoPasso(QStringLiteral("Novo %1").arg(i));
        DigitarNoCampo("doubleSpinBoxTempo", QString::number(6 + i));
        MarcadorEm("Motor");
        ClicarMarcador("Motor");
        QApplication::processEvents();
        LinhaTempo* linha = p->TabelaAtual()->ProcurarLinha("Motor");
        const MarcadorLinhaTempo* m = linha->MarcadoresTipo(4)[0];
        const QPoint ponto(m->X() + 1, m->Y() + m->Altura() / 2);  // inside the part a click picks
        Enviar(linha, QEvent::MouseButtonPress, ponto, Qt::LeftButton);
        Enviar(linha, QEvent::MouseMove, ponto + QPoint(30, 0), Qt::LeftButton);
        Enviar(linha, QEvent::MouseButtonRelease, ponto + QPoint(30, 0), Qt::NoButton);
        Selecionar("Rotor");
        AcaoJanela("actionPivoMover")->trigger();
        DigitarNoCampo("doubleSpinBoxX", QString::number(2 + i));
        AcaoJanela("actionSalvarEstadoInicial")->trigger();
        AcaoJanela("actionAdicionarAgrupador")->trigger();
        Selecionar(std::array{"Bujao", "Ponteiro", "Acoplamento"}[size_t(i)]);
        gravador.escolhas << 0;
        AcaoJanela("actionRemoverObjeto")->trigger();
        IrAoPasso(6 + i);
        AcaoJanela("actionInverterPasso")->trigger();
        gravador.textos << p->ListaPassos()->item(2)->text();
        gravador.respostas << QMessageBox::Yes;
        AcaoJanela("actionColarPasso")->trigger();
        gravador.escolhas << 0;
        AcaoJanela("actionRemoverPasso")->trigger();
        if (i == 2)
            AcaoJanela("actionExibirCeu")->trigger();
        AcaoJanela("actionDesfazer")->trigger();
        AcaoJanela("actionDesfazer")->trigger();
        AcaoJanela("actionRefazer")->trigger();
    }
    // New edits after undoing: what was undone is gone from the history.
    for (int i = 0; i < 4; ++i) {
        gravador.cores << QColor(10 * i, 20, 200);
        AcaoJanela("actionMudarCorFundo")->trigger();
    }
    const int feitos = Pilha()->index();
    ASSERT_GE(feitos, 30);
    EXPECT_EQ(Pilha()->count(), feitos);
    const QByteArray editado = Salvo(QStringLiteral("editado"));
    while (Pilha()->canUndo())
        AcaoJanela("actionDesfazer")->trigger();
    IGUAIS(Salvo(QStringLiteral("desfeito")), aberto);
    EXPECT_EQ(c->Documento().NumeroPassos(), passos);
    EXPECT_EQ(p->ListaPassos()->count(), passos);
    while (Pilha()->canRedo())
        AcaoJanela("actionRefazer")->trigger();
    IGUAIS(Salvo(QStringLiteral("refeito")), editado);
}

// The modified flag follows the saved place in the history: undoing back to it clears
// the flag, redoing away sets it; scene edits alone change nothing saved; saving keeps
// the history, New and Open clear it.
TEST_F(Desfazer, ModificadoSegueOLugarSalvo)
{
    EXPECT_FALSE(p->ProjetoModificado());
    EXPECT_FALSE(AcaoJanela("actionDesfazer")->isEnabled());
    NovoPasso(QStringLiteral("Um"));
    EXPECT_TRUE(p->ProjetoModificado());
    AcaoJanela("actionDesfazer")->trigger();
    EXPECT_FALSE(p->ProjetoModificado()) << "back where the file was opened";
    AcaoJanela("actionRefazer")->trigger();
    EXPECT_TRUE(p->ProjetoModificado());

    Salvo(QStringLiteral("salvo"));
    EXPECT_FALSE(p->ProjetoModificado());
    EXPECT_TRUE(Pilha()->canUndo()) << "saving keeps the history";
    AcaoJanela("actionDesfazer")->trigger();
    EXPECT_TRUE(p->ProjetoModificado()) << "the saved lesson has the step";
    AcaoJanela("actionRefazer")->trigger();
    EXPECT_FALSE(p->ProjetoModificado());

    // A part moved by a typed value: one command, not a change of the saved lesson.
    Selecionar("Rotor");
    AcaoJanela("actionPivoMover")->trigger();
    const Ogre::Vector3 antes = cena->ObjetoPorNome("Rotor")->No()->_getDerivedPosition();
    DigitarNoCampo("doubleSpinBoxX", "5");
    EXPECT_EQ(cena->ObjetoPorNome("Rotor")->No()->_getDerivedPosition().x, 5);
    EXPECT_EQ(TextoDesfazer(), QStringLiteral("Desfazer mover"));
    EXPECT_FALSE(p->ProjetoModificado());
    AcaoJanela("actionDesfazer")->trigger();
    EXPECT_EQ(cena->ObjetoPorNome("Rotor")->No()->_getDerivedPosition(), antes);
    EXPECT_EQ(TextoDesfazer(), QStringLiteral("Desfazer inserir passo"));
    // A typed scale is one too.
    AcaoJanela("actionPivoEscalar")->trigger();
    DigitarNoCampo("doubleSpinBoxZ", "3");
    EXPECT_EQ(TextoDesfazer(), QStringLiteral("Desfazer escalar"));
    AcaoJanela("actionDesfazer")->trigger();
    EXPECT_EQ(cena->ObjetoPorNome("Rotor")->No()->getScale().z, 1);

    // Changes the history cannot undo leave the lesson modified whatever is undone after.
    NovoPasso(QStringLiteral("Dois"));
    p->DefinirModificado(true);
    AcaoJanela("actionDesfazer")->trigger();
    EXPECT_TRUE(p->ProjetoModificado());

    Abrir();
    EXPECT_FALSE(Pilha()->canUndo()) << "opening starts a new history";
    NovoPasso(QStringLiteral("Tres"));
    p->DefinirModificado(false);
    Janela()->on_actionNovoProjeto_triggered();
    EXPECT_FALSE(Pilha()->canUndo()) << "so does a new project";
    EXPECT_FALSE(p->ProjetoModificado());
}

// A part that answered a conditional step, removed and brought back: it answers again,
// with its records in every step and its rows in the timelines.
TEST_F(Desfazer, PecaRemovidaVoltaComoResposta)
{
    constexpr int kCondicional = 6;
    const std::vector<std::string> resposta = c->Documento().ObterTransicao(kCondicional)->Objetos();
    ASSERT_NE(std::find(resposta.begin(), resposta.end(), "VolanteRecalque"), resposta.end());
    std::vector<bool> tinhaLinha;
    for (int i = 0; i < c->Documento().NumeroPassos(); ++i)
        tinhaLinha.push_back(p->TabelaPasso(i)->ProcurarLinha("VolanteRecalque") != nullptr);
    ASSERT_TRUE(std::count(tinhaLinha.begin(), tinhaLinha.end(), true) > 0);
    const std::string inicial = Inicial(kCondicional, Posicao, "VolanteRecalque");

    Selecionar("VolanteRecalque");
    gravador.escolhas << 0;
    AcaoJanela("actionRemoverObjeto")->trigger();
    ASSERT_EQ(cena->ObjetoPorNome("VolanteRecalque"), nullptr);
    EXPECT_EQ(Inicial(kCondicional, Posicao, "VolanteRecalque"), "-");

    AcaoJanela("actionDesfazer")->trigger();
    ASSERT_NE(cena->ObjetoPorNome("VolanteRecalque"), nullptr);
    EXPECT_EQ(c->Documento().ObterTransicao(kCondicional)->Objetos(), resposta);
    EXPECT_EQ(Inicial(kCondicional, Posicao, "VolanteRecalque"), inicial);
    for (int i = 0; i < c->Documento().NumeroPassos(); ++i)
        EXPECT_EQ(p->TabelaPasso(i)->ProcurarLinha("VolanteRecalque") != nullptr, tinhaLinha[size_t(i)]) << i;
    EXPECT_NE(Janela()->Objetos()->Arvore()->Item("VolanteRecalque"), nullptr) << "in the object tree";

    // Played as a learner would: a click on it answers the step.
    p->MostrarPasso(kCondicional);
    EXPECT_TRUE(c->Documento().ObterTransicao(kCondicional)->ContemObjeto("VolanteRecalque"));
}

// The Edit menu, its keys, the toolbar's tips, and the history's depth.
TEST_F(Desfazer, MenuEditarTeclasEProfundidade)
{
    QMenu* menu = Filho<QMenu>("menuEditar");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(NomesAcoes(menu), QStringList({"actionDesfazer", "actionRefazer"}));
    EXPECT_EQ(Janela()->menuBar()->actions().at(1)->menu(), menu) << "after Arquivo";
    EXPECT_EQ(AcaoJanela("actionDesfazer")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_EQ(AcaoJanela("actionRefazer")->shortcuts(),
              QList<QKeySequence>({QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
    EXPECT_EQ(AcaoJanela("actionDesfazer")->text(), QStringLiteral("Desfazer"));

    IrAoPasso(2);
    const std::string rotulo = p->RotuloPasso(2);
    gravador.textos << "Outro";
    DuploClique(p->ListaPassos()->viewport(),
                p->ListaPassos()->visualItemRect(p->ListaPassos()->item(2)).center());
    EXPECT_EQ(AcaoJanela("actionDesfazer")->toolTip(), QStringLiteral("Desfazer renomear passo - Ctrl+Z"));
    // The keys, as the author presses them over the window.
    Janela()->activateWindow();
    ASSERT_TRUE(EsperarAte([] { return QApplication::activeWindow() == Janela(); }, 3000));
    p->ListaPassos()->setFocus();
    QTest::keyClick(p->ListaPassos(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(p->RotuloPasso(2), rotulo);
    EXPECT_EQ(AcaoJanela("actionRefazer")->toolTip(), QStringLiteral("Refazer renomear passo - Ctrl+Y"));
    QTest::keyClick(p->ListaPassos(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(p->RotuloPasso(2), "Outro");

    // In a text field Ctrl+Z is the field's own.
    auto* campo = Janela()->findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBoxTempo"));
    const int comandos = Pilha()->index();
    campo->setFocus();
    campo->selectAll();
    QTest::keyClicks(campo, QStringLiteral("4"));
    QTest::keyClick(campo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Pilha()->index(), comandos);
    EXPECT_EQ(p->RotuloPasso(2), "Outro");

    // The depth: the oldest commands go.
    p->DefinirLimiteHistorico(3);
    for (int i = 0; i < 5; ++i)
        NovoPasso(QStringLiteral("P%1").arg(i));
    EXPECT_EQ(Pilha()->count(), 3);
    p->DefinirLimiteHistorico(100);
}

// A hundred edits of the demo lesson: what the history keeps stays small.
TEST_F(Desfazer, CemEdicoesCabemEmPoucaMemoria)
{
    for (int i = 0; i < 100; ++i) {
        if (i % 4 == 0)
            MarcadorEm("Motor");
        else if (i % 4 == 1)
            DigitarNoCampo("doubleSpinBoxTempo", QString::number(5 + i / 10.0));
        else if (i % 4 == 2)
            NovoPasso(QStringLiteral("P%1").arg(i));
        else
            p->AdicionarAgrupador();
    }
    EXPECT_EQ(Pilha()->count(), 100);
    const size_t bytes = p->TamanhoHistorico();
    RecordProperty("bytes_historico_100_edicoes", std::to_string(bytes));
    std::printf("history of 100 edits of the demo lesson: %zu bytes\n", bytes);
    EXPECT_LT(bytes, size_t(8) << 20);
}
