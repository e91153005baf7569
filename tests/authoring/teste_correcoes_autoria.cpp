// Faults that lost an author's work, crashed the program or misled, each met through
// the real window as an author meets it: the edit history at its limit, numbers no
// engine takes, files that are not lessons, steps and their rows, durations, initial
// states carried over, the tree, the text panel of a new project, image saves.
#include "authoring/historico/historicoedicao.h"
#include "authoring/linhatempo/conjuntolinhatempo.h"
#include "authoring/linhatempo/linhatempo.h"
#include "authoring/linhatempo/marcadorlinhatempo.h"
#include "authoring/linhatempo/regualinhatempo.h"
#include "authoring/marcadores/formpopupogre.h"
#include "authoring/marcadores/formtransparenciaobjeto.h"
#include "authoring/projeto/formlistaobjetoscarregamento.h"
#include "base/processos.h"
#include "playback/painelpopup.h"
#include "project/propriedades.h"
#include "scene/cameraframelistener.h"
#include "scene/noframelistener.h"
#include "tests/authoring/objetos_teste.h"
#include "tests/scene/quadros_teste.h"

#include <OgreAnimationState.h>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QImage>
#include <QListWidget>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTreeWidgetItemIterator>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Drives the authoring window through its actions, fields, lists and tree, then checks that the
// widgets, the scene and the project document agree. The fixture restarts the project around a
// test, and a temporary folder takes the files it writes. Dialogs are answered from queues on the
// recorder, so an answer goes in before the action that asks for it, and the recorded titles and
// texts are read afterwards. Expected marker texts join their properties with the two-byte
// separator defined here.
const std::string S = "\xA8\xA8";

// Joins the window fixture with a temporary folder, which is a member of the second base and so is
// removed with the fixture at the end of a test.
class Correcoes : public Objetos, public PastaTeste {
protected:
    // Lists the recorded titles in order, so one comparison checks which dialogs appeared, how
    // many, and that no other did.
    QStringList Titulos() const
    {
        QStringList r;
        for (const Mensagens::Registro& m : gravador.registros)
            r << m.titulo;
        return r;
    }
    // Gives one kind of a step's animations as text, name@@property&&values, with keys parted by
    // **. Tests compare this text before and after an operation to show that nothing in the list
    // was lost or rewritten.
    std::string Animacoes(int passo, TipoMarcador tipo) const
    {
        return c->Documento().ObterPasso(passo)->Marcadores().ListaParaTexto(MarcadoresPasso::Animacoes, tipo);
    }
};

// ---- the edit history at its limit

TEST_F(Correcoes, HistoricoNoLimiteNaoCaiEDesfazCerto)
{
    HistoricoEdicao* h = Janela()->Historico();
    ASSERT_TRUE(pivo->Selecao().empty());
    // A history of twenty: the twenty-fifth change leaves the last twenty.
    p->DefinirLimiteHistorico(20);
    // Change i takes x from i-1 to i. With twenty kept out of twenty-five, the oldest left is
    // change 6, whose value before is 5, and one undo from 25 gives 24.
    for (int i = 1; i <= 25; ++i)
        DigitarNoCampo("doubleSpinBoxCameraX", QString::number(i));
    ASSERT_EQ(h->Entradas().size(), 20u);
    EXPECT_TRUE(h->Entradas().front().valoresAntes.first().startsWith("POSICAO_CAMERA&&5 ")) << "the oldest went";
    AcaoJanela("actionDesfazer")->trigger();
    EXPECT_FLOAT_EQ(camera->NoCamera()->getPosition().x, 24.0f);
    // Framing nothing: no move, and no record left open.
    AcaoJanela("actionAproximarCamera")->trigger();
    EXPECT_EQ(h->Entradas().size(), 20u);
    // The undo left nineteen entries behind the cursor and one ahead. Typing 33 discards the one
    // ahead and appends its own, so the size is twenty again and the cursor rests on the last
    // index, 19.
    DigitarNoCampo("doubleSpinBoxCameraX", "33");
    EXPECT_EQ(h->Entradas().size(), 20u) << "twenty, one undone and dropped, a new one: twenty";
    EXPECT_EQ(h->Cursor(), 19);
    AcaoJanela("actionDesfazer")->trigger();
    EXPECT_FLOAT_EQ(camera->NoCamera()->getPosition().x, 24.0f);
    AcaoJanela("actionRefazer")->trigger();
    EXPECT_FLOAT_EQ(camera->NoCamera()->getPosition().x, 33.0f);

    // A record some caller opened and never closed, then more changes at the limit.
    h->RegistrarCamera(true);
    for (int i = 40; i < 45; ++i)
        DigitarNoCampo("doubleSpinBoxCameraX", QString::number(i));
    // The typed values end at 44, so two undos must pass through 43 and stop at 42. The open
    // record must neither take up an undo nor shift the cursor out of range.
    AcaoJanela("actionDesfazer")->trigger();
    AcaoJanela("actionDesfazer")->trigger();
    EXPECT_FLOAT_EQ(camera->NoCamera()->getPosition().x, 42.0f);
    ASSERT_GE(h->Cursor(), 0);
    EXPECT_LT(h->Cursor(), int(h->Entradas().size()));
    // Puts the class's own limit back so that the twenty used here does not carry over.
    p->DefinirLimiteHistorico(HistoricoEdicao::kLimite);
}

TEST_F(Correcoes, DesfazerPoseAtualizaOPainel)
{
    ObjetoCena* o = cena->AdicionarMesh("Boneco", "Boneco.mesh");
    c->Documento().AdicionarRegistrosPadrao("Boneco");
    pivo->Selecionar(o, false, true, true);
    auto* animacao = W<QComboBox>("comboBoxSkeleton");
    animacao->setCurrentIndex(animacao->findText("Acenar"));
    // Setting the index from code does not emit activated, which Qt keeps for a user's choice, so
    // the signal is invoked by hand for the panel to react.
    QMetaObject::invokeMethod(animacao, "activated", Q_ARG(int, animacao->currentIndex()));
    DigitarNoCampo("doubleSpinBoxSkeleton", "1");
    DigitarNoCampo("doubleSpinBoxSkeleton", "1.5");
    ASSERT_FLOAT_EQ(o->TempoSkeleton(), 1.5f);
    AcaoJanela("actionDesfazer")->trigger();
    EXPECT_FLOAT_EQ(o->TempoSkeleton(), 1.0f);
    EXPECT_DOUBLE_EQ(Campo("doubleSpinBoxSkeleton"), 1.0) << "the panel shows the pose undone to";
    // A spin box reports a value change only when the number differs. Had the field still read 1.5
    // after the undo, typing 1.5 would change nothing and the pose would stay at 1.0.
    DigitarNoCampo("doubleSpinBoxSkeleton", "1.5");
    EXPECT_FLOAT_EQ(o->TempoSkeleton(), 1.5f) << "typing the value again applies it";
}

// ---- numbers no engine takes, files that are not lessons

TEST_F(Correcoes, NumerosNaoFinitosSaoTrocadosEAvisados)
{
    // Object A carries bad numbers in its own fields, while B is sound there and gets them from
    // the step's initial states and animations. 1e39 is a valid double but overflows a float,
    // whose largest value is about 3.4e38. The separator is written as two UTF-8 characters of two
    // bytes here, and is one byte per character once loaded.
    const QByteArray licao =
        "<xml><PROJETO><CONFIGURACAO><NOME>n</NOME><CORFUNDO>nan 0 0 1</CORFUNDO></CONFIGURACAO><OBJETOS>"
        "<A><NOME>A</NOME><TIPO>MESH</TIPO><MESH>CaixaGrupo.mesh</MESH><POSX>nan</POSX><POSY>1e39</POSY>"
        "<POSZ>2</POSZ><ROT>inf 0 0 0</ROT></A>"
        "<B><NOME>B</NOME><TIPO>MESH</TIPO><MESH>CaixaGrupo.mesh</MESH><POSX>1</POSX><POSY>2</POSY>"
        "<POSZ>3</POSZ><ROT>1 0 0 0</ROT></B></OBJETOS><PASSOS><PASSO_0><NOME>Um</NOME><DURACAO>4</DURACAO>"
        "<TRANSICAO>5</TRANSICAO><FADE_IN>-2</FADE_IN><FADE_OUT>NaN</FADE_OUT>"
        "<OBJETOS_POSICAO_INICIAL>B@@POSICAO_OBJETO&amp;&amp;Infinity 0 1e39</OBJETOS_POSICAO_INICIAL>"
        "<OBJETOS_ESCALA_INICIAL>B@@ESCALA_OBJETO&amp;&amp;1 -inf 1</OBJETOS_ESCALA_INICIAL>"
        "<CAMERA_POSICAO_INICIAL>Camera_1@@POSICAO_CAMERA&amp;&amp;nan 5 14\xC2\xA8\xC2\xA8"
        "POSICAO_ALVO&amp;&amp;0 0 0</CAMERA_POSICAO_INICIAL>"
        "<OBJETOS_POSICAO_ANIMACAO>B@@TRANSLACAO_OBJETO&amp;&amp;0 0 0**1e39 0 0\xC2\xA8\xC2\xA8"
        "TEMPO_TRANSLACAO_OBJETO&amp;&amp;0**2</OBJETOS_POSICAO_ANIMACAO>"
        "<OBJETOS_TRANSPARENCIA_ANIMACAO>B@@DELAY_TRANSPARENCIA&amp;&amp;-1\xC2\xA8\xC2\xA8"
        "TEMPO_TRANSPARENCIA&amp;&amp;1\xC2\xA8\xC2\xA8VALOR_DESEJADO_TRANSPARENCIA&amp;&amp;0.5"
        "</OBJETOS_TRANSPARENCIA_ANIMACAO>"
        "<POPUP_OGRE_ANIMACAO>Popup@@TEXTO_POPUP_OGRE&amp;&amp;nan\xC2\xA8\xC2\xA8TEMPO_TRANSICAO_POPUP_OGRE&amp;&amp;-3"
        "</POPUP_OGRE_ANIMACAO></PASSO_0></PASSOS></PROJETO></xml>";
    const QString arquivo = Escrever("numeros.kzt", licao);
    ASSERT_TRUE(Janela()->AbrirArquivoProjeto(arquivo));
    // All the replacements are told in a single dialog, however many there are. Its text must name
    // the object or the step, with the field, so the author can find the value.
    ASSERT_EQ(gravador.registros.size(), 1) << Titulos().join(", ").toStdString();
    const QString aviso = gravador.registros[0].texto;
    for (const char* trecho : {"objeto A, POSX", "objeto A, POSY", "objeto A, ROT", "passo 1, FADE_IN",
                               "passo 1, FADE_OUT", "OBJETOS_POSICAO_INICIAL", "OBJETOS_ESCALA_INICIAL",
                               "CAMERA_POSICAO_INICIAL", "OBJETOS_POSICAO_ANIMACAO", "DELAY_TRANSPARENCIA",
                               "TEMPO_TRANSICAO_POPUP_OGRE"})
        EXPECT_TRUE(aviso.contains(QString::fromLatin1(trecho))) << trecho << "\n" << aviso.toStdString();
    EXPECT_FALSE(aviso.contains("TEXTO_POPUP_OGRE")) << "texts are the author's";

    ObjetoCena* a = cena->ObjetoPorNome("A");
    ASSERT_NE(a, nullptr);
    // Components are replaced one by one: nan and 1e39 become 0 while the good 2 stays.
    EXPECT_EQ(a->No()->getPosition(), Ogre::Vector3(0, 0, 2));
    // A rotation is replaced as a whole, since zeroing only the bad part of inf 0 0 0 would leave
    // a quaternion that describes no rotation.
    EXPECT_EQ(a->No()->getOrientation(), Ogre::Quaternion::IDENTITY);
    // A negative fade and one that is not a number both fall back to 1, not to zero.
    EXPECT_EQ(c->Documento().ObterTransicao(0)->FadeIn(), 1.0);
    EXPECT_EQ(c->Documento().ObterTransicao(0)->FadeOut(), 1.0);
    EXPECT_EQ(Inicial(0, Posicao, "B"), "POSICAO_OBJETO&&0 0 0");
    // Only the overflowing component of the second key changes. The key itself stays, so the list
    // still has two positions for its two times, 0 and 2.
    EXPECT_EQ(Animacoes(0, Posicao), "B@@TRANSLACAO_OBJETO&&0 0 0**0 0 0" + S + "TEMPO_TRANSLACAO_OBJETO&&0**2");
    EXPECT_NE(Animacoes(0, PopupOgre).find("TEXTO_POPUP_OGRE&&nan"), std::string::npos);
    // The negative transition time becomes 0.5, while the popup's text, which happens to read nan,
    // is left as typed.
    EXPECT_NE(Animacoes(0, PopupOgre).find("TEMPO_TRANSICAO_POPUP_OGRE&&0.5"), std::string::npos);

    // Played through, nothing reaches the engine that it cannot take.
    AcaoJanela("actionPlayPause")->trigger();
    // Forty frames of 0.125 make five seconds, more than the step's four, so playback runs past
    // the last keys.
    Quadros(40, 0.125f);
    ObjetoCena* b = cena->ObjetoPorNome("B");
    // The derived position includes what the parents contribute, so a bad value higher in the node
    // tree would show here too.
    for (const Ogre::Vector3& v : {b->No()->_getDerivedPosition(), b->No()->getScale(),
                                   camera->NoCamera()->_getDerivedPosition()})
        EXPECT_FALSE(v.isNaN() || !std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) << v;
}

TEST_F(Correcoes, ValoresDePropriedadeNaoFinitosViramZero)
{
    struct Caso {
        const char* texto;
        Ogre::Vector3 vetor;
    };
    // The first three cases lose only the component that is not finite as a float. -1e30 does fit
    // a float and still becomes zero, so the reader also bounds the magnitude and does not merely
    // test for finiteness.
    for (const Caso& caso : {Caso{"nan 1 2", {0, 1, 2}}, Caso{"1 inf 2", {1, 0, 2}}, Caso{"1 2 1e39", {1, 2, 0}},
                             Caso{"-1e30 2 3", {0, 2, 3}}, Caso{"1 2 3", {1, 2, 3}}}) {
        SCOPED_TRACE(caso.texto);
        EXPECT_EQ(Propriedades::LerVetor(caso.texto), caso.vetor);
    }
    // Four zeros are finite but have no length to normalise, so they too must give the identity.
    for (const char* q : {"nan 0 0 0", "1 inf 0 0", "0 0 0 0"})
        EXPECT_EQ(Propriedades::LerQuaternion(q), Ogre::Quaternion::IDENTITY) << q;
    EXPECT_EQ(Propriedades::LerReal("-inf"), 0.0f);
    EXPECT_EQ(Propriedades::LerReal("2.5"), 2.5f);
}

TEST_F(Correcoes, MalhaVaziaAbreComSubstituta)
{
    const QString arquivo = Escrever(
        "vazia.kzt", "<xml><PROJETO><CONFIGURACAO><NOME>v</NOME></CONFIGURACAO><OBJETOS>"
                     "<Rotor><NOME>Rotor</NOME><TIPO>MESH</TIPO><MESH/></Rotor>"
                     "</OBJETOS><PASSOS><PASSO_0><NOME>Um</NOME><DURACAO>5</DURACAO></PASSO_0></PASSOS>"
                     "</PROJETO></xml>");
    ASSERT_TRUE(Janela()->AbrirArquivoProjeto(arquivo));
    ASSERT_EQ(Titulos(), QStringList{"Erro de nome"});
    ObjetoCena* rotor = cena->ObjetoPorNome("Rotor");
    ASSERT_NE(rotor, nullptr);
    EXPECT_EQ(rotor->Entidade()->getMesh()->getName(), "CaixaGrupo.mesh");
}

TEST_F(Correcoes, SoArquivosComunsEPequenosSaoAbertos)
{
    Peca("Fica", Ogre::Vector3::ZERO);
    p->DefinirModificado(false);
    const QString fifo = Caminho("fila.kzt");
    // Opening a pipe for reading blocks until somebody opens it for writing, and nobody does here.
    // The kind of file therefore has to be checked before it is opened, or the test would hang.
    // /dev/zero is the opposite case: it opens at once and never ends.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString grande = Caminho("grande.kzt");
    {
        QFile f(grande);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(600LL * 1024 * 1024));  // sparse: nothing is written
    }
    for (const QString& arquivo : {QStringLiteral("/dev/zero"), fifo, grande}) {
        SCOPED_TRACE(arquivo.toStdString());
        // Cleared on each turn so that exactly one title is expected, and so that after the loop
        // the first record belongs to the last file, the one refused for its size.
        gravador.registros.clear();
        EXPECT_FALSE(Janela()->AbrirArquivoProjeto(arquivo));
        ASSERT_EQ(Titulos(), QStringList{"Abrir projeto"});
        EXPECT_NE(cena->ObjetoPorNome("Fica"), nullptr) << "the open project stays";
    }
    EXPECT_TRUE(gravador.registros[0].texto.contains("512 MiB")) << gravador.registros[0].texto.toStdString();
}

TEST_F(Correcoes, LimiteDeTamanhoAoSalvarEhUmaFalhaDita)
{
    // Forty parts make the saved text larger than the 4096 bytes allowed below, so the write runs
    // into the limit partway.
    for (int i = 0; i < 40; ++i)
        Peca("Peca" + std::to_string(i), Ogre::Vector3(float(i), 0, 0));
    p->DefinirModificado(true);
    rlimit antes{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &antes), 0);
    rlimit pequeno = antes;
    // Only the soft limit is lowered. A process without privileges cannot raise its hard limit
    // again, so lowering that one would keep the limit on for the rest of the run.
    pequeno.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &pequeno), 0);
    // Passing the limit raises SIGXFSZ, which ends the process by default, so getting an answer at
    // all requires that signal to be handled or ignored. The limit covers the whole process and is
    // lifted right after the save, before any check could write.
    const bool salvo = p->SalvarProjeto(Caminho("limite.kzt"));
    ::setrlimit(RLIMIT_FSIZE, &antes);
    EXPECT_FALSE(salvo) << "still running, and the save said it failed";
    // A failed save leaves three things true: the author is told once, the project still counts as
    // modified, and no partial file stands under the chosen name.
    ASSERT_EQ(Titulos(), QStringList{"Salvar projeto"});
    EXPECT_TRUE(p->ProjetoModificado());
    EXPECT_FALSE(QFile::exists(Caminho("limite.kzt")));
}

TEST_F(Correcoes, SalvarLimpaSobrasDeSalvamentosInterrompidos)
{
    // The accented letters also make the clean-up match names outside ASCII.
    const QString licao = Caminho("li\u00e7\u00e3o.kzt");
    ASSERT_TRUE(p->SalvarProjeto(licao));
    // What a save killed between writing and renaming leaves, and what the author keeps.
    const QString sobraVazia = Escrever("li\u00e7\u00e3o.kzt.QwErTy", "");
    const QString sobraXml = Escrever("li\u00e7\u00e3o.kzt.aBcDeF", "<?xml version=\"1.0\"?><xml/>");
    // This suffix has six letters, just like those of the leftovers, and so does the one on the
    // author's notes. The suffix alone therefore cannot decide what is deleted; the contents have
    // to count as well.
    const QString copia = Escrever("li\u00e7\u00e3o.kzt.backup", "<xml/>");
    const QString outro = Escrever("li\u00e7\u00e3o.kzt.ZzYyXx", "notas do autor");
    ASSERT_TRUE(p->SalvarProjeto(licao));
    EXPECT_FALSE(QFile::exists(sobraVazia));
    EXPECT_FALSE(QFile::exists(sobraXml));
    EXPECT_TRUE(QFile::exists(copia));
    EXPECT_TRUE(QFile::exists(outro));
    // Three files remain: the lesson, the copy and the notes. The count also shows that the second
    // save left no temporary file of its own.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}

// ---- steps: their rows, the one on show, durations, what carries over

TEST_F(Correcoes, PassoComONomeDeUmaPecaGuardaAsDuas)
{
    Peca("Valvula", Ogre::Vector3::ZERO);
    // The step takes the same name as the part, so a lookup by name alone could confuse the step's
    // own row with the row of the part.
    p->NomearPasso("Valvula", 0, false);
    p->AdicionarMarcadorPainel(1, "Valvula", "TRANSLACAO_OBJETO&&2 0 0" + S + "TEMPO_TRANSLACAO_OBJETO&&1", false);
    // An empty object name sends the marker to the step's own row, which is where the popup
    // markers are counted further down.
    p->AdicionarMarcadorPainel(9, "", "DELAY_POPUP_OGRE&&1" + S + "TEXTO_POPUP_OGRE&&a" + S +
                                          "TRANSICAO_POPUP_OGRE&&MOSTRAR", false);
    ASSERT_TRUE(p->SalvarProjeto(Caminho("valvula.kzt")));
    ASSERT_TRUE(Janela()->AbrirArquivoProjeto(Caminho("valvula.kzt")));
    const std::string translacao = Animacoes(0, Posicao);
    ASSERT_NE(translacao.find("Valvula@@"), std::string::npos) << translacao;
    ConjuntoLinhaTempo* t = p->TabelaPasso(0);
    ASSERT_NE(t->ProcurarLinha("Valvula"), nullptr);
    // The lookup by name must give the part's row even though the step's row bears the same name
    // and is also in the table.
    EXPECT_NE(t->ProcurarLinha("Valvula"), t->LinhaPasso());
    EXPECT_EQ(t->ProcurarLinha("Valvula")->MarcadoresTipo(1).size(), 2u);
    const size_t popups = t->LinhaPasso()->MarcadoresTipo(9).size();
    ASSERT_GT(popups, 0u);
    // The table rebuilds the step's lists: the part's markers are still there.
    p->AtualizarPassoDaTabela(0, 0);
    // The whole text is compared, so a marker dropped, doubled or moved to the other row during
    // the rebuild would show.
    EXPECT_EQ(Animacoes(0, Posicao), translacao);
    // Renaming and removing the part leave the step's own row alone.
    cena->AtualizarPainelObjetos();
    Renomear("Valvula", "Registro");
    ASSERT_NE(cena->ObjetoPorNome("Registro"), nullptr);
    EXPECT_EQ(t->LinhaPasso()->Nome(), "Valvula");
    EXPECT_EQ(t->verticalHeaderItem(0)->text(), "Valvula");
    pivo->Selecionar(cena->ObjetoPorNome("Registro"), false, true, true);
    p->RemoverObjetosSelecionados();
    ASSERT_EQ(cena->ObjetoPorNome("Registro"), nullptr);
    EXPECT_EQ(t->LinhaPasso()->MarcadoresTipo(9).size(), popups);
    // With the part gone only the step's own row is left, still holding its popup markers.
    EXPECT_EQ(t->rowCount(), 1);
}

TEST_F(Correcoes, LinhaDaListaEhOPassoMostrado)
{
    ObjetoCena* o = Peca("A", Ogre::Vector3::ZERO);
    for (const char* r : {"Passo 2", "Passo 3"})
        NovoPasso(r);
    // Step i puts the part at x = i, so the part's position tells which step was really applied,
    // independently of the row and the index.
    for (int i = 0; i < 3; ++i)
        c->Documento().ObterPasso(i)->Marcadores().AdicionarEstadoInicial("A", "POSICAO_OBJETO&&" + std::to_string(i) + " 0 0",
                                                             Posicao);
    QListWidget* lista = p->ListaPassos();
    lista->setFocus();
    struct Tecla {
        Qt::Key tecla;
        int passo;
    };
    // Keys that move the row show that step.
    for (const Tecla& t : {Tecla{Qt::Key_Home, 0}, Tecla{Qt::Key_Right, 1}, Tecla{Qt::Key_End, 2},
                           Tecla{Qt::Key_Left, 1}}) {
        SCOPED_TRACE(t.passo);
        QTest::keyClick(lista, t.tecla);
        EXPECT_EQ(lista->currentRow(), t.passo);
        EXPECT_EQ(c->Documento().IndicePassoAtual(), t.passo);
        EXPECT_FLOAT_EQ(o->No()->getPosition().x, float(t.passo));
    }
    // Removing takes the step on show.
    gravador.escolhas << 0;
    AcaoJanela("actionRemoverPasso")->trigger();
    EXPECT_EQ(p->Rotulos(), (QStringList{"Passo 1", "Passo 3"}));
}

TEST_F(Correcoes, ColarETocarAteEscolhemPelaLinha)
{
    ObjetoCena* o = Peca("A", Ogre::Vector3::ZERO);
    // Adding after step 1 twice: two steps labelled "Passo 2".
    NovoPasso("Passo 2");
    p->MostrarPasso(0);
    // A step goes in right after the current one, so this one takes index 1 and pushes the earlier
    // Passo 2 to index 2. Labels can no longer tell the two apart.
    NovoPasso("Passo 2");
    ASSERT_EQ(p->Rotulos(), (QStringList{"Passo 1", "Passo 2", "Passo 2"}));
    // Only the step at index 2 gets this data, so a paste that took the first matching label would
    // copy the step at index 1 onto itself and the comparison would fail.
    c->Documento().ObterPasso(2)->Marcadores().AdicionarEstadoInicial("A", "POSICAO_OBJETO&&7 0 0", Posicao);
    c->Documento().ObterPasso(2)->Marcadores().AdicionarAnimacao(
        "A", "TRANSLACAO_OBJETO&&7 0 0**9 0 0" + S + "TEMPO_TRANSLACAO_OBJETO&&0**1", Posicao);
    p->MostrarPasso(1);
    // The choice carries the one-based number before the label, so 3-Passo 2 means index 2 and,
    // further down, 2-Passo 2 means index 1.
    gravador.textos << "3-Passo 2";
    gravador.respostas << QMessageBox::No;
    Janela()->on_actionColarPasso_triggered();
    EXPECT_EQ(Animacoes(1, Posicao), Animacoes(2, Posicao)) << "the third step's, as chosen";

    for (int i = 0; i < 3; ++i)
        c->Documento().ObterPasso(i)->DefinirDuracao(1);
    p->MostrarPasso(0);
    gravador.textos << "2-Passo 2";
    Janela()->on_actionPlayProgramado_triggered();
    // Forty frames of 0.1 make four seconds, while the three steps last one second each. If the
    // stop point were missed there would be time enough to reach the third step.
    Quadros(40, 0.1f);
    EXPECT_EQ(c->EstadoReproducao(), ControladorProjeto::Parado);
    EXPECT_EQ(c->Documento().IndicePassoAtual(), 1) << "stopped at the end of the second step, not the third";
    static_cast<void>(o);
}

TEST_F(Correcoes, DuracaoSoMudaQuandoDigitada)
{
    // The first duration has three decimals, more than a field may show, and the second step gives
    // none at all while its animation ends at 3. Writing the shown number back would alter such
    // values even though nobody typed.
    const QString arquivo = Escrever(
        "duracoes.kzt", "<xml><PROJETO><CONFIGURACAO><NOME>d</NOME></CONFIGURACAO><OBJETOS/><PASSOS>"
                        "<PASSO_0><NOME>Um</NOME><DURACAO>7.333</DURACAO></PASSO_0>"
                        "<PASSO_1><NOME>Dois</NOME><OBJETOS_POSICAO_ANIMACAO>X@@TRANSLACAO_OBJETO&amp;&amp;0 0 0**1 0 0"
                        "\xC2\xA8\xC2\xA8TEMPO_TRANSLACAO_OBJETO&amp;&amp;0**3</OBJETOS_POSICAO_ANIMACAO></PASSO_1>"
                        "</PASSOS></PROJETO></xml>");
    ASSERT_TRUE(Janela()->AbrirArquivoProjeto(arquivo));
    auto* campo = W<QDoubleSpinBox>("doubleSpinBoxTempo");
    for (int passo : {0, 1}) {
        SCOPED_TRACE(passo);
        p->MostrarPasso(passo);
        const double antes = c->Documento().ObterPasso(passo)->Duracao();
        const std::string chaves = Animacoes(passo, Posicao);
        // In and out with nothing typed: Return, and the focus leaving.
        QTest::keyClick(campo, Qt::Key_Return);
        // A spin box emits editingFinished on Return and on losing focus, whether or not the text
        // changed. The event is sent directly so that the result does not depend on which window
        // really has the focus.
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(campo, &saida);
        EXPECT_EQ(c->Documento().ObterPasso(passo)->Duracao(), antes);
        EXPECT_EQ(Animacoes(passo, Posicao), chaves);
        // Leaving the field untouched must not mark the project either, or closing it would ask to
        // save a change never made.
        EXPECT_FALSE(p->ProjetoModificado());
    }
    // The loop ended on the second step, so the typed 4 goes to index 1.
    DigitarNoCampo("doubleSpinBoxTempo", "4");
    EXPECT_DOUBLE_EQ(c->Documento().ObterPasso(1)->Duracao(), 4.0) << "a typed value still changes it";
}

TEST_F(Correcoes, MarcadorQuePreencheOPassoCabe)
{
    // The cast also confirms that kind 4 gives the transparency form, whose delay and time have to
    // fit together within the step.
    auto* f = qobject_cast<FormTransparenciaObjeto*>(p->Formulario(4));
    ASSERT_NE(f, nullptr);
    auto* atraso = Em<QDoubleSpinBox>(f, "doubleSpinBoxDelay");
    auto* tempo = Em<QDoubleSpinBox>(f, "doubleSpinBoxTempo");
    int recusados = 0;
    for (int i = 1; i <= 300; ++i) {
        const double d = i / 10.0;
        // The step keeps its duration in single precision.
        f->DefinirDuracao(double(float(d)));
        // The delay goes back to zero first, as one left over from the previous turn would count
        // against a time that fills the step alone.
        atraso->setValue(0);
        tempo->setValue(d);
        recusados += tempo->value() != d;
        atraso->setValue(0.1);
        tempo->setValue(d - 0.1);
        // A refused time falls back to zero, which is what is counted. At d = 0.1 the remaining
        // time is zero by right, hence the second condition.
        recusados += tempo->value() == 0 && d > 0.1;
    }
    EXPECT_EQ(recusados, 0);
    // More than the step is still refused.
    f->DefinirDuracao(5);
    tempo->setValue(0);
    atraso->setValue(1);
    // 1 + 4.01 is 5.01, a hundredth over the five seconds. That is far beyond float rounding, so
    // the tolerance must not let it through.
    tempo->setValue(4.01);
    EXPECT_EQ(tempo->value(), 0);
}

TEST_F(Correcoes, AnimacaoQueTerminaNoFimDoPassoPassaAoSeguinte)
{
    Peca("Tampa", Ogre::Vector3::ZERO);
    // Both animations end exactly with the step: the fade at 0.7 + 10 = 10.7, the turn after 10.7
    // seconds at 9 degrees a second, which is 96.3 degrees. A rounding error at the end must not
    // make them count as unfinished.
    c->Documento().ObterPasso(0)->DefinirDuracao(10.7);
    p->MostrarPasso(0);
    p->AdicionarMarcadorPainel(4, "Tampa", "DELAY_TRANSPARENCIA&&0.7" + S + "TEMPO_TRANSPARENCIA&&10" + S +
                                               "VALOR_DESEJADO_TRANSPARENCIA&&0.8", false);
    p->AdicionarMarcadorPainel(2, "Tampa", "TIPO_ROTACAO&&TEMPO" + S + "EIXO_ROTACAO&&0 1 0" + S +
                                               "VELOCIDADE_INICIAL_ROTACAO&&9" + S + "VELOCIDADE_FINAL_ROTACAO&&9" +
                                               S + "TEMPO_ROTACAO&&10.7" + S + "GRAU_ROTACAO&&96.3" + S +
                                               "SENTIDO_ROTACAO&&true", false);
    NovoPasso("Passo 2");
    // The new step starts from what the fade reached, 0.8, and not from the value the part had
    // before it.
    EXPECT_EQ(Inicial(1, Transparencia, "Tampa"), "SOMENTE_TRANSPARENCIA&&false" + S + "VALOR_TRANSPARENCIA&&0.8");
    EXPECT_NE(Inicial(1, Rotacao, "Tampa"), "ORIENTACAO_OBJETO&&1 0 0 0") << "the turn carried over";

    // Inverting keeps the fade's target, and turns the rotation the other way.
    p->MostrarPasso(0);
    AcaoJanela("actionInverterPasso")->trigger();
    const Marcador* fade = c->Documento().ObterPasso(0)->Marcadores().BuscarAnimacao(Transparencia, "Tampa");
    ASSERT_NE(fade, nullptr);
    // Inverted, the fade runs from 0.8 back to the 0 it started from, so the old target becomes
    // the initial state and the old start becomes the target.
    EXPECT_EQ(fade->ObterValorExato("VALOR_DESEJADO_TRANSPARENCIA"), "0");
    EXPECT_EQ(Inicial(0, Transparencia, "Tampa"), "SOMENTE_TRANSPARENCIA&&false" + S + "VALOR_TRANSPARENCIA&&0.8");
    const Marcador* giro = c->Documento().ObterPasso(0)->Marcadores().BuscarAnimacao(Rotacao, "Tampa");
    ASSERT_NE(giro, nullptr);
    EXPECT_EQ(giro->ObterValorExato("SENTIDO_ROTACAO"), "false");
}

TEST_F(Correcoes, ClicarNumPassoAplicaOsAnteriores)
{
    ObjetoCena* o = Peca("A", Ogre::Vector3::ZERO);
    NovoPasso("Passo 2");
    NovoPasso("Passo 3");
    c->Documento().ObterPasso(0)->Marcadores().AdicionarEstadoInicial("A", "ESCALA_OBJETO&&2 2 2", Escala);
    c->Documento().ObterPasso(1)->Marcadores().AdicionarEstadoInicial("A", "POSICAO_OBJETO&&5 0 0", Posicao);
    // New steps start with states carried over from the one before. They are removed here so that
    // step 2 holds no scale and step 3 neither scale nor position, and only the earlier steps can
    // supply them.
    c->Documento().ObterPasso(1)->Marcadores().RemoverInicial(Escala, "A");
    c->Documento().ObterPasso(2)->Marcadores().RemoverInicial(Escala, "A");
    c->Documento().ObterPasso(2)->Marcadores().RemoverInicial(Posicao, "A");
    // The part is moved and scaled away from every expected value, so a click that applied nothing
    // would leave nines behind.
    o->DefinirEscala(Ogre::Vector3(9, 9, 9));
    o->DefinirPosicao(Ogre::Vector3(9, 9, 9), false);
    QListWidget* lista = p->ListaPassos();
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(2)).center());
    EXPECT_EQ(c->Documento().IndicePassoAtual(), 2);
    EXPECT_EQ(o->No()->getScale(), Ogre::Vector3(2, 2, 2)) << "from the first step";
    EXPECT_EQ(o->No()->getPosition(), Ogre::Vector3(5, 0, 0)) << "from the second";
}

TEST_F(Correcoes, PassoNovoDepoisDeUmCondicionalEhNormal)
{
    Peca("A", Ogre::Vector3::ZERO);
    // Armed before the click, because the click itself opens the dialog and something must be
    // ready to accept it.
    QuandoAbrir([](QDialog* d) { d->accept(); });  // the answer parts: none chosen
    QTest::mouseClick(W<QRadioButton>("radioButtonCondicional"), Qt::LeftButton);
    ASSERT_EQ(c->Documento().ObterTransicao(0)->Tipo(), TransicaoCondicional);
    NovoPasso("Passo 2");
    EXPECT_EQ(c->Documento().ObterTransicao(1)->Tipo(), TransicaoNormal);
    // The radio button is checked as well as the document, as a button left on conditional would
    // show a kind the new step does not have.
    EXPECT_TRUE(W<QRadioButton>("radioButtonNormal")->isChecked());
    EXPECT_EQ(c->Documento().ObterTransicao(0)->Tipo(), TransicaoCondicional) << "the step before keeps its own";
}

TEST_F(Correcoes, PainelTextualNovoFicaAteOFimDoPasso)
{
    c->Documento().ObterPasso(0)->DefinirDuracao(8);
    p->MostrarPasso(0);
    // Only the delay is typed. The time on screen is left to the form, which must work it out as 8
    // - 2 = 6 seconds.
    QuandoAbrir([](QDialog* d) {
        Digitar(Em<QDoubleSpinBox>(d, "doubleSpinBoxDelay"), "2");
        Ok(d);
    });
    gravador.respostas << QMessageBox::Ok;
    AcaoJanela("actionMarcadorPopupOgre")->trigger();
    const Marcador* m = c->Documento().ObterPasso(0)->Marcadores().BuscarAnimacao(PopupOgre, Janela()->Popup()->Nome());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(Propriedades::LerReal(m->ObterValorExato("TEMPO_PERMANENCIA_POPUP_OGRE")), 6.0f)
        << "from its delay to the end of the step";
}

// ---- the window: start-up ruler, camera fields, the tree, a new project, images

TEST_F(Correcoes, ReguaAcompanhaATabelaQuandoAJanelaCresce)
{
    // At start-up the window is laid out small, then fills the screen: the first
    // step's table grows, and its ruler must grow with it.
    QStackedWidget paginas;
    // Adding the table to the stack makes the stack its parent, so it is destroyed with the local
    // stack and needs no delete.
    auto* t = new ConjuntoLinhaTempo("Passo 1");
    t->DefinirDuracao(10, true, false);
    paginas.addWidget(t);
    paginas.resize(400, 150);
    paginas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&paginas));
    paginas.resize(1100, 200);
    // Lets the resize and layout events be delivered before anything is measured; the widths could
    // otherwise still be those of the small window.
    QApplication::processEvents();
    EXPECT_GE(t->Regua()->width(), t->horizontalHeader()->sectionSize(0)) << "the ruler is as wide as the row";
    // Leaves one pixel of difference between the ruler and the visible area.
    EXPECT_GE(t->Regua()->width(), t->viewport()->width() - 1);
}

TEST_F(Correcoes, CamposDaCameraSeguemACamera)
{
    // The fields take the camera's position when a frame runs, so a frame comes after each move
    // before a field is read.
    Quadro(0.01f);
    const Ogre::Vector3 inicio = camera->NoCamera()->getPosition();
    EXPECT_DOUBLE_EQ(Campo("doubleSpinBoxCameraY"), double(inicio.y));
    EXPECT_DOUBLE_EQ(Campo("doubleSpinBoxCameraZ"), double(inicio.z));
    // Walking moves the camera; the fields follow it.
    camera->PosicionarCamera(Ogre::Vector3(3, 4, 5), Ogre::Vector3::ZERO);
    Quadro(0.01f);
    EXPECT_DOUBLE_EQ(Campo("doubleSpinBoxCameraX"), 3.0);
    // Another field's edit leaves them right.
    Peca("A", Ogre::Vector3::ZERO);
    pivo->Selecionar(cena->ObjetoPorNome("A"), false, true, true);
    // Editing the part refreshes the panels. The camera's z must still read 5, its own value, and
    // not something left from another update.
    DigitarNoCampo("doubleSpinBoxX", "2");
    EXPECT_DOUBLE_EQ(Campo("doubleSpinBoxCameraZ"), 5.0);
    // Typing a field's shown value where the camera is elsewhere moves it there.
    camera->PosicionarCamera(Ogre::Vector3(1, 4, 5), Ogre::Vector3::ZERO);
    Quadro(0.01f);
    DigitarNoCampo("doubleSpinBoxCameraX", "3");
    EXPECT_FLOAT_EQ(camera->NoCamera()->getPosition().x, 3.0f);
}

TEST_F(Correcoes, NomesComAcentosNaArvore)
{
    Peca("Peca_1", Ogre::Vector3::ZERO);
    Peca("Registro", Ogre::Vector3::ZERO);
    Peca("Outra", Ogre::Vector3::ZERO);
    cena->AtualizarPainelObjetos();
    // Accented letters come from the keyboard's input method: the editor gets the text.
    auto renomear = [&](const QString& antigo, const QString& novo) {
        QTreeWidgetItem* item = arvore->Item(antigo.toLatin1().toStdString());
        ASSERT_NE(item, nullptr) << antigo.toStdString();
        DuploClique(arvore->viewport(), Centro(item));
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : arvore->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                editor = e;
        ASSERT_NE(editor, nullptr);
        editor->setText(novo);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        // Destroys the closed editor now, so that the next rename cannot find it among the tree's
        // line edits.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    renomear("Peca_1", QString::fromUtf8("Peça_2"));
    // The literal is split because a hex escape takes as many hex digits as follow, and the letter
    // a is one. In the next name the escape is followed by l, which ends it.
    EXPECT_NE(cena->ObjetoPorNome("Pe\xE7" "a_2"), nullptr);
    renomear("Registro", QString::fromUtf8("Válvula"));
    EXPECT_NE(cena->ObjetoPorNome("V\xE1lvula"), nullptr);
    renomear("Outra", QString::fromUtf8("Peça_2"));
    EXPECT_NE(cena->ObjetoPorNome("Outra"), nullptr) << "a taken name is still refused";
}

TEST_F(Correcoes, TirarDoGrupoMarcaOProjeto)
{
    cena->AdicionarGrupo("Bomba");
    c->Documento().AdicionarRegistrosPadrao("Bomba");
    Peca("Tampa", Ogre::Vector3(1, 2, 3))->MudarPai("Bomba", true);
    cena->AtualizarPainelObjetos();
    p->DefinirModificado(false);
    // Taking the child out hands the item to the caller, and adding it at the top level gives it
    // back to the tree. This leaves the tree as a drop outside the group would, with the scene not
    // yet told.
    QTreeWidgetItem* tampa = arvore->Item("Bomba")->takeChild(0);
    arvore->addTopLevelItem(tampa);
    // Brings the parents in the scene into line with the tree: an item at the top level means a
    // part with no parent.
    arvore->ReparentarPelaArvore();
    EXPECT_EQ(cena->ObjetoPorNome("Tampa")->Pai(), nullptr);
    EXPECT_TRUE(Janela()->ProjetoModificado());
    // A drop that changes nothing changes nothing.
    p->DefinirModificado(false);
    arvore->ReparentarPelaArvore();
    EXPECT_FALSE(Janela()->ProjetoModificado());
}

TEST_F(Correcoes, ProjetoNovoNaoHerdaOsPaineisDeTexto)
{
    PainelPopup* popup = Janela()->Popup();
    // Gives both panels values that are easy to recognise, then hides them, since a hidden panel
    // can still hold its old text, colour and place.
    popup->EstadoInicialPopupOgre("TEXTO_POPUP_OGRE&&Antigo" + S + "POSICAO_POPUP_OGRE&&DIREITA_BAIXO" + S +
                                  "COR_POPUP_OGRE&&1 0 0 1");
    popup->EstadoInicialPopupQt("TEXTO_POPUP_QT&&Janela antiga");
    popup->EsconderPopupOgre();
    popup->EsconderPopupQt();
    AcaoJanela("actionNovoProjeto")->trigger();
    // Writes the panels' present state into the step, which is where anything kept from the
    // previous project would surface.
    p->SalvarEstadoInicial();
    for (TipoMarcador tipo : {PopupOgre, PopupQt}) {
        const std::string estado = Inicial(0, tipo, popup->Nome());
        EXPECT_EQ(estado.find("Antigo"), std::string::npos) << estado;
        EXPECT_EQ(estado.find("antiga"), std::string::npos) << estado;
        EXPECT_EQ(estado.find("DIREITA_BAIXO"), std::string::npos) << estado;
    }
}

TEST_F(Correcoes, SalvarImagemDizQuandoFalha)
{
    // The folders on this path do not exist in the new temporary directory, so the image cannot be
    // written.
    gravador.arquivos << Caminho("nao/existe/imagem.png");
    AcaoJanela("actionSalvarImagem")->trigger();
    ASSERT_EQ(gravador.registros.size(), 1);
    EXPECT_EQ(gravador.registros[0].titulo, "Salvar imagem");
    EXPECT_TRUE(gravador.registros[0].texto.contains("nao/existe/imagem.png"));
    gravador.registros.clear();
    gravador.arquivos << Caminho("imagem.png");
    AcaoJanela("actionSalvarImagem")->trigger();
    // Success is silent, and the file is read back as an image because its mere existence would
    // not show that the contents are good.
    EXPECT_TRUE(gravador.registros.isEmpty());
    EXPECT_FALSE(QImage(Caminho("imagem.png")).isNull());
}

TEST_F(Correcoes, GravacaoTerminadaDevolveOTempoReal)
{
    ObjetoCena* o = Peca("A", Ogre::Vector3::ZERO);
    Janela()->DefinirVideo(25, 800);
    // Recorded and thrown away: the save dialog is cancelled.
    AcaoJanela("actionGravaVideo")->setChecked(true);
    AcaoJanela("actionGravaVideo")->setChecked(false);
    EXPECT_FALSE(Janela()->Painel()->EstaGravando());
    NoFrameListener* n = o->Controlador();
    // Ten units in ten seconds is one unit a second. The first frame only places the part on its
    // first key, so after the second frame of 0.5 s it should stand at x = 0.5.
    n->PrepararTranslacao({{0, 0, 0}, {10, 0, 0}}, {0, 10});
    n->AtivarTranslacao(true);
    Quadro(0.5f);  // onto the first key
    Quadro(0.5f);
    EXPECT_NEAR(o->No()->getPosition().x, 0.5f, 1e-5) << "half a second, not a video frame";
    Janela()->DefinirVideo(30, 3000);
}

// ---- importing a list of objects

TEST_F(Correcoes, ImportarFilhoAntesDoPaiNaoPerguntaPeloPai)
{
    // The child F comes before its group G in the list, so at the moment F is read its parent does
    // not exist yet. The import has to look ahead in the list before deciding that a parent is
    // missing.
    const QString lista = Escrever(
        "lista.xml", "<lista>"
                     "<F><NOME>F</NOME><TIPO>MESH</TIPO><MESH>CaixaGrupo.mesh</MESH><PAI>G</PAI><POSX>1</POSX></F>"
                     "<G><NOME>G</NOME><TIPO>GRUPO</TIPO><POSX>5</POSX></G>"
                     "</lista>");
    p->AdicionarListaObjetos(lista, {});
    EXPECT_TRUE(gravador.registros.isEmpty()) << Titulos().join(", ").toStdString();
    ASSERT_NE(cena->ObjetoPorNome("F"), nullptr);
    ASSERT_NE(cena->ObjetoPorNome("F")->Pai(), nullptr);
    EXPECT_EQ(cena->ObjetoPorNome("F")->Pai()->Nome(), "G");

    // Again: both exist now; replacing the group names the child that goes with it.
    gravador.respostas << QMessageBox::No << QMessageBox::No;
    p->AdicionarListaObjetos(lista, {});
    ASSERT_EQ(gravador.registros.size(), 2);
    EXPECT_FALSE(gravador.registros[0].texto.contains("remove"));
    EXPECT_TRUE(gravador.registros[1].texto.contains(QString::fromUtf8("Substituí-lo remove também: F.")))
        << gravador.registros[1].texto.toStdString();
}

} // namespace
