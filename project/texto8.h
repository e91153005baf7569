#pragma once

// Lessons keep their text in 8 bits (Latin-1, as their files are written), and their
// property strings join "KEY&&value" pieces with separators no interface text holds.

#include <QString>
#include <string>

namespace Propriedades {
inline const std::string kSeparadorPecas = "\xA8\xA8";
inline const std::string kSeparadorChave = "&&";
inline const std::string kSeparadorLista = "**";
} // namespace Propriedades

inline QString Latin1(const std::string& s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }
inline std::string Bytes(const QString& s) { return s.toLatin1().toStdString(); }
