// The eleven marker dialogs as the project panel keeps them, and the marker commands of
// the real authoring window: property strings written and read back, the time rules,
// the popup text layout, several selected parts, editing and removing from the timeline.
#include "authoring/linhatempo/conjuntolinhatempo.h"
#include "authoring/linhatempo/linhatempo.h"
#include "authoring/linhatempo/marcadorlinhatempo.h"
#include "authoring/marcadores/formpopupogre.h"
#include "authoring/marcadores/formrotacaoobjeto.h"
#include "authoring/marcadores/formsom.h"
#include "authoring/projeto/widgetprojeto.h"
#include "base/mensagens.h"
#include "project/marcador.h"
#include "project/passo.h"
#include "project/propriedades.h"
#include "tests/app/dialogos_teste.h"
#include "tests/authoring/projeto_teste.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <functional>

namespace {

// Separates one entry from the next in a property string; inside an entry, "&&" stands between key
// and value. Expected strings are compared byte for byte, so the order of the keys counts too.
const std::string S = "\xA8\xA8";

// Key events carrying each character (QTest's own helper takes ASCII only).
void Teclar(QWidget* w, const QString& texto)
{
    for (const QChar ch : texto) {
        // The key code is 0 except for a blank: the product gives Key_Space when ch is ' ' and 0
        // for other punctuation.
        QKeyEvent aperta(QEvent::KeyPress, ch.isLetterOrNumber() ? 0 : Qt::Key_Space * (ch == ' '), Qt::NoModifier,
                         QString(ch));
        QApplication::sendEvent(w, &aperta);
        QKeyEvent solta(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &solta);
    }
}

// Fixture shared by these tests: a project with its panel, document and scene, plus short ways to
// reach a dialog, make a part and read back what the document stored.
class Dialogos : public ProjetoTeste {
protected:
    // The code is the one the timeline uses for the marker type. The panel hands out its own
    // dialog, so values typed in an earlier use may still be in it.
    FormMarcador* F(int codigo) const { return p->Formulario(codigo); }
    // Makes a box and also its default records in the document, under the name the scene gave it.
    // Marker commands on the part then have a starting state to work from.
    ObjetoCena* Peca(const std::string& nome, const Ogre::Vector3& posicao)
    {
        ObjetoCena* o = Caixa(nome, posicao, 1);
        c->Documento().AdicionarRegistrosPadrao(o->Nome(), posicao);
        return o;
    }
    // Reads the current step's marker from the document, not from the dialog or the timeline, so
    // it shows what was really stored. No marker gives "-", which can't be confused with a marker
    // whose properties are empty.
    std::string Entrada(TipoMarcador tipo, const std::string& nome) const
    {
        const Marcador* m = c->Documento().PassoAtual()->Marcadores().BuscarAnimacao(tipo, nome);
        return m ? m->Props() : std::string("-");
    }
};

// ---- property strings

struct Caso {
    // One dialog's round trip: the marker code, the input an author would give, and the exact
    // string that must come out. Fields that preencher leaves alone must show up in esperado with
    // their blank-marker values.
    int codigo;
    std::function<void(QWidget*)> preencher;
    std::string esperado;
};

// Each dialog goes through the same path: load a blank marker, fill the fields, write the string,
// load a different marker, then load the expected string and write it again. That checks writing
// and reading against each other with one expected value.
TEST_F(Dialogos, CadaDialogoEscreveEReleSuasChaves)
{
    // The skeleton case needs a part with an animation. It picks no name itself, yet expects
    // "Acenar", which comes from this mesh once the dialog has the part's name as title.
    cena->AdicionarMesh("Boneco", "Boneco.mesh");
    const std::vector<Caso> casos = {
        {1, [](QWidget* d) {
             Digitar(Em<QLineEdit>(d, "lineEditX"), "1.5");
             // Text that is not a number is written as 0, not refused and not kept: the vector
             // comes out as "1.5 0 -2".
             Digitar(Em<QLineEdit>(d, "lineEditY"), "abc");
             Digitar(Em<QLineEdit>(d, "lineEditZ"), "-2");
             Digitar(Em<QLineEdit>(d, "lineEditTempo"), "3");
         },
         "TRANSLACAO_OBJETO&&1.5 0 -2" + S + "TEMPO_TRANSLACAO_OBJETO&&3"},
        {3, [](QWidget* d) {
             Digitar(Em<QLineEdit>(d, "lineEditX"), "2");
             Digitar(Em<QLineEdit>(d, "lineEditY"), "2");
             Digitar(Em<QLineEdit>(d, "lineEditZ"), "0.5");
             Digitar(Em<QLineEdit>(d, "lineEditTempo"), "4.25");
         },
         "ESCALAMENTO_OBJETO&&2 2 0.5" + S + "TEMPO_ESCALAMENTO_OBJETO&&4.25"},
        {6, [](QWidget* d) {
             // Position and target have fields of their own, but there is one time field, written
             // under both time keys. The blank before TRANSLACAO_ALVO in the expected string
             // belongs to the format being checked.
             Digitar(Em<QLineEdit>(d, "lineEditX"), "1");
             Digitar(Em<QLineEdit>(d, "lineEditY"), "2");
             Digitar(Em<QLineEdit>(d, "lineEditZ"), "3");
             Digitar(Em<QLineEdit>(d, "lineEditAlvoX"), "0");
             Digitar(Em<QLineEdit>(d, "lineEditAlvoY"), "0");
             Digitar(Em<QLineEdit>(d, "lineEditAlvoZ"), "-5");
             Digitar(Em<QLineEdit>(d, "lineEditTempo"), "2");
         },
         "TRANSLACAO_CAMERA&&1 2 3" + S + " TRANSLACAO_ALVO&&0 0 -5" + S + "TEMPO_TRANSLACAO_CAMERA&&2" + S +
             "TEMPO_TRANSLACAO_ALVO&&2"},
        {2, [](QWidget* d) {
             Digitar(Em<QDoubleSpinBox>(d, "doubleSpinBoxEixo1X"), "0");
             Digitar(Em<QDoubleSpinBox>(d, "doubleSpinBoxEixo1Y"), "1");
             Digitar(Em<QDoubleSpinBox>(d, "doubleSpinBoxDelay"), "1");
             // No angle is typed. It follows from the speeds and the time as mean speed times
             // duration: (10 + 30) / 2 * 2 = 40, the GRAU_ROTACAO expected below. The delay has no
             // part in it.
             Digitar(Em<QDoubleSpinBox>(d, "doubleSpinBoxVelocidadeInicial"), "10");
             Digitar(Em<QDoubleSpinBox>(d, "doubleSpinBoxVelocidadeFinal"), "30");
             Digitar(Em<QDoubleSpinBox>(d, "doubleSpinBoxTempo"), "2");
             Em<QCheckBox>(d, "checkBoxSentido")->setChecked(true);
             Em<QCheckBox>(d, "checkBoxRotacaoLocal")->setChecked(false);
         },
         "TIPO_ROTACAO&&TEMPO" + S + "EIXO_ROTACAO&&0 1 0" + S + "EIXO2_ROTACAO&&0 0 0" + S + "SENTIDO_ROTACAO&&true" +
             S + "DELAY_ROTACAO&&1" + S + "VELOCIDADE_INICIAL_ROTACAO&&10" + S + "VELOCIDADE_FINAL_ROTACAO&&30" + S +
             "TEMPO_ROTACAO&&2" + S + "GRAU_ROTACAO&&40" + S + "LOCAL_ROTACAO&&false"},
        {4, [](QWidget* d) {
             Digitar(Em<QDoubleSpinBox>(d, "doubleSpinBoxDelay"), "1");
             Digitar(Em<QDoubleSpinBox>(d, "doubleSpinBoxTempo"), "2");
             // The field holds a percentage and the string a fraction: 12.5 is written as 0.125.
             Digitar(Em<QDoubleSpinBox>(d, "doubleSpinBoxValor"), "12.5");
         },
         "DELAY_TRANSPARENCIA&&1" + S + "TEMPO_TRANSPARENCIA&&2" + S + "VALOR_DESEJADO_TRANSPARENCIA&&0.125"},
        {5, [](QWidget* d) {
             Digitar(Em<QDoubleSpinBox>(d, "doubleSpinBoxDelay"), "0.5");
             Digitar(Em<QDoubleSpinBox>(d, "doubleSpinBoxTempo"), "2");
             // This loop flag is written as 1 or 0, while the sound dialogs write true or false
             // for theirs.
             Em<QCheckBox>(d, "checkBoxLoop")->setChecked(true);
         },
         "DELAY_SKELETON&&0.5" + S + "TEMPO_SKELETON&&2" + S + "LOOP_SKELETON&&1" + S + "NOME_ANIMACAO_SKELETON&&Acenar"},
        {11, [](QWidget* d) {
             Digitar(Em<QDoubleSpinBox>(d, "doubleSpinBoxDelay"), "3");
             // The strings come from the chosen indexes: behaviour 1 writes visibility false, and
             // colour 1 writes CONTORNO_VERMELHO.
             Em<QComboBox>(d, "comboBoxComportamento")->setCurrentIndex(1);
             Em<QComboBox>(d, "comboBoxCor")->setCurrentIndex(1);
             Em<QCheckBox>(d, "checkBoxExclusivoGuiado")->setChecked(true);
         },
         "DELAY_CONTORNO&&3" + S + "VISIBILIDADE_CONTORNO&&false" + S + "COR_CONTORNO&&CONTORNO_VERMELHO" + S +
             "EXCLUSIVO_GUIADO&&true"},
        {9, [this](QWidget* d) {
             // The colour has to be queued before the click, since the click is what asks for it.
             // Full green, 255 in a byte, is written as 1 in "0 1 0 1", with alpha 1 added.
             gravador.cores << QColor(0, 255, 0);
             QTest::mouseClick(Em<QPushButton>(d, "pushButtonCor"), Qt::LeftButton);
             Digitar(Em<QDoubleSpinBox>(d, "doubleSpinBoxDelay"), "1");
             Digitar(Em<QDoubleSpinBox>(d, "doubleSpinBoxTempoTrans"), "0.5");
             Digitar(Em<QDoubleSpinBox>(d, "doubleSpinBoxTempo"), "4");
             // Position 4 is written as DIREITA_BAIXO and behaviour 1 as MOSTRAR; the string
             // stores the words, not the indexes.
             Em<QComboBox>(d, "comboBoxPosicao")->setCurrentIndex(4);
             Em<QComboBox>(d, "comboBoxComportamento")->setCurrentIndex(1);
             Em<QCheckBox>(d, "checkBoxFundo")->setChecked(false);
             Digitar(Em<QSpinBox>(d, "spinBoxLetra"), "36");
             // Needs Teclar because of the accent. The stored text has one byte for it, \xE1, so
             // the string is Latin-1 and not UTF-8.
             Teclar(Em<QTextEdit>(d, "textEditTexto"), "Olá");
         },
         "DELAY_POPUP_OGRE&&1" + S + "TEMPO_PERMANENCIA_POPUP_OGRE&&4" + S + "TEMPO_TRANSICAO_POPUP_OGRE&&0.5" + S +
             "TAMANHO_LETRA_POPUP_OGRE&&36" + S + "TEXTO_POPUP_OGRE&&Ol\xE1" + S + "COR_POPUP_OGRE&&0 1 0 1" + S +
             "POSICAO_POPUP_OGRE&&DIREITA_BAIXO" + S + "TRANSICAO_POPUP_OGRE&&MOSTRAR" + S + "FUNDO_POPUP_OGRE&&false" +
             S + "EXCLUSIVO_GUIADO&&false"},
        {10, [](QWidget* d) {
             Digitar(Em<QDoubleSpinBox>(d, "doubleSpinBoxDelay"), "2");
             Digitar(Em<QDoubleSpinBox>(d, "doubleSpinBoxTempo"), "3");
             Digitar(Em<QDoubleSpinBox>(d, "doubleSpinBoxTempoTrans"), "0.5");
             // Behaviour 2 is written as ESCONDER. This popup has no colour, position, letter size
             // or background keys in its string.
             Em<QComboBox>(d, "comboBoxComportamento")->setCurrentIndex(2);
             Em<QCheckBox>(d, "checkBoxExclusivoGuiado")->setChecked(true);
             Teclar(Em<QTextEdit>(d, "textEditTexto"), "Feche a válvula");
         },
         "DELAY_POPUP_QT&&2" + S + "TEMPO_PERMANENCIA_POPUP_QT&&3" + S + "TEMPO_TRANSICAO_POPUP_QT&&0.5" + S +
             "TEXTO_POPUP_QT&&Feche a v\xE1lvula" + S + "TRANSICAO_POPUP_QT&&ESCONDER" + S + "EXCLUSIVO_GUIADO&&true"},
        {12, [](QWidget* d) {
             // A combo box that can't be edited accepts only a text already in its list, so the
             // sounds must be listed before this runs; the loop below does that.
             Em<QComboBox>(d, "comboBoxSom")->setCurrentText("sino.wav");
             Digitar(Em<QDoubleSpinBox>(d, "doubleSpinBoxDelay"), "1");
             Digitar(Em<QDoubleSpinBox>(d, "doubleSpinBoxTempo"), "2");
         },
         "DELAY_SOM_NARRACAO&&1" + S + "TEMPO_SOM_NARRACAO&&2" + S + "NOME_SOM_NARRACAO&&sino.wav" + S +
             "LOOP_SOM_NARRACAO&&false"},
        {13, [](QWidget* d) {
             Em<QComboBox>(d, "comboBoxSom")->setCurrentText("motor.wav");
             // The delay is not typed here, so the expected 0 also shows that loading a blank
             // marker cleared the field.
             Digitar(Em<QDoubleSpinBox>(d, "doubleSpinBoxTempo"), "5");
             Em<QCheckBox>(d, "checkBoxLoop")->setChecked(true);
         },
         "DELAY_SOM_OBJETO&&0" + S + "TEMPO_SOM_OBJETO&&5" + S + "NOME_SOM_OBJETO&&motor.wav" + S +
             "LOOP_SOM_OBJETO&&true"},
    };
    for (const Caso& caso : casos) {
        // The checks below are the same for each dialog, so a failure needs the code to tell which
        // one it came from.
        SCOPED_TRACE(caso.codigo);
        FormMarcador* f = F(caso.codigo);
        // Stops the test here, because the lines below use the pointer.
        ASSERT_NE(f, nullptr);
        // The step's length limits the time fields, so it is set before anything is typed; a
        // shorter step could change the values in the cases.
        f->DefinirDuracao(10);
        // From blank fields: what other uses left in them does not count.
        f->CarregarMarcador(MarcadorLinhaTempo(TipoMarcador(TipoDaLinhaTempo(caso.codigo)), "", "", 0,
                                               false));
        // Has to come after the load, which sets the title from the marker's name, empty in this
        // case. The title is also the name by which the skeleton dialog finds the part and its
        // animations.
        f->DefinirTitulo("Boneco");
        if (auto* som = qobject_cast<FormSom*>(f))
            som->PreencherListaSons();
        f->show();
        caso.preencher(f);
        EXPECT_EQ(f->GerarPropriedades(), caso.esperado);
        // Loaded back over other values, it writes the same string.
        MarcadorLinhaTempo outro(TipoMarcador(TipoDaLinhaTempo(caso.codigo)), "", "Outro", 0, false);
        // Overwrites the fields with an empty marker. Without this step the last comparison would
        // pass even if loading did nothing, as the typed values would still be there.
        f->CarregarMarcador(outro);
        EXPECT_NE(f->GerarPropriedades(), caso.esperado);
        MarcadorLinhaTempo m(TipoMarcador(TipoDaLinhaTempo(caso.codigo)), caso.esperado, "Tampa", 0,
                             false);
        f->CarregarMarcador(m);
        // The title shows the name in the marker that was loaded, replacing "Outro".
        EXPECT_EQ(f->windowTitle(), "Tampa");
        EXPECT_EQ(f->GerarPropriedades(), caso.esperado);
        f->hide();
    }
}

// Delay plus time may fill the step but not pass its end. When they would, the field just typed
// goes back to 0 and the other one keeps its value.
TEST_F(Dialogos, TemposCabemNoPasso)
{
    FormMarcador* t = F(4);
    t->DefinirDuracao(10);
    t->show();
    auto* atraso = Em<QDoubleSpinBox>(t, "doubleSpinBoxDelay");
    auto* tempo = Em<QDoubleSpinBox>(t, "doubleSpinBoxTempo");
    // The order of typing matters, since the rule runs on each entry. Starting from delay 0 lets
    // the time of 5 in without a conflict.
    Digitar(atraso, "0");
    Digitar(tempo, "5");
    Digitar(atraso, "5");
    EXPECT_DOUBLE_EQ(atraso->value(), 5) << "exactly to the end is allowed";
    Digitar(atraso, "6");
    // 6 + 5 = 11 passes the step's 10, so the delay, typed last, is the one that falls to 0.
    EXPECT_DOUBLE_EQ(atraso->value(), 0);
    Digitar(tempo, "0");
    Digitar(atraso, "6");
    Digitar(tempo, "5");
    // The same clash from the other side: the delay of 6 is already there, so now the time is
    // reset and the delay stays.
    EXPECT_DOUBLE_EQ(tempo->value(), 0);
    EXPECT_DOUBLE_EQ(atraso->value(), 6);
    // The range follows the step.
    t->DefinirDuracao(4);
    // The fields' upper limit is the step's length, so the 6 typed before no longer fits a step of
    // 4.
    EXPECT_DOUBLE_EQ(atraso->maximum(), 4);
    t->hide();

    FormMarcador* popup = F(9);
    popup->DefinirDuracao(10);
    popup->show();
    auto* transicao = Em<QDoubleSpinBox>(popup, "doubleSpinBoxTempoTrans");
    Digitar(transicao, "5");
    // In a step of 10 the transition may take half: 5 is kept, while 5.01, whose double is 10.02,
    // goes back to 0 in the check below.
    EXPECT_DOUBLE_EQ(transicao->value(), 5);
    Digitar(transicao, "5.01");
    EXPECT_DOUBLE_EQ(transicao->value(), 0);
    Digitar(transicao, "0.5");
    popup->hide();
}

// Angle, speeds and time hold one relation, angle = (initial + final) / 2 * time. Changing a speed
// or the time recalculates the angle; typing an angle changes the speeds instead.
TEST_F(Dialogos, GrauDaRotacaoETipoSempreTempo)
{
    FormMarcador* r = F(2);
    r->DefinirDuracao(10);
    r->show();
    auto* grau = Em<QDoubleSpinBox>(r, "doubleSpinBoxGrau");
    EXPECT_TRUE(grau->isEnabled()) << "the angle can be typed";
    Digitar(Em<QDoubleSpinBox>(r, "doubleSpinBoxDelay"), "0");
    Digitar(Em<QDoubleSpinBox>(r, "doubleSpinBoxTempo"), "2");
    Digitar(Em<QDoubleSpinBox>(r, "doubleSpinBoxVelocidadeInicial"), "10");
    Digitar(Em<QDoubleSpinBox>(r, "doubleSpinBoxVelocidadeFinal"), "30");
    EXPECT_DOUBLE_EQ(grau->value(), 40);
    // A typed angle (taken on Enter, not at each digit): the speeds follow in proportion, the time stays.
    auto angulo = [grau](const char* texto) {
        // Selecting everything first makes the typed digits replace the old angle instead of
        // joining it.
        grau->selectAll();
        QTest::keyClicks(grau, QString::fromLatin1(texto));
        QTest::keyClick(grau, Qt::Key_Return);
    };
    angulo("90");
    // The angle goes from 40 to 90, a factor of 2.25, so 10 becomes 22.5 and 30 becomes 67.5. The
    // tolerance leaves room for the rounding of the spin boxes.
    EXPECT_NEAR(Em<QDoubleSpinBox>(r, "doubleSpinBoxVelocidadeInicial")->value(), 22.5, 1e-3);
    EXPECT_NEAR(Em<QDoubleSpinBox>(r, "doubleSpinBoxVelocidadeFinal")->value(), 67.5, 1e-3);
    EXPECT_NEAR(grau->value(), 90, 1e-3);
    EXPECT_DOUBLE_EQ(Em<QDoubleSpinBox>(r, "doubleSpinBoxTempo")->value(), 2);
    // From standing still: one speed, the angle over the time.
    Digitar(Em<QDoubleSpinBox>(r, "doubleSpinBoxVelocidadeInicial"), "0");
    Digitar(Em<QDoubleSpinBox>(r, "doubleSpinBoxVelocidadeFinal"), "0");
    // With both speeds at 0 there is no proportion to scale, since the old angle is 0 too. Both
    // speeds get 30 / 2 = 15 instead.
    angulo("30");
    EXPECT_NEAR(Em<QDoubleSpinBox>(r, "doubleSpinBoxVelocidadeInicial")->value(), 15, 1e-3);
    EXPECT_NEAR(Em<QDoubleSpinBox>(r, "doubleSpinBoxVelocidadeFinal")->value(), 15, 1e-3);
    Digitar(Em<QDoubleSpinBox>(r, "doubleSpinBoxVelocidadeInicial"), "10");
    Digitar(Em<QDoubleSpinBox>(r, "doubleSpinBoxVelocidadeFinal"), "30");
    EXPECT_DOUBLE_EQ(grau->value(), 40);
    Digitar(Em<QDoubleSpinBox>(r, "doubleSpinBoxTempo"), "0");
    // With no time there is no turn, whatever the speeds: 20 * 0 = 0.
    EXPECT_DOUBLE_EQ(grau->value(), 0);
    // Time comes first, then the two speeds. Swapping the speeds gives the same 40, as only their
    // mean counts.
    EXPECT_DOUBLE_EQ(FormRotacaoObjeto::Graus(2, 30, 10), 40);
    // The mean speed is -10 and the time 1; the sign is dropped and 10 comes back.
    EXPECT_DOUBLE_EQ(FormRotacaoObjeto::Graus(1, -10, -10), 10) << "an angle, whatever the direction";

    // A stored marker may carry the type GRAU. It can still be loaded, but the dialog writes TEMPO
    // when it generates the string again.
    MarcadorLinhaTempo grau90(Rotacao, "TIPO_ROTACAO&&GRAU" + S + "GRAU_ROTACAO&&90" + S + "EIXO2_ROTACAO&&0 0 1", "A",
                              0, false);
    r->CarregarMarcador(grau90);
    EXPECT_EQ(Propriedades::ObterValor(r->GerarPropriedades(), "TIPO_ROTACAO"), "TEMPO");
    // The second axis is written turned by the part's orientation at the step's start.
    static_cast<FormRotacaoObjeto*>(r)->DefinirOrientacao(0.707107f, 0.707107f, 0, 0);
    // The quaternion is given as w, x, y, z, so this one is a quarter turn about X. It carries the
    // loaded axis (0, 0, 1) to (0, -1, 0). The tolerance is there because 0.707107 is rounded.
    const Ogre::Vector3 e2 = Propriedades::LerVetor(Propriedades::ObterValor(r->GerarPropriedades(), "EIXO2_ROTACAO"));
    EXPECT_TRUE(e2.positionEquals(Ogre::Vector3(0, -1, 0), 1e-4f)) << e2;
    // The identity orientation ends the turning of the axis, so nothing of it stays in the dialog.
    static_cast<FormRotacaoObjeto*>(r)->DefinirOrientacao(1, 0, 0, 0);
    r->hide();
}

// Covers the reading side alone: words in other letter case, unknown words and empty values.
// Before each load the control is set to some value, so that a load which changes nothing can be
// noticed.
TEST_F(Dialogos, ValoresGuardadosLidosComoOsDialogosLeem)
{
    FormMarcador* t = F(4);
    t->DefinirDuracao(10);
    t->CarregarMarcador(MarcadorLinhaTempo(Transparencia, "VALOR_DESEJADO_TRANSPARENCIA&&0.125", "A", 0, false));
    // The stored fraction goes back to a percentage: 0.125 * 100 = 12.5.
    EXPECT_DOUBLE_EQ(Em<QDoubleSpinBox>(t, "doubleSpinBoxValor")->value(), 12.5);

    FormMarcador* ogre = F(9);
    auto* posicao = Em<QComboBox>(ogre, "comboBoxPosicao");
    // Position words are read in upper or lower case. A word that is not known, such as "MEIO",
    // and an empty value both select index 0.
    for (const auto& [guardado, indice] : std::vector<std::pair<std::string, int>>{
             {"DIREITA_BAIXO", 4}, {"direita_baixo", 4}, {"CENTRO", 1}, {"ESQUERDA_BAIXO", 2}, {"DIREITA_CIMA", 3},
             {"MEIO", 0}, {"", 0}}) {
        SCOPED_TRACE(guardado);
        // Index 3 is chosen beforehand so that the fallback to 0 has to be a real change.
        posicao->setCurrentIndex(3);
        ogre->CarregarMarcador(MarcadorLinhaTempo(PopupOgre, "POSICAO_POPUP_OGRE&&" + guardado, "", 0, false));
        EXPECT_EQ(posicao->currentIndex(), indice);
    }
    FormMarcador* qt = F(10);
    // Both popups read the transition by the same rules and differ in marker type and key name, so
    // one set of cases serves both.
    for (FormMarcador* f : {ogre, qt}) {
        const char* chave = f == ogre ? "TRANSICAO_POPUP_OGRE&&" : "TRANSICAO_POPUP_QT&&";
        auto* comportamento = Em<QComboBox>(f, "comboBoxComportamento");
        // Here too case does not matter, and the unknown "SUMIR" falls back to 0, the same index
        // as MOSTRAR_ESCONDER.
        for (const auto& [guardado, indice] : std::vector<std::pair<std::string, int>>{
                 {"MOSTRAR", 1}, {"esconder", 2}, {"MOSTRAR_ESCONDER", 0}, {"SUMIR", 0}}) {
            comportamento->setCurrentIndex(1);
            f->CarregarMarcador(MarcadorLinhaTempo(f == ogre ? PopupOgre : PopupQt, chave + guardado, "", 0, false));
            EXPECT_EQ(comportamento->currentIndex(), indice) << guardado;
        }
    }
    // A stored colour becomes the text colour and the button's swatch.
    ogre->CarregarMarcador(MarcadorLinhaTempo(PopupOgre, "COR_POPUP_OGRE&&1 0 0 1", "", 0, false));
    EXPECT_EQ(static_cast<FormPopupOgre*>(ogre)->CorTexto(), Ogre::ColourValue(1, 0, 0, 1));
    // Takes a pixel from the middle of the 16-pixel icon, away from any edge.
    EXPECT_EQ(Em<QPushButton>(ogre, "pushButtonCor")->icon().pixmap(16).toImage().pixelColor(8, 8), QColor(255, 0, 0));
    // An empty text stays empty.
    ogre->CarregarMarcador(MarcadorLinhaTempo(PopupOgre, "TEXTO_POPUP_OGRE&&", "", 0, false));
    EXPECT_EQ(Propriedades::ObterValorExato(ogre->GerarPropriedades(), "TEXTO_POPUP_OGRE"), "");

    FormMarcador* contorno = F(11);
    auto* cor = Em<QComboBox>(contorno, "comboBoxCor");
    // Unlike the popup words, the contour colour is matched with its case: "contorno_vermelho"
    // counts as unknown and gives index 0.
    for (const auto& [guardado, indice] : std::vector<std::pair<std::string, int>>{
             {"CONTORNO_VERMELHO", 1}, {"CONTORNO_VERDE", 0}, {"AZUL", 0}, {"contorno_vermelho", 0}}) {
        // Sets the other of the two colours first, so each case has to switch the selection.
        cor->setCurrentIndex(1 - indice);
        contorno->CarregarMarcador(MarcadorLinhaTempo(Contorno, "COR_CONTORNO&&" + guardado, "", 0, false));
        EXPECT_EQ(cor->currentIndex(), indice) << guardado;
    }

    FormMarcador* esqueleto = F(5);
    auto* loop = Em<QCheckBox>(esqueleto, "checkBoxLoop");
    // "1", "true" and "yes" all tick the box, but it is written back only as 1 or 0. An old marker
    // with "true" therefore changes its text once it has been through the dialog.
    for (const auto& [guardado, marcado] : std::vector<std::pair<std::string, bool>>{
             {"1", true}, {"true", true}, {"yes", true}, {"0", false}, {"false", false}, {"", false}}) {
        loop->setChecked(!marcado);
        esqueleto->CarregarMarcador(MarcadorLinhaTempo(Skeleton, "LOOP_SKELETON&&" + guardado, "", 0, false));
        EXPECT_EQ(loop->isChecked(), marcado) << guardado;
        EXPECT_EQ(Propriedades::ObterValor(esqueleto->GerarPropriedades(), "LOOP_SKELETON"), marcado ? "1" : "0");
    }
    // "Nenhum": a part without skeleton lists no animation, and writes none.
    Peca("Caixa", Ogre::Vector3::ZERO);
    esqueleto->DefinirTitulo("Caixa");
    // An empty list must also be harmless to writing: the key is still produced, with an empty
    // value.
    EXPECT_EQ(Em<QComboBox>(esqueleto, "comboBoxNomes")->count(), 0);
    EXPECT_EQ(Propriedades::ObterValorExato(esqueleto->GerarPropriedades(), "NOME_ANIMACAO_SKELETON"), "");
}

// ---- the popup's text as the panel will show it

TEST_F(Dialogos, TextoDoPopupQuebradoComoOEditorMostra)
{
    auto* f = static_cast<FormPopupOgre*>(F(9));
    f->show();
    QTextEdit* editor = f->Editor();
    // Set before the metrics below are taken, because the letter size decides the editor's font
    // and with it every width measured.
    Digitar(Em<QSpinBox>(f, "spinBoxLetra"), "30");
    auto* centralizar = Em<QCheckBox>(f, "checkBoxCentralizar");
    centralizar->setChecked(false);
    const QFontMetrics fm(editor->font());
    // The room for text is the viewport without the document's margin on the left and on the
    // right.
    const int largura = editor->viewport()->width() - 2 * int(editor->document()->documentMargin());
    // Guards the test itself: in a very narrow editor the words would not fit a line and the
    // checks below would mean nothing.
    ASSERT_GT(largura, 100);

    // Words: broken after the last space that still fits, nothing lost.
    editor->clear();
    QString palavras;
    for (int i = 0; i < 40; ++i)
        palavras += QStringLiteral("valvula%1 ").arg(i);
    // The last blank is trimmed so that the text typed and the joined lines can be compared
    // exactly.
    QTest::keyClicks(editor, palavras.trimmed());
    const QStringList linhas = f->TextoDisposto().split('\n');
    ASSERT_GT(linhas.size(), 2);
    // The break is added after the blank and does not replace it, so joining the lines with
    // nothing between them gives the typed text back.
    EXPECT_EQ(linhas.join(""), palavras.trimmed());
    for (int i = 0; i < linhas.size(); ++i) {
        EXPECT_LE(fm.horizontalAdvance(linhas[i]), largura) << i;
        if (i + 1 < linhas.size()) {
            EXPECT_TRUE(linhas[i].endsWith(' ')) << linhas[i].toStdString();
            // Adds the first word of the next line to this one. If that still fitted, the line
            // would have been broken too early, which the width check alone can't show.
            const QString proxima = linhas[i] + linhas[i + 1].section(' ', 0, 0);
            EXPECT_GT(fm.horizontalAdvance(proxima), largura) << "the next word would have fitted";
        }
    }
    // No space: broken where the width ends.
    editor->clear();
    QTest::keyClicks(editor, QString(300, 'x'));
    const QStringList sem = f->TextoDisposto().split('\n');
    ASSERT_GT(sem.size(), 1);
    EXPECT_EQ(sem.join("").size(), 300);
    EXPECT_LE(fm.horizontalAdvance(sem[0]), largura);
    // One more letter would pass the width, so the line was filled as far as it goes before being
    // cut.
    EXPECT_GT(fm.horizontalAdvance(sem[0] + "x"), largura);
    // Typed line breaks stay; the temporary break mark goes.
    editor->setPlainText("um<ql>\ndois");
    EXPECT_EQ(f->TextoDisposto(), "um\ndois");

    // Centred: each line gets (widest - its width) / 4 / blank blanks in front.
    editor->setPlainText("ab\nabcdefghijklmnopqrstuvwxyzabcdefghijklmnop");
    centralizar->setChecked(true);
    // Measured again from the editor as it is now, not from the metrics taken at the start.
    const QFontMetrics fm2(editor->font());
    const QStringList centradas = f->TextoDisposto().split('\n');
    ASSERT_EQ(centradas.size(), 2);
    // Whole-number division at each step, so the order counts. With a difference of 203 pixels and
    // a blank 3 wide: 203 / 4 = 50, then 50 / 3 = 16 blanks.
    const int brancos =
        (fm2.horizontalAdvance("abcdefghijklmnopqrstuvwxyzabcdefghijklmnop") - fm2.horizontalAdvance("ab")) / 4 /
        fm2.horizontalAdvance(' ');
    // With no blanks expected, a dialog that never centred would pass the next check.
    ASSERT_GT(brancos, 0);
    EXPECT_EQ(centradas[0], QString(brancos, ' ') + "ab");
    // The widest line differs from itself by 0, so it gets no blanks.
    EXPECT_EQ(centradas[1], "abcdefghijklmnopqrstuvwxyzabcdefghijklmnop");
    centralizar->setChecked(false);
    // The letter size sets the editor's points (30 -> 10), and so where it wraps.
    Digitar(Em<QSpinBox>(f, "spinBoxLetra"), "60");
    // The points are a third of the letter size: 60 / 3 = 20.
    EXPECT_EQ(editor->font().pointSize(), 20);
    Digitar(Em<QSpinBox>(f, "spinBoxLetra"), "30");
    EXPECT_EQ(editor->font().pointSize(), 10);
    editor->clear();
    f->hide();
}

// Each of these texts has something the property string can't take: the euro sign has no Latin-1
// byte, and "&" is part of the mark between key and value. The dialog must warn, stay open and
// leave the stored marker as it was.
TEST_F(Dialogos, TextoQueOArquivoNaoGuardaERecusado)
{
    FormMarcador* qt = F(10);
    qt->DefinirDuracao(10);
    const std::string antes = "TEXTO_POPUP_QT&&antigo" + S + "DELAY_POPUP_QT&&1";
    // No part name is given; the marker ends up under the step's demonstration panel, the name
    // used to look it up below.
    p->AdicionarMarcadorPainel(10, "", antes, false);
    for (const QString& texto : {QString("10 \u20ac"), QString("a & b"), QString("nome@lugar"), QString("c:\\d")}) {
        SCOPED_TRACE(texto.toStdString());
        // Emptied for each text, so that the count of one warning below belongs to this text
        // alone.
        gravador.registros.clear();
        bool recusado = false;
        // Answers dialogs as they open, with vez counting from 0. Only the first one is acted on.
        Respostas r([&](QDialog* d, int vez) {
            if (vez == 0) {
                auto* editor = Em<QTextEdit>(d, "textEditTexto");
                editor->clear();
                Teclar(editor, texto);
                Ok(d);
                // Must be read between OK and reject: still visible means that OK was refused. The
                // reject then closes the dialog so that the command can return.
                recusado = d->isVisible();
                d->reject();
            }
        });
        Janela()->on_actionMarcadorPopupQt_triggered();
        EXPECT_TRUE(recusado) << "the dialog stays open";
        ASSERT_EQ(gravador.registros.size(), 1);
        EXPECT_EQ(gravador.registros[0].icone, QMessageBox::Warning);
        // The old text is still there, so nothing was written before the refusal.
        EXPECT_EQ(Propriedades::ObterValor(Entrada(PopupQt, "Painel_Demonstra\xE7\xE3o"), "TEXTO_POPUP_QT"), "antigo");
    }
}

// ---- the commands

TEST_F(Dialogos, TresPecasUmaCaixaSoComMostrarOutrasDesmarcado)
{
    // Each call adds its part to the selection instead of replacing it; the three entries checked
    // below depend on that.
    for (const char* n : {"A", "B", "C"})
        pivo->Selecionar(Peca(n, Ogre::Vector3::ZERO), false, true, true);
    Respostas r([](QDialog* d, int) {
        Digitar(Em<QDoubleSpinBox>(d, "doubleSpinBoxDelay"), "1");
        Digitar(Em<QDoubleSpinBox>(d, "doubleSpinBoxTempo"), "3");
        Digitar(Em<QDoubleSpinBox>(d, "doubleSpinBoxValor"), "50");
        Em<QCheckBox>(d, "checkBoxMostraOutras")->setChecked(false);
        Ok(d);
    });
    AcaoJanela("actionMarcadorTransparenciaObjeto")->trigger();
    // One dialog for three parts; with the box ticked each part would bring up its own, as
    // CancelarComECemMostrarOutras shows.
    EXPECT_EQ(r.vezes, 1);
    const std::string esperado = "DELAY_TRANSPARENCIA&&1" + S + "TEMPO_TRANSPARENCIA&&3" + S +
                                 "VALOR_DESEJADO_TRANSPARENCIA&&0.5";
    for (const char* n : {"A", "B", "C"}) {
        EXPECT_EQ(Entrada(Transparencia, n), esperado) << n;
        // One transparency entry in the document appears as two markers on the part's timeline
        // row.
        EXPECT_EQ(p->TabelaAtual()->ProcurarLinha(n)->MarcadoresTipo(4).size(), 2u) << n;
    }
    EXPECT_TRUE(p->LinhaTempoEditada());
}

// The order of selection is what this test is about. B is asked for and gets delay 1; A already
// has a marker, so its delay of 5 is loaded and left alone; C then receives what the dialog holds
// at that moment, A's 5 and not B's 1.
TEST_F(Dialogos, MarcadorExistenteVoltaComoEraSemCaixa)
{
    Peca("A", Ogre::Vector3::ZERO);
    p->AdicionarMarcadorPainel(11, "A", "DELAY_CONTORNO&&5" + S + "VISIBILIDADE_CONTORNO&&true", false);
    for (const char* n : {"B", "A", "C"}) {
        // A was made above, before its marker; only the missing parts are created, so the
        // selection order stays B, A, C.
        if (!cena->ObjetoPorNome(n))
            Peca(n, Ogre::Vector3::ZERO);
        pivo->Selecionar(cena->ObjetoPorNome(n), false, true, true);
    }
    Respostas r([](QDialog* d, int) {
        Digitar(Em<QDoubleSpinBox>(d, "doubleSpinBoxDelay"), "1");
        Em<QCheckBox>(d, "checkBoxMostraOutras")->setChecked(false);
        Ok(d);
    });
    AcaoJanela("actionMarcadorContornoObjeto")->trigger();
    EXPECT_EQ(r.vezes, 1);
    EXPECT_EQ(Propriedades::ObterValor(Entrada(Contorno, "B"), "DELAY_CONTORNO"), "1");
    // A keeps its own, and the dialog then holds A's values for C.
    EXPECT_EQ(Propriedades::ObterValor(Entrada(Contorno, "A"), "DELAY_CONTORNO"), "5");
    EXPECT_EQ(Propriedades::ObterValor(Entrada(Contorno, "C"), "DELAY_CONTORNO"), "5");
    // A contour has a single marker on the row, unlike the two of a transparency, so 1 here means
    // the entry was not doubled.
    EXPECT_EQ(p->TabelaAtual()->ProcurarLinha("A")->MarcadoresTipo(11).size(), 1u) << "not a second one";
}

// While the box stays ticked each part has its own dialog, and cancelling one affects that part
// alone.
TEST_F(Dialogos, CancelarComECemMostrarOutras)
{
    for (const char* n : {"A", "B", "C"})
        pivo->Selecionar(Peca(n, Ogre::Vector3::ZERO), false, true, true);
    // Ticked: the cancelled part is skipped, the others get theirs.
    Respostas marcado([](QDialog* d, int vez) {
        // Gives each dialog its own delay, 1, 2 and 3, so the stored value tells which dialog a
        // part got. The 2 is typed for B and must vanish with the cancel.
        Digitar(Em<QDoubleSpinBox>(d, "doubleSpinBoxDelay"), QString::number(vez + 1));
        if (vez == 1)
            d->reject();
        else
            Ok(d);
    });
    AcaoJanela("actionMarcadorContornoObjeto")->trigger();
    EXPECT_EQ(marcado.vezes, 3);
    EXPECT_EQ(Propriedades::ObterValor(Entrada(Contorno, "A"), "DELAY_CONTORNO"), "1");
    EXPECT_EQ(Entrada(Contorno, "B"), "-");
    EXPECT_EQ(Propriedades::ObterValor(Entrada(Contorno, "C"), "DELAY_CONTORNO"), "3");
}

// Cancelling with the box unticked ends the whole command: no further dialog opens and no part
// gets a marker.
TEST_F(Dialogos, CancelarSemMostrarOutrasEncerra)
{
    for (const char* n : {"A", "B", "C"})
        pivo->Selecionar(Peca(n, Ogre::Vector3::ZERO), false, true, true);
    Respostas desmarcado([](QDialog* d, int) {
        Em<QCheckBox>(d, "checkBoxMostraOutras")->setChecked(false);
        d->reject();
    });
    AcaoJanela("actionMarcadorContornoObjeto")->trigger();
    EXPECT_EQ(desmarcado.vezes, 1);
    for (const char* n : {"A", "B", "C"})
        EXPECT_EQ(Entrada(Contorno, n), "-") << n;
}

// The dialog opens with the part's present position and a proposed time of 2. The author changes X
// only, and the other values go through as proposed.
TEST_F(Dialogos, TranslacaoComPosicaoAtualETempoProposto)
{
    ObjetoCena* o = Peca("Tampa", Ogre::Vector3(1, 2, 3));
    pivo->Selecionar(o, false, true, true);
    QStringList vistos;
    Respostas r([&](QDialog* d, int) {
        // Read before anything is typed, so the list holds what the dialog offered.
        for (const char* n : {"lineEditX", "lineEditY", "lineEditZ", "lineEditTempo"})
            vistos << Em<QLineEdit>(d, n)->text();
        vistos << d->windowTitle();
        Digitar(Em<QLineEdit>(d, "lineEditX"), "7");
        Ok(d);
    });
    AcaoJanela("actionMarcadorTranslacaoObjeto")->trigger();
    EXPECT_EQ(vistos, (QStringList{"1", "2", "3", "2", "Tampa"}));
    // The entry holds both keys joined by "**": the start at 1 2 3 and the new position 7 2 3. The
    // times run alongside, 0 for the start and 2 for the new key.
    EXPECT_EQ(Propriedades::ObterValor(Entrada(Posicao, "Tampa"), "TRANSLACAO_OBJETO"), "1 2 3**7 2 3");
    EXPECT_EQ(Propriedades::ObterValor(Entrada(Posicao, "Tampa"), "TEMPO_TRANSLACAO_OBJETO"), "0**2");
}

TEST_F(Dialogos, CameraPartindoDaPosicaoEOlhandoAFrente)
{
    camera->PosicionarCamera(Ogre::Vector3(0, 10, 40), Ogre::Vector3::ZERO);
    // Taken before the command runs, as the values the dialog should offer. The target is the
    // point 5 units ahead of the camera, not the point it was told to look at.
    const Ogre::Vector3 pos = camera->NoCamera()->_getDerivedPosition();
    const Ogre::Vector3 alvo = camera->PontoAFrente(5);
    Ogre::Vector3 visto, vistoAlvo;
    Respostas r([&](QDialog* d, int) {
        auto v = [d](const char* x, const char* y, const char* z) {
            return Ogre::Vector3(Em<QLineEdit>(d, x)->text().toFloat(), Em<QLineEdit>(d, y)->text().toFloat(),
                                 Em<QLineEdit>(d, z)->text().toFloat());
        };
        visto = v("lineEditX", "lineEditY", "lineEditZ");
        vistoAlvo = v("lineEditAlvoX", "lineEditAlvoY", "lineEditAlvoZ");
        Ok(d);
    });
    AcaoJanela("actionMarcadorCamera")->trigger();
    // Compared with a tolerance because the numbers have been through the text of the line edits.
    EXPECT_TRUE(visto.positionEquals(pos, 1e-3f)) << visto;
    EXPECT_TRUE(vistoAlvo.positionEquals(alvo, 1e-3f)) << vistoAlvo;
    const std::string e = Entrada(Camera, camera->Nome());
    ASSERT_NE(e, "-");
    EXPECT_EQ(p->TabelaAtual()->LinhaPasso()->MarcadoresTipo(6).size(), 2u) << "the fixed start and the new key";
}

// The dialog is reused, so listing the sounds again must replace the list and not add to it.
TEST_F(Dialogos, NarracaoDuasVezesListaCadaSomUmaVez)
{
    QList<QStringList> listas;
    Respostas r([&](QDialog* d, int) {
        QStringList l;
        auto* sons = Em<QComboBox>(d, "comboBoxSom");
        for (int i = 0; i < sons->count(); ++i)
            l << sons->itemText(i);
        listas << l;
        // Cancelled so that the second command starts from the same state, with no narration
        // marker stored.
        d->reject();
    });
    AcaoJanela("actionMarcadorSomNarracao")->trigger();
    AcaoJanela("actionMarcadorSomNarracao")->trigger();
    // Both lists are indexed below, so a dialog that never opened has to stop the test here.
    ASSERT_EQ(listas.size(), 2);
    EXPECT_EQ(listas[0], listas[1]);
    EXPECT_TRUE(listas[0].contains("sino.wav"));
    // A set drops repeated names; equal sizes mean that there were none.
    EXPECT_EQ(QSet<QString>(listas[1].begin(), listas[1].end()).size(), listas[1].size());
}

// Edits one marker in two ways, by a double click on the timeline and by the command for the
// selected marker. The second edit must start from what the first one stored.
TEST_F(Dialogos, EditarPelaLinhaDoTempo)
{
    Peca("A", Ogre::Vector3::ZERO);
    p->AdicionarMarcadorPainel(4, "A", "DELAY_TRANSPARENCIA&&1" + S + "TEMPO_TRANSPARENCIA&&2" + S +
                                           "VALOR_DESEJADO_TRANSPARENCIA&&0.25", false);
    // The new row laid out at its size, as the author sees it, before its markers are aimed at.
    QApplication::processEvents();
    LinhaTempo* linha = p->TabelaAtual()->ProcurarLinha("A");
    ASSERT_NE(linha, nullptr);
    MarcadorLinhaTempo* m = linha->MarcadoresTipo(4)[0];
    const QPoint ponto(m->X() + 1, m->Y() + m->Altura() / 2);  // inside the part a click picks
    // A value the dialog is not expected to show, so a callback that never ran can't look like a
    // correct reading.
    double carregado = -1;
    {
        // Answers this dialog only: it goes before the next one opens.
        Respostas r([&](QDialog* d, int) {
            carregado = Em<QDoubleSpinBox>(d, "doubleSpinBoxValor")->value();
            Digitar(Em<QDoubleSpinBox>(d, "doubleSpinBoxValor"), "75");
            Ok(d);
        });
        DuploClique(linha, ponto);
        // The dialog is waited for, up to 3000 ms, rather than expected at once when the double
        // click returns.
        ASSERT_TRUE(EsperarAte([&] { return r.vezes == 1; }, 3000)) << "the double click opens the dialog";
    }
    EXPECT_DOUBLE_EQ(carregado, 25);
    EXPECT_EQ(Propriedades::ObterValor(Entrada(Transparencia, "A"), "VALOR_DESEJADO_TRANSPARENCIA"), "0.75");

    // "Editar marcador" opens the dialog of the selected marker.
    linha = p->TabelaAtual()->ProcurarLinha("A");
    // Picks the second of the two markers; it leads to the same entry as the first, so either one
    // can be used for editing.
    linha->SelecionarMarcador(linha->MarcadoresTipo(4)[1]);
    Respostas r2([&](QDialog* d, int) {
        carregado = Em<QDoubleSpinBox>(d, "doubleSpinBoxValor")->value();
        Digitar(Em<QDoubleSpinBox>(d, "doubleSpinBoxDelay"), "2");
        Ok(d);
    });
    Janela()->on_actionEditarMarcador_triggered();
    EXPECT_EQ(r2.vezes, 1);
    EXPECT_DOUBLE_EQ(carregado, 75);
    EXPECT_EQ(Propriedades::ObterValor(Entrada(Transparencia, "A"), "DELAY_TRANSPARENCIA"), "2");
    // The first marker sits at the delay, so changing the delay to 2 moves it to time 2.
    EXPECT_DOUBLE_EQ(p->TabelaAtual()->ProcurarLinha("A")->MarcadoresTipo(4)[0]->Tempo(), 2);
}

// The answer is the index of the button: 0 for all, 1 for the selection only, 2 for cancel. They
// are tried from the least to the most destructive, so each one still has markers to act on.
TEST_F(Dialogos, RemoverMarcadoresComAsTresRespostas)
{
    Peca("A", Ogre::Vector3::ZERO);
    Peca("B", Ogre::Vector3::ZERO);
    for (const char* n : {"A", "B"})
        p->AdicionarMarcadorPainel(11, n, "DELAY_CONTORNO&&1", false);
    // Selects the contour marker on both rows. A row that no longer exists is skipped, since this
    // runs again after A's marker has been removed.
    auto selecionar = [&] {
        for (const char* n : {"A", "B"})
            if (LinhaTempo* l = p->TabelaAtual()->ProcurarLinha(n))
                l->SelecionarMarcador(l->MarcadoresTipo(11)[0]);
        // The remove action is enabled according to the selected markers, so the actions are
        // refreshed before it is checked.
        Janela()->AtualizarAcoes();
        EXPECT_TRUE(AcaoJanela("actionRemoverMarcador")->isEnabled());
    };
    // Only A is selected in the scene while markers of both parts are selected on the timeline.
    // That difference is what gives "Somente da seleção" something to tell apart.
    pivo->Selecionar(cena->ObjetoPorNome("A"), false, true, true);
    selecionar();
    // Queued before the trigger, because the question is asked and answered while the command
    // runs.
    gravador.escolhas << 2;
    AcaoJanela("actionRemoverMarcador")->trigger();
    ASSERT_FALSE(gravador.registros.isEmpty());
    EXPECT_EQ(gravador.registros.last().titulo, "Remoção de marcador.");
    EXPECT_EQ(gravador.registros.last().textosBotoes, (QStringList{"Todos", "Somente da seleção", "Cancelar"}));
    EXPECT_NE(Entrada(Contorno, "A"), "-");
    EXPECT_NE(Entrada(Contorno, "B"), "-");
    gravador.escolhas << 1;
    AcaoJanela("actionRemoverMarcador")->trigger();
    // The choice follows the part selected in the scene: A loses its marker, and B keeps its own
    // although that was selected as well.
    EXPECT_EQ(Entrada(Contorno, "A"), "-");
    EXPECT_NE(Entrada(Contorno, "B"), "-");
    selecionar();
    gravador.escolhas << 0;
    AcaoJanela("actionRemoverMarcador")->trigger();
    EXPECT_EQ(Entrada(Contorno, "B"), "-");
}

// ---- how they look

TEST_F(Dialogos, CadaDialogoLegivelNoTamanhoDesenhado)
{
    for (int codigo : {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13}) {
        FormMarcador* f = F(codigo);
        f->DefinirDuracao(10);
        f->DefinirTitulo("Tampa");
        f->show();
        // Layouts settle once the window is really shown; sizes measured earlier could be wrong.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        f->grab().save(QStringLiteral("dialogo_%1_%2.png").arg(codigo).arg(f->objectName()));
        // Every label, box and button shows its whole text and lies inside the dialog.
        for (QWidget* w : f->findChildren<QWidget*>()) {
            // Only labels and buttons are measured, check boxes included, since those are buttons
            // in Qt. Hidden ones are left out because their geometry may never have been laid out.
            if (!w->isVisible() || !(qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)))
                continue;
            // A control may sit inside another container, so its corner is converted to the
            // dialog's coordinates before comparing.
            const QRect onde(w->mapTo(f, QPoint(0, 0)), w->size());
            EXPECT_TRUE(f->rect().contains(onde)) << f->objectName().toStdString() << " " << w->objectName().toStdString();
            // The minimum size hint follows from the text and the font; a control narrower than
            // that can't show its whole text.
            EXPECT_GE(w->width(), w->minimumSizeHint().width())
                << f->objectName().toStdString() << " " << w->objectName().toStdString();
            EXPECT_GE(w->height(), w->minimumSizeHint().height())
                << f->objectName().toStdString() << " " << w->objectName().toStdString();
        }
        f->hide();
    }
}

} // namespace
