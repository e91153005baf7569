// The object tools in the real authoring window: the tree of parts, the manipulation
// panel, the mesh and particle pickers, and the object and view commands.
#include "authoring/linhatempo/conjuntolinhatempo.h"
#include "authoring/linhatempo/linhatempo.h"
#include "authoring/objetos/arvoreobjetos.h"
#include "authoring/objetos/descricaopeca.h"
#include "authoring/objetos/formabrirmesh.h"
#include "authoring/objetos/formeditardescricao.h"
#include "authoring/objetos/formlistaparticula.h"
#include "authoring/objetos/formmanipulacao.h"
#include "authoring/objetos/painelobjetos.h"
#include "authoring/projeto/widgetprojeto.h"
#include "base/mensagens.h"
#include "project/marcador.h"
#include "project/passo.h"
#include "project/propriedades.h"
#include "project/transicao.h"
#include "tests/app/dialogos_teste.h"
#include "tests/authoring/objetos_teste.h"
#include "tests/scene/quadros_teste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// Sibling order ignores case: a plain byte sort would put Base, Conjunto and Motor before
// alavanca, since capitals come first. Eixo is missing from the top level because it hangs under
// Conjunto.
TEST_F(Objetos, ArvoreEmOrdemSemCaixaComOsGrupos)
{
    for (const char* n : {"Motor", "alavanca", "Base"})
        Peca(n);
    cena->AdicionarGrupo("Conjunto");
    // The reparenting has to come before AtualizarPainelObjetos, because the checks below read the
    // tree as that call leaves it.
    Peca("Eixo")->MudarPai("Conjunto", true);
    cena->AtualizarPainelObjetos();
    EXPECT_EQ(Nivel(nullptr), (QStringList{"alavanca", "Base", "Conjunto", "Motor"}));
    QTreeWidgetItem* conjunto = arvore->Item("Conjunto");
    ASSERT_NE(conjunto, nullptr);
    EXPECT_EQ(Nivel(conjunto), QStringList{"Eixo"});
    EXPECT_TRUE(conjunto->isExpanded());
    // Besides the visible name in column 0, an item carries the mesh file name in column 2 and the
    // name in lower case in column 1, so Base gives base. Both extra columns stay hidden.
    EXPECT_EQ(arvore->Item("Motor")->text(2), "CaixaGrupo.mesh");
    EXPECT_EQ(arvore->Item("Base")->text(1), "base");
    EXPECT_TRUE(arvore->isColumnHidden(1) && arvore->isColumnHidden(2));
    EXPECT_EQ(arvore->Item("SetaX"), nullptr) << "the pivot's arrows are not parts";
}

TEST_F(Objetos, RenomearAceitaERecusa)
{
    Peca("Motor");
    Peca("Base");
    cena->AtualizarPainelObjetos();
    // Gives Motor a contour record in the first step, so that the search for Contorno under the
    // new name further down has something to find.
    p->AdicionarMarcadorPainel(11, "Motor", "DELAY_CONTORNO&&1", false);
    // Part names are joined with ** in the transition's text. Only the renamed entry may change,
    // so Motor**Base has to read back as _motor2**Base.
    c->Documento().ObterTransicao(0)->TextoParaObjetos("Motor**Base");
    c->Documento().ObterTransicao(0)->DefinirTipo(TransicaoCondicional);
    // Each refused name differs in its own way: one holds a space, one has a single character, one
    // is empty, one already belongs to another part and one starts with a digit. The accepted name
    // further down shows that a leading underscore is fine.
    for (const QString& recusado : {QString("Motor 2"), QString("M"), QString(""), QString("Base"), QString("1abc")}) {
        SCOPED_TRACE(recusado.toStdString());
        // A refusal has to leave both sides alone: the tree item returns to its old text and the
        // scene object keeps its name, so Motor is ready for the next round of the loop.
        Renomear("Motor", recusado);
        EXPECT_NE(arvore->Item("Motor"), nullptr) << "the old name comes back";
        EXPECT_NE(cena->ObjetoPorNome("Motor"), nullptr);
    }
    Renomear("Motor", "_motor2");
    EXPECT_EQ(arvore->Item("Motor"), nullptr);
    ASSERT_NE(arvore->Item("_motor2"), nullptr);
    // The hidden lower-case column must follow the rename too, or it would still hold the text of
    // the old name.
    EXPECT_EQ(arvore->Item("_motor2")->text(1), "_motor2");
    EXPECT_NE(cena->ObjetoPorNome("_motor2"), nullptr);
    // The project follows: records, timeline rows and the conditional transition's parts.
    EXPECT_NE(c->Documento().ObterPasso(0)->Marcadores().BuscarInicial(Posicao, "_motor2"), nullptr);
    EXPECT_NE(c->Documento().ObterPasso(0)->Marcadores().BuscarAnimacao(Contorno, "_motor2"), nullptr);
    EXPECT_NE(p->TabelaPasso(0)->ProcurarLinha("_motor2"), nullptr);
    EXPECT_EQ(p->TabelaPasso(0)->ProcurarLinha("Motor"), nullptr);
    EXPECT_EQ(c->Documento().ObterTransicao(0)->ObjetosParaTexto(), "_motor2**Base");
    EXPECT_TRUE(p->ProjetoModificado());
}

TEST_F(Objetos, ArrastarMudaOPaiMantendoAPosicao)
{
    // The parent is both moved and turned, so keeping Tampa at world (3, 4, 5) takes more than a
    // subtraction. The offset from Bomba is (-7, 4, 5); undoing the 90 degree turn gives a local
    // position of (-5, 4, -7) at unit scale. A parent at the origin without rotation would pass
    // even if the conversion were left out.
    Peca("Bomba", Ogre::Vector3(10, 0, 0))->DefinirOrientacao(Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y));
    Peca("Tampa", Ogre::Vector3(3, 4, 5));
    cena->AtualizarPainelObjetos();
    pivo->Selecionar(cena->ObjetoPorNome("Tampa"), false, true, true);
    // As the toolkit's drop moves it: onto Bomba.
    QTreeWidgetItem* tampa = arvore->takeTopLevelItem(arvore->indexOfTopLevelItem(arvore->Item("Tampa")));
    arvore->Item("Bomba")->addChild(tampa);
    // Moving items changes only the widget. This call reads the new parents out of the tree and
    // applies them to the scene objects, so it must come after the item is in place.
    arvore->ReparentarPelaArvore();
    ObjetoCena* t = cena->ObjetoPorNome("Tampa");
    ASSERT_NE(t->Pai(), nullptr);
    EXPECT_EQ(t->Pai()->Nome(), "Bomba");
    // Compared with a tolerance because the position goes through the parent's rotation in
    // floating point.
    EXPECT_TRUE(t->No()->_getDerivedPosition().positionEquals(Ogre::Vector3(3, 4, 5), 1e-3f));
    // Tampa was selected before the move; reparenting through the tree leaves nothing selected.
    EXPECT_TRUE(pivo->Selecao().empty());
    // And back to the top level.
    arvore->Item("Bomba")->removeChild(arvore->Item("Tampa"));
    // removeChild detaches the item without deleting it, so the pointer taken earlier is still
    // valid and the same item can go back to the top level.
    arvore->addTopLevelItem(tampa);
    arvore->ReparentarPelaArvore();
    EXPECT_EQ(t->Pai(), nullptr);
    EXPECT_TRUE(t->No()->_getDerivedPosition().positionEquals(Ogre::Vector3(3, 4, 5), 1e-3f));
}

TEST_F(Objetos, CliquesSelecionamComAVista3D)
{
    // The names sort as A, B, C, D, which makes the Shift range from A to C take in B and leave D
    // out.
    for (const char* n : {"A", "B", "C", "D"})
        Peca(n);
    cena->AtualizarPainelObjetos();
    // Clicks go to the viewport, not to the tree widget, because item rectangles are in viewport
    // coordinates.
    QTest::mouseClick(arvore->viewport(), Qt::LeftButton, {}, Centro(arvore->Item("A")));
    EXPECT_EQ(pivo->Selecao().size(), 1u);
    QTest::mouseClick(arvore->viewport(), Qt::LeftButton, Qt::ShiftModifier, Centro(arvore->Item("C")));
    std::vector<std::string> nomes;
    for (const ObjetoCena* o : pivo->Selecao())
        nomes.push_back(o->Nome());
    // Sorted first, so the check is about which parts are selected and not about the order the
    // pivot keeps them in.
    std::sort(nomes.begin(), nomes.end());
    EXPECT_EQ(nomes, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_TRUE(pivo->Visivel());
    // Ctrl-click takes one away.
    QTest::mouseClick(arvore->viewport(), Qt::LeftButton, Qt::ControlModifier, Centro(arvore->Item("B")));
    EXPECT_FALSE(pivo->Contem("B"));
    EXPECT_EQ(pivo->Selecao().size(), 2u);
    // And the 3D side shows in the tree.
    pivo->LimparSelecao(true, true);
    EXPECT_TRUE(arvore->selectedItems().isEmpty());
    // Selecting from the scene side must mark exactly one row, with nothing left over from the
    // clicks above.
    pivo->Selecionar(cena->ObjetoPorNome("D"), false, true, true);
    ASSERT_EQ(arvore->selectedItems().size(), 1);
    EXPECT_EQ(arvore->selectedItems()[0]->text(0), "D");
}

TEST_F(Objetos, XDigitadoMoveTodosOsSelecionados)
{
    std::vector<ObjetoCena*> os = {Peca("A", {1, 2, 3}), Peca("B", {4, 5, 6}), Peca("C", {7, 8, 9})};
    // These calls add to the selection instead of replacing it: the typed value below reaches all
    // three parts.
    for (ObjetoCena* o : os)
        pivo->Selecionar(o, false, true, true);
    AcaoJanela("actionPivoMover")->trigger();
    // Only the typed axis is overwritten, and with the absolute value: A goes from (1, 2, 3) to
    // (5, 2, 3) and B from (4, 5, 6) to (5, 5, 6). Y and Z stay as each part had them.
    DigitarNoCampo("doubleSpinBoxX", "5");
    EXPECT_EQ(os[0]->No()->_getDerivedPosition(), Ogre::Vector3(5, 2, 3));
    EXPECT_EQ(os[1]->No()->_getDerivedPosition(), Ogre::Vector3(5, 5, 6));
    EXPECT_EQ(os[2]->No()->_getDerivedPosition(), Ogre::Vector3(5, 8, 9));
    // With several parts selected there is no single position to show, so the three fields read 0
    // even though every part now has X at 5.
    for (const char* n : {"doubleSpinBoxX", "doubleSpinBoxY", "doubleSpinBoxZ"})
        EXPECT_DOUBLE_EQ(W<QDoubleSpinBox>(n)->value(), 0) << n;
    // One part: its values are shown.
    pivo->LimparSelecao(true, true);
    pivo->Selecionar(os[1], false, true, true);
    EXPECT_DOUBLE_EQ(W<QDoubleSpinBox>("doubleSpinBoxY")->value(), 5);
    // Transparency and contour for all of them, shown from the first.
    for (ObjetoCena* o : os)
        pivo->Selecionar(o, false, true, true);
    // The field is a percentage while the object stores a fraction, so 40 becomes 0.4.
    DigitarNoCampo("doubleSpinBoxTransparencia", "40");
    for (ObjetoCena* o : os)
        EXPECT_NEAR(o->ObterTransparencia(), 0.4, 1e-3);
    auto* contorno = W<QComboBox>("comboBoxContorno");
    contorno->setCurrentIndex(2);
    // Setting the index from code does not emit activated, which Qt sends only for a user's
    // choice. The slot is therefore invoked by name, with the same index the box now shows.
    QMetaObject::invokeMethod(m, "on_comboBoxContorno_activated", Q_ARG(int, 2));
    for (ObjetoCena* o : os) {
        EXPECT_TRUE(o->Contorno());
        EXPECT_EQ(o->CorContorno(), 2);
    }
}

TEST_F(Objetos, ModosDoPivoLimitesEQuaternionNormalizado)
{
    ObjetoCena* o = Peca("A");
    pivo->Selecionar(o, false, true, true);
    auto* w = W<QDoubleSpinBox>("doubleSpinBoxW");
    auto* x = W<QDoubleSpinBox>("doubleSpinBoxX");
    AcaoJanela("actionPivoRotacionar")->trigger();
    EXPECT_EQ(m->Operacao(), 2);
    EXPECT_TRUE(w->isEnabled());
    // In rotation mode the fields hold quaternion components, which for a unit quaternion lie
    // between -1 and 1; hence the narrow range and the extra decimals.
    EXPECT_EQ(x->minimum(), -1);
    EXPECT_EQ(x->maximum(), 1);
    EXPECT_EQ(x->decimals(), 7);
    EXPECT_DOUBLE_EQ(w->value(), 1) << "the identity shown";
    // One component typed: the part gets a rotation (unit length), not a stretched one.
    DigitarNoCampo("doubleSpinBoxY", "0.5");
    const Ogre::Quaternion q = o->No()->_getDerivedOrientation();
    EXPECT_NEAR(q.Norm(), 1, 1e-4);
    EXPECT_GT(q.y, 0.4);
    // The fields must show the normalized values, not what was typed: 0.894 squared plus 0.447
    // squared is 1, while the raw entry would give 1.25.
    EXPECT_NEAR(w->value() * w->value() + x->value() * x->value() + std::pow(W<QDoubleSpinBox>("doubleSpinBoxY")->value(), 2) +
                    std::pow(W<QDoubleSpinBox>("doubleSpinBoxZ")->value(), 2),
                1, 1e-4);
    // Scale has three components, so W is switched off, and the minimum becomes 0 so that no
    // negative factor can be typed.
    AcaoJanela("actionPivoEscalar")->trigger();
    EXPECT_FALSE(w->isEnabled());
    EXPECT_EQ(x->minimum(), 0);
    EXPECT_EQ(x->maximum(), 100000);
    EXPECT_EQ(x->decimals(), 3);
    DigitarNoCampo("doubleSpinBoxZ", "2.5");
    EXPECT_EQ(o->No()->getScale(), Ogre::Vector3(1, 1, 2.5));
    // Going back to moving must restore the wide range and four decimals; limits left over from
    // scaling would rule out negative coordinates.
    AcaoJanela("actionPivoMover")->trigger();
    EXPECT_EQ(x->decimals(), 4);
    EXPECT_EQ(x->minimum(), -100000);
}

TEST_F(Objetos, SkeletonENenhum)
{
    ObjetoCena* b = cena->AdicionarMesh("Boneco", "Boneco.mesh");
    pivo->Selecionar(b, false, true, true);
    auto* lista = W<QComboBox>("comboBoxSkeleton");
    // The list is filled from the selected part: the entry for no animation first, then the single
    // one Boneco has.
    ASSERT_EQ(lista->count(), 2);
    EXPECT_EQ(lista->itemText(0), "Nenhum");
    EXPECT_EQ(lista->itemText(1), "Acenar");
    // The time is typed before an animation is chosen. Choosing one then has to pick up the value
    // already in the field, which the TempoSkeleton check confirms.
    DigitarNoCampo("doubleSpinBoxSkeleton", "1");
    lista->setCurrentIndex(1);
    QMetaObject::invokeMethod(m, "on_comboBoxSkeleton_activated", Q_ARG(int, 1));
    EXPECT_EQ(b->NomeSkeleton(), "Acenar");
    EXPECT_FLOAT_EQ(b->TempoSkeleton(), 1);
    lista->setCurrentIndex(0);
    QMetaObject::invokeMethod(m, "on_comboBoxSkeleton_activated", Q_ARG(int, 0));
    // The first entry is stored as an empty name, not as its displayed text.
    EXPECT_EQ(b->NomeSkeleton(), "");
}

TEST_F(Objetos, RotulosDeFPS)
{
    auto* caixa = W<QCheckBox>("checkBoxFPS");
    auto* atual = W<QLabel>("labelFPS");
    auto* media = W<QLabel>("labelFPSMedia");
    EXPECT_FALSE(atual->isVisible());
    // The number in the label comes from rendered frames, so rendering has to be running before
    // the wait below can succeed.
    painel->DefinirRenderizacaoAtiva(true);
    caixa->setChecked(true);
    EXPECT_TRUE(atual->isVisible() && media->isVisible());
    // The prefix is 11 characters long, so a longer text means a figure has been appended. The
    // wait gives up after 4 seconds.
    EXPECT_TRUE(EsperarAte([&] { return atual->text().startsWith("FPS atual: ") && atual->text().size() > 11; }, 4000));
    EXPECT_TRUE(media->text().startsWith("FPS médio: "));
    caixa->setChecked(false);
    EXPECT_FALSE(atual->isVisible());
    painel->DefinirRenderizacaoAtiva(false);
}

// ---- pickers

TEST(Pickers, ChavesDeGrupo)
{
    // An empty key means no group: names without an underscore, such as motor, or with a
    // five-letter prefix, such as EIXOS_1. Four letters still count, as in BOMB_A. Underscores
    // never end up in the key, so a_b_c gives ab and _x gives x.
    for (const auto& [nome, chave] : std::vector<std::pair<QString, QString>>{
             {"MOT_bloco", "MOT"}, {"ab_cd", "ab"}, {"BOMB_A", "BOMB"}, {"a_b_c", "ab"}, {"motor", ""},
             {"EIXOS_1", ""}, {"ab", ""}, {"_x", "x"}})
        EXPECT_EQ(FormAbrirMesh::ChaveGrupo(nome), chave) << nome.toStdString();
}

TEST_F(Objetos, InserirPecaListaAgrupaEBusca)
{
    QTemporaryDir dir;
    for (const char* n : {"MOT_bloco.mesh", "MOT_base.mesh", "motor.mesh", "Motor_LOD_1.mesh", "motor_lod_2.mesh",
                          "EIXOS_1.mesh", "abc.mesh", "abc_x.mesh"}) {
        // Opening for writing creates an empty file, which is enough here: the list is built from
        // file names, not from mesh contents. The destructor closes it at the end of each round.
        QFile f(dir.filePath(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    Ogre::ResourceGroupManager::getSingleton().addResourceLocation(dir.path().toStdString(), "FileSystem", "ListaTeste");
    FormAbrirMesh* f = Janela()->DialogoAbrirMesh();
    f->PreencherLista();
    // The location is needed only while the list is being filled. Taking it away at once keeps
    // these empty meshes out of Ogre's resource search, and the items already hold their paths.
    Ogre::ResourceGroupManager::getSingleton().removeResourceLocation(dir.path().toStdString(), "ListaTeste");
    QTreeWidget* t = f->Arvore();
    // Looks at every depth, because grouped meshes are children of their group, and returns null
    // when the name is absent, which the LOD checks rely on.
    auto item = [t](const QString& nome) {
        const auto a = t->findItems(nome, Qt::MatchExactly | Qt::MatchCaseSensitive | Qt::MatchRecursive, 0);
        return a.isEmpty() ? nullptr : a.first();
    };
    // Names with the LOD mark are left out in either letter case.
    EXPECT_EQ(item("Motor_LOD_1"), nullptr);
    EXPECT_EQ(item("motor_lod_2"), nullptr);
    ASSERT_NE(item("motor"), nullptr);
    EXPECT_EQ(item("motor")->parent(), nullptr);
    EXPECT_EQ(item("EIXOS_1")->parent(), nullptr);
    ASSERT_NE(item("MOT"), nullptr);
    EXPECT_EQ(item("MOT")->childCount(), 2);
    EXPECT_EQ(item("MOT_bloco")->parent(), item("MOT"));
    EXPECT_EQ(item("abc_x")->parent(), item("abc")) << "a mesh item named like a later group's key holds it";
    // Column 1 holds the absolute path of the mesh; this is also what MeshesSelecionadas returns
    // below.
    EXPECT_EQ(item("motor")->text(1), QDir(dir.path()).absoluteFilePath("motor.mesh"));
    ASSERT_NE(item("CaixaGrupo"), nullptr) << "the media's own meshes";

    // The dialog must be shown before the clicks, since item rectangles depend on a laid-out view.
    f->show();
    // A click on a group selects its meshes; again, takes them away.
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(item("MOT")).center());
    EXPECT_TRUE(item("MOT_bloco")->isSelected() && item("MOT_base")->isSelected());
    QStringList escolhidas = f->MeshesSelecionadas();
    escolhidas.sort();
    // Only the two meshes are returned; the MOT heading is not a file and must not show up among
    // them.
    EXPECT_EQ(escolhidas, (QStringList{QDir(dir.path()).absoluteFilePath("MOT_base.mesh"),
                                        QDir(dir.path()).absoluteFilePath("MOT_bloco.mesh")}));
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(item("MOT")).center());
    EXPECT_TRUE(f->MeshesSelecionadas().isEmpty());
    // Search scrolls, selecting nothing.
    t->scrollToTop();
    // Lower-case letters find MOT, so the search ignores case. Scrolling to the top beforehand
    // gives it a known starting point.
    QTest::keyClicks(f->findChild<QLineEdit*>("lineEditBusca"), "mo");
    EXPECT_TRUE(t->selectedItems().isEmpty());
    EXPECT_TRUE(t->viewport()->rect().intersects(t->visualItemRect(item("MOT")))) << "scrolled to the first 'mo'";
    f->hide();
}

TEST_F(Objetos, PecaEParticulaEscolhidasEntramNoProjeto)
{
    FormAbrirMesh* f = Janela()->DialogoAbrirMesh();
    // The callback is registered before the action is triggered, because the checks right after
    // the trigger count on the dialog having been answered and accepted.
    QuandoAbrir([f](QDialog* d) {
        const auto a = f->Arvore()->findItems("CaixaGrupo", Qt::MatchExactly | Qt::MatchRecursive, 0);
        ASSERT_FALSE(a.isEmpty());
        a.first()->setSelected(true);
        d->accept();
    });
    AcaoJanela("actionAdicionarMesh")->trigger();
    // The picker lists the mesh without its extension, but the new object's name keeps it.
    ObjetoCena* o = cena->ObjetoPorNome("CaixaGrupo.mesh");
    ASSERT_NE(o, nullptr);
    EXPECT_NE(arvore->Item("CaixaGrupo.mesh"), nullptr);
    // Inserting a part also writes its initial position into the first step, so the project knows
    // it and not just the scene.
    EXPECT_NE(c->Documento().ObterPasso(0)->Marcadores().BuscarInicial(Posicao, o->Nome()), nullptr);

    FormListaParticula* lp = Janela()->DialogoParticulas();
    QStringList nomes;
    for (int i = 0; i < lp->Lista()->count(); ++i)
        nomes << lp->Lista()->item(i)->text();
    ASSERT_FALSE(nomes.isEmpty());
    QStringList ordenados = nomes;
    ordenados.sort();
    EXPECT_EQ(nomes, ordenados);
    QuandoAbrir([lp](QDialog* d) {
        lp->Lista()->item(0)->setSelected(true);
        d->accept();
    });
    AcaoJanela("actionAdicionarParticula")->trigger();
    EXPECT_EQ(cena->ObjetosDoTipo(ObjetoCena::Particula).size(), 1u);
}

TEST_F(Objetos, DescricaoEditadaEApagada)
{
    ObjetoCena* o = Peca("Tampa");
    o->DefinirDescricao("antiga");
    pivo->Selecionar(o, false, true, true);
    QuandoAbrir([](QDialog* d) {
        auto* f = static_cast<FormEditarDescricao*>(d);
        EXPECT_EQ(f->findChild<QLineEdit*>("lineEditNomePeca")->text(), "Tampa");
        EXPECT_TRUE(f->Descricao().isEmpty()) << "the old one is not shown";
        QTest::keyClicks(f->Editor(), "Fecha a carcaca");
        d->accept();
    });
    AcaoJanela("actionEditarDescricaoPeca")->trigger();
    EXPECT_EQ(o->Descricao(), "Fecha a carcaca");
    // Accepting without typing erases the description: the editor opens empty, and its content
    // replaces whatever was stored.
    QuandoAbrir([](QDialog* d) { d->accept(); });
    AcaoJanela("actionEditarDescricaoPeca")->trigger();
    EXPECT_EQ(o->Descricao(), "");
}

// ---- the view

bool Fundo(const QColor& c, const Ogre::ColourValue& fundo)
{
    // Each channel may differ by just under 0.03, about 7 levels out of 255, which absorbs
    // rounding in the captured image. Alpha is not compared.
    return std::abs(c.redF() - fundo.r) < 0.03 && std::abs(c.greenF() - fundo.g) < 0.03 &&
           std::abs(c.blueF() - fundo.b) < 0.03;
}

TEST_F(Objetos, AproximarEnquadraASelecao)
{
    ObjetoCena* o = Peca("Longe", Ogre::Vector3(400, 0, 0));
    o->DefinirEscala(Ogre::Vector3(10));
    pivo->Selecionar(o, false, true, true);
    // Tela gives positions as fractions of the view, so the visible area runs from 0 to 1 on both
    // axes and 0.5 is the middle.
    const QPointF antes = Tela(o->No()->_getDerivedPosition());
    EXPECT_FALSE(antes.x() > 0 && antes.x() < 1 && antes.y() > 0 && antes.y() < 1) << "out of view at first";
    AcaoJanela("actionAproximarCamera")->trigger();
    // The camera is given 30 frames of 0.05, 1.5 in total, to reach the part before its position
    // is measured.
    Quadros(30, 0.05f);
    const QPointF depois = Tela(o->No()->_getDerivedPosition());
    EXPECT_NEAR(depois.x(), 0.5, 0.05);
    EXPECT_NEAR(depois.y(), 0.5, 0.05);
    // Clears the pivot from the view, so the middle pixel tested below belongs to the part and not
    // to an arrow drawn over it.
    pivo->LimparSelecao(true, true);
    const QImage img = painel->CapturarImagem().toImage();
    img.save("aproximar.png");
    EXPECT_FALSE(Fundo(img.pixelColor(img.width() / 2, img.height() / 2), camera->CorFundo()))
        << "the part fills the middle of the view";
}

TEST_F(Objetos, CeuECorDeFundo)
{
    // The answer is queued before the action asks for a colour.
    gravador.cores << QColor(255, 0, 0);
    AcaoJanela("actionMudarCorFundo")->trigger();
    EXPECT_EQ(camera->CorFundo(), Ogre::ColourValue(1, 0, 0, 1));
    QImage img = painel->CapturarImagem().toImage();
    EXPECT_EQ(img.pixelColor(5, 5), QColor(255, 0, 0));

    AcaoJanela("actionExibirCeu")->trigger();
    ASSERT_TRUE(AcaoJanela("actionExibirCeu")->isChecked());
    EXPECT_TRUE(cena->CeuVisivel());
    img = painel->CapturarImagem().toImage();
    img.save("ceu.png");
    int vermelhos = 0;
    // Samples every 16th pixel in both directions; a single pure red sample would mean that the
    // background shows through the sky.
    for (int y = 0; y < img.height(); y += 16)
        for (int x = 0; x < img.width(); x += 16)
            vermelhos += img.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_EQ(vermelhos, 0) << "the sky covers the background";
    AcaoJanela("actionExibirCeu")->trigger();
    EXPECT_FALSE(cena->CeuVisivel());
    EXPECT_EQ(painel->CapturarImagem().toImage().pixelColor(5, 5), QColor(255, 0, 0));
    camera->DefinirCorFundo(Ogre::ColourValue(0.3f, 0.3f, 0.3f, 1));

    // Without the material: the box, and the action goes back.
    Ogre::MaterialManager& mm = Ogre::MaterialManager::getSingleton();
    // The clone keeps the material under another name, because Ceu1 has to be really gone from the
    // manager while the action runs.
    mm.getByName("Ceu1")->clone("Ceu1_guardado");
    mm.remove("Ceu1", Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    AcaoJanela("actionExibirCeu")->trigger();
    // Ceu1 is put back before the checks: a failing ASSERT leaves the test at once, and the
    // manager is a singleton that later tests also use.
    mm.getByName("Ceu1_guardado")->clone("Ceu1");
    mm.remove("Ceu1_guardado", Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    ASSERT_EQ(gravador.registros.size(), 1);
    EXPECT_EQ(gravador.registros[0].titulo, "Material");
    EXPECT_EQ(gravador.registros[0].texto, "Não existe o material Ceu1, portanto o céu não será aplicado.");
    // The trigger had switched the action on, so it must be unchecked again to match a scene
    // without sky.
    EXPECT_FALSE(AcaoJanela("actionExibirCeu")->isChecked());
}

TEST_F(Objetos, JanelaComPecasEPainelPreenchido)
{
    cena->AdicionarGrupo("Bomba");
    for (const char* n : {"Carcaca", "Rotor", "Tampa"})
        Peca(n)->MudarPai("Bomba", true);
    Peca("Motor", Ogre::Vector3(-6, 0, 0));
    Peca("Valvula", Ogre::Vector3(6, 2, 0));
    cena->AtualizarPainelObjetos();
    pivo->Selecionar(cena->ObjetoPorNome("Valvula"), false, true, true);
    painel->DefinirRenderizacaoAtiva(true);
    // Leaves time for some frames to be drawn before the window is grabbed. The saved picture is
    // not compared with anything; the checks below read the widgets.
    QTest::qWait(300);
    Janela()->grab().save("janela_objetos.png");
    EXPECT_EQ(W<QDoubleSpinBox>("doubleSpinBoxX")->value(), 6);
    EXPECT_EQ(arvore->selectedItems().size(), 1);
    painel->DefinirRenderizacaoAtiva(false);
}

} // namespace
