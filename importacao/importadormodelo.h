#pragma once

// 3D models of the common formats (glTF, OBJ, FBX, STL, COLLADA, PLY, 3DS, whatever the
// Open Asset Import Library reads) made into the engine's own resources: one .mesh per
// part, a .material script and the textures, in a folder of their own.

#include <OgreAxisAlignedBox.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

struct OpcoesImportacao {
    // The model's unit: CAD files are usually in millimetres.
    enum Unidade { Metros, Centimetros, Milimetros, Polegadas };
    Unidade unidade = Metros;
    bool zParaCima = false;
    // One part per node of the model, or everything merged into one part.
    bool umaPecaPorNo = true;

    double Escala() const;
    static double Escala(Unidade u);
    // For a model `tamanho` long in the scene's metres: the unit that would make it between
    // 1 cm and 100 m when this one does not (the one nearest to a metre), or this one.
    Unidade UnidadeSugerida(double tamanho) const;
    static constexpr double kMenorPlausivel = 0.01, kMaiorPlausivel = 100;
    // The options last chosen (the defaults before any), and keeping these for next time.
    static OpcoesImportacao Lembradas();
    void Lembrar() const;
};

// A node of the model: a part (with its mesh) or a group (a node that holds others).
struct PecaImportada {
    std::string nome;   // unique, a valid element name
    std::string malha;  // the .mesh file's name; empty for a group
    std::string pai;    // the group it belongs to (an earlier entry); empty: the model's own
    // In the world, as the scene's objects are placed: a group stands where its node
    // does, without the node's scale.
    Ogre::Vector3 posicao = Ogre::Vector3::ZERO;
    Ogre::Quaternion orientacao = Ogre::Quaternion::IDENTITY;
    size_t triangulos = 0;
    std::vector<std::string> animacoes;  // of its skeleton, when the part is skinned

    bool Grupo() const { return malha.empty(); }
};

struct ModeloImportado {
    std::string nome;    // the model's name (its file's), a valid element name
    QString pasta;       // where its resources were written
    bool compartilhada = false;  // the folder an earlier import of the same content wrote
    QString script;      // its material script's file name, which names the content
    std::vector<PecaImportada> pecas;  // groups before what they hold
    size_t triangulos = 0;
    int materiais = 0;
    int texturas = 0;
    int animacoes = 0;
    QStringList avisos;
    Ogre::AxisAlignedBox caixa;  // of every part, where the lesson places them
    int Pecas() const;
    // One line: parts, triangles, materials, textures, animations, warnings.
    QString Resumo() const;
};

namespace ImportadorModelo {

// Deeper models are refused (no real assembly comes near it).
inline constexpr int kProfundidadeMaxima = 1000;

// Where a lesson's imported models live: "<lesson>_media" beside it, or the user's own
// folder while the lesson has no file.
QString PastaMidia(const QString& licao);

// A folder made private while it was written (a temporary folder) gets the modes the
// user's umask gives any new folder, once it is in place.
void PermissoesDeNovaPasta(const QString& pasta);

// The file dialog's filter, from the library's own list of formats.
QString Filtro();
// Whether the library reads a file of this name.
bool Suportado(const QString& arquivo);

// Model files come from anywhere and their library may crash or hang on a damaged one:
// the reading runs in a child process, this program started in its reading mode, with
// limits on memory and processor time. The program that reads (this one by default).
void DefinirLeitor(const QString& programa);
QString Leitor();
// The reading mode's argument; its arguments follow: file, folder, unit, z up, part per node.
inline constexpr const char* kModoLeitura = "--ler-modelo";

// Reads `arquivo` and writes its parts (and each skinned part's skeleton, with every
// animation of the file) into a new folder under `pastaMidia` (made when
// missing), named after the model. Everything is written into a temporary folder first
// and moved into place at the end: on failure or when `continuar` says no, nothing stays
// and `erro` says why (naming the file). `continuar` hears the progress in thousandths,
// reading included. The reading runs in the child process; this process only places
// what it wrote.
bool Importar(const QString& arquivo, const QString& pastaMidia, const OpcoesImportacao& opcoes,
              ModeloImportado& modelo, QString* erro, const std::function<bool(int, int)>& continuar = {});

// The reading itself, in this process, into the folder `pasta` (which it fills): what
// the child process does. Needs the engine's buffer manager and image codecs.
bool Ler(const QString& arquivo, const QString& pasta, const OpcoesImportacao& opcoes, ModeloImportado& modelo,
         QString* erro, const std::function<bool(int, int)>& continuar = {});

// The child's report on its standard output (docs/leitor_modelos.md): one line each.
QByteArray LinhaProgresso(int milesimos);
QByteArray Relatorio(const ModeloImportado& modelo);
QByteArray RelatorioErro(const QString& erro);
// Reads a whole report into `modelo` (not its folder); false, with the reason, when it
// is an error report or not a report at all.
bool LerRelatorio(const QByteArray& relatorio, ModeloImportado& modelo, QString* erro);

// The model as it joins a lesson: its own group first (named after it, at the origin),
// then its groups and parts, each under a name `ocupado` says no object of the lesson
// has, their groups' names following.
std::vector<PecaImportada> NaLicao(const ModeloImportado& modelo,
                                   const std::function<bool(const std::string&)>& ocupado);

// The bare read with the post-processing Importar uses, for comparison: triangles, or -1;
// `porNo` gets them by node name (as the parts are named).
long long TriangulosLidos(const QString& arquivo, std::map<std::string, long long>* porNo = nullptr);

} // namespace ImportadorModelo
