#pragma once

// The .kzt project file and object-list files: a plain description of a project
// written to and read from the XML element tree of the format.

#include "project/avaliacao.h"
#include "project/tipomarcador.h"
#include "project/transicao.h"

#include <OgreColourValue.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>
#include <QByteArray>
#include <QDomDocument>
#include <QString>
#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

class ListaPassos;
class Passo;

struct DescricaoObjeto {
    std::string marca;  // element name as read; written as the object's name
    std::string nome;
    std::string tipo;   // "MESH", "GRUPO", "PARTICULA"
    std::string mesh;
    std::string descricao;
    std::string particula;
    std::string pai;
    Ogre::Vector3 posicao = Ogre::Vector3::ZERO;
    Ogre::Quaternion orientacao = Ogre::Quaternion::IDENTITY;
};

struct DescricaoPasso {
    std::string nome;
    double duracao = 0;
    int transicao = TransicaoNormal;
    std::string objetosTransicao;
    bool temFades = false;  // reading: FADE_IN / FADE_OUT were present
    double fadeIn = 1.0;
    double fadeOut = 1.0;
    // List texts by marker kind code (index 0 unused).
    std::array<std::string, kNumeroTiposMarcador + 1> iniciais;
    std::array<std::string, kNumeroTiposMarcador + 1> animacoes;
    // "AVALIACAO", written only when it is not the default.
    Avaliacao avaliacao;
};

struct DescricaoProjeto {
    std::string nome;
    bool temCorFundo = false;  // reading: CORFUNDO was present
    Ogre::ColourValue corFundo = Ogre::ColourValue(0.3f, 0.3f, 0.3f, 1.0f);
    bool temCeu = false;       // reading: CEU was present
    bool ceu = false;
    // The pass mark in percent; below 0: none ("NOTA_MINIMA" absent).
    double notaMinima = -1;
    std::vector<DescricaoObjeto> objetos;
    std::vector<DescricaoPasso> passos;
    // Reading: object names that were not valid XML names and what they became.
    std::vector<std::pair<std::string, std::string>> renomeados;
    // Reading: some element names had to be repaired for the file to parse.
    bool reparado = false;
    // Reading: what was read differently from what the file holds, each naming where
    // and what (text the 8-bit encoding cannot hold, bad durations and transitions).
    std::vector<QString> avisos;
};

namespace ArquivoProjeto {

enum class Resultado { Ok, NaoAbriu, NaoAnalisou, SemProjeto };

// The element tree of a project.
QDomDocument Construir(const DescricaoProjeto& projeto);
// The file's bytes: the tree's DOM text with an indentation of one blank, written
// without building the tree. Characters XML cannot hold (controls) are left out.
QByteArray Escrever(const DescricaoProjeto& projeto);
Resultado Ler(const QByteArray& bytes, DescricaoProjeto& projeto, QString* erro = nullptr);
// Object elements of any XML file (a project, or a bare list of objects).
Resultado LerListaObjetos(const QByteArray& bytes, std::vector<DescricaoObjeto>& objetos, QString* erro = nullptr);

// Removes what an interrupted save of `caminho` left beside it (see Salvar).
void RemoverCopiasAbandonadas(const QString& caminho);
// Atomic: the old file stays whole when writing fails; the new one is on the disk
// before it replaces the old. Refuses (false, with the reason) a project whose list
// texts would not read back as written.
bool Salvar(const QString& caminho, const DescricaoProjeto& projeto, QString* erro = nullptr);
// The bytes Salvar writes; empty, with the reason, for a project it refuses.
QByteArray EscreverParaSalvar(const DescricaoProjeto& projeto, QString* erro = nullptr);
// Salvar's atomic write of bytes already made; safe on any thread.
bool Gravar(const QString& caminho, const QByteArray& bytes, QString* erro = nullptr);
Resultado Abrir(const QString& caminho, DescricaoProjeto& projeto, QString* erro = nullptr);
Resultado AbrirListaObjetos(const QString& caminho, std::vector<DescricaoObjeto>& objetos, QString* erro = nullptr);

// The file's name without folder and without anything from its first '.'.
QString NomeDoCaminho(const QString& caminho);

// Objects whose parent chain comes back to themselves: they belong at the top level.
std::set<std::string> CiclosDePais(const std::vector<DescricaoObjeto>& objetos);

// A step and its transition as the file describes them, and back. `exato` keeps each
// list's records in the text's order whatever the scene's groups are now (a step put
// back as it was described); otherwise they load as an opened file loads them.
DescricaoPasso DescreverPasso(const Passo& passo, const Transicao& transicao, const std::string& rotulo);
void CarregarPasso(const DescricaoPasso& d, Passo& passo, Transicao& transicao, bool exato = false);

// Model to description and back.
void DescreverPassos(const ListaPassos& lista, const std::vector<std::string>& nomesPassos, DescricaoProjeto& projeto);
// Objects' saved transforms come from the first step's position and orientation states when it has them.
void TransformacoesDoPrimeiroPasso(const ListaPassos& lista, DescricaoProjeto& projeto);
// Appends the described steps with their transitions and lists, loading the lists in the format's order.
void CarregarPassos(const DescricaoProjeto& projeto, ListaPassos& lista);

} // namespace ArquivoProjeto
