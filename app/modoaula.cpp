/*
 * Switches the main window between its usual layout and a reduced one for learners, and moves
 * through the lesson's steps from there. The constructor builds a toolbar and a step list, both
 * hidden, and connects the actions. Definir swaps them in and records what it hid or disabled, so
 * that switching back restores just that. Clicks on the list and the previous and next actions all
 * end in IrPara, which checks the row, moves the session and refreshes list and bar. The window is
 * the parent of this object and of its widgets.
 */
#include "app/modoaula.h"

#include "app/barraaluno.h"
#include "app/interfaceprincipal.h"
#include "base/preferencias.h"
#include "playback/controladorprojeto.h"
#include "playback/sessaoaluno.h"
#include "project/licao.h"
#include "project/texto8.h"
#include "scene/cena.h"
#include "scene/guiascena.h"
#include "scene/pivomanipulacao.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QListWidget>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

namespace {
const QString kChave = QStringLiteral("aula/ativo");
// The manipulation tools and the recording: a learner only watches, walks and answers.
const MembroAcao kDesligadas[] = {&AcoesJanela::pivoMover,   &AcoesJanela::pivoRotacionar,  &AcoesJanela::pivoEscalar,
                                   &AcoesJanela::aproximarCamera, &AcoesJanela::gravaVideo, &AcoesJanela::playProgramado,
                                   &AcoesJanela::retirarSelecaoObjetos};
} // namespace

ModoAula::ModoAula(InterfacePrincipal* janela, BarraAluno* barra) : QObject(janela), janela(janela), barra(barra)
{
    QStyle* estilo = QApplication::style();
    janela->Acoes().passoAnterior->setIcon(estilo->standardIcon(QStyle::SP_MediaSkipBackward));
    janela->Acoes().passoSeguinte->setIcon(estilo->standardIcon(QStyle::SP_MediaSkipForward));
    janela->Acoes().telaCheia->setIcon(estilo->standardIcon(QStyle::SP_TitleBarMaxButton));
    janela->Acoes().modoAula->setIcon(estilo->standardIcon(QStyle::SP_DesktopIcon));

    barraAula = new QToolBar(tr("Aula"), janela);
    barraAula->setObjectName(QStringLiteral("toolBarAula"));
    barraAula->setMovable(false);
    barraAula->setFloatable(false);
    barraAula->setIconSize(QSize(40, 40));
    barraAula->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // A null entry becomes a separator.
    const MembroAcao naBarra[] = {&AcoesJanela::abrirProjeto, nullptr, &AcoesJanela::passoAnterior,
                                  &AcoesJanela::playPause, &AcoesJanela::passoSeguinte, nullptr,
                                  &AcoesJanela::guiado, &AcoesJanela::automatico, &AcoesJanela::livre, nullptr,
                                  &AcoesJanela::salvarRelatorioAvaliacao, &AcoesJanela::telaCheia,
                                  &AcoesJanela::modoAula};
    for (MembroAcao nome : naBarra) {
        if (nome)
            barraAula->addAction(janela->Acoes().*nome);
        else
            barraAula->addSeparator();
    }
    barraAula->hide();

    doca = new QDockWidget(tr("Passos"), janela);
    doca->setObjectName(QStringLiteral("dockWidgetAula"));
    doca->setFeatures(QDockWidget::NoDockWidgetFeatures);
    lista = new QListWidget(doca);
    lista->setObjectName(QStringLiteral("listaPassosAula"));
    QFont fonte = lista->font();
    fonte.setPointSizeF(fonte.pointSizeF() * 1.15);
    lista->setFont(fonte);
    lista->setMinimumWidth(270);
    doca->setWidget(lista);
    doca->hide();
    // Reacts to clicks and not to changes of the current row, so AtualizarLista can move the
    // highlight without causing a jump.
    connect(lista, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { IrPara(lista->row(item)); });

    // The list follows the lesson (labels, steps added, the current step).
    auto* relogio = new QTimer(this);
    // The timer runs for the object's whole life, five times a second, but does nothing while the
    // layout is off.
    relogio->setInterval(200);
    connect(relogio, &QTimer::timeout, this, [this] {
        if (ativo)
            AtualizarLista();
    });
    relogio->start();

    // The choice is saved here and not in Definir: a start that asks for this layout calls Definir
    // directly and leaves the remembered setting alone.
    connect(janela->Acoes().modoAula, &QAction::triggered, this, [this](bool marcado) {
        Definir(marcado);
        Preferencias().setValue(kChave, marcado);
    });
    connect(janela->Acoes().telaCheia, &QAction::triggered, this, &ModoAula::TelaCheia);
    connect(janela->Acoes().passoAnterior, &QAction::triggered, this, [this] {
        // Back along the steps the learner saw (a wrong answer's detours included).
        IrPara(this->janela->Sessao()->PassoAnterior());
    });
    connect(janela->Acoes().passoSeguinte, &QAction::triggered, this, [this] {
        // On the last step this gives a row past the end, which IrPara ignores.
        IrPara(this->janela->Controlador()->Documento().IndicePassoAtual() + 1);
    });
    // Esc leaves full screen (and only that).
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), janela);
    esc->setObjectName(QStringLiteral("atalhoSairTelaCheia"));
    connect(esc, &QShortcut::activated, this, [this] {
        if (this->janela->isFullScreen())
            TelaCheia(false);
    });
}

bool ModoAula::Lembrado() { return Preferencias().value(kChave, false).toBool(); }

void ModoAula::Definir(bool ligar)
{
    // A second call with true would find everything already hidden, record empty lists and leave
    // nothing to restore.
    if (ligar == ativo)
        return;
    ativo = ligar;
    {
        const QSignalBlocker bloqueio(janela->Acoes().modoAula);
        janela->Acoes().modoAula->setChecked(ligar);
    }
    if (ligar) {
        escondidos.clear();
        // isHidden tells the widget's own state. isVisible would be false for all of them while
        // the window itself is not yet shown, as at startup, and nothing would be recorded.
        for (QToolBar* b : janela->findChildren<QToolBar*>())
            if (b != barraAula && !b->isHidden())
                escondidos << b;
        for (QDockWidget* d : janela->findChildren<QDockWidget*>())
            if (d != doca && !d->isHidden())
                escondidos << d;
        if (!janela->statusBar()->isHidden())
            escondidos << janela->statusBar();
        for (QWidget* w : escondidos)
            w->hide();
        // Kept apart from the other widgets, so a menu bar that was already hidden stays hidden on
        // the way back.
        menuVisivel = !janela->menuBar()->isHidden();
        janela->menuBar()->hide();
        janela->addToolBar(Qt::TopToolBarArea, barraAula);
        barraAula->show();
        janela->addDockWidget(Qt::RightDockWidgetArea, doca);
        doca->show();
        // Walking is the learner's tool; nothing stays selected, so no arrows show.
        janela->Acoes().andar->trigger();
        if (Cena* cena = janela->CenaAtual())
            if (PivoManipulacao* pivo = cena->Pivo())
                pivo->LimparSelecao(true, true);
        desligadas.clear();
        // Only actions enabled at this moment are recorded; one that was already off is not
        // switched on by leaving the layout.
        for (MembroAcao nome : kDesligadas)
            if (QAction* a = janela->Acoes().*nome; a && a->isEnabled()) {
                a->setEnabled(false);
                desligadas << a;
            }
        if (GuiasCena* guias = janela->Guias())
            guias->Mostrar(false);
        if (Cena* cena = janela->CenaAtual())
            cena->DefinirCaixasParticulas(false);
        AtualizarLista();
    } else {
        // Full screen ends first, while the window still has the learner's layout; the usual
        // widgets return afterwards.
        TelaCheia(false);
        barraAula->hide();
        janela->removeToolBar(barraAula);
        doca->hide();
        janela->removeDockWidget(doca);
        for (QWidget* w : escondidos)
            w->show();
        escondidos.clear();
        janela->menuBar()->setVisible(menuVisivel);
        for (QAction* a : desligadas)
            a->setEnabled(true);
        desligadas.clear();
        // The guides come back only if their action is ticked and the window is in authoring mode,
        // whatever they showed before.
        if (GuiasCena* guias = janela->Guias())
            guias->Mostrar(janela->Acoes().exibirGuias->isChecked() && janela->Modo() == ModoAutoria);
        if (Cena* cena = janela->CenaAtual())
            cena->DefinirCaixasParticulas(true);
    }
    barra->DefinirSempreVisivel(ligar);
}

void ModoAula::TelaCheia(bool ligada)
{
    {
        const QSignalBlocker bloqueio(janela->Acoes().telaCheia);
        // Set even when the window is already in the wanted state, so the tick cannot drift from
        // it.
        janela->Acoes().telaCheia->setChecked(ligada);
    }
    if (ligada == janela->isFullScreen())
        return;
    if (ligada) {
        // Read before entering full screen, so that leaving returns to a maximised or a normal
        // window as it was.
        maximizada = janela->isMaximized();
        janela->showFullScreen();
    } else if (maximizada) {
        janela->showMaximized();
    } else {
        janela->showNormal();
    }
}

void ModoAula::IrPara(int i)
{
    ControladorProjeto* controlador = janela->Controlador();
    SessaoAluno* sessao = janela->Sessao();
    // Out of range rows are dropped silently: with 5 steps, 0 to 4 pass, while -1 and 5 do
    // nothing. Callers can therefore pass a neighbour's row unchecked.
    if (!controlador || !sessao || i < 0 || i >= controlador->Documento().NumeroPassos())
        return;
    // Read before the jump, so the jump itself cannot change the answer; a lesson that was playing
    // then gets one play/pause trigger.
    const bool tocava = controlador->EstadoReproducao() == ControladorProjeto::Tocando;
    sessao->IrPara(i);
    janela->AtualizarAcoes();
    if (tocava)
        janela->Acoes().playPause->trigger();
    AtualizarLista();
    barra->Atualizar();
}

// Brings the list in line with the lesson by touching only what differs, since the timer calls it
// repeatedly. A changed number of steps rebuilds it; otherwise just the altered texts are set.
void ModoAula::AtualizarLista()
{
    const Licao& licao = *janela->Documento();
    const QStringList rotulos = licao.RotulosTexto();
    // The steps a wrong answer can lead to are marked.
    std::vector<char> alvos = licao.AlvosDesvio();
    // Padded with zeros or cut to one entry per label, so the indexing below stays in range.
    alvos.resize(size_t(rotulos.size()), 0);
    if (lista->count() != rotulos.size())
        lista->clear();
    for (int i = 0; i < rotulos.size(); ++i) {
        // Row 2 labelled Girar reads "3. Girar", with the arrow after it when a wrong answer can
        // lead there.
        const QString texto = QStringLiteral("%1. %2%3").arg(i + 1).arg(rotulos[i]).arg(alvos[size_t(i)] ? QStringLiteral("  \u21ba") : QString());
        if (i >= lista->count())
            lista->addItem(texto);
        else if (lista->item(i)->text() != texto)
            lista->item(i)->setText(texto);
        lista->item(i)->setToolTip(alvos[size_t(i)] ? tr("Uma resposta errada pode levar a este passo") : QString());
    }
    const QSignalBlocker bloqueio(lista);
    lista->setCurrentRow(janela->Controlador()->Documento().IndicePassoAtual());
}
