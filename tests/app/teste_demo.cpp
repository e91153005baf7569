// The demo lesson that ships with the program, opened and played in the real window:
// pictures of its steps, its sounds through OpenAL's wave writer, and the three modes.
#include "audio/soundmanager.h"
#include "authoring/objetos/arvoreobjetos.h"
#include "authoring/objetos/painelobjetos.h"
#include "authoring/projeto/widgetprojeto.h"
#include "playback/formrelatorio.h"
#include "playback/painelpopup.h"
#include "project/passo.h"
#include "project/transicao.h"
#include "tests/app/dialogos_teste.h"
#include "tests/audio/ambiente_som.h"
#include "tests/authoring/projeto_teste.h"
#include "tests/scene/quadros_teste.h"
#include "playback/sessaoaluno.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <QTest>
#include <set>
#include <chrono>
#include <thread>

namespace {

constexpr float kQuadro = 0.1f;

// Every rendered frame is one tenth of a second of the lesson, as when a video is recorded.
void PassoFixo(bool ligado)
{
    Janela()->DefinirVideo(ligado ? 1 / kQuadro : 30.0, Janela()->TaxaBits());
    Janela()->PassoFixo(ligado);
}

class Demo : public ProjetoTeste {
protected:
    void SetUp() override
    {
        ProjetoTeste::SetUp();
        painel->DefinirRenderizacaoAtiva(false);
        ASSERT_TRUE(Janela()->AbrirArquivoProjeto(QStringLiteral(QUORVANE_LICAO)));
        ASSERT_TRUE(gravador.registros.isEmpty()) << gravador.registros.first().texto.toStdString();
        PassoFixo(true);
    }
    void TearDown() override
    {
        PassoFixo(false);
        Janela()->Popup()->EsconderPopupOgre();
        Janela()->Popup()->EsconderPopupQt();
        ProjetoTeste::TearDown();
    }
    // Renders n frames (each advancing the lesson one fixed step) and returns the last picture.
    QImage Avancar(int n)
    {
        for (int i = 0; i < n - 1; ++i)
            Ogre::Root::getSingleton().renderOneFrame();
        return painel->CapturarImagem().toImage();
    }
    // Plays until the step with that index is current (or a frame limit).
    void AteOPasso(int indice, int limite = 2000)
    {
        for (int i = 0; i < limite && c->Documento().IndicePassoAtual() != indice; ++i)
            Ogre::Root::getSingleton().renderOneFrame();
        ASSERT_EQ(c->Documento().IndicePassoAtual(), indice);
    }
    static bool Variada(const QImage& img)
    {
        QSet<QRgb> cores;
        for (int y = 0; y < img.height(); y += 8)
            for (int x = 0; x < img.width(); x += 8)
                cores.insert(img.pixel(x, y));
        return cores.size() > 20;
    }
    // The parts a step animates that its picture shows where the view puts them: with
    // the lesson paused, hiding the part changes its area of the picture. Parts faded
    // out are not counted.
    // Returns how many it looked at, and counts in `faltando` those not shown.
    int PartesMostradas(int passo, QStringList& faltando)
    {
        Janela()->on_actionPlayPause_triggered();
        std::set<std::string> nomes;
        const MarcadoresPasso& m = c->Documento().ObterPasso(passo)->Marcadores();
        for (int k = 0; k < m.NumeroAnimacoes(); ++k)
            if (const Marcador* e = m.Animacao(k); e->Tipo() <= Skeleton || e->Tipo() == Contorno || e->Tipo() == SomObjeto)
                nomes.insert(e->Nome());
        int vistas = 0;
        for (const std::string& nome : nomes) {
            ObjetoCena* o = cena->ObjetoPorNome(nome);
            if (!o || o->Tipo() != ObjetoCena::Mesh || o->ObterTransparencia() > 0.9f)
                continue;
            const Ogre::AxisAlignedBox caixa = o->CaixaMundo();
            QRect area;
            for (const Ogre::Vector3& canto : caixa.getAllCorners()) {
                const QPointF t = Tela(canto);
                area |= QRect(QPoint(int(t.x() * painel->width()), int(t.y() * painel->height())), QSize(1, 1));
            }
            area &= QRect(QPoint(0, 0), painel->size());
            if (area.width() < 8 || area.height() < 8)
                continue;
            const QImage com = painel->CapturarImagem().toImage();
            o->No()->setVisible(false, true);
            const QImage sem = painel->CapturarImagem().toImage();
            o->No()->setVisible(true, true);
            ++vistas;
            if (Diferenca(com, sem, area) <= 3)
                faltando << QString::fromLatin1(nome.c_str());
        }
        Janela()->on_actionPlayPause_triggered();
        return vistas;
    }
    static double Diferenca(const QImage& a, const QImage& b, const QRect& r)
    {
        double soma = 0;
        int n = 0;
        for (int y = r.top(); y < r.bottom(); y += 4)
            for (int x = r.left(); x < r.right(); x += 4, ++n) {
                const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
                soma += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
            }
        return n ? soma / n : 0;
    }
};

TEST_F(Demo, LicaoCompletaAbreComTodosOsRecursos)
{
    EXPECT_EQ(c->Documento().NumeroPassos(), 9);
    EXPECT_EQ(p->NomeProjeto(), "bomba_centrifuga");
    for (const char* n : {"Base", "Motor", "Carcaca", "Rotor", "VolanteRecalque", "Ponteiro", "Agua"})
        EXPECT_NE(cena->ObjetoPorNome(n), nullptr) << n;
    EXPECT_NE(cena->ObjetoPorNome("Ponteiro")->Entidade()->getSkeleton(), nullptr);
    // Every marker kind and every transition kind.
    std::set<int> tipos, transicoes;
    for (int i = 0; i < c->Documento().NumeroPassos(); ++i) {
        const MarcadoresPasso& m = c->Documento().ObterPasso(i)->Marcadores();
        for (int k = 0; k < m.NumeroAnimacoes(); ++k)
            tipos.insert(m.Animacao(k)->Tipo());
        transicoes.insert(c->Documento().ObterTransicao(i)->Tipo());
    }
    EXPECT_EQ(tipos.size(), 11u);
    EXPECT_EQ(transicoes, (std::set<int>{TransicaoNormal, TransicaoFade, TransicaoCondicional}));
    EXPECT_TRUE(cena->CeuVisivel());
    // Saved and opened again, the lesson reads the same.
    QTemporaryDir dir;
    const QString copia = dir.filePath("bomba_centrifuga.kzt");
    ASSERT_TRUE(p->SalvarProjeto(copia));
    QFile a(QStringLiteral(QUORVANE_LICAO)), b(copia);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    const QByteArray original = a.readAll(), salvo = b.readAll();
    EXPECT_EQ(original, salvo) << "opens, saves and reopens unchanged";
    if (original != salvo)
        QFile::copy(copia, "demo_salvo.kzt");
}

TEST_F(Demo, GuiadoAteOFimComImagens)
{
    Janela()->on_actionPlayPause_triggered();
    EXPECT_TRUE(Variada(Avancar(1))) << "the first step's picture is not blank";
    // Step 1 at 6 s: the text panel is up, and its area differs from the plain view.
    const QImage comPainel = Avancar(60);
    comPainel.save("demo_passo1.png");
    EXPECT_TRUE(Janela()->Popup()->PopupOgreVisivel());
    const QRect areaPainel(0, 0, painel->width() / 2, painel->height() / 4);
    EXPECT_GT(Diferenca(comPainel, Avancar(35), areaPainel), 5) << "the panel's area changes as it goes";
    // One picture a step, a second into it; step 2 ends in a fade to black.
    int vistas = 0;
    for (int passo = 1; passo < c->Documento().NumeroPassos(); ++passo) {
        SCOPED_TRACE(passo);
        if (passo == 2) {
            const QImage fade = Avancar(59 - 10);
            fade.save("demo_fade.png");
            EXPECT_LT(qGray(fade.pixel(fade.width() / 2, fade.height() / 2)), 40) << "dark at the fade";
        }
        if (passo == 7) {
            // The conditional step waits at its end for the right part.
            for (int i = 0; i < 120; ++i)
                Ogre::Root::getSingleton().renderOneFrame();
            EXPECT_EQ(c->Documento().IndicePassoAtual(), 6) << "it waits";
            Janela()->Sessao()->Escolher("VolanteRecalque");
        }
        AteOPasso(passo);
        const QImage img = Avancar(10);
        img.save(QStringLiteral("demo_passo%1.png").arg(passo + 1));
        EXPECT_TRUE(Variada(img));
        // At least one of them: a part may sit behind another, or under the text panel.
        QStringList faltando;
        const int doPasso = PartesMostradas(passo, faltando);
        vistas += doPasso;
        if (doPasso > 0)
            EXPECT_LT(faltando.size(), doPasso) << "no part the step animates is in its picture: "
                                                << faltando.join(", ").toStdString();
    }
    EXPECT_GE(vistas, 10) << "the parts of most steps were looked at";
    for (int i = 0; i < 80 && c->EstadoReproducao() != ControladorProjeto::Parado; ++i)
        Ogre::Root::getSingleton().renderOneFrame();
    EXPECT_EQ(c->EstadoReproducao(), ControladorProjeto::Parado) << "played to the end";
    EXPECT_TRUE(gravador.registros.isEmpty());
}

TEST_F(Demo, AutomaticoSegueSozinhoNoPassoCondicional)
{
    AcaoJanela("actionAutomatico")->trigger();
    p->MostrarPasso(6);
    Janela()->on_actionPlayPause_triggered();
    AteOPasso(7, 200);
}

TEST_F(Demo, LivreContaAsTentativasEMostraORelatorio)
{
    AcaoJanela("actionLivre")->trigger();
    p->MostrarPasso(6);
    Janela()->on_actionPlayPause_triggered();
    for (int i = 0; i < 100; ++i)
        Ogre::Root::getSingleton().renderOneFrame();
    ASSERT_EQ(c->Documento().IndicePassoAtual(), 6) << "waits for an answer";
    // A click on a wrong part, then on the right one, each where the view shows it.
    AcaoJanela("actionPivoMover")->trigger();
    auto clicar = [&](const char* nome, const Ogre::Vector3& ajuste) {
        const QPointF t = Tela(cena->ObjetoPorNome(nome)->CaixaMundo().getCenter() + ajuste);
        QTest::mouseClick(painel, Qt::LeftButton, Qt::NoModifier,
                          QPoint(int(t.x() * painel->width()), int(t.y() * painel->height())));
    };
    clicar("Motor", Ogre::Vector3(-0.5f, 0, 0));
    EXPECT_EQ(c->Documento().IndicePassoAtual(), 6) << "a wrong part: the step still waits";
    clicar("VolanteRecalque", Ogre::Vector3(0.38f, 0, 0));
    EXPECT_EQ(c->Documento().IndicePassoAtual(), 7) << "the right part goes on";
    const Transicao* condicional = c->Documento().ObterTransicao(6);
    EXPECT_EQ(condicional->tentativas, 2);
    EXPECT_EQ(condicional->acertos, 1);
    EXPECT_EQ(condicional->erros, 1);
    QString relatorio;
    QuandoAbrir([&](QDialog* d) {
        relatorio = static_cast<FormRelatorio*>(d)->Texto();
        d->reject();
    });
    AteOPasso(8, 300);
    for (int i = 0; i < 80 && relatorio.isEmpty(); ++i) {
        Ogre::Root::getSingleton().renderOneFrame();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(EsperarAte([&] { return !relatorio.isEmpty(); }, 5000));
    // The report: 2 attempts, 1 right, on the conditional step.
    EXPECT_TRUE(relatorio.contains("Partir o motor --> Abrir a v\u00e1lvula de recalque")) << relatorio.toStdString();
    EXPECT_TRUE(relatorio.contains("Tentativas: 2")) << relatorio.toStdString();
    EXPECT_TRUE(relatorio.contains("Acertos: 1")) << relatorio.toStdString();
    EXPECT_TRUE(relatorio.contains("Taxa de acerto: 50%")) << relatorio.toStdString();
}

TEST_F(Demo, NarracaoEMotorSaoOuvidos)
{
    ASSERT_FALSE(SoundManager::getSingleton().SemDispositivo());
    PassoFixo(false);
    const QString saida = QStringLiteral("saida.wav");
    auto ouvir = [&](double segundos) {
        const long de = AmbienteSom::QuadrosEscritos(saida);
        for (int i = 0; i < int(segundos / 0.05); ++i) {
            Quadro(0.05f);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return AmbienteSom::Medir(saida, de, AmbienteSom::QuadrosEscritos(saida)).Total();
    };
    EXPECT_LT(ouvir(0.3), 0.002) << "silent before playing";
    Janela()->on_actionPlayPause_triggered();
    EXPECT_GT(ouvir(2.0), 0.005) << "the narration is heard";
    Janela()->on_actionPlayPause_triggered();
    ouvir(0.3);
    // The motor in the step that starts it (its narration muted: only the object sound).
    p->MostrarPasso(6);
    c->Documento().ObterPasso(6)->Marcadores().RemoverAnimacoesTipo(SomNarracao);
    Janela()->on_actionPlayPause_triggered();
    EXPECT_GT(ouvir(2.0), 0.005) << "the motor is heard";
    Janela()->on_actionPlayPause_triggered();
}

// ---- a lesson authored the way a user does, through the window and its dialogs

class Autoria : public ProjetoTeste {
protected:
    void TearDown() override
    {
        PassoFixo(false);
        Janela()->Popup()->EsconderPopupOgre();
        AcaoJanela("actionAndar")->trigger();
        AcaoJanela("actionGuiado")->trigger();
        ProjetoTeste::TearDown();
    }
    QTreeWidget* Arvore() const { return Janela()->Objetos()->Arvore(); }
    QTreeWidgetItem* Item(const char* nome) const
    {
        const auto a = Arvore()->findItems(nome, Qt::MatchExactly | Qt::MatchRecursive, 0);
        return a.isEmpty() ? nullptr : a.first();
    }
    void Clicar(QTreeWidgetItem* item)
    {
        QTest::mouseClick(Arvore()->viewport(), Qt::LeftButton, {}, Arvore()->visualItemRect(item).center());
    }
};

TEST_F(Autoria, LicaoFeitaPelaJanelaSalvaAbertaETocada)
{
    AcaoJanela("actionNovoProjeto")->trigger();
    // Two parts through the picker.
    QuandoAbrir([](QDialog* d) {
        QTreeWidget* t = Em<QTreeWidget>(d, "treeWidgetLista");
        for (const char* n : {"BOMBA_Motor", "BOMBA_VolanteSuccao"}) {
            const auto a = t->findItems(n, Qt::MatchExactly | Qt::MatchRecursive, 0);
            ASSERT_FALSE(a.isEmpty()) << n;
            a.first()->setSelected(true);
        }
        Ok(d);
    });
    AcaoJanela("actionAdicionarMesh")->trigger();
    ASSERT_NE(Item("BOMBA_Motor.mesh"), nullptr);
    ASSERT_NE(Item("BOMBA_VolanteSuccao.mesh"), nullptr);
    // One of them into a group, dragged in the tree.
    AcaoJanela("actionAdicionarAgrupador")->trigger();
    ASSERT_NE(Item("Grupo"), nullptr);
    QTreeWidgetItem* volante = Arvore()->takeTopLevelItem(Arvore()->indexOfTopLevelItem(Item("BOMBA_VolanteSuccao.mesh")));
    Item("Grupo")->addChild(volante);
    Janela()->Objetos()->Arvore()->ReparentarPelaArvore();
    ASSERT_NE(cena->ObjetoPorNome("BOMBA_VolanteSuccao.mesh")->Pai(), nullptr);

    // A translation of the motor, typed in its dialog.
    Clicar(Item("BOMBA_Motor.mesh"));
    ASSERT_TRUE(pivo->Contem("BOMBA_Motor.mesh"));
    int dialogos = 0;
    {
        Respostas translacao([](QDialog* d, int) {
            Digitar(Em<QLineEdit>(d, "lineEditX"), "4");
            Digitar(Em<QLineEdit>(d, "lineEditTempo"), "3");
            Ok(d);
        });
        AcaoJanela("actionMarcadorTranslacaoObjeto")->trigger();
        dialogos += translacao.vezes;
    }
    // A text panel and a narration of the step.
    {
        Respostas popup([](QDialog* d, int) {
            Digitar(Em<QDoubleSpinBox>(d, "doubleSpinBoxDelay"), "1");
            Digitar(Em<QDoubleSpinBox>(d, "doubleSpinBoxTempo"), "6");
            Em<QTextEdit>(d, "textEditTexto")->clear();
            QTest::keyClicks(Em<QTextEdit>(d, "textEditTexto"), "Observe o motor");
            Ok(d);
        });
        AcaoJanela("actionMarcadorPopupOgre")->trigger();
        dialogos += popup.vezes;
    }
    {
        Respostas narracao([](QDialog* d, int) {
            Em<QComboBox>(d, "comboBoxSom")->setCurrentText("narracao_1.wav");
            Digitar(Em<QDoubleSpinBox>(d, "doubleSpinBoxDelay"), "0");
            Digitar(Em<QDoubleSpinBox>(d, "doubleSpinBoxTempo"), "5");
            Ok(d);
        });
        AcaoJanela("actionMarcadorSomNarracao")->trigger();
        dialogos += narracao.vezes;
    }
    EXPECT_EQ(dialogos, 3);
    pivo->LimparSelecao(true, true);

    // A second step whose transition asks for the handwheel.
    gravador.textos << "Escolha";
    AcaoJanela("actionAdicionarPasso")->trigger();
    ASSERT_EQ(c->Documento().NumeroPassos(), 2);
    auto* condicional = Janela()->findChild<QRadioButton*>("radioButtonCondicional");
    {
        Respostas transicao([](QDialog* d, int) {
            QListWidget* l = Em<QListWidget>(d, "listWidgetObjetos");
            for (int i = 0; i < l->count(); ++i)
                l->item(i)->setSelected(l->item(i)->text() == "BOMBA_VolanteSuccao.mesh");
            Ok(d);
        });
        QTest::mouseClick(condicional, Qt::LeftButton, {}, QPoint(8, condicional->height() / 2));
    }
    ASSERT_EQ(c->Documento().ObterTransicao(1)->Tipo(), TransicaoCondicional);

    // Save, New, Open.
    QTemporaryDir dir;
    gravador.arquivos << dir.filePath("minha.kzt");
    AcaoJanela("actionSalvarProjetoComo")->trigger();
    AcaoJanela("actionNovoProjeto")->trigger();
    EXPECT_EQ(cena->ObjetoPorNome("BOMBA_Motor.mesh"), nullptr);
    gravador.arquivos << dir.filePath("minha.kzt");
    AcaoJanela("actionAbrirProjeto")->trigger();
    ASSERT_EQ(c->Documento().NumeroPassos(), 2);
    ObjetoCena* motor = cena->ObjetoPorNome("BOMBA_Motor.mesh");
    ASSERT_NE(motor, nullptr);
    EXPECT_EQ(c->Documento().ObterTransicao(1)->ObjetosParaTexto(), "BOMBA_VolanteSuccao.mesh");

    // Played in the free mode, every frame a tenth of a second.
    PassoFixo(true);
    AcaoJanela("actionLivre")->trigger();
    p->MostrarPasso(0);
    const double x0 = motor->No()->_getDerivedPosition().x;
    // A run of the free mode starts by asking the learner's name.
    gravador.textos << "Ana";
    Janela()->on_actionPlayPause_triggered();
    ASSERT_EQ(c->EstadoReproducao(), ControladorProjeto::Tocando);
    for (int i = 0; i < 20; ++i)
        Ogre::Root::getSingleton().renderOneFrame();
    EXPECT_TRUE(Janela()->Popup()->PopupOgreVisivel()) << "the panel shows";
    EXPECT_EQ(Janela()->Popup()->Texto(), "Observe o motor");
    for (int i = 0; i < 20; ++i)
        Ogre::Root::getSingleton().renderOneFrame();
    EXPECT_NEAR(motor->No()->_getDerivedPosition().x, 4, 1e-2) << "moved as authored";
    EXPECT_NE(x0, 4);
    for (int i = 0; i < 200 && c->Documento().IndicePassoAtual() == 0; ++i)
        Ogre::Root::getSingleton().renderOneFrame();
    ASSERT_EQ(c->Documento().IndicePassoAtual(), 1);
    for (int i = 0; i < 110; ++i)
        Ogre::Root::getSingleton().renderOneFrame();
    // The learner walks up to the handwheel and clicks it where the view shows it (on its rim).
    camera->PosicionarCamera(Ogre::Vector3(0, 2.5f, 3), Ogre::Vector3::ZERO);
    AcaoJanela("actionPivoMover")->trigger();
    const QPointF t = Tela(cena->ObjetoPorNome("BOMBA_VolanteSuccao.mesh")->CaixaMundo().getCenter() +
                           Ogre::Vector3(0.38f, 0, 0));
    bool relatorio = false;
    QuandoAbrir([&](QDialog* d) {
        relatorio = d == Janela()->Sessao()->Relatorio();
        d->reject();
    });
    QTest::mouseClick(painel, Qt::LeftButton, Qt::NoModifier,
                      QPoint(int(t.x() * painel->width()), int(t.y() * painel->height())));
    EXPECT_EQ(c->Documento().ObterTransicao(1)->acertos, 1);
    EXPECT_EQ(c->Documento().ObterTransicao(1)->tentativas, 1);
    // The free mode's report at the end.
    EXPECT_TRUE(EsperarAte([&] { return relatorio; }, 5000));
}

} // namespace
