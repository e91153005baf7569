// The project panel in the real authoring window: steps and their configuration,
// markers on the timeline, initial states, playing, and the file commands.
#include "authoring/linhatempo/conjuntolinhatempo.h"
#include "authoring/linhatempo/linhatempo.h"
#include "authoring/linhatempo/marcadorlinhatempo.h"
#include "authoring/projeto/formlistaobjetoscarregamento.h"
#include "authoring/projeto/formlistaobjetostransicao.h"
#include "authoring/projeto/widgetprojeto.h"
#include "base/mensagens.h"
#include "playback/formrelatorio.h"
#include "project/arquivoprojeto.h"
#include "project/listapassos.h"
#include "tests/project/cena_falsa.h"
#include "project/marcador.h"
#include "project/passo.h"
#include "project/propriedades.h"
#include "tests/app/dialogos_teste.h"
#include "tests/authoring/projeto_teste.h"
#include "tests/scene/quadros_teste.h"
#include "playback/sessaoaluno.h"

#include <QDir>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// Drives the authoring window's project panel through clicks, keystrokes, window actions and
// direct calls, then compares the document, the timeline tables and the widgets. The first fixture
// adds readers over state inherited from ProjetoTeste, and the second adds a folder and
// whole-project snapshots for saving and opening. Answers to questions are queued in gravador, or
// a handler is set with QuandoAbrir, before the action that asks; gravador's records then show
// what was asked. Records are compared as text: "&&" joins key and value, S separates fields, and
// "**" separates the keyframes inside a value.
const std::string S = "\xA8\xA8";

// Builds the text of a single translation keyframe: the target position, then S, then its time.
// The time is narrowed to Ogre::Real before TextoReal formats it, so it has the precision of the
// engine's own numbers. Translacao("5 0 0", 4) asks for the part to be at 5 0 0 at second 4.
std::string Translacao(const std::string& pos, double t)
{
    return "TRANSLACAO_OBJETO&&" + pos + S + "TEMPO_TRANSLACAO_OBJETO&&" + Propriedades::TextoReal(Ogre::Real(t));
}

// The readers are protected because TEST_F derives a class from the fixture for each test, and
// const because they inspect state without changing it.
class PainelProjeto : public ProjetoTeste {
protected:
    // The panel's widgets live in the window's docks.
    template <typename T>
    T* Widget(const char* nome) const
    {
        // findChild searches all descendants, so the widget is found whichever dock holds it. An
        // ASSERT cannot be used in a function that returns a value: a wrong name or type is
        // recorded as a failure with the name, and null is still returned.
        T* w = Janela()->findChild<T*>(QString::fromLatin1(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    // The texts come in row order with their number prefix, as in "2-B", so one comparison covers
    // order, numbering and label.
    QStringList Entradas() const
    {
        QStringList r;
        for (int i = 0; i < p->ListaPassos()->count(); ++i)
            r << p->ListaPassos()->item(i)->text();
        return r;
    }
    // Gives the records of one kind in a step as the document holds them, independently of the
    // timeline. An empty string means that the step has none of that kind.
    std::string Animacoes(int passo, TipoMarcador tipo) const
    {
        return c->Documento().ObterPasso(passo)->Marcadores().ListaParaTexto(MarcadoresPasso::Animacoes, tipo);
    }
    // A value of the animation record of that kind and object ("-" when there is none).
    std::string ValorAnimacao(int passo, TipoMarcador tipo, const std::string& nome, const char* chave) const
    {
        // The returned value holds the whole key track of the object, for example "0**4**6" for
        // three times. The "-" keeps a missing record distinct from a field that is present but
        // empty.
        const Marcador* m = c->Documento().ObterPasso(passo)->Marcadores().BuscarAnimacao(tipo, nome);
        return m ? m->ObterValorExato(chave) : std::string("-");
    }
    QStringList Titulos() const
    {
        QStringList r;
        for (const Mensagens::Registro& m : gravador.registros)
            r << m.titulo;
        return r;
    }

};

// Checks the state before any edit. The docks are compared by pointer, which proves that the
// panel's own widgets sit in them rather than look-alikes.
TEST_F(PainelProjeto, ComecaComPasso1NasDocasDaJanela)
{
    EXPECT_EQ(Entradas(), QStringList{"1-Passo 1"});
    EXPECT_EQ(p->ListaPassos()->item(0)->toolTip(), "Passo 1");
    EXPECT_EQ(Filho<QDockWidget>("dockWidgetProjeto")->widget(), p->ListaPassos());
    EXPECT_EQ(Filho<QDockWidget>("dockWidgetConfiguracaoPasso")->widget(), p->WidgetConfiguracao());
    EXPECT_EQ(Filho<QDockWidget>("dockWidgetLinhaTempo")->widget(), p->Paginas());
    EXPECT_EQ(p->Paginas()->count(), 1);
    EXPECT_EQ(p->TabelaPasso(0)->verticalHeaderItem(0)->text(), "Passo 1");
    EXPECT_DOUBLE_EQ(Widget<QDoubleSpinBox>("doubleSpinBoxTempo")->value(), 10.0);
    EXPECT_TRUE(Widget<QRadioButton>("radioButtonNormal")->isChecked());
    // Creating the first step must not count as an edit, or an untouched window would ask to save
    // before a new or opened project.
    EXPECT_FALSE(Janela()->ProjetoModificado());
    EXPECT_EQ(Janela()->windowTitle(), "Quorvane");
}

// The limit is inclusive and holds on both sides of the transition: 1.5 seconds is accepted and
// 1.49 is refused, with a message that says which step is too short.
TEST_F(PainelProjeto, RegraDoFadeNosLimites)
{
    const QString deste = "Não é possível colocar este tipo de transição.\n"
                          "O tempo de duração deste passo deve ser maior que 1.5 segundos.";
    const QString seguinte = "Não é possível colocar este tipo de transição.\n"
                             "O tempo de duração do passo seguinte deve ser maior que 1.5 segundos.";
    struct Caso {
        double atual, proximo;  // proximo < 0: the current step is the last
        QString recusa;
    };
    // In order: both steps at the limit, accepted; this step short, refused for itself; the next
    // step short, refused for the next; and a 10-second last step, refused with the text about the
    // next step because there is none.
    for (const Caso& caso : {Caso{1.5, 1.5, ""}, Caso{1.49, 1.5, deste}, Caso{1.5, 1.49, seguinte},
                             Caso{10, -1, seguinte}}) {
        // Packs both durations into one number to identify the case in a failure: 1.49 and 1.5
        // give 150.5, while 1.5 and 1.49 give 151.49.
        SCOPED_TRACE(caso.atual * 100 + caso.proximo);
        // Each case starts from a new project, so that a fade accepted in one case, or the step
        // inserted for it, cannot affect the next.
        RecomecarProjeto();
        c->Documento().ObterPasso(0)->DefinirDuracao(caso.atual);
        if (caso.proximo >= 0)
            p->InserirPassoPainel(1, "B", caso.proximo, TransicaoNormal, false, ":/nada.png");
        // The transition buttons act on the shown step, so the first one is shown again after a
        // step may have been inserted behind it.
        p->MostrarPasso(0);
        // Drops whatever the setup recorded, so that the count of one below belongs to the click
        // alone.
        gravador.registros.clear();
        // On the button's circle, where a user clicks (the rest of the row is not the button).
        auto* fade = Widget<QRadioButton>("radioButtonFade");
        QTest::mouseClick(fade, Qt::LeftButton, {}, QPoint(8, fade->height() / 2));
        if (caso.recusa.isEmpty()) {
            EXPECT_TRUE(gravador.registros.isEmpty());
            EXPECT_EQ(c->Documento().ObterTransicao(0)->Tipo(), TransicaoFade);
            EXPECT_TRUE(p->ProjetoModificado());
        } else {
            // Fatal, because the next lines index the first record.
            ASSERT_EQ(gravador.registros.size(), 1);
            EXPECT_EQ(gravador.registros[0].titulo, "Transição Fade");
            EXPECT_EQ(gravador.registros[0].texto, caso.recusa);
            EXPECT_EQ(c->Documento().ObterTransicao(0)->Tipo(), TransicaoNormal);
            EXPECT_TRUE(Widget<QRadioButton>("radioButtonNormal")->isChecked()) << "the refused choice goes back";
        }
    }
}

// A queued choice is the index of the button to press: 0 is "Sim" and 1 is "Não", in the order
// checked through textosBotoes below.
TEST_F(PainelProjeto, RemoverPassos)
{
    // The only step stays, whatever the answer.
    gravador.escolhas << 0;
    // Calling the slot directly gets past the disabled action, so this checks that the last step
    // is protected even when the command runs and the queued answer is yes.
    Janela()->on_actionRemoverPasso_triggered();
    EXPECT_EQ(c->Documento().NumeroPassos(), 1);
    EXPECT_FALSE(AcaoJanela("actionRemoverPasso")->isEnabled());

    NovoPasso("B");
    NovoPasso("C");
    EXPECT_EQ(Entradas(), (QStringList{"1-Passo 1", "2-B", "3-C"}));
    EXPECT_TRUE(AcaoJanela("actionRemoverPasso")->isEnabled());

    // "Não" keeps it.
    gravador.escolhas << 1;
    Janela()->on_actionRemoverPasso_triggered();
    EXPECT_EQ(c->Documento().NumeroPassos(), 3);
    ASSERT_EQ(gravador.registros.last().textosBotoes, (QStringList{"Sim", "Não"}));
    EXPECT_EQ(gravador.registros.last().titulo, "Remoção de passo.");

    // The current first step goes; the others keep their labels, numbered from 1.
    p->ListaPassos()->setCurrentRow(0);
    // Adding C left the last step current, so the first row is selected and activated before the
    // removal. In the next call -1 stands for the current step.
    p->AtivaItem(p->ListaPassos()->item(0));
    p->RemoverPassoPainel(-1, true);
    EXPECT_EQ(Entradas(), (QStringList{"1-B", "2-C"}));
    EXPECT_EQ(p->Paginas()->count(), 2);
    EXPECT_EQ(p->TabelaPasso(0)->verticalHeaderItem(0)->text(), "B");
    // The index stays 0 but now means B, the step that moved up into the removed one's place.
    EXPECT_EQ(c->Documento().IndicePassoAtual(), 0);
}

TEST_F(PainelProjeto, RenomearPeloDuploClique)
{
    NovoPasso("Abrir");
    // Item rectangles are reliable only after a layout, which the view may put off until it
    // paints. Without this the double click could land outside the row.
    p->ListaPassos()->doItemsLayout();
    QListWidgetItem* item = p->ListaPassos()->item(1);
    const QRect r = p->ListaPassos()->visualItemRect(item);

    // The event goes to the viewport, since that is the widget that receives the mouse in a Qt
    // item view, and visualItemRect gives viewport coordinates.
    auto duploClique = [&] { DuploClique(p->ListaPassos()->viewport(), r.center()); };
    gravador.textos << "";
    duploClique();
    EXPECT_TRUE(gravador.textos.isEmpty()) << "the name was asked";
    EXPECT_EQ(item->text(), "2-Abrir") << "an empty name keeps the label";

    gravador.textos << "Fechar a válvula";
    duploClique();
    EXPECT_EQ(item->text(), "2-Fechar a válvula");
    // RotuloPasso returns 8-bit Latin-1 text, where \xE1 is "á", while the widgets hold Unicode.
    // The number prefix belongs to the list entry; neither the label nor the timeline header has
    // it.
    EXPECT_EQ(p->RotuloPasso(1), "Fechar a v\xE1lvula");
    EXPECT_EQ(p->TabelaPasso(1)->verticalHeaderItem(0)->text(), "Fechar a válvula");
}

// The step added last takes duration and transition kind from the one before it, and starts where
// that one's animation ends rather than where the part was first placed.
TEST_F(PainelProjeto, NovoPassoCopiaDuracaoETipoEComecaNoFimDoAnterior)
{
    Peca("Tampa", Ogre::Vector3::ZERO);
    p->AdicionarMarcadorPainel(1, "Tampa", Translacao("5 0 0", 4), false);
    auto* spin = Widget<QDoubleSpinBox>("doubleSpinBoxTempo");
    // Selecting the text first makes the typed 7 replace the old duration instead of being
    // inserted into it; Enter then commits the edit as a user would.
    spin->selectAll();
    QTest::keyClicks(spin, "7");
    QTest::keyClick(spin, Qt::Key_Enter);
    EXPECT_DOUBLE_EQ(c->Documento().ObterPasso(0)->Duracao(), 7.0);

    NovoPasso("Segundo");
    ASSERT_EQ(c->Documento().NumeroPassos(), 2);
    EXPECT_EQ(c->Documento().IndicePassoAtual(), 1);
    EXPECT_DOUBLE_EQ(c->Documento().ObterPasso(1)->Duracao(), 7.0);
    EXPECT_EQ(c->Documento().ObterTransicao(1)->Tipo(), TransicaoNormal);
    // Tampa was created at the origin and moved to 5 0 0 in the first step, so 5 0 0 here can come
    // only from the end of that animation. Just the position field is read, since a record may
    // carry further fields.
    EXPECT_EQ(Propriedades::LerVetor(Propriedades::ObterValorExato(Inicial(1, Posicao, "Tampa"), "POSICAO_OBJETO")),
              Ogre::Vector3(5, 0, 0));
    EXPECT_EQ(Entradas(), (QStringList{"1-Passo 1", "2-Segundo"}));
    EXPECT_FALSE(p->ListaPassos()->item(1)->icon().isNull()) << "the step's picture";
}

// The suggestion is 2 seconds after the object's last key of that kind, capped at the step's
// duration: no key gives 2, a key at 7 gives 9, and a key at 9 gives 10 rather than 11 in a
// 10-second step.
TEST_F(PainelProjeto, TempoSugeridoEPrimeiroQuadroFixo)
{
    Peca("Eixo", Ogre::Vector3(1, 2, 3));
    EXPECT_DOUBLE_EQ(p->TempoSugerido("Eixo", 1), 2.0);
    // A later step stores another position: the fixed first keyframe takes the latest one.
    NovoPasso("B");
    // The record goes straight into the document and differs from the 1 2 3 where the part was
    // created, so the keyframe value checked below reveals which of the two was used.
    c->Documento().ObterPasso(1)->Marcadores().AdicionarEstadoInicial("Eixo", "POSICAO_OBJETO&&4 5 6", Posicao);
    p->AdicionarMarcadorPainel(1, "Eixo", Translacao("9 9 9", 7), false);
    LinhaTempo* linha = p->TabelaAtual()->ProcurarLinha("Eixo");
    ASSERT_NE(linha, nullptr);
    const auto marcadores = linha->MarcadoresTipo(1);
    // One added key gives two markers, because the first key of a kind brings a fixed one at time
    // 0 that holds the starting value.
    ASSERT_EQ(marcadores.size(), 2u);
    EXPECT_TRUE(marcadores[0]->Fixo());
    EXPECT_DOUBLE_EQ(marcadores[0]->Tempo(), 0.0);
    EXPECT_EQ(marcadores[0]->Valor("TRANSLACAO_OBJETO"), "4 5 6");
    EXPECT_DOUBLE_EQ(marcadores[1]->Tempo(), 7.0);
    // The document must hold the same two keys as the timeline, the fixed one first.
    EXPECT_EQ(ValorAnimacao(1, Posicao, "Eixo", "TRANSLACAO_OBJETO"), "4 5 6**9 9 9");
    EXPECT_DOUBLE_EQ(p->TempoSugerido("Eixo", 1), 9.0);
    p->AdicionarMarcadorPainel(1, "Eixo", Translacao("8 8 8", 9), false);
    EXPECT_DOUBLE_EQ(p->TempoSugerido("Eixo", 1), 10.0);
    EXPECT_TRUE(p->LinhaTempoEditada());
}

// A popup that only shows has one marker, at its delay. One that shows and hides has a second at
// delay plus stay: 1 + 3 = 4 seconds.
TEST_F(PainelProjeto, PopupEditadoParaMostrarEsconderFicaComDoisMarcadores)
{
    const std::string base = "TEXTO_POPUP_OGRE&&Ol\xE1" + S + "DELAY_POPUP_OGRE&&1" + S +
                             "TEMPO_PERMANENCIA_POPUP_OGRE&&3" + S + "TRANSICAO_POPUP_OGRE&&";
    p->AdicionarMarcadorPainel(9, "", base + "MOSTRAR", false);
    LinhaTempo* passo = p->TabelaAtual()->LinhaPasso();
    ASSERT_EQ(passo->MarcadoresTipo(9).size(), 1u);
    // The last argument marks an edit, so the popup is replaced rather than joined by another. The
    // mode is written in lower case here and in upper case above, and both spellings are
    // understood.
    p->AdicionarMarcadorPainel(9, "", base + "mostrar_esconder", true);
    // The row is fetched again, so that nothing here depends on the old row object surviving the
    // edit.
    passo = p->TabelaAtual()->LinhaPasso();
    const auto marcadores = passo->MarcadoresTipo(9);
    ASSERT_EQ(marcadores.size(), 2u);
    EXPECT_DOUBLE_EQ(marcadores[0]->Tempo(), 1.0);
    EXPECT_DOUBLE_EQ(marcadores[1]->Tempo(), 4.0);
    EXPECT_NE(Animacoes(0, PopupOgre).find("mostrar_esconder"), std::string::npos);
}

// Removal must keep the document and the timeline in step: each time a row or marker goes, the
// record text is checked as well.
TEST_F(PainelProjeto, RemoverMarcadoresERemoverLinhaVazia)
{
    Peca("A", Ogre::Vector3::ZERO);
    Peca("B", Ogre::Vector3::ZERO);
    // These two calls leave three markers in A's row: the fixed one at 0, then 2 and 4 seconds.
    // Index 2 below is therefore the key at 4.
    p->AdicionarMarcadorPainel(1, "A", Translacao("1 0 0", 2), false);
    p->AdicionarMarcadorPainel(1, "A", Translacao("2 0 0", 4), false);
    p->AdicionarMarcadorPainel(11, "B", "VISIBILIDADE_CONTORNO&&true" + S + "DELAY_CONTORNO&&1", false);
    ConjuntoLinhaTempo* t = p->TabelaAtual();
    LinhaTempo* a = t->ProcurarLinha("A");
    // A keyframe that is not the first goes alone.
    a->SelecionarMarcador(a->MarcadoresTipo(1)[2]);
    t->ProcurarLinha("B")->SelecionarMarcador(t->ProcurarLinha("B")->MarcadoresTipo(11)[0]);
    EXPECT_TRUE(p->MarcadorSelecionado());
    // Only of selected objects: B is selected in the scene, A is not.
    pivo->Selecionar(cena->ObjetoPorNome("B"), false, true, true);
    // With true, a marker goes only if its object is selected in the scene too. A's marker is
    // marked in the timeline, but it stays because A is not in the selection.
    p->RemoverMarcadores(true);
    EXPECT_EQ(t->ProcurarLinha("B"), nullptr) << "the emptied row goes";
    ASSERT_NE(t->ProcurarLinha("A"), nullptr);
    EXPECT_EQ(t->ProcurarLinha("A")->MarcadoresTipo(1).size(), 3u);
    EXPECT_EQ(Animacoes(0, Contorno), "");

    // A's marker is still marked from before, so without the scene restriction it goes now. Three
    // keys become two, leaving the fixed one and 1 0 0.
    p->RemoverMarcadores(false);
    EXPECT_EQ(t->ProcurarLinha("A")->MarcadoresTipo(1).size(), 2u);
    EXPECT_EQ(ValorAnimacao(0, Posicao, "A", "TRANSLACAO_OBJETO"), "0 0 0**1 0 0");
    // The fixed first keyframe takes its whole kind with it.
    a = t->ProcurarLinha("A");
    a->SelecionarMarcador(a->MarcadoresTipo(1)[0]);
    p->RemoverMarcadores(false);
    EXPECT_EQ(t->ProcurarLinha("A"), nullptr);
    EXPECT_EQ(Animacoes(0, Posicao), "");
}

// The highlight belongs to the object and not to a row, so both steps' tables must follow one
// selection, and it must travel from scene to timeline as well as back.
TEST_F(PainelProjeto, DestaqueCompartilhadoEntreLinhasESelecao)
{
    Peca("A", Ogre::Vector3::ZERO);
    NovoPasso("B");
    // The new step is the current one, so this marker gives A a row in the second step. The next
    // one gives it a row in the first, after that step is shown.
    p->AdicionarMarcadorPainel(11, "A", "DELAY_CONTORNO&&1", false);
    p->MostrarPasso(0);
    p->AdicionarMarcadorPainel(11, "A", "DELAY_CONTORNO&&2", false);
    pivo->Selecionar(cena->ObjetoPorNome("A"), false, true, true);
    EXPECT_TRUE(p->TabelaPasso(0)->ProcurarLinha("A")->Destacado());
    EXPECT_TRUE(p->TabelaPasso(1)->ProcurarLinha("A")->Destacado());
    pivo->LimparSelecao(true, true);
    EXPECT_FALSE(p->TabelaPasso(1)->ProcurarLinha("A")->Destacado());
    // From the timeline into the scene.
    static_cast<ProjetoLinhaTempo*>(p)->DestacarObjeto("A", true);
    EXPECT_TRUE(pivo->Contem("A"));
    EXPECT_TRUE(AcaoJanela("actionMarcadorTranslacaoObjeto")->isEnabled());
    static_cast<ProjetoLinhaTempo*>(p)->LimparDestaques();
    EXPECT_FALSE(pivo->Contem("A"));
    EXPECT_FALSE(p->TabelaPasso(0)->ProcurarLinha("A")->Destacado());
    EXPECT_FALSE(AcaoJanela("actionMarcadorTranslacaoObjeto")->isEnabled());
}

TEST_F(PainelProjeto, PlayDepoisDeEditarRecomecaOPasso)
{
    ObjetoCena* o = Peca("A", Ogre::Vector3::ZERO);
    // Reads the position of the scene node itself, so the checks see what playing did rather than
    // what the records say.
    auto x = [o] { return o->No()->getPosition().x; };
    c->Documento().ObterPasso(0)->DefinirDuracao(2);
    p->MostrarPasso(0);
    p->AdicionarMarcadorPainel(1, "A", Translacao("4 0 0", 1), false);
    Janela()->on_actionPlayPause_triggered();
    // 30 frames of 0.1 s make 3 seconds, more than the step's 2, so the run reaches its end and
    // stops. The part arrived at second 1 and stays there.
    Quadros(30, 0.1f);
    ASSERT_EQ(c->EstadoReproducao(), ControladorProjeto::Parado);
    EXPECT_NEAR(x(), 4, 1e-3);

    // A marker added to the stopped step: play starts it again from its beginning.
    p->AdicionarMarcadorPainel(11, "A", "DELAY_CONTORNO&&1", false);
    Janela()->on_actionPlayPause_triggered();
    EXPECT_EQ(c->EstadoReproducao(), ControladorProjeto::Tocando);
    EXPECT_NEAR(x(), 0, 1e-3) << "the edited step restarts from its start";
    // Four frames are about 0.4 s of a one-second move over 4 units, so x should be near 1.6. The
    // wide bounds allow for how the first frame is counted.
    Quadros(4, 0.1f);
    const double meio = x();
    EXPECT_GT(meio, 0.5);
    EXPECT_LT(meio, 2.5);
    // Pause and play again only toggle: the part goes on from where it stood.
    Janela()->on_actionPlayPause_triggered();
    EXPECT_EQ(c->EstadoReproducao(), ControladorProjeto::Pausado);
    // Half a second of frames passes while paused, and the exact comparison proves that none of it
    // reached the animation.
    Quadros(5, 0.1f);
    EXPECT_DOUBLE_EQ(x(), meio);
    Janela()->on_actionPlayPause_triggered();
    EXPECT_EQ(c->EstadoReproducao(), ControladorProjeto::Tocando);
    EXPECT_DOUBLE_EQ(x(), meio);
    // 2 more seconds after the 0.4 already played go past the 2-second end, so the part must be at
    // its last key again.
    Quadros(20, 0.1f);
    EXPECT_NEAR(x(), 4, 1e-3);
}

// Mode numbers seen in these tests are 1 for guided, 2 for automatic and 3 for free. The free mode
// clears the exclusive flag, and returning to guided sets it again.
TEST_F(PainelProjeto, ModoLivreAbreORelatorioNoFim)
{
    Peca("A", Ogre::Vector3::ZERO);
    c->Documento().ObterPasso(0)->DefinirDuracao(1);
    AcaoJanela("actionLivre")->trigger();
    EXPECT_EQ(Janela()->Sessao()->ModoAtual(), 3);
    EXPECT_FALSE(p->Exclusivos());
    bool aberto = false;
    // Registered before playing, because the report runs as a dialog that has to be closed from
    // inside its own event loop. The pointer comparison makes sure it is the session's report and
    // not another dialog.
    QuandoAbrir([&](QDialog* d) {
        aberto = d == Janela()->Sessao()->Relatorio();
        d->reject();
    });
    p->MostrarPasso(0);
    // A run of the free mode starts by asking the learner's name.
    gravador.textos << "Ana";
    Janela()->on_actionPlayPause_triggered();
    ASSERT_EQ(c->EstadoReproducao(), ControladorProjeto::Tocando);
    // 15 frames of 0.1 s give 1.5 seconds, past the end of the one-second step.
    Quadros(15, 0.1f);
    // The report may open from a later event rather than within the last frame. Up to 500 waits of
    // 10 ms, about 5 seconds, let the event loop run, and the loop ends as soon as it has opened.
    for (int i = 0; i < 500 && !aberto; ++i)
        QTest::qWait(10);
    EXPECT_TRUE(aberto) << "the report opens at the end";
    AcaoJanela("actionGuiado")->trigger();
    EXPECT_EQ(Janela()->Sessao()->ModoAtual(), 1);
    EXPECT_TRUE(p->Exclusivos());
}

// The offered stops are the steps after the current one, so a project with a single step offers
// nothing and does not start playing.
TEST_F(PainelProjeto, PlayProgramadoParaNoPassoEscolhido)
{
    gravador.textos << "C";
    Janela()->on_actionPlayProgramado_triggered();
    EXPECT_TRUE(gravador.itensOferecidos.isEmpty()) << "one step: nothing to offer";
    EXPECT_EQ(c->EstadoReproducao(), ControladorProjeto::Parado);
    // The answer was not consumed, and left in the queue it could answer a later question.
    gravador.textos.clear();

    NovoPasso("B");
    NovoPasso("C");
    NovoPasso("D");
    for (int i = 0; i < 4; ++i)
        c->Documento().ObterPasso(i)->DefinirDuracao(1);
    p->ListaPassos()->setCurrentRow(0);
    p->AtivaItem(p->ListaPassos()->item(0));
    gravador.textos << "3-C";
    Janela()->on_actionPlayProgramado_triggered();
    EXPECT_EQ(gravador.itensOferecidos, (QStringList{"2-B", "3-C", "4-D"})) << "as the step list names them";
    EXPECT_EQ(c->EstadoReproducao(), ControladorProjeto::Tocando);
    // 6 seconds of frames would be enough for all four one-second steps. Ending at index 2
    // therefore comes from the chosen stop and not from the frames running out.
    Quadros(60, 0.1f);
    EXPECT_EQ(c->EstadoReproducao(), ControladorProjeto::Parado);
    EXPECT_EQ(c->Documento().IndicePassoAtual(), 2) << "stops at the end of the chosen step";
}


// The starting keys are at 0, 4 and 8 in a 10-second step. The check box decides whether a new
// duration clamps them or scales them.
TEST_F(PainelProjeto, DuracaoComESemManterValores)
{
    Peca("A", Ogre::Vector3::ZERO);
    p->AdicionarMarcadorPainel(1, "A", Translacao("1 0 0", 4), false);
    p->AdicionarMarcadorPainel(1, "A", Translacao("2 0 0", 8), false);
    auto* spin = Widget<QDoubleSpinBox>("doubleSpinBoxTempo");
    auto digitar = [spin](const char* valor) {
        spin->selectAll();
        QTest::keyClicks(spin, valor);
        QTest::keyClick(spin, Qt::Key_Enter);
    };
    // Kept: times stay, the one past the new end moves to it.
    Widget<QCheckBox>("checkBoxManterValores")->setChecked(true);
    // With times kept, 4 still fits in 6 seconds and stays, while 8 is beyond the end and becomes
    // 6.
    digitar("6");
    EXPECT_EQ(ValorAnimacao(0, Posicao, "A", "TEMPO_TRANSLACAO_OBJETO"), "0**4**6");
    // Not kept: the times stretch with the step.
    Widget<QCheckBox>("checkBoxManterValores")->setChecked(false);
    // With times not kept, the factor is 12 / 6 = 2, applied to the already clamped keys: 4
    // becomes 8 and 6 becomes 12.
    digitar("12");
    // Markers stand on whole pixels: a stretched time is as near as the row's width allows.
    const auto tempos = Propriedades::Dividir(ValorAnimacao(0, Posicao, "A", "TEMPO_TRANSLACAO_OBJETO"), "*");
    ASSERT_EQ(tempos.size(), 3u);
    // The tolerance covers the pixel rounding of an inner key. The last key sits on the end of the
    // step, so it is held to a much tighter one.
    EXPECT_NEAR(Propriedades::LerReal(tempos[1]), 8, 0.05);
    EXPECT_NEAR(Propriedades::LerReal(tempos[2]), 12, 1e-4);
    EXPECT_DOUBLE_EQ(c->Documento().ObterPasso(0)->Duracao(), 12.0);
    EXPECT_TRUE(p->ProjetoModificado());
}

// The kind and the parts are stored apart in the transition: accepting the dialog sets both, while
// cancelling leaves the parts as stored.
TEST_F(PainelProjeto, CondicionalEscolheAsPecasCertas)
{
    Peca("Valvula", Ogre::Vector3::ZERO);
    Peca("Bomba", Ogre::Vector3::ZERO);
    cena->AdicionarGrupo("Conjunto");
    NovoPasso("B");
    p->MostrarPasso(0);
    auto* condicional = Widget<QRadioButton>("radioButtonCondicional");
    QStringList oferecidos;
    // The handler is set before the click, which does not return until the dialog closes. Row 1 is
    // Valvula, because the list is sorted and the group "Conjunto" is left out of it.
    QuandoAbrir([&](QDialog* d) {
        auto* f = qobject_cast<FormListaObjetosTransicao*>(d);
        ASSERT_NE(f, nullptr);
        for (int i = 0; i < f->Lista()->count(); ++i)
            oferecidos << f->Lista()->item(i)->text();
        f->Lista()->item(1)->setSelected(true);
        // Pressing the real OK button, rather than calling accept, also covers the dialog's own
        // button connections.
        QTest::mouseClick(f->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QTest::mouseClick(condicional, Qt::LeftButton, {}, QPoint(8, condicional->height() / 2));
    EXPECT_EQ(oferecidos, (QStringList{"Bomba", "Valvula"})) << "meshes only, sorted";
    EXPECT_EQ(c->Documento().ObterTransicao(0)->Tipo(), TransicaoCondicional);
    EXPECT_EQ(c->Documento().ObterTransicao(0)->ObjetosParaTexto(), "Valvula");
    EXPECT_TRUE(p->ProjetoModificado());
    // Cancelled: the kind stays conditional, the parts as they were; the chosen ones come selected.
    QStringList selecionados;
    QuandoAbrir([&](QDialog* d) {
        auto* f = qobject_cast<FormListaObjetosTransicao*>(d);
        for (const QListWidgetItem* i : f->Lista()->selectedItems())
            selecionados << i->text();
        // Bomba is selected as well before cancelling, so a dialog that wrote its selection at
        // once would show up in the stored parts below.
        f->Lista()->item(0)->setSelected(true);
        d->reject();
    });
    // The button is already checked, and Qt emits clicked but not toggled for such a click. The
    // dialog must open from the click, or the parts could not be edited a second time.
    QTest::mouseClick(condicional, Qt::LeftButton, {}, QPoint(8, condicional->height() / 2));
    EXPECT_EQ(selecionados, QStringList{"Valvula"});
    EXPECT_EQ(c->Documento().ObterTransicao(0)->ObjetosParaTexto(), "Valvula");
    EXPECT_EQ(c->Documento().ObterTransicao(0)->Tipo(), TransicaoCondicional);
}

// Covers a group from its creation by command to its removal with its descendants, where the
// scene, the document's records and the rows of a step must agree afterwards.
TEST_F(PainelProjeto, ComandosDeObjetos)
{
    AcaoJanela("actionAdicionarAgrupador")->trigger();
    ASSERT_EQ(cena->ObjetosDoTipo(ObjetoCena::Grupo).size(), 1u);
    const std::string grupo = cena->ObjetosDoTipo(ObjetoCena::Grupo)[0]->Nome();
    // The command also writes the group's default starting records into the first step.
    EXPECT_EQ(Inicial(0, Escala, grupo), "ESCALA_OBJETO&&1 1 1");
    EXPECT_TRUE(p->ProjetoModificado());
    Peca("Filho", Ogre::Vector3::ZERO)->MudarPai(grupo, true);
    Peca("Outro", Ogre::Vector3::ZERO);
    NovoPasso("B");
    // Both markers go into the second step, the current one. Filho's must disappear with its
    // group, while Outro is the control that must stay.
    p->AdicionarMarcadorPainel(11, "Filho", "DELAY_CONTORNO&&1", false);
    p->AdicionarMarcadorPainel(11, "Outro", "DELAY_CONTORNO&&1", false);

    pivo->Selecionar(cena->ObjetoPorNome(grupo), false, true, true);
    AcaoJanela("actionRetirarSelecaoObjetos")->trigger();
    EXPECT_TRUE(pivo->Selecao().empty());

    // "Não" keeps them; "Sim" takes the group, its child, their records and rows.
    pivo->Selecionar(cena->ObjetoPorNome(grupo), false, true, true);
    gravador.escolhas << 1;
    AcaoJanela("actionRemoverObjeto")->trigger();
    EXPECT_NE(cena->ObjetoPorNome("Filho"), nullptr);
    EXPECT_EQ(gravador.registros.last().titulo, "Remoção de objeto.");
    gravador.escolhas << 0;
    AcaoJanela("actionRemoverObjeto")->trigger();
    // Only the group was selected, so the child's disappearance shows that removal goes down
    // through the hierarchy.
    EXPECT_EQ(cena->ObjetoPorNome("Filho"), nullptr);
    EXPECT_EQ(cena->ObjetoPorNome(grupo), nullptr);
    EXPECT_EQ(Inicial(0, Posicao, "Filho"), "-");
    EXPECT_EQ(p->TabelaPasso(1)->ProcurarLinha("Filho"), nullptr);
    EXPECT_NE(p->TabelaPasso(1)->ProcurarLinha("Outro"), nullptr);
    EXPECT_EQ(Animacoes(1, Contorno).find("Filho"), std::string::npos);
}

// Setting, action and mode can each be changed on their own path, so the tests compare them after
// every change.
TEST_F(PainelProjeto, AcoesDeModoEDeCarregamento)
{
    // The loading-refresh setting and its action agree from the start.
    EXPECT_FALSE(AcaoJanela("actionAtualizarCarregamento")->isChecked());
    EXPECT_FALSE(Janela()->AtualizarDuranteCarregamento());
    AcaoJanela("actionAtualizarCarregamento")->trigger();
    EXPECT_TRUE(Janela()->AtualizarDuranteCarregamento());
    AcaoJanela("actionAtualizarCarregamento")->trigger();
    EXPECT_FALSE(Janela()->AtualizarDuranteCarregamento());

    // The exclusive flag is held by both the panel and the controller, so turning it off must
    // reach the two of them. Choosing a mode afterwards sets it again.
    Janela()->on_actionExibirPopupQt_triggered(false);
    EXPECT_FALSE(p->Exclusivos());
    EXPECT_FALSE(c->Exclusivos());
    AcaoJanela("actionAutomatico")->trigger();
    EXPECT_EQ(Janela()->Sessao()->ModoAtual(), 2);
    EXPECT_TRUE(p->Exclusivos());
    EXPECT_TRUE(Janela()->Sessao()->AvancoAutomatico());
    // The report opens from its command only in the free mode.
    Janela()->on_actionSalvarRelatorioAvaliacao_triggered();
    // The report object exists in every mode, so its visibility is what tells that the command did
    // nothing here.
    EXPECT_FALSE(Janela()->Sessao()->Relatorio()->isVisible());
    AcaoJanela("actionLivre")->trigger();
    bool aberto = false;
    QuandoAbrir([&](QDialog* d) {
        aberto = d == Janela()->Sessao()->Relatorio();
        d->reject();
    });
    Janela()->on_actionSalvarRelatorioAvaliacao_triggered();
    EXPECT_TRUE(aberto);
}

// ---- initial states

TEST_F(PainelProjeto, ColarComESemIsolar)
{
    // Step 2 starts A at 1 0 0, and step 4 starts it at 3 0 0 and moves it to 6 0 0. Step 3 has no
    // record, so it takes its start from before; that is what isolating protects when step 4 is
    // pasted onto step 2.
    Peca("A", Ogre::Vector3::ZERO);
    NovoPasso("B");
    NovoPasso("C");
    NovoPasso("D");
    c->Documento().ObterPasso(1)->Marcadores().AdicionarEstadoInicial("A", "POSICAO_OBJETO&&1 0 0", Posicao);
    c->Documento().ObterPasso(3)->Marcadores().AdicionarEstadoInicial("A", "POSICAO_OBJETO&&3 0 0", Posicao);
    c->Documento().ObterPasso(3)->Marcadores().AdicionarAnimacao(
        "A", "TRANSLACAO_OBJETO&&3 0 0**6 0 0" + S + "TEMPO_TRANSLACAO_OBJETO&&0**2", Posicao);
    c->Documento().ObterPasso(3)->DefinirDuracao(4);
    for (bool isolar : {true, false}) {
        SCOPED_TRACE(isolar);
        // The paste of the previous round is undone: step 2 loses its copied animation and gets 1
        // 0 0 back, and step 3 loses the record that isolating wrote. Otherwise the second round
        // would find that record and look isolated.
        c->Documento().ObterPasso(1)->Marcadores().EsvaziarAnimacoes();
        c->Documento().ObterPasso(1)->Marcadores().AdicionarEstadoInicial("A", "POSICAO_OBJETO&&1 0 0", Posicao);
        c->Documento().ObterPasso(2)->Marcadores().RemoverInicial(Posicao, "A");
        p->MostrarPasso(1);
        gravador.textos << "4-D";
        gravador.respostas << (isolar ? QMessageBox::Yes : QMessageBox::No);
        Janela()->on_actionColarPasso_triggered();
        EXPECT_EQ(gravador.itensOferecidos, (QStringList{"2-B", "3-C", "4-D"}));
        EXPECT_EQ(Inicial(1, Posicao, "A"), "POSICAO_OBJETO&&3 0 0");
        EXPECT_EQ(Animacoes(1, Posicao), Animacoes(3, Posicao));
        EXPECT_DOUBLE_EQ(c->Documento().ObterPasso(1)->Duracao(), 4.0);
        // The records were written directly into the document, so the two markers prove that the
        // paste also rebuilt the target step's table.
        EXPECT_EQ(p->TabelaPasso(1)->ProcurarLinha("A")->MarcadoresTipo(1).size(), 2u);
        // The next step keeps its start only when isolated.
        EXPECT_EQ(Inicial(2, Posicao, "A"), isolar ? "POSICAO_OBJETO&&1 0 0" : "-");
        // The lookup takes step 3's own record or else the nearest one before it: isolated, its
        // own 1 0 0; not isolated, the 3 0 0 just pasted into step 2.
        EXPECT_EQ(Propriedades::ObterValorExato(c->Documento().BuscarInicialAnterior(2, Posicao, "A")->Props(), "POSICAO_OBJETO"),
                  isolar ? "1 0 0" : "3 0 0");
    }
    // Onto itself, or from the first step: nothing.
    const std::string antes = Animacoes(1, Posicao);
    // Steps are numbered from 0 here. Step 1 is the current one, hence a paste onto itself, and 0
    // is the first step, which the command's list does not offer either.
    p->ColarPasso(1, false);
    p->ColarPasso(0, false);
    EXPECT_EQ(Animacoes(1, Posicao), antes);
}

// Inverting reverses the order of the values and leaves the list of times as it is: 3 0 0 now
// stands at 0, 1 0 0 at 1 and 0 0 0 at 3.
TEST_F(PainelProjeto, InverterTranslacaoDeTresChaves)
{
    Peca("A", Ogre::Vector3::ZERO);
    c->Documento().ObterPasso(0)->Marcadores().AdicionarAnimacao(
        "A", "TRANSLACAO_OBJETO&&0 0 0**1 0 0**3 0 0" + S + "TEMPO_TRANSLACAO_OBJETO&&0**1**3", Posicao);
    // The animation was written straight into the document, so the table is loaded from it before
    // the command runs.
    p->TabelaAtual()->CarregarPasso(c->Documento(), 0);
    Janela()->on_actionInverterPasso_triggered();
    EXPECT_EQ(ValorAnimacao(0, Posicao, "A", "TRANSLACAO_OBJETO"), "3 0 0**1 0 0**0 0 0");
    EXPECT_EQ(ValorAnimacao(0, Posicao, "A", "TEMPO_TRANSLACAO_OBJETO"), "0**1**3");
    // The starting state must match the new first key, so it becomes the old last value, 3 0 0,
    // with the isolating field written as false.
    EXPECT_EQ(Inicial(0, Posicao, "A"), "POSICAO_OBJETO&&3 0 0" + S + "ISOLAR_TRANSFORMACAO_TRANSLACAO&&false");
    EXPECT_EQ(p->TabelaAtual()->ProcurarLinha("A")->MarcadoresTipo(1).size(), 3u);
    EXPECT_TRUE(p->ProjetoModificado());
}

// Only differences from what earlier steps already state are written. Saving again with nothing
// moved must therefore leave the same records.
TEST_F(PainelProjeto, GuardarEstadoDuasVezesNaoEscreveNadaNovo)
{
    ObjetoCena* a = Peca("A", Ogre::Vector3::ZERO);
    Peca("B", Ogre::Vector3::ZERO);
    p->SalvarEstadoInicial();  // the first step takes everything as it is now
    NovoPasso("B");
    a->DefinirPosicao(Ogre::Vector3(2, 0, 0), false);
    Janela()->on_actionSalvarEstadoInicial_triggered();
    // A reference into the document, so the readings after the second save see its result.
    const MarcadoresPasso& m = c->Documento().ObterPasso(1)->Marcadores();
    EXPECT_EQ(Inicial(1, Posicao, "A"), "POSICAO_OBJETO&&2 0 0");
    EXPECT_EQ(Inicial(1, Posicao, "B"), "-") << "unchanged objects get no record";
    const int registros = m.NumeroIniciais();
    std::string textos;
    // The lists of the kinds are joined into one text, so a changed value or order shows even when
    // the number of records stays the same.
    for (TipoMarcador t : kOrdemIniciaisSalvar)
        textos += m.ListaParaTexto(MarcadoresPasso::Iniciais, t);
    p->SalvarEstadoInicial();
    std::string depois;
    for (TipoMarcador t : kOrdemIniciaisSalvar)
        depois += m.ListaParaTexto(MarcadoresPasso::Iniciais, t);
    EXPECT_EQ(m.NumeroIniciais(), registros);
    EXPECT_EQ(depois, textos);
}

TEST_F(PainelProjeto, EstadoDeGrupoFixaOsDescendentes)
{
    ObjetoCena* g = cena->AdicionarGrupo("G");
    // The group was added through the scene and not by the panel's command, so its default records
    // are written here.
    c->Documento().AdicionarRegistrosPadrao("G");
    Peca("A", Ogre::Vector3(1, 0, 0));
    cena->ObjetoPorNome("A")->MudarPai("G", true);
    p->SalvarEstadoInicial();
    NovoPasso("B");
    // The group's scale changes; its child's own scale does not, yet it is pinned.
    g->DefinirEscala(Ogre::Vector3(2, 2, 2));
    p->SalvarEstadoInicial();
    EXPECT_EQ(Inicial(1, Escala, "G"), "ESCALA_OBJETO&&2 2 2");
    EXPECT_EQ(Inicial(1, Escala, "A"), "ESCALA_OBJETO&&1 1 1") << "the child's latest record is pinned";
    // Only the changed kind is pinned in the child. Its position gets no new record.
    EXPECT_EQ(Inicial(1, Posicao, "A"), "-");
    // The group's record stands before its child's.
    const MarcadoresPasso& m = c->Documento().ObterPasso(1)->Marcadores();
    // The two records are known to exist from the checks above, so a leftover -1 cannot pass for a
    // correct order.
    int ig = -1, ia = -1;
    for (int i = 0; i < m.NumeroIniciais(); ++i) {
        if (m.Inicial(i)->Tipo() == Escala && m.Inicial(i)->Nome() == "G")
            ig = i;
        if (m.Inicial(i)->Tipo() == Escala && m.Inicial(i)->Nome() == "A")
            ia = i;
    }
    EXPECT_LT(ig, ia);
}

// ---- files

class ArquivosPainel : public PainelProjeto, public PastaTeste {
protected:
    // Gives each object as "name<parent", for example "Filho<Pai", or "Tampa<" for one without a
    // parent. The pivot is left out because it is not part of the lesson, and sorting makes the
    // comparison independent of the scene's order.
    QStringList Objetos() const
    {
        QStringList r;
        for (const ObjetoCena* o : cena->Objetos())
            if (o->Tipo() != ObjetoCena::Pivo)
                r << QString::fromLatin1(o->Nome().c_str()) + "<" +
                         (o->Pai() ? QString::fromLatin1(o->Pai()->Nome().c_str()) : QString());
        r.sort();
        return r;
    }
    // Everything a part is in the lesson but its placement (which the steps' records
    // hold, and playing changes): kind, mesh or template, parent, description.
    QStringList PecasCompletas() const
    {
        QStringList r;
        for (const ObjetoCena* o : cena->Objetos())
            if (o->Tipo() != ObjetoCena::Pivo)
                r << QString::fromLatin1((o->Nome() + "|" + std::to_string(o->Tipo()) + "|" + o->NomeMalha() + "|" +
                                          o->ModeloParticula() + "|" + (o->Pai() ? o->Pai()->Nome() : "") + "|" +
                                          o->Descricao())
                                             .c_str());
        r.sort();
        return r;
    }
    // Every list of every step, with labels, durations and transitions.
    std::string Projeto() const
    {
        // The lists are joined without sorting, so two projects match only if their records also
        // stand in the same order. Background, sky and objects are not included and need their own
        // checks.
        std::string r;
        for (int i = 0; i < c->Documento().NumeroPassos(); ++i) {
            const MarcadoresPasso& m = c->Documento().ObterPasso(i)->Marcadores();
            r += p->RotuloPasso(i) + "|" + std::to_string(c->Documento().ObterPasso(i)->Duracao()) + "|" +
                 std::to_string(c->Documento().ObterTransicao(i)->Tipo()) + "|" + c->Documento().ObterTransicao(i)->ObjetosParaTexto() + "\n";
            for (TipoMarcador t : kOrdemAnimacoesSalvar)
                r += m.ListaParaTexto(MarcadoresPasso::Animacoes, t) + "\n";
            for (TipoMarcador t : kOrdemIniciaisSalvar)
                r += m.ListaParaTexto(MarcadoresPasso::Iniciais, t) + "\n";
        }
        return r;
    }
};

// Puts a group, a child, accented descriptions, a particle, a conditional transition, a narration
// and the view settings into one project. It must come back the same after a save, a new project
// and an open.
TEST_F(ArquivosPainel, SalvarNovoAbrirDevolveOMesmoProjeto)
{
    ObjetoCena* g = cena->AdicionarGrupo("Bomba");
    c->Documento().AdicionarRegistrosPadrao("Bomba");
    Peca("Tampa", Ogre::Vector3(1, 2, 3))->MudarPai("Bomba", true);
    Peca("Motor", Ogre::Vector3(-4, 0, 0))->DefinirDescricao("Motor de indu\xE7\xE3o, 5 cv");
    cena->AdicionarParticula("Jato", "Jato", "Bomba", "Sai pelo bocal", Ogre::Vector3(0, 2, 0));
    c->Documento().AdicionarRegistrosPadrao("Jato", Ogre::Vector3(0, 2, 0));
    // The group moves after its default records were written, so the save of the starting state on
    // the next line has to pick up the new position.
    g->DefinirPosicao(Ogre::Vector3(0, 1, 0), false);
    p->SalvarEstadoInicial();
    p->AdicionarMarcadorPainel(1, "Motor", Translacao("0 0 5", 3), false);
    NovoPasso("Abrir a válvula");
    c->Documento().ObterTransicao(1)->TextoParaObjetos("Tampa**Motor");
    c->Documento().ObterTransicao(1)->DefinirTipo(TransicaoCondicional);
    p->AdicionarMarcadorPainel(12, "", "SOM_NARRACAO&&fala.wav" + S + "DELAY_SOM_NARRACAO&&1" + S +
                                           "TEMPO_SOM_NARRACAO&&2", false);
    camera->DefinirCorFundo(Ogre::ColourValue(0.1f, 0.2f, 0.4f, 1));
    // setChecked changes the action without emitting triggered, so the scene is told separately in
    // the next line.
    AcaoJanela("actionExibirCeu")->setChecked(true);
    cena->MostrarCeu(true);
    // Both snapshots are taken before the save, so a save that altered the open project would also
    // show in the final comparison.
    const std::string antes = Projeto();
    const QStringList objetosAntes = PecasCompletas();

    gravador.arquivos << Caminho("licao.kzt");
    Janela()->on_actionSalvarProjeto_triggered();  // never saved: asks where
    EXPECT_FALSE(Janela()->ProjetoModificado());
    EXPECT_EQ(Janela()->windowTitle(), "Quorvane - licao - " + Caminho("licao.kzt"));

    // The project was just saved, so it is unmodified and must be replaced without a question.
    AcaoJanela("actionNovoProjeto")->trigger();
    EXPECT_TRUE(gravador.registros.isEmpty()) << "nothing to save, nothing asked";
    EXPECT_EQ(Janela()->windowTitle(), "Quorvane");
    EXPECT_EQ(Entradas(), QStringList{"1-Passo 1"});
    EXPECT_TRUE(Objetos().isEmpty());
    EXPECT_FALSE(cena->CeuVisivel());

    gravador.arquivos << Caminho("licao.kzt");
    AcaoJanela("actionAbrirProjeto")->trigger();
    EXPECT_TRUE(gravador.registros.isEmpty());
    EXPECT_EQ(Projeto(), antes);
    // Joined into one text, so a failure prints both sides whole.
    EXPECT_EQ(PecasCompletas().join("\n").toStdString(), objetosAntes.join("\n").toStdString())
        << "every part whole, its description too";
    EXPECT_EQ(Entradas(), (QStringList{"1-Passo 1", "2-Abrir a válvula"}));
    // The colour is compared exactly, so the file has to hold enough digits to give back the same
    // floats.
    EXPECT_EQ(camera->CorFundo(), Ogre::ColourValue(0.1f, 0.2f, 0.4f, 1));
    EXPECT_TRUE(cena->CeuVisivel());
    EXPECT_TRUE(AcaoJanela("actionExibirCeu")->isChecked());
    EXPECT_EQ(p->NomeProjeto(), "licao");
    EXPECT_EQ(Janela()->windowTitle(), "Quorvane - licao - " + Caminho("licao.kzt"));
    EXPECT_FALSE(Janela()->ProjetoModificado());
    EXPECT_EQ(c->Documento().IndicePassoAtual(), 0) << "the first step is shown";
    // Two markers each: Motor has the fixed key and the one at 3 seconds, and the narration has
    // its start and its end.
    EXPECT_EQ(p->TabelaPasso(0)->ProcurarLinha("Motor")->MarcadoresTipo(1).size(), 2u);
    EXPECT_EQ(p->TabelaPasso(1)->LinhaPasso()->MarcadoresTipo(12).size(), 2u);
    EXPECT_TRUE(Widget<QRadioButton>("radioButtonNormal")->isChecked());
    // The loading window counted every removal, object and step, and is gone.
    EXPECT_EQ(p->BarraCarregamento()->value(), p->BarraCarregamento()->maximum());
    // Of these terms, 4 is the number of objects in the file and 2 the number of its steps.
    EXPECT_EQ(p->BarraCarregamento()->maximum(), 1 + 4 + 2 + 3);
    EXPECT_FALSE(p->JanelaCarregamento()->isVisible());
}

// Covers a document cut off in the middle, a path that does not exist and well-formed XML with
// another root. Reading and checking have to finish before anything of the open project is
// cleared.
TEST_F(ArquivosPainel, ArquivoIlegivelMantemOProjetoAberto)
{
    Peca("Tampa", Ogre::Vector3::ZERO);
    NovoPasso("B");
    const std::string antes = Projeto();
    for (const QString& arquivo : {Escrever("quebrado.kzt", "<xml><PROJETO><OBJETOS>"), Caminho("nao_existe.kzt"),
                                   Escrever("outro.kzt", "<lista/>")}) {
        SCOPED_TRACE(arquivo.toStdString());
        gravador.registros.clear();
        // An empty result is how opening reports failure; on success it returns the path.
        EXPECT_TRUE(p->AbrirProjeto(arquivo).isEmpty());
        ASSERT_EQ(gravador.registros.size(), 1);
        EXPECT_EQ(gravador.registros[0].titulo, "Abrir projeto");
        EXPECT_TRUE(gravador.registros[0].texto.contains(arquivo));
        EXPECT_TRUE(gravador.registros[0].texto.contains("O projeto aberto não foi alterado."));
        EXPECT_EQ(Projeto(), antes);
        EXPECT_EQ(Objetos(), QStringList{"Tampa<"});
        EXPECT_EQ(Entradas(), (QStringList{"1-Passo 1", "2-B"}));
    }
}

TEST_F(ArquivosPainel, SalvarQueFalhaAvisaEMantemModificado)
{
    p->AdicionarAgrupador();
    ASSERT_TRUE(p->ProjetoModificado());
    // The folder in the path does not exist and is not created. The modified mark must stay, so
    // that a later close or open still asks.
    EXPECT_FALSE(p->SalvarProjeto(Caminho("nao/existe/licao.kzt")));
    ASSERT_EQ(gravador.registros.size(), 1);
    EXPECT_EQ(gravador.registros[0].titulo, "Salvar projeto");
    EXPECT_TRUE(p->ProjetoModificado());
    EXPECT_FALSE(QFile::exists(Caminho("nao/existe/licao.kzt")));
}

TEST_F(ArquivosPainel, NovoEAbrirPerguntamAntesDePerderTrabalho)
{
    Peca("Tampa", Ogre::Vector3::ZERO);
    // Marked by hand, so that the question does not depend on which way of adding a part counts as
    // an edit.
    p->DefinirModificado(true);
    gravador.respostas << QMessageBox::Cancel;
    AcaoJanela("actionNovoProjeto")->trigger();
    ASSERT_EQ(gravador.registros.size(), 1);
    EXPECT_EQ(gravador.registros[0].titulo, "Projeto modificado");
    EXPECT_EQ(Objetos(), QStringList{"Tampa<"});
    // No file is queued, since cancelling has to end the command before it asks which one to open.
    gravador.respostas << QMessageBox::Cancel;
    AcaoJanela("actionAbrirProjeto")->trigger();
    EXPECT_EQ(Objetos(), QStringList{"Tampa<"});
    // Yes saves first (where to: asked), then the new project comes.
    gravador.respostas << QMessageBox::Yes;
    gravador.arquivos << Caminho("antes.kzt");
    AcaoJanela("actionNovoProjeto")->trigger();
    EXPECT_TRUE(QFile::exists(Caminho("antes.kzt")));
    EXPECT_TRUE(Objetos().isEmpty());
}

// A and B are each other's parent and C is its own, so those three open without parents. Filho is
// listed before Pai and must still be attached to it. The empty step list gives one default step,
// and the euro sign in the description has no Latin-1 byte.
TEST_F(ArquivosPainel, EntradasRuinsAbremComAvisoUnico)
{
    // Parents in a loop, a parent listed after its child, a file without steps, and text
    // the 8-bit encoding cannot hold.
    const QByteArray xml =
        "<xml><PROJETO><CONFIGURACAO><NOME>ruim</NOME><CORFUNDO>0 0 1 1</CORFUNDO><CEU>true</CEU></CONFIGURACAO>"
        "<OBJETOS>"
        "<A><NOME>A</NOME><TIPO>MESH</TIPO><MESH>CaixaGrupo.mesh</MESH><PAI>B</PAI></A>"
        "<B><NOME>B</NOME><TIPO>grupo</TIPO><PAI>A</PAI></B>"
        "<C><NOME>C</NOME><TIPO>GRUPO</TIPO><PAI>C</PAI></C>"
        "<Filho><NOME>Filho</NOME><TIPO>MESH</TIPO><MESH>CaixaGrupo.mesh</MESH><PAI>Pai</PAI>"
        "<DESCRICAO>\xE2\x82\xAC 5</DESCRICAO></Filho>"
        "<Pai><NOME>Pai</NOME><TIPO>GRUPO</TIPO><POSX>1</POSX></Pai>"
        "</OBJETOS><PASSOS/></PROJETO></xml>";
    // The problems are reported but do not stop the opening, so the result is the path and not
    // empty.
    EXPECT_FALSE(p->AbrirProjeto(Escrever("ruim.kzt", xml)).isEmpty());
    ASSERT_EQ(gravador.registros.size(), 1) << "one warning";
    const QString aviso = gravador.registros[0].texto;
    EXPECT_EQ(gravador.registros[0].titulo, "Abrir projeto");
    EXPECT_TRUE(aviso.contains("A, B, C")) << aviso.toStdString();
    EXPECT_TRUE(aviso.contains("DESCRICAO")) << aviso.toStdString();
    EXPECT_EQ(Objetos(), (QStringList{"A<", "B<", "C<", "Filho<Pai", "Pai<"}));
    EXPECT_EQ(camera->CorFundo(), Ogre::ColourValue(0, 0, 1, 1));
    EXPECT_TRUE(cena->CeuVisivel());
    EXPECT_EQ(Entradas(), QStringList{"1-Passo 1"});
    // Pai has only POSX, so the missing coordinates read as 0. Without steps in the file, the
    // object's own transformation becomes its starting record in the default step.
    EXPECT_EQ(Inicial(0, Posicao, "Pai"), "POSICAO_OBJETO&&1 0 0");
}

// A and B already exist at x = 0 and the list has them at 7, which tells a kept object from a
// replaced one. N is listed before its parent G, and both are new.
TEST_F(ArquivosPainel, ListaDeObjetosComDuplicadosNaoParaTodos)
{
    Peca("A", Ogre::Vector3::ZERO);
    Peca("B", Ogre::Vector3::ZERO);
    const QString lista = Escrever(
        "lista.xml", "<lista><A><NOME>A</NOME><TIPO>MESH</TIPO><MESH>CaixaGrupo.mesh</MESH><POSX>7</POSX></A>"
                     "<B><NOME>B</NOME><TIPO>MESH</TIPO><MESH>CaixaGrupo.mesh</MESH><POSX>7</POSX></B>"
                     "<N><NOME>N</NOME><TIPO>MESH</TIPO><MESH>CaixaGrupo.mesh</MESH><PAI>G</PAI></N>"
                     "<G><NOME>G</NOME><TIPO>GRUPO</TIPO></G></lista>");
    // The picker lists them as a tree under their parents.
    FormListaObjetosCarregamento* f = Janela()->DialogoListaObjetos();
    ASSERT_TRUE(f->Carregar(lista));
    // A, B and G are at the top level, and N hangs under G although the file lists it first.
    ASSERT_EQ(f->Arvore()->topLevelItemCount(), 3);
    EXPECT_EQ(f->Arvore()->topLevelItem(2)->text(0), "G");
    EXPECT_EQ(f->Arvore()->topLevelItem(2)->child(0)->text(0), "N");

    gravador.arquivos << lista;
    gravador.respostas << QMessageBox::NoToAll;
    // Selects the children too, because the iterator walks the whole tree and not just the top
    // level.
    QuandoAbrir([](QDialog* d) {
        auto* a = qobject_cast<FormListaObjetosCarregamento*>(d);
        ASSERT_NE(a, nullptr);
        for (QTreeWidgetItemIterator it(a->Arvore()); *it; ++it)
            (*it)->setSelected(true);
        d->accept();
    });
    AcaoJanela("actionAdicionarListaObjetos")->trigger();
    ASSERT_EQ(gravador.registros.size(), 1) << "asked once";
    EXPECT_EQ(gravador.registros[0].titulo, "Objeto duplicado");
    EXPECT_EQ(gravador.registros[0].texto, "Um objeto com o nome A já existe.\nDeseja substituir o objeto existente?");
    // Refusing the duplicates must not end the import: N and G still arrive, with N under G.
    EXPECT_EQ(Objetos(), (QStringList{"A<", "B<", "G<", "N<G"}));
    EXPECT_EQ(cena->ObjetoPorNome("A")->No()->getPosition().x, 0) << "kept";
    EXPECT_EQ(Inicial(0, Posicao, "N"), "POSICAO_OBJETO&&0 0 0");

    // Yes to all replaces both, asking once.
    gravador.registros.clear();
    gravador.respostas << QMessageBox::YesToAll;
    // Only the named objects are taken, so N and G, which exist by now, are not part of this
    // round.
    p->AdicionarListaObjetos(lista, {"A", "B"});
    EXPECT_EQ(gravador.registros.size(), 1);
    EXPECT_EQ(cena->ObjetoPorNome("B")->No()->getPosition().x, 7);
    EXPECT_EQ(Inicial(0, Posicao, "B"), "POSICAO_OBJETO&&7 0 0");
}


// The entity shows a substitute mesh while the part remembers the name from the file. Saving must
// write the remembered name, or opening the lesson where the mesh is absent and saving it would
// lose the reference.
TEST_F(ArquivosPainel, MalhaAusenteAbreComSubstituta)
{
    const QString arquivo = Escrever(
        "ausente.kzt", "<xml><PROJETO><CONFIGURACAO><NOME>a</NOME></CONFIGURACAO><OBJETOS>"
                       "<Rotor><NOME>Rotor</NOME><TIPO>MESH</TIPO><MESH>Rotor_que_falta.mesh</MESH></Rotor>"
                       "</OBJETOS><PASSOS><PASSO_0><NOME>Um</NOME><DURACAO>5</DURACAO></PASSO_0></PASSOS>"
                       "</PROJETO></xml>");
    EXPECT_EQ(p->AbrirProjeto(arquivo), arquivo);
    ASSERT_EQ(gravador.registros.size(), 1);
    EXPECT_EQ(gravador.registros[0].titulo, "Erro de nome");
    ObjetoCena* rotor = cena->ObjetoPorNome("Rotor");
    ASSERT_NE(rotor, nullptr);
    EXPECT_EQ(rotor->Entidade()->getMesh()->getName(), "CaixaGrupo.mesh");
    // Nothing of it is lost on the next save.
    ASSERT_TRUE(p->SalvarProjeto(Caminho("de_novo.kzt")));
    QFile f(Caminho("de_novo.kzt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("<MESH>Rotor_que_falta.mesh</MESH>"));
}

TEST_F(ArquivosPainel, CarregamentoMostraOProgresso)
{
    Peca("Tampa", Ogre::Vector3::ZERO);
    ASSERT_TRUE(p->SalvarProjeto(Caminho("p.kzt")));
    QStringList estados;
    bool janelaVisivel = false;
    // Each step is announced while the window is up (the loader lets events through there,
    // here at every announcement).
    p->DefinirIntervaloProgresso(0);
    // A timer with interval 0 fires whenever events are processed, so it samples the status text
    // during the otherwise blocking load. Repeated texts are skipped.
    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        janelaVisivel = janelaVisivel || p->JanelaCarregamento()->isVisible();
        const QString s = p->StatusCarregamento()->text();
        if (estados.isEmpty() || estados.last() != s)
            estados << s;
    });
    relogio.start(0);
    p->AbrirProjeto(Caminho("p.kzt"));
    // Stopped before the checks, so nothing shown after the load enters the list.
    relogio.stop();
    EXPECT_TRUE(janelaVisivel);
    EXPECT_TRUE(estados.contains("Carregando passo Passo 1")) << estados.join(" | ").toStdString();
    EXPECT_TRUE(estados.contains("Carregando Tampa")) << estados.join(" | ").toStdString();
    EXPECT_FALSE(p->JanelaCarregamento()->isVisible());
}

// A lesson at the scale of real equipment: 2,000 parts (a chain of nested groups, groups
// of nine, loose parts) and 12 steps. Everything the file holds is what the panel holds,
// timelines are made when first asked for, and the step pictures come after opening
// without moving what the author sees.
TEST_F(ArquivosPainel, LicaoDeDuasMilPecasAbreComoOArquivo)
{
    constexpr int kPecas = 2000, kPassos = 12;
    // The file is built from a separate fake scene and step list, so the expected contents do not
    // come from the panel under test.
    CenaFalsa modelo;
    ListaPassos lista(&modelo);
    DescricaoProjeto d;
    QStringList esperados;
    auto nome = [](int i) { return "Peca_" + std::to_string(i); };
    for (int i = 0; i < kPecas; ++i) {
        // 0..99 a chain, then every tenth a group of the next nine, then loose parts.
        const bool grupo = i < 100 || (i < 1500 && i % 10 == 0);
        // Peca_57 hangs from Peca_56, Peca_120 is a group without a parent, Peca_123 belongs to
        // Peca_120, and Peca_1600 is loose. Parents come before their children here.
        const std::string pai = i == 0 ? "" : i < 100 ? nome(i - 1) : i < 1500 && i % 10 != 0 ? nome(i - i % 10) : "";
        grupo ? modelo.Grupo(nome(i), pai) : modelo.Objeto(nome(i), pai);
        DescricaoObjeto o;
        o.nome = nome(i);
        o.tipo = grupo ? "GRUPO" : "MESH";
        o.mesh = grupo ? "" : "CaixaGrupo.mesh";
        o.pai = pai;
        d.objetos.push_back(o);
        esperados << QString::fromStdString(o.nome + "<" + pai);
    }
    for (int k = 0; k < kPassos; ++k) {
        lista.InserirPasso(k, 2 + k % 3, TransicaoNormal);
        // Only the first step gets default records for every part, placed on a grid 50 wide: part
        // 123 stands at x = 23, z = 2.
        if (k == 0)
            for (int i = 0; i < kPecas; ++i)
                lista.AdicionarRegistrosPadrao(nome(i), Ogre::Vector3(Ogre::Real(i % 50), 0, Ogre::Real(i / 50)));
        MarcadoresPasso& m = lista.ObterPasso(k)->Marcadores();
        for (int j = 0; j < 40; ++j) {
            // Within a step the offsets run up to 39 * 47 = 1833, less than 2000, so the 40 parts
            // are distinct. In the first step j = 1 gives part 47, which is used further down.
            const std::string alvo = nome((k * 131 + j * 47) % kPecas);
            m.AdicionarEstadoInicial(alvo, "POSICAO_OBJETO&&" + std::to_string(j) + " " + std::to_string(k) + " 1",
                                     Posicao);
            // One key at second 1, inside even the shortest 2-second step. Written straight into
            // the records, it gets no fixed first keyframe, hence the single marker expected
            // later.
            m.AdicionarAnimacao(alvo, Translacao("0 " + std::to_string(j) + " 0", 1), Posicao);
        }
    }
    std::vector<std::string> rotulos;
    for (int k = 0; k < kPassos; ++k)
        rotulos.push_back("Passo " + std::to_string(k + 1));
    d.nome = "grande";
    ArquivoProjeto::DescreverPassos(lista, rotulos, d);
    ArquivoProjeto::TransformacoesDoPrimeiroPasso(lista, d);
    const QString arquivo = Caminho("grande.kzt");
    {
        // The inner block destroys the QFile, which flushes and closes it before the panel reads
        // the same path.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ArquivoProjeto::Escrever(d));
    }

    ASSERT_EQ(p->AbrirProjeto(arquivo), arquivo);
    EXPECT_TRUE(gravador.registros.isEmpty());
    esperados.sort();
    EXPECT_EQ(Objetos(), esperados) << "every object with its parent";
    ASSERT_EQ(c->Documento().NumeroPassos(), kPassos);
    for (int k = 0; k < kPassos; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(p->RotuloPasso(k), rotulos[size_t(k)]);
        // The same records of each kind (a group's record may move in front of its
        // children's, as adding it in the program does).
        const MarcadoresPasso& m = c->Documento().ObterPasso(k)->Marcadores();
        // Two backslashes separate the records of a list. They are split and sorted so that only a
        // changed order is tolerated.
        auto registros = [](const std::string& texto) {
            QStringList r = QString::fromLatin1(texto.c_str()).split(QStringLiteral("\\\\"), Qt::SkipEmptyParts);
            r.sort();
            return r;
        };
        // Kinds count from 1 and index the description's arrays directly, so t is used without a
        // shift.
        for (int t = 1; t <= kNumeroTiposMarcador; ++t) {
            const TipoMarcador tipo = TipoMarcador(t);
            for (const auto lista : {MarcadoresPasso::Iniciais, MarcadoresPasso::Animacoes}) {
                const auto& arquivo = lista == MarcadoresPasso::Iniciais ? d.passos[size_t(k)].iniciais
                                                                         : d.passos[size_t(k)].animacoes;
                const QStringList lidos = registros(m.ListaParaTexto(lista, tipo));
                const QStringList escritos = registros(arquivo[size_t(t)]);
                EXPECT_EQ(lidos.size(), escritos.size()) << "kind " << t;
                EXPECT_TRUE(lidos == escritos) << "kind " << t;
            }
        }
    }
    // The last step is shown; its table is there, the others wait until asked for.
    EXPECT_EQ(c->Documento().IndicePassoAtual(), kPassos - 1);
    EXPECT_EQ(p->Paginas()->currentWidget(), p->TabelaCriada(kPassos - 1));
    // TabelaCriada reports whether a table exists without making it, while TabelaPasso below makes
    // it on demand. The order matters: this check has to come first.
    EXPECT_EQ(p->TabelaCriada(0), nullptr);
    const std::string alvo = nome(47);  // has records in the first step
    p->DestacarObjeto(alvo, true, false);
    ConjuntoLinhaTempo* primeira = p->TabelaPasso(0);
    ASSERT_NE(primeira, nullptr);
    ASSERT_NE(primeira->ProcurarLinha(alvo), nullptr);
    EXPECT_EQ(primeira->ProcurarLinha(alvo)->MarcadoresTipo(1).size(), 1u);
    EXPECT_TRUE(primeira->ProcurarLinha(alvo)->Destacado()) << "a table made later shows the highlight";
    // A page made late must still land at its step's index and not at the end of the stack.
    EXPECT_EQ(p->Paginas()->indexOf(primeira), 0);
    p->DestacarObjeto(alvo, false, false);

    // The pictures: none drawn while the lesson opened; then all, with the scene as it was.
    ASSERT_EQ(p->MiniaturasPendentes(), kPassos);
    std::vector<Ogre::Vector3> antes;
    for (const ObjetoCena* o : cena->Objetos())
        antes.push_back(o->No()->getPosition());
    const Ogre::Vector3 cameraAntes = camera->Camera()->getDerivedPosition();
    // While playing, nothing is drawn (the scene is not at a step's start).
    c->AlternarPlayPause(true, true, false);
    c->AlternarPlayPause(true, true, false);
    QTest::qWait(50);
    EXPECT_EQ(p->MiniaturasPendentes(), kPassos);
    // Showing the step again puts it back at its start, which lets the waiting pictures be drawn.
    p->MostrarPasso(kPassos - 1);
    EXPECT_TRUE(EsperarAte([&] { return p->MiniaturasPendentes() == 0; }, 120000)) << p->MiniaturasPendentes();
    std::vector<Ogre::Vector3> depois;
    for (const ObjetoCena* o : cena->Objetos())
        depois.push_back(o->No()->getPosition());
    // Drawing the pictures takes the scene through other steps' states, so positions, camera and
    // current step must be exactly what they were.
    EXPECT_EQ(depois, antes);
    EXPECT_EQ(camera->Camera()->getDerivedPosition(), cameraAntes);
    EXPECT_EQ(c->Documento().IndicePassoAtual(), kPassos - 1);
    // The baseline is rendered at the list's icon size, so the images differ by content and not by
    // dimensions.
    const QImage vazio = QIcon(QStringLiteral(":/nada.png")).pixmap(p->ListaPassos()->iconSize()).toImage();
    for (int k = 0; k < kPassos; ++k)
        EXPECT_NE(p->ListaPassos()->item(k)->icon().pixmap(p->ListaPassos()->iconSize()).toImage(), vazio) << k;
}

TEST_F(ArquivosPainel, JanelaComOProjeto)
{
    Peca("Tampa", Ogre::Vector3::ZERO);
    p->AdicionarMarcadorPainel(1, "Tampa", Translacao("0 5 0", 3), false);
    NovoPasso("Fechar");
    p->AdicionarMarcadorPainel(12, "", "DELAY_SOM_NARRACAO&&1" + S + "TEMPO_SOM_NARRACAO&&4", false);
    painel->DefinirRenderizacaoAtiva(true);
    // Gives the event loop time to draw with rendering switched on before the window is captured.
    QTest::qWait(200);
    const QImage janela = Janela()->grab().toImage();
    janela.save("painel_projeto.png");
    // The step list shows two pictures; the timeline its rows.
    const QRect lista(p->ListaPassos()->mapTo(Janela(), QPoint(0, 0)), p->ListaPassos()->size());
    EXPECT_TRUE(p->ListaPassos()->isVisible());
    EXPECT_TRUE(p->Paginas()->currentWidget()->isVisible());
    EXPECT_GT(lista.width(), 60);
    // The added step is current, so its page is the one in front.
    EXPECT_EQ(p->Paginas()->currentIndex(), 1);
}

} // namespace
