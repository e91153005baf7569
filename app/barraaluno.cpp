/*
 * Shows a learner where the lesson stands by polling the controller and session on a timer, so
 * playback needs no link back to the strip. Atualizar derives visibility, step text, progress,
 * message and height afresh on each pass. Respondido is the one pushed event: it writes an
 * answer's feedback and starts a countdown, held in avisoRestante and avisoDe, during which
 * Atualizar leaves the message alone. The two buttons only forward their clicks as signals.
 */
#include "app/barraaluno.h"

#include "playback/controladorprojeto.h"
#include "playback/sessaoaluno.h"
#include "playback/textorelatorio.h"
#include "project/texto8.h"
#include "project/passo.h"
#include "project/transicao.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {
// Ten updates a second; kAvisoAtualizacoes counts in these, so changing the interval also changes
// how long feedback stays: 15 updates of 100 ms are about 1.5 s.
constexpr int kIntervaloMs = 100;
// An answer's feedback shows this long (in updates) before the question comes back.
constexpr int kAvisoAtualizacoes = 15;
constexpr int kAltura = 64;
constexpr int kAlturaFim = 96;
const char* const kCorErro = "#ff8a80";
const char* const kCorAcerto = "#9cf29c";
} // namespace

// With a null session the controller is null too, and Atualizar returns before it could show the
// strip.
BarraAluno::BarraAluno(SessaoAluno* sessao, QWidget* vista)
    : QFrame(vista), sessao(sessao), controlador(sessao ? &sessao->Controlador() : nullptr), vista(vista)
{
    // The style sheet below selects the strip by this name; renaming one without the other loses
    // the background and the top border.
    setObjectName(QStringLiteral("barraAluno"));
    // Over a view the engine draws into directly: only a window of its own stays on top.
    setAttribute(Qt::WA_NativeWindow);
    setAutoFillBackground(true);
    // Light text on a dark strip: contrast well above 7:1.
    setStyleSheet(QStringLiteral("#barraAluno { background: %1; border-top: 2px solid #3d4b63; }"
                                 "QLabel { color: #f2f4f8; background: transparent; }"
                                 "QProgressBar { background: #2c3548; border: none; border-radius: 3px; }"
                                 "QProgressBar::chunk { background: #5aa2ff; border-radius: 3px; }"
                                 "QPushButton { color: #10151f; background: #e8edf5; border: 1px solid #9aa8bf;"
                                 " border-radius: 4px; padding: 6px 16px; font-weight: bold; }"
                                 "QPushButton:hover { background: #ffffff; }")
                      .arg(QLatin1String(kCorFundo)));
    passo = new QLabel(this);
    passo->setObjectName(QStringLiteral("labelPassoAluno"));
    QFont fonte = passo->font();
    fonte.setPointSizeF(fonte.pointSizeF() * 1.25);
    fonte.setBold(true);
    passo->setFont(fonte);
    mensagem = new QLabel(this);
    mensagem->setObjectName(QStringLiteral("labelMensagemAluno"));
    QFont grande = fonte;
    // Builds on the step label's enlarged font, so the factors multiply: from 10 points the step
    // gets 12.5 and the message 15.
    grande.setPointSizeF(fonte.pointSizeF() * 1.2);
    mensagem->setFont(grande);
    mensagem->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    progresso = new QProgressBar(this);
    progresso->setObjectName(QStringLiteral("progressBarPassoAluno"));
    // Thousandths rather than percent, so the bar moves smoothly in a long step.
    progresso->setRange(0, 1000);
    progresso->setTextVisible(false);
    progresso->setFixedHeight(6);
    repetir = new QPushButton(tr("Ver de novo"), this);
    repetir->setObjectName(QStringLiteral("pushButtonRepetirAluno"));
    relatorio = new QPushButton(tr("Relatório"), this);
    relatorio->setObjectName(QStringLiteral("pushButtonRelatorioAluno"));
    // Hidden until Atualizar finds the lesson finished.
    for (QPushButton* b : {repetir, relatorio}) {
        b->setCursor(Qt::PointingHandCursor);
        b->hide();
    }
    // Signal to signal: the strip neither restarts the lesson nor opens the report; whoever is
    // connected does.
    connect(repetir, &QPushButton::clicked, this, &BarraAluno::Repetir);
    connect(relatorio, &QPushButton::clicked, this, &BarraAluno::AbrirRelatorio);

    auto* linha = new QHBoxLayout;
    linha->setSpacing(16);
    linha->addWidget(passo, 1);
    linha->addWidget(mensagem, 1);
    linha->addWidget(repetir);
    linha->addWidget(relatorio);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 8, 16, 8);
    layout->setSpacing(6);
    layout->addLayout(linha, 1);
    layout->addWidget(progresso);

    // The view's size changes reach the strip only through this filter, as no layout places it
    // there.
    vista->installEventFilter(this);
    relogio = new QTimer(this);
    relogio->setInterval(kIntervaloMs);
    connect(relogio, &QTimer::timeout, this, &BarraAluno::Atualizar);
    relogio->start();
    // Starts hidden; the first update that has something to show sizes, places and raises it.
    hide();
}

void BarraAluno::DefinirSempreVisivel(bool sempre)
{
    sempreVisivel = sempre;
    Atualizar();
}

// The colour is set on the label itself, where it wins over the strip's general QLabel rule.
void BarraAluno::MostrarMensagem(const QString& texto, const QString& cor)
{
    mensagem->setText(texto);
    mensagem->setStyleSheet(QStringLiteral("color: %1;").arg(cor));
}

// Must run while the controller still holds the answered step and its pending outcome, since the
// words depend on both. The tests go from the most final outcome to the mildest: lesson ending,
// right answer on show, jump to another step, plain retry. A negative jump target means no jump;
// targets count from 0, so target 2 reads as step 3.
void BarraAluno::Respondido(bool certo)
{
    avisoRestante = kAvisoAtualizacoes;
    // Remembers which wait was answered, so Atualizar can tell the same wait going on from a new
    // one in another step or run.
    avisoDe = {controlador->Execucoes(), controlador->Documento().IndicePassoAtual()};
    const Licao& licao = controlador->Documento();
    const Transicao* t = licao.PassoAtual() ? licao.ObterTransicao(licao.IndicePassoAtual()) : nullptr;
    QString texto;
    if (certo)
        texto = tr("Certo!");
    else if (controlador->EncerramentoPendente())
        texto = tr("Tentativas esgotadas: a lição termina aqui");
    else if (controlador->MostrandoCertas())
        texto = tr("Tentativas esgotadas: veja a resposta certa");
    else if (const int alvo = controlador->DesvioPendente(); alvo >= 0)
        texto = controlador->DesvioRevisao() ? tr("Resposta errada: veja de novo a partir do passo %1").arg(alvo + 1)
                                             : tr("Resposta errada: a lição continua do passo %1").arg(alvo + 1);
    else if (t && t->Tipo() == TransicaoPergunta)
        texto = tr("Resposta errada: tente novamente");
    else
        texto = tr("Tente novamente: clique na peça correta");
    MostrarMensagem(texto, QString::fromLatin1(certo ? kCorAcerto : kCorErro));
    // This call already uses up one update of the countdown; the message set just above survives
    // it because the feedback branch writes nothing.
    Atualizar();
}

bool BarraAluno::Concluida() const { return controlador && controlador->Concluida(); }

// Safe to call at any moment, but each call while feedback shows shortens it by one update.
void BarraAluno::Atualizar()
{
    if (!controlador || !sessao)
        return;
    const int total = controlador->Documento().NumeroPassos();
    const int i = controlador->Documento().IndicePassoAtual();
    const bool concluida = controlador->Concluida();
    const bool parado = controlador->EstadoReproducao() == ControladorProjeto::Parado;
    // Before Play and after a stop the strip is hidden unless it was asked to stay; a finished
    // lesson keeps it up, and a lesson without steps never shows it.
    const bool mostrar = total > 0 && (sempreVisivel || !parado || concluida);
    if (!mostrar) {
        if (isVisible())
            hide();
        return;
    }
    // The index may lie outside the steps, so the label is read only within range.
    const QString rotulo = i >= 0 && i < total ? Latin1(sessao->Documento().Rotulo(i)) : QString();
    // The index counts from 0: index 2 of 5 reads "Passo 3 de 5", and an index past the end is
    // capped at the total.
    passo->setText(tr("Passo %1 de %2 — %3").arg(std::min(i + 1, total)).arg(total).arg(rotulo));
    const Passo* atual = controlador->Documento().PassoAtual();
    const FrameListenerKZProjeto* relogioPasso = controlador->FrameListener();
    // The fraction comes from the time left: 2.5 s left of 10 s gives 0.75, or 750 on the bar. An
    // expired clock or a finished lesson fills it; a stopped one, or a step without duration,
    // leaves it empty.
    double fracao = 0;
    if (concluida || (relogioPasso && relogioPasso->tempoEsgotado))
        fracao = 1;
    else if (atual && atual->Duracao() > 0 && relogioPasso && !parado)
        fracao = std::clamp(1.0 - relogioPasso->restante / atual->Duracao(), 0.0, 1.0);
    progresso->setValue(int(std::lround(fracao * 1000)));

    repetir->setVisible(concluida);
    relatorio->setVisible(concluida && sessao->ModoAtual() == ControladorProjeto::Livre);
    // The end of the lesson, or another wait for an answer, replaces an answer's feedback at once.
    const bool aguardando = controlador->AguardandoResposta();
    // The same run and step keep the feedback while the controller waits again, so "tente
    // novamente" stays readable after a wrong answer.
    if (aguardando && avisoDe != std::make_pair(controlador->Execucoes(), i))
        avisoRestante = 0;
    // The order of these branches is the priority of the messages: feedback, conclusion, hint,
    // review, question, pause, then nothing.
    if (avisoRestante > 0 && !concluida) {
        --avisoRestante;
    } else if (concluida) {
        avisoRestante = 0;
        const bool encerrada = controlador->Percurso().encerrada;
        QString texto = encerrada ? tr("Lição encerrada: tentativas esgotadas") : tr("Lição concluída");
        // In the free mode a graded lesson shows its points; one without grading falls back to
        // counting clicks below.
        if (sessao->ModoAtual() == ControladorProjeto::Livre && sessao->Documento().TemAvaliacao()) {
            const NotaAluno n = sessao->NotaAtual();
            texto += tr(" — %1 de %2 pontos (%3%)").arg(n.obtidos).arg(n.possiveis).arg(int(std::lround(n.porcentagem)));
            // A negative minimum means no pass mark, so neither verdict is added.
            if (n.minima >= 0)
                texto += n.aprovado ? tr(" — Aprovado") : tr(" — Reprovado (mínimo %1%)").arg(n.minima);
        } else if (sessao->ModoAtual() == ControladorProjeto::Livre) {
            // Sums the conditional steps only: 3 hits in 4 attempts give 75%. With no attempts
            // nothing is added, which also avoids dividing by zero.
            int tentativas = 0, acertos = 0;
            for (int k = 0; k < total; ++k)
                if (const Transicao* t = controlador->Documento().ObterTransicao(k); t && t->Tipo() == TransicaoCondicional) {
                    tentativas += t->tentativas;
                    acertos += t->acertos;
                }
            if (tentativas > 0)
                texto += tr(" — %1 acerto(s) em %2 tentativa(s) (%3%)")
                             .arg(acertos)
                             .arg(tentativas)
                             .arg(int(std::lround(acertos * 100.0 / tentativas)));
        }
        MostrarMensagem(texto, QString::fromLatin1(encerrada ? kCorErro : kCorAcerto));
    } else if (const QString dica = sessao->Dica(); !dica.isEmpty() && (aguardando || controlador->AceitaRespostaPergunta())) {
        // A hint takes the place of the question's own words, and only while an answer can be
        // given.
        MostrarMensagem(tr("Dica: %1").arg(dica), QString::fromLatin1(kCorPergunta));
    } else if (controlador->EmRevisao()) {
        MostrarMensagem(tr("Revendo: depois a lição volta ao passo %1").arg(controlador->PassoRetorno() + 1),
                        QString::fromLatin1(kCorPergunta));
    } else if (aguardando || controlador->MostrandoPergunta()) {
        MostrarMensagem(TextoPergunta(), QString::fromLatin1(kCorPergunta));
    } else if (controlador->AceitaRespostaPergunta()) {
        // The last key follows the number of answers: four answers read "teclas 1 a 4".
        MostrarMensagem(tr("Escolha a resposta (teclas 1 a %1) e tecle Enter").arg(
                            int(controlador->Documento().ObterTransicao(i)->Avaliar().respostas.size())),
                        QString::fromLatin1(kCorPergunta));
    } else if (controlador->EstadoReproducao() == ControladorProjeto::Pausado) {
        MostrarMensagem(tr("Pausado"), QStringLiteral("#c9d1de"));
    } else {
        MostrarMensagem(QString(), QStringLiteral("#f2f4f8"));
    }
    const int altura = concluida ? kAlturaFim : kAltura;
    // Moves and raises the strip only when it appears or changes height, not ten times a second.
    // The height is set first because Posicionar computes the top edge from it.
    if (!isVisible() || height() != altura) {
        setFixedHeight(altura);
        Posicionar();
        show();
        raise();
    }
}

QString BarraAluno::TextoPergunta() { return tr("Clique na peça correta"); }

QString BarraAluno::TextoPasso() const { return passo->text(); }
QString BarraAluno::TextoMensagem() const { return mensagem->text(); }
int BarraAluno::Progresso() const { return progresso->value(); }

void BarraAluno::Posicionar()
{
    // In view coordinates: a view 600 high with a strip of 64 puts its top at 536.
    setGeometry(0, vista->height() - height(), vista->width(), height());
}

bool BarraAluno::eventFilter(QObject* objeto, QEvent* evento)
{
    // A hidden strip is skipped, as Atualizar places it when it next shows. The event is passed
    // on, so the view still handles its own resize.
    if (objeto == vista && evento->type() == QEvent::Resize && isVisible())
        Posicionar();
    return QFrame::eventFilter(objeto, evento);
}
