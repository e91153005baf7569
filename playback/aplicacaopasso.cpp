/*
 * Carries a step's markers over to the scene. Each marker holds a property text that is split into
 * key and value pieces; initial states set objects, cameras and popups at once, while animations
 * are first prepared on the object's frame listener, the camera or the popup and then switched on.
 * Starting, stopping and pausing walk the same animation list and find their targets by name, so a
 * marker whose object or camera is gone is passed over. The popup panel is optional and is tested
 * before each use.
 */
#include "playback/aplicacaopasso.h"

#include "base/mensagens.h"
#include "playback/painelpopup.h"
#include "project/marcador.h"
#include "project/passo.h"
#include "project/propriedades.h"
#include "project/texto8.h"
#include "scene/cameracena.h"
#include "scene/cameraframelistener.h"
#include "scene/cena.h"
#include "scene/noframelistener.h"
#include "scene/objetocena.h"
#include "scene/sistemaogre.h"

#include <OgreSceneNode.h>
#include <OgreStringConverter.h>
#include <QCoreApplication>

namespace {

using Propriedades::Peca;

// Pieces with keys trimmed and upper-cased and values trimmed. Kinds that carry only
// numbers and keywords upper-case the values too.
std::vector<Peca> Pecas(const std::string& props, bool valoresMaiusculos)
{
    std::vector<Peca> pecas = Propriedades::Pecas(props);
    for (Peca& p : pecas) {
        p.valor = Propriedades::Aparar(p.valor);
        if (valoresMaiusculos)
            Ogre::StringUtil::toUpperCase(p.valor);
    }
    return pecas;
}

const Peca* Buscar(const std::vector<Peca>& pecas, const char* chave) { return Propriedades::BuscarPeca(pecas, chave); }

// An absent key gives an empty string, so callers cannot tell it from an empty value; where that
// matters they use Buscar.
std::string Texto(const std::vector<Peca>& p, const char* chave)
{
    const Peca* x = Buscar(p, chave);
    return x ? x->valor : std::string();
}
Ogre::Real Real(const std::vector<Peca>& p, const char* chave, Ogre::Real padrao = 0)
{
    const Peca* x = Buscar(p, chave);
    return x ? Propriedades::LerReal(x->valor) : padrao;
}
bool Booleano(const std::vector<Peca>& p, const char* chave, bool padrao)
{
    const Peca* x = Buscar(p, chave);
    return x ? Propriedades::LerBool(x->valor) : padrao;
}
Ogre::Vector3 Vetor(const std::vector<Peca>& p, const char* chave, const Ogre::Vector3& padrao)
{
    const Peca* x = Buscar(p, chave);
    return x ? Propriedades::LerVetor(x->valor) : padrao;
}
// The comparison is case-sensitive, so the pieces must come from Pecas with upper-cased values.
// Any other colour, or none, gives 1.
int CorContorno(const std::vector<Peca>& p) { return Texto(p, "COR_CONTORNO") == "CONTORNO_VERMELHO" ? 2 : 1; }

// "KEY&&value" with no pair separator: split at "&&" only.
std::string ValorUnico(const std::string& props)
{
    const std::vector<std::string> partes = Propriedades::Dividir(props, "&");
    // The key is not looked at. Without a second part the result is empty, which the callers turn
    // into the identity rotation or unit scale.
    return partes.size() > 1 ? partes[1] : std::string();
}

std::string Maiusculo(const std::string& s)
{
    std::string r = s;
    Ogre::StringUtil::toUpperCase(r);
    return r;
}

// Only reports: the caller then leaves the animation unprepared and not started. The text shown is
// the upper-cased one, not the marker's own.
void AnimacaoIncompleta(const std::string& maiusculo)
{
    Mensagens::Critico(QCoreApplication::translate("AplicacaoPasso", "Erro de parâmetros"),
                       QCoreApplication::translate("AplicacaoPasso", "A animação ") + "\"" + Latin1(maiusculo) + "\" " +
                           QCoreApplication::translate("AplicacaoPasso", "não pôde ser completada."));
}

} // namespace

// Sets each target directly to where the step begins, in the order of the marker list. `comCamera`
// false leaves the cameras where they are; `exclusivos` decides whether the Qt popup may show.
// Popups and cameras are handled first, with a continue, because they are not looked up as scene
// objects.
void AplicacaoPasso::AplicarEstadosIniciais(const Passo& passo, bool comCamera, bool exclusivos) const
{
    const MarcadoresPasso& m = passo.Marcadores();
    // A popup another step left up is not this step's: only the step's own states show one.
    if (popup) {
        // The whole list is scanned before anything is hidden, so a popup that this step does show
        // is not hidden here first.
        bool ogre = false, qt = false;
        for (int i = 0; i < m.NumeroIniciais(); ++i) {
            ogre |= m.Inicial(i)->Tipo() == PopupOgre;
            qt |= m.Inicial(i)->Tipo() == PopupQt;
        }
        if (!ogre)
            popup->EsconderPopupOgre();
        if (!qt)
            popup->EsconderPopupQt();
    }
    for (int i = 0; i < m.NumeroIniciais(); ++i) {
        const Marcador* e = m.Inicial(i);
        const std::string& props = e->Props();
        const int tipo = e->Tipo();
        if (tipo == PopupOgre) {
            if (popup)
                popup->EstadoInicialPopupOgre(props);
            continue;
        }
        if (tipo == PopupQt) {
            if (popup)
                exclusivos ? popup->EstadoInicialPopupQt(props) : popup->EsconderPopupQt();
            continue;
        }
        if (tipo == Camera) {
            if (comCamera)
                if (CameraCena* c = cena->CameraPorNome(e->Nome()))
                    c->DefinirEstadoInicialCamera(props);
            continue;
        }
        ObjetoCena* o = cena->ObjetoPorNome(e->Nome());
        if (!o)
            continue;  // an entry of a missing object is skipped
        switch (tipo) {
        case Posicao: {
            const auto p = Pecas(Maiusculo(props), true);
            // An empty or missing value counts as true.
            const std::string isolar = e->ObterValorExato("ISOLAR_TRANSFORMACAO_TRANSLACAO");
            // A marker without a position puts the object at the origin; it does not leave it
            // where it was.
            o->DefinirPosicao(Vetor(p, "POSICAO_OBJETO", Ogre::Vector3::ZERO),
                              isolar.empty() || Propriedades::LerBool(Propriedades::Aparar(isolar)));
            break;
        }
        case Rotacao: {
            const std::string v = ValorUnico(Maiusculo(props));
            o->DefinirOrientacao(v.empty() ? Ogre::Quaternion::IDENTITY : Propriedades::LerQuaternion(v));
            // What hangs below follows at once: a part placed in the world under this one
            // next, with no frame between, must not read a stale place.
            o->No()->_update(true, true);
            break;
        }
        case Escala: {
            const std::string v = ValorUnico(Maiusculo(props));
            o->DefinirEscala(v.empty() ? Ogre::Vector3::UNIT_SCALE : Propriedades::LerVetor(v));
            // Children inherit scale as well, so they need the same immediate update as after a
            // rotation.
            o->No()->_update(true, true);
            break;
        }
        case Transparencia: {
            const auto p = Pecas(Maiusculo(props), true);
            const Peca* v = Buscar(p, "VALOR_TRANSPARENCIA");
            // A piece whose `exata` is false is treated like an absent one, and the transparency
            // becomes 0.
            o->DefinirTransparencia(v && v->exata ? Propriedades::LerReal(v->valor) : 0);
            break;
        }
        case Skeleton: {
            // The values keep their case, unlike those of the other kinds, because Ogre looks
            // animations up by their exact name.
            const auto p = Pecas(props, false);
            o->DefinirPosicaoSkeleton(Texto(p, "NOME_SKELETON"), Real(p, "POSICAO_SKELETON"));
            break;
        }
        case Contorno: {
            // Without this exit the defaults would apply, and an empty text would switch a contour
            // on with colour 1.
            if (props.empty())
                break;
            const auto p = Pecas(Maiusculo(props), true);
            o->DefinirContorno(Booleano(p, "VISIBILIDADE_CONTORNO", true), CorContorno(p));
            break;
        }
        default: break;
        }
    }
}

// Prepares each animation from its text and then switches it on; that order matters, since
// switching on alone would run what was prepared before. A marker that cannot be used is skipped
// and the rest still start.
void AplicacaoPasso::IniciarAnimacoes(const Passo& passo, bool comCamera, bool exclusivos) const
{
    static_cast<void>(comCamera);  // camera paths always start; pausing takes them off (HabilitarPasso)
    const MarcadoresPasso& m = passo.Marcadores();
    for (int i = 0; i < m.NumeroAnimacoes(); ++i) {
        const Marcador* e = m.Animacao(i);
        const std::string& props = e->Props();
        const int tipo = e->Tipo();
        const bool exclusivo = Propriedades::LerBool(e->ObterValorEstrito("EXCLUSIVO_GUIADO"));
        // Exclusive markers act only in the guided and automatic modes.
        const bool atua = !exclusivo || exclusivos;
        switch (tipo) {
        case PopupOgre:
            if (popup) {
                popup->AnimacaoPopupOgre(props);
                popup->AtivarPopupOgre(atua);
            }
            continue;
        case PopupQt:
            if (popup) {
                popup->AnimacaoPopupQt(props);
                popup->AtivarPopupQt(atua);
            }
            continue;
        case Camera:
            if (CameraCena* c = cena->CameraPorNome(e->Nome())) {
                c->PrepararTranslacaoCamera(props);
                c->AtivarAnimacaoCamera(true);
            }
            continue;
        case SomNarracao:
            if (CameraCena* c = cena->CameraPorNome(e->Nome())) {
                c->PrepararNarracao(props);
                c->AtivarNarracao(true);
            }
            continue;
        default: break;
        }
        ObjetoCena* o = cena->ObjetoPorNome(e->Nome());
        if (!o)
            continue;
        NoFrameListener* n = o->Controlador();
        switch (tipo) {
        case Posicao:
        case Escala: {
            const std::string maiusculo = Maiusculo(props);
            const auto p = Pecas(maiusculo, true);
            // Exactly two pieces are expected, the list of values and the list of times. A text
            // with one or three is reported and skipped, so the object keeps the state it has.
            if (p.size() != 2) {
                AnimacaoIncompleta(maiusculo);
                break;
            }
            if (tipo == Posicao) {
                n->PrepararTranslacao(SistemaOgre::ListaVetores(Texto(p, "TRANSLACAO_OBJETO")),
                                      SistemaOgre::ListaReais(Texto(p, "TEMPO_TRANSLACAO_OBJETO")));
                n->AtivarTranslacao(true);
            } else {
                n->PrepararEscala(SistemaOgre::ListaVetores(Texto(p, "ESCALAMENTO_OBJETO")),
                                  SistemaOgre::ListaReais(Texto(p, "TEMPO_ESCALAMENTO_OBJETO")));
                n->AtivarEscala(true);
            }
            break;
        }
        case Rotacao: {
            std::vector<Peca> p;
            // Pieces whose `exata` is false are dropped before any key is read, so each of them
            // falls back to its default below.
            for (const Peca& x : Pecas(Maiusculo(props), true))
                if (x.exata)
                    p.push_back(x);
            // A rotation that names no type is taken as one by time.
            const std::string tipoRotacao = Buscar(p, "TIPO_ROTACAO") ? Texto(p, "TIPO_ROTACAO") : "TEMPO";
            // Rotations by speed or by angle prepare nothing, and start nothing: starting
            // would replay whatever rotation the object was last given.
            if (tipoRotacao != "TEMPO")
                break;
            // What the text leaves out becomes a turn about X, with no second axis, and zero for
            // the delay, speeds and time.
            n->PrepararRotacao(Vetor(p, "EIXO_ROTACAO", Ogre::Vector3::UNIT_X),
                                   Vetor(p, "EIXO2_ROTACAO", Ogre::Vector3::ZERO), Booleano(p, "SENTIDO_ROTACAO", false),
                                   Booleano(p, "LOCAL_ROTACAO", false), Real(p, "DELAY_ROTACAO"),
                                   Real(p, "VELOCIDADE_INICIAL_ROTACAO"), Real(p, "VELOCIDADE_FINAL_ROTACAO"),
                                   Real(p, "TEMPO_ROTACAO"));
            n->AtivarRotacao(true);
            break;
        }
        case Transparencia: {
            const auto p = Pecas(Maiusculo(props), true);
            n->PrepararTransparencia(Real(p, "VALOR_DESEJADO_TRANSPARENCIA"), Real(p, "TEMPO_TRANSPARENCIA"),
                                     Real(p, "DELAY_TRANSPARENCIA"));
            n->AtivarTransparencia(true);
            break;
        }
        case Skeleton: {
            const auto p = Pecas(props, false);
            n->PrepararSkeleton(Texto(p, "NOME_ANIMACAO_SKELETON"), Real(p, "TEMPO_SKELETON"),
                                Real(p, "DELAY_SKELETON"), Booleano(p, "LOOP_SKELETON", false));
            n->AtivarSkeleton(true);
            break;
        }
        case Contorno: {
            // As with the initial state, an empty text would otherwise prepare a visible contour
            // from the defaults.
            if (props.empty())
                break;
            const auto p = Pecas(Maiusculo(props), true);
            n->PrepararContorno(Booleano(p, "VISIBILIDADE_CONTORNO", true), CorContorno(p), Real(p, "DELAY_CONTORNO"));
            n->AtivarContornoAtrasado(atua);
            break;
        }
        case SomObjeto: {
            // The case is kept because the value is a file name, which a resource lookup may
            // compare exactly.
            const auto p = Pecas(props, false);
            n->DefinirSomObjeto(Texto(p, "NOME_SOM_OBJETO"), Real(p, "DELAY_SOM_OBJETO"), Real(p, "TEMPO_SOM_OBJETO"),
                                Booleano(p, "LOOP_SOM_OBJETO", false));
            n->AtivarSomObjeto(true);
            break;
        }
        default: break;
        }
    }
}

// The states come first so that the animations start from the step's own places and not from what
// the previous step left.
void AplicacaoPasso::AplicarPasso(const Passo& passo, bool comCamera, bool exclusivos) const
{
    AplicarEstadosIniciais(passo, comCamera, exclusivos);
    IniciarAnimacoes(passo, comCamera, exclusivos);
}

// Switches off what this step's animation list names and nothing else. Objects stay where the
// animation had taken them, as no initial state is applied here.
void AplicacaoPasso::PararAnimacoes(const Passo& passo) const
{
    const MarcadoresPasso& m = passo.Marcadores();
    for (int i = 0; i < m.NumeroAnimacoes(); ++i) {
        const Marcador* e = m.Animacao(i);
        switch (e->Tipo()) {
        case Camera:
            if (CameraCena* c = cena->CameraPorNome(e->Nome()))
                c->AtivarAnimacaoCamera(false);
            break;
        case PopupOgre:
            if (popup)
                popup->AtivarPopupOgre(false);
            break;
        case PopupQt:
            if (popup)
                popup->AtivarPopupQt(false);
            break;
        case SomNarracao:
            if (CameraCena* c = cena->CameraPorNome(e->Nome()))
                c->AtivarNarracao(false);
            break;
        default:
            if (ObjetoCena* o = cena->ObjetoPorNome(e->Nome())) {
                NoFrameListener* n = o->Controlador();
                // All seven kinds go off whatever the marker's own kind is, so an object with
                // three markers passes through here three times.
                n->AtivarRotacao(false);
                n->AtivarTranslacao(false);
                n->AtivarTransparencia(false);
                n->AtivarSkeleton(false);
                n->AtivarEscala(false);
                n->AtivarContornoAtrasado(false);
                n->AtivarSomObjeto(false);
            }
        }
    }
}

// Holds a running step (`ligado` false) or lets it go on (true) without preparing anything again,
// so what was set by IniciarAnimacoes stays in place.
void AplicacaoPasso::HabilitarPasso(const Passo& passo, bool ligado, bool comCamera) const
{
    const MarcadoresPasso& m = passo.Marcadores();
    for (int i = 0; i < m.NumeroAnimacoes(); ++i) {
        const Marcador* e = m.Animacao(i);
        switch (e->Tipo()) {
        case Camera:
            if (CameraCena* c = cena->CameraPorNome(e->Nome()))
                c->AtivarAnimacaoCamera(ligado && comCamera);
            break;
        case PopupOgre:
            if (popup)
                popup->PausarPopupOgre(ligado);
            break;
        case PopupQt:
            if (popup)
                popup->PausarPopupQt(ligado);
            break;
        case SomNarracao:
            if (CameraCena* c = cena->CameraPorNome(e->Nome()))
                c->AtivarNarracao(ligado);
            break;
        default:
            if (ObjetoCena* o = cena->ObjetoPorNome(e->Nome())) {
                // The sound is switched on its own, and only by a sound marker; a rotation marker
                // on the same object leaves it as it is. Habilitar then acts on the listener as a
                // whole.
                if (e->Tipo() == SomObjeto)
                    o->Controlador()->AtivarSomObjeto(ligado);
                o->Controlador()->Habilitar(ligado);
            }
        }
    }
    // Outside the loop, so it holds for steps with no camera marker too. Navigation is off only
    // while the step runs with its camera; holding the step, or running it without the camera,
    // gives it back.
    if (CameraCena* c = cena->CameraPadrao())
        c->FrameListener()->DefinirNavegacaoHabilitada(!(ligado && comCamera));
}
