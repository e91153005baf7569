// The lesson check: each problem found, with where it is, in a small lesson; the command
// line's exit codes and JSON on the real program, with no display.
#include "project/arquivoprojeto.h"
#include "project/marcadorespasso.h"
#include "project/propriedades.h"
#include "verificacao/verificacaolicao.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>

// Failures show the texts.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Joins the pairs in the order given, so a test reads like the record it builds: {"A", "1"}, {"B",
// "2"} gives A, the key separator, 1, the piece separator, B, the key separator, 2. The separators
// come from Propriedades, so the tests follow the product's own format.
std::string Props(std::initializer_list<std::pair<const char*, std::string>> valores)
{
    std::string r;
    // The piece separator goes in front of a pair once r holds something, which leaves none at the
    // start or the end of the text.
    for (const auto& [chave, valor] : valores)
        r += (r.empty() ? "" : Propriedades::kSeparadorPecas) + chave + Propriedades::kSeparadorChave + valor;
    return r;
}

// One record of a kind in a step, written as the file holds it.
void Marcar(DescricaoPasso& p, TipoMarcador tipo, const std::string& objeto, const std::string& props,
            bool inicial = false)
{
    // A scratch list: the step's present text is read into it, one record is added, and the whole
    // list is written back as text.
    MarcadoresPasso m;
    const auto lista = inicial ? MarcadoresPasso::Iniciais : MarcadoresPasso::Animacoes;
    // A reference into the step, so the assignment at the end changes the step itself. Both arrays
    // are indexed by the same marker kind.
    std::string& texto = inicial ? p.iniciais[size_t(tipo)] : p.animacoes[size_t(tipo)];
    // Reading the old text first keeps earlier records of this kind. A case that wants to replace
    // a record, not add a second one, has to clear the text before it calls Marcar.
    m.TextoParaLista(lista, tipo, texto);
    if (inicial)
        m.AdicionarEstadoInicial(objeto, props, tipo);
    else
        m.AdicionarAnimacao(objeto, props, tipo);
    texto = m.ListaParaTexto(lista, tipo);
}

// A sound lesson: a part with a skinned mesh, two steps of 10 s, markers within them.
DescricaoProjeto Licao()
{
    // Each call builds a new lesson, so a case can spoil its own without touching the next one.
    DescricaoProjeto d;
    d.nome = "licao";
    DescricaoObjeto grupo;
    grupo.nome = grupo.marca = "Conjunto";
    grupo.tipo = "GRUPO";
    DescricaoObjeto motor;
    motor.nome = motor.marca = "Motor";
    motor.tipo = "MESH";
    motor.mesh = "Motor.mesh";
    motor.pai = "Conjunto";
    // The cases reach these by position: objetos[0] is the group Conjunto and objetos[1] is the
    // part Motor.
    d.objetos = {grupo, motor};
    for (const char* nome : {"Ligar", "Observar"}) {
        DescricaoPasso p;
        p.nome = nome;
        p.duracao = 10;
        d.passos.push_back(p);
    }
    // The delay of 2 s and the 8 s of the fade end at 10 s, exactly the step's end. That makes
    // this the marker that overruns as soon as a case shortens the first step, to 9.5 s for
    // example.
    Marcar(d.passos[0], Transparencia, "Motor", Props({{"DELAY_TRANSPARENCIA", "2"}, {"TEMPO_TRANSPARENCIA", "8"}}));
    // Ends at 4 s, well inside the step, and motor.wav is among the files of Recursos().
    Marcar(d.passos[0], SomObjeto, "Motor",
           Props({{"NOME_SOM_OBJETO", "motor.wav"}, {"DELAY_SOM_OBJETO", "0"}, {"TEMPO_SOM_OBJETO", "4"}}));
    // Girar is the one animation Recursos() gives the skeleton of Motor.mesh, so the marker is
    // valid as it stands.
    Marcar(d.passos[1], Skeleton, "Motor",
           Props({{"NOME_ANIMACAO_SKELETON", "Girar"}, {"DELAY_SKELETON", "1"}, {"TEMPO_SKELETON", "3"}}));
    // Two points and two times: the lists of a translation must have the same length. The last
    // time, 5 s, is within the step.
    Marcar(d.passos[1], Posicao, "Motor",
           Props({{"TRANSLACAO_OBJETO", "0 0 0**1 0 0"}, {"TEMPO_TRANSLACAO_OBJETO", "0**5"}}));
    return d;
}

// Resources of a media folder the test makes up.
RecursosLicao Recursos()
{
    // Static, so the lambdas below can go on using it after this function has returned.
    // Bomba.skeleton, vidro.png and the names beginning with "Falta" are left out on purpose: the
    // cases need them missing.
    static const std::set<std::string> arquivos = {"Motor.mesh", "Motor.skeleton", "metal.png", "motor.wav",
                                                   "Roteiro.pdf", "Bomba.mesh"};
    RecursosLicao r;
    r.existe = [](const std::string& n) { return arquivos.count(n) > 0; };
    r.malha = [](const std::string& n) {
        RecursosLicao::Malha m;
        // A mesh outside the set comes back unread and with nothing else filled in, and the check
        // then reports the mesh alone.
        m.lida = arquivos.count(n) > 0;
        if (n == "Motor.mesh") {
            m.esqueleto = "Motor.skeleton";
            m.esqueletoLido = true;
            m.animacoes = {"Girar"};
            m.materiais = {"Metal"};
        } else if (n == "Bomba.mesh") {
            // Names a skeleton that is not in the set and leaves esqueletoLido at its default. The
            // expected list has one line for the missing skeleton and none for Girar in step 2,
            // which can't be looked up without it.
            m.esqueleto = "Bomba.skeleton";
            // Two different faults: Pintura has no definition at all, while Vidro is defined but
            // uses a texture that is not in the set.
            m.materiais = {"Pintura", "Vidro"};
        }
        return m;
    };
    // The result tells whether the material is defined; its textures go out through the second
    // parameter. Pintura gets false and leaves the list untouched.
    r.material = [](const std::string& m, std::vector<std::string>& texturas) {
        if (m == "Metal")
            texturas = {"metal.png"};
        else if (m == "Vidro")
            texturas = {"vidro.png"};
        return m == "Metal" || m == "Vidro";
    };
    // The documents the check has to look for, not those it found: each name is tested against the
    // files, and Roteiro.pdf is among them.
    r.documentos = {"Roteiro.pdf"};
    return r;
}

// Checks the lesson against the made-up resources and keeps the order in which the problems come.
// The tests compare whole lists, so an extra line, a missing one or a changed order fails.
QStringList Linhas(const DescricaoProjeto& d)
{
    QStringList r;
    for (const Problema& p : VerificacaoLicao::Verificar(d, Recursos()))
        r << VerificacaoLicao::Linha(p);
    return r;
}

// The base of the other cases: as the untouched lesson gives no line, whatever a case reports
// comes from its own change.
TEST(Verificacao, LicaoSemProblemas)
{
    EXPECT_EQ(Linhas(Licao()), QStringList());
}

// One way to spoil a lesson. The function changes the lesson in place, and the expected list is
// complete and in order; an empty one means the change must not be reported.
struct Caso {
    const char* nome;
    std::function<void(DescricaoProjeto&)> estragar;
    QStringList esperado;
};

TEST(Verificacao, CadaProblemaComOndeEstaEAGravidade)
{
    const Caso casos[] = {
        {"malha", [](DescricaoProjeto& d) { d.objetos[1].mesh = "Falta.mesh"; },
         {"erro: Motor: a malha \"Falta.mesh\" não está em nenhuma pasta de recursos"}},
        {"esqueleto, materiais e texturas", [](DescricaoProjeto& d) { d.objetos[1].mesh = "Bomba.mesh"; },
         {"erro: Motor: o esqueleto \"Bomba.skeleton\" da malha não está em nenhuma pasta de recursos",
          "aviso: Motor: o material \"Pintura\" não está definido em nenhum script",
          "aviso: Motor: a textura \"vidro.png\" do material \"Vidro\" não está em nenhuma pasta de recursos"}},
        {"som de objeto",
         [](DescricaoProjeto& d) {
             // Without this the valid motor.wav record would stay beside the new one, and the case
             // would test two sounds in place of one.
             d.passos[0].animacoes[SomObjeto].clear();
             Marcar(d.passos[0], SomObjeto, "Motor",
                    Props({{"NOME_SOM_OBJETO", "falta.wav"}, {"DELAY_SOM_OBJETO", "0"}, {"TEMPO_SOM_OBJETO", "1"}}));
         },
         {"erro: passo 1 \"Ligar\": som de objeto, Motor: o som \"falta.wav\" não está em nenhuma pasta de recursos"}},
        {"narração",
         [](DescricaoProjeto& d) {
             // Step 2 has no narration yet, so nothing needs clearing. Camera is not among the
             // lesson's objects, yet the sound is the one fault expected.
             Marcar(d.passos[1], SomNarracao, "Camera",
                    Props({{"NOME_SOM_NARRACAO", "fala.wav"}, {"DELAY_SOM_NARRACAO", "0"}, {"TEMPO_SOM_NARRACAO", "3"}}));
         },
         {"erro: passo 2 \"Observar\": narração, Camera: o som \"fala.wav\" não está em nenhuma pasta de recursos"}},
        {"animação do esqueleto",
         [](DescricaoProjeto& d) {
             // Written as an initial state, the last argument being true, so the check must look
             // for animation names there as well as in the animated markers.
             Marcar(d.passos[0], Skeleton, "Motor", Props({{"NOME_SKELETON", "Pular"}, {"POSICAO_SKELETON", "0"}}), true);
         },
         {"erro: passo 1 \"Ligar\": skeleton, Motor: o esqueleto da malha não tem a animação \"Pular\""}},
        {"condicional sem resposta", [](DescricaoProjeto& d) { d.passos[0].transicao = TransicaoCondicional; },
         {"erro: passo 1 \"Ligar\": o passo é condicional e não tem nenhuma peça como resposta"}},
        {"resposta fora do projeto",
         [](DescricaoProjeto& d) {
             d.passos[1].transicao = TransicaoCondicional;
             // Two answers parted by **. Motor is in the project and passes; Volante is not, and
             // gets a line naming it.
             d.passos[1].objetosTransicao = "Motor**Volante";
         },
         {"erro: passo 2 \"Observar\": Volante: a resposta do passo condicional não está no projeto"}},
        {"marcador além do fim", [](DescricaoProjeto& d) { d.passos[0].duracao = 9.5; },
         {"erro: passo 1 \"Ligar\": transparência, Motor: o marcador termina em 10 s, depois do fim do passo (9.5 s)"}},
        // What the file's decimals leave: within a millisecond of the step's end is at its end.
        {"marcador meio milissegundo além do fim", [](DescricaoProjeto& d) { d.passos[0].duracao = 9.9995; }, {}},
        {"listas de tamanhos diferentes",
         [](DescricaoProjeto& d) {
             d.passos[1].animacoes[Posicao].clear();
             // Three points against two times, so the lists no longer pair up.
             Marcar(d.passos[1], Posicao, "Motor",
                    Props({{"TRANSLACAO_OBJETO", "0 0 0**1 0 0**2 0 0"}, {"TEMPO_TRANSLACAO_OBJETO", "0**5"}}));
         },
         {"erro: passo 2 \"Observar\": translação, Motor: as listas de pontos do marcador têm tamanhos diferentes"}},
        {"fade curto",
         [](DescricaoProjeto& d) {
             d.passos[0].transicao = TransicaoFade;
             // The fade belongs to step 1, but it is the length of the step after it that counts:
             // 1.2 s is under the 1.5 s the fade needs.
             d.passos[1].duracao = 1.2;
             // The markers of step 2 end at 4 s and 5 s. Left in a step of 1.2 s, they would add
             // errors of their own to the warning under test.
             d.passos[1].animacoes = {};
         },
         {"aviso: passo 1 \"Ligar\": o passo seguinte dura 1.2 s, menos que o fade (mais de 1.5 s)"}},
        {"grupo que falta", [](DescricaoProjeto& d) { d.objetos[1].pai = "Base"; },
         {"erro: Motor: o grupo \"Base\" não está no projeto"}},
        {"grupos em ciclo", [](DescricaoProjeto& d) { d.objetos[0].pai = "Motor"; },
         {"erro: Conjunto: a peça é, pelos seus grupos, pai de si mesma",
          "erro: Motor: a peça é, pelos seus grupos, pai de si mesma"}},
        {"avisos da leitura", [](DescricaoProjeto& d) { d.avisos.push_back("o passo 3 tinha uma duração inválida"); },
         {"aviso: o passo 3 tinha uma duração inválida"}},
        {"texto que o arquivo não guarda",
         [](DescricaoProjeto& d) {
             // Set as raw text, not through Marcar, so that the @ inside the value a@b reaches the
             // check unchanged.
             d.passos[1].animacoes[PopupQt] = "KZT@@" + Props({{"TEXTO_POPUP_QT", "a@b"}, {"DELAY_POPUP_QT", "0"}});
         },
         {"erro: o arquivo não guarda este texto: passo 2, POPUP_QT_ANIMACAO: há valores com @, \\, & ou ¨, que o arquivo não guarda."}},
    };
    for (const Caso& c : casos) {
        DescricaoProjeto d = Licao();
        c.estragar(d);
        EXPECT_EQ(Linhas(d), c.esperado) << c.nome;
    }
    // Without the document: a warning, not an error.
    RecursosLicao semDocumento = Recursos();
    // Replaces the list of wanted documents with a name that the set of files does not hold, on a
    // lesson that is otherwise sound.
    semDocumento.documentos = {"Referencial.pdf"};
    const std::vector<Problema> p = VerificacaoLicao::Verificar(Licao(), semDocumento);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(VerificacaoLicao::Linha(p[0]), "aviso: o documento \"Referencial.pdf\" não está na pasta de recursos");
    // A lesson with warnings alone does not count as having errors.
    EXPECT_FALSE(VerificacaoLicao::TemErros(p));
}

// The real program, with no display: the demo lesson has no problem; a broken lesson's
// errors one a line and exit 1; an unreadable file exit 2; the JSON carries the same.
QProcess* Verificar(const QStringList& argumentos)
{
    // The caller owns the process; the tests put it straight into a unique_ptr.
    auto* p = new QProcess;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // Starts from the full environment, which the program may need, and takes away what would give
    // it a display or choose a Qt platform for it.
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        ambiente.remove(v);
    p->setProcessEnvironment(ambiente);
    p->start(QStringLiteral(QUORVANE_PROGRAMA), QStringList{"--verificar"} + argumentos);
    // Waits up to 300000 ms, five minutes, so that the exit code and the output are there for the
    // caller to read.
    p->waitForFinished(300000);
    return p;
}

TEST(ComandoVerificar, CodigosDeSaidaELinhasEJson)
{
    std::unique_ptr<QProcess> demo(Verificar({QStringLiteral(QUORVANE_LICAO)}));
    // Asked first because an exit code means something only when the program did not crash.
    EXPECT_EQ(demo->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(demo->exitCode(), 0) << demo->readAllStandardError().toStdString();
    EXPECT_EQ(demo->readAllStandardOutput(), QByteArray()) << "the demo lesson has no problem";

    QTemporaryDir dir;
    DescricaoProjeto quebrada = Licao();
    // Two faults on purpose: a mesh that does not exist, and a first step of 9 s whose
    // transparency marker still ends at 10 s.
    quebrada.objetos[1].mesh = "NaoExiste.mesh";
    quebrada.passos[0].duracao = 9;
    const QString arquivo = dir.filePath("quebrada.kzt");
    ASSERT_TRUE(ArquivoProjeto::Salvar(arquivo, quebrada));
    std::unique_ptr<QProcess> erros(Verificar({arquivo}));
    EXPECT_EQ(erros->exitCode(), 1);
    // The output ends each problem with a line break; dropping empty parts keeps a blank last
    // entry out of the list compared with the JSON below.
    const QStringList linhas = QString::fromLocal8Bit(erros->readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // The program looks in its own resource folders, not in Recursos(), so further problems may
    // turn up. The test therefore asks for its two lines and not for an exact list.
    EXPECT_TRUE(linhas.contains("erro: Motor: a malha \"NaoExiste.mesh\" não está em nenhuma pasta de recursos"))
        << linhas.join('\n').toStdString();
    EXPECT_TRUE(linhas.contains(
        "erro: passo 1 \"Ligar\": transparência, Motor: o marcador termina em 10 s, depois do fim do passo (9 s)"));

    std::unique_ptr<QProcess> json(Verificar({arquivo, "--json"}));
    EXPECT_EQ(json->exitCode(), 1);
    // Output that is not valid JSON gives an empty object here, and the checks that follow then
    // fail.
    const QJsonObject o = QJsonDocument::fromJson(json->readAllStandardOutput()).object();
    EXPECT_EQ(o["arquivo"].toString(), arquivo);
    EXPECT_GE(o["erros"].toInt(), 2);
    QStringList deJson;
    for (const QJsonValue& v : o["problemas"].toArray())
        deJson << v.toObject()["linha"].toString();
    // Same lines in the same order as the plain output. The next step relies on it, using a
    // position in one list as an index into the other.
    EXPECT_EQ(deJson, linhas);
    // indexOf with a regular expression must match the whole entry, hence the closing .* in the
    // pattern. The first error of step 1 is expected to be the overrunning marker.
    const QJsonObject transparencia = o["problemas"].toArray()[linhas.indexOf(QRegularExpression("^erro: passo 1.*"))].toObject();
    // Steps are counted from 1 in the JSON, as in the text lines; passos[0] is step 1.
    EXPECT_EQ(transparencia["passo"].toInt(), 1);
    EXPECT_EQ(transparencia["rotulo"].toString(), "Ligar");
    EXPECT_EQ(transparencia["marcador"].toString(), "transparência");
    EXPECT_EQ(transparencia["gravidade"].toString(), "erro");

    QFile lixo(dir.filePath("lixo.kzt"));
    ASSERT_TRUE(lixo.open(QIODevice::WriteOnly));
    lixo.write("isto não é xml");
    // Closing writes the text to disk before the other process opens the file.
    lixo.close();
    // Four calls that can't be carried out: a file that is not XML, one that does not exist, no
    // file at all, and a readable lesson with an unknown option. Each must give 2, distinct from
    // the 1 of a lesson with errors, and explain itself on the error output.
    for (const QStringList& args : {QStringList{dir.filePath("lixo.kzt")}, QStringList{dir.filePath("nenhum.kzt")},
                                    QStringList{}, QStringList{arquivo, "--desconhecida"}}) {
        std::unique_ptr<QProcess> ruim(Verificar(args));
        EXPECT_EQ(ruim->exitCode(), 2) << args.join(' ').toStdString();
        EXPECT_FALSE(ruim->readAllStandardError().isEmpty());
    }
}

} // namespace

// Where wrong answers lead and what questions hold, on a lesson of four steps.
TEST(Verificacao, DesviosEPerguntas)
{
    // Here i counts from 0, so condicional(d, 1, "Motor") changes the step the messages call 2.
    auto condicional = [](DescricaoProjeto& d, int i, const char* resposta) {
        d.passos[size_t(i)].transicao = TransicaoCondicional;
        d.passos[size_t(i)].objetosTransicao = resposta;
    };
    auto pergunta = [](DescricaoProjeto& d, int i, std::vector<RespostaPergunta> respostas) {
        d.passos[size_t(i)].transicao = TransicaoPergunta;
        d.passos[size_t(i)].avaliacao.pergunta = "Qual?";
        // An answer with blank text does not count. In the case with "Sim" and "  ", one answer is
        // left, and since the right one was the blank, no right answer remains.
        d.passos[size_t(i)].avaliacao.respostas = std::move(respostas);
    };
    const Caso casos[] = {
        {"destino que não existe",
         [&](DescricaoProjeto& d) {
             condicional(d, 1, "Motor");
             d.passos[1].avaliacao.aoErrar = Avaliacao::AoErrar::Seguir;
             // Destinations also count from 0: 7 is reported as step 8, and the lesson has four.
             d.passos[1].avaliacao.destino = 7;
         },
         {"erro: passo 2 \"Observar\": uma resposta errada leva ao passo 8, que não existe"}},
        {"desvio sem destino",
         [&](DescricaoProjeto& d) {
             condicional(d, 1, "Motor");
             // The destination keeps its default, no step, which the message shows as a question
             // mark.
             d.passos[1].avaliacao.aoErrar = Avaliacao::AoErrar::Rever;
         },
         {"erro: passo 2 \"Observar\": uma resposta errada leva ao passo ?, que não existe"}},
        {"pergunta de uma resposta, nenhuma certa",
         [&](DescricaoProjeto& d) { pergunta(d, 1, {{"Sim", false, ""}, {"  ", true, ""}}); },
         {"erro: passo 2 \"Observar\": a pergunta tem menos de duas respostas",
          "erro: passo 2 \"Observar\": a pergunta não tem nenhuma resposta certa",
          "erro: passo 2 \"Observar\": laço sem saída: deste passo a lição nunca chega ao fim",
          "erro: passo 3 \"Medir\": nenhum caminho da lição chega a este passo",
          "erro: passo 4 \"Fechar\": nenhum caminho da lição chega a este passo"}},
        {"pergunta bem feita", [&](DescricaoProjeto& d) { pergunta(d, 1, {{"Sim", false, "Não"}, {"Não", true, ""}}); },
         {}},
        {"laço: errar volta para trás e nunca se acerta",
         [&](DescricaoProjeto& d) {
             // Fantasma is not in the project, so step 4 can't be answered correctly. Each wrong
             // answer leads to index 1, and the lesson runs 2, 3, 4, 2 without end. The loop is
             // reported once, at step 4.
             condicional(d, 3, "Fantasma");
             d.passos[3].avaliacao.aoErrar = Avaliacao::AoErrar::Seguir;
             d.passos[3].avaliacao.destino = 1;
         },
         {"erro: passo 4 \"Fechar\": Fantasma: a resposta do passo condicional não está no projeto",
          "erro: passo 4 \"Fechar\": laço sem saída: deste passo a lição nunca chega ao fim"}},
        {"o mesmo laço, com tentativas que acabam e seguem",
         [&](DescricaoProjeto& d) {
             condicional(d, 3, "Fantasma");
             d.passos[3].avaliacao.aoErrar = Avaliacao::AoErrar::Seguir;
             d.passos[3].avaliacao.destino = 1;
             // The same loop with two attempts: once they are spent the lesson goes on past step 4
             // and ends, so the missing answer is the one error left.
             d.passos[3].avaliacao.tentativas = 2;
         },
         {"erro: passo 4 \"Fechar\": Fantasma: a resposta do passo condicional não está no projeto"}},
        {"sem resposta, tentativas que encerram a lição: os passos seguintes nunca são vistos",
         [&](DescricaoProjeto& d) {
             condicional(d, 1, "");
             d.passos[1].avaliacao.tentativas = 1;
             // Running out of attempts ends the lesson, which is a way out, so no loop is
             // reported. With no possible right answer nothing leads on to steps 3 and 4, and each
             // gets a line.
             d.passos[1].avaliacao.aoEsgotar = Avaliacao::AoEsgotar::Encerrar;
         },
         {"erro: passo 2 \"Observar\": o passo é condicional e não tem nenhuma peça como resposta",
          "erro: passo 3 \"Medir\": nenhum caminho da lição chega a este passo",
          "erro: passo 4 \"Fechar\": nenhum caminho da lição chega a este passo"}},
        {"rever um passo adiante e voltar",
         [&](DescricaoProjeto& d) {
             condicional(d, 1, "Motor");
             d.passos[1].avaliacao.aoErrar = Avaliacao::AoErrar::Rever;
             // Jumps ahead to step 4 to review it. Motor is a valid answer, so step 2 can still be
             // passed, and nothing is reported.
             d.passos[1].avaliacao.destino = 3;
         },
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DescricaoProjeto d = Licao();
        // Adds steps 3 and 4, of 5 s and without markers, so they bring no problems of their own.
        for (const char* nome : {"Medir", "Fechar"}) {
            DescricaoPasso p;
            p.nome = nome;
            p.duracao = 5;
            d.passos.push_back(p);
        }
        // Has to come after the two steps are added, since some cases write to passos[3].
        c.estragar(d);
        EXPECT_EQ(Linhas(d), c.esperado);
    }
}
