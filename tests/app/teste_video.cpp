// Videos: `quorvane --video` making a lesson's MP4 with its sound, the film matching
// the window frame for frame, failures that leave nothing behind, and the window's
// recording going straight to the encoder.
#include "app/comandovideo.h"
#include "app/gravacaojanela.h"
#include "app/interfaceprincipal.h"
#include "project/propriedades.h"
#include "tests/app/filme_teste.h"
#include "tests/authoring/projeto_teste.h"
#include "playback/sessaoaluno.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>

namespace {

// The share of pixels whose brightness two pictures of one size show clearly apart.
// Brightness only: the film keeps colour at half resolution, so coloured edges blur.
double Diferenca(const QImage& a, const QImage& b)
{
    // A size mismatch or an empty picture counts as wholly different. A frame that could not be
    // read then fails the "same picture" limits, and the division at the end has no zero size to
    // meet.
    if (a.size() != b.size() || a.isNull())
        return 1;
    // RGB888 puts red, green and blue in three consecutive bytes, which the i * 3 offset and p[0]
    // to p[2] rely on.
    const QImage x = a.convertToFormat(QImage::Format_RGB888), y = b.convertToFormat(QImage::Format_RGB888);
    // The weights add up to 1, so brightness stays within 0 to 255; pure red, for example, gives
    // about 76.
    auto luz = [](const uchar* p) { return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]; };
    int diferentes = 0;
    // Rows are fetched one by one through constScanLine because QImage may pad the end of a row.
    // Each comparison adds 0 or 1, and a pixel counts once its brightness differs by more than 24.
    for (int l = 0; l < x.height(); ++l)
        for (int i = 0; i < x.width(); ++i)
            diferentes += std::abs(luz(x.constScanLine(l) + i * 3) - luz(y.constScanLine(l) + i * 3)) > 24;
    // At 320x240 there are 76800 pixels, so a result of 0.001 stands for about 77 of them.
    return double(diferentes) / (x.width() * x.height());
}

// The code stays -1 unless the program ended by itself, so a crash matches none of the exit codes
// the tests expect.
struct Execucao {
    int codigo = -1;
    QString saida, erros;
};

// The real program, from its run directory, as a script would start it.
Execucao Quorvane(const QStringList& argumentos, const QByteArray& caminho = qgetenv("PATH"))
{
    // The environment is the test's own with PATH replaced for the child alone. A caller can
    // therefore hide ffmpeg or put a false one in its place without touching this process.
    QProcess programa;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("PATH"), QString::fromLocal8Bit(caminho));
    programa.setProcessEnvironment(ambiente);
    programa.setWorkingDirectory(QStringLiteral(QUORVANE_DIR_EXECUCAO));
    programa.start(QStringLiteral(QUORVANE_PROGRAMA), argumentos);
    // Ten minutes, in milliseconds; Qt's default of 30 s could cut off an encoding on a slow
    // machine.
    EXPECT_TRUE(programa.waitForFinished(600000));
    // After a crash exitCode() means nothing, so -1 is reported instead. Both outputs were
    // buffered by QProcess while it waited and can be read once it has finished.
    return {programa.exitStatus() == QProcess::NormalExit ? programa.exitCode() : -1,
            QString::fromLocal8Bit(programa.readAllStandardOutput()),
            QString::fromLocal8Bit(programa.readAllStandardError())};
}

// Goes between one KEY&&value pair and the next in a marker's text. It is a std::string so that
// literals on either side of it can be joined with +.
const std::string S = "\xA8\xA8";

// Builds the two pairs of a translation marker: the position exactly as given, then its time in
// seconds in the number format the project itself writes.
std::string Translacao(const std::string& pos, double t)
{
    return "TRANSLACAO_OBJETO&&" + pos + S + "TEMPO_TRANSLACAO_OBJETO&&" + Propriedades::TextoReal(Ogre::Real(t));
}

// Fixture that builds, through the window's own controls, the short lesson all the video tests
// use, and saves it for the tests that start the program separately.
class Video : public ProjetoTeste {
protected:
    void TearDown() override
    {
        // Tests here switch the window to 25 frames a second or another bit rate; 30 and 3000 are
        // put back while the base fixture is still up.
        Janela()->DefinirVideo(30, 3000);
        ProjetoTeste::TearDown();
    }
    // Two steps of 2 s: a block crosses the view in the first; the second speaks from
    // 0.5 s to its end (lesson time 2.5 s to 4 s). The first two seconds are silent.
    void MontarLicao()
    {
        // The block starts at the left, x = -6, and the marker added to step 1 sets it moving for
        // the whole step. Every frame of the first two seconds therefore differs from its
        // neighbours, which the frame comparison needs.
        ObjetoCena* a = Peca("A", Ogre::Vector3(-6, 0, 0));
        ASSERT_NE(a, nullptr);
        // A large block, seen from close by.
        MarcadoresPasso& inicio = c->Documento().ObterPasso(0)->Marcadores();
        // These initial states go on the first step, so every replay from step 0 starts from the
        // same scale and camera. A large, close block makes a one-frame shift cover enough pixels
        // to be measured.
        inicio.AdicionarEstadoInicial("A", "ESCALA_OBJETO&&4 4 4", Escala);
        inicio.AdicionarEstadoInicial(camera->Nome(), "POSICAO_CAMERA&&0 0 16" + S + "POSICAO_ALVO&&0 0 0", Camera);
        // The duration is typed while the first step is still the current one, before NovoPasso
        // adds the second.
        DigitarNoCampo("doubleSpinBoxTempo", "2");
        p->AdicionarMarcadorPainel(1, "A", Translacao("6 0 0", 2), false);
        NovoPasso("Falar");
        ASSERT_EQ(c->Documento().NumeroPassos(), 2);
        // A delay of 0.5 s plus 1.5 s of sound fills the 2 s step exactly. The loop is off, so the
        // narration ends with the lesson.
        p->AdicionarMarcadorPainel(12, "", "NOME_SOM_NARRACAO&&narracao_1.wav" + S + "DELAY_SOM_NARRACAO&&0.5" + S +
                                               "TEMPO_SOM_NARRACAO&&1.5" + S + "LOOP_SOM_NARRACAO&&false",
                                   false);
        // Both durations are checked because the film tests count on them: 2 s + 2 s at 25 frames
        // a second gives the 100 frames they expect.
        ASSERT_DOUBLE_EQ(c->Documento().ObterPasso(0)->Duracao(), 2.0);
        ASSERT_DOUBLE_EQ(c->Documento().ObterPasso(1)->Duracao(), 2.0);
    }
    QString Salvar()
    {
        const QString licao = pasta.Caminho(QStringLiteral("licao.kzt"));
        // EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns
        // void.
        EXPECT_TRUE(p->SalvarProjeto(licao));
        return licao;
    }
    // Files of a folder, hidden ones too.
    static QStringList Arquivos(const QString& dir)
    {
        // QDir sorts by name unless told otherwise, so the result can be compared with a list
        // written in order. Subfolders are left out.
        return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // GoogleTest builds a new fixture for each test, so each one works with a folder object of its
    // own.
    PastaTeste pasta;
};

TEST_F(Video, ComandoFazUmMp4DoTamanhoDaLicaoComSomOndeHaNarracao)
{
    MontarLicao();
    // The separate program reads the lesson from disk, so it has to be saved first; this also puts
    // licao.kzt in the listing checked below.
    const QString licao = Salvar();
    const QString filme = pasta.Caminho(QStringLiteral("filme.mp4"));
    const Execucao e = Quorvane({"--video", licao, filme, "--tamanho", "320x240", "--fps", "25"});
    ASSERT_EQ(e.codigo, 0) << e.erros.toStdString();
    EXPECT_TRUE(e.saida.contains(QStringLiteral("Passo 2 de 2 · 100%"))) << e.saida.toStdString();
    // The exact list also catches temporary files, hidden ones included, that the command might
    // leave beside the film.
    EXPECT_EQ(Arquivos(pasta.dir.path()), QStringList({"filme.mp4", "licao.kzt"})) << "nothing else is left";

    // Stream properties come back as text keyed by name; the frame rate is a fraction, hence
    // "25/1".
    const auto v = Fluxo(filme, "v:0", "codec_name,width,height,r_frame_rate,pix_fmt,nb_read_frames");
    EXPECT_EQ(v.value("codec_name"), "h264");
    EXPECT_EQ(v.value("width"), "320");
    EXPECT_EQ(v.value("height"), "240");
    EXPECT_EQ(v.value("r_frame_rate"), "25/1");
    EXPECT_EQ(v.value("pix_fmt"), "yuv420p");
    // Four seconds at 25 frames a second, within one frame.
    EXPECT_NEAR(v.value("nb_read_frames").toInt(), 100, 1) << v.value("nb_read_frames").toStdString();
    const auto a = Fluxo(filme, "a:0", "codec_name");
    EXPECT_EQ(a.value("codec_name"), "aac");

    // The narration is heard where it is, and only there.
    const double silencio = VolumeFilme(filme, 0.2, 1.8), fala = VolumeFilme(filme, 2.8, 3.9);
    EXPECT_LT(silencio, 0.002) << silencio;
    EXPECT_GT(fala, 0.02) << fala;

    // The index comes before the data: players start before the whole file is there.
    QFile f(filme);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // In an MP4, mdat holds the media and moov the index. Finding mdat is required first, since a
    // position of -1 would make the comparison below meaningless.
    ASSERT_GT(bytes.indexOf("mdat"), 0);
    EXPECT_LT(bytes.indexOf("moov"), bytes.indexOf("mdat"));
}

TEST_F(Video, QuadroDoFilmeEOQueAJanelaMostraNoMesmoInstante)
{
    MontarLicao();
    const QString filme = pasta.Caminho(QStringLiteral("filme.mp4"));
    // This film is made inside the test process, from the same window that is replayed below, so
    // both pictures come from one scene and one renderer.
    OpcoesCodificacao o;
    o.largura = 320;
    o.altura = 240;
    o.quadrosPorSegundo = 25;
    o.qualidade = 10;
    QString erro;
    int quadros = 0;
    // Counts only the progress calls that report two steps, so a total above zero shows that
    // progress came with the lesson's real length.
    int chamadas = 0;
    ASSERT_TRUE(GerarVideo(*Janela(), filme, o, true,
                           [&](int, int passos, double, double) { chamadas += passos == 2; }, &erro, &quadros))
        << erro.toStdString();
    EXPECT_NEAR(quadros, 100, 1);
    EXPECT_GT(chamadas, 0);
    EXPECT_EQ(Janela()->QuadrosPorSegundo(), 30) << "the window's settings come back";

    // The window played the same way: frame n is the start plus n frame times.
    auto janelaNoQuadro = [&](int n) {
        // Uses the film's rate of 25, so one frame is 1 / 25 = 0.04 s, the step given to
        // RenderizarQuadro below.
        Janela()->DefinirVideo(25, 3000);
        Janela()->Sessao()->DefinirModo(ControladorProjeto::Automatico);
        // Goes back to the first step every time, so the calls for frames 20, 40 and 21 do not
        // depend on one another.
        c->IrParaPasso(0, true, true, true);
        // The fixed step is on before playback starts and goes off only after it has stopped. No
        // frame of the replay then depends on how fast the machine draws.
        Janela()->PassoFixo(true);
        Janela()->Sessao()->TocarPausar(true);
        // Draws n - 1 frames and leaves the last to the capture. For n = 20, 19 frames reach 0.76
        // s and the captured one stands at 0.80 s.
        for (int i = 1; i < n; ++i)
            painel->RenderizarQuadro(0.04f);
        // The capture draws the last frame itself.
        const QImage imagem = painel->CapturarImagem(320, 240).toImage();
        c->Parar(false);
        Janela()->PassoFixo(false);
        return imagem;
    };
    // Frames 20 and 40 fall at 0.8 s and 1.6 s, both inside the first step while the block is
    // moving.
    const QImage filme20 = Quadro(filme, 20), filme40 = Quadro(filme, 40);
    ASSERT_EQ(filme20.size(), QSize(320, 240));
    const QImage janela20 = janelaNoQuadro(20), janela40 = janelaNoQuadro(40);
    // Compression moves brightness a little; a block one frame further on has moved.
    const double mesmo20 = Diferenca(filme20, janela20), mesmo40 = Diferenca(filme40, janela40);
    // The film's frame 20 is also compared with frames 40 and 21 of the window. Without these, a
    // measure that saw no difference anywhere would pass as well.
    const double outro = Diferenca(filme20, janela40), umDepois = Diferenca(filme20, janelaNoQuadro(21));
    // Printed even on success, to show how far the measured shares lie from the limits when these
    // have to be changed.
    std::printf("pixels diferentes no quadro 20: %.4f, no 40: %.4f; um quadro depois: %.4f; 20 quadros depois: %.4f\n",
                mesmo20, mesmo40, umDepois, outro);
    // At this size 0.001 allows 76 differing pixels, while a shift of one frame must show at least
    // 154. The gap is what tells the right frame from its neighbour.
    EXPECT_LT(mesmo20, 0.001);
    EXPECT_LT(mesmo40, 0.001);
    EXPECT_GT(umDepois, 0.002) << "one frame off is seen";
    EXPECT_GT(outro, 0.01);
}

TEST_F(Video, FalhasDizemPorqueENaoDeixamArquivo)
{
    // Each row of the table runs the real program once and checks its exit code, a piece of its
    // message and that no file appeared.
    MontarLicao();
    const QString licao = Salvar();
    // semFfmpeg stays empty and serves as a PATH without an encoder; comFalha receives a false
    // one; saida is where no film may remain. The lesson is kept elsewhere so that saida can be
    // expected empty.
    QTemporaryDir semFfmpeg, comFalha, saida;
    {
        // An encoder that takes nothing and fails.
        QFile script(comFalha.filePath("ffmpeg"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The script runs with comFalha as its whole PATH, so it uses only /bin/sh by full path
        // and the shell's own echo.
        script.write("#!/bin/sh\necho 'Unknown encoder libx264' >&2\nexit 3\n");
        // Closing writes the text out and lets the file be run: Linux refuses to execute a file
        // still open for writing.
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }
    // A folder with a film's name, to be refused as a destination. Arquivos lists files only, so
    // it does not upset the check for leftovers.
    QDir(saida.path()).mkdir(QStringLiteral("pasta.mp4"));
    const QByteArray caminho = qgetenv("PATH");
    // Code 1 is expected when the destination or the encoder fails, and 2 when the lesson or the
    // arguments are at fault.
    struct Caso {
        QStringList argumentos;
        QByteArray caminho;
        int codigo;
        QString trecho;
    };
    const QString filme = saida.filePath(QStringLiteral("filme.mp4"));
    // In the two size cases just one side is odd, 321 in one and 721 in the other, so both width
    // and height are tested. The film's yuv420p format shares colour between blocks of 2x2 pixels
    // and needs even sides.
    const Caso casos[] = {
        {{"--video", licao, saida.filePath("nao/existe/filme.mp4")}, caminho, 1, QString::fromUtf8("não aceita")},
        {{"--video", licao, saida.filePath("pasta.mp4")}, caminho, 1, QString::fromUtf8("não é um arquivo")},
        {{"--video", licao, filme}, semFfmpeg.path().toLocal8Bit(), 1, QString::fromUtf8("ffmpeg não foi encontrado")},
        {{"--video", licao, filme}, comFalha.path().toLocal8Bit(), 1, QStringLiteral("Unknown encoder libx264")},
        {{"--video", pasta.Caminho("falta.kzt"), filme}, caminho, 2, QString::fromUtf8("não existe")},
        {{"--video", pasta.Escrever("ruim.kzt", "<xml><PROJETO>"), filme}, caminho, 2, QString::fromUtf8("não pôde ser lida")},
        {{"--video", licao}, caminho, 2, QStringLiteral("Uso:")},
        {{"--video", licao, filme, "--tamanho", "321x240"}, caminho, 2, QStringLiteral("tamanho")},
        {{"--video", licao, filme, "--tamanho", "1280x721"}, caminho, 2, QStringLiteral("tamanho")},
        {{"--video", licao, filme, "--fps", "0"}, caminho, 2, QStringLiteral("quadros por segundo")},
    };
    for (const Caso& k : casos) {
        const Execucao e = Quorvane(k.argumentos, k.caminho);
        EXPECT_EQ(e.codigo, k.codigo) << k.argumentos.join(' ').toStdString() << "\n" << e.erros.toStdString();
        EXPECT_TRUE(e.erros.contains(k.trecho)) << k.trecho.toStdString() << " in:\n" << e.erros.toStdString();
        // Checked after every case rather than once at the end, so a leftover is reported with the
        // arguments that produced it.
        EXPECT_EQ(Arquivos(saida.path()), QStringList()) << k.argumentos.join(' ').toStdString();
    }
}

TEST_F(Video, InterrompidoNaoDeixaArquivo)
{
    MontarLicao();
    const QString licao = Salvar();
    QTemporaryDir saida;
    QProcess programa;
    programa.setWorkingDirectory(QStringLiteral(QUORVANE_DIR_EXECUCAO));
    // Long enough to be stopped in the middle: 480 large frames.
    programa.start(QStringLiteral(QUORVANE_PROGRAMA), {"--video", licao, saida.filePath("filme.mp4"), "--fps", "120"});
    // Stopped once it is making frames, as Ctrl+C or a service manager would.
    QString saidaPadrao;
    // The text is gathered across reads because the phrase may arrive in pieces. The state check
    // ends the loop if the program stops early, and a second without output only leads to another
    // try.
    while (!saidaPadrao.contains(QStringLiteral("Passo 1 de 2")) && programa.state() != QProcess::NotRunning) {
        programa.waitForReadyRead(1000);
        saidaPadrao += QString::fromLocal8Bit(programa.readAllStandardOutput());
    }
    // On Unix this sends SIGTERM, which a program can catch in order to clean up, unlike kill().
    programa.terminate();
    ASSERT_TRUE(programa.waitForFinished(600000));
    // A normal exit shows that the program handled the signal instead of dying from it. Its code
    // 130 is 128 + 2, the shell's usual number for Ctrl+C, even though the signal sent here is
    // SIGTERM.
    EXPECT_EQ(programa.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programa.exitCode(), 130) << programa.readAllStandardError().toStdString();
    EXPECT_EQ(Arquivos(saida.path()), QStringList()) << "the partial film is removed";
}

// ---- the window's recording

class GravacaoNaJanela : public Video {
protected:
    void SetUp() override
    {
        Video::SetUp();
        // Frames an earlier recording left in the working folder.
        for (int n = 1; n <= 3; ++n) {
            // Any of these three pictures entering the film would break the exact frame count
            // checked later.
            QImage velho(50, 50, QImage::Format_RGB32);
            velho.fill(Qt::red);
            velho.save(QStringLiteral("fig%1.png").arg(n));
        }
    }
    void TearDown() override
    {
        // The pictures lie in the working folder, outside the test's own one, so they are removed
        // by name.
        for (int n = 1; n <= 3; ++n)
            QFile::remove(QStringLiteral("fig%1.png").arg(n));
        Video::TearDown();
    }
    // Records until the film has `quadros` frames, then stops; the save dialog answers `destino`.
    void Gravar(int quadros, const QString& destino)
    {
        // The answer is queued before recording starts, so it is already there when stopping opens
        // the save dialog.
        gravador.arquivos << destino;
        AcaoJanela("actionGravaVideo")->setChecked(true);
        ASSERT_TRUE(painel->EstaGravando());
        EXPECT_EQ(c->EstadoReproducao(), ControladorProjeto::Tocando) << "recording plays the lesson";
        // Read while recording, for comparison with the width and height of the finished film.
        tamanho = painel->TamanhoVideo();
        // The count can pass `quadros` before the wait notices, so callers compare the film with
        // QuadrosGravados() and not with the number they asked for. The limit is five minutes.
        EXPECT_TRUE(EsperarAte([&] { return painel->QuadrosGravados() >= quadros; }, 300000));
        AcaoJanela("actionGravaVideo")->setChecked(false);
        EXPECT_FALSE(painel->EstaGravando());
        EXPECT_NE(c->EstadoReproducao(), ControladorProjeto::Tocando) << "the playback it started ends with it";
        EXPECT_FALSE(AcaoJanela("actionGravaVideo")->isChecked());
    }
    QSize tamanho;
};

TEST_F(GravacaoNaJanela, FazUmMp4SemLerQuadrosVelhosEOutrosFormatosPelaTaxa)
{
    MontarLicao();
    painel->DefinirRenderizacaoAtiva(true);
    // The rate of 25 must reappear in the film; 800 is the bit rate, which the older format below
    // uses.
    Janela()->DefinirVideo(25, 800);
    const QString mp4 = pasta.Caminho(QStringLiteral("aula.mp4"));
    Gravar(12, mp4);
    // The count can still be read after the recording has ended, and is taken here before the next
    // recording replaces it.
    const int gravados = painel->QuadrosGravados();
    // Exactly one message is required, so a warning shown beside the success would fail the test.
    ASSERT_EQ(gravador.registros.size(), 1);
    EXPECT_EQ(gravador.registros[0].titulo, QString::fromUtf8("Gravação de vídeo"));
    EXPECT_EQ(gravador.registros[0].texto, QString::fromUtf8("O vídeo '") + QDir::toNativeSeparators(mp4) +
                                               QString::fromUtf8("' foi criado com sucesso."));
    auto v = Fluxo(mp4, "v:0", "codec_name,width,height,r_frame_rate,nb_read_frames");
    EXPECT_EQ(v.value("codec_name"), "h264");
    EXPECT_EQ(v.value("width").toInt(), tamanho.width());
    EXPECT_EQ(v.value("height").toInt(), tamanho.height());
    EXPECT_EQ(v.value("r_frame_rate"), "25/1");
    EXPECT_EQ(v.value("nb_read_frames").toInt(), gravados) << "every frame recorded, none of the old files";
    EXPECT_TRUE(QFile::exists(QStringLiteral("fig1.png"))) << "other files are not touched";
    EXPECT_EQ(GravacaoJanela::PastaVideos(), pasta.dir.path()) << "the folder is remembered";

    // An older format, made at the chosen bit rate; a name without extension gets .mp4.
    gravador.registros.clear();
    // The extension alone selects the format: .avi gives mpeg4 where .mp4 gave h264.
    const QString avi = pasta.Caminho(QStringLiteral("aula.avi"));
    Gravar(12, avi);
    v = Fluxo(avi, "v:0", "codec_name,nb_read_frames");
    EXPECT_EQ(v.value("codec_name"), "mpeg4");
    EXPECT_EQ(v.value("nb_read_frames").toInt(), painel->QuadrosGravados());
    Gravar(3, pasta.Caminho(QStringLiteral("sem_extensao")));
    EXPECT_TRUE(QFile::exists(pasta.Caminho(QStringLiteral("sem_extensao.mp4"))));
}

TEST_F(GravacaoNaJanela, CanceladoNaoDeixaNadaESemCodificadorOuComFalhaDizPorque)
{
    MontarLicao();
    painel->DefinirRenderizacaoAtiva(true);
    // The save dialog cancelled: nothing written, nothing said.
    Gravar(3, QString());
    EXPECT_TRUE(gravador.registros.isEmpty());
    // The lesson is not saved in this test, so the folder must be completely empty.
    EXPECT_EQ(Arquivos(pasta.dir.path()), QStringList());

    // No encoder: said at once, and no recording starts.
    c->Parar(false);
    QTemporaryDir vazio;
    const QByteArray caminho = qgetenv("PATH");
    // The window runs in this process, so its own PATH is changed. It covers only the start of the
    // recording and is put back at once, so the later checks run with the real one.
    qputenv("PATH", vazio.path().toLocal8Bit());
    AcaoJanela("actionGravaVideo")->setChecked(true);
    qputenv("PATH", caminho);
    EXPECT_FALSE(painel->EstaGravando());
    // The action has to uncheck itself, otherwise the button would show a recording that does not
    // exist.
    EXPECT_FALSE(AcaoJanela("actionGravaVideo")->isChecked());
    EXPECT_NE(c->EstadoReproducao(), ControladorProjeto::Tocando);
    ASSERT_EQ(gravador.registros.size(), 1);
    EXPECT_EQ(gravador.registros[0].icone, QMessageBox::Warning);
    EXPECT_TRUE(gravador.registros[0].texto.contains(QString::fromUtf8("ffmpeg não foi encontrado")))
        << gravador.registros[0].texto.toStdString();

    // An encoder that gives up in the middle: the recording ends by itself and says why.
    gravador.registros.clear();
    {
        // The folder that was empty until now receives a false ffmpeg.
        QFile script(vazio.filePath("ffmpeg"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // Taking 100000 bytes before failing lets the recording start properly, so the error
        // arrives while frames are being sent.
        script.write("#!/bin/sh\nhead -c 100000 > /dev/null\necho 'Conversion failed!' >&2\nexit 1\n");
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }
    // The false encoder comes first and is the one found; the real PATH stays behind it because
    // the script calls head.
    qputenv("PATH", vazio.path().toLocal8Bit() + ":" + caminho);
    AcaoJanela("actionGravaVideo")->setChecked(true);
    qputenv("PATH", caminho);
    ASSERT_TRUE(painel->EstaGravando());
    // Nothing here unchecks the action; the wait ends only when the window notices the failure and
    // stops by itself.
    EXPECT_TRUE(EsperarAte([&] { return !AcaoJanela("actionGravaVideo")->isChecked(); }, 300000));
    EXPECT_FALSE(painel->EstaGravando());
    ASSERT_EQ(gravador.registros.size(), 1);
    EXPECT_EQ(gravador.registros[0].icone, QMessageBox::Warning);
    // The message must hold both the window's own introduction and the encoder's error text.
    EXPECT_TRUE(gravador.registros[0].texto.startsWith(QString::fromUtf8("O vídeo não foi criado: ")));
    EXPECT_TRUE(gravador.registros[0].texto.contains(QStringLiteral("Conversion failed!")))
        << gravador.registros[0].texto.toStdString();
}

} // namespace
