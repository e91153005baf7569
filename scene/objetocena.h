#pragma once

#include <OgreEntity.h>
#include <OgreMaterial.h>
#include <OgrePass.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>
#include <OgrePrerequisites.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>
#include <functional>
#include <string>
#include <vector>

class Cena;
class NoFrameListener;
class ObjetoColisao;

// One thing in a scene: a mesh, a group, a particle system or a pivot arrow, with
// its node, entity, private material copies, collision object and controller.
class ObjetoCena {
public:
    enum TipoObjeto { Pivo = 1, Mesh = 2, Grupo = 4, Particula = 5 };

    ObjetoCena(int tipo, Cena* cena, const std::string& nome, const std::string& identificador,
               const std::string& malha, const std::string& descricao, const Ogre::Vector3& posicao,
               const Ogre::Quaternion& orientacao, const std::string& nomeNoPai);
    // Destruir: takes everything of the object out of the scene.
    ~ObjetoCena();
    ObjetoCena(const ObjetoCena&) = delete;
    ObjetoCena& operator=(const ObjetoCena&) = delete;

    const std::string& Nome() const { return nome; }
    // The display name only: nodes, entities and materials keep their own.
    void DefinirNome(const std::string& novo);
    const std::string& NomeNo() const { return nomeNo; }
    const std::string& Identificador() const { return identificador; }
    const std::string& NomeMalha() const { return nomeMalha; }
    const std::string& Descricao() const { return descricao; }
    void DefinirDescricao(const std::string& d) { descricao = d; }
    int Tipo() const { return tipo; }
    unsigned char Listado() const { return listado; }
    NoFrameListener* Controlador() const { return controlador; }
    Ogre::SceneNode* No() const { return no; }
    Ogre::Entity* Entidade() const { return entidade; }
    Cena* CenaDona() const { return cena; }
    Ogre::ParticleSystem* SistemaParticulas() const { return particulas; }
    const std::string& ModeloParticula() const { return modeloParticula; }
    const Ogre::Vector3& PosicaoInicial() const { return posicaoInicial; }
    const Ogre::Quaternion& OrientacaoInicial() const { return orientacaoInicial; }

    void DefinirPosicao(const Ogre::Vector3& posicao, bool isolar);
    void Transladar(const Ogre::Vector3& delta);
    void DefinirOrientacao(const Ogre::Quaternion& q);
    void Rotacionar(Ogre::Real graus, const Ogre::Vector3& eixo, bool local);
    void DefinirEscala(const Ogre::Vector3& escala);
    void DefinirTransparencia(Ogre::Real valor);
    Ogre::Real ObterTransparencia() const;
    // The value last given to DefinirTransparencia that took effect (what the materials
    // hold, before single-precision rounding).
    Ogre::Real TransparenciaDefinida() const { return transparenciaDefinida; }
    void DefinirContorno(bool ligado, int cor);
    bool Contorno() const;
    // 1 green, 2 red.
    int CorContorno() const;
    void DefinirPosicaoSkeleton(const std::string& animacao, Ogre::Real tempo);
    Ogre::Real TempoSkeleton() const;
    std::string NomeSkeleton() const;
    // The object's one current skeleton animation, whether posed or played by a
    // marker: making another current disables the previous one, so two never blend.
    Ogre::AnimationState* EstadoSkeleton() const { return estadoSkeleton; }
    void TrocarEstadoSkeleton(Ogre::AnimationState* estado);
    void MudarPai(const std::string& nomePai, bool notificar);
    void MostrarCaixa(bool mostrar);

    ObjetoCena* Pai() const;
    // The world box of what the object shows: its own entity when attached, and for a
    // group everything below it. Null when nothing is shown.
    Ogre::AxisAlignedBox CaixaMundo() const;
    bool TemObjetoAnexado(const std::string& nomeObjeto) const;
    // Display names of the objects below this one (all levels unless umNivel).
    void Filhos(std::vector<std::string>& nomes, bool umNivel = false) const;

    // The collision class the object's shape is in.
    void DefinirClasseColisao(const std::string& classe);
    std::string ClasseColisao() const;
    // Back to the class of its kind ("No", "Grupo", "Particula"), unless its box is hidden.
    void RestaurarClasseColisao();

    // Every pass of the object's materials in the recorded order (sub-entities,
    // techniques, passes; particle systems: their material), with its running index.
    void ParaCadaPasso(const std::function<void(Ogre::Pass*, size_t)>& f) const;
    // The same without a std::function, for per-frame paths: no allocation.
    template <typename F>
    void ParaCadaPassoDireto(F&& f) const
    {
        size_t indice = 0;
        auto percorrer = [&](const Ogre::Material* m) {
            if (!m)
                return;
            for (Ogre::Technique* t : m->getTechniques())
                for (Ogre::Pass* p : t->getPasses())
                    f(p, indice++);
        };
        if (tipo == Particula) {
            if (particulas)
                percorrer(MaterialParticulas());
            return;
        }
        for (unsigned i = 0; i < entidade->getNumSubEntities(); ++i)
            percorrer(entidade->getSubEntity(i)->getMaterial().get());
    }
    // The particle system's material (private clone), or null.
    Ogre::Material* MaterialParticulas() const;

private:
    // Loads a mesh for this object; false when its file cannot be read.
    static bool CarregarMalha(const std::string& malha);
    // The group a mesh of this name is taken from: the lesson's own first.
    static std::string GrupoMalha(const std::string& malha);
    void CriarSistemaParticulas();
    void RegistrarEstados();

    Cena* cena;
    Ogre::SceneNode* no = nullptr;
    Ogre::Entity* entidade = nullptr;
    Ogre::ParticleSystem* particulas = nullptr;
    std::string modeloParticula;
    std::string nome;
    std::string identificador;
    std::string nomeNo;
    Ogre::Vector3 posicaoInicial;
    Ogre::Quaternion orientacaoInicial;
    NoFrameListener* controlador = nullptr;
    unsigned char listado = 1;
    int tipo;
    std::string nomeMalha;
    std::string descricao;
    std::string classeInicial;
    ObjetoColisao* colisao = nullptr;
    std::vector<std::string> materiaisClonados;
    Ogre::AnimationState* estadoSkeleton = nullptr;
    Ogre::Real transparenciaDefinida = 0;
};
