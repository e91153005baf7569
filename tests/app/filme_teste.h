#pragma once

// Shared by the tests that read a film back: its sound track's loudness.
#include <QString>

// The sound track's loudness (root mean square, 0 to 1) between two times.
double VolumeFilme(const QString& arquivo, double de, double ate);
