/*
 * Turns a lesson file into a package without opening a window. The arguments are checked first,
 * then the lesson is parsed into a project whose resources are collected with the headless engine
 * running, and these go with the lesson's own bytes to the exporter. Bad arguments or an
 * unreadable lesson end with 2, a failed export with 1.
 */
#include "app/comandopacote.h"

#include "app/comandoverificar.h"
#include "app/linhacomando.h"
#include "base/mesmoarquivo.h"
#include "importacao/importadormodelo.h"
#include "pacote/pacotelicao.h"
#include "project/arquivoprojeto.h"
#include "scene/motorsemtela.h"
#include "verificacao/documentoslicao.h"

#include <Ogre.h>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

namespace {
QString tr(const char* texto) { return QCoreApplication::translate("ComandoPacote", texto); }
} // namespace

int ExecutarComandoPacote(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList arquivos;
    for (const QString& a : QCoreApplication::arguments().mid(1))
        if (a != QLatin1String("--pacote"))
            arquivos << a;
    // A leading dash is refused in either place, so a mistyped option cannot be taken for a file
    // name.
    if (arquivos.size() != 2 || arquivos[0].startsWith(QLatin1Char('-')) || arquivos[1].startsWith(QLatin1Char('-'))) {
        Escrever(stderr, tr("Uso: quorvane --pacote lição.kzt pacote.kzp\n"));
        return 2;
    }
    if (MesmoArquivo(arquivos[0], arquivos[1])) {
        Escrever(stderr, tr("quorvane --pacote: o pacote \"%1\" é a própria lição: escolha outro arquivo\n").arg(arquivos[1]));
        return 2;
    }
    QFile f(arquivos[0]);
    DescricaoProjeto projeto;
    QString erro;
    if (!f.open(QIODevice::ReadOnly) ||
        ArquivoProjeto::Ler(f.readAll(), projeto, &erro) != ArquivoProjeto::Resultado::Ok) {
        Escrever(stderr, tr("quorvane --pacote: a lição \"%1\" não pôde ser lida %2\n").arg(arquivos[0], erro));
        return 2;
    }
    // The parse above read to the end; without the rewind this second read would give no bytes.
    // The package receives the file as stored, not a project written out again.
    f.seek(0);
    const QByteArray licao = f.readAll();
    // Stays in scope until the return, so the engine is up while resources are prepared and
    // collected.
    MotorSemTela motor;
    PrepararRecursos(ImportadorModelo::PastaMidia(arquivos[0]));
    const std::vector<std::string> documentos = NomesDocumentos();
    const PacoteLicao::Recursos recursos = PacoteLicao::ColetarRecursos(projeto, documentos);
    if (!PacoteLicao::Exportar(arquivos[1], licao, QString::fromLatin1(projeto.nome.c_str()), recursos, &erro)) {
        Escrever(stderr, tr("quorvane --pacote: o pacote não foi criado: %1\n").arg(erro));
        return 1;
    }
    Escrever(stdout, tr("Pacote '%1' criado: a lição e %2 recursos.\n").arg(arquivos[1]).arg(recursos.arquivos.size()));
    return 0;
}
