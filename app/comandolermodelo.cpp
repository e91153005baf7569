/*
 * Reads a model in a process of its own and reports over standard output: progress lines while it
 * works, then one final report of the model or of the error. The exit code is 0 when read, 1 when
 * not and 2 for missing arguments.
 */
#include "app/comandolermodelo.h"

#include "app/idioma.h"
#include "importacao/importadormodelo.h"
#include "scene/motorsemtela.h"

#include <QCoreApplication>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {
void Enviar(const QByteArray& linha)
{
    std::fwrite(linha.constData(), 1, size_t(linha.size()), stdout);
    // Piped output is buffered in blocks; without the flush, progress would arrive late.
    std::fflush(stdout);
}
} // namespace

int ExecutarComandoLerModelo(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Idioma::Instalar(Idioma::Atual());
    const QStringList a = QCoreApplication::arguments();
    const qsizetype i = a.indexOf(QLatin1String(ImportadorModelo::kModoLeitura));
    if (i < 0 || i + 5 >= a.size())
        return 2;
    OpcoesImportacao opcoes;
    // Text that is no number becomes 0, and 7 becomes 3, so the cast stays within 0 to 3.
    opcoes.unidade = OpcoesImportacao::Unidade(std::clamp(a[i + 3].toInt(), 0, 3));
    opcoes.zParaCima = a[i + 4] == QLatin1String("1");
    opcoes.umaPecaPorNo = a[i + 5] == QLatin1String("1");
    // The tests' way of proving that a reader's crash stays in the reader.
    if (qgetenv("QUORVANE_TESTE_LEITOR") == "sinal")
        std::raise(SIGSEGV);
    MotorSemTela motor;
    ModeloImportado modelo;
    QString erro;
    int ultimo = -1;
    const bool ok = ImportadorModelo::Ler(a[i + 1], a[i + 2], opcoes, modelo, &erro, [&](int feitos, int) {
        // Repeated counts are dropped, so a line goes out only when the count changes.
        if (feitos != ultimo)
            Enviar(ImportadorModelo::LinhaProgresso(ultimo = feitos));
        return true;
    });
    Enviar(ok ? ImportadorModelo::Relatorio(modelo) : ImportadorModelo::RelatorioErro(erro));
    return ok ? 0 : 1;
}
