/*
 * Checks a lesson, or a package holding one, and reports its problems without a display. The input
 * is first reduced to a lesson path and a resource folder, then parsed, then checked against the
 * resources the headless engine has been given. Findings go to the standard output, while the
 * summary and failures go to the error stream, so the output can be piped.
 */
#include "app/comandoverificar.h"

#include "app/linhacomando.h"
#include "scene/motorsemtela.h"
#include "verificacao/documentoslicao.h"
#include "app/idioma.h"
#include "importacao/importadormodelo.h"
#include "pacote/pacotelicao.h"
#include "project/arquivoprojeto.h"
#include "verificacao/recursosogre.h"
#include "verificacao/verificacaolicao.h"

#include <Ogre.h>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

namespace {
QString tr(const char* texto) { return QCoreApplication::translate("ComandoVerificar", texto); }

} // namespace


int ExecutarComandoVerificar(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Comes before the arguments are read, so that the usage and error messages can already be
    // translated.
    Idioma::Instalar(Idioma::Atual());
    QString arquivo;
    bool json = false;
    for (const QString& a : QCoreApplication::arguments().mid(1)) {
        if (a == QLatin1String("--verificar"))
            continue;
        // Options and the file may come in either order. A second file name is refused by the same
        // branch as an unknown option, and the message names it.
        if (a == QLatin1String("--json"))
            json = true;
        else if (a.startsWith(QLatin1Char('-')) || !arquivo.isEmpty()) {
            Escrever(stderr, tr("quorvane --verificar: opção desconhecida: %1\nUso: quorvane --verificar lição.kzt [--json]\n").arg(a));
            return 2;
        } else
            arquivo = a;
    }
    if (arquivo.isEmpty()) {
        Escrever(stderr, tr("Uso: quorvane --verificar lição.kzt [--json]\n"));
        return 2;
    }
    // A package is checked as it opens: unpacked into the cache, with its own resources.
    QString licao = arquivo, recursosPacote;
    QString erro;
    if (QFileInfo(arquivo).suffix().compare(QLatin1String("kzp"), Qt::CaseInsensitive) == 0) {
        PacoteLicao::Aberto a;
        if (!PacoteLicao::Abrir(arquivo, a, &erro)) {
            Escrever(stderr, tr("quorvane --verificar: o pacote \"%1\" não foi aberto: %2\n").arg(arquivo, erro));
            return 2;
        }
        // From here on the unpacked lesson is what gets read, while messages and the JSON keep
        // naming `arquivo`, the path the user typed.
        licao = a.licao;
        recursosPacote = a.recursos;
    }
    DescricaoProjeto projeto;
    if (ArquivoProjeto::Abrir(licao, projeto, &erro) != ArquivoProjeto::Resultado::Ok) {
        Escrever(stderr, tr("quorvane --verificar: a lição \"%1\" não pôde ser lida: %2\n")
                             .arg(arquivo, erro.isEmpty() ? tr("o arquivo não contém um projeto") : erro));
        return 2;
    }

    MotorSemTela motor;
    // An empty recursosPacote means a plain lesson, whose media folder is derived from its path.
    PrepararRecursos(recursosPacote.isEmpty() ? ImportadorModelo::PastaMidia(licao) : recursosPacote);
    const std::vector<std::string> documentos = NomesDocumentos();
    const std::vector<Problema> problemas = VerificacaoLicao::Verificar(projeto, RecursosOgre(documentos));

    if (json) {
        Escrever(stdout, QString::fromUtf8(VerificacaoLicao::Json(arquivo, problemas)));
    } else {
        for (const Problema& p : problemas)
            Escrever(stdout, VerificacaoLicao::Linha(p) + QLatin1Char('\n'));
        // Whatever is not an error counts as a warning: 5 problems with 2 errors print 2 and 3,
        // and the exit code is 1. Warnings alone end with 0.
        int erros = 0;
        for (const Problema& p : problemas)
            erros += p.gravidade == Problema::Erro;
        Escrever(stderr, tr("%1: %2 erro(s), %3 aviso(s)\n").arg(arquivo).arg(erros).arg(int(problemas.size()) - erros));
    }
    std::fflush(stdout);
    return VerificacaoLicao::TemErros(problemas) ? 1 : 0;
}
