#pragma once

class QCoreApplication;

// The interface's language: Portuguese (the texts as written in the sources) or English
// (resources/traducoes). Lesson files and their contents are never translated.
namespace Idioma {

enum Lingua { Portugues, Ingles };

// The setting "interface/idioma" ("pt" or "en"); without it, English on a system in
// English and Portuguese on any other.
Lingua Atual();
void Definir(Lingua lingua);

// Installs the program's translation and Qt's own (standard buttons and dialogs) for
// the language; false when a file was missing, the interface then stays as written.
bool Instalar(Lingua lingua);

} // namespace Idioma
