/*
 * Runs a model import as a command-line job that edits the lesson file without a window. It checks
 * the request, reads or makes the lesson, imports the model into the media folder, then adds its
 * pieces to the objects and to the step records. The lesson file is written once, near the end, so
 * an earlier failure leaves it untouched.
 */
#include "app/comandoimportar.h"

#include "app/comandoverificar.h"
#include "app/idioma.h"
#include "app/linhacomando.h"
#include "app/travalicao.h"
#include "base/mesmoarquivo.h"
#include "importacao/importadormodelo.h"
#include "project/arquivoprojeto.h"
#include "project/cenadescrita.h"
#include "project/listapassos.h"
#include "project/transicao.h"
#include "scene/motorsemtela.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
// Looks texts up under a fixed context, as a free function has no tr() of its own; translations
// must use the same context name.
QString T(const char* texto) { return QCoreApplication::translate("ComandoImportar", texto); }

// What a new lesson of the window holds: one step of ten seconds.
DescricaoProjeto LicaoNova(const QString& caminho)
{
    DescricaoProjeto d;
    d.nome = ArquivoProjeto::NomeDoCaminho(caminho).toLatin1().toStdString();
    d.passos.push_back({ListaPassos::RotuloNovo(1), 10, TransicaoNormal});
    return d;
}
} // namespace

int ExecutarComandoImportar(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Idioma::Instalar(Idioma::Atual());
    const QStringList argumentos = QCoreApplication::arguments().mid(1);
    const qsizetype i = argumentos.indexOf(QStringLiteral("--importar"));
    // Both paths must follow the option: with it at index 0, at least three arguments are needed.
    if (i < 0 || i + 2 >= argumentos.size()) {
        Escrever(stderr, T("uso: quorvane --importar modelo lição.kzt\n"));
        return 2;
    }
    const QString modelo = argumentos[i + 1];
    const QString licao = QFileInfo(argumentos[i + 2]).absoluteFilePath();
    // Checked before anything is written, since saving the lesson would overwrite the model.
    if (MesmoArquivo(modelo, licao)) {
        Escrever(stderr, T("quorvane --importar: a lição \"%1\" é o próprio modelo: escolha outro arquivo\n").arg(licao));
        return 2;
    }
    // A lesson another program has open would lose that program's work, or this import.
    if (TravaLicao::Dono dono; TravaLicao::EmUso(licao, &dono)) {
        Escrever(stderr, T("quorvane --importar: a lição \"%1\" está aberta em outro Quorvane (processo %2 em %3)\n")
                             .arg(licao)
                             .arg(dono.processo)
                             .arg(dono.maquina));
        return 1;
    }

    DescricaoProjeto d = LicaoNova(licao);
    if (QFileInfo(licao).isFile()) {
        QString erro;
        // Reading starts from an empty description, so the new lesson's name and step do not mix
        // with the file's.
        d = DescricaoProjeto();
        if (ArquivoProjeto::Abrir(licao, d, &erro) != ArquivoProjeto::Resultado::Ok) {
            Escrever(stderr, T("quorvane --importar: a lição \"%1\" não pôde ser lida: %2\n").arg(licao, erro));
            return 1;
        }
        // The pieces' records need a first step to go into.
        if (d.passos.empty())
            d.passos = LicaoNova(licao).passos;
    }

    // Created before the import and alive until the function returns, as the meshes are written
    // with it.
    MotorSemTela motor;
    ModeloImportado importado;
    QString erro;
    if (!ImportadorModelo::Importar(modelo, ImportadorModelo::PastaMidia(licao), OpcoesImportacao::Lembradas(),
                                    importado, &erro)) {
        Escrever(stderr, T("quorvane --importar: o modelo não foi importado: %1.\n").arg(erro));
        return 1;
    }

    // The model's objects after the lesson's, each with its records in the first step.
    const CenaDescrita cena(d.objetos);
    // Holds the address of cena, which therefore must outlive it.
    ListaPassos passos(&cena);
    ArquivoProjeto::CarregarPassos(d, passos);
    // The callback tells NaLicao which names the lesson already uses.
    for (const PecaImportada& p : ImportadorModelo::NaLicao(importado, [&](const std::string& n) { return cena.ExisteObjeto(n); })) {
        DescricaoObjeto o;
        o.marca = o.nome = p.nome;
        // A group is a node that carries no mesh of its own.
        o.tipo = p.Grupo() ? "GRUPO" : "MESH";
        o.mesh = p.malha;
        o.pai = p.pai;
        o.posicao = p.posicao;
        o.orientacao = p.orientacao;
        d.objetos.push_back(o);
        passos.AdicionarRegistrosPadrao(o.nome, o.posicao, o.orientacao);
    }
    std::vector<std::string> rotulos;
    for (const DescricaoPasso& p : d.passos)
        rotulos.push_back(p.nome);
    // Turns the step list, new records included, back into the description that is saved. The
    // labels are copied out beforehand because d itself is handed to this call.
    ArquivoProjeto::DescreverPassos(passos, rotulos, d);
    ArquivoProjeto::TransformacoesDoPrimeiroPasso(passos, d);
    if (!ArquivoProjeto::Salvar(licao, d, &erro)) {
        // Only what this import wrote: a folder shared with an earlier import stays the lesson's.
        if (!importado.compartilhada)
            QDir(importado.pasta).removeRecursively();
        Escrever(stderr, T("quorvane --importar: a lição \"%1\" não foi salva: %2\n").arg(licao, erro));
        return 1;
    }
    // Printed only after the save succeeded; warnings follow on the same stream and do not change
    // the exit code.
    Escrever(stdout, importado.Resumo() + QLatin1Char('\n'));
    for (const QString& a : importado.avisos)
        Escrever(stdout, T("aviso: %1\n").arg(a));
    return 0;
}
