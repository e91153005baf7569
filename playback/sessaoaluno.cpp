/*
 * Runs a learner's session on top of the ControladorProjeto, which holds the run and its answers.
 * Requests go down through TocarPausar, which decides whether a new run starts before the
 * controller plays. What happens during playback comes back through the PainelReproducao overrides
 * and goes on to the view and the callbacks, each of them optional. The mode decides how a run
 * ends: the free one opens the report, the automatic one ends a recording.
 */
#include "playback/sessaoaluno.h"

#include "base/mensagens.h"
#include "playback/formrelatorio.h"
#include "project/texto8.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

namespace {
QString tr(const char* texto) { return QCoreApplication::translate("SessaoAluno", texto); }
} // namespace

SessaoAluno::SessaoAluno(ControladorProjeto& controlador, QWidget* pai) : controlador(controlador), pai(pai) {}

SessaoAluno::~SessaoAluno()
{
    // Another panel may have taken this one's place in the controller; clearing it regardless
    // would cut that one off.
    if (controlador.Painel() == this)
        controlador.DefinirPainel(nullptr);
    // A QPointer, so it is already null when `pai` was destroyed first and took the report with
    // it.
    delete relatorio;
}

void SessaoAluno::DefinirModo(Modo m)
{
    modo = m;
    if (m == ControladorProjeto::Guiado) {
        exclusivos = true;
        avancoAutomatico = false;
    } else if (m == ControladorProjeto::Automatico) {
        exclusivos = avancoAutomatico = true;
    } else if (m == ControladorProjeto::Livre) {
        exclusivos = avancoAutomatico = false;
    }
    // The report is the free mode's: answers given while guided or watching are not counted.
    controlador.DefinirContarRespostas(m == ControladorProjeto::Livre);
}

void SessaoAluno::DefinirExclusivos(bool e)
{
    exclusivos = e;
    controlador.DefinirExclusivos(e);
}

bool SessaoAluno::PedirNome()
{
    if (pedirNome)
        return pedirNome();
    bool ok = false;
    const QString nome =
        Mensagens::Texto(pai, tr("Aluno"), tr("Seu nome, para o relatório:"), FormRelatorio::NomeAluno(), &ok).trimmed();
    if (!ok)
        return false;
    // A blank name still starts the run and keeps the name stored before; only cancelling stops
    // it.
    if (!nome.isEmpty())
        FormRelatorio::DefinirNomeAluno(nome);
    return true;
}

bool SessaoAluno::TocarPausar(bool comCamera)
{
    Licao& licao = Documento();
    if (!licao.PassoAtual())
        return false;
    const bool parado = controlador.EstadoReproducao() == ControladorProjeto::Parado;
    // Play at the end of the lesson plays it again from the start.
    const bool deNovo = parado && controlador.Concluida();
    // Only a stopped lesson starts a run: in any other state at step 0 the answers stay.
    if (parado && (deNovo || licao.IndicePassoAtual() == 0)) {
        // Asked before anything is cleared, so cancelling leaves the last run's answers and the
        // step on show as they were.
        if (modo == ControladorProjeto::Livre && !PedirNome())
            return false;
        controlador.ZerarRespostas();
        if (deNovo)
            IrPara(0);
    }
    if (passoEditado && passoEditado() && controlador.EstadoReproducao() == ControladorProjeto::Parado)
        controlador.IrParaPasso(licao.IndicePassoAtual(), true, comCamera, exclusivos);
    controlador.AlternarPlayPause(comCamera, exclusivos, avancoAutomatico);
    return true;
}

void SessaoAluno::IrPara(int i)
{
    if (mostrarPasso)
        mostrarPasso(i);
    else
        controlador.IrParaPasso(i, true, true, exclusivos);
}

void SessaoAluno::TocarAte(int inicio, int fim, bool comCamera)
{
    // The last step is kept here too, since FimDoUltimoPasso compares with it to end a recording
    // before the lesson's end.
    passoFinalProgramado = fim;
    IrPara(inicio);
    controlador.DefinirPassoFinal(fim);
    TocarPausar(comCamera);
}

void SessaoAluno::Escolher(const std::string& nome) { controlador.ResponderObjeto(nome); }

void SessaoAluno::Respondido(const std::string& nome, bool certo)
{
    if (aoResponder)
        aoResponder(nome, certo);
}

void SessaoAluno::MostrarPassoAtual()
{
    if (vista)
        vista->MostrarPassoAtual();
}

void SessaoAluno::DefinirTempoAtual(double t)
{
    if (vista)
        vista->DefinirTempoAtual(t);
}

void SessaoAluno::FimDoUltimoPasso(int i)
{
    // With 10 steps and TocarAte(2, 4, ...) in the automatic mode, i = 4 is not the last:
    // aoConcluir is not called, but the recording ends.
    const bool ultimo = i >= Documento().NumeroPassos() - 1;
    if (ultimo && aoConcluir)
        aoConcluir();
    // Called from inside a rendered frame: the report's own event loop and the
    // encoder must wait until that frame is over.
    if (ultimo && modo == ControladorProjeto::Livre) {
        FormRelatorio* r = Relatorio();
        QTimer::singleShot(0, r, [r] { r->exec(); });
    }
    // The callback is copied, so it outlives this session; with `pai` as context, the call is
    // dropped if that widget goes first.
    if ((ultimo || i == passoFinalProgramado) && modo == ControladorProjeto::Automatico && aoTerminarGravacao)
        QTimer::singleShot(0, pai ? static_cast<QObject*>(pai) : QCoreApplication::instance(),
                           [terminar = aoTerminarGravacao] { terminar(); });
}

FormRelatorio* SessaoAluno::Relatorio()
{
    if (!relatorio) {
        Licao* licao = &Documento();
        relatorio = new FormRelatorio(
            licao, [licao] { return licao->RotulosTexto(); },
            [this] { return tituloRelatorio ? tituloRelatorio() : Latin1(Documento().Nome()); }, pai);
        // The text is built when the form asks for it, from the run as it is then. The lambda
        // holds `this`, so the form must not outlive the session.
        relatorio->DefinirTextoPercurso(
            [this] { return TextoPercurso(Documento(), Documento().RotulosTexto(), controlador.Percurso()); });
    }
    return relatorio;
}

QString SessaoAluno::Dica() const
{
    const Licao& licao = Documento();
    const Transicao* t = licao.PassoAtual() ? licao.ObterTransicao(licao.IndicePassoAtual()) : nullptr;
    // The wrong answer may come from an earlier visit to this step in the same run.
    if (modo != ControladorProjeto::Guiado || !t || !t->Pergunta() || t->Avaliar().dica.empty() ||
        !controlador.Percurso().ErrouNoPasso(licao.IndicePassoAtual()))
        return {};
    return Latin1(t->Avaliar().dica);
}

NotaAluno SessaoAluno::NotaAtual() const { return Nota(Documento(), controlador.Percurso()); }
