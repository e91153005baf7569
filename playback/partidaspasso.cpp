#include "playback/partidaspasso.h"

#include "project/marcador.h"
#include "project/passo.h"
#include "project/propriedades.h"
#include "scene/cena.h"
#include "scene/objetocena.h"

#include <OgreAnimationState.h>
#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <algorithm>

namespace {

// Kept starts take at most this much memory, whatever the lesson's size.
constexpr size_t kBytesMaximo = 32u << 20;
constexpr int kIntervaloMinimo = 8;

std::string Valor(const std::string& props, const char* chave)
{
    const std::vector<Propriedades::Peca> pecas = Propriedades::Pecas(props);
    const Propriedades::Peca* p = Propriedades::BuscarPeca(pecas, chave);
    return p ? Propriedades::Aparar(p->valor) : std::string();
}

// A group placed alone leaves its children where they are in the world.
bool PosicaoIsolada(const Marcador& e)
{
    const std::string isolar = e.ObterValorExato("ISOLAR_TRANSFORMACAO_TRANSLACAO");
    return isolar.empty() || Propriedades::LerBool(Propriedades::Aparar(isolar));
}

// The objects hanging right under `o`'s node.
template <typename F>
void ParaCadaFilho(const Cena* cena, const ObjetoCena* o, F f)
{
    for (Ogre::Node* n : o->No()->getChildren())
        if (ObjetoCena* filho = cena->ObjetoPorNo(n->getName()))
            f(filho);
}

bool TemAnimacao(const ObjetoCena* o, const std::string& nome)
{
    if (o->Tipo() != ObjetoCena::Mesh || !o->Entidade() || nome.empty())
        return false;
    const Ogre::AnimationStateSet* estados = o->Entidade()->getAllAnimationStates();
    return estados && estados->hasAnimationState(nome);
}

} // namespace

std::uint32_t PartidasPasso::Indice(const ObjetoCena* o) const { return indices.at(o); }

void PartidasPasso::Validar(std::uint64_t novaChave, int numeroPassos)
{
    if (!ativas || (valida && novaChave == chave && objetos == cena->Objetos()))
        return;
    Esquecer();
    chave = novaChave;
    objetos = cena->Objetos();
    indices.clear();
    indices.reserve(objetos.size());
    for (size_t i = 0; i < objetos.size(); ++i)
        indices.emplace(objetos[i], std::uint32_t(i));
    // Enough starts to make any step near, no more than the memory they may take.
    const size_t porPartida = std::max<size_t>(1, objetos.size() * (sizeof(Valores) + sizeof(Lido)));
    const size_t caberiam = std::max<size_t>(1, kBytesMaximo / porPartida);
    intervalo = std::max<int>(kIntervaloMinimo, int((size_t(numeroPassos) + caberiam - 1) / caberiam));
    valida = true;
}

void PartidasPasso::Transportar(std::uint64_t novaChave, int desde)
{
    if (!valida)
        return;
    chave = novaChave;
    partidas.erase(partidas.lower_bound(std::max(0, desde)), partidas.end());
    proximo = -1;  // the next run of steps starts afresh from a kept start or the first
}

void PartidasPasso::IniciarCadeia()
{
    if (!valida)
        return;
    escritos.assign(objetos.size(), 0);
    lidosBits.assign(objetos.size(), 0);
    cameras.clear();
    lidos.clear();
    camerasLidas.clear();
    proximo = 0;
}

void PartidasPasso::Ler(const ObjetoCena* o, std::uint8_t bits)
{
    const std::uint32_t i = Indice(o);
    bits &= std::uint8_t(~(escritos[i] | lidosBits[i]));
    if (!bits)
        return;
    lidosBits[i] |= bits;
    const Ogre::SceneNode* no = o->No();
    lidos.push_back({i, bits, no->getPosition(), no->getScale(), no->getOrientation()});
}

void PartidasPasso::LerAncestrais(const ObjetoCena* o)
{
    for (const ObjetoCena* p = o->Pai(); p; p = p->Pai())
        Ler(p, kTransformacao);
}

PartidasPasso::CameraEscrita& PartidasPasso::CameraDe(CameraCena* c)
{
    auto it = std::find_if(cameras.begin(), cameras.end(), [c](const CameraEscrita& e) { return e.camera == c; });
    if (it == cameras.end())
        it = cameras.insert(cameras.end(), CameraEscrita{c, false});
    return *it;
}

bool PartidasPasso::Serve(const Partida& p) const
{
    for (const Lido& l : p.lidos) {
        const Ogre::SceneNode* no = objetos[l.objeto]->No();
        if (((l.bits & kPosicao) && no->getPosition() != l.posicao) ||
            ((l.bits & kOrientacao) && no->getOrientation() != l.orientacao) ||
            ((l.bits & kEscala) && no->getScale() != l.escala))
            return false;
    }
    for (const CameraLida& l : p.camerasLidas)
        if (l.camera->PosicaoSalva() != l.posicaoSalva || l.camera->AlvoSalvo() != l.alvoSalvo)
            return false;
    return true;
}

int PartidasPasso::Anterior(int n) const
{
    if (!valida)
        return -1;
    for (auto it = partidas.lower_bound(n); it != partidas.begin();) {
        --it;
        if (Serve(it->second))
            return it->first;
    }
    return -1;
}

void PartidasPasso::Antes(const Passo& passo, int i, bool comCamera)
{
    if (!valida || i != proximo)
        return;
    // The step's writes in its own order: what it reads after writing it is its own.
    const MarcadoresPasso& m = passo.Marcadores();
    // The last of its records that places and that turns each part: what a group placed
    // alone does to a child part that a later record places again is gone (nothing reads a
    // part's own place in between: only its children would).
    ultimos.clear();
    for (int k = 0; k < m.NumeroIniciais(); ++k) {
        const Marcador* e = m.Inicial(k);
        if (e->Tipo() == Posicao || e->Tipo() == Rotacao)
            if (const ObjetoCena* o = cena->ObjetoPorNome(e->Nome()))
                (e->Tipo() == Posicao ? ultimos[o].first : ultimos[o].second) = k;
    }
    auto depois = [&](const ObjetoCena* f, int k) {
        // A group's place is read by what is placed under it before it is placed again.
        if (f->Tipo() == ObjetoCena::Grupo)
            return kTransformacao;
        const auto it = ultimos.find(f);
        std::uint8_t bits = 0;  // what survives of record k's write
        if (it == ultimos.end() || it->second.first <= k)
            bits |= kPosicao;
        if (it == ultimos.end() || it->second.second <= k)
            bits |= kOrientacao;
        return bits;
    };
    for (int k = 0; k < m.NumeroIniciais(); ++k) {
        const Marcador* e = m.Inicial(k);
        if (e->Tipo() == Camera) {
            if (comCamera)
                if (CameraCena* c = cena->CameraPorNome(e->Nome()))
                    CameraDe(c);
            continue;
        }
        ObjetoCena* o = cena->ObjetoPorNome(e->Nome());
        if (!o)
            continue;
        switch (e->Tipo()) {
        case Posicao:
            // Placed in the world: its place under its parents hangs on theirs; a group
            // placed alone keeps its children where they were in the world.
            LerAncestrais(o);
            if (o->Tipo() == ObjetoCena::Grupo && PosicaoIsolada(*e)) {
                ParaCadaFilho(cena, o, [&](ObjetoCena* f) {
                    // A child's place in the world is the group's whole transform and its
                    // own place; its turn, the group's turn and its own.
                    const std::uint8_t fica = depois(f, k);
                    Ler(o, (fica & kPosicao) ? kTransformacao : (fica & kOrientacao));
                    Ler(f, fica);
                    Escrever(f, kPosicao | kOrientacao);
                });
            }
            Escrever(o, kPosicao);
            break;
        case Rotacao:
            LerAncestrais(o);
            Escrever(o, kOrientacao);
            break;
        case Escala: Escrever(o, kEscala); break;
        case Transparencia: Escrever(o, kTransparencia); break;
        case Skeleton: {
            // An animation the mesh lacks changes nothing.
            const std::string nome = Valor(e->Props(), "NOME_SKELETON");
            if (nome.empty() || TemAnimacao(o, nome))
                Escrever(o, kEsqueleto);
            break;
        }
        case Contorno:
            if (!e->Props().empty())
                Escrever(o, kContorno);
            break;
        default: break;
        }
    }
    for (int k = 0; k < m.NumeroAnimacoes(); ++k) {
        const Marcador* e = m.Animacao(k);
        if (e->Tipo() == Camera) {
            CameraCena* c = cena->CameraPorNome(e->Nome());
            if (!c)
                continue;
            CameraEscrita& escrita = CameraDe(c);
            // A path without its first points starts where the camera was last left.
            if (!escrita.salvos && !CameraCena::CaminhoCompleto(e->Props()) &&
                std::none_of(camerasLidas.begin(), camerasLidas.end(), [c](const CameraLida& l) { return l.camera == c; }))
                camerasLidas.push_back({c, c->PosicaoSalva(), c->AlvoSalvo()});
            escrita.salvos = true;
        } else if (e->Tipo() == Skeleton) {
            // Prepared at its start: the pose is the animation's first.
            ObjetoCena* o = cena->ObjetoPorNome(e->Nome());
            if (o && TemAnimacao(o, Valor(e->Props(), "NOME_ANIMACAO_SKELETON")))
                Escrever(o, kEsqueleto);
        }
    }
}

void PartidasPasso::Depois(const Passo& passo, int i)
{
    if (!valida || i != proximo)
        return;
    proximo = i + 1;
    // A contour turned on gave its colour, which stays when it is turned off later.
    const MarcadoresPasso& m = passo.Marcadores();
    for (int k = 0; k < m.NumeroIniciais(); ++k) {
        const Marcador* e = m.Inicial(k);
        if (e->Tipo() == Contorno && !e->Props().empty())
            if (ObjetoCena* o = cena->ObjetoPorNome(e->Nome()); o && o->Contorno())
                Escrever(o, kCorContorno);
    }
    if ((i + 1) % intervalo == 0)
        Guardar(i);
}

void PartidasPasso::Guardar(int i)
{
    Partida p;
    p.escritos = escritos;
    for (std::uint32_t k = 0; k < escritos.size(); ++k) {
        if (!escritos[k])
            continue;
        const ObjetoCena* o = objetos[k];
        Valores v;
        v.objeto = k;
        v.bits = escritos[k];
        const Ogre::SceneNode* no = o->No();
        v.posicao = no->getPosition();
        v.orientacao = no->getOrientation();
        v.escala = no->getScale();
        v.transparencia = o->TransparenciaDefinida();
        v.esqueleto = o->EstadoSkeleton();
        if (v.esqueleto) {
            v.tempoEsqueleto = v.esqueleto->getTimePosition();
            v.lacoEsqueleto = v.esqueleto->getLoop();
        }
        v.contorno = o->Contorno();
        v.cor = o->CorContorno();
        p.valores.push_back(v);
    }
    p.cameras = cameras;
    for (const CameraEscrita& c : cameras)
        p.estados.push_back(c.camera->EstadoAtual());
    p.lidos = lidos;
    p.camerasLidas = camerasLidas;
    // A start passed again replaces the one kept: it was read from the scene as it is now.
    partidas.insert_or_assign(i, std::move(p));
}

void PartidasPasso::Restaurar(int j)
{
    const auto it = partidas.find(j);
    if (it == partidas.end())
        return;
    const Partida& p = it->second;
    for (const Valores& v : p.valores) {
        ObjetoCena* o = objetos[v.objeto];
        Ogre::SceneNode* no = o->No();
        if (v.bits & kPosicao)
            no->setPosition(v.posicao);
        if (v.bits & kOrientacao)
            no->setOrientation(v.orientacao);
        if (v.bits & kEscala)
            no->setScale(v.escala);
        if (v.bits & kTransparencia)
            o->DefinirTransparencia(v.transparencia);
        if (v.bits & kEsqueleto) {
            o->TrocarEstadoSkeleton(v.esqueleto);
            if (v.esqueleto) {
                v.esqueleto->setLoop(v.lacoEsqueleto);
                v.esqueleto->setTimePosition(v.tempoEsqueleto);
            }
        }
        if (v.bits & kContorno) {
            // A contour turned off keeps the colour it was last on with.
            if ((v.bits & kCorContorno) && (v.contorno || o->CorContorno() != v.cor))
                o->DefinirContorno(true, v.cor);
            if (!v.contorno)
                o->DefinirContorno(false, v.cor);
        }
    }
    cena->GerenciadorCena()->getRootSceneNode()->_update(true, false);
    for (size_t k = 0; k < p.cameras.size(); ++k)
        p.cameras[k].camera->Restaurar(p.estados[k], p.cameras[k].salvos);
    cena->NotificarMovimento();
    escritos = p.escritos;
    cameras = p.cameras;
    lidos = p.lidos;
    camerasLidas = p.camerasLidas;
    lidosBits.assign(objetos.size(), 0);
    for (const Lido& l : lidos)
        lidosBits[l.objeto] |= l.bits;
    proximo = j + 1;
    ++restauradas;
}

void PartidasPasso::Esquecer()
{
    partidas.clear();
    valida = false;
    proximo = -1;
    escritos.clear();
    lidosBits.clear();
    cameras.clear();
    lidos.clear();
    camerasLidas.clear();
}
