#include "playback/controladorprojeto.h"

#include "base/mensagens.h"
#include "playback/painelpopup.h"
#include "project/passo.h"
#include "project/transicao.h"
#include "scene/cameracena.h"
#include "scene/cameraframelistener.h"
#include "scene/cena.h"
#include "scene/noframelistener.h"
#include "scene/objetocena.h"
#include "scene/pivomanipulacao.h"

#include <Ogre.h>
#include <OgreOverlay.h>
#include <QCoreApplication>
#include <algorithm>

namespace {
QString tr(const char* texto) { return QCoreApplication::translate("ControladorProjeto", texto); }
constexpr double kTempoFade = 1.5;
// A step whose clock is this close to zero has ended: a fixed frame time in single
// precision (1/25 s is a hair short) must not add a whole frame to every step.
constexpr double kFolgaRelogio = 1e-4;
} // namespace

// ---- the step clock

FrameListenerKZProjeto::FrameListenerKZProjeto(ControladorProjeto* controlador) : controlador(controlador)
{
    Ogre::Root::getSingleton().addFrameListener(this);
    preto = OverlayPreto::Buscar();
    if (!preto.unidade)
        return;
    EscreverAlfa(0);
    preto.Mostrar(true);
}

FrameListenerKZProjeto::~FrameListenerKZProjeto()
{
    if (Ogre::Root* root = Ogre::Root::getSingletonPtr())
        root->removeFrameListener(this);
}

void FrameListenerKZProjeto::EscreverAlfa(double alfa)
{
    alfaEscrito = alfa;
    preto.EscreverAlfa(alfa);
}

void FrameListenerKZProjeto::MostrarOverlay(bool mostrar) { preto.Mostrar(mostrar); }

bool FrameListenerKZProjeto::OverlayVisivel() const { return preto.overlay && preto.overlay->isVisible(); }

bool FrameListenerKZProjeto::frameStarted(const Ogre::FrameEvent& evento)
{
    const double dt = passoFixo ? tempoQuadro : evento.timeSinceLastFrame;
    if (!executando)
        return true;
    if (restante > kFolgaRelogio) {
        restante -= dt;
        if (controlador->Painel() && controlador->Documento().PassoAtual())
            controlador->Painel()->DefinirTempoAtual(controlador->Documento().PassoAtual()->Duracao() - restante);
    } else if (perguntaRestante > 0) {
        // The question of a film: shown for its time, then the lesson goes on.
        perguntaRestante -= dt;
        if (perguntaRestante <= kFolgaRelogio) {
            perguntaRestante = 0;
            controlador->Avancar();
        }
    } else {
        tempoEsgotado = true;
        if (fimArmado) {
            fimArmado = false;
            const Transicao* t = controlador->Documento().ObterTransicao(controlador->Documento().IndicePassoAtual());
            const int tipo = t ? t->Tipo() : TransicaoNormal;
            // A conditional step waits for the learner, unless the mode goes on by itself.
            if (tipo == TransicaoCondicional && avancoAutomatico && controlador->EsperaPergunta() > 0)
                controlador->MostrarResposta(*t);
            else if (tipo != TransicaoCondicional || avancoAutomatico)
                controlador->Avancar();
            else
                controlador->LiberarNavegacao();
        }
    }
    if (fadeSaida) {
        if (atrasoFadeSaida > 0) {
            atrasoFadeSaida -= dt;
        } else {
            alfaSaida = std::min(1.0, alfaSaida + dt / tempoFade);
            if (alfaSaida >= 1)
                fadeSaida = false;
            EscreverAlfa(alfaSaida);
        }
    }
    if (fadeEntrada) {
        if (alfaEntrada >= 1) {
            MostrarOverlay(true);
            EscreverAlfa(1);
        }
        alfaEntrada = std::max(0.0, alfaEntrada - dt / tempoFade);
        if (alfaEntrada <= 0)
            fadeEntrada = false;
        EscreverAlfa(alfaEntrada);
    }
    return true;
}

// ---- the controller

ControladorProjeto::ControladorProjeto(Cena* cena, PainelPopup* popup, Licao& licao, const std::string& nome)
    : licao(licao), cena(cena), popup(popup), aplicacao(cena, popup), nome(nome)
{
    ouvinte = std::make_unique<FrameListenerKZProjeto>(this);
    partidas = std::make_unique<PartidasPasso>(cena);
    // The step on show stops before it leaves the lesson.
    idOuvinte = licao.Ouvir([this](Licao::Mudanca m, int) {
        if (m == Licao::Mudanca::PassoAtualSaindo)
            PararPassoAtual();
    });
}

ControladorProjeto::~ControladorProjeto() { licao.DeixarDeOuvir(idOuvinte); }

void ControladorProjeto::PararPassoAtual()
{
    if (licao.PassoAtual()) {
        aplicacao.PararAnimacoes(*licao.PassoAtual());
        Parar(false);
    }
}

void ControladorProjeto::IrParaPasso(int i, bool pausado, bool comCameraNovo, bool exclusivosNovo)
{
    exclusivos = exclusivosNovo;
    if (i < 0 || i >= licao.NumeroPassos()) {
        Mensagens::Aviso(tr("Erro de indexação"), tr("A posição do passo não é coerente."));
        return;
    }
    if (licao.PassoAtual()) {
        // The old step stops before the new one's initial states are applied.
        aplicacao.PararAnimacoes(*licao.PassoAtual());
        Parar(!pausado);
    }
    licao.DefinirPassoAtual(i);
    concluida = false;
    Passo* passo = licao.PassoAtual();
    aplicacao.AplicarPasso(*passo, comCameraNovo, exclusivosNovo);
    if (pausado) {
        Parar(false);
    } else {
        aplicacao.HabilitarPasso(*passo, true, comCameraNovo);
        estado = Tocando;
        ++execucoes;
    }
    FrameListenerKZProjeto& f = *ouvinte;
    f.restante = passo->Duracao();
    f.fimArmado = true;
    f.executando = !pausado;
    f.tempoEsgotado = false;
    f.perguntaRestante = 0;
    const Transicao* t = licao.ObterTransicao(i);
    if (t && t->Tipo() == TransicaoFade) {
        f.tempoFade = kTempoFade;
        f.alfaSaida = 0;
        f.atrasoFadeSaida = passo->Duracao() - kTempoFade;
        f.fadeSaida = true;
        f.MostrarOverlay(true);
        f.EscreverAlfa(0);
    } else {
        f.EscreverAlfa(0);
        f.MostrarOverlay(false);
        f.fadeSaida = false;
    }
    // A fade-in armed for an earlier step (steps applied one after another without
    // frames) must not darken this one.
    const Transicao* anterior = i > 0 ? licao.ObterTransicao(i - 1) : nullptr;
    f.fadeEntrada = anterior && anterior->Tipo() == TransicaoFade;
    if (f.fadeEntrada) {
        f.tempoFade = kTempoFade;
        f.alfaEntrada = 1.0;
    }
}

std::uint64_t ControladorProjeto::ChavePartidas(std::uint64_t chave, bool exclusivosNovo) const
{
    // Kept starts hold while neither the lesson, the caller's edits, a run nor the mode changed.
    auto misturar = [](std::uint64_t a, std::uint64_t b) { return (a ^ b) * 0x100000001B3ull + 0x9E3779B97F4A7C15ull; };
    return misturar(misturar(misturar(chave, licao.Revisao()), std::uint64_t(execucoes)), exclusivosNovo ? 1 : 2);
}

void ControladorProjeto::AplicarAte(int n, bool exclusivosNovo, std::uint64_t chave)
{
    if (n < 0 || n >= licao.NumeroPassos()) {
        IrParaPasso(n, true, true, exclusivosNovo);  // says the index is wrong
        return;
    }
    partidas->Validar(ChavePartidas(chave, exclusivosNovo), licao.NumeroPassos());
    // The step on show stops first, whichever way the scene is then made: what it leaves
    // is what the steps read.
    if (licao.PassoAtual()) {
        aplicacao.PararAnimacoes(*licao.PassoAtual());
        Parar(false);
    }
    int de = 0;
    if (const int j = partidas->Anterior(n); j >= 0) {
        partidas->Restaurar(j);
        licao.DefinirPassoAtual(j);
        de = j + 1;
    } else {
        partidas->IniciarCadeia();
    }
    for (int i = de; i <= n; ++i) {
        partidas->Antes(*licao.ObterPasso(i), i, true);
        IrParaPasso(i, true, true, exclusivosNovo);
        partidas->Depois(*licao.ObterPasso(i), i);
    }
}

void ControladorProjeto::Avancar()
{
    if (licao.PassoAtual())
        aplicacao.PararAnimacoes(*licao.PassoAtual());
    ouvinte->fimArmado = false;
    const bool paradaProgramada = passoFinal >= 0 && licao.IndicePassoAtual() == passoFinal;
    if (licao.IndicePassoAtual() < licao.NumeroPassos() - 1 && !paradaProgramada) {
        IrParaPasso(licao.IndicePassoAtual() + 1, false, comCamera, exclusivos);
        if (painel)
            painel->MostrarPassoAtual();
        return;
    }
    ouvinte->executando = false;
    if (licao.PassoAtual())
        aplicacao.HabilitarPasso(*licao.PassoAtual(), false, true);
    estado = Parado;
    cena->DefinirAtualizacaoManipulacao(true);
    // The lesson is over: a text window must not stay over the report and what follows.
    if (popup)
        popup->EsconderPopupQt();
    concluida = !paradaProgramada;
    if (painel)
        painel->FimDoUltimoPasso();
    passoFinal = -1;
    if (PivoManipulacao* pivo = cena->Pivo())
        pivo->ManterOculto(false);
}

void ControladorProjeto::AlternarPlayPause(bool comCameraNovo, bool exclusivosNovo, bool avancoAutomatico)
{
    estado = estado == Tocando ? Pausado : Tocando;
    const bool tocando = estado == Tocando;
    execucoes += tocando;
    // Manipulation only while not playing; the arrows hide while it plays.
    cena->DefinirAtualizacaoManipulacao(!tocando);
    if (PivoManipulacao* pivo = cena->Pivo())
        pivo->ManterOculto(tocando);
    ouvinte->executando = tocando;
    ouvinte->avancoAutomatico = avancoAutomatico;
    exclusivos = exclusivosNovo;
    comCamera = comCameraNovo;
    if (licao.PassoAtual())
        aplicacao.HabilitarPasso(*licao.PassoAtual(), tocando, comCameraNovo);
}

void ControladorProjeto::Parar(bool emExecucao)
{
    ouvinte->executando = false;
    if (licao.PassoAtual())
        aplicacao.HabilitarPasso(*licao.PassoAtual(), false, true);
    estado = Parado;
    cena->DefinirAtualizacaoManipulacao(true);
    if (PivoManipulacao* pivo = cena->Pivo())
        pivo->ManterOculto(emExecucao);
    if (painel)
        painel->DefinirTempoAtual(0);
}

void ControladorProjeto::ResponderObjeto(const std::string& nomeObjeto)
{
    if (!licao.PassoAtual())
        return;
    Transicao* t = licao.ObterTransicao(licao.IndicePassoAtual());
    // Only a conditional step that has reached its end counts answers.
    if (!ouvinte->tempoEsgotado || !t || t->Tipo() != TransicaoCondicional)
        return;
    const bool certo = t->ContemObjeto(nomeObjeto);
    if (contarRespostas) {
        ++t->tentativas;
        ++(certo ? t->acertos : t->erros);
    }
    // The part itself says right or wrong; the flash outlives the step it answers.
    if (ObjetoCena* o = cena->ObjetoPorNome(nomeObjeto))
        if (NoFrameListener* n = o->Controlador())
            n->Piscar(certo ? 1 : 2, Ogre::Real(kTempoPiscar));
    if (painel)
        painel->Respondido(nomeObjeto, certo);
    if (certo)
        Avancar();
}

void ControladorProjeto::MostrarResposta(const Transicao& t)
{
    ouvinte->perguntaRestante = esperaPergunta;
    // The answer shows for the whole hold: a film teaches what the learner is asked.
    for (const std::string& nomeObjeto : t.Objetos())
        if (ObjetoCena* o = cena->ObjetoPorNome(nomeObjeto))
            if (NoFrameListener* n = o->Controlador())
                n->Piscar(1, Ogre::Real(esperaPergunta));
}

bool ControladorProjeto::MostrandoPergunta() const
{
    return licao.PassoAtual() && estado == Tocando && ouvinte->tempoEsgotado && ouvinte->perguntaRestante > 0;
}

bool ControladorProjeto::AguardandoResposta() const
{
    if (!licao.PassoAtual() || estado != Tocando || !ouvinte->tempoEsgotado || ouvinte->avancoAutomatico)
        return false;
    const Transicao* t = licao.ObterTransicao(licao.IndicePassoAtual());
    return t && t->Tipo() == TransicaoCondicional;
}

void ControladorProjeto::LiberarNavegacao()
{
    if (CameraCena* c = cena->CameraPadrao())
        c->FrameListener()->DefinirNavegacaoHabilitada(true);
}

void ControladorProjeto::ZerarRespostas()
{
    for (int i = 0; i < licao.NumeroPassos(); ++i)
        if (Transicao* t = licao.ObterTransicao(i))
            t->tentativas = t->acertos = t->erros = 0;
}
