/*
 * Chooses the interface language and puts its translators in place. Atual reads the choice,
 * Definir stores it without changing the running interface, and Instalar makes the change by
 * running Carregar for Qt's translator and for the program's. Each of the two globals owns its
 * installed translator, or is null when there is none.
 */
#include "app/idioma.h"

#include "base/localinterface.h"
#include "base/preferencias.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Idioma {
namespace {
const QString kChave = QStringLiteral("interface/idioma");

// Kept for the program's life; replaced when another language is installed.
QTranslator* programa = nullptr;
QTranslator* qt = nullptr;

bool Carregar(QTranslator*& destino, const QString& arquivo, const QString& pasta)
{
    // The old translator goes before the new one is tried, so a failed load leaves the source
    // texts, not the previous language.
    if (destino) {
        QCoreApplication::removeTranslator(destino);
        delete destino;
        destino = nullptr;
    }
    if (arquivo.isEmpty())
        return true;
    auto* t = new QTranslator;
    if (!t->load(arquivo, pasta)) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    destino = t;
    return true;
}
} // namespace

Lingua Atual()
{
    const QString escolhido = Preferencias().value(kChave).toString();
    if (escolhido == QLatin1String("en"))
        return Ingles;
    if (escolhido == QLatin1String("pt"))
        return Portugues;
    return QLocale::system().language() == QLocale::English ? Ingles : Portugues;
}

void Definir(Lingua lingua)
{
    Preferencias().setValue(kChave, lingua == Ingles ? QStringLiteral("en") : QStringLiteral("pt"));
}

bool Instalar(Lingua lingua)
{
    DefinirLocalInterface(lingua == Ingles ? QLocale(QLocale::English, QLocale::UnitedStates)
                                           : QLocale(QLocale::Portuguese, QLocale::Brazil));
    const QString pastaQt = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Qt speaks English by itself; in Portuguese its buttons ("Sim", "Cancelar") come from its own files.
    const bool okQt = Carregar(qt, lingua == Portugues ? QStringLiteral("qtbase_pt_BR") : QString(), pastaQt);
    const bool okPrograma =
        Carregar(programa, lingua == Ingles ? QStringLiteral("quorvane_en") : QString(), QStringLiteral(":/traducoes"));
    // Joined after both loads, so a missing Qt file does not keep the program's translation from
    // loading.
    return okQt && okPrograma;
}

} // namespace Idioma
