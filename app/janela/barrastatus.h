#pragma once

// What the window's commands share when they tell, in the status bar, what was just done.
#include <QDir>
#include <QFileInfo>
#include <QString>

// How long the status bar tells what was just done.
inline constexpr int kTempoAvisoStatus = 6000;

// The folder a file went to, as the status bar names it.
inline QString Pasta(const QString& arquivo) { return QDir::toNativeSeparators(QFileInfo(arquivo).absolutePath()); }
