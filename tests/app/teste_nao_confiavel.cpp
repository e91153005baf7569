// Files that cannot be trusted: damaged and hostile models, packages and lessons. None
// may crash or hang the program, take the author's work, or reach outside its place.
#include "app/autosalvamento.h"
#include "app/travalicao.h"
#include "importacao/importadormodelo.h"
#include "video/codificadorvideo.h"
#include "tests/app/dialogos_teste.h"
#include "tests/authoring/projeto_teste.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <csignal>
#include <map>
#include <zip.h>

namespace {

// The settings and data folders of this program and of the copies a test starts.
const bool configuracao = [] {
    static std::vector<std::unique_ptr<QTemporaryDir>> criadas;
    for (const char* variavel : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        criadas.push_back(std::make_unique<QTemporaryDir>());
        qputenv(variavel, criadas.back()->path().toLocal8Bit());
    }
    return true;
}();

QByteArray Ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Saida {
    int codigo = -1;
    bool caiu = false;
    QString texto;
};

// The real program with no display, as a command is run from a shell.
Saida Comando(const QStringList& argumentos, const QProcessEnvironment& extra = {})
{
    QProcess programa;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        ambiente.remove(QString::fromLatin1(v));
    for (const QString& k : extra.keys())
        ambiente.insert(k, extra.value(k));
    programa.setProcessEnvironment(ambiente);
    programa.setWorkingDirectory(QStringLiteral(QUORVANE_DIR_EXECUCAO));
    programa.start(QStringLiteral(QUORVANE_PROGRAMA), argumentos);
    EXPECT_TRUE(programa.waitForFinished(-1));
    Saida s;
    s.caiu = programa.exitStatus() != QProcess::NormalExit;
    s.codigo = programa.exitCode();
    s.texto = QString::fromLocal8Bit(programa.readAllStandardOutput() + programa.readAllStandardError());
    return s;
}

QByteArray Modelo(const char* nome) { return Ler(QStringLiteral(QUORVANE_DIR_MODELOS "/") + QLatin1String(nome)); }

// A glTF of one triangle under `niveis` nested nodes; `imagem` its texture's uri.
QByteArray GltfFundo(int niveis, const QByteArray& imagem = {})
{
    const float posicoes[] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0};  // then uvs
    const uint16_t indices[] = {0, 1, 2, 0};
    QByteArray dados(reinterpret_cast<const char*>(posicoes), 36);
    dados.append(reinterpret_cast<const char*>(indices), sizeof indices);
    dados.append(reinterpret_cast<const char*>(posicoes + 8), 24);
    QByteArray nos;
    for (int i = 0; i + 1 < niveis; ++i)
        nos += "{\"children\":[" + QByteArray::number(i + 1) + "]},";
    nos += "{\"name\":\"Placa\",\"mesh\":0}";
    QByteArray material, textura;
    if (!imagem.isEmpty()) {
        material = R"(,"material":0)";
        textura = R"(,"materials":[{"pbrMetallicRoughness":{"baseColorTexture":{"index":0}}}],"textures":[{"source":0}],"images":[{"uri":")" +
                  imagem + "\"}]";
    }
    return R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],"nodes":[)" + nos +
           R"(],"meshes":[{"primitives":[{"attributes":{"POSITION":0,"TEXCOORD_0":2},"indices":1)" + material +
           R"(}]}],"buffers":[{"byteLength":68,"uri":"data:application/octet-stream;base64,)" + dados.toBase64() +
           R"("}],"bufferViews":[{"buffer":0,"byteOffset":0,"byteLength":36},{"buffer":0,"byteOffset":36,"byteLength":6},{"buffer":0,"byteOffset":44,"byteLength":24}],"accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3","min":[0,0,0],"max":[1,1,0]},{"bufferView":1,"componentType":5123,"count":3,"type":"SCALAR"},{"bufferView":2,"componentType":5126,"count":3,"type":"VEC2"}])" +
           textura + "}";
}

// A COLLADA scene of `niveis` nested nodes.
QByteArray ColladaFundo(int niveis)
{
    QByteArray nos;
    for (int i = 0; i < niveis; ++i)
        nos += "<node id=\"n" + QByteArray::number(i) + "\">";
    for (int i = 0; i < niveis; ++i)
        nos += "</node>";
    return R"(<?xml version="1.0"?><COLLADA xmlns="http://www.collada.org/2005/11/COLLADASchema" version="1.4.1"><library_visual_scenes><visual_scene id="s">)" +
           nos + R"(</visual_scene></library_visual_scenes><scene><instance_visual_scene url="#s"/></scene></COLLADA>)";
}

// The last face of the exporter's binary PLY (36 vertices of 32 bytes, faces of a count
// byte and three indices) said to have no corners: the library's triangulation asserts.
QByteArray PlySemCantos()
{
    QByteArray ply = Modelo("bloco.ply");
    const qsizetype dados = ply.indexOf("end_header\n") + 11;
    ply[dados + 36 * 32 + 11 * 13] = 0;
    return ply;
}

} // namespace

// Every damaged model ends the command with exit 1 and its reason, writes no lesson and
// leaves nothing in the media folder; the program itself never crashes.
TEST(NaoConfiavel, ModelosDanificadosTerminamComMotivo)
{
    ASSERT_TRUE(configuracao);
    const QByteArray glb = Modelo("quadro.glb"), dae = Modelo("pecas_z.dae");
    ASSERT_FALSE(glb.isEmpty());
    ASSERT_FALSE(dae.isEmpty());
    QByteArray trocado = glb;
    for (int i = 20; i < 60; ++i)
        trocado[i] = char(trocado[i] ^ 0x55);
    struct Caso {
        const char* nome;
        QByteArray conteudo;
        const char* motivo;
        const char* ambiente = nullptr;
    };
    const Caso casos[] = {
        {"cortado.glb", glb.left(glb.size() / 2), "o formato não foi lido"},
        {"trocado.glb", trocado, "o formato não foi lido"},
        {"repetido.dae", dae.left(3000) + dae.mid(2500, 500) + dae.mid(3000), "o formato não foi lido"},
        {"sem_cantos.ply", PlySemCantos(), "o leitor de modelos terminou com o sinal 6"},
        {"fundo.gltf", GltfFundo(20000), "mais de 1000 níveis"},
        {"fundo.dae", ColladaFundo(20000), "o formato não foi lido"},
        {"sinal.gltf", GltfFundo(1), "o leitor de modelos terminou com o sinal 11", "sinal"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        PastaTeste pasta;
        const QString modelo = pasta.Escrever(QString::fromLatin1(caso.nome), caso.conteudo);
        QProcessEnvironment extra;
        if (caso.ambiente)
            extra.insert(QStringLiteral("QUORVANE_TESTE_LEITOR"), QString::fromLatin1(caso.ambiente));
        const Saida s = Comando({"--importar", modelo, pasta.Caminho("licao.kzt")}, extra);
        EXPECT_FALSE(s.caiu);
        EXPECT_EQ(s.codigo, 1) << s.texto.toStdString();
        EXPECT_TRUE(s.texto.contains(QString::fromUtf8(caso.motivo))) << s.texto.toStdString();
        EXPECT_FALSE(QFileInfo::exists(pasta.Caminho("licao.kzt")));
        EXPECT_TRUE(QDir(pasta.Caminho("licao_media")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    }
}

// A model's references reach only its own folder and below: an absolute path and a path
// climbing out are warned of and not read; a "texture" that is no image is not kept.
TEST(NaoConfiavel, ReferenciasSoNaPastaDoModelo)
{
    PastaTeste fora, pasta;
    QImage imagem(4, 4, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    ASSERT_TRUE(imagem.save(fora.Caminho("segredo.png")));
    ASSERT_TRUE(QDir().mkpath(pasta.Caminho("modelo")));
    const QString subida = QDir(pasta.Caminho("modelo")).relativeFilePath(fora.Caminho("segredo.png"));
    ASSERT_TRUE(subida.startsWith(QLatin1String("../")));
    pasta.Escrever("modelo/texto.png", "isto não é uma imagem");
    ASSERT_TRUE(imagem.save(pasta.Caminho("modelo/boa.png")));
    struct Caso {
        QString uri;
        const char* aviso;
        int texturas;
    };
    const Caso casos[] = {
        {fora.Caminho("segredo.png"), "sai da pasta do modelo", 0},
        {subida, "sai da pasta do modelo", 0},
        {"texto.png", "não é uma imagem", 0},
        {"boa.png", nullptr, 1},
    };
    int n = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.uri.toStdString());
        const QString nome = QStringLiteral("modelo/m%1.gltf").arg(++n);
        const QString modelo = pasta.Escrever(nome, GltfFundo(1, caso.uri.toUtf8()));
        const QString licao = pasta.Caminho(QStringLiteral("l%1.kzt").arg(n));
        const Saida s = Comando({"--importar", modelo, licao});
        EXPECT_EQ(s.codigo, 0) << s.texto.toStdString();
        EXPECT_TRUE(s.texto.contains(QStringLiteral("%1 textura(s)").arg(caso.texturas))) << s.texto.toStdString();
        if (caso.aviso)
            EXPECT_TRUE(s.texto.contains(QString::fromUtf8(caso.aviso))) << s.texto.toStdString();
        QStringList copiados;
        const QDir midia(ImportadorModelo::PastaMidia(licao));
        for (const QString& m : midia.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            copiados += QDir(midia.filePath(m)).entryList({"*.png"});
        EXPECT_EQ(copiados.size(), caso.texturas) << copiados.join(", ").toStdString();
    }
}

// A package opened with the cache on a read-only or a full file system (a tmpfs mounted
// in a namespace of its own): refused with its reason, nothing in the working folder.
TEST(NaoConfiavel, PacoteComCacheSomenteLeituraOuCheio)
{
    QProcess teste;
    teste.start(QStringLiteral("unshare"), {"-rm", "sh", "-c", "mount -t tmpfs tmpfs /tmp"});
    if (!teste.waitForFinished(-1) || teste.exitStatus() != QProcess::NormalExit || teste.exitCode() != 0)
        GTEST_SKIP() << "no mount namespace here: the writer's seam tests the same in teste_pacote";
    struct Caso {
        const char* opcoes;
        const char* motivo;
    };
    for (const Caso& caso : {Caso{"ro,size=8m", "não aceita arquivos"}, Caso{"size=256k", "não há espaço"}}) {
        SCOPED_TRACE(caso.opcoes);
        PastaTeste casa, trabalho;
        const QString cache = casa.Caminho("cache/Quorvane/pacotes");
        ASSERT_TRUE(QDir().mkpath(cache));
        QProcess programa;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            ambiente.remove(QString::fromLatin1(v));
        ambiente.insert(QStringLiteral("XDG_CACHE_HOME"), casa.Caminho("cache"));
        programa.setProcessEnvironment(ambiente);
        programa.start(QStringLiteral("unshare"),
                       {"-rm", "sh", "-c", "mount -t tmpfs -o \"$0\" tmpfs \"$1\" && cd \"$2\" && exec \"$3\" --verificar \"$4\"",
                        QString::fromLatin1(caso.opcoes), cache, trabalho.dir.path(), QStringLiteral(QUORVANE_PROGRAMA),
                        QStringLiteral(QUORVANE_PACOTE_DEMO)});
        ASSERT_TRUE(programa.waitForFinished(-1));
        const QString texto = QString::fromLocal8Bit(programa.readAllStandardOutput() + programa.readAllStandardError());
        EXPECT_EQ(programa.exitCode(), 2) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QString::fromUtf8(caso.motivo))) << texto.toStdString();
        EXPECT_TRUE(QDir(trabalho.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty())
            << QDir(trabalho.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).join(", ").toStdString();
    }
}

namespace {
class NaoConfiavelJanela : public ProjetoTeste {};
} // namespace

// In the window a reader that dies is a message: the lesson as it was, the program on.
TEST_F(NaoConfiavelJanela, LeitorQueCaiNaoLevaALicao)
{
    Peca("Caixa", Ogre::Vector3::ZERO);
    p->DefinirModificado(true);
    const QByteArray antes = p->TextoProjeto(QString());
    const size_t objetos = cena->Objetos().size();
    PastaTeste pasta;
    const QString modelo = pasta.Escrever("sem_cantos.ply", PlySemCantos());
    gravador.arquivos << modelo;
    Respostas r([](QDialog* d, int) {
        if (d->objectName() == QLatin1String("dialogImportarModelo"))
            d->accept();
    });
    AcaoJanela("actionImportarModelo")->trigger();
    ASSERT_EQ(gravador.registros.size(), 1);
    EXPECT_TRUE(gravador.registros[0].texto.contains(QStringLiteral("sinal 6"))) << gravador.registros[0].texto.toStdString();
    EXPECT_EQ(cena->Objetos().size(), objetos);
    EXPECT_EQ(p->TextoProjeto(QString()), antes);
    EXPECT_TRUE(p->ProjetoModificado());
}

// One lesson in two programs: the second hears who has it and opens it read-only, its
// save asks for another file (the first's is refused while it lives); once the first is
// gone its lock is taken over without a word.
TEST_F(NaoConfiavelJanela, DuasInstanciasNaMesmaLicao)
{
    TravaLicao::DefinirAtivas(true);
    struct Desligar {
        ~Desligar() { TravaLicao::DefinirAtivas(false); }
    } desligar;
    PastaTeste pasta, dados;
    const QString licao = pasta.Caminho("licao.kzt");
    Peca("Caixa", Ogre::Vector3::ZERO);
    gravador.arquivos << licao;
    AcaoJanela("actionSalvarProjetoComo")->trigger();
    ASSERT_TRUE(QFileInfo::exists(licao));
    EXPECT_TRUE(QFileInfo::exists(TravaLicao::Arquivo(licao))) << "this window holds its own lesson";
    RecomecarProjeto();
    EXPECT_FALSE(QFileInfo::exists(TravaLicao::Arquivo(licao))) << "a new lesson lets go of the last";
    const QByteArray salvo = Ler(licao);

    // The other program, with the lesson open in its window.
    QProcess outro;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("XDG_DATA_HOME"), dados.Caminho("dados"));
    outro.setProcessEnvironment(ambiente);
    outro.setWorkingDirectory(QStringLiteral(QUORVANE_DIR_EXECUCAO));
    outro.start(QStringLiteral(QUORVANE_PROGRAMA), {licao});
    struct Fim {
        QProcess& p;
        ~Fim()
        {
            p.kill();
            p.waitForFinished(-1);
        }
    } fim{outro};
    ASSERT_TRUE(EsperarAte([&] { return TravaLicao::EmUso(licao) || outro.state() == QProcess::NotRunning; }, 120000));
    TravaLicao::Dono dono;
    ASSERT_TRUE(TravaLicao::EmUso(licao, &dono)) << outro.readAll().toStdString();
    EXPECT_EQ(dono.processo, outro.processId());

    gravador.registros.clear();
    gravador.escolhas << 0;  // Abrir somente para leitura
    ASSERT_TRUE(Janela()->AbrirArquivoProjeto(licao));
    ASSERT_EQ(gravador.registros.size(), 1);
    EXPECT_EQ(gravador.registros[0].titulo, QStringLiteral("Lição em uso"));
    EXPECT_TRUE(gravador.registros[0].texto.contains(QString::number(outro.processId()))) << gravador.registros[0].texto.toStdString();
    EXPECT_TRUE(Janela()->SomenteLeitura());
    EXPECT_TRUE(Janela()->windowTitle().contains(QStringLiteral("somente leitura"))) << Janela()->windowTitle().toStdString();
    // Saving onto the other's file is refused; onto another file it goes, and locks that one.
    Peca("Outra", Ogre::Vector3(3, 0, 0));
    gravador.registros.clear();
    gravador.arquivos << licao;
    AcaoJanela("actionSalvarProjeto")->trigger();
    ASSERT_EQ(gravador.registros.size(), 1);
    EXPECT_TRUE(gravador.registros[0].texto.contains(QStringLiteral("aberta em outro Quorvane")));
    EXPECT_EQ(Ler(licao), salvo);
    const QString copia = pasta.Caminho("copia.kzt");
    gravador.arquivos << copia;
    AcaoJanela("actionSalvarProjeto")->trigger();
    EXPECT_TRUE(QFileInfo::exists(copia));
    EXPECT_FALSE(Janela()->SomenteLeitura());
    EXPECT_EQ(Janela()->ArquivoProjeto(), copia);
    EXPECT_TRUE(QFileInfo::exists(TravaLicao::Arquivo(copia)));
    EXPECT_EQ(Ler(licao), salvo);

    // The other program killed: its stale lock is taken over, nothing asked.
    outro.kill();
    ASSERT_TRUE(outro.waitForFinished(-1));
    gravador.registros.clear();
    ASSERT_TRUE(Janela()->AbrirArquivoProjeto(licao));
    EXPECT_TRUE(gravador.registros.isEmpty());
    EXPECT_FALSE(Janela()->SomenteLeitura());
    EXPECT_FALSE(QFileInfo::exists(TravaLicao::Arquivo(copia)));
}

// A program killed with unsaved work while another saved the same lesson after its last
// copy: that copy is still offered at the next start (the lesson's date says nothing of
// this program's work).
TEST(NaoConfiavel, CopiaAutomaticaOferecidaMesmoComALicaoMaisNova)
{
    PastaTeste pasta;
    const QString licao = pasta.Escrever("licao.kzt", "<?xml version=\"1.0\"?><KZT/>");
    QString arquivoCopia;
    {
        Autosalvamento a([](const QString&) { return QByteArray("<?xml version=\"1.0\"?><KZT>obra</KZT>"); },
                         [] { return true; });
        a.DefinirLicao(licao);
        a.Salvar();
        a.Aguardar();
        arquivoCopia = a.ArquivoAtual();
        ASSERT_TRUE(QFileInfo::exists(arquivoCopia));
        // The other program saves the lesson afterwards.
        QFile f(licao);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.setFileTime(QDateTime::currentDateTime().addSecs(600), QFileDevice::FileModificationTime);
    }  // killed: the lock goes, the copy stays
    bool oferecida = false;
    for (const Autosalvamento::Copia& c : Autosalvamento::Abandonadas())
        if (c.arquivo == arquivoCopia) {
            oferecida = true;
            EXPECT_EQ(c.licao, licao);
            Autosalvamento::Descartar(c);
        }
    EXPECT_TRUE(oferecida);
}

namespace {
// The demo package with some entries replaced, and its manifest made to agree (the
// package is honest: only the files inside are damaged).
QString PacoteAlterado(const QString& destino, const std::map<QString, QByteArray>& trocas)
{
    int codigo = 0;
    zip_t* origem = zip_open(QUORVANE_PACOTE_DEMO, ZIP_RDONLY, &codigo);
    EXPECT_NE(origem, nullptr);
    std::vector<std::pair<QString, QByteArray>> entradas;
    for (zip_int64_t i = 0; origem && i < zip_get_num_entries(origem, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(origem, zip_uint64_t(i), 0, &st);
        QByteArray bytes(qsizetype(st.size), '\0');
        zip_file_t* f = zip_fopen_index(origem, zip_uint64_t(i), 0);
        zip_fread(f, bytes.data(), st.size);
        zip_fclose(f);
        const QString nome = QString::fromUtf8(st.name);
        if (const auto t = trocas.find(nome); t != trocas.end())
            bytes = t->second;
        entradas.push_back({nome, bytes});
    }
    if (origem)
        zip_discard(origem);
    QJsonArray lista;
    for (const auto& [nome, bytes] : entradas)
        if (nome != QLatin1String("manifesto.json"))
            lista.append(QJsonObject{{"nome", nome},
                                     {"tamanho", double(bytes.size())},
                                     {"sha256", QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex())}});
    for (auto& [nome, bytes] : entradas)
        if (nome == QLatin1String("manifesto.json"))
            bytes = QJsonDocument(QJsonObject{{"programa", "Quorvane"}, {"arquivos", lista}}).toJson();
    zip_t* z = zip_open(QFile::encodeName(destino).constData(), ZIP_CREATE | ZIP_TRUNCATE, &codigo);
    EXPECT_NE(z, nullptr);
    for (const auto& [nome, bytes] : entradas)
        zip_file_add(z, nome.toUtf8().constData(), zip_source_buffer(z, bytes.constData(), zip_uint64_t(bytes.size()), 0),
                     ZIP_FL_ENC_UTF_8);
    EXPECT_EQ(zip_close(z), 0);
    return destino;
}
} // namespace

// The check reads every mesh and skeleton as the window would: a part whose mesh is
// named by nobody, and damaged files inside a package, are errors (exit 1), where a mere
// look at the names passed them.
TEST(NaoConfiavel, VerificarLeCadaMalha)
{
    PastaTeste pasta;
    QByteArray licao = Ler(QStringLiteral(QUORVANE_LICAO));
    ASSERT_TRUE(licao.contains("<MESH>BOMBA_Base.mesh</MESH>"));
    const QString semMalha = pasta.Escrever("sem_malha.kzt", QByteArray(licao).replace("<MESH>BOMBA_Base.mesh</MESH>", "<MESH></MESH>"));
    QProcessEnvironment cache;
    cache.insert(QStringLiteral("XDG_CACHE_HOME"), pasta.Caminho("cache"));
    Saida s = Comando({"--verificar", semMalha}, cache);
    EXPECT_EQ(s.codigo, 1) << s.texto.toStdString();
    EXPECT_TRUE(s.texto.contains(QStringLiteral("Base: a peça não tem malha"))) << s.texto.toStdString();

    // The package as exported passes; damaged inside (cut mesh, cut skeleton, a triangle
    // pointing past the vertices), it does not.
    s = Comando({"--verificar", QStringLiteral(QUORVANE_PACOTE_DEMO)}, cache);
    EXPECT_EQ(s.codigo, 0) << s.texto.toStdString();
    int codigo = 0;
    zip_t* demo = zip_open(QUORVANE_PACOTE_DEMO, ZIP_RDONLY, &codigo);
    ASSERT_NE(demo, nullptr);
    auto entrada = [&](const char* nome) {
        zip_stat_t st;
        zip_stat(demo, nome, 0, &st);
        QByteArray b(qsizetype(st.size), '\0');
        zip_file_t* f = zip_fopen(demo, nome, 0);
        zip_fread(f, b.data(), st.size);
        zip_fclose(f);
        return b;
    };
    const QByteArray base = entrada("recursos/BOMBA_Base.mesh"), esqueleto = entrada("recursos/BOMBA_Ponteiro.skeleton");
    zip_discard(demo);
    const QString ruim = PacoteAlterado(pasta.Caminho("ruim.kzp"), {{"recursos/BOMBA_Base.mesh", base.left(base.size() / 2)},
                                                                    {"recursos/BOMBA_Ponteiro.skeleton", esqueleto.left(esqueleto.size() / 3)}});
    s = Comando({"--verificar", ruim}, cache);
    EXPECT_EQ(s.codigo, 1) << s.texto.toStdString();
    for (const char* esperado : {"Base: o arquivo da malha \"BOMBA_Base.mesh\" está danificado",
                                 "Ponteiro: o arquivo da malha \"BOMBA_Ponteiro.mesh\" está danificado: o esqueleto"})
        EXPECT_TRUE(s.texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << s.texto.toStdString();
}

// A film never lands on a lesson: onto its own lesson, through a link to it, or under a
// lesson's name, the command refuses (exit 2) and the lesson stays as it was.
TEST(NaoConfiavel, VideoNaoEscreveSobreALicao)
{
    PastaTeste pasta;
    const QString licao = pasta.Escrever("licao.kzt", Ler(QStringLiteral(QUORVANE_LICAO)));
    const QByteArray antes = Ler(licao);
    ASSERT_TRUE(QFile::link(licao, pasta.Caminho("atalho.mp4")));
    for (const QString& saida : {licao, pasta.Caminho("atalho.mp4"), pasta.Caminho("outra.kzt"), pasta.Caminho("../") +
                                     QFileInfo(pasta.dir.path()).fileName() + "/licao.kzt"}) {
        SCOPED_TRACE(saida.toStdString());
        QProcess programa;
        programa.setWorkingDirectory(QStringLiteral(QUORVANE_DIR_EXECUCAO));
        programa.start(QStringLiteral(QUORVANE_PROGRAMA), {"--video", licao, saida});
        ASSERT_TRUE(programa.waitForFinished(-1));
        const QString texto = QString::fromLocal8Bit(programa.readAllStandardError());
        EXPECT_EQ(programa.exitCode(), 2) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("lição"))) << texto.toStdString();
        EXPECT_EQ(Ler(licao), antes);
        EXPECT_FALSE(QFileInfo::exists(pasta.Caminho("outra.kzt")));
    }
}

// The partial films a killed program left are removed at the next film into that folder;
// those of a program still running are its own.
TEST(NaoConfiavel, SobrasDeFilmeDeProgramaMorto)
{
    PastaTeste pasta;
    QProcess morto;
    morto.start(QStringLiteral("true"), {});
    ASSERT_TRUE(morto.waitForStarted(-1));
    const QString pid = QString::number(morto.processId());
    ASSERT_TRUE(morto.waitForFinished(-1));
    ASSERT_NE(pid, QStringLiteral("0"));
    // Another program still running: its film is its own.
    QProcess rodando;
    rodando.start(QStringLiteral("sleep"), {"600"});
    ASSERT_TRUE(rodando.waitForStarted(-1));
    const QString vivo = QString::number(rodando.processId());
    for (const QString& nome : {".filme.parcial-" + pid + ".mp4", ".som.filme.parcial-" + pid + ".mp4",
                                ".filme.parcial-" + vivo + ".mp4", ".outro.parcial-" + pid + ".mp4"})
        pasta.Escrever(nome, "x");
    CodificadorVideo::RemoverSobras(pasta.Caminho("filme.mp4"));
    EXPECT_EQ(QDir(pasta.dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{".filme.parcial-" + vivo + ".mp4", ".outro.parcial-" + pid + ".mp4"}));
    rodando.kill();
    rodando.waitForFinished(-1);
}

// The other commands refuse an output that is their input too.
TEST(NaoConfiavel, ComandosRecusamSaidaQueEEntrada)
{
    PastaTeste pasta;
    const QString licao = pasta.Escrever("licao.kzt", Ler(QStringLiteral(QUORVANE_LICAO)));
    const QByteArray antes = Ler(licao);
    ASSERT_TRUE(QFile::link(licao, pasta.Caminho("atalho.kzp")));
    Saida s = Comando({"--pacote", licao, pasta.Caminho("atalho.kzp")});
    EXPECT_EQ(s.codigo, 2) << s.texto.toStdString();
    EXPECT_TRUE(s.texto.contains(QStringLiteral("é a própria lição"))) << s.texto.toStdString();
    s = Comando({"--importar", licao, licao});
    EXPECT_EQ(s.codigo, 2) << s.texto.toStdString();
    EXPECT_TRUE(s.texto.contains(QStringLiteral("é o próprio modelo"))) << s.texto.toStdString();
    EXPECT_EQ(Ler(licao), antes);
}
