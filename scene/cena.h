#pragma once

#include "project/interfacecena.h"

#include <OgrePrerequisites.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>
#include <QList>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

class SistemaOgre;
class CameraCena;
class ObjetoCena;
class PivoManipulacao;
class GerenciadorColisao;
class ContextoColisao;

// One 3D scene: its engine scene manager, its collision context, its objects and
// camera rigs, and the pivot that selects and moves objects.
class Cena : public InterfaceCenaModelo {
public:
    Cena(const Ogre::String& nome, Ogre::uint16 tipoCena, SistemaOgre* sistema);
    ~Cena() override;
    Cena(const Cena&) = delete;
    Cena& operator=(const Cena&) = delete;

    const Ogre::String& Nome() const { return nome; }
    SistemaOgre* Sistema() const { return sistema; }
    Ogre::SceneManager* GerenciadorCena() const { return gerenciador; }
    GerenciadorColisao* Colisao() const { return colisao.get(); }
    ContextoColisao* ContextoDeColisao() const { return contexto; }

    CameraCena* CriarCamera(const Ogre::String& nomePainel, const Ogre::String& nomeCamera, bool padrao);
    CameraCena* CameraDefault();
    // The default camera or null, without a message.
    CameraCena* CameraPadrao() const { return cameraPadrao; }
    CameraCena* CameraPorNome(const Ogre::String& nome);
    const QList<CameraCena*>& Cameras() const { return cameras; }

    PivoManipulacao* CriarPivo();
    PivoManipulacao* Pivo() const { return pivo; }

    // Factories. A parent that is empty or "Ogre/SceneRoot" is the scene root; an
    // unknown parent name becomes a new group under the root first.
    ObjetoCena* AdicionarGrupo(const std::string& nome, const std::string& pai = "", const std::string& descricao = "",
                               const Ogre::Vector3& posicao = Ogre::Vector3::ZERO,
                               const Ogre::Quaternion& orientacao = Ogre::Quaternion::IDENTITY,
                               bool atualizarPainel = true);
    ObjetoCena* AdicionarMesh(const std::string& nome, const std::string& malha, const std::string& pai = "",
                              const std::string& descricao = "", const Ogre::Vector3& posicao = Ogre::Vector3::ZERO,
                              const Ogre::Quaternion& orientacao = Ogre::Quaternion::IDENTITY,
                              bool atualizarPainel = true);
    ObjetoCena* AdicionarParticula(const std::string& nome, const std::string& modelo, const std::string& pai = "",
                                   const std::string& descricao = "",
                                   const Ogre::Vector3& posicao = Ogre::Vector3::ZERO,
                                   const Ogre::Quaternion& orientacao = Ogre::Quaternion::IDENTITY,
                                   bool atualizarPainel = true);
    ObjetoCena* AdicionarSetaPivo(const std::string& nome, const std::string& malha);

    bool RemoverObjeto(const std::string& nome, bool atualizarPainel, bool removerFilhos);
    void RemoverObjetosDoTipo(int tipo);
    ObjetoCena* ObjetoPorNome(const std::string& nome) const;
    ObjetoCena* ObjetoPorNo(const std::string& nomeNo) const;
    bool ExisteObjeto(const std::string& nome) const override;
    // Kind 6: meshes, groups and particle systems.
    std::vector<ObjetoCena*> ObjetosDoTipo(int tipo) const;
    const std::vector<ObjetoCena*>& Objetos() const { return objetos; }
    // Puts an object just before another in that list (an object made again where it
    // was); at the end when `seguinte` is null.
    void MoverNaLista(ObjetoCena* objeto, const ObjetoCena* seguinte);
    // The boxes that let an author pick particle systems; a learner sees only the particles.
    void DefinirCaixasParticulas(bool mostrar);
    bool CaixasParticulas() const { return caixasParticulas; }
    int NovoId(int inicio);
    // An object took another display name: look-ups by name follow it.
    void Renomeado(ObjetoCena* objeto, const std::string& antigo);

    // The model's questions.
    bool EhGrupo(const std::string& nome) const override;
    std::string GrupoPai(const std::string& nome) const override;
    std::vector<std::string> FilhosDiretos(const std::string& nome) const override;

    // Object under the normalised view position (0..1 from the left and top); `distancia`,
    // when given, hears how far along the ray it was met.
    ObjetoCena* Pick(Ogre::Real nx, Ogre::Real ny, Ogre::Real distanciaMaxima, const Ogre::String& nomeCamera,
                     bool notificarProjeto, Ogre::Real* distancia = nullptr);

    // Every object and camera advances by exactly `dt` per frame while on (video recording).
    void DefinirPassoFixo(Ogre::Real dt, bool ligado);
    // An object moved: collision follows, the manipulation values are refreshed.
    void NotificarMovimento();
    void NotificarManipulacao();
    void DefinirAtualizacaoManipulacao(bool ligada);
    bool AtualizacaoManipulacao() const { return atualizacaoManipulacao; }
    // Set by the panels that show scene values and the project that follows objects.
    void DefinirAoManipular(std::function<void()> f) { aoManipular = std::move(f); }
    // Objects that move (every frame of an animation) tell this one instead, when set:
    // the panels can gather many moves into one refresh.
    void DefinirAoMover(std::function<void()> f) { aoMover = std::move(f); }
    void DefinirAoAgrupar(std::function<void(const std::string&)> f) { aoAgrupar = std::move(f); }
    void DefinirAoEscolher(std::function<void(const std::string&)> f) { aoEscolher = std::move(f); }
    void NotificarAgrupamento(const std::string& nome);
    // The objects panel rebuilds its tree (objects added, removed or renamed).
    void AtualizarPainelObjetos()
    {
        if (aoAtualizarPainel)
            aoAtualizarPainel();
    }
    void DefinirAoAtualizarPainel(std::function<void()> f) { aoAtualizarPainel = std::move(f); }

    // The sky box of material "Ceu1"; false (nothing changes) when the material does not exist.
    bool MostrarCeu(bool mostrar);
    bool CeuVisivel() const { return ceuVisivel; }

private:
    void AtualizarColisao();
    ObjetoCena* Adicionar(int tipo, const std::string& nome, const std::string& malha, const std::string& pai,
                          const std::string& descricao, const Ogre::Vector3& posicao,
                          const Ogre::Quaternion& orientacao);

    Ogre::String nome;
    SistemaOgre* sistema;
    Ogre::SceneManager* gerenciador = nullptr;
    std::unique_ptr<GerenciadorColisao> colisao;
    ContextoColisao* contexto = nullptr;
    std::vector<ObjetoCena*> objetos;
    bool caixasParticulas = true;
    // Look-ups by name and by node name without a scan (lessons have thousands of
    // parts and every record names one); a name two objects share finds the older.
    std::unordered_map<std::string, ObjetoCena*> porNome, porNo;
    void EsquecerNome(ObjetoCena* objeto, const std::string& nome);
    // Identifiers below proximoId are in use unless freed; 0 is never given.
    std::set<int> idsLivres;
    int proximoId = 1;
    QList<CameraCena*> cameras;
    CameraCena* cameraPadrao = nullptr;
    PivoManipulacao* pivo = nullptr;
    bool atualizacaoManipulacao = true;
    bool ceuVisivel = false;
    std::function<void()> aoManipular;
    std::function<void(const std::string&)> aoAgrupar;
    std::function<void(const std::string&)> aoEscolher;
    std::function<void()> aoAtualizarPainel;
    std::function<void()> aoMover;
};
