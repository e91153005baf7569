#pragma once

#include <string>
#include <vector>

// The documents a lesson comes with, opened from Ajuda: each in its own folder of the media folder.
struct DocumentoLicao {
    const char* pasta;
    const char* arquivo;  // UTF-8
};
inline constexpr DocumentoLicao kRoteiro{"roteiro", "Roteiro de Experiência.pdf"};
inline constexpr DocumentoLicao kReferencial{"referencial", "ReferencialTeorico - Sistemas de Bombeamento.pdf"};
inline constexpr DocumentoLicao kManual{"manual", "Manual do Usuario.pdf"};
inline constexpr DocumentoLicao kDocumentos[] = {kRoteiro, kReferencial, kManual};
// The manual's PDF in English: the program's own, not one of a lesson's documents.
inline constexpr DocumentoLicao kManualIngles{"manual", "User Manual.pdf"};

// Their file names, as the lesson check and the package take them.
inline std::vector<std::string> NomesDocumentos()
{
    std::vector<std::string> nomes;
    for (const DocumentoLicao& d : kDocumentos)
        nomes.emplace_back(d.arquivo);
    return nomes;
}
