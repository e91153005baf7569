/*
 * Owns one scene: its Ogre scene manager, collision context, cameras, objects and manipulation
 * pivot. Objects of all kinds share one creation path, which finds or makes the parent, takes an
 * identifier, and enters the object in the list and in two indexes, by object name and by node
 * name. Removal takes it out of all three before deleting it, and a rename has to be reported to
 * keep the name index right. Picking refreshes the collision shapes, casts a ray and maps the hits
 * back through the node index. List order matters, since it decides which object gets a shared
 * name.
 */
#include "scene/cena.h"

#include "base/mensagens.h"
#include "project/nomexml.h"
#include "project/texto8.h"
#include "scene/noframelistener.h"
#include "scene/objetocena.h"
#include "scene/cameracena.h"
#include "scene/cameraframelistener.h"
#include "scene/colisao/contextocolisao.h"
#include "scene/colisao/gerenciadorcolisao.h"
#include "scene/colisao/objetocolisao.h"
#include "scene/painelogreqt.h"
#include "scene/pivomanipulacao.h"
#include "scene/sistemaogre.h"

#include <Ogre.h>
#include <OgreOverlaySystem.h>
#include <QCoreApplication>
#include <algorithm>

namespace {
QString tr(const char* texto) { return QCoreApplication::translate("Cena", texto); }
// The name Ogre gives the root scene node; a parent equal to it, or empty, means the top level.
const char* const kRaiz = "Ogre/SceneRoot";
} // namespace

Cena::Cena(const Ogre::String& nome, Ogre::uint16 /*tipoCena: only the generic type exists*/, SistemaOgre* sistema)
    : nome(nome), sistema(sistema)
{
    gerenciador = sistema->Root()->createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME, nome);
    // Ogre draws overlays only for scene managers that the overlay system listens to.
    gerenciador->addRenderQueueListener(sistema->SistemaOverlay());

    colisao = std::make_unique<GerenciadorColisao>();
    contexto = colisao->CriarContexto(nome);
    for (const char* c : {"No", "Grupo", "Pivo", "Particula", "Camera", "Invisivel", "Pick"})
        colisao->AdicionarClasse(c);
    // Pairs and their detail: picks ask for detail 4, so only the pairs of 5 hit
    // (meshes, groups, particle boxes and shown arrows, by their triangles).
    const std::tuple<const char*, const char*, int> pares[] = {
        {"Camera", "Pivo", 1}, {"Camera", "Grupo", 1}, {"Camera", "Particula", 1}, {"Camera", "No", 5},
        {"Camera", "Invisivel", 1}, {"Pick", "Invisivel", 1}, {"Pick", "Camera", 1}, {"Pick", "No", 5},
        {"Pick", "Grupo", 5}, {"Pick", "Particula", 5}, {"Pick", "Pivo", 5},
    };
    for (const auto& [a, b, t] : pares)
        colisao->AdicionarPar(a, b, t);
}

Cena::~Cena()
{
    // The pivot goes first, while the objects it may be holding still exist.
    delete pivo;
    pivo = nullptr;
    // Children first, so no object outlives its parent node.
    porNome.clear();
    porNo.clear();
    while (!objetos.empty()) {
        ObjetoCena* o = objetos.back();
        // Taken off the list before the delete, so a walk over the list during the destructor does
        // not meet a dying object.
        objetos.pop_back();
        delete o;
    }
    qDeleteAll(cameras);
    cameras.clear();
    // If the Ogre root is already gone, its scene managers went with it and must not be touched.
    // Otherwise the overlay listener is taken off before the manager is destroyed.
    if (Ogre::Root* root = Ogre::Root::getSingletonPtr()) {
        gerenciador->removeRenderQueueListener(sistema->SistemaOverlay());
        root->destroySceneManager(gerenciador);
    }
}

// The scene keeps ownership of the camera; callers must not delete it. An unknown panel gives
// null, and a later camera made with `padrao` replaces the earlier default.
CameraCena* Cena::CriarCamera(const Ogre::String& nomePainel, const Ogre::String& nomeCamera, bool padrao)
{
    PainelOgreQt* painel = sistema->Painel(nomePainel);
    if (!painel)
        return nullptr;
    auto* camera = new CameraCena(nomeCamera, this, painel->JanelaRender());
    cameras.append(camera);
    if (padrao)
        cameraPadrao = camera;
    return camera;
}

CameraCena* Cena::CameraDefault()
{
    if (!cameraPadrao)
        Mensagens::Critico(tr("Erro de ponteiro nulo"), tr("Não existe uma camera Default. Será retornado NULL"));
    return cameraPadrao;
}

// Returns the first match in creation order, since names are not checked for duplicates when
// cameras are made. A miss shows an error, so this is not a quiet way to test whether a camera
// exists.
CameraCena* Cena::CameraPorNome(const Ogre::String& nome)
{
    for (CameraCena* c : cameras)
        if (c->Nome() == nome)
            return c;
    Mensagens::Critico(tr("Erro de nome"),
                       tr("Não existe uma camera com o nome ") + Latin1(nome) + tr(". Será retornado NULL"));
    return nullptr;
}

// There is one pivot per scene: further calls return the same one. Without a default camera none
// is made, and the caller gets null after the error message.
PivoManipulacao* Cena::CriarPivo()
{
    if (!CameraDefault())
        return nullptr;
    if (!pivo)
        pivo = new PivoManipulacao(this);
    return pivo;
}

// The smallest free identifier from `inicio` on: freed ones are used again first.
int Cena::NovoId(int inicio)
{
    // Freed identifiers below `inicio` are passed over and stay free for a later call. With 1 free
    // and `proximoId` 3, a request from 0 returns 1, and the next returns 3.
    if (const auto livre = idsLivres.lower_bound(inicio); livre != idsLivres.end()) {
        const int id = *livre;
        idsLivres.erase(livre);
        return id;
    }
    // Starting beyond the counter leaves a gap, whose numbers are kept as free: with `proximoId` 4
    // and `inicio` 7, the result is 7, while 4, 5 and 6 become free and the counter goes to 8.
    // Free identifiers thus stay below `proximoId`.
    const int id = std::max(inicio, proximoId);
    for (int i = proximoId; i < id; ++i)
        idsLivres.insert(i);
    proximoId = std::max(proximoId, id + 1);
    return id;
}

// Common creation path of meshes, groups, particles and pivot arrows. It does not refresh the
// object panel; the callers do that when asked, so many objects can be added with a single
// refresh.
ObjetoCena* Cena::Adicionar(int tipo, const std::string& nomeObjeto, const std::string& malha, const std::string& pai,
                            const std::string& descricao, const Ogre::Vector3& posicao,
                            const Ogre::Quaternion& orientacao)
{
    std::string nomeNoPai = kRaiz;
    if (!pai.empty() && pai != kRaiz) {
        // A requested name that is not an XML name was corrected when its group was
        // made: look for the corrected one too, so every child finds the same group.
        ObjetoCena* objetoPai = ObjetoPorNome(pai);
        if (!objetoPai)
            objetoPai = ObjetoPorNome(NomeXml::Corrigido(pai));
        // A missing parent is made on the spot as a top-level group with no offset or rotation, so
        // children may be added before their group. The empty parent passed here ends the
        // recursion after one level.
        if (!objetoPai)
            objetoPai = AdicionarGrupo(pai, "", "", Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, false);
        nomeNoPai = objetoPai->NomeNo();
    }
    const int id = NovoId(0);
    auto* objeto = new ObjetoCena(tipo, this, nomeObjeto, std::to_string(id), malha, descricao, posicao, orientacao,
                                  nomeNoPai);
    objetos.push_back(objeto);
    // The name is read back from the object because it can differ from the requested one.
    // `emplace` leaves an existing entry alone, so with a duplicate name the older object is still
    // the one found.
    porNome.emplace(objeto->Nome(), objeto);
    porNo[objeto->NomeNo()] = objeto;
    // The shapes are brought up to date before every pick (AtualizarColisao): reading
    // every object's transform again for each new one made opening quadratic.
    return objeto;
}

ObjetoCena* Cena::AdicionarGrupo(const std::string& nomeGrupo, const std::string& pai, const std::string& descricao,
                                 const Ogre::Vector3& posicao, const Ogre::Quaternion& orientacao, bool atualizarPainel)
{
    ObjetoCena* g = Adicionar(ObjetoCena::Grupo, nomeGrupo.empty() ? "Grupo" : nomeGrupo, "", pai, descricao, posicao,
                              orientacao);
    g->MostrarCaixa(false);
    if (atualizarPainel)
        AtualizarPainelObjetos();
    return g;
}

ObjetoCena* Cena::AdicionarMesh(const std::string& nomeMesh, const std::string& malha, const std::string& pai,
                                const std::string& descricao, const Ogre::Vector3& posicao,
                                const Ogre::Quaternion& orientacao, bool atualizarPainel)
{
    ObjetoCena* m = Adicionar(ObjetoCena::Mesh, nomeMesh, malha, pai, descricao, posicao, orientacao);
    if (atualizarPainel)
        AtualizarPainelObjetos();
    return m;
}

ObjetoCena* Cena::AdicionarParticula(const std::string& nomeParticula, const std::string& modelo,
                                     const std::string& pai, const std::string& descricao,
                                     const Ogre::Vector3& posicao, const Ogre::Quaternion& orientacao,
                                     bool atualizarPainel)
{
    ObjetoCena* p = Adicionar(ObjetoCena::Particula, nomeParticula, modelo, pai, descricao, posicao, orientacao);
    // New particles follow the last choice made in DefinirCaixasParticulas, which otherwise
    // reaches only those that already exist.
    if (!caixasParticulas)
        p->MostrarCaixa(false);
    if (atualizarPainel)
        AtualizarPainelObjetos();
    return p;
}

void Cena::DefinirCaixasParticulas(bool mostrar)
{
    caixasParticulas = mostrar;
    for (ObjetoCena* o : ObjetosDoTipo(ObjetoCena::Particula))
        o->MostrarCaixa(mostrar);
}

ObjetoCena* Cena::AdicionarSetaPivo(const std::string& nomeSeta, const std::string& malha)
{
    return Adicionar(ObjetoCena::Pivo, nomeSeta, malha, "", "", Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY);
}

// With `removerFilhos` the whole subtree is deleted, depth first; without it the direct children
// are moved out from under the object and survive. An unknown name shows an error and returns
// false.
bool Cena::RemoverObjeto(const std::string& nomeObjeto, bool atualizarPainel, bool removerFilhos)
{
    ObjetoCena* objeto = ObjetoPorNome(nomeObjeto);
    if (!objeto) {
        Mensagens::Critico(tr("Erro de nome"), tr("Não existe um nó com o nome ") + Latin1(nomeObjeto));
        return false;
    }
    // The pivot must let go of the object before it is deleted, or it could keep a dangling
    // pointer.
    if (pivo)
        pivo->Esquecer(objeto);
    // Children are held by name in a separate list, because removing or moving them changes the
    // object's own children during the loop.
    std::vector<std::string> filhos;
    objeto->Filhos(filhos, true);
    for (const std::string& f : filhos) {
        if (removerFilhos)
            RemoverObjeto(f, atualizarPainel, true);
        else if (ObjetoCena* o = ObjetoPorNome(f))
            o->MudarPai("", false);
    }
    // Copied now, as it is still needed for the indexes and the identifier.
    const std::string nomeNo = objeto->NomeNo();
    // Only a node named "No_" followed by nothing but digits gives its identifier back: "No_12"
    // frees 12, while "No_12a" or a bare "No_" frees nothing. The bound against `proximoId` keeps
    // numbers that were never handed out from entering the free set.
    if (nomeNo.rfind("No_", 0) == 0 && nomeNo.size() > 3 &&
        nomeNo.find_first_not_of("0123456789", 3) == std::string::npos) {
        const int id = std::stoi(nomeNo.substr(3));
        if (id > 0 && id < proximoId)
            idsLivres.insert(id);
    }
    objetos.erase(std::find(objetos.begin(), objetos.end(), objeto));
    EsquecerNome(objeto, objeto->Nome());
    // The entry is erased only if it still points to this object, since adding another with the
    // same node name overwrites it.
    if (auto no = porNo.find(nomeNo); no != porNo.end() && no->second == objeto)
        porNo.erase(no);
    delete objeto;
    if (atualizarPainel)
        AtualizarPainelObjetos();
    return true;
}

// Places the object just before `seguinte`: in A, B, C, D, moving D before B gives A, D, B, C. A
// null or unlisted `seguinte` puts it at the end, and an object not in the list is ignored.
void Cena::MoverNaLista(ObjetoCena* objeto, const ObjetoCena* seguinte)
{
    const auto it = std::find(objetos.begin(), objetos.end(), objeto);
    if (it == objetos.end() || objeto == seguinte)
        return;
    objetos.erase(it);
    // The position is looked up after the erase, which invalidates earlier iterators.
    objetos.insert(std::find(objetos.begin(), objetos.end(), seguinte), objeto);
}

void Cena::RemoverObjetosDoTipo(int tipo)
{
    // The search restarts after each removal because RemoverObjeto changes the list. Children are
    // kept, and the panel is refreshed once at the end rather than for each object.
    for (;;) {
        auto it = std::find_if(objetos.begin(), objetos.end(), [&](ObjetoCena* o) { return o->Tipo() == tipo; });
        if (it == objetos.end())
            break;
        RemoverObjeto((*it)->Nome(), false, false);
    }
    AtualizarPainelObjetos();
}

bool Cena::MostrarCeu(bool mostrar)
{
    if (!Ogre::MaterialManager::getSingleton().resourceExists("Ceu1"))
        return false;
    // Being drawn first, the sky box stays behind everything else whatever its distance of 5000.
    // If the material is absent, the method has already returned false with `ceuVisivel`
    // unchanged.
    gerenciador->setSkyBox(mostrar, "Ceu1", 5000, true, Ogre::Quaternion::IDENTITY,
                           Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    ceuVisivel = mostrar;
    return true;
}

ObjetoCena* Cena::ObjetoPorNome(const std::string& nomeObjeto) const
{
    const auto it = porNome.find(nomeObjeto);
    return it != porNome.end() ? it->second : nullptr;
}

ObjetoCena* Cena::ObjetoPorNo(const std::string& nomeNo) const
{
    const auto it = porNo.find(nomeNo);
    return it != porNo.end() ? it->second : nullptr;
}

void Cena::EsquecerNome(ObjetoCena* objeto, const std::string& nomeObjeto)
{
    // If the name is indexed to another object, that entry is right as it stands and must not be
    // erased.
    const auto it = porNome.find(nomeObjeto);
    if (it == porNome.end() || it->second != objeto)
        return;
    porNome.erase(it);
    // Another object of the same name (a rename to a taken name) is found from now on.
    for (ObjetoCena* o : objetos)
        if (o != objeto && o->Nome() == nomeObjeto) {
            porNome.emplace(nomeObjeto, o);
            break;
        }
}

// To be called after the object has taken its new name, with the old one in `antigo`. Objects not
// in the list are ignored; Adicionar indexes them itself when it lists them.
void Cena::Renomeado(ObjetoCena* objeto, const std::string& antigo)
{
    if (antigo == objeto->Nome() || std::find(objetos.begin(), objetos.end(), objeto) == objetos.end())
        return;
    EsquecerNome(objeto, antigo);
    // The older object keeps a shared name, as a scan in creation order would find it.
    const auto it = porNome.find(objeto->Nome());
    // With A before B in the list and B indexed as "x", renaming A to "x" hands the entry to A;
    // renaming B to a name held by A leaves it with A.
    if (it == porNome.end())
        porNome.emplace(objeto->Nome(), objeto);
    else if (std::find(objetos.begin(), objetos.end(), objeto) < std::find(objetos.begin(), objetos.end(), it->second))
        it->second = objeto;
}

bool Cena::ExisteObjeto(const std::string& nomeObjeto) const { return ObjetoPorNome(nomeObjeto) != nullptr; }

// Type 6 also gathers types 2, 4 and 5. The result is a separate vector in list order, so the
// scene's list may change while a caller walks it, though removed objects leave dangling pointers
// in it.
std::vector<ObjetoCena*> Cena::ObjetosDoTipo(int tipo) const
{
    std::vector<ObjetoCena*> r;
    for (ObjetoCena* o : objetos)
        if (o->Tipo() == tipo || (tipo == 6 && (o->Tipo() == 2 || o->Tipo() == 4 || o->Tipo() == 5)))
            r.push_back(o);
    return r;
}

bool Cena::EhGrupo(const std::string& nomeObjeto) const
{
    const ObjetoCena* o = ObjetoPorNome(nomeObjeto);
    return o && o->Tipo() == ObjetoCena::Grupo;
}

// An empty result means either that the object has no parent object or that no object has this
// name.
std::string Cena::GrupoPai(const std::string& nomeObjeto) const
{
    const ObjetoCena* o = ObjetoPorNome(nomeObjeto);
    const ObjetoCena* pai = o ? o->Pai() : nullptr;
    return pai ? pai->Nome() : std::string();
}

std::vector<std::string> Cena::FilhosDiretos(const std::string& nomeObjeto) const
{
    std::vector<std::string> r;
    if (const ObjetoCena* o = ObjetoPorNome(nomeObjeto))
        o->Filhos(r, true);
    return r;
}

void Cena::AtualizarColisao()
{
    // A moved group leaves its children's world transforms stale until the next
    // frame; bring the whole graph up to date before the shapes read it.
    gerenciador->getRootSceneNode()->_update(true, false);
    contexto->Atualizar(1.0f);
}

// Returns the nearest object under a viewport point, or null. `nx` and `ny` run from 0 to 1 from
// the top left corner, as Ogre expects; `distanciaImpacto` is written only on a hit.
ObjetoCena* Cena::Pick(Ogre::Real nx, Ogre::Real ny, Ogre::Real distanciaMaxima, const Ogre::String& nomeCamera,
                       bool notificarProjeto, Ogre::Real* distanciaImpacto)
{
    AtualizarColisao();
    CameraCena* camera = CameraPorNome(nomeCamera);
    if (!camera)
        return nullptr;
    const Ogre::Ray raio = camera->Camera()->getCameraToViewportRay(nx, ny);
    const auto impactos = contexto->LancarRaio(raio, distanciaMaxima, 4, colisao->Classe("Pick"));
    ObjetoCena* melhor = nullptr;
    float distancia = 0;
    const bool pivoVisivel = pivo && pivo->Visivel();
    for (const ContextoColisao::Impacto& i : impactos) {
        // Hits are matched by scene node name, or by the shape's own name when it has no node;
        // those that belong to no listed object are skipped.
        ObjetoCena* o = ObjetoPorNo(i.objeto->No() ? i.objeto->No()->getName() : i.objeto->Nome());
        if (!o)
            continue;
        // An arrow of the visible pivot wins even over a nearer object, so it can be grabbed when
        // it lies inside or behind a mesh. This early return does not call `aoEscolher`.
        if (pivoVisivel && o->Tipo() == ObjetoCena::Pivo) {
            if (distanciaImpacto)
                *distanciaImpacto = i.distancia;
            return o;
        }
        if (!melhor || i.distancia < distancia) {
            melhor = o;
            distancia = i.distancia;
        }
    }
    if (melhor && distanciaImpacto)
        *distanciaImpacto = distancia;
    if (melhor && notificarProjeto && aoEscolher)
        aoEscolher(melhor->Nome());
    return melhor;
}

void Cena::DefinirPassoFixo(Ogre::Real dt, bool ligado)
{
    // The listeners take a frame rate, so 0.04 s becomes 25 frames per second. A `dt` of zero or
    // less gives 0, which the camera listener ignores, keeping its previous step. Objects and
    // cameras created later are not reached.
    const Ogre::Real fps = dt > 0 ? 1.0f / dt : 0;
    for (ObjetoCena* o : objetos)
        o->Controlador()->DefinirPassoFixo(fps, ligado);
    for (CameraCena* c : cameras)
        c->FrameListener()->DefinirPassoFixo(fps, ligado);
}

void Cena::NotificarMovimento()
{
    // The collision shapes re-read the transforms when a ray is cast (Pick); doing it
    // here would cost every object each time any object moves, every frame of an animation.
    if (!aoMover) {
        NotificarManipulacao();
        return;
    }
    // When set, `aoMover` takes the place of `aoManipular` for movements, and like it needs a
    // pivot and updates switched on.
    if (atualizacaoManipulacao && pivo)
        aoMover();
}

void Cena::NotificarManipulacao()
{
    if (atualizacaoManipulacao && pivo && aoManipular)
        aoManipular();
}

void Cena::DefinirAtualizacaoManipulacao(bool ligada)
{
    atualizacaoManipulacao = ligada;
    // Moves made while updates were off sent no notice, so switching them on sends one at once to
    // catch up.
    if (ligada)
        NotificarManipulacao();
}

void Cena::NotificarAgrupamento(const std::string& nomeObjeto)
{
    if (aoAgrupar)
        aoAgrupar(nomeObjeto);
}
