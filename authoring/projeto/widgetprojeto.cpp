/*
 * Keeps the author's step panel in line with the lesson: the step list, the transition and
 * duration fields, and one timeline table per step, sometimes built only when first needed. The
 * lesson, tabelas, miniaturasPendentes and the list entries run in parallel, indexed by step, so
 * inserting or removing a step has to change all four. Showing a step applies the scene up to it
 * and then records that state; pending step pictures are drawn in small idle batches while that
 * record still holds. Handlers that edit open an Edicao, change the lesson, mark it modified and
 * refresh the widgets that depend on it.
 */
#include "authoring/projeto/widgetprojeto.h"

#include "authoring/comandos/comandomedido.h"
#include "authoring/projeto/widgetprojeto_comum.h"

#include "authoring/linhatempo/conjuntolinhatempo.h"
#include "authoring/linhatempo/linhatempo.h"
#include "authoring/linhatempo/marcadorlinhatempo.h"
#include "authoring/linhatempo/regualinhatempo.h"
#include "authoring/marcadores/formcontornoobjeto.h"
#include "authoring/marcadores/formescalaobjeto.h"
#include "authoring/marcadores/formpopupogre.h"
#include "authoring/marcadores/formpopupqt.h"
#include "authoring/marcadores/formrotacaoobjeto.h"
#include "authoring/marcadores/formskeletonobjeto.h"
#include "authoring/marcadores/formsomnarracao.h"
#include "authoring/marcadores/formsomobjeto.h"
#include "authoring/marcadores/formtranslacaocamera.h"
#include "authoring/marcadores/formtranslacaoobjeto.h"
#include "authoring/marcadores/formtransparenciaobjeto.h"
#include "authoring/projeto/formavaliacaopasso.h"
#include <QHBoxLayout>
#include <QPushButton>
#include "authoring/projeto/formlistaobjetostransicao.h"
#include "base/mensagens.h"
#include "playback/formrelatorio.h"
#include "playback/painelpopup.h"
#include "project/arquivoprojeto.h"
#include "project/estadonoinstante.h"
#include "project/marcador.h"
#include "project/marcadorespasso.h"
#include "project/passo.h"
#include "project/propriedades.h"
#include "project/transicao.h"
#include "scene/cameracena.h"
#include "scene/cena.h"
#include "scene/objetocena.h"
#include "scene/painelogreqt.h"
#include "scene/pivomanipulacao.h"

#include <OgreSceneNode.h>
#include <OgreStringConverter.h>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPointer>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <unordered_map>

using namespace projeto_comum;

// The lesson is reached through the controller, so without a controller licao is null too. That is
// why later methods test either pointer before using the lesson.
WidgetProjeto::WidgetProjeto(ControladorProjeto* controlador, Cena* cena, PainelOgreQt* painel, PainelPopup* popup,
                             QWidget* pai)
    : QWidget(pai), controlador(controlador), licao(controlador ? &controlador->Documento() : nullptr), cena(cena),
      painel(painel), popup(popup)
{
    setObjectName(QStringLiteral("WidgetProjeto"));
    pilha = new QUndoStack(this);
    pilha->setUndoLimit(100);
    // Undoing back to the saved lesson leaves nothing to save; scene edits alone change nothing saved.
    connect(pilha, &QUndoStack::indexChanged, this, [this] { licao->DefinirModificada(MudancasDesdeSalvo()); });
    // What changes the lesson outside an edit makes the last edit's picture of it old.
    if (licao)
        idOuvinteLicao = licao->Ouvir([this](Licao::Mudanca m, int) {
            // Modificada is left out because the undo handler above sets that flag itself:
            // counted, a plain undo or redo would look like a change made outside an edit.
            if (m != Licao::Mudanca::Modificada)
                ++avisosLicao;
        });
    // The history's bytes are bounded as well as its entries.
    connect(pilha, &QUndoStack::indexChanged, this, [this] { LimitarHistorico(*pilha, limiteBytesHistorico); });

    listaPassos = new QListWidget(this);
    listaPassos->setObjectName(QStringLiteral("listWidgetPassos"));
    listaPassos->setViewMode(QListView::IconMode);
    // Entries stand in step order: dragging them around would reorder nothing.
    listaPassos->setMovement(QListView::Static);
    listaPassos->setResizeMode(QListView::Adjust);
    listaPassos->setMaximumWidth(200);
    listaPassos->setIconSize(QSize(96, 84));
    listaPassos->setSpacing(12);
    listaPassos->setWordWrap(true);
    connect(listaPassos, &QListWidget::itemActivated, this, &WidgetProjeto::AtivaItem);
    connect(listaPassos, &QListWidget::itemClicked, this, &WidgetProjeto::AtivaItem);
    connect(listaPassos, &QListWidget::itemDoubleClicked, this, &WidgetProjeto::ListaPassos_itemDoubleClicked);
    // The list's current row is the step on show: keys that move the row show the step.
    connect(listaPassos, &QListWidget::currentRowChanged, this, [this](int linha) {
        // The row is -1 when the list has no current entry, and it equals the current index when
        // the step is already on show. Both are skipped, so the steps are applied again only for a
        // real move.
        const Licao* l = licao;
        if (l && linha >= 0 && linha < l->NumeroPassos() && linha != l->IndicePassoAtual()) {
            MostrarPasso(linha);
            AtualizarAcoes();
        }
    });

    configuracao = new QWidget(this);
    configuracao->setObjectName(QStringLiteral("widgetConfiguracaoPasso"));
    grupoTransicao = new QGroupBox(tr("Transição para o próximo passo"), configuracao);
    grupoTransicao->setObjectName(QStringLiteral("groupBoxTransicao"));
    grupoTransicao->setMinimumSize(100, 50);
    auto* layoutGrupo = new QVBoxLayout(grupoTransicao);
    radioNormal = new QRadioButton(tr("Normal"), grupoTransicao);
    radioNormal->setObjectName(QStringLiteral("radioButtonNormal"));
    radioCondicional = new QRadioButton(tr("Condicional"), grupoTransicao);
    radioCondicional->setObjectName(QStringLiteral("radioButtonCondicional"));
    radioFade = new QRadioButton(tr("Fade"), grupoTransicao);
    radioFade->setObjectName(QStringLiteral("radioButtonFade"));
    radioPergunta = new QRadioButton(tr("Pergunta"), grupoTransicao);
    radioPergunta->setObjectName(QStringLiteral("radioButtonPergunta"));
    botaoAvaliacao = new QPushButton(tr("Avaliação..."), grupoTransicao);
    // Starts disabled to match Normal, the choice checked below; the toggled handlers enable it
    // once Condicional or Pergunta is checked.
    botaoAvaliacao->setObjectName(QStringLiteral("pushButtonAvaliacao"));
    botaoAvaliacao->setToolTip(tr("O que uma resposta errada faz, tentativas, dica e pontos"));
    botaoAvaliacao->setEnabled(false);
    layoutGrupo->addWidget(radioNormal);
    layoutGrupo->addWidget(radioCondicional);
    layoutGrupo->addWidget(radioFade);
    // The dock is short: the settings button shares the last choice's row.
    auto* linhaPergunta = new QHBoxLayout;
    linhaPergunta->setContentsMargins(0, 0, 0, 0);
    linhaPergunta->addWidget(radioPergunta);
    linhaPergunta->addWidget(botaoAvaliacao, 1);
    layoutGrupo->addLayout(linhaPergunta);
    layoutGrupo->addStretch();
    // Only a step that asks has answers to weigh.
    for (QRadioButton* r : {radioCondicional, radioPergunta})
        connect(r, &QRadioButton::toggled, this,
                [this] { botaoAvaliacao->setEnabled(radioCondicional->isChecked() || radioPergunta->isChecked()); });
    connect(botaoAvaliacao, &QPushButton::clicked, this, &WidgetProjeto::EditarAvaliacao);
    connect(radioPergunta, &QRadioButton::clicked, this, &WidgetProjeto::RBtTransicaoPergunta_clicked);
    radioNormal->setChecked(true);
    // The handlers listen to clicked and not to toggled: MarcarTransicao checks these buttons from
    // code whenever a step is shown, and that must not count as the author editing the transition.
    connect(radioNormal, &QRadioButton::clicked, this, &WidgetProjeto::RBtTransicaoNormal_clicked);
    connect(radioCondicional, &QRadioButton::clicked, this, &WidgetProjeto::RBtTransicaoMesh_clicked);
    connect(radioFade, &QRadioButton::clicked, this, &WidgetProjeto::RBtTransicaoFade_clicked);
    rotuloDuracao = new QLabel(tr("Duração do passo"), configuracao);
    spinDuracao = new QDoubleSpinBox(configuracao);
    spinDuracao->setObjectName(QStringLiteral("doubleSpinBoxTempo"));
    spinDuracao->setDecimals(2);
    // With this minimum and two decimals the field cannot show every duration: 0 appears as 0.01
    // and 7.333 as 7.33. MudaValorDSpinDuracao relies on duracaoMostrada to keep such rounding out
    // of the step.
    spinDuracao->setRange(0.01, 100000);
    spinDuracao->setSingleStep(1);
    spinDuracao->setValue(10);
    // editingFinished comes on Enter or when the field loses focus, not on setValue, so showing
    // another step's duration does not run the handler. It can also come with nothing typed, which
    // the handler has to recognise.
    connect(spinDuracao, &QDoubleSpinBox::editingFinished, this, &WidgetProjeto::MudaValorDSpinDuracao);
    checkManterValores = new QCheckBox(tr("Manter valores"), configuracao);
    checkManterValores->setObjectName(QStringLiteral("checkBoxManterValores"));
    // The dock is 200 pixels high: tighter than designed, or the three choices are squeezed flat.
    layoutGrupo->setSpacing(2);
    layoutGrupo->setContentsMargins(6, 2, 6, 2);
    auto* layoutConfig = new QVBoxLayout(configuracao);
    layoutConfig->setSpacing(4);
    layoutConfig->setContentsMargins(4, 4, 4, 4);
    layoutConfig->addWidget(grupoTransicao);
    layoutConfig->addWidget(rotuloDuracao);
    layoutConfig->addWidget(spinDuracao);
    layoutConfig->addWidget(checkManterValores);

    paginas = new QStackedWidget(this);
    paginas->setObjectName(QStringLiteral("stackedWidgetLinhaTempo"));

    // A single shot of 0 ms fires when control returns to the event loop. Each batch starts the
    // timer again through AgendarMiniaturas if pictures are still pending, so input is handled
    // between batches.
    temporizadorMiniaturas = new QTimer(this);
    temporizadorMiniaturas->setSingleShot(true);
    temporizadorMiniaturas->setInterval(0);
    connect(temporizadorMiniaturas, &QTimer::timeout, this, &WidgetProjeto::DesenharMiniaturasPendentes);
    // Scrolling the list brings other pictures into view: they come first.
    connect(listaPassos->verticalScrollBar(), &QScrollBar::valueChanged, this, &WidgetProjeto::AgendarMiniaturas);

    // Made once and left hidden until a load needs it. DesenharMiniaturasPendentes tests its
    // visibility, so no pictures are drawn while it is up.
    carregamento = new QDialog(this, Qt::Dialog | Qt::FramelessWindowHint);
    carregamento->setObjectName(QStringLiteral("dialogCarregamento"));
    carregamento->setWindowModality(Qt::WindowModal);
    auto* layoutJanela = new QVBoxLayout(carregamento);
    layoutJanela->setContentsMargins(0, 0, 0, 0);
    auto* quadro = new QFrame(carregamento);
    quadro->setFrameShape(QFrame::StyledPanel);
    layoutJanela->addWidget(quadro);
    auto* layoutQuadro = new QVBoxLayout(quadro);
    QFont negrito = font();
    negrito.setBold(true);
    negrito.setPointSize(10);
    statusCarregamento = new QLabel(tr("Carregando."), quadro);
    statusCarregamento->setObjectName(QStringLiteral("labelStatus"));
    statusCarregamento->setAlignment(Qt::AlignCenter);
    statusCarregamento->setFont(negrito);
    imagemCarregamento = new QLabel(quadro);
    imagemCarregamento->setFixedSize(671, 180);
    imagemCarregamento->setScaledContents(true);
    imagemCarregamento->setPixmap(QPixmap(QStringLiteral(":/imagem_carregamento.png")));
    barraCarregamento = new QProgressBar(quadro);
    barraCarregamento->setObjectName(QStringLiteral("progressBar"));
    segundosCarregamento = new QLabel(tr("0 segundos"), quadro);
    segundosCarregamento->setObjectName(QStringLiteral("labelSegundos"));
    segundosCarregamento->setAlignment(Qt::AlignCenter);
    segundosCarregamento->setFont(negrito);
    layoutQuadro->addWidget(statusCarregamento);
    layoutQuadro->addWidget(imagemCarregamento, 0, Qt::AlignHCenter);
    layoutQuadro->addWidget(barraCarregamento);
    layoutQuadro->addWidget(segundosCarregamento);
    carregamento->resize(732, 393);

    formTransicao = new FormListaObjetosTransicao(this);
    formAvaliacao = new FormAvaliacaoPasso(this);
    // One dialog per marker kind, by timeline code, kept for the panel's whole life.
    dialogos = {
        {TipoLinhaTempo(Posicao), new FormTranslacaoObjeto(this)},
        {TipoLinhaTempo(Rotacao), new FormRotacaoObjeto(this)},
        {TipoLinhaTempo(Escala), new FormEscalaObjeto(this)},
        {TipoLinhaTempo(Transparencia), new FormTransparenciaObjeto(this)},
        {TipoLinhaTempo(Skeleton), new FormSkeletonObjeto(cena, this)},
        {TipoLinhaTempo(Camera), new FormTranslacaoCamera(this)},
        {TipoLinhaTempo(PopupOgre), new FormPopupOgre(this)},
        {TipoLinhaTempo(PopupQt), new FormPopupQt(this)},
        {TipoLinhaTempo(Contorno), new FormContornoObjeto(this)},
        {TipoLinhaTempo(SomNarracao), new FormSomNarracao(this)},
        {TipoLinhaTempo(SomObjeto), new FormSomObjeto(this)}};
}

WidgetProjeto::~WidgetProjeto()
{
    // The history is a child, destroyed after this object is no longer a panel: what it
    // says while clearing itself must reach no one (this panel, the window's menus).
    pilha->blockSignals(true);
    // The callback given to Ouvir captures this panel, while the lesson belongs to the controller
    // and may live longer. Left registered, it would be called on a destroyed object.
    if (licao)
        licao->DeixarDeOuvir(idOuvinteLicao);
}

// ---- tables and lookups

ConjuntoLinhaTempo* WidgetProjeto::TabelaPasso(int i)
{
    // Builds the table on first request, so a call can add a page to the stack. The result is null
    // for an index out of range or when no step is there to build from.
    if (i < 0 || i >= int(tabelas.size()))
        return nullptr;
    if (!tabelas[size_t(i)])
        CriarTabela(i);
    return tabelas[size_t(i)];
}

// Never builds a table: null means either a bad index or a step whose table has not been needed
// yet. Use it where an update matters only to a table that already exists, since one made later
// reads its content from the lesson.
ConjuntoLinhaTempo* WidgetProjeto::TabelaCriada(int i) const
{
    return i >= 0 && i < int(tabelas.size()) ? tabelas[size_t(i)] : nullptr;
}

// An opened lesson's tables are made from its steps the first time they are needed: a
// long procedure opens without building hundreds of timelines nobody looks at yet.
void WidgetProjeto::CriarTabela(int i)
{
    const Passo* passo = controlador ? licao->ObterPasso(i) : nullptr;
    if (!passo)
        return;
    auto* tabela = new ConjuntoLinhaTempo(RotuloPasso(i));
    tabela->DefinirWidgetProjeto(this);
    tabela->DefinirDuracao(passo->Duracao(), true, false);
    tabela->CarregarPasso(*licao, i);
    // Highlights may have been set before this table existed, so the names kept in destacados are
    // applied again here. The step's own line is left out even if its name matches.
    for (const std::string& nome : destacados)
        if (LinhaTempo* l = tabela->ProcurarLinha(nome); l && l != tabela->LinhaPasso())
            l->DefinirDestaque(true);
    // The table is stored at its step index but inserted at a page position, and the two differ as
    // soon as an earlier step has no table.
    tabelas[size_t(i)] = tabela;
    paginas->insertWidget(PosicaoPagina(i), tabela);
}

// The stack holds the tables made so far in step order.
int WidgetProjeto::PosicaoPagina(int i) const
{
    // Counts the tables before i, leaving out i itself. With tables made for steps 0 and 2 only,
    // step 3 goes to page 2, and step 1 goes to page 1, pushing step 2's page along.
    return int(std::count_if(tabelas.begin(), tabelas.begin() + i, [](const ConjuntoLinhaTempo* t) { return t; }));
}

// For reading or updating without side effects; TabelaAtual is the counterpart that builds the
// table when it is missing.
ConjuntoLinhaTempo* WidgetProjeto::TabelaAtualCriada() const
{
    return controlador ? TabelaCriada(licao->IndicePassoAtual()) : nullptr;
}

ConjuntoLinhaTempo* WidgetProjeto::TabelaAtual()
{
    return controlador ? TabelaPasso(licao->IndicePassoAtual()) : nullptr;
}

// Answers 0 when there is no controller or no current step, so callers need not test for an empty
// lesson first.
double WidgetProjeto::DuracaoPassoAtual() const
{
    return controlador && licao->PassoAtual() ? licao->PassoAtual()->Duracao() : 0.0;
}

FormMarcador* WidgetProjeto::Formulario(int codigo) const
{
    // find is used because operator[] would add an empty entry for an unknown code; such a code
    // gives null instead.
    const auto it = dialogos.find(codigo);
    return it == dialogos.end() ? nullptr : it->second;
}

DialogoMarcador* WidgetProjeto::Dialogo(int codigo) { return Formulario(codigo); }

void WidgetProjeto::AtualizarAcoes()
{
    if (aoAtualizarAcoes)
        aoAtualizarAcoes();
}

bool WidgetProjeto::MarcadorSelecionado() const
{
    // A table not built yet cannot hold a selected marker, so there is no need to build one just
    // to answer.
    if (const ConjuntoLinhaTempo* t = TabelaAtualCriada())
        for (const LinhaTempo* l : t->Linhas(true))
            if (l->MarcadorSelecionado())
                return true;
    return false;
}

QStringList WidgetProjeto::Rotulos() const { return licao ? licao->RotulosTexto() : QStringList(); }

void WidgetProjeto::MarcarTransicao(int tipo)
{
    // setChecked emits toggled but not clicked: the settings button follows the choice while no
    // edit handler runs. A kind not listed here leaves the buttons as they were.
    if (tipo == TransicaoCondicional)
        radioCondicional->setChecked(true);
    else if (tipo == TransicaoFade)
        radioFade->setChecked(true);
    else if (tipo == TransicaoNormal)
        radioNormal->setChecked(true);
    else if (tipo == TransicaoPergunta)
        radioPergunta->setChecked(true);
}

int WidgetProjeto::TransicaoMarcada() const
{
    if (radioNormal->isChecked())
        return TransicaoNormal;
    if (radioFade->isChecked())
        return TransicaoFade;
    if (radioCondicional->isChecked())
        return TransicaoCondicional;
    if (radioPergunta->isChecked())
        return TransicaoPergunta;
    // Reached only if no button is checked; callers must not take this for a choice made by the
    // author.
    return 0;
}

// ---- steps

void WidgetProjeto::MarcarAlvosDesvio()
{
    std::vector<char> alvos = licao->AlvosDesvio();
    // The vector is fitted to the list's length, padded with 0, so the loop can index it by row
    // even if the lesson and the list differ in length for a moment.
    alvos.resize(size_t(listaPassos->count()), 0);
    for (int i = 0; i < listaPassos->count(); ++i) {
        QListWidgetItem* item = listaPassos->item(i);
        const QString rotulo = Latin1(RotuloPasso(i));
        item->setToolTip(alvos[size_t(i)] ? rotulo + QLatin1Char('\n') + tr("Uma resposta errada pode levar a este passo")
                                          : rotulo);
        // An empty QBrush clears a colour set earlier, so a step that is no longer a target goes
        // back to the list's normal text colour.
        item->setForeground(alvos[size_t(i)] ? QBrush(QColor(0xb3, 0x5c, 0x00)) : QBrush());
    }
}

void WidgetProjeto::MostrarPasso(int n)
{
    if (!controlador || licao->NumeroPassos() == 0)
        return;
    MarcarAlvosDesvio();
    // An index out of range means the current step, so MostrarPasso(-1) applies and shows it
    // again, as MudaValorDSpinDuracao does after changing a duration.
    if (n < 0 || n >= licao->NumeroPassos())
        n = licao->IndicePassoAtual();
    // Applying the steps must come first: the record taken next describes the scene as it is now,
    // and the duration below is read from PassoAtual, which has to be step n by then.
    AplicarAte(n);
    MarcarCenaAplicada();
    AgendarMiniaturas();
    DefinirLinhaAtual(n);
    // TabelaPasso builds the table if this is the first time the step is shown, so the page exists
    // before the stack switches to it.
    paginas->setCurrentWidget(TabelaPasso(n));
    if (const Transicao* t = licao->ObterTransicao(n))
        MarcarTransicao(t->Tipo());
    MostrarDuracao(licao->PassoAtual()->Duracao());
    linhaTempoEditada = false;
}

void WidgetProjeto::MostrarDuracao(double duracao)
{
    spinDuracao->setValue(duracao);
    // Reads the value back from the field, not from the argument, to keep the rounded one: for
    // 7.333 it stores 7.33, which is what an untouched field will report later.
    duracaoMostrada = spinDuracao->value();
}

void WidgetProjeto::DefinirLinhaAtual(int linha)
{
    // Without the blocker currentRowChanged would call MostrarPasso from inside the code that is
    // already showing or inserting a step.
    const QSignalBlocker bloqueio(listaPassos);
    listaPassos->setCurrentRow(linha);
}

// Brings the widgets to step i without applying anything to the scene, unlike MostrarPasso.
// Playback uses it with -1 for the current step, because the running scene must not be reset.
void WidgetProjeto::AtualizarPainelPasso(int i)
{
    if (!controlador || licao->NumeroPassos() == 0)
        return;
    if (i < 0 || i >= licao->NumeroPassos())
        i = licao->IndicePassoAtual();
    paginas->setCurrentWidget(TabelaPasso(i));
    if (const Transicao* t = licao->ObterTransicao(i))
        MarcarTransicao(t->Tipo());
    MostrarDuracao(licao->ObterPasso(i)->Duracao());
    DefinirLinhaAtual(i);
}

void WidgetProjeto::NomearPasso(const std::string& rotulo, int indice, bool renumerar)
{
    if (!controlador)
        return;
    // The bound is the list's length, not the lesson's, because the label is written to a list
    // entry as well; an index outside it falls back to the current step.
    if (indice < 0 || indice >= listaPassos->count())
        indice = licao->IndicePassoAtual();
    QListWidgetItem* item = listaPassos->item(indice);
    if (!item)
        return;
    const QString texto = Latin1(rotulo);
    licao->DefinirRotulo(indice, rotulo);
    RotularItem(item, indice, texto);
    // Only a table already built needs its header changed; one built later takes the label from
    // RotuloPasso. The table takes ownership of the new item.
    if (ConjuntoLinhaTempo* t = TabelaCriada(indice))
        t->setVerticalHeaderItem(0, new QTableWidgetItem(texto));
    // Later steps keep their labels but go through RotularItem again with their present index. The
    // inner calls pass false, so each later step is handled once and the recursion stays one level
    // deep.
    if (renumerar)
        for (int j = indice + 1; j < listaPassos->count(); ++j)
            NomearPasso(RotuloPasso(j), j, false);
    licao->DefinirModificada(true);
}

std::string WidgetProjeto::RotuloPasso(int indice) const
{
    // Needs a list entry as well as a lesson. A step from InserirPassoCarregado therefore gives an
    // empty label here until its entry has joined the list.
    return licao && listaPassos->item(indice) ? licao->Rotulo(indice) : std::string();
}

QIcon WidgetProjeto::Miniatura() const
{
    // painel must not be null: both callers test it first. The square capture is then stretched to
    // the icon size, so 128x128 becomes 96x84 with its proportions changed.
    const QPixmap imagem = painel->CapturarImagem(128, 128);
    return QIcon(imagem.scaled(listaPassos->iconSize(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void WidgetProjeto::AtualizarMiniatura()
{
    QListWidgetItem* item = listaPassos->currentItem();
    if (!item || !painel)
        return;
    // The picture is taken from the scene as it stands but given to the list's current row, so the
    // two must be on the same step. Clearing the pending mark below stops the timer from drawing
    // it again.
    item->setIcon(Miniatura());
    if (const int i = listaPassos->row(item); i >= 0 && i < int(miniaturasPendentes.size()))
        miniaturasPendentes[size_t(i)] = false;
}

// Every step up to n in turn: the scene shows step n frozen at its start.
void WidgetProjeto::AplicarAte(int n)
{
    controlador->AplicarAte(n, Exclusivos(), ChaveEdicoes());
}

std::uint64_t WidgetProjeto::ChaveEdicoes() const
{
    // Scene edits and undo move the history; every lesson edit marks the document.
    const std::uint64_t geracao = geracaoEdicoes ? std::uint64_t(std::uint32_t(geracaoEdicoes())) : 0;
    // The parts sit in separate bits: generation 3, index 5 and count 7 give 0x300050007. The undo
    // limit of 100 keeps index and count well inside 16 bits each, and the casts to 32 bits keep a
    // negative generation from spreading its sign into the upper half.
    return (geracao << 32) ^ (std::uint64_t(std::uint32_t(pilha->index())) << 16) ^ std::uint64_t(pilha->count());
}

void WidgetProjeto::MarcarCenaAplicada()
{
    // Call this right after applying steps, before anything else can move the scene: whatever is
    // recorded here counts as the untouched state that CenaComoAplicada compares with.
    cenaAplicada.valida = controlador != nullptr;
    cenaAplicada.edicoes = geracaoEdicoes ? geracaoEdicoes() : 0;
    cenaAplicada.execucoes = controlador ? controlador->Execucoes() : 0;
    cenaAplicada.passo = controlador ? licao->IndicePassoAtual() : -1;
}

// True while nothing has moved the scene since its step was applied whole, so applying
// the steps again brings back exactly what the author sees.
bool WidgetProjeto::CenaComoAplicada() const
{
    // All the conditions are needed: playback can move the scene without an edit, an edit can move
    // it within the same step, and another run of the steps can leave it elsewhere.
    return cenaAplicada.valida && controlador && controlador->EstadoReproducao() == ControladorProjeto::Parado &&
           cenaAplicada.passo == licao->IndicePassoAtual() &&
           cenaAplicada.execucoes == controlador->Execucoes() &&
           cenaAplicada.edicoes == (geracaoEdicoes ? geracaoEdicoes() : 0);
}

int WidgetProjeto::MiniaturasPendentes() const
{
    return int(std::count(miniaturasPendentes.begin(), miniaturasPendentes.end(), true));
}

void WidgetProjeto::AgendarMiniaturas()
{
    // The timer is left alone if already running, so many calls in a row, as while scrolling, lead
    // to one batch.
    if (MiniaturasPendentes() > 0 && !temporizadorMiniaturas->isActive())
        temporizadorMiniaturas->start();
}

// A few pictures at a time, so the window keeps answering between them: each step drawn
// is shown as the scene would show it, then the current step again.
void WidgetProjeto::DesenharMiniaturasPendentes()
{
    constexpr int kLote = 4;
    // Drawing applies other steps to the real scene and then the current one again. That would
    // throw away anything moved since the step was shown, and would disturb playback or an open
    // dialog, so the batch is dropped and the marks stay pending.
    if (!painel || !controlador || !CenaComoAplicada() || QApplication::activeModalWidget() ||
        carregamento->isVisible())
        return;  // showing a step again resumes them
    const int n = std::min(licao->NumeroPassos(), int(miniaturasPendentes.size()));
    std::vector<int> lote;
    const QRect vista = listaPassos->viewport()->rect();
    // Entries in view are taken first, up to four. With ten pending and three of them in view, the
    // batches are three, then four, then three, if the list is not scrolled meanwhile.
    for (int i = 0; i < n && int(lote.size()) < kLote; ++i)
        if (miniaturasPendentes[size_t(i)] && listaPassos->visualItemRect(listaPassos->item(i)).intersects(vista))
            lote.push_back(i);
    // None in view: the first ones in step order.
    if (lote.empty())
        for (int i = 0; i < n && int(lote.size()) < kLote; ++i)
            if (miniaturasPendentes[size_t(i)])
                lote.push_back(i);
    if (lote.empty())
        return;
    // Kept before the loop because AplicarAte changes the current step; without it there would be
    // no way back to the step the author was on.
    const int atual = licao->IndicePassoAtual();
    for (const int i : lote) {
        AplicarAte(i);
        listaPassos->item(i)->setIcon(Miniatura());
        miniaturasPendentes[size_t(i)] = false;
    }
    AplicarAte(atual);
    // The loop ran the steps again, so the old record no longer fits. Without a new one the next
    // batch could take the scene for changed and stop.
    MarcarCenaAplicada();
    AgendarMiniaturas();
}

QListWidgetItem* WidgetProjeto::NovoItemPasso(int indice, const QString& icone)
{
    QListWidgetItem* item = ItemPasso(QIcon(icone));
    // The list owns the entry from here on; the pointer returned is for use, not for deleting.
    listaPassos->insertItem(indice, item);
    return item;
}

// A step read from a file: its table and picture come later, its entry joins the list
// with the others once all are read (the list lays itself out once, not once per step).
Passo* WidgetProjeto::InserirPassoCarregado(int indice, const std::string& rotulo, double duracao, int tipo,
                                            std::vector<QListWidgetItem*>& itens)
{
    Passo* passo = licao->InserirPasso(indice, duracao, tipo);
    if (!passo)
        return nullptr;
    static const QIcon vazio(QStringLiteral(":/nada.png"));
    // The null table and the pending mark go in at the same index as the step, which keeps the
    // sequences aligned; TabelaPasso and the picture timer fill them in later.
    tabelas.insert(tabelas.begin() + indice, nullptr);
    miniaturasPendentes.insert(miniaturasPendentes.begin() + indice, true);
    QListWidgetItem* item = ItemPasso(vazio);
    // The label is set on the lesson directly because NomearPasso works through list entries, and
    // this one is not in the list yet.
    licao->DefinirRotulo(indice, rotulo);
    RotularItem(item, indice, Latin1(rotulo));
    // The position is capped at the number of entries gathered so far: index 5 with three entries
    // puts the new one at the end, as number 3.
    itens.insert(itens.begin() + std::min<size_t>(size_t(indice), itens.size()), item);
    return passo;
}

void WidgetProjeto::RemoverPassoDasListas(int indice)
{
    // Taking an entry out can move the list's current row and show another step halfway through
    // the removal, so callers block the list's signals first. takeItem gives up ownership, hence
    // the delete.
    delete listaPassos->takeItem(indice);
    licao->RemoverPasso(indice);
    if (indice >= 0 && indice < int(miniaturasPendentes.size()))
        miniaturasPendentes.erase(miniaturasPendentes.begin() + indice);
    if (indice >= 0 && indice < int(tabelas.size())) {
        ConjuntoLinhaTempo* t = tabelas[size_t(indice)];
        tabelas.erase(tabelas.begin() + indice);
        // A step never shown may have no table. removeWidget only takes the page out of the stack,
        // so the table is deleted separately.
        if (t) {
            paginas->removeWidget(t);
            delete t;
        }
    }
}

void WidgetProjeto::LimparProjeto()
{
    // The selection goes first, while the objects it refers to are still in the scene.
    if (pivo)
        pivo->LimparSelecao(true, true);
    if (controlador) {
        // No step is shown on the way: each would apply every step before it again.
        const QSignalBlocker bloqueio(listaPassos);
        // Goes from last to first so that the indexes still to be visited do not shift as steps
        // are removed.
        for (int i = licao->NumeroPassos() - 1; i >= 0; --i)
            RemoverPassoDasListas(i);
    }
    if (cena)
        for (int tipo : {ObjetoCena::Mesh, ObjetoCena::Grupo, ObjetoCena::Particula})
            cena->RemoverObjetosDoTipo(tipo);
    // The text panel and window belong to the project: storing an initial state reads them.
    if (popup)
        popup->Reiniciar();
    // A negative value stands for no minimum grade, as MudarNotaMinima also reads it.
    licao->DefinirNotaMinima(-1);
    // Comes last, so that emptying the project does not itself leave something to save.
    licao->DefinirModificada(false);
}

Passo* WidgetProjeto::InserirPassoPainel(int indice, const std::string& rotulo, double duracao, int tipo,
                                         bool usarAnterior, const QString& icone)
{
    const Edicao edicao(this, tr("inserir passo"));
    if (!controlador)
        return nullptr;
    Passo* passo = licao->InserirPasso(indice, duracao, tipo);
    if (!passo)
        return nullptr;
    auto* tabela = new ConjuntoLinhaTempo(rotulo);
    tabela->DefinirWidgetProjeto(this);
    tabela->DefinirDuracao(duracao, true, false);
    tabelas.insert(tabelas.begin() + indice, tabela);
    // Not marked pending: the step keeps the given icon, or gets its picture at once below when it
    // starts from the previous scene.
    miniaturasPendentes.insert(miniaturasPendentes.begin() + indice, false);
    // The entry must be in the list before the row is made current and before NomearPasso, which
    // does nothing to an index without an entry.
    NovoItemPasso(indice, icone);
    DefinirLinhaAtual(indice);
    controlador->IrParaPasso(indice, true, true, true);
    // The position is worked out after tabelas has grown; later tables have already shifted by one
    // and only those before indice are counted.
    paginas->insertWidget(PosicaoPagina(indice), tabela);
    paginas->setCurrentWidget(tabela);
    NomearPasso(rotulo, indice, true);
    if (usarAnterior) {
        // This changes what the step starts from, so the step is entered a second time before its
        // picture is taken; otherwise the picture would show the scene from before the change.
        UsarCenarioFinalAnterior(indice);
        controlador->IrParaPasso(indice, true, true, true);
        AtualizarMiniatura();
    }
    // The configuration shows the step that is now current.
    AtualizarPainelPasso(indice);
    licao->DefinirModificada(true);
    return passo;
}

Passo* WidgetProjeto::AdicionarPasso(int indice, const std::string& rotulo, const QString& icone)
{
    // Normal until the author chooses: a copied "Condicional" would have no answer parts,
    // and no click could ever end the step.
    return InserirPassoPainel(indice, rotulo, spinDuracao->value(), TransicaoNormal, true, icone);
}

void WidgetProjeto::RemoverPassoPainel(int indice, bool interativo)
{
    const Edicao edicao(this, tr("remover passo"));
    // An author may not remove the only step; a call that is not interactive may leave the lesson
    // empty.
    if (!controlador || (interativo && licao->NumeroPassos() < 2))
        return;
    if (indice < 1 || indice >= licao->NumeroPassos())
        indice = licao->IndicePassoAtual();
    // With no current step the index taken above can itself be out of range, so it is tested
    // again.
    if (indice < 0 || indice >= licao->NumeroPassos())
        return;
    {
        // The list's current row moving meanwhile shows no step: the step to show is chosen below.
        const QSignalBlocker bloqueio(listaPassos);
        RemoverPassoDasListas(indice);
    }
    // The step that takes its place is the current one (shown as it is until a step is shown).
    if (!licao->PassoAtual() && licao->NumeroPassos() > 0) {
        // Removing step 3 of four leaves indexes 0 to 2, so min(3, 2) makes step 2 current;
        // removing an earlier one keeps the same index, now held by the step that followed.
        licao->DefinirPassoAtual(std::min(indice, licao->NumeroPassos() - 1));
        DefinirLinhaAtual(licao->IndicePassoAtual());
    }
    if (interativo) {
        // Removing step 2 shows step 1 and labels again from 1 onwards. Removing step 0 passes -1,
        // which shows the current step, and k is held at 0.
        MostrarPasso(indice - 1);
        const int k = std::max(0, indice - 1);
        NomearPasso(RotuloPasso(k), k, true);
    }
    licao->DefinirModificada(true);
}

void WidgetProjeto::AtivaItem(QListWidgetItem*)
{
    // Unlike currentRowChanged, this also runs for the row already current, so clicking the step
    // on show applies it again.
    MostrarPasso(listaPassos->currentRow());
    AtualizarAcoes();
}

void WidgetProjeto::ListaPassos_itemDoubleClicked(QListWidgetItem*)
{
    bool ok = false;
    const QString texto = Mensagens::Texto(this, tr("Nome do passo"), tr("Novo nome:"),
                                           Latin1(RotuloPasso(listaPassos->currentRow())), &ok);
    if (!ok || texto.isEmpty())
        return;
    // The label goes into the project file as 8-bit text.
    if (QString::fromLatin1(texto.toLatin1()) != texto) {
        // toLatin1 puts another character in place of one it cannot hold, so the round trip
        // differs: "Ação" passes and "Ω" is refused.
        Mensagens::Aviso(tr("Nome do passo"), tr("O nome tem caracteres que o projeto não guarda."));
        return;
    }
    // Opened after the dialog and its checks, so a cancelled or refused name starts no edit.
    const Edicao edicao(this, tr("renomear passo"));
    NomearPasso(Bytes(texto), listaPassos->currentRow(), false);
}

void WidgetProjeto::MudaValorDSpinDuracao()
{
    const Edicao edicao(this, tr("mudar duração"));
    if (!controlador || !licao->PassoAtual())
        return;
    Passo* passo = licao->PassoAtual();
    const double valor = spinDuracao->value();
    // Only a typed change: leaving the field must not round a duration it cannot show
    // (7.333 shows as 7.33; a missing one, read as 0, as 0.01).
    if (valor == duracaoMostrada)
        return;
    // Updated before the next test, so that a later loss of focus with the same value stops at the
    // check above.
    duracaoMostrada = valor;
    // The step keeps single precision: compare what it would store.
    if (double(float(valor)) == passo->Duracao())
        return;
    // A typed 0.1 is stored as about 0.100000001, which is why the test above rounds first. The
    // step changes before the table and the scene, since MostrarPasso reads the duration back from
    // it.
    passo->DefinirDuracao(valor);
    if (ConjuntoLinhaTempo* t = TabelaAtual())
        t->DefinirDuracao(valor, checkManterValores->isChecked(), true);
    MostrarPasso(-1);
    licao->DefinirModificada(true);
}

void WidgetProjeto::RBtTransicaoNormal_clicked()
{
    const Edicao edicao(this, tr("mudar transição"));
    if (!controlador || !licao->PassoAtual())
        return;
    licao->ObterTransicao(licao->IndicePassoAtual())->DefinirTipo(TransicaoNormal);
    licao->DefinirModificada(true);
}

void WidgetProjeto::RBtTransicaoFade_clicked()
{
    const Edicao edicao(this, tr("mudar transição"));
    if (!controlador || !licao->PassoAtual())
        return;
    const int a = licao->IndicePassoAtual();
    Transicao* t = licao->ObterTransicao(a);
    const double d = licao->ObterPasso(a)->Duracao();
    // The last step has no next one and counts as 0 here, so a fade is refused there with the
    // message about the following step. If both durations are short, the message names this step.
    const double c = a + 1 < licao->NumeroPassos() ? licao->ObterPasso(a + 1)->Duracao() : 0.0;
    if (d >= 1.5 && c >= 1.5) {
        t->DefinirTipo(TransicaoFade);
        controlador->IrParaPasso(a, true, true, true);
        licao->DefinirModificada(true);
        return;
    }
    Mensagens::Informacao(tr("Transição Fade"),
                          tr("Não é possível colocar este tipo de transição.\n") +
                              (d < 1.5 ? tr("O tempo de duração deste passo deve ser maior que 1.5 segundos.")
                                       : tr("O tempo de duração do passo seguinte deve ser maior que 1.5 segundos.")));
    // The click has already checked Fade, so the button of the kind still stored is checked again.
    MarcarTransicao(t->Tipo());
}

void WidgetProjeto::EscolherNaCena()
{
    if (!painel)
        return;
    // The rest of the window waits while the view answers the dialog.
    QMainWindow* janela = qobject_cast<QMainWindow*>(painel->window());
    // QPointer, because the nested event loop below can destroy a widget before it is enabled
    // again.
    std::vector<QPointer<QWidget>> desligados;
    if (janela)
        for (QWidget* w : janela->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (w != janela->centralWidget() && w != janela->statusBar() && w->isEnabled() && !w->isWindow()) {
                // Only widgets that were enabled are switched off and remembered, so one that was
                // disabled before stays so afterwards. The view's central widget, the status bar
                // and separate windows are left working.
                w->setEnabled(false);
                desligados.emplace_back(w);
            }
    if (janela)
        janela->statusBar()->showMessage(
            tr("Clique na peça que o aluno deve escolher (Ctrl+clique: várias; Esc ou Enter: voltar)."));
    QEventLoop espera;
    painel->DefinirEscolhaNaCena([this, &espera](ObjetoCena* objeto, bool ctrl, bool cancelado) {
        if (objeto)
            formTransicao->Alternar(objeto->Nome());
        // A plain click toggles the object, if one was hit, and ends the wait. Ctrl+click toggles
        // and keeps waiting for more; cancelling ends it either way.
        if (cancelado || !ctrl)
            espera.quit();
    });
    painel->setFocus();
    espera.exec();
    // The callback refers to the local event loop, so it must be removed before this method
    // returns.
    painel->DefinirEscolhaNaCena({});
    for (const QPointer<QWidget>& w : desligados)
        if (w)
            w->setEnabled(true);
    if (janela)
        janela->statusBar()->clearMessage();
}

void WidgetProjeto::RBtTransicaoMesh_clicked()
{
    const Edicao edicao(this, tr("mudar transição"));
    if (!controlador || !licao->PassoAtual() || !cena)
        return;
    Transicao* t = licao->ObterTransicao(licao->IndicePassoAtual());
    // The list is filled from the scene first, since the step's present answer can only be ticked
    // among entries that exist.
    formTransicao->PreencherObjetos(*cena);
    formTransicao->SelecionarObjetos(t->Objetos());
    t->DefinirTipo(TransicaoCondicional);
    // The kind changed already: the project has to be saved again either way.
    licao->DefinirModificada(true);
    // The ticked parts are outlined in the view while the dialog is open.
    if (pivo) {
        formTransicao->DefinirAoMudar([this](const std::vector<std::string>& nomes) { pivo->DestacarTambem(nomes); });
        pivo->DestacarTambem(formTransicao->Marcados());
    }
    int resultado = QDialog::Rejected;
    // Choosing in the scene closes the dialog with its own result code; it opens again afterwards
    // with the parts toggled meanwhile, until the author accepts or cancels.
    while ((resultado = formTransicao->exec()) == FormListaObjetosTransicao::kEscolherNaCena)
        EscolherNaCena();
    formTransicao->DefinirAoMudar({});
    if (pivo)
        pivo->DestacarTambem({});
    // Cancelling keeps the new kind but leaves the earlier answer parts untouched.
    if (resultado != QDialog::Accepted)
        return;
    std::string texto;
    // Names are joined with "**" between them and none at the ends: "a" and "b" become "a**b".
    for (const std::string& n : formTransicao->ObjetosSelecionados())
        texto += (texto.empty() ? "" : "**") + n;
    // The chosen parts replace the answer (they start from it): added, each came twice.
    t->LimparObjetos();
    t->TextoParaObjetos(texto);
}

void WidgetProjeto::RBtTransicaoPergunta_clicked()
{
    const Edicao edicao(this, tr("mudar transição"));
    if (!controlador || !licao->PassoAtual())
        return;
    Transicao* t = licao->ObterTransicao(licao->IndicePassoAtual());
    // Clicking the choice already made changes nothing and opens no dialog; the settings button
    // serves for that.
    if (t->Tipo() == TransicaoPergunta)
        return;
    t->DefinirTipo(TransicaoPergunta);
    licao->DefinirModificada(true);
    // A question needs its words: the dialog asks for them at once.
    EditarAvaliacao();
}

void WidgetProjeto::EditarAvaliacao()
{
    if (!controlador || !licao->PassoAtual())
        return;
    const int i = licao->IndicePassoAtual();
    const Transicao* t = licao->ObterTransicao(i);
    // The button's state is no guarantee here: a kind without a question has nothing to weigh, so
    // the dialog does not open.
    if (!t->Pergunta())
        return;
    formAvaliacao->Carregar(t->Avaliar(), t->Tipo() == TransicaoPergunta, licao->RotulosTexto(), i);
    // The index was taken before the dialog ran, so the result goes to the step it was opened for.
    // No edit is started on cancel.
    if (formAvaliacao->exec() == QDialog::Accepted)
        MudarAvaliacao(i, formAvaliacao->Resultado());
}

void WidgetProjeto::MudarAvaliacao(int i, const Avaliacao& a)
{
    const Edicao edicao(this, tr("mudar avaliação"));
    Transicao* t = licao && i >= 0 && i < licao->NumeroPassos() ? licao->ObterTransicao(i) : nullptr;
    // Accepting the dialog without changes leaves the lesson unmodified.
    if (!t || t->Avaliar() == a)
        return;
    t->Avaliar() = a;
    licao->DefinirModificada(true);
    // A wrong answer may now lead to a different step, so the colours and tooltips of the whole
    // list are worked out again.
    MarcarAlvosDesvio();
}

void WidgetProjeto::MudarNotaMinima(double nota)
{
    const Edicao edicao(this, tr("mudar nota mínima"));
    // Negative values all mean no minimum, so going from -1 to -5 is no change, and neither is 6
    // to 6; going from 6 to -1 removes the minimum and is stored.
    if (!licao || (nota < 0 && licao->NotaMinima() < 0) || nota == licao->NotaMinima())
        return;
    licao->DefinirNotaMinima(nota);
    licao->DefinirModificada(true);
}
