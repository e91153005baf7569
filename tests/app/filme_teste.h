#pragma once

// Shared by the tests that read a film back: its sound track's loudness.
#include <QImage>
#include <QMap>
#include <QString>

// The sound track's loudness (root mean square, 0 to 1) between two times.
double VolumeFilme(const QString& arquivo, double de, double ate);

// What ffprobe says of a stream ("v:0", "a:0"), as "key=value" pairs.
QMap<QString, QString> Fluxo(const QString& arquivo, const char* fluxo, const char* campos);

// Frame n of a video as an RGB image.
QImage Quadro(const QString& arquivo, int n);
