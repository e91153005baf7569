/*
 * Holds one process-wide locale, Brazilian Portuguese until replaced; readers receive a copy.
 */
#include "base/localinterface.h"

namespace {
QLocale& Local()
{
    static QLocale local(QLocale::Portuguese, QLocale::Brazil);
    return local;
}
} // namespace

QLocale LocalInterface() { return Local(); }

void DefinirLocalInterface(const QLocale& local) { Local() = local; }
