#pragma once

#include <QLocale>

// The locale of the interface's language, for the texts the program writes for people
// (the report's date). Number fields keep the toolkit's own locale.
QLocale LocalInterface();
void DefinirLocalInterface(const QLocale& local);
