/*
 * Remembers, per kind of file, the folder last used, and starts the next file dialog there. Abrir
 * and Salvar ask Inicio for the starting place, show the dialog through Mensagens and pass the
 * result to Lembrar.
 */
#include "base/pastaslembradas.h"

#include "base/mensagens.h"
#include "base/preferencias.h"

#include <QDir>
#include <QFileInfo>

namespace PastasLembradas {
namespace {
QString Chave(Tipo tipo)
{
    // Indexed by the enum's value, so the order must follow Tipo.
    static const char* const nomes[] = {"licoes", "imagens", "videos", "relatorios", "listas", "aplicativos", "modelos"};
    return QStringLiteral("pastas/") + QLatin1String(nomes[int(tipo)]);
}
} // namespace

QString Inicio(Tipo tipo, const QString& padrao)
{
    const QString pasta = Preferencias().value(Chave(tipo)).toString();
    // A remembered folder that no longer exists is passed over.
    if (pasta.isEmpty() || !QFileInfo(pasta).isDir())
        return padrao;
    // A proposed file name stays; a folder is replaced.
    const QFileInfo p(padrao);
    // "aula.txt" with "/dados" remembered gives "/dados/aula.txt"; a name without a suffix counts
    // as a folder.
    const bool nomeDeArquivo = !padrao.isEmpty() && !p.isDir() && !p.suffix().isEmpty();
    return nomeDeArquivo ? QDir(pasta).filePath(p.fileName()) : pasta;
}

void Lembrar(Tipo tipo, const QString& arquivo)
{
    // A cancelled dialog leaves the remembered folder alone.
    if (arquivo.isEmpty())
        return;
    Preferencias().setValue(Chave(tipo), QFileInfo(arquivo).absolutePath());
}

QString Abrir(QWidget* pai, Tipo tipo, const QString& titulo, const QString& padrao, const QString& filtro)
{
    const QString arquivo = Mensagens::ArquivoAbrir(pai, titulo, Inicio(tipo, padrao), filtro);
    Lembrar(tipo, arquivo);
    return arquivo;
}

QString Salvar(QWidget* pai, Tipo tipo, const QString& titulo, const QString& padrao, const QString& filtro)
{
    const QString arquivo = Mensagens::ArquivoSalvar(pai, titulo, Inicio(tipo, padrao), filtro);
    Lembrar(tipo, arquivo);
    return arquivo;
}

} // namespace PastasLembradas
