#pragma once

#include <QString>

class QWidget;

// File dialogs start in the folder last used for their kind of file, kept in the
// settings ("pastas/<kind>"), so that an author's lessons, pictures and videos are
// found where they were left, whatever the program's own folder.
namespace PastasLembradas {

enum class Tipo { Licoes, Imagens, Videos, Relatorios, ListasObjetos, Aplicativos, Modelos };

// Where a dialog of this kind starts: the remembered folder (when it still exists) with
// `padrao`'s file name, or `padrao` itself.
QString Inicio(Tipo tipo, const QString& padrao);
void Lembrar(Tipo tipo, const QString& arquivo);

// The facade's file dialogs, started there and remembering the folder of the answer.
QString Abrir(QWidget* pai, Tipo tipo, const QString& titulo, const QString& padrao, const QString& filtro);
QString Salvar(QWidget* pai, Tipo tipo, const QString& titulo, const QString& padrao, const QString& filtro);

} // namespace PastasLembradas
