// Undo and redo of the scene's direct edits in the real authoring window: pivot drags,
// typed values, picks, camera keys and the framing move, with Ctrl+Z and Ctrl+Y.
#include "authoring/historico/historicoedicao.h"
#include "authoring/objetos/formabrirmesh.h"
#include "authoring/objetos/arvoreobjetos.h"
#include "authoring/objetos/formmanipulacao.h"
#include "authoring/objetos/painelobjetos.h"
#include "tests/app/dialogos_teste.h"
#include "tests/authoring/projeto_teste.h"
#include "tests/scene/quadros_teste.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMouseEvent>
#include <QTest>
#include <QTreeWidget>

namespace {

// Makes edits through the real window, then reads both the scene and the history h. A test edits
// with the pivot, the panel fields, the object tree or the camera, checks Entradas() and Cursor(),
// and walks back and forth with Desfazer and Refazer. Cursor() is the index of the last edit in
// effect, so it is -1 once everything is undone. Entries are told apart by their type tag and by
// the names and values they keep. SetUp and TearDown both clear the history, so one test cannot
// undo what another recorded.
class Historico : public ProjetoTeste {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the history is fetched from its window. Clearing
        // drops anything recorded up to here, so entry counts in the tests start at zero.
        ProjetoTeste::SetUp();
        h = Janela()->Historico();
        h->Limpar(true);
        Janela()->activateWindow();
        // The result is ignored, so a window that is slow to become active does not fail the
        // set-up; the test that sends shortcuts waits again and checks.
        static_cast<void>(QTest::qWaitForWindowActive(Janela()));
    }
    void TearDown() override
    {
        // Several tests end with the pivot's move or scale tool on, so the tool is changed here
        // before the base tear-down.
        AcaoJanela("actionAndar")->trigger();
        h->Limpar(true);
        ProjetoTeste::TearDown();
    }
    // Creates the box and gives the document its default records under the name the box really
    // has, o->Nome(). Both use the same position, so scene and document agree before the first
    // edit.
    ObjetoCena* Peca(const std::string& nome, const Ogre::Vector3& posicao = Ogre::Vector3::ZERO)
    {
        ObjetoCena* o = Caixa(nome, posicao, 2);
        c->Documento().AdicionarRegistrosPadrao(o->Nome(), posicao);
        return o;
    }
    void Desfazer() { AcaoJanela("actionDesfazer")->trigger(); }
    void Refazer() { AcaoJanela("actionRefazer")->trigger(); }
    // World position, taken through the parent nodes, not the position relative to the parent.
    static double X(const ObjetoCena* o) { return o->No()->_getDerivedPosition().x; }

    HistoricoEdicao* h = nullptr;
};

TEST_F(Historico, ArrasteDoPivoDesfeitoERefeito)
{
    ObjetoCena* a = Peca("A");
    pivo->Selecionar(a, false, true, true);
    AcaoJanela("actionPivoMover")->trigger();
    // One pivot update runs between choosing the tool and reading the arrow's world box, whose
    // centre is where the drag starts.
    pivo->AtualizarQuadro();
    const Ogre::AxisAlignedBox seta = pivo->Seta("X")->CaixaMundo();
    ASSERT_FALSE(seta.isNull());
    const QPoint de = Pixel(seta.getCenter());
    Arrastar(de, de + QPoint(80, 0));
    const double movido = X(a);
    ASSERT_GT(movido, 0.5) << "the drag moved the part";
    // However many mouse moves the drag takes, it must be one entry, or a single Ctrl+Z would undo
    // just a piece of it.
    ASSERT_EQ(h->Entradas().size(), 1u);
    EXPECT_EQ(h->Entradas()[0].tipo.first(), "TRANSLACAO");

    // Ctrl+Z and Ctrl+Y over the 3D view (in a text field they are the field's own undo).
    Janela()->activateWindow();
    // Qt matches window shortcuts against the active window, so keys sent before activation would
    // do nothing.
    EXPECT_TRUE(EsperarAte([&] { return Janela()->isActiveWindow(); }, 3000));
    painel->setFocus();
    QTest::keyClick(painel, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NEAR(X(a), 0, 1e-4);
    EXPECT_NEAR(Campo("doubleSpinBoxX"), 0, 1e-4) << "the panel shows the restored place";
    QTest::keyClick(painel, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_NEAR(X(a), movido, 1e-4);
    // Wider tolerance than for the node, since a spin box rounds its value to its number of
    // decimals.
    EXPECT_NEAR(Campo("doubleSpinBoxX"), movido, 1e-3);
}

TEST_F(Historico, TresMudancasTresDesfazerUmRefazer)
{
    ObjetoCena* a = Peca("A");
    pivo->Selecionar(a, false, true, true);
    AcaoJanela("actionPivoMover")->trigger();
    for (const char* x : {"1", "2", "3"})
        DigitarNoCampo("doubleSpinBoxX", x);
    ASSERT_EQ(h->Entradas().size(), 3u);
    // The entries have indices 0 to 2 and all are in effect. Each of the three undos below lowers
    // the cursor by one, down to -1.
    EXPECT_EQ(h->Cursor(), 2);
    // Redo right after recording: nothing to redo.
    Refazer();
    EXPECT_EQ(X(a), 3);
    EXPECT_EQ(h->Cursor(), 2);
    for (double esperado : {2.0, 1.0, 0.0}) {
        Desfazer();
        EXPECT_EQ(X(a), esperado);
    }
    EXPECT_EQ(h->Cursor(), -1);
    Refazer();
    EXPECT_EQ(X(a), 1) << "the first move is in effect again";
    EXPECT_EQ(h->Cursor(), 0);
    // Back, and one undo more than there is: nothing moves.
    Desfazer();
    Desfazer();
    EXPECT_EQ(X(a), 0);
    EXPECT_EQ(h->Cursor(), -1);
}

TEST_F(Historico, NovaMudancaDepoisDeDesfazerDescartaODesfeito)
{
    ObjetoCena* a = Peca("A");
    pivo->Selecionar(a, false, true, true);
    AcaoJanela("actionPivoMover")->trigger();
    DigitarNoCampo("doubleSpinBoxX", "1");
    DigitarNoCampo("doubleSpinBoxX", "2");
    Desfazer();
    EXPECT_EQ(X(a), 1);
    DigitarNoCampo("doubleSpinBoxX", "5");
    // The entry from 1 to 2 was undone when 5 was typed, so 1 to 5 replaces it. The list is now 0
    // to 1 and 1 to 5, with nothing after the cursor to redo.
    EXPECT_EQ(h->Entradas().size(), 2u);
    Refazer();
    EXPECT_EQ(X(a), 5) << "nothing new to redo";
    Desfazer();
    EXPECT_EQ(X(a), 1);
    Desfazer();
    EXPECT_EQ(X(a), 0);
}

TEST_F(Historico, LimiteDoHistorico)
{
    p->DefinirLimiteHistorico(20);
    ObjetoCena* a = Peca("A");
    pivo->Selecionar(a, false, true, true);
    AcaoJanela("actionPivoMover")->trigger();
    for (int i = 1; i <= 21; ++i)
        DigitarNoCampo("doubleSpinBoxX", QString::number(i));
    ASSERT_EQ(h->Entradas().size(), 20u);
    // With 21 edits and room for 20, the entry from 0 to 1 is dropped. The front one is then 1 to
    // 2, whose value before is 1.
    EXPECT_EQ(h->Entradas().front().valoresAntes.first(), "1 0 0") << "the oldest change went";
    EXPECT_EQ(h->Cursor(), 19);
    // At the limit, one undo and a new change: the undone one goes, the new one comes.
    Desfazer();
    // The undo left X at 20 and the cursor at 18. The new entry, 20 to 50, takes the place of 20
    // to 21, so no older entry has to leave.
    DigitarNoCampo("doubleSpinBoxX", "50");
    EXPECT_EQ(h->Entradas().size(), 20u);
    EXPECT_EQ(h->Cursor(), 19);
    Desfazer();
    EXPECT_EQ(X(a), 20);
    p->DefinirLimiteHistorico(HistoricoEdicao::kLimite);
}

// The history is bounded in bytes too: past the bound the oldest edits let go of what they
// keep and can no longer be undone; the newest always can, and redo is untouched.
TEST_F(Historico, LimiteEmBytes)
{
    Licao& licao = c->Documento();
    for (int d = 11; d <= 14; ++d) {
        // e lives for one turn of the loop, so each duration is closed as an edit of its own and
        // one undo goes from 14 to 13, no further.
        const WidgetProjeto::Edicao e(p, QStringLiteral("duração"));
        licao.ObterPasso(0)->DefinirDuracao(d);
    }
    const size_t quatro = p->TamanhoHistorico();
    p->DefinirLimiteBytesHistorico(1);
    EXPECT_LT(p->TamanhoHistorico(), quatro / 2) << "only the newest edit keeps what it undoes";
    EXPECT_TRUE(AcaoJanela("actionDesfazer")->isEnabled());
    Desfazer();
    EXPECT_EQ(licao.ObterPasso(0)->Duracao(), 13);
    Janela()->AtualizarDesfazer();
    EXPECT_FALSE(AcaoJanela("actionDesfazer")->isEnabled());
    // Called on the history itself, because triggering a disabled QAction emits nothing and would
    // not exercise the history.
    h->Desfazer();
    EXPECT_EQ(licao.ObterPasso(0)->Duracao(), 13) << "an edit let go of undoes nothing";
    Refazer();
    EXPECT_EQ(licao.ObterPasso(0)->Duracao(), 14);
    // A new edit past the bound lets the one before it go.
    {
        const WidgetProjeto::Edicao e(p, QStringLiteral("duração"));
        licao.ObterPasso(0)->DefinirDuracao(20);
    }
    // The edit from 14 to 20 is now the newest and can be undone. The one from 13 to 14 has been
    // let go, so the second undo stays at 14.
    Desfazer();
    EXPECT_EQ(licao.ObterPasso(0)->Duracao(), 14);
    Desfazer();
    EXPECT_EQ(licao.ObterPasso(0)->Duracao(), 14);
    p->DefinirLimiteBytesHistorico(WidgetProjeto::kLimiteBytesHistorico);
}

TEST_F(Historico, CliqueNoVazioGravadoComoSelecao)
{
    ObjetoCena* a = Peca("A", Ogre::Vector3(-5, 0, 0));
    AcaoJanela("actionPivoMover")->trigger();
    QTest::mouseClick(painel, Qt::LeftButton, Qt::NoModifier, Pixel(Ogre::Vector3(-5, 0, 0)));
    ASSERT_TRUE(pivo->Contem("A"));
    // Drops what the selecting click recorded, so that the click on empty space becomes entry 0.
    h->Limpar(true);
    // Far from the part and from the arrows.
    QTest::mouseClick(painel, Qt::LeftButton, Qt::NoModifier, Pixel(Ogre::Vector3(8, -8, 0)));
    ASSERT_TRUE(pivo->Selecao().empty());
    ASSERT_EQ(h->Entradas().size(), 1u);
    EXPECT_EQ(h->Entradas()[0].tipo.first(), "SELECAO");
    EXPECT_EQ(h->Entradas()[0].nomesAntes, QStringList{"A"});
    EXPECT_TRUE(h->Entradas()[0].nomesDepois.isEmpty());
    Desfazer();
    EXPECT_TRUE(pivo->Contem("A"));
    Refazer();
    EXPECT_TRUE(pivo->Selecao().empty());
    // The next record is completed in its own entry.
    pivo->Selecionar(a, false, true, true);
    DigitarNoCampo("doubleSpinBoxX", "2");
    // Selecionar called from code adds no entry: the two are the click on empty space and the
    // typed move.
    ASSERT_EQ(h->Entradas().size(), 2u);
    EXPECT_EQ(h->Entradas()[1].tipo.first(), "TRANSLACAO");
    EXPECT_FALSE(h->Entradas()[1].nomesDepois.isEmpty());
    EXPECT_EQ(h->Cursor(), 1);
}

TEST_F(Historico, EscalaDigitadaEhUmaEdicao)
{
    ObjetoCena* a = Peca("A");
    pivo->Selecionar(a, false, true, true);
    AcaoJanela("actionPivoMover")->trigger();
    DigitarNoCampo("doubleSpinBoxX", "4");
    AcaoJanela("actionPivoEscalar")->trigger();
    // Read before typing, since the box need not start at scale 1. With the scale tool on, the
    // same fields edit the scale instead of the position.
    const Ogre::Real escala = a->No()->getScale().z;
    DigitarNoCampo("doubleSpinBoxZ", "3");
    EXPECT_EQ(a->No()->getScale().z, 3);
    ASSERT_EQ(h->Entradas().size(), 2u);
    EXPECT_EQ(h->Entradas()[1].tipo.first(), "ESCALAMENTO");
    Desfazer();
    EXPECT_EQ(a->No()->getScale().z, escala);
    EXPECT_EQ(X(a), 4);
    Desfazer();
    EXPECT_EQ(X(a), 0);
}

TEST_F(Historico, CameraPorTeclasVoltaOlhandoAFrente)
{
    const Ogre::Vector3 antes = camera->NoCamera()->_getDerivedPosition();
    const Ogre::Vector3 aFrente = camera->PontoAFrente(5);
    painel->setFocus();
    QTest::keyPress(painel, Qt::Key_Up);
    // Ten frames of 0.05 s hold the key for half a second; everything from press to release is one
    // entry.
    Quadros(10, 0.05f);
    QTest::keyRelease(painel, Qt::Key_Up);
    ASSERT_GT(camera->NoCamera()->_getDerivedPosition().distance(antes), 0.1);
    ASSERT_EQ(h->Entradas().size(), 1u);
    EXPECT_EQ(h->Entradas()[0].tipo.first(), "CAMERA");
    Desfazer();
    EXPECT_TRUE(camera->NoCamera()->_getDerivedPosition().positionEquals(antes, 1e-3f));
    // The position alone would miss a camera that came back turned. A point 5 units ahead depends
    // on the orientation too.
    EXPECT_TRUE(camera->PontoAFrente(5).positionEquals(aFrente, 1e-2f));
}

TEST_F(Historico, TranspContornoSkeletonECamaraDoPainel)
{
    ObjetoCena* b = cena->AdicionarMesh("Boneco", "Boneco.mesh");
    pivo->Selecionar(b, false, true, true);
    DigitarNoCampo("doubleSpinBoxTransparencia", "60");
    Janela()->Manipulacao()->findChild<QComboBox*>("comboBoxContorno")->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, which Qt sends for a user's choice, so the slot is
    // invoked by name.
    QMetaObject::invokeMethod(Janela()->Manipulacao(), "on_comboBoxContorno_activated", Q_ARG(int, 2));
    DigitarNoCampo("doubleSpinBoxSkeleton", "1");
    DigitarNoCampo("doubleSpinBoxCameraY", "20");
    // The pose of a mesh with no animation chosen stays as it was: nothing to undo.
    ASSERT_EQ(h->Entradas().size(), 3u);
    EXPECT_EQ(h->Entradas()[1].tipo.first(), "CONTORNO");
    Desfazer();
    EXPECT_NEAR(camera->NoCamera()->_getDerivedPosition().y, 0, 1e-3);
    EXPECT_NEAR(Campo("doubleSpinBoxCameraY"), 0, 1e-3);
    Desfazer();
    EXPECT_FALSE(b->Contorno());
    EXPECT_EQ(Janela()->Manipulacao()->findChild<QComboBox*>("comboBoxContorno")->currentIndex(), 0);
    Desfazer();
    EXPECT_NEAR(b->ObterTransparencia(), 0, 1e-3);
    EXPECT_NEAR(Campo("doubleSpinBoxTransparencia"), 0, 1e-3);
    for (int i = 0; i < 3; ++i)
        Refazer();
    // The field is in percent and the object in fractions: 60 typed is 0.6 here.
    EXPECT_NEAR(b->ObterTransparencia(), 0.6, 1e-3);
    EXPECT_TRUE(b->Contorno());
    EXPECT_EQ(b->CorContorno(), 2);
    EXPECT_NEAR(camera->NoCamera()->_getDerivedPosition().y, 20, 1e-3);
}

TEST_F(Historico, ObjetoRenomeadoVoltaAntesDaMudancaAnterior)
{
    ObjetoCena* a = Peca("A");
    pivo->Selecionar(a, false, true, true);
    AcaoJanela("actionPivoMover")->trigger();
    DigitarNoCampo("doubleSpinBoxX", "3");
    // Renamed in the object tree.
    ArvoreObjetos* arvore = Janela()->Objetos()->Arvore();
    QTreeWidgetItem* item = arvore->Item("A");
    ASSERT_NE(item, nullptr);
    arvore->ItemDuploClique(item, 0);
    item->setText(0, "Outro");
    ASSERT_EQ(a->Nome(), "Outro");
    Desfazer();
    EXPECT_EQ(a->Nome(), "A") << "the rename is undone first";
    Desfazer();
    EXPECT_EQ(X(a), 0) << "then the move, whose entry names A";
}

TEST_F(Historico, ComandosQueMudamObjetosEntramNoHistorico)
{
    ObjetoCena* a = Peca("A");
    pivo->Selecionar(a, false, true, true);
    AcaoJanela("actionPivoMover")->trigger();
    DigitarNoCampo("doubleSpinBoxX", "3");
    ASSERT_EQ(h->Entradas().size(), 1u);
    // Registered before the action is triggered, because the handler must be waiting when the
    // dialog opens.
    QuandoAbrir([](QDialog* d) {
        auto* f = static_cast<FormAbrirMesh*>(d);
        const auto itens = f->Arvore()->findItems("CaixaGrupo", Qt::MatchExactly | Qt::MatchRecursive, 0);
        ASSERT_FALSE(itens.isEmpty());
        itens.first()->setSelected(true);
        d->accept();
    });
    AcaoJanela("actionAdicionarMesh")->trigger();
    ASSERT_NE(cena->ObjetoPorNome("CaixaGrupo.mesh"), nullptr);
    EXPECT_EQ(h->Entradas().size(), 1u) << "the move stays";
    // The cursor also counts the added mesh, which Entradas() does not list: the move is step 0
    // and the mesh step 1. In such a mix Cursor() is not an index into Entradas().
    EXPECT_EQ(h->Cursor(), 1);
    Desfazer();
    EXPECT_EQ(cena->ObjetoPorNome("CaixaGrupo.mesh"), nullptr);
    Desfazer();
    EXPECT_EQ(X(a), 0);
    Refazer();
    Refazer();
    EXPECT_EQ(X(a), 3);
    EXPECT_NE(cena->ObjetoPorNome("CaixaGrupo.mesh"), nullptr);
    // Nothing left to redo: nothing happens and nothing is said.
    Refazer();
    EXPECT_TRUE(gravador.registros.isEmpty());
}

TEST_F(Historico, EnquadrarFechaSeuRegistroNoFimDoMovimento)
{
    ObjetoCena* a = Peca("Longe", Ogre::Vector3(200, 0, 0));
    pivo->Selecionar(a, false, true, true);
    const Ogre::Vector3 antes = camera->NoCamera()->_getDerivedPosition();
    AcaoJanela("actionAproximarCamera")->trigger();
    EXPECT_TRUE(h->Aberta().has_value()) << "open while the camera moves";
    EXPECT_TRUE(h->Entradas().empty());
    // Thirty frames of 0.05 s give the camera 1.5 s, enough for the move to end and its open entry
    // to be stored.
    Quadros(30, 0.05f);
    EXPECT_FALSE(h->Aberta().has_value());
    ASSERT_EQ(h->Entradas().size(), 1u) << "closed when the move ended";
    const Ogre::Vector3 depois = camera->NoCamera()->_getDerivedPosition();
    ASSERT_GT(depois.distance(antes), 1);
    Desfazer();
    EXPECT_TRUE(camera->NoCamera()->_getDerivedPosition().positionEquals(antes, 1e-3f));
    Refazer();
    EXPECT_TRUE(camera->NoCamera()->_getDerivedPosition().positionEquals(depois, 1e-3f));
}

} // namespace
