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
    ControladorProjeto& c = *controlador;
    if (VisitaPasso* v = c.percurso.Atual(); v && v->passo == c.Documento().IndicePassoAtual())
        v->tempo += dt;
    if (c.pendente != ControladorProjeto::Pendente::Nada) {
        // A wrong answer's consequence, once its feedback has shown.
        c.pendenteRestante -= dt;
        if (c.pendenteRestante <= kFolgaRelogio) {
            c.ExecutarPendente();
            return true;
        }
    }
    if (restante > kFolgaRelogio) {
        restante -= dt;
        if (c.Painel() && c.Documento().PassoAtual())
            c.Painel()->DefinirTempoAtual(c.Documento().PassoAtual()->Duracao() - restante);
    } else if (perguntaRestante > 0) {
        // An answer shown for its time, then the lesson goes on.
        perguntaRestante -= dt;
        if (perguntaRestante <= kFolgaRelogio) {
            perguntaRestante = 0;
            c.Avancar();
        }
    } else {
        tempoEsgotado = true;
        if (fimArmado) {
            fimArmado = false;
            const Transicao* t = c.Documento().ObterTransicao(c.Documento().IndicePassoAtual());
            if (!t || !t->Pergunta()) {
                c.Avancar();
            } else if (avancoAutomatico || c.EmRevisao()) {
                // Watching, or seeing steps again: the answer shows, and the lesson goes on.
                const bool mostrar = t->Tipo() == TransicaoPergunta || c.EmRevisao();
                const double espera =
                    mostrar ? std::max(c.EsperaPergunta(), ControladorProjeto::kEsperaResposta) : c.EsperaPergunta();
                if (espera > 0)
                    c.MostrarResposta(*t, espera);
                else
                    c.Avancar();
            } else if (t->Tipo() == TransicaoPergunta && c.respondidaCerta) {
                c.Avancar();
            } else {
                // Waits for the learner.
                c.LiberarNavegacao();
            }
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
        // Other steps: the run through the old ones, and the way back, mean nothing any more.
        if (m == Licao::Mudanca::Carregada || m == Licao::Mudanca::PassoInserido || m == Licao::Mudanca::PassoRemovido) {
            caminho.clear();
            percurso.Iniciar(0);
            retornoRevisao = -1;
        }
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
    respostaEscolhida = -1;
    respondidaCerta = mostrandoCertas = false;
    if (!aplicandoDesvio) {
        // The learner went elsewhere: a wrong answer's way back is over.
        pendente = Pendente::Nada;
        if (pausado)
            retornoRevisao = -1;
    }
    if (!pausado) {
        if (i == retornoRevisao)
            retornoRevisao = -1;
        Visitar();
    } else if (!dentroAplicarAte) {
        Ver(i);
    }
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
    ultimaChave = chave;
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
    dentroAplicarAte = true;
    for (int i = de; i <= n; ++i) {
        partidas->Antes(*licao.ObterPasso(i), i, true);
        IrParaPasso(i, true, true, exclusivosNovo);
        partidas->Depois(*licao.ObterPasso(i), i);
    }
    dentroAplicarAte = false;
    // Only the step shown was seen.
    if (!aplicandoDesvio)
        Ver(n);
}

void ControladorProjeto::Avancar()
{
    if (licao.PassoAtual())
        aplicacao.PararAnimacoes(*licao.PassoAtual());
    ouvinte->fimArmado = false;
    mostrandoCertas = false;
    const int aqui = licao.IndicePassoAtual();
    // A step seen again that lies past the one that asked: back to that one.
    if (retornoRevisao >= 0 && aqui > retornoRevisao) {
        const int volta = retornoRevisao;
        retornoRevisao = -1;
        TocarDesde(volta);
        if (painel)
            painel->MostrarPassoAtual();
        return;
    }
    const bool paradaProgramada = passoFinal >= 0 && aqui == passoFinal;
    if (aqui < licao.NumeroPassos() - 1 && !paradaProgramada) {
        IrParaPasso(aqui + 1, false, comCamera, exclusivos);
        if (painel)
            painel->MostrarPassoAtual();
        return;
    }
    Terminar(paradaProgramada);
}

void ControladorProjeto::Terminar(bool paradaProgramada)
{
    ouvinte->executando = false;
    if (licao.PassoAtual())
        aplicacao.HabilitarPasso(*licao.PassoAtual(), false, true);
    estado = Parado;
    cena->DefinirAtualizacaoManipulacao(true);
    // The lesson is over: a text window must not stay over the report and what follows.
    if (popup)
        popup->EsconderPopupQt();
    concluida = !paradaProgramada;
    retornoRevisao = -1;
    if (painel)
        painel->FimDoUltimoPasso();
    passoFinal = -1;
    if (PivoManipulacao* pivo = cena->Pivo())
        pivo->ManterOculto(false);
}

void ControladorProjeto::TocarDesde(int i)
{
    // The scene as the steps before it leave it, whatever was shown since.
    aplicandoDesvio = true;
    if (i > 0)
        AplicarAte(i - 1, exclusivos, ultimaChave);
    IrParaPasso(i, false, comCamera, exclusivos);
    aplicandoDesvio = false;
}

void ControladorProjeto::ExecutarPendente()
{
    const Pendente p = pendente;
    pendente = Pendente::Nada;
    pendenteRestante = 0;
    if (p == Pendente::Encerrar) {
        percurso.encerrada = true;
        if (licao.PassoAtual())
            aplicacao.PararAnimacoes(*licao.PassoAtual());
        Terminar(false);
    } else if (p == Pendente::Desviar) {
        const int alvo = desvioPendente;
        const int aqui = licao.IndicePassoAtual();
        desvioPendente = -1;
        if (alvo < 0 || alvo >= licao.NumeroPassos())
            return;
        // Seeing again comes back here; going on from the target does not.
        retornoRevisao = desvioRever && alvo != aqui ? aqui : -1;
        TocarDesde(alvo);
        if (painel)
            painel->MostrarPassoAtual();
    }
}

void ControladorProjeto::Visitar()
{
    const int i = licao.IndicePassoAtual();
    percurso.Visitar(i, EmRevisao());
    Ver(i);
}

void ControladorProjeto::Ver(int i)
{
    if (caminho.empty() || caminho.back() != i)
        caminho.push_back(i);
}

int ControladorProjeto::VoltarNoPercurso()
{
    const int aqui = licao.IndicePassoAtual();
    if (!caminho.empty() && caminho.back() == aqui)
        caminho.pop_back();
    return caminho.empty() ? aqui - 1 : caminho.back();
}

void ControladorProjeto::AlternarPlayPause(bool comCameraNovo, bool exclusivosNovo, bool avancoAutomatico)
{
    estado = estado == Tocando ? Pausado : Tocando;
    const bool tocando = estado == Tocando;
    execucoes += tocando;
    // Playing a step the run has not seen yet (the first, or one gone to) is a visit.
    if (tocando && licao.PassoAtual() &&
        (percurso.Vazio() || percurso.Visitas().back().passo != licao.IndicePassoAtual()))
        Visitar();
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
    // Only a conditional step that has reached its end counts answers, and not while an
    // answer shows, a wrong one's consequence waits or steps are seen again.
    if (!ouvinte->tempoEsgotado || !t || t->Tipo() != TransicaoCondicional)
        return;
    if (ouvinte->perguntaRestante > 0 || pendente != Pendente::Nada || EmRevisao())
        return;
    const bool certo = t->ContemObjeto(nomeObjeto);
    // The part itself says right or wrong; the flash outlives the step it answers.
    if (ObjetoCena* o = cena->ObjetoPorNome(nomeObjeto))
        if (NoFrameListener* n = o->Controlador())
            n->Piscar(certo ? 1 : 2, Ogre::Real(kTempoPiscar));
    Responder(*t, certo, nomeObjeto);
}

bool ControladorProjeto::AceitaRespostaPergunta() const
{
    const Transicao* t = licao.PassoAtual() ? licao.ObterTransicao(licao.IndicePassoAtual()) : nullptr;
    return t && t->Tipo() == TransicaoPergunta && estado == Tocando && !ouvinte->avancoAutomatico && !EmRevisao() &&
           !respondidaCerta && !mostrandoCertas && pendente == Pendente::Nada;
}

bool ControladorProjeto::ResponderPergunta(int k)
{
    if (!AceitaRespostaPergunta())
        return false;
    Transicao* t = licao.ObterTransicao(licao.IndicePassoAtual());
    const Avaliacao& a = t->Avaliar();
    if (k < 0 || k >= int(a.respostas.size()))
        return false;
    respostaEscolhida = k;
    Responder(*t, a.Certa(k), a.respostas[size_t(k)].texto);
    return true;
}

void ControladorProjeto::Responder(Transicao& t, bool certo, const std::string& resposta)
{
    const int i = licao.IndicePassoAtual();
    if (contarRespostas) {
        ++t.tentativas;
        ++(certo ? t.acertos : t.erros);
    }
    if (percurso.Vazio() || percurso.Visitas().back().passo != i)
        Visitar();
    const Avaliacao& a = t.Avaliar();
    percurso.Responder(resposta, certo, a.pontos);
    if (certo) {
        respondidaCerta = true;
        if (painel)
            painel->Respondido(resposta, true);
        // A question answered while its scene still plays goes on when the scene ends.
        if (t.Tipo() == TransicaoCondicional || ouvinte->tempoEsgotado)
            Avancar();
        return;
    }
    if (a.tentativas > 0 && percurso.TentativasNoPasso(i) >= a.tentativas) {
        // The last attempt: the lesson shows the answer and goes on, or ends.
        if (VisitaPasso* v = percurso.Atual())
            v->esgotada = true;
        if (a.aoEsgotar == Avaliacao::AoEsgotar::Encerrar) {
            pendente = Pendente::Encerrar;
            pendenteRestante = kTempoPiscar;
        } else {
            MostrarResposta(t, kEsperaResposta);
        }
    } else if (a.Desvia() && a.destino >= 0 && a.destino < licao.NumeroPassos()) {
        pendente = Pendente::Desviar;
        desvioPendente = a.destino;
        desvioRever = a.aoErrar == Avaliacao::AoErrar::Rever;
        pendenteRestante = kTempoPiscar;
    }
    if (painel)
        painel->Respondido(resposta, false);
}

void ControladorProjeto::MostrarResposta(const Transicao& t) { MostrarResposta(t, esperaPergunta); }

void ControladorProjeto::MostrarResposta(const Transicao& t, double segundos)
{
    ouvinte->perguntaRestante = segundos;
    mostrandoCertas = true;
    // The answer shows for the whole hold: the learner sees what was asked.
    for (const std::string& nomeObjeto : t.Objetos())
        if (ObjetoCena* o = cena->ObjetoPorNome(nomeObjeto))
            if (NoFrameListener* n = o->Controlador())
                n->Piscar(1, Ogre::Real(segundos));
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
    percurso.Iniciar(licao.NumeroPassos());
    caminho.clear();
    retornoRevisao = -1;
    pendente = Pendente::Nada;
    desvioPendente = -1;
}
