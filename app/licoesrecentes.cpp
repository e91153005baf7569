/*
 * Each change reads the stored list, alters the copy and writes it back whole, so nothing is
 * cached between calls.
 */
#include "app/licoesrecentes.h"

#include "base/preferencias.h"

#include <QFileInfo>

namespace LicoesRecentes {
namespace {
const QString kChave = QStringLiteral("licoes/recentes");

void Gravar(const QStringList& lista)
{
    QSettings s = Preferencias();
    s.setValue(kChave, lista);
}
} // namespace

QStringList Ler()
{
    QStringList lista = Preferencias().value(kChave).toStringList();
    lista.removeAll(QString());
    return lista.mid(0, kMaximo);
}

void Registrar(const QString& caminho)
{
    if (caminho.isEmpty())
        return;
    const QString absoluto = QFileInfo(caminho).absoluteFilePath();
    QStringList lista = Ler();
    // Removed before being put in front, so a lesson opened again moves instead of repeating: A, B
    // with B registered becomes B, A.
    lista.removeAll(absoluto);
    lista.prepend(absoluto);
    Gravar(lista.mid(0, kMaximo));
}

void Limpar(bool todas)
{
    QStringList lista;
    if (!todas)
        for (const QString& c : Ler())
            if (QFileInfo::exists(c))
                lista << c;
    Gravar(lista);
}
} // namespace LicoesRecentes
