#pragma once

#include <QString>

// The documents a lesson comes with, opened from Ajuda: each in its own folder of the media folder.
struct DocumentoLicao {
    const char* pasta;
    const char* arquivo;  // UTF-8
};
inline constexpr DocumentoLicao kRoteiro{"roteiro", "Roteiro de Experiência.pdf"};
inline constexpr DocumentoLicao kReferencial{"referencial", "ReferencialTeorico - Sistemas de Bombeamento.pdf"};
inline constexpr DocumentoLicao kManual{"manual", "Manual do Usuario.pdf"};
inline constexpr DocumentoLicao kDocumentos[] = {kRoteiro, kReferencial, kManual};
