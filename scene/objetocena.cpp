/*
 * Builds one scene object out of a node, an entity, cloned materials, a collision shape and a
 * per-frame controller, and edits it afterwards. The node name ties the parts together: entity and
 * collision object carry it, and the scene finds an object from a node by it, while the display
 * name can change on its own. Positions and orientations come in as world values and are turned
 * into values local to the parent node. The blend, depth, alpha and self-illumination settings of
 * each pass are recorded at construction in the controller, and transparency and contour later
 * restore from that record by pass index. Whether the entity is attached also serves as state: the
 * world box and the collision class depend on it.
 */
#include "scene/objetocena.h"

#include "project/gruposlicao.h"
#include "project/texto8.h"

#include "audio/soundmanager.h"
#include "base/mensagens.h"
#include "scene/noframelistener.h"
#include "project/nomexml.h"
#include "scene/cena.h"
#include "scene/colisao/contextocolisao.h"
#include "scene/colisao/gerenciadorcolisao.h"
#include "scene/colisao/objetocolisao.h"
#include "scene/pivomanipulacao.h"
#include "scene/sistemaogre.h"

#include <Ogre.h>
#include <QCoreApplication>

namespace {
QString tr(const char* texto) { return QCoreApplication::translate("ObjetoCena", texto); }
const char* const kCaixa = "CaixaGrupo.mesh";
const char* const kRaiz = "Ogre/SceneRoot";
} // namespace

// The order of the steps matters: the entity needs the node, the collision object needs both, and
// the pass states are recorded last because they are stored in the controller and read from the
// cloned materials.
ObjetoCena::ObjetoCena(int tipo, Cena* cena, const std::string& nomePedido, const std::string& identificador,
                       const std::string& malha, const std::string& descricao, const Ogre::Vector3& posicao,
                       const Ogre::Quaternion& orientacao, const std::string& nomeNoPai)
    : cena(cena), identificador(identificador), posicaoInicial(posicao), orientacaoInicial(orientacao), tipo(tipo),
      nomeMalha(malha), descricao(descricao)
{
    // What is loaded can differ from what was asked for: groups and particle systems load the box,
    // and for a particle system `malha` is the name of its template. The member nomeMalha keeps
    // the requested name in each case.
    std::string malhaCarregada = malha;
    switch (tipo) {
    case Pivo:
        classeInicial = "Pivo";
        listado = 0;
        break;
    case Grupo:
        classeInicial = "Grupo";
        malhaCarregada = kCaixa;
        break;
    case Particula:
        classeInicial = "Particula";
        modeloParticula = malha;
        malhaCarregada = kCaixa;
        break;
    default:
        classeInicial = "No";
    }
    nomeNo = "No_" + identificador;

    Ogre::SceneManager* sm = cena->GerenciadorCena();
    // An empty or unknown parent name falls back to the root. This is a node name, whereas
    // MudarPai takes a display name.
    Ogre::SceneNode* pai = nomeNoPai == kRaiz || nomeNoPai.empty() || !sm->hasSceneNode(nomeNoPai)
                               ? sm->getRootSceneNode()
                               : sm->getSceneNode(nomeNoPai);
    // Created without an offset; DefinirPosicao and DefinirOrientacao below convert the world pose
    // into this parent's space.
    no = pai->createChildSceneNode(nomeNo, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY);

    // A missing or unreadable mesh file does not end the program: the box stands in,
    // and the object keeps its mesh name so the next save loses nothing.
    if (malhaCarregada.empty() ||  // an empty <MESH/>: the engine would throw
        !Ogre::ResourceGroupManager::getSingleton().resourceExistsInAnyGroup(malhaCarregada) ||
        !CarregarMalha(malhaCarregada)) {
        Mensagens::Critico(tr("Erro de nome"), tr("O arquivo mesh ") + Latin1(malhaCarregada) +
                                                   tr(" não pôde ser encontrado no conjunto de resursos válido."));
        malhaCarregada = kCaixa;
        CarregarMalha(malhaCarregada);
    }
    entidade = sm->createEntity(nomeNo, malhaCarregada, GrupoMalha(malhaCarregada));

    // Private material copies: changing this object never changes another.
    Ogre::MaterialManager& materiais = Ogre::MaterialManager::getSingleton();
    for (unsigned i = 0; i < entidade->getNumSubEntities(); ++i) {
        Ogre::SubEntity* sub = entidade->getSubEntity(i);
        const Ogre::MaterialPtr original = sub->getMaterial();
        if (!original)
            continue;
        // The counter separates sub-entities that share a material: with "Aco" on two of them and
        // node "No_7", the clones are "AcoNo_7_1" and "AcoNo_7_2". The names are kept so that the
        // destructor can remove the clones.
        std::string nomeClone;
        for (int n = 1;; ++n) {
            nomeClone = original->getName() + nomeNo + "_" + std::to_string(n);
            if (!materiais.resourceExists(nomeClone, original->getGroup()))
                break;
        }
        sub->setMaterial(original->clone(nomeClone));
        materiaisClonados.push_back(nomeClone);
    }
    no->attachObject(entidade);

    ContextoColisao* contexto = cena->ContextoDeColisao();
    colisao = contexto->Adicionar(std::make_unique<ObjetoColisao>(
        nomeNo, cena->Colisao()->FormaDaMalha(entidade->getMesh()), no, cena->Colisao()->Classe(classeInicial)));
    // A skeleton-animated mesh is picked where its posed triangles are.
    colisao->DefinirEntidade(entidade);

    DefinirPosicao(posicao, false);
    DefinirOrientacao(orientacao);
    controlador = new NoFrameListener(this);

    // Names the program gives are valid element names of the project file, and unique.
    const std::string base = NomeXml::Corrigido(nomePedido);
    // The number is always added to the base, so if "Pino" and "Pino_1" are taken the result is
    // "Pino_2", not "Pino_1_1".
    nome = base;
    for (int k = 1; cena->ExisteObjeto(nome); ++k)
        nome = base + "_" + std::to_string(k);

    // A particle system has no passes to record until it has been created, so
    // CriarSistemaParticulas records them itself.
    if (tipo == Particula)
        CriarSistemaParticulas();
    else
        RegistrarEstados();
}

void ObjetoCena::DefinirNome(const std::string& novo)
{
    // The scene is told after the change: it receives an object that already answers to the new
    // name, plus the old name to find its former entry.
    const std::string antigo = nome;
    nome = novo;
    cena->Renomeado(this, antigo);
}

// Whatever refers to the node goes first and the node itself goes last. Entity and particle system
// are destroyed through the scene manager because either may be detached from the node at this
// point.
ObjetoCena::~ObjetoCena()
{
    Ogre::SceneManager* sm = cena->GerenciadorCena();
    // No sound may go on reading the node after it is gone.
    if (SoundManager* som = SoundManager::getSingletonPtr())
        som->SoltarNo(no);
    delete controlador;
    controlador = nullptr;
    for (const std::string& m : materiaisClonados)
        Ogre::MaterialManager::getSingleton().remove(m, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    cena->ContextoDeColisao()->Remover(nomeNo);
    colisao = nullptr;
    no->detachAllObjects();
    sm->destroyEntity(entidade);
    if (particulas)
        sm->destroyParticleSystem(particulas);
    sm->destroySceneNode(no);
}

std::string ObjetoCena::GrupoMalha(const std::string& malha)
{
    // The lesson's own mesh of that name before the program's.
    const std::string proprio = GruposLicao::GrupoDe(malha);
    return proprio.empty() ? Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME : proprio;
}

bool ObjetoCena::CarregarMalha(const std::string& malha)
{
    // Picking reads the mesh's triangles: keep a system-memory copy of its buffers.
    Ogre::MeshManager& malhas = Ogre::MeshManager::getSingleton();
    const Ogre::String grupo = GrupoMalha(malha);
    try {
        Ogre::MeshPtr m = malhas.getByName(malha, grupo);
        // The buffers are write-only for the graphics card, so the two final `true` arguments,
        // which shadow the vertex and index data, are what makes reading them back possible.
        if (!m)
            m = malhas.load(malha, grupo, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY,
                            Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true, true);
        else
            m->load();
        return m->isLoaded();
    } catch (const Ogre::Exception& e) {
        // A file that exists but cannot be read: forget the half-made resource, so
        // neither this object nor a later one finds it.
        Ogre::LogManager::getSingleton().logMessage("Falha ao ler a malha '" + malha + "': " + e.getDescription());
        if (Ogre::MeshPtr m = malhas.getByName(malha, grupo))
            malhas.remove(m);
        return false;
    }
}

// Needs the final display name, since the particle system is created under it. When the template
// is unknown, `particulas` stays null and no states are recorded; the object lives on with its
// box, and ParaCadaPasso then visits nothing.
void ObjetoCena::CriarSistemaParticulas()
{
    Ogre::SceneManager* sm = cena->GerenciadorCena();
    try {
        particulas = sm->createParticleSystem(nome, modeloParticula);
    } catch (const Ogre::Exception&) {
        Mensagens::Critico(tr("Erro de nome"), tr("Não existe um sistema de partículas ") + Latin1(modeloParticula));
        particulas = nullptr;
        return;
    }
    no->attachObject(particulas);
    const Ogre::MaterialPtr original = Ogre::MaterialManager::getSingleton().getByName(
        particulas->getMaterialName(), Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    if (original) {
        const std::string nomeClone = original->getName() + nomeNo;
        // This name has no counter, so a clone that already exists under it is reused instead of
        // being cloned a second time.
        Ogre::MaterialPtr clone = Ogre::MaterialManager::getSingleton().resourceExists(nomeClone, original->getGroup())
                                      ? Ogre::MaterialManager::getSingleton().getByName(nomeClone, original->getGroup())
                                      : original->clone(nomeClone);
        particulas->setMaterialName(nomeClone, clone->getGroup());
        materiaisClonados.push_back(nomeClone);
    }
    RegistrarEstados();
}

Ogre::Material* ObjetoCena::MaterialParticulas() const
{
    if (!particulas)
        return nullptr;
    // The pointer is not owned by the caller: the material manager keeps the material alive, and
    // the destructor removes the clone from it.
    return Ogre::MaterialManager::getSingleton()
        .getByName(particulas->getMaterialName(), Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME)
        .get();
}

void ObjetoCena::ParaCadaPasso(const std::function<void(Ogre::Pass*, size_t)>& f) const
{
    ParaCadaPassoDireto(f);
}

// Must run while the materials still have their original settings, because this record is what
// "opaque" and "no contour" return to. Entry i belongs to the pass that ParaCadaPasso visits with
// index i, so both must keep the same order.
void ObjetoCena::RegistrarEstados()
{
    controlador->estados.clear();
    ParaCadaPasso([&](Ogre::Pass* p, size_t) {
        EstadoMaterialPasso e;
        e.origem = p->getSourceBlendFactor();
        e.destino = p->getDestBlendFactor();
        e.escritaProfundidade = p->getDepthWriteEnabled();
        e.funcaoAlfa = p->getAlphaRejectFunction();
        e.valorAlfa = p->getAlphaRejectValue();
        e.autoIluminacao = p->getSelfIllumination();
        controlador->estados.push_back(e);
    });
}

// `posicao` is a world position. `isolar` matters only for groups; for other types the children
// move along. The scene is not notified here, unlike in Transladar.
void ObjetoCena::DefinirPosicao(const Ogre::Vector3& posicao, bool isolar)
{
    Ogre::Node* pai = no->getParent();
    if (!isolar || tipo != Grupo) {
        no->setPosition(pai ? pai->convertWorldToLocalPosition(posicao) : posicao);
        // Children too, so their world transforms are right at once, not only after the next frame.
        no->_update(true, true);
        return;
    }
    // A group moved alone: its children stay where they are in the world. Only the group
    // and its direct children change, so only they are brought up to date; what hangs
    // below the children keeps its place (a deep hierarchy costs no more than a flat one).
    struct Filho {
        ObjetoCena* objeto;
        Ogre::Vector3 posicao;
        Ogre::Quaternion orientacao;
    };
    // The world poses must be read before the group moves, since afterwards they would already
    // include the move. Example without rotation or scale: group at x = 10, child at world 12
    // (local 2); with the group moved to 15 the child gets local -3 and is still at 12. Child
    // nodes without a scene object are not collected and move with the group.
    std::vector<Filho> filhos;
    for (Ogre::Node* n : no->getChildren())
        if (ObjetoCena* o = cena->ObjetoPorNo(n->getName()))
            filhos.push_back({o, n->_getDerivedPosition(), n->_getDerivedOrientation()});
    no->setPosition(pai ? pai->convertWorldToLocalPosition(posicao) : posicao);
    // The group's derived transform has to be current before the children are converted against
    // it.
    no->_update(false, true);
    for (const Filho& f : filhos) {
        f.objeto->No()->setPosition(no->convertWorldToLocalPosition(f.posicao));
        f.objeto->DefinirOrientacao(f.orientacao);
        f.objeto->No()->_update(false, true);
    }
}

void ObjetoCena::Transladar(const Ogre::Vector3& delta)
{
    // A null move returns before the notification, so the scene hears only of real changes.
    if (delta == Ogre::Vector3::ZERO)
        return;
    no->translate(delta, Ogre::Node::TS_WORLD);
    cena->NotificarMovimento();
}

void ObjetoCena::DefinirOrientacao(const Ogre::Quaternion& q)
{
    // Through yaw-pitch-roll angles and back: the orientation given as a clean rotation.
    Ogre::Matrix3 m;
    q.ToRotationMatrix(m);
    Ogre::Radian y, p, r;
    m.ToEulerAnglesYXZ(y, p, r);
    m.FromEulerAnglesYXZ(Ogre::Degree(y.valueDegrees()), Ogre::Degree(p.valueDegrees()), Ogre::Degree(r.valueDegrees()));
    const Ogre::Quaternion limpa(m);
    Ogre::Node* pai = no->getParent();
    // The world orientation is made relative to the parent: under a parent turned 90 degrees about
    // Y, asking for 90 degrees about Y gives the identity as local orientation.
    no->setOrientation(pai ? pai->_getDerivedOrientation().Inverse() * limpa : limpa);
}

void ObjetoCena::Rotacionar(Ogre::Real graus, const Ogre::Vector3& eixo, bool local)
{
    if (graus == 0)
        return;
    const Ogre::Vector3 e = local ? no->getOrientation() * eixo : eixo;
    no->rotate(e, Ogre::Radian(graus * Ogre::Math::fDeg2Rad), Ogre::Node::TS_WORLD);
    cena->NotificarMovimento();
}

void ObjetoCena::DefinirEscala(const Ogre::Vector3& escala)
{
    no->setScale(escala);
    cena->NotificarMovimento();
}

// `valor` runs from 0 (opaque) to 1 (invisible), and the materials receive the opacity 1 - valor.
// A value outside that range changes nothing, not even TransparenciaDefinida. Groups and pivots
// are ignored here.
void ObjetoCena::DefinirTransparencia(Ogre::Real valor)
{
    if (tipo != Mesh && tipo != Particula)
        return;
    const Ogre::Real o = 1 - valor;
    if (o < 0 || o > 1)
        return;
    transparenciaDefinida = valor;
    const std::vector<EstadoMaterialPasso>& estados = controlador->estados;
    ParaCadaPasso([&](Ogre::Pass* p, size_t i) {
        // With valor 0.3 the alpha becomes 0.7, blending is switched on and depth writing off, so
        // that what lies behind still shows. With valor 0 the recorded settings return, which
        // keeps materials that were blended or alpha-tested from the start as they were.
        if (o < 1) {
            p->setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
            p->setDepthWriteEnabled(false);
            p->setAlphaRejectSettings(Ogre::CMPF_ALWAYS_PASS, 0);
        } else if (i < estados.size()) {
            p->setSceneBlending(estados[i].origem, estados[i].destino);
            p->setDepthWriteEnabled(estados[i].escritaProfundidade);
            p->setAlphaRejectSettings(estados[i].funcaoAlfa, estados[i].valorAlfa);
        }
        Ogre::ColourValue d = p->getDiffuse();
        d.a = o;
        p->setDiffuse(d);
    });

    // True only on the call that takes the object from visible to invisible, so repeated calls
    // with 1 do not touch the selection again.
    bool ficouInvisivel = false;
    if (tipo == Mesh) {
        if (o == 0) {
            DefinirContorno(false, 0);
            ficouInvisivel = controlador->visivel;
            controlador->visivel = false;
            // The second argument stops the change at this node: child objects keep their own
            // visibility.
            no->setVisible(false, false);
            DefinirClasseColisao("Invisivel");
        } else {
            controlador->visivel = true;
            no->setVisible(true, false);
            // For a mesh this runs on each call that leaves it visible, not only when it
            // reappears, so a class set elsewhere is replaced by "No" even when going from 0.3 to
            // 0.4. The particle branches below act only on a change of visibility.
            DefinirClasseColisao("No");
        }
    } else if (o == 0 && controlador->visivel) {
        controlador->visivel = false;
        ficouInvisivel = true;
        no->setVisible(false, false);
        // The system is also taken off the node, and the check on isAttached makes this and the
        // reattachment below harmless to repeat.
        if (particulas && particulas->isAttached())
            no->detachObject(particulas);
        DefinirClasseColisao("Invisivel");
    } else if (o > 0 && !controlador->visivel) {
        controlador->visivel = true;
        no->setVisible(true, false);
        if (particulas && !particulas->isAttached()) {
            no->attachObject(particulas);
            // The system was hidden while still attached, and the node's setVisible(true) above
            // ran while it was detached, so it has to be shown separately.
            particulas->setVisible(true);
        }
        // Pickable again, so that it can be an answer again.
        RestaurarClasseColisao();
    }
    PivoManipulacao* pivo = cena->Pivo();
    // An object that has just vanished must not stay selected, or the arrows would go on acting on
    // something that cannot be seen.
    if (ficouInvisivel && pivo && pivo->Contem(nome)) {
        pivo->Deselecionar(nome, true, true);
        pivo->MostrarSetas(true);
    }
}

Ogre::Real ObjetoCena::ObterTransparencia() const
{
    // Only the first pass counts, which is enough because DefinirTransparencia gives all passes
    // the same alpha. The walk cannot be stopped early, hence the flag. With no passes the result
    // is 0, opaque.
    Ogre::Real alfa = 1;
    bool primeiro = true;
    ParaCadaPasso([&](Ogre::Pass* p, size_t) {
        if (primeiro)
            alfa = p->getDiffuse().a;
        primeiro = false;
    });
    return 1 - alfa;
}

void ObjetoCena::DefinirContorno(bool ligado, int cor)
{
    if (tipo != Mesh)
        return;
    if (ligado) {
        // Switching off first restores the recorded self-illumination, so the new colour does not
        // start from a half-finished pulse of the old one. Nothing is drawn here: the flags and
        // DefinirPulso hand the work to the controller.
        DefinirContorno(false, cor);
        controlador->modoCor = cor;
        controlador->contornoLigado = true;
        controlador->DefinirPulso(true);
        return;
    }
    // modoCor is left alone, so CorContorno still gives the last colour after the contour is off;
    // Contorno tells whether it is on.
    controlador->contornoLigado = false;
    controlador->DefinirPulso(false);
    const std::vector<EstadoMaterialPasso>& estados = controlador->estados;
    ParaCadaPasso([&](Ogre::Pass* p, size_t i) {
        if (i < estados.size())
            p->setSelfIllumination(estados[i].autoIluminacao);
    });
}

bool ObjetoCena::Contorno() const { return controlador->contornoLigado; }
int ObjetoCena::CorContorno() const { return controlador->modoCor; }

void ObjetoCena::TrocarEstadoSkeleton(Ogre::AnimationState* estado)
{
    // The state belongs to the entity; only the pointer is kept here. Null leaves the object with
    // no current animation, and passing the current state again just enables it.
    if (estadoSkeleton && estadoSkeleton != estado)
        estadoSkeleton->setEnabled(false);
    estadoSkeleton = estado;
    if (estadoSkeleton)
        estadoSkeleton->setEnabled(true);
}

// An empty name clears the current animation, while a name the mesh does not have leaves it as it
// is.
void ObjetoCena::DefinirPosicaoSkeleton(const std::string& animacao, Ogre::Real tempo)
{
    if (tipo != Mesh)
        return;
    if (animacao.empty()) {
        TrocarEstadoSkeleton(nullptr);
        return;
    }
    Ogre::AnimationStateSet* estados = entidade->getAllAnimationStates();
    if (!estados || !estados->hasAnimationState(animacao))
        return;
    TrocarEstadoSkeleton(estados->getAnimationState(animacao));
    // Posed, not played: a time past the end shows the last frame rather than wrapping.
    estadoSkeleton->setLoop(false);
    // For an animation 2 seconds long, 3.5 becomes 2 and -1 becomes 0.
    estadoSkeleton->setTimePosition(std::min(std::max(tempo, Ogre::Real(0)), estadoSkeleton->getLength()));
}

Ogre::Real ObjetoCena::TempoSkeleton() const { return estadoSkeleton ? estadoSkeleton->getTimePosition() : 0; }

std::string ObjetoCena::NomeSkeleton() const { return estadoSkeleton ? estadoSkeleton->getAnimationName() : ""; }

// Hangs the object under another one, or under the root when the name is empty or unknown, keeping
// its world position and orientation.
void ObjetoCena::MudarPai(const std::string& nomePai, bool notificar)
{
    Ogre::SceneNode* raiz = cena->GerenciadorCena()->getRootSceneNode();
    Ogre::SceneNode* novo = raiz;
    if (!nomePai.empty() && nomePai != kRaiz)
        if (ObjetoCena* o = cena->ObjetoPorNome(nomePai))
            novo = o->No();
    if (novo == no || novo == no->getParent())
        return;
    // Read before the node is unhooked, because the derived pose depends on the parent.
    // DefinirPosicao and DefinirOrientacao then work out the local values under the new one.
    const Ogre::Vector3 posicao = no->_getDerivedPosition();
    const Ogre::Quaternion orientacao = no->_getDerivedOrientation();
    if (Ogre::Node* atual = no->getParent())
        atual->removeChild(no);
    novo->addChild(no);
    DefinirPosicao(posicao, false);
    DefinirOrientacao(orientacao);
    // A move to the root is an ungrouping and is not announced as a grouping.
    if (notificar && novo != raiz)
        cena->NotificarAgrupamento(nome);
}

void ObjetoCena::MostrarCaixa(bool mostrar)
{
    if (tipo != Grupo && tipo != Particula)
        return;
    if (mostrar) {
        // Acting only on a real change keeps the collision class from being reset when the box is
        // already in the requested state.
        if (!entidade->isAttached()) {
            no->attachObject(entidade);
            DefinirClasseColisao(tipo == Particula ? "Particula" : "Grupo");
        }
    } else if (entidade->isAttached()) {
        no->detachObject(entidade);
        DefinirClasseColisao("Invisivel");
    }
    no->needUpdate();
}

Ogre::AxisAlignedBox ObjetoCena::CaixaMundo() const
{
    Ogre::AxisAlignedBox caixa;
    // The box starts out null and merging a null box changes nothing, so hidden parts and empty
    // groups add nothing. Only groups look below themselves: an object hanging under a mesh is not
    // included in that mesh's box.
    if (entidade->isAttached())
        caixa.merge(entidade->getWorldBoundingBox(true));
    if (tipo == Grupo)
        for (Ogre::Node* filho : no->getChildren())
            if (const ObjetoCena* f = cena->ObjetoPorNo(filho->getName()))
                caixa.merge(f->CaixaMundo());
    return caixa;
}

ObjetoCena* ObjetoCena::Pai() const
{
    Ogre::Node* pai = no->getParent();
    if (!pai || pai->getName() == kRaiz)
        return nullptr;
    return cena->ObjetoPorNo(pai->getName());
}

bool ObjetoCena::TemObjetoAnexado(const std::string& nomeObjeto) const
{
    // Compares engine names: the entity has the node name, and a particle system has the display
    // name from its creation, which DefinirNome does not alter.
    for (Ogre::MovableObject* m : no->getAttachedObjects())
        if (m->getName() == nomeObjeto)
            return true;
    return false;
}

void ObjetoCena::Filhos(std::vector<std::string>& nomes, bool umNivel) const
{
    // Names are appended, so `nomes` keeps what it already held, and each group comes before its
    // contents. The descent goes through groups only; a node without a scene object is skipped
    // together with what is below it.
    for (Ogre::Node* filho : no->getChildren()) {
        ObjetoCena* o = cena->ObjetoPorNo(filho->getName());
        if (!o)
            continue;
        nomes.push_back(o->Nome());
        if (!umNivel && o->Tipo() == Grupo)
            o->Filhos(nomes, false);
    }
}

void ObjetoCena::DefinirClasseColisao(const std::string& classe)
{
    if (colisao)
        colisao->DefinirClasse(cena->Colisao()->Classe(classe));
}

std::string ObjetoCena::ClasseColisao() const
{
    return colisao ? cena->Colisao()->NomeClasse(colisao->Classe()) : std::string();
}

void ObjetoCena::RestaurarClasseColisao()
{
    // With the box detached the class stays "Invisivel": a particle system that becomes visible
    // again does not become pickable through a box that is not shown.
    if (entidade->isAttached())
        DefinirClasseColisao(classeInicial);
}
