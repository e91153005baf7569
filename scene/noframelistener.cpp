/*
 * Runs the timed effects of one scene object frame by frame: movement along keys, rotation, scale,
 * fading, skeleton animation, sound, and the pulsing or flashing contour. Preparar methods store
 * the parameters, Ativar methods raise a flag and join the engine's frame loop, and frameStarted
 * advances whatever is flagged until nothing is left, when the listener takes itself off. A group
 * hands scale and fading on to its children's controllers instead of changing itself.
 * Habilitar(false) halts the advance of everything but the pulse and the flash, keeping the
 * elapsed times.
 */
#include "scene/noframelistener.h"

#include "audio/soundmanager.h"
#include "base/mensagens.h"
#include "project/nomerecurso.h"
#include "project/texto8.h"
#include "scene/cameracena.h"
#include "scene/cena.h"
#include "scene/colisao/contextocolisao.h"
#include "scene/colisao/objetocolisao.h"
#include "scene/objetocena.h"
#include "scene/pivomanipulacao.h"
#include "scene/sistemaogre.h"

#include <Ogre.h>
#include <QCoreApplication>

namespace {
QString tr(const char* texto) { return QCoreApplication::translate("NoFrameListener", texto); }

bool MesmoTamanho(size_t a, size_t b)
{
    if (a == b)
        return true;
    Mensagens::Critico(tr("Erro de parâmetros"), tr("Não os vetores das animaçãoes deve ter o mesmo tamanho"));
    return false;
}

// Alpha rejection goes too: a pass that discards alpha below some threshold would make the object
// vanish midway through a fade instead of thinning out. Restaurar puts back these same three
// settings.
void Transparente(Ogre::Pass* p)
{
    p->setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
    p->setDepthWriteEnabled(false);
    p->setAlphaRejectSettings(Ogre::CMPF_ALWAYS_PASS, 0);
}

void Restaurar(Ogre::Pass* p, const EstadoMaterialPasso& e)
{
    p->setSceneBlending(e.origem, e.destino);
    p->setDepthWriteEnabled(e.escritaProfundidade);
    p->setAlphaRejectSettings(e.funcaoAlfa, e.valorAlfa);
}
} // namespace

NoFrameListener::NoFrameListener(ObjetoCena* dono) : dono(dono) {}

NoFrameListener::~NoFrameListener()
{
    som.Parar();
    if (Ogre::Root* root = Ogre::Root::getSingletonPtr(); root && registrado)
        root->removeFrameListener(this);
}

// Joins the frame when something starts; the frame lets it go once nothing runs (the
// engine applies both between frames).
void NoFrameListener::Armar(bool ligado)
{
    if (!ligado || registrado)
        return;
    if (Ogre::Root* root = Ogre::Root::getSingletonPtr()) {
        root->addFrameListener(this);
        registrado = true;
    }
}

void NoFrameListener::Largar()
{
    Ogre::Root::getSingleton().removeFrameListener(this);
    registrado = false;
}

bool NoFrameListener::Ocioso() const
{
    // Paused work still counts, so a disabled object with a pending effect stays registered and
    // resumes where it stopped. A finished translation does not count even if its flag is up.
    return !pulsando && piscar.restante <= 0 && !transparencia.ativa && !(translacao.ativa && !translacao.terminada) && !rotacao.ativa &&
           !skeleton.ativo && !escala.ativa && !som.ativo && !contornoAtrasado.ativo;
}

// Child nodes whose name matches no scene object are skipped. A child that is itself a group
// passes a forwarded call on in turn, so nested groups are reached.
template <typename F>
void NoFrameListener::ParaCadaFilho(F f)
{
    const Cena* cena = dono->CenaDona();
    for (Ogre::Node* filho : dono->No()->getChildren())
        if (ObjetoCena* o = cena->ObjetoPorNo(filho->getName()))
            f(o->Controlador());
}

// ---- preparation

void NoFrameListener::PrepararTranslacao(const std::vector<Ogre::Vector3>& chaves, const std::vector<Ogre::Real>& tempos)
{
    // Keys and times are read by the same index, so a mismatch leaves the former path untouched.
    if (!MesmoTamanho(chaves.size(), tempos.size()))
        return;
    translacao.chaves = chaves;
    translacao.tempos = tempos;
    // Zero elapsed time is what makes AvancarChaves place the object on the first key.
    translacao.decorrido = 0;
    translacao.ativa = false;
    translacao.terminada = false;
}

// Speeds are magnitudes, with `sentido` giving the sign, so a negative one drops the whole request
// and the former rotation stays. Speed changes evenly: from 10 to 40 in 3 s the acceleration is 10
// per second.
void NoFrameListener::PrepararRotacao(const Ogre::Vector3& eixo, const Ogre::Vector3& eixo2, bool sentido, bool local,
                                      Ogre::Real atraso, Ogre::Real velocidadeInicial, Ogre::Real velocidadeFinal,
                                      Ogre::Real tempo)
{
    if (velocidadeInicial < 0 || velocidadeFinal < 0 || tempo < 0)
        return;
    rotacao.atraso = std::max(atraso, Ogre::Real(0));
    rotacao.velocidadeInicial = velocidadeInicial;
    rotacao.sentido = sentido;
    rotacao.local = local;
    // A rotation of no time turns nothing; it must not divide by zero.
    rotacao.aceleracao = tempo > 0 ? (velocidadeFinal - velocidadeInicial) / tempo : 0;
    rotacao.restante = tempo;
    rotacao.velocidade = velocidadeInicial;
    rotacao.ativa = false;
    rotacao.eixo = eixo;
    rotacao.eixo2 = eixo2;
    rotacao.tipo = 1;
}

void NoFrameListener::PrepararEscala(const std::vector<Ogre::Vector3>& chaves, const std::vector<Ogre::Real>& tempos)
{
    if (!MesmoTamanho(chaves.size(), tempos.size()))
        return;
    if (dono->Tipo() == ObjetoCena::Grupo) {
        ParaCadaFilho([&](NoFrameListener* f) { f->PrepararEscala(chaves, tempos); });
        return;
    }
    escala.chaves = chaves;
    escala.tempos = tempos;
    escala.decorrido = 0;
    escala.ativa = false;
    escala.terminada = false;
}

void NoFrameListener::PrepararTransparencia(Ogre::Real valor, Ogre::Real tempo, Ogre::Real atraso)
{
    // `valor` is transparency and the target is opacity: 0.3 asks for an alpha of 0.7. Anything
    // outside 0 to 1 is ignored.
    const Ogre::Real alvo = 1 - valor;
    if (alvo < 0 || alvo > 1)
        return;
    if (dono->Tipo() == ObjetoCena::Grupo) {
        ParaCadaFilho([&](NoFrameListener* f) { f->PrepararTransparencia(valor, tempo, atraso); });
        return;
    }
    transparencia.alvo = alvo;
    transparencia.duracao = tempo;
    transparencia.atraso = atraso;
    transparencia.ativa = false;
    transparencia.inicializada = false;
}

void NoFrameListener::PrepararSkeleton(const std::string& nome, Ogre::Real tempo, Ogre::Real atraso, bool laco)
{
    if (dono->Tipo() != ObjetoCena::Mesh)
        return;
    Ogre::Entity* e = dono->Entidade();
    // This local hides the member `estados`, the recorded material passes, within this method.
    Ogre::AnimationStateSet* estados = e->getAllAnimationStates();
    if (!estados || !estados->hasAnimationState(nome)) {
        Mensagens::Critico(tr("Erro de nome"), tr("Não existe uma animação skelleton ") + Latin1(nome) +
                                                   tr(" para o objeto ") + Latin1(e->getMesh()->getName()));
        return;
    }
    dono->TrocarEstadoSkeleton(estados->getAnimationState(nome));
    Ogre::AnimationState* estado = dono->EstadoSkeleton();
    estado->setTimePosition(0);
    estado->setLoop(laco);
    skeleton.duracao = tempo;
    skeleton.atraso = atraso;
}

void NoFrameListener::PrepararContorno(bool visivel, int cor, Ogre::Real atraso)
{
    // Cleared before the type test, so a new request cancels a waiting one in any case.
    contornoAtrasado.ativo = false;
    if (dono->Tipo() != ObjetoCena::Mesh)
        return;
    contornoAtrasado.atraso = atraso;
    contornoAtrasado.visivel = visivel;
    contornoAtrasado.cor = cor;
}

void NoFrameListener::DefinirSomObjeto(const std::string& nome, Ogre::Real atraso, Ogre::Real tempo, bool laco)
{
    SoundManager* s = SoundManager::getSingletonPtr();
    som.Parar();
    som.Preparar(s ? s->CreateSound(NomeRecurso::ParaMotor(nome), laco ? 2 : 1) : 0, atraso, tempo);
}

// ---- starting and stopping

void NoFrameListener::AtivarEscala(bool ligado)
{
    if (dono->Tipo() == ObjetoCena::Grupo)
        ParaCadaFilho([&](NoFrameListener* f) { f->AtivarEscala(ligado); });
    else
        escala.ativa = ligado;
    Armar(ligado);
}

void NoFrameListener::AtivarTransparencia(bool ligado)
{
    if (dono->Tipo() == ObjetoCena::Grupo)
        ParaCadaFilho([&](NoFrameListener* f) { f->AtivarTransparencia(ligado); });
    else
        transparencia.ativa = ligado;
    Armar(ligado);
}

void NoFrameListener::AtivarSkeleton(bool ligado)
{
    if (dono->Tipo() == ObjetoCena::Grupo)
        ParaCadaFilho([&](NoFrameListener* f) { f->AtivarSkeleton(ligado); });
    else
        skeleton.ativo = ligado;
    Armar(ligado);
}

void NoFrameListener::AtivarContornoAtrasado(bool ligado)
{
    if (dono->Tipo() == ObjetoCena::Grupo)
        ParaCadaFilho([&](NoFrameListener* f) { f->AtivarContornoAtrasado(ligado); });
    else
        contornoAtrasado.ativo = ligado;
    Armar(ligado);
}

void NoFrameListener::Habilitar(bool ligado)
{
    habilitado = ligado;
    // Pausing does not unregister here: the next frame does that if nothing is left. Resuming
    // joins again only when some effect is unfinished.
    Armar(ligado && !Ocioso());
    if (dono->Tipo() == ObjetoCena::Grupo)
        ParaCadaFilho([&](NoFrameListener* f) { f->Habilitar(ligado); });
}

// ---- the frame

bool NoFrameListener::frameStarted(const Ogre::FrameEvent& evento)
{
    const Ogre::Real dt = passoFixo ? tempoQuadro : evento.timeSinceLastFrame;
    // The contour keeps pulsing while the object is paused; a flash covers it meanwhile.
    if (piscar.restante > 0)
        PassoPiscar(dt);
    else if (pulsando && dono->Tipo() == ObjetoCena::Mesh)
        PassoPulso(dt);
    // The flash and the pulse above have already run; everything below stands still while paused,
    // delays included.
    if (!habilitado) {
        if (Ocioso())
            Largar();
        return true;
    }
    if (transparencia.ativa)
        PassoTransparencia(dt);
    if (translacao.ativa && !translacao.terminada)
        PassoTranslacao(dt);
    if (rotacao.ativa)
        PassoRotacao(dt);
    if (skeleton.ativo)
        PassoSkeleton(dt);
    if (escala.ativa)
        PassoEscala(dt);
    if (som.ativo)
        PassoSom(dt);
    if (contornoAtrasado.ativo)
        PassoContornoAtrasado(dt);
    // Asked after the steps, because they lower their own flags as they finish.
    if (Ocioso())
        Largar();
    // False would tell the engine to stop its render loop.
    return true;
}

void NoFrameListener::PassoPulso(Ogre::Real dt)
{
    // Between black and full red or green, a second each way.
    dono->ParaCadaPassoDireto([&](Ogre::Pass* passo, size_t) {
        // The material itself holds the phase, while the direction is shared by the passes and
        // flips at either end. For example 0.99 rising by 0.02 is written as 1.01; the next frame
        // sets it to 1 and goes down to 0.98.
        Ogre::ColourValue c = passo->getSelfIllumination();
        float& canal = modoCor == 2 ? c.r : c.g;
        if (canal >= 1.0f) {
            canal = 1.0f;
            direcaoPulso = -1.0f;
        } else if (canal <= 0.0f) {
            canal = 0.0f;
            direcaoPulso = 1.0f;
        }
        canal += direcaoPulso * dt;
        if (modoCor == 2)
            c.g = c.b = 0;
        else
            c.r = c.b = 0;
        passo->setSelfIllumination(c);
    });
}

void NoFrameListener::Piscar(int cor, Ogre::Real segundos)
{
    if (dono->Tipo() != ObjetoCena::Mesh || segundos <= 0)
        return;
    piscar.cor = cor == 2 ? Ogre::ColourValue(0.85f, 0.05f, 0.05f) : Ogre::ColourValue(0.05f, 0.75f, 0.1f);
    piscar.restante = segundos;
    Armar(true);
    // Seen at once, before the next frame runs.
    dono->ParaCadaPassoDireto([&](Ogre::Pass* passo, size_t) { passo->setSelfIllumination(piscar.cor); });
}

void NoFrameListener::PassoPiscar(Ogre::Real dt)
{
    piscar.restante -= dt;
    // On the last frame a pulsing object goes to black, from where PassoPulso climbs again;
    // otherwise each pass gets its recorded illumination back, matched by its index.
    const bool fim = piscar.restante <= 0;
    // Written every frame: a step applied meanwhile may have put the material back.
    dono->ParaCadaPassoDireto([&](Ogre::Pass* passo, size_t i) {
        if (!fim)
            passo->setSelfIllumination(piscar.cor);
        else if (pulsando)
            passo->setSelfIllumination(Ogre::ColourValue::Black);
        else if (i < estados.size())
            passo->setSelfIllumination(estados[i].autoIluminacao);
    });
}

// Finds the pair of keys around the elapsed time, both ends included, so a time right on a key
// belongs to the earlier pair. With times 0, 2 and 5, an elapsed 2 gives 0 and 3 gives 1; before
// the first key, or with a single one, the result is -1.
int NoFrameListener::Segmento(const Chaves& c)
{
    for (size_t j = 0; j + 1 < c.tempos.size(); ++j)
        if (c.tempos[j] <= c.decorrido && c.decorrido <= c.tempos[j + 1])
            return int(j);
    return -1;
}

// Shared by translation and scale: the first frame places the object on key 0, later ones add
// steps, the last snaps to the final key. Take keys 0 and 10 at times 0 and 2 with dt 0.5: elapsed
// 0 places it at 0, elapsed 0.5, 1 and 1.5 add 2.5 each, reaching 7.5, and elapsed 2 sets 10.
// Without the snap this path would end short.
template <typename Inicio, typename Mover, typename Fim>
void NoFrameListener::AvancarChaves(Chaves& c, Ogre::Real dt, Inicio inicio, Mover mover, Fim fim)
{
    if (c.chaves.empty()) {
        c.ativa = false;
        return;
    }
    const size_t n = c.chaves.size();
    if (c.decorrido == 0) {
        inicio(c.chaves[0]);
    } else if (c.tempos[n - 1] > c.decorrido) {
        // Before the first key time (when that is above 0) there is no segment: keep still.
        const int j = Segmento(c);
        if (j >= 0) {
            // Two keys at the same time make a segment of no length, which must not divide.
            const Ogre::Real duracao = c.tempos[size_t(j) + 1] - c.tempos[size_t(j)];
            if (duracao > 0)
                mover((c.chaves[size_t(j) + 1] - c.chaves[size_t(j)]) / duracao * dt);
        }
    } else {
        c.ativa = false;
        c.terminada = true;
        fim(c.chaves[n - 1]);
    }
    c.decorrido += dt;
}

void NoFrameListener::PassoTranslacao(Ogre::Real dt)
{
    // World positions; the path ends exactly on the last key.
    AvancarChaves(
        translacao, dt, [&](const Ogre::Vector3& p) { dono->Transladar(p - dono->No()->_getDerivedPosition()); },
        [&](const Ogre::Vector3& d) { dono->Transladar(d); },
        [&](const Ogre::Vector3& p) { dono->DefinirPosicao(p, false); });
}

void NoFrameListener::PassoEscala(Ogre::Real dt)
{
    // DefinirEscala takes a whole scale, not a change, so each step is added to the node's current
    // one.
    AvancarChaves(
        escala, dt, [&](const Ogre::Vector3& e) { dono->DefinirEscala(e); },
        [&](const Ogre::Vector3& d) { dono->DefinirEscala(dono->No()->getScale() + d); },
        [&](const Ogre::Vector3& e) { dono->DefinirEscala(e); });
}

void NoFrameListener::PassoRotacao(Ogre::Real dt)
{
    // The frame that uses up the delay only ends the wait; its remainder is not carried over. A
    // delay of 0.05 with dt 0.02 takes three frames, and turning begins on the fourth.
    if (rotacao.atraso > 0) {
        rotacao.atraso -= dt;
        return;
    }
    if (rotacao.restante > 0) {
        rotacao.velocidade += rotacao.aceleracao * dt;
        const Ogre::Real angulo = (rotacao.sentido ? 1 : -1) * rotacao.velocidade * dt;
        dono->Rotacionar(angulo, rotacao.eixo, rotacao.local);
        // The second axis turns by the same angle, unless it is zero or within 0.001 of the first,
        // which would double the turn.
        if (!rotacao.eixo2.positionEquals(rotacao.eixo, 0.001f) && rotacao.eixo2 != Ogre::Vector3::ZERO)
            dono->Rotacionar(angulo, rotacao.eixo2, rotacao.local);
        rotacao.restante -= dt;
    }
    if (rotacao.restante <= 0)
        rotacao.ativa = false;
}

// An animation 4 s long with a `duracao` of 2 advances 2 s for each second of frame time, so it
// plays at double speed.
void NoFrameListener::PassoSkeleton(Ogre::Real dt)
{
    if (skeleton.atraso > 0) {
        skeleton.atraso -= dt;
        return;
    }
    Ogre::AnimationState* e = dono->EstadoSkeleton();
    if (!e) {
        skeleton.ativo = false;
        return;
    }
    // One pass of the animation lasts `duracao` seconds; a duration of 0 shows the
    // last pose at once (instead of a division by zero).
    if (skeleton.duracao > 0)
        e->addTime(e->getLength() / skeleton.duracao * dt);
    else if (!e->getLoop())
        e->setTimePosition(e->getLength());
    // hasEnded is true only without a loop, so a looping animation runs until it is switched off,
    // except one of no duration, which has no speed to run at. The collision object is
    // synchronised here so that rays meet the final pose.
    if (e->hasEnded() || (skeleton.duracao <= 0 && e->getLoop())) {
        if (ObjetoColisao* c = dono->CenaDona()->ContextoDeColisao()->Objeto(dono->NomeNo()))
            c->Sincronizar();
        skeleton.ativo = false;
    }
}

void NoFrameListener::PassoSom(Ogre::Real dt)
{
    SoundManager* s = SoundManager::getSingletonPtr();
    Cena* cena = dono->CenaDona();
    if (s && cena->CameraPadrao())
        s->AtualizarOuvinte(cena->CameraPadrao()->NoCamera(), dt);
    som.Passo(dt, dono->No());
}

void NoFrameListener::PassoContornoAtrasado(Ogre::Real dt)
{
    if (contornoAtrasado.atraso > 0) {
        contornoAtrasado.atraso -= dt;
        return;
    }
    dono->DefinirContorno(contornoAtrasado.visivel, contornoAtrasado.cor);
    contornoAtrasado.ativo = false;
}

void NoFrameListener::TornarInvisivel()
{
    visivel = false;
    // No cascade: objects on child nodes keep their own visibility.
    dono->No()->setVisible(false, false);
    // Detached as well as hidden; PassoTransparencia attaches it again when the opacity rises
    // above 0.
    if (Ogre::ParticleSystem* p = dono->SistemaParticulas())
        if (p->isAttached())
            dono->No()->detachObject(p);
    dono->DefinirClasseColisao("Invisivel");
    // An object out of sight must not stay selected, or the pivot would go on holding it.
    if (PivoManipulacao* pivo = dono->CenaDona()->Pivo())
        if (pivo->Contem(dono->Nome())) {
            pivo->Deselecionar(dono->Nome(), true, true);
            pivo->MostrarSetas(true);
        }
}

void NoFrameListener::PassoTransparencia(Ogre::Real dt)
{
    const bool particula = dono->Tipo() == ObjetoCena::Particula;
    Ogre::Entity* entidade = dono->Entidade();
    const Ogre::Material* primeiro =
        particula ? dono->MaterialParticulas()
                  : (entidade->getNumSubEntities() > 0 ? entidade->getSubEntity(0)->getMaterial().get() : nullptr);
    if (!primeiro || primeiro->getNumTechniques() == 0 || primeiro->getTechnique(0)->getNumPasses() == 0)
        return;
    // The first pass stands for the whole object: the fade starts from its alpha, and the other
    // passes are given the same values.
    Ogre::Pass* passo0 = primeiro->getTechnique(0)->getPass(0);
    if (passo0->getDiffuse().a == transparencia.alvo)
        return;
    if (transparencia.atraso > 0) {
        transparencia.atraso -= dt;
        return;
    }
    // Runs once, after the delay, so the material keeps its own blending while waiting. From alpha
    // 1 to 0.2 in 4 s the rate is -0.2 per second; with a duration of 0, `taxa` holds the target
    // itself and the opacity takes it directly.
    if (!transparencia.inicializada) {
        dono->ParaCadaPassoDireto([](Ogre::Pass* p, size_t) { Transparente(p); });
        transparencia.cor = passo0->getDiffuse();
        transparencia.inicializada = true;
        transparencia.taxa = transparencia.duracao == 0
                                 ? transparencia.alvo
                                 : (transparencia.alvo - transparencia.cor.a) / transparencia.duracao;
    }
    const Ogre::Real alvo = transparencia.alvo;
    const Ogre::Real taxa = transparencia.taxa;
    Ogre::Real& opacidade = transparencia.cor.a;
    // One advance a frame for the whole object: every sub-entity reaches the target
    // together, at (target - start) / duration per second.
    opacidade = transparencia.duracao == 0 ? taxa : opacidade + taxa * dt;
    // The sign of the rate says from which side the target is crossed. Overshoot is then cut by
    // assigning the target, which also makes the exact comparison with 1 below hold.
    const bool completa = ((particula ? taxa < 0 : taxa <= 0) && alvo >= opacidade) || (taxa > 0 && alvo <= opacidade);
    if (completa) {
        opacidade = alvo;
        transparencia.ativa = false;
    }
    // Each pass keeps its own colour: only the alpha follows the fade.
    dono->ParaCadaPassoDireto([&](Ogre::Pass* p, size_t) {
        Ogre::ColourValue d = p->getDiffuse();
        d.a = opacidade;
        p->setDiffuse(d);
    });
    const std::vector<EstadoMaterialPasso>& gravados = estados;
    // A fade that ends partly transparent, say at 0.7, keeps the alpha blending; only a finished
    // return to 1 restores the passes.
    if (opacidade == 1 && !transparencia.ativa) {
        // Back to opaque: the recorded blending, depth write and alpha rejection.
        dono->ParaCadaPassoDireto([&](Ogre::Pass* p, size_t i) {
            if (i < gravados.size())
                Restaurar(p, gravados[i]);
            if (!particula)
                Ogre::LogManager::getSingleton().logMessage(dono->Nome() + " Invi Alt" +
                                                            Ogre::StringConverter::toString(opacidade));
        });
    }

    // Particles and meshes follow one rule: show as soon as the opacity leaves 0, but hide only
    // when the fade to 0 is over. `visivel` keeps either change from repeating each frame.
    if (particula) {
        if (opacidade > 0 && !visivel) {
            visivel = true;
            dono->No()->setVisible(true, false);
            Ogre::ParticleSystem* ps = dono->SistemaParticulas();
            if (ps && !ps->isAttached()) {
                dono->No()->attachObject(ps);
                ps->setVisible(true);
            }
            // Pickable again, so that it can be an answer again.
            dono->RestaurarClasseColisao();
        } else if (opacidade <= 0 && visivel && !transparencia.ativa) {
            TornarInvisivel();
        }
        return;
    }
    if (opacidade > 0 && !visivel) {
        visivel = true;
        dono->No()->setVisible(true, false);
        // Unlike particles, which get their class restored, the object is given the class "No"
        // whatever it had before.
        dono->DefinirClasseColisao("No");
    } else if (opacidade <= 0 && visivel && !transparencia.ativa) {
        dono->DefinirContorno(false, 0);
        TornarInvisivel();
    }
}
