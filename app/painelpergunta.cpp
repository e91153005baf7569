/*
 * Puts a question step on screen and passes the learner's answer to the controller. A timer drives
 * it: each tick runs Atualizar, which decides from the lesson and the controller whether the panel
 * shows, calls Montar when the step or the run has changed, then Pintar and Posicionar. Clicks and
 * shortcuts end in Escolher, which only records an index, and in Responder, which hands that index
 * over. The answer given and the right ones are read back from the controller at every repaint, so
 * the panel keeps no copy of them.
 */
#include "app/painelpergunta.h"

#include "playback/controladorprojeto.h"
#include "project/texto8.h"
#include "project/transicao.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int kIntervaloMs = 100;
constexpr int kLarguraMaxima = 760;
constexpr int kMargem = 16;
const char* const kFundo = "#1b2230";
const char* const kCertaFundo = "#1f5c2e";
const char* const kErradaFundo = "#7a2323";
const char* const kEscolhidaBorda = "#ffd54a";
} // namespace

PainelPergunta::PainelPergunta(ControladorProjeto* controlador, QWidget* vista, QWidget* janela)
    : QFrame(vista), controlador(controlador), vista(vista)
{
    setObjectName(QStringLiteral("painelPergunta"));
    // Over a view the engine draws into directly: only a window of its own stays on top.
    setAttribute(Qt::WA_NativeWindow);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("#painelPergunta { background: %1; border: 2px solid #3d4b63; border-radius: 6px; }"
                                 "QLabel { color: #f2f4f8; background: transparent; }")
                      .arg(QLatin1String(kFundo)));
    pergunta = new QLabel(this);
    pergunta->setObjectName(QStringLiteral("labelPergunta"));
    pergunta->setWordWrap(true);
    QFont fonte = pergunta->font();
    fonte.setPointSizeF(fonte.pointSizeF() * 1.35);
    fonte.setBold(true);
    pergunta->setFont(fonte);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(8);
    layout->addWidget(pergunta);
    QFont fonteResposta = pergunta->font();
    fonteResposta.setBold(false);
    // Sizes derive from the label's own font: at 10 pt the question gets 13.5 pt and the answers
    // 13.5 / 1.1, about 12.3 pt.
    fonteResposta.setPointSizeF(fonte.pointSizeF() / 1.1);
    // Every button the limit allows is made once here; Montar then shows as many as the question
    // has answers.
    for (int k = 0; k < Avaliacao::kMaximoRespostas; ++k) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("pushButtonResposta%1").arg(k + 1));
        b->setFont(fonteResposta);
        b->setCursor(Qt::PointingHandCursor);
        // A click must not move the keyboard focus away from where the learner had it.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, [this, k] { Escolher(k); });
        layout->addWidget(b);
        botoes << b;
    }
    retorno = new QLabel(this);
    retorno->setObjectName(QStringLiteral("labelRetornoPergunta"));
    retorno->setWordWrap(true);
    retorno->setFont(fonteResposta);
    layout->addWidget(retorno);
    responder = new QPushButton(tr("Responder (Enter)"), this);
    responder->setObjectName(QStringLiteral("pushButtonResponder"));
    responder->setFont(fonteResposta);
    responder->setCursor(Qt::PointingHandCursor);
    responder->setFocusPolicy(Qt::NoFocus);
    responder->setStyleSheet(QStringLiteral("QPushButton { color: #10151f; background: #e8edf5; border: 1px solid #9aa8bf;"
                                            " border-radius: 4px; padding: 6px 16px; font-weight: bold; }"
                                            "QPushButton:disabled { color: #6b7688; background: #2c3548; }"));
    connect(responder, &QPushButton::clicked, this, &PainelPergunta::Responder);
    layout->addWidget(responder, 0, Qt::AlignRight);

    // The keys work wherever the focus is in the window, while the panel shows.
    for (int k = 0; k < Avaliacao::kMaximoRespostas; ++k)
        for (const QKeySequence& tecla :
             {QKeySequence(Qt::Key_1 + k), QKeySequence(QKeyCombination(Qt::KeypadModifier, Qt::Key(Qt::Key_1 + k)))}) {
            // The shortcut's parent is the window, not the panel, so the key works with the focus
            // elsewhere in that window. Qt tells keypad digits apart by a modifier, hence two
            // sequences for each answer.
            auto* a = new QShortcut(tecla, janela);
            // Off until Atualizar finds a question that takes an answer; otherwise the digits
            // would be taken from the rest of the window.
            a->setEnabled(false);
            connect(a, &QShortcut::activated, this, [this, k] { Escolher(k); });
            atalhos << a;
        }
    for (const QKeySequence& tecla : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter),
                                      QKeySequence(QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter))}) {
        auto* a = new QShortcut(tecla, janela);
        a->setEnabled(false);
        connect(a, &QShortcut::activated, this, &PainelPergunta::Responder);
        atalhos << a;
    }

    vista->installEventFilter(this);
    relogio = new QTimer(this);
    relogio->setInterval(kIntervaloMs);
    connect(relogio, &QTimer::timeout, this, &PainelPergunta::Atualizar);
    // Runs while the panel is hidden too, since a tick is what notices that a question step has
    // begun.
    relogio->start();
    // A child hidden explicitly stays hidden when its parent is shown, which leaves the first
    // appearance to Atualizar.
    hide();
}

// Records the choice without answering, so it can be changed until Responder. Indexes run from 0:
// with three answers, key 5 gives k = 4, whose button Montar has hidden, and the choice is
// ignored.
void PainelPergunta::Escolher(int k)
{
    if (!controlador || !controlador->AceitaRespostaPergunta() || k < 0 || k >= botoes.size() || botoes[k]->isHidden())
        return;
    escolhida = k;
    Pintar();
}

// The choice is not cleared afterwards: it stands until Montar runs, so if the controller takes
// another answer for the same step, the same one is still chosen.
bool PainelPergunta::Responder()
{
    if (!controlador || escolhida < 0 || !controlador->ResponderPergunta(escolhida))
        return false;
    // Shows the result at once instead of at the next tick.
    Atualizar();
    return true;
}

// Fills in the texts for a step and forgets the earlier choice; colours are left to Pintar. The
// step must have a transition, which Atualizar has checked before calling, as it is not tested
// here.
void PainelPergunta::Montar(int passo)
{
    const Transicao* t = controlador->Documento().ObterTransicao(passo);
    const Avaliacao& a = t->Avaliar();
    pergunta->setText(Latin1(a.pergunta));
    for (int k = 0; k < botoes.size(); ++k) {
        const bool existe = k < int(a.respostas.size());
        botoes[k]->setVisible(existe);
        // The number shown matches the key: index 0 reads "1.". It is filled in before the text,
        // so a percent sign in an answer is not taken for a place marker.
        if (existe)
            botoes[k]->setText(QStringLiteral("%1.  %2").arg(k + 1).arg(Latin1(a.respostas[size_t(k)].texto)));
    }
    escolhida = -1;
    passoMontado = passo;
    // Kept beside the step so that the same step met in another run is built again, with no choice
    // left over.
    execucaoMontada = controlador->Execucoes();
}

void PainelPergunta::Pintar()
{
    const Transicao* t = controlador->Documento().ObterTransicao(passoMontado);
    if (!t)
        return;
    const Avaliacao& a = t->Avaliar();
    const int respondida = controlador->RespostaEscolhida();
    const bool certas = controlador->MostrandoCertas();
    for (int k = 0; k < botoes.size() && k < int(a.respostas.size()); ++k) {
        QString fundo = QStringLiteral("#2c3548"), borda = QStringLiteral("#53627d");
        // The answer given turns green or red; once the right ones are revealed they turn green as
        // well. If answer 2 was given and only 3 is right, 2 stays red and 3 becomes green.
        if (k == respondida)
            fundo = QLatin1String(a.Certa(k) ? kCertaFundo : kErradaFundo);
        if (certas && a.Certa(k))
            fundo = QLatin1String(kCertaFundo);
        // The border marks a choice still open, so it goes as soon as the controller stops taking
        // answers.
        if (k == escolhida && controlador->AceitaRespostaPergunta())
            borda = QLatin1String(kEscolhidaBorda);
        const QString estilo = QStringLiteral("QPushButton { color: #f2f4f8; background: %1; border: 2px solid %2;"
                                              " border-radius: 4px; padding: 8px 12px; text-align: left; }")
                                   .arg(fundo, borda);
        // Painted every tick: a style set again re-polishes the button for nothing.
        if (botoes[k]->styleSheet() != estilo)
            botoes[k]->setStyleSheet(estilo);
    }
    QString texto, cor = QStringLiteral("#9cf29c");
    // An answer given takes precedence over the notice that the right one is in green; an index
    // outside the list counts as none given.
    if (respondida >= 0 && respondida < int(a.respostas.size())) {
        const RespostaPergunta& r = a.respostas[size_t(respondida)];
        texto = r.certa ? tr("Certo!") : tr("Resposta errada.");
        if (!r.retorno.empty())
            texto += QLatin1Char(' ') + Latin1(r.retorno);
        cor = r.certa ? QStringLiteral("#9cf29c") : QStringLiteral("#ff8a80");
    } else if (certas) {
        texto = tr("A resposta certa está em verde.");
        cor = QStringLiteral("#9cf29c");
    }
    if (const QString estilo = QStringLiteral("color: %1;").arg(cor); retorno->styleSheet() != estilo)
        retorno->setStyleSheet(estilo);
    retorno->setText(texto);
    // Hiding the empty line frees its space in the layout and changes the panel's height, which is
    // why Atualizar calls Posicionar after Pintar.
    retorno->setVisible(!texto.isEmpty());
    responder->setEnabled(escolhida >= 0 && controlador->AceitaRespostaPergunta());
}

void PainelPergunta::Atualizar()
{
    if (!controlador)
        return;
    const Licao& licao = controlador->Documento();
    const int i = licao.IndicePassoAtual();
    const Transicao* t = licao.PassoAtual() ? licao.ObterTransicao(i) : nullptr;
    const bool mostrar = t && t->Tipo() == TransicaoPergunta && !controlador->Concluida() &&
                         controlador->EstadoReproducao() != ControladorProjeto::Parado;
    // Stricter than showing the panel: while it only displays a result, the keys are already free
    // for the rest of the window.
    for (QShortcut* a : atalhos)
        a->setEnabled(mostrar && controlador->AceitaRespostaPergunta());
    if (!mostrar) {
        if (isVisible())
            hide();
        // Forgetting the step makes the next showing go through Montar, even for the same step in
        // the same run.
        passoMontado = -1;
        return;
    }
    // Only a new step or run rebuilds; doing it on every tick would wipe the learner's choice.
    if (passoMontado != i || execucaoMontada != controlador->Execucoes())
        Montar(i);
    Pintar();
    Posicionar();
    if (!isVisible()) {
        show();
        raise();
    }
}

// Example: in a 1000 x 600 view with 50 pixels reserved and a hint 200 high, the width is 760, x
// is 120 and y is 600 - 50 - 16 - 200 = 334, leaving 16 pixels above the reserved part. When the
// height is cut to fit, y comes out at the top margin.
void PainelPergunta::Posicionar()
{
    const int reserva = reservaInferior ? reservaInferior() : 0;
    const int largura = std::min(kLarguraMaxima, vista->width() - 2 * kMargem);
    adjustSize();
    const int altura = std::min(sizeHint().height(), vista->height() - reserva - 2 * kMargem);
    // Centred, low in the view, clear of the strip: the part of the scene it speaks of stays in sight.
    const int y = std::max(kMargem, vista->height() - reserva - kMargem - altura);
    setGeometry((vista->width() - largura) / 2, y, largura, altura);
}

QString PainelPergunta::TextoPergunta() const { return pergunta->text(); }
// isVisible also depends on the parents, so a hidden panel gives an empty text even if the label
// still holds one.
QString PainelPergunta::TextoRetorno() const { return retorno->isVisible() ? retorno->text() : QString(); }

bool PainelPergunta::eventFilter(QObject* objeto, QEvent* evento)
{
    // A hidden panel can wait: Atualizar positions it before showing it.
    if (objeto == vista && evento->type() == QEvent::Resize && isVisible())
        Posicionar();
    return QFrame::eventFilter(objeto, evento);
}
