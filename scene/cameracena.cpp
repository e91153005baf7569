/*
 * Moves a scene camera through two nodes, one carrying the camera and one marking the point it
 * looks at, and controls its ambient sound and narration. Property strings are cut into pieces and
 * become a starting view, a path or a narration; the last two are handed to frameListener and
 * switched on separately. posicaoSalva and alvoSalvo keep the place where a path starts, and take
 * the current place when it is switched off. Framing finds a direction and a distance from a box,
 * then jumps there or plays a two-key path.
 */
#include "scene/cameracena.h"

#include "project/texto8.h"
#include "scene/cameraframelistener.h"
#include "scene/cena.h"
#include "project/nomerecurso.h"
#include "project/propriedades.h"
#include "base/mensagens.h"
#include "scene/objetocena.h"
#include "scene/sistemaogre.h"

#include "audio/canalsom.h"
#include "audio/soundmanager.h"

#include <Ogre.h>
#include <cmath>
#include <QCoreApplication>

CameraCena::CameraCena(const Ogre::String& nome, Cena* cena, Ogre::RenderWindow* janela) : nome(nome), cena(cena)
{
    Ogre::SceneManager* sm = cena->GerenciadorCena();
    // The camera, its nodes and its light take their names from `nome`, so two cameras of one
    // scene must not share it.
    camera = sm->createCamera(nome);
    camera->setNearClipDistance(0.1f);

    noCamera = sm->getRootSceneNode()->createChildSceneNode("Camera_" + nome);
    noCamera->attachObject(camera);
    // Keeps the camera upright when it turns to look at a point.
    noCamera->setFixedYawAxis(true, Ogre::Vector3::UNIT_Y);
    noAlvo = sm->getRootSceneNode()->createChildSceneNode("CameraRef_" + nome);

    viewport = janela->addViewport(camera, 0, 0, 0, 1, 1);
    viewport->setBackgroundColour(Ogre::ColourValue(0.3f, 0.3f, 0.3f, 1.0f));
    // Converted before dividing: in integers 800/600 would be 1.
    camera->setAspectRatio(Ogre::Real(viewport->getActualWidth()) / Ogre::Real(viewport->getActualHeight()));

    frameListener = new CameraFrameListener(this);
}

CameraCena::~CameraCena()
{
    // Only the listener is owned here; the camera and nodes belong to the scene manager and the
    // viewport to the window.
    delete frameListener;
}

void CameraCena::DefinirVelocidades(Ogre::Real translacao, Ogre::Real rotacao, Ogre::Real fatorAcelerado)
{
    this->translacao = translacao;
    this->rotacao = rotacao;
    this->fatorAcelerado = fatorAcelerado;
}

void CameraCena::DefinirLuz(bool ligada)
{
    // Whether the named light exists is the only record of its state, so repeating a call with the
    // same value changes nothing.
    Ogre::SceneManager* sm = cena->GerenciadorCena();
    const Ogre::String nomeLuz = "Luz_" + nome;
    if (ligada) {
        if (sm->hasLight(nomeLuz))
            return;
        Ogre::Light* luz = sm->createLight(nomeLuz);
        luz->setType(Ogre::Light::LT_POINT);
        luz->setDiffuseColour(0.7f, 0.7f, 0.7f);
        luz->setSpecularColour(0.5f, 0.5f, 0.5f);
        noCamera->attachObject(luz);
    } else if (sm->hasLight(nomeLuz)) {
        Ogre::Light* luz = sm->getLight(nomeLuz);
        noCamera->detachObject(luz);
        sm->destroyLight(luz);
    }
}

void CameraCena::DefinirCorFundo(const Ogre::ColourValue& cor) { viewport->setBackgroundColour(cor); }

Ogre::ColourValue CameraCena::CorFundo() const { return viewport->getBackgroundColour(); }

void CameraCena::PosicionarCamera(const Ogre::Vector3& posicao, const Ogre::Vector3& alvo)
{
    noCamera->setPosition(posicao);
    noCamera->_update(false, false);
    noAlvo->setPosition(alvo);
    // A camera looks along its negative Z, so that is the axis turned towards the target.
    noCamera->lookAt(alvo, Ogre::Node::TS_WORLD, Ogre::Vector3::NEGATIVE_UNIT_Z);
}

CameraCena::Estado CameraCena::EstadoAtual() const
{
    return {noCamera->getPosition(), noAlvo->getPosition(), posicaoSalva, alvoSalvo, noCamera->getOrientation()};
}

void CameraCena::Restaurar(const Estado& e, bool salvos)
{
    noCamera->setPosition(e.posicao);
    // Set as saved, not worked out again with lookAt: a camera that was not facing its target
    // comes back unchanged.
    noCamera->setOrientation(e.orientacao);
    noAlvo->setPosition(e.alvo);
    noCamera->_update(false, false);
    // Without `salvos` the view returns but the start of the prepared path stays as it is now.
    if (salvos) {
        posicaoSalva = e.posicaoSalva;
        alvoSalvo = e.alvoSalvo;
    }
}

Ogre::Vector3 CameraCena::PontoAFrente(Ogre::Real distancia) const
{
    return camera->getCameraToViewportRay(0.5f, 0.5f).getPoint(distancia);
}

void CameraCena::DefinirSomAmbiente(const Ogre::String& arquivo)
{
    SoundManager* som = SoundManager::getSingletonPtr();
    if (som)
        som->StopSound(canalSomAmbiente);
    // Forgets the old sound's channel, so that the next switch-on plays the new file and does not
    // resume the old one. The new sound stays off until AtivarSomAmbiente(true).
    canalSomAmbiente = -1;
    somAmbiente = arquivo;
    // Looping, not positioned: the kind narration uses for its loop.
    indiceSomAmbiente = som && !arquivo.empty() ? som->CreateSound(NomeRecurso::ParaMotor(arquivo), 4) : 0;
    somAmbienteHabilitado = false;
}

void CameraCena::AtivarSomAmbiente(bool ligado)
{
    // Recorded even with no sound manager, because RetomarSomAmbiente decides by it.
    somAmbienteHabilitado = ligado;
    SoundManager* som = SoundManager::getSingletonPtr();
    if (!som)
        return;
    // -1 stands for no channel: switching on then starts the sound, and switching off does
    // nothing. With a channel the sound is only paused or resumed.
    if (canalSomAmbiente != -1)
        som->PausarSom(canalSomAmbiente, !ligado);
    else if (ligado)
        som->PlaySound(indiceSomAmbiente, nullptr, canalSomAmbiente);
}

void CameraCena::RetomarSomAmbiente()
{
    // Dropping the channel makes AtivarSomAmbiente play the sound afresh, not resume it. The
    // volume follows because it can only be applied once there is a channel.
    canalSomAmbiente = -1;
    if (!somAmbienteHabilitado)
        return;
    AtivarSomAmbiente(true);
    VolumeSomAmbiente(volumeAmbiente);
}

void CameraCena::VolumeSomAmbiente(float volume)
{
    // Kept even when no channel can take it yet; RetomarSomAmbiente applies it later.
    volumeAmbiente = volume;
    SoundManager* som = SoundManager::getSingletonPtr();
    if (!som || canalSomAmbiente == -1)
        return;
    if (CanalSom* canal = som->ObterCanal(canalSomAmbiente))
        canal->DefinirVolume(volume);
}

namespace {
// The value of a key (keys compared upper-cased and trimmed), trimmed; empty when absent.
std::string Valor(const std::vector<Propriedades::Peca>& pecas, const char* chave)
{
    const Propriedades::Peca* p = Propriedades::BuscarPeca(pecas, chave);
    return p ? Propriedades::Aparar(p->valor) : std::string();
}
} // namespace

void CameraCena::DefinirEstadoInicialCamera(const std::string& props)
{
    // A missing key gives an empty text, which reads as 0 0 0, so that point falls on the origin.
    const auto pecas = Propriedades::Pecas(props);
    PosicionarCamera(Propriedades::LerVetor(Valor(pecas, "POSICAO_CAMERA")),
                     Propriedades::LerVetor(Valor(pecas, "POSICAO_ALVO")));
}

void CameraCena::PrepararTranslacaoCamera(const std::string& props)
{
    const auto pecas = Propriedades::Pecas(props);
    // Exactly four pieces are required, though only three keys are read here. With another count
    // the user is told and the former path stays.
    if (pecas.size() != 4) {
        Mensagens::Critico(QCoreApplication::translate("CameraCena", "Erro de parâmetros"),
                           QCoreApplication::translate("CameraCena", "A animação ") + "\"" + Latin1(props) + "\" " +
                               QCoreApplication::translate("CameraCena", "não pôde ser completada."));
        return;
    }
    // The target path uses the camera's key times.
    PrepararCaminho(SistemaOgre::ListaVetores(Valor(pecas, "TRANSLACAO_CAMERA")),
                    SistemaOgre::ListaReais(Valor(pecas, "TEMPO_TRANSLACAO_CAMERA")),
                    SistemaOgre::ListaVetores(Valor(pecas, "TRANSLACAO_ALVO")));
}

bool CameraCena::CaminhoCompleto(const std::string& props)
{
    // Asks for the same four pieces as PrepararTranslacaoCamera, and for at least one point in
    // each of the two paths; the times are not checked.
    const auto pecas = Propriedades::Pecas(props);
    return pecas.size() == 4 && !SistemaOgre::ListaVetores(Valor(pecas, "TRANSLACAO_CAMERA")).empty() &&
           !SistemaOgre::ListaVetores(Valor(pecas, "TRANSLACAO_ALVO")).empty();
}

void CameraCena::PrepararCaminho(const std::vector<Ogre::Vector3>& cameraChaves, const std::vector<Ogre::Real>& tempos,
                                 const std::vector<Ogre::Vector3>& alvo)
{
    // The first key becomes the place AtivarAnimacaoCamera(true) goes to; an empty list leaves the
    // former one.
    if (!cameraChaves.empty())
        posicaoSalva = cameraChaves.front();
    if (!alvo.empty())
        alvoSalvo = alvo.front();
    frameListener->DefinirCaminho(cameraChaves, tempos, alvo);
}

void CameraCena::AtivarAnimacaoCamera(bool ligado)
{
    frameListener->AtivarCaminho(ligado);
    // Switching on puts the camera at the saved start. Switching off saves the place reached, so
    // switching on again without a new path places the camera there, not at the first key.
    if (ligado) {
        PosicionarCamera(posicaoSalva, alvoSalvo);
    } else {
        posicaoSalva = noCamera->getPosition();
        alvoSalvo = noAlvo->getPosition();
    }
}

void CameraCena::PrepararNarracao(const std::string& props)
{
    const auto pecas = Propriedades::Pecas(props);
    // The name keeps its letter case: only the keys are compared upper-cased.
    const std::string nome = Valor(pecas, "NOME_SOM_NARRACAO");
    const bool laco = Propriedades::LerBool(Valor(pecas, "LOOP_SOM_NARRACAO"));
    SoundManager* som = SoundManager::getSingletonPtr();
    // Kind 4 when the loop is asked for, else 3. With no manager or no name the index is 0, and
    // the listener is still given it with the times.
    const int indice = som && !nome.empty() ? som->CreateSound(NomeRecurso::ParaMotor(nome), laco ? 4 : 3) : 0;
    somNarracao = nome;
    frameListener->DefinirNarracao(indice, Propriedades::LerReal(Valor(pecas, "DELAY_SOM_NARRACAO")),
                                   Propriedades::LerReal(Valor(pecas, "TEMPO_SOM_NARRACAO")));
}

void CameraCena::AtivarNarracao(bool ligado) { frameListener->AtivarNarracao(ligado); }

Ogre::Real CameraCena::DistanciaEnquadrar(const Ogre::AxisAlignedBox& caixa, const Ogre::Vector3& direcao,
                                      Ogre::Real fracao) const
{
    // The camera's axes when it looks at the box's centre from `direcao`.
    const Ogre::Vector3 centro = caixa.getCenter();
    // The real node is turned for a moment so that the engine works out the axes, then put back:
    // the method is const to its callers, but the place and orientation must be restored before it
    // returns.
    const Ogre::Vector3 posicao = noCamera->getPosition(), alvo = noAlvo->getPosition();
    const Ogre::Quaternion orientacao = noCamera->getOrientation();
    noCamera->setPosition(centro + direcao);
    noCamera->lookAt(centro, Ogre::Node::TS_WORLD, Ogre::Vector3::NEGATIVE_UNIT_Z);
    const Ogre::Quaternion q = noCamera->getOrientation();
    noCamera->setPosition(posicao);
    noCamera->setOrientation(orientacao);
    noAlvo->setPosition(alvo);
    const Ogre::Vector3 direita = q.xAxis(), cima = q.yAxis(), tras = q.zAxis();
    // Tangents of half the field: 90 degrees upright gives ty = 1, and a 16:9 view then gives tx
    // of about 1.78.
    const Ogre::Real ty = std::tan(camera->getFOVy().valueRadians() / 2);
    const Ogre::Real tx = ty * camera->getAspectRatio();
    // Each corner within `fracao` of the half view: its distance in front of the camera
    // is at least its offset over the field's tangent.
    Ogre::Real distancia = 0, profundidade = 0;
    for (const Ogre::Vector3& canto : caixa.getAllCorners()) {
        const Ogre::Vector3 v = canto - centro;
        const Ogre::Real z = v.dotProduct(tras);
        // z is how far the corner stands towards the camera from the centre. For a cube of side 2
        // seen face on, with both tangents 1 and fracao 0.5, a front corner needs 1 + 1 / 0.5 = 3:
        // the face is then 2 away, where half the view measures 2 and the offset of 1 fills half
        // of it. `fracao` must be above 0.
        distancia = std::max(distancia, z + std::max(std::abs(v.dotProduct(direita)) / (fracao * tx),
                                                     std::abs(v.dotProduct(cima)) / (fracao * ty)));
        profundidade = std::max(profundidade, z);
    }
    // Never closer than the near plane in front of the nearest corner.
    return std::max(distancia, profundidade + 2 * camera->getNearClipDistance());
}

Ogre::Vector3 CameraCena::DirecaoEnquadrar(const Ogre::AxisAlignedBox& caixa) const
{
    // From the camera's side of what is framed; from inside it (a large model around the
    // camera) that side says nothing, and may be under the ground: back away as it looks.
    const Ogre::Vector3 posicao = noCamera->getPosition();
    // The direction runs from the box to the camera, hence the minus sign on the way the camera
    // looks.
    Ogre::Vector3 direcao = caixa.contains(posicao) ? -camera->getDerivedDirection() : posicao - caixa.getCenter();
    // A zero vector cannot be normalised, so the Z axis stands in for it.
    return direcao.isZeroLength() ? Ogre::Vector3::UNIT_Z : direcao.normalisedCopy();
}

void CameraCena::EnquadrarCaixa(const Ogre::AxisAlignedBox& caixa)
{
    // An empty or infinite box has no usable centre, so the camera stays where it is.
    if (!caixa.isFinite())
        return;
    const Ogre::Vector3 centro = caixa.getCenter();
    const Ogre::Vector3 direcao = DirecaoEnquadrar(caixa);
    PosicionarCamera(centro + direcao * DistanciaEnquadrar(caixa, direcao, kFracaoEnquadrada), centro);
    FecharRegistroCamera();
}

void CameraCena::Enquadrar(const std::vector<ObjetoCena*>& objetos, Ogre::Real tempo)
{
    if (objetos.empty())
        return;
    // The objects' boxes together; an object with no box counts as its place.
    Ogre::AxisAlignedBox caixa;
    // Boxes are merged one by one into an empty one, so a single object without a box leaves a box
    // of no size; the near-plane margin in DistanciaEnquadrar still keeps the camera off that
    // point.
    for (const ObjetoCena* o : objetos) {
        const Ogre::AxisAlignedBox c = o->CaixaMundo();
        if (c.isFinite())
            caixa.merge(c);
        else
            caixa.merge(o->No()->_getDerivedPosition());
    }
    const Ogre::Vector3 centro = caixa.getCenter();
    const Ogre::Vector3 direcao = DirecaoEnquadrar(caixa);
    const Ogre::Real distancia = DistanciaEnquadrar(caixa, direcao, kFracaoEnquadrada);
    const Ogre::Vector3 nova = centro + direcao * distancia;
    if (tempo > 0) {
        // The path starts from the present view: its first target is a point on the line of sight,
        // not noAlvo, which the camera may not be facing, so the move begins without a jump in
        // direction.
        PrepararCaminho({noCamera->getPosition(), nova}, {0, tempo}, {PontoAFrente(7), centro});
        frameListener->AvisarFimDoCaminho(true);
        frameListener->AtivarCaminho(true);
        // PrepararCaminho has just saved the path's first keys, so this leaves the camera in place
        // and brings noAlvo to the first target.
        PosicionarCamera(posicaoSalva, alvoSalvo);
    } else {
        PosicionarCamera(nova, centro);
        FecharRegistroCamera();
    }
}
