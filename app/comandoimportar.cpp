#include "app/comandoimportar.h"

#include "app/comandoverificar.h"
#include "app/configuracao.h"
#include "app/interfaceprincipal.h"
#include "authoring/projeto/widgetprojeto.h"
#include "base/mensagens.h"
#include "importacao/importadormodelo.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
QString T(const char* texto) { return QCoreApplication::translate("ComandoImportar", texto); }
} // namespace

int ExecutarComandoImportar(const QStringList& argumentos)
{
    const qsizetype i = argumentos.indexOf(QStringLiteral("--importar"));
    if (i < 0 || i + 2 >= argumentos.size()) {
        Escrever(stderr, T("uso: quorvane --importar modelo lição.kzt\n"));
        return 2;
    }
    const QString modelo = argumentos[i + 1];
    const QString licao = QFileInfo(argumentos[i + 2]).absoluteFilePath();
    // Nothing waits for a person: what would be a message box is written out.
    Mensagens::Gravador mensagens;
    mensagens.aoRegistrar = [](const QString& titulo, const QString& texto) {
        Escrever(stderr, titulo + QStringLiteral(": ") + texto + QLatin1Char('\n'));
    };
    try {
        InterfacePrincipal janela(LerConfiguracao().modo);
        if (QFileInfo(licao).isFile() && !janela.AbrirArquivoProjeto(licao)) {
            Escrever(stderr, T("quorvane --importar: a lição \"%1\" não pôde ser lida.\n").arg(licao));
            return 1;
        }
        ModeloImportado importado;
        QString erro;
        if (!ImportadorModelo::Importar(modelo, InterfacePrincipal::PastaMidia(licao),
                                        InterfacePrincipal::OpcoesLembradas(), importado, &erro)) {
            Escrever(stderr, T("quorvane --importar: o modelo não foi importado: %1.\n").arg(erro));
            return 1;
        }
        InterfacePrincipal::RegistrarModelo(importado.pasta);
        janela.Projeto()->AdicionarModelo(importado);
        if (!janela.Projeto()->SalvarProjeto(licao)) {
            Escrever(stderr, T("quorvane --importar: a lição \"%1\" não foi salva.\n").arg(licao));
            return 1;
        }
        Escrever(stdout, importado.Resumo() + QLatin1Char('\n'));
        for (const QString& a : importado.avisos)
            Escrever(stdout, T("aviso: %1\n").arg(a));
        return 0;
    } catch (const Mensagens::SaidaSolicitada& saida) {
        return saida.codigo;
    }
}
