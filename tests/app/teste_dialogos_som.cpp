// The camera speed and ambient sound dialogs, and the ambient sound they control.
#include "app/formconfigsomambiente.h"
#include "app/formconfigvelocidadecamera.h"
#include "project/arquivoprojeto.h"
#include "project/listapassos.h"
#include "project/marcador.h"
#include "project/nomerecurso.h"
#include "project/passo.h"
#include "project/propriedades.h"
#include "audio/canalsom.h"
#include "audio/soundmanager.h"
#include "scene/cameracena.h"
#include "tests/app/dialogos_teste.h"
#include "tests/app/janela_teste.h"
#include "tests/audio/ambiente_som.h"

#include <OgreResourceGroupManager.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <sndfile.h>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The search goes through nested children and needs both the type T and the exact object name to
// match; otherwise it gives null. The handlers below use the result without a check, so the names
// they pass must be the ones set on the dialog's widgets.
template <typename T>
T* Em(QDialog* d, const char* nome)
{
    return d->findChild<T*>(QString::fromLatin1(nome));
}

// Ouvir and the explicit wait in the volume test both pass this name, so waiting and measuring
// refer to the same output.
const QString kSaida = QStringLiteral("saida.wav");

// Level of the next `segundos` of output while the window runs its frame loop.
AmbienteSom::Nivel Ouvir(double segundos)
{
    // The callback delivers pending Qt events while this thread is busy listening; without it the
    // window's timers and posted events would stand still during the measurement.
    return AmbienteSom::OuvirAdiante(kSaida, segundos, [] { QCoreApplication::processEvents(); });
}

TEST(DialogoVelocidade, CamposEOkECancelar)
{
    FormConfigVelocidadeCamera* f = Janela()->DialogoVelocidadeCamera();
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Velocidade da câmera"));
    EXPECT_EQ(f->size(), QSize(207, 180));
    struct Campo {
        const char* nome;
        const char* rotulo;
        double maximo;
    };
    // The order matters: index i picks both the entry here and the row of the form layout, so
    // entry 0 must describe the top row. The loop then checks that label and spin box share that
    // row.
    const Campo campos[] = {{"doubleSpinBoxTranslacao", "Translação", 99.99},
                            {"doubleSpinBoxRotacao", "Rotação", 99.99},
                            {"doubleSpinBoxFatorAcelerado", "Multiplicador", 300}};
    auto* formulario = f->findChild<QFormLayout*>();
    ASSERT_NE(formulario, nullptr);
    EXPECT_EQ(formulario->horizontalSpacing(), 50);
    for (int i = 0; i < 3; ++i) {
        auto* c = f->findChild<QDoubleSpinBox*>(campos[i].nome);
        ASSERT_NE(c, nullptr) << campos[i].nome;
        EXPECT_DOUBLE_EQ(c->minimum(), 0);
        EXPECT_DOUBLE_EQ(c->maximum(), campos[i].maximo);
        EXPECT_EQ(c->decimals(), 2);
        auto* rotulo = qobject_cast<QLabel*>(formulario->itemAt(i, QFormLayout::LabelRole)->widget());
        ASSERT_NE(rotulo, nullptr);
        EXPECT_EQ(rotulo->text(), QString::fromUtf8(campos[i].rotulo));
        EXPECT_EQ(formulario->itemAt(i, QFormLayout::FieldRole)->widget(), c);
    }

    CameraCena* camera = Janela()->CameraPadrao();
    // Three different values, so two fields swapped in the dialog would show. 2, 0.5 and 60 are
    // exact in both float and double, which lets the double comparisons below hold.
    camera->DefinirVelocidades(2, 0.5f, 60);
    // The dialog shows the camera's values; Cancel changes nothing.
    double lidos[3] = {};
    // The handler is set up before the action is triggered, because what it stores in lidos is
    // checked as soon as trigger returns.
    QuandoAbrir([&](QDialog* d) {
        lidos[0] = Em<QDoubleSpinBox>(d, "doubleSpinBoxTranslacao")->value();
        lidos[1] = Em<QDoubleSpinBox>(d, "doubleSpinBoxRotacao")->value();
        lidos[2] = Em<QDoubleSpinBox>(d, "doubleSpinBoxFatorAcelerado")->value();
        // Gives Cancel an edit to discard: the camera must still read 2 afterwards, not 9.
        Em<QDoubleSpinBox>(d, "doubleSpinBoxTranslacao")->setValue(9);
        d->reject();
    });
    AcaoJanela("actionConfigVelocidadeCamera")->trigger();
    EXPECT_DOUBLE_EQ(lidos[0], 2);
    EXPECT_DOUBLE_EQ(lidos[1], 0.5);
    EXPECT_DOUBLE_EQ(lidos[2], 60);
    EXPECT_FLOAT_EQ(camera->Translacao(), 2);

    QuandoAbrir([](QDialog* d) {
        Em<QDoubleSpinBox>(d, "doubleSpinBoxTranslacao")->setValue(3.25);
        Em<QDoubleSpinBox>(d, "doubleSpinBoxRotacao")->setValue(0.2);
        Em<QDoubleSpinBox>(d, "doubleSpinBoxFatorAcelerado")->setValue(400);  // clamped to 300
        d->accept();
    });
    AcaoJanela("actionConfigVelocidadeCamera")->trigger();
    EXPECT_FLOAT_EQ(camera->Translacao(), 3.25f);
    // 0.2 has no exact binary form, so the spin box's double and the camera's float differ
    // slightly; the float comparison allows for that rounding.
    EXPECT_FLOAT_EQ(camera->Rotacao(), 0.2f);
    EXPECT_FLOAT_EQ(camera->FatorAcelerado(), 300);
    // Moves the camera off this test's 3.25, 0.2 and 300, so that whatever uses it next does not
    // start from them.
    camera->DefinirVelocidades(1, 0.1f, 50);
}

TEST(DialogoSomAmbiente, CamposEArquivosDoGrupoAudio)
{
    FormConfigSomAmbiente* f = Janela()->DialogoSomAmbiente();
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Configuração do som ambiente"));
    EXPECT_EQ(f->size(), QSize(300, 180));
    auto* volume = f->findChild<QSlider*>("horizontalSliderVolume");
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->minimum(), 0);
    // The top is 99, not 100: the slider value divided by 100 becomes the channel's volume, so
    // full right gives 0.99, as the next test checks.
    EXPECT_EQ(volume->maximum(), 99);
    EXPECT_EQ(volume->orientation(), Qt::Horizontal);
    EXPECT_EQ(volume->tickPosition(), QSlider::NoTicks);
    auto* habilitar = f->findChild<QCheckBox*>("checkBoxEnable");
    ASSERT_NE(habilitar, nullptr);
    EXPECT_EQ(habilitar->text(), "Habilitar");

    QStringList itens;
    QuandoAbrir([&](QDialog* d) {
        auto* combo = Em<QComboBox>(d, "comboBoxArquivo");
        for (int i = 0; i < combo->count(); ++i)
            itens << combo->itemText(i);
        d->reject();
    });
    AcaoJanela("actionSomAmbiente")->trigger();
    itens.sort();
    // Every sound file of the media's "audio" folder, each once.
    QStringList arquivos = QDir(QStringLiteral("../../media/audio")).entryList(QDir::Files, QDir::Name);
    // Both lists go through the same sort, so the combo's own order does not matter, while a file
    // listed twice still makes the lists differ.
    arquivos.sort();
    EXPECT_EQ(itens, arquivos);
    // Guards against an empty match: entryList returns nothing for a folder it cannot find, as
    // when the working directory is not two levels below the one holding media, and two empty
    // lists would compare equal.
    EXPECT_TRUE(itens.contains("motor.wav") && itens.contains("sino.wav"));
    EXPECT_EQ(Janela()->CameraPadrao()->CanalSomAmbiente(), -1) << "Cancel starts nothing";
}

TEST(DialogoSomAmbiente, TocaParaEMudaOVolume)
{
    ASSERT_FALSE(SoundManager::getSingleton().SemDispositivo());
    CameraCena* camera = Janela()->CameraPadrao();
    // Runs the whole dialog once with the given choices and accepts it. The inner handler copies
    // its arguments and is set up before the trigger. On a combo that is not editable,
    // setCurrentText selects a listed item and leaves the selection alone when the name is not
    // there.
    auto escolher = [](const QString& arquivo, bool ligado, int volume) {
        QuandoAbrir([=](QDialog* d) {
            Em<QComboBox>(d, "comboBoxArquivo")->setCurrentText(arquivo);
            Em<QCheckBox>(d, "checkBoxEnable")->setChecked(ligado);
            Em<QSlider>(d, "horizontalSliderVolume")->setValue(volume);
            d->accept();
        });
        AcaoJanela("actionSomAmbiente")->trigger();
    };

    escolher("motor.wav", true, 99);
    EXPECT_EQ(camera->SomAmbiente(), "motor.wav");
    ASSERT_NE(camera->CanalSomAmbiente(), -1);
    CanalSom* canal = SoundManager::getSingleton().ObterCanal(camera->CanalSomAmbiente());
    EXPECT_FLOAT_EQ(canal->Volume(), 0.99f);
    const AmbienteSom::Nivel alto = Ouvir(0.4);
    EXPECT_GT(alto.Total(), 0.1);
    // The two-second hum loops on well past its length.
    AmbienteSom::EsperarSaida(kSaida, 2.2, [] { QCoreApplication::processEvents(); });
    // The wait of 2.2 s is longer than the sound, so one played a single time would have ended and
    // this level would be near zero.
    EXPECT_GT(Ouvir(0.3).Total(), 0.1);

    escolher("motor.wav", true, 20);
    // The channel is looked up again from the camera's current number instead of through canal, so
    // the check holds whether or not accepting the dialog kept the same channel.
    EXPECT_FLOAT_EQ(SoundManager::getSingleton().ObterCanal(camera->CanalSomAmbiente())->Volume(), 0.2f);
    const AmbienteSom::Nivel baixo = Ouvir(0.4);
    EXPECT_GT(baixo.Total(), 0.01);
    // Going from 0.99 to 0.2 should leave about a fifth of the level if it follows the volume
    // linearly; the limit of 0.4 leaves room for variation but still fails if the volume did not
    // change. The lower bound above tells quiet from silent.
    EXPECT_LT(baixo.Total(), alto.Total() * 0.4);

    // The volume stays at 99 here, so the silence measured below can only be credited to the
    // unchecked box, not to a low slider.
    escolher("motor.wav", false, 99);
    EXPECT_EQ(camera->CanalSomAmbiente(), -1);
    EXPECT_FALSE(camera->SomAmbienteHabilitado());
    EXPECT_LT(Ouvir(0.3).Total(), 0.001) << "accepted with the box off: silence";
}

} // namespace

namespace {

// A sound file named with accents is listed, kept in a project's 8-bit text through
// a save and an open, and found again by that text.
TEST(DialogoSomAmbiente, ArquivoComAcentosListadoGuardadoEAchado)
{
    QTemporaryDir tmp;
    const QString audio = tmp.filePath("audio");
    QDir().mkpath(audio);
    AmbienteSom::EscreverTom(audio + QString::fromUtf8("/narração.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 3.0, 440);
    ASSERT_TRUE(InterfacePrincipal::ProcurarDiretorioMedia(audio));
    CameraCena* camera = Janela()->CameraPadrao();

    QStringList itens;
    QuandoAbrir([&](QDialog* d) {
        auto* combo = Em<QComboBox>(d, "comboBoxArquivo");
        for (int i = 0; i < combo->count(); ++i)
            itens << combo->itemText(i);
        combo->setCurrentText(QString::fromUtf8("narração.wav"));
        Em<QCheckBox>(d, "checkBoxEnable")->setChecked(true);
        Em<QSlider>(d, "horizontalSliderVolume")->setValue(99);
        d->accept();
    });
    AcaoJanela("actionSomAmbiente")->trigger();
    EXPECT_TRUE(itens.contains(QString::fromUtf8("narração.wav"))) << itens.join(", ").toStdString();
    // One byte per accented letter, E7 and E3 as in Latin-1, so the name has 12 bytes; in UTF-8 it
    // would have 14 and the comparisons would fail. The second escape ends before the o, which is
    // not a hexadecimal digit.
    const std::string texto = "narra\xE7\xE3o.wav";  // the project's 8-bit form
    EXPECT_EQ(camera->SomAmbiente(), texto);
    EXPECT_NE(camera->CanalSomAmbiente(), -1) << "the sound was found and plays";
    EXPECT_GT(Ouvir(0.3).Total(), 0.1);

    // Through a project file and back, as a narration marker's sound name.
    ListaPassos lista;
    // The marker text is a key, "&&" and the value; after reopening, ObterValor with the key must
    // return just the part after "&&", byte for byte.
    lista.InserirPasso(0, 10, TransicaoNormal)
        ->Marcadores()
        .AdicionarAnimacao("Camera_1", "NOME_SOM_NARRACAO&&" + texto, SomNarracao);
    DescricaoProjeto descricao;
    ArquivoProjeto::DescreverPassos(lista, {"Passo 1"}, descricao);
    const QString arquivo = tmp.filePath("acentos.kzt");
    ASSERT_TRUE(ArquivoProjeto::Salvar(arquivo, descricao));
    // The file is read into a new description and a new step list, so the marker found below can
    // only have come from the disk.
    DescricaoProjeto lido;
    ASSERT_EQ(ArquivoProjeto::Abrir(arquivo, lido), ArquivoProjeto::Resultado::Ok);
    ListaPassos reaberta;
    ArquivoProjeto::CarregarPassos(lido, reaberta);
    const Marcador* narracao = reaberta.ObterPasso(0)->Marcadores().BuscarAnimacao(SomNarracao, "Camera_1");
    ASSERT_NE(narracao, nullptr);
    const std::string nome = narracao->ObterValor("NOME_SOM_NARRACAO");
    EXPECT_EQ(nome, texto);
    camera->DefinirSomAmbiente(nome);
    camera->AtivarSomAmbiente(true);
    EXPECT_NE(camera->CanalSomAmbiente(), -1) << "found again after save and reopen";

    // The sound is stopped and its name cleared before the folder's locations are removed and, at
    // the end of the scope, tmp deletes the file itself.
    camera->AtivarSomAmbiente(false);
    camera->DefinirSomAmbiente("");
    // Ogre's resource manager outlives this test. A location left in either group would point at a
    // deleted folder, and could add this file to the list that another test compares with the
    // media folder.
    for (const Ogre::String& grupo : {Ogre::String("audio"), Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME})
        Ogre::ResourceGroupManager::getSingleton().removeResourceLocation(NomeRecurso::DeTexto(audio), grupo);
}

TEST(DialogoSomAmbiente, VolumeInicialAudivel)
{
    auto* volume = Janela()->DialogoSomAmbiente()->findChild<QSlider*>("horizontalSliderVolume");
    ASSERT_NE(volume, nullptr);
    // By the same division by 100, a slider at 50 means a channel volume of 0.5, about half of
    // what the dialog can give.
    EXPECT_GE(volume->value(), 50) << "a new user must hear the sound they switch on";
}

} // namespace
