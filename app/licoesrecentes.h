#pragma once

#include <QString>
#include <QStringList>

// The lessons last opened or saved in the window, newest first, kept in the settings
// ("licoes/recentes") so that they outlive the program.
namespace LicoesRecentes {
inline constexpr int kMaximo = 10;

QStringList Ler();
// Puts the lesson first (once, by its absolute path), dropping the oldest beyond kMaximo.
void Registrar(const QString& caminho);
// Takes out those whose file no longer exists; all of them with `todas`.
void Limpar(bool todas);
} // namespace LicoesRecentes
