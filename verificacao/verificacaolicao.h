#pragma once

// The lesson check: everything that would make a lesson fail a learner, found before a
// learner meets it, each problem with where it is and how grave.

#include <QByteArray>
#include <QString>
#include <functional>
#include <string>
#include <vector>

struct DescricaoProjeto;
class Marcador;

struct Problema {
    enum Gravidade { Erro, Aviso };
    Gravidade gravidade = Erro;
    int passo = -1;        // from 0; -1 when it is not a step's
    std::string rotulo;    // the step's label
    std::string objeto;    // the part, when one is concerned
    int tipo = 0;          // the marker kind (TipoMarcador), 0 for none
    QString texto;         // what is wrong
};

// What the check asks of the engine's resources (the media folders).
struct RecursosLicao {
    // A mesh as its file says: false in `lida` when no resource location holds it.
    struct Malha {
        bool lida = false;
        std::string esqueleto;                  // empty: not skinned
        bool esqueletoLido = false;
        std::vector<std::string> animacoes;     // of its skeleton
        std::vector<std::string> materiais;     // of its sub-meshes
        std::string erro;  // present but unreadable (the mesh's or its skeleton's file): why
    };
    std::function<bool(const std::string& nome)> existe;
    std::function<Malha(const std::string& nome)> malha;
    // The material's texture files; false when no script defines the material.
    std::function<bool(const std::string& material, std::vector<std::string>& texturas)> material;
    // The documents the lesson comes with (file names, UTF-8 as on the disk).
    std::vector<std::string> documentos;
};

namespace VerificacaoLicao {

std::vector<Problema> Verificar(const DescricaoProjeto& projeto, const RecursosLicao& recursos);

// The sound file a narration or object-sound record plays; empty for other records.
std::string NomeSom(const Marcador& m);

bool TemErros(const std::vector<Problema>& problemas);
// One line: "erro: passo 2 "Abrir a válvula": som de objeto, Motor: …".
QString Linha(const Problema& p);
// The same as a JSON document: {"arquivo", "erros", "avisos", "problemas": [...]}.
QByteArray Json(const QString& arquivo, const std::vector<Problema>& problemas);

} // namespace VerificacaoLicao
