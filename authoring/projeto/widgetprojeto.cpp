#include "authoring/projeto/widgetprojeto.h"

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
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {
const std::string S = "\xA8\xA8";

QString Latin1(const std::string& s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }
std::string Bytes(const QString& s) { return s.toLatin1().toStdString(); }

QListWidgetItem* ItemPasso(const QIcon& icone)
{
    auto* item = new QListWidgetItem(icone, QString());
    item->setTextAlignment(Qt::AlignHCenter);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

void RotularItem(QListWidgetItem* item, int indice, const QString& texto)
{
    item->setText(QString::number(indice + 1) + QLatin1Char('-') + texto);
    item->setToolTip(texto);
}

bool ObjetoDoProjeto(const ObjetoCena* o)
{
    return o->Tipo() == ObjetoCena::Mesh || o->Tipo() == ObjetoCena::Grupo || o->Tipo() == ObjetoCena::Particula;
}

std::string PalavraPosicao(int tipo)
{
    switch (tipo) {
    case 2: return "CENTRO";
    case 3: return "DIREITA_CIMA";
    case 4: return "ESQUERDA_BAIXO";
    case 5: return "DIREITA_BAIXO";
    default: return "ESQUERDA_CIMA";
    }
}

double Tempo(const std::string& props, const char* chave) { return Propriedades::LerReal(Propriedades::ObterValor(props, chave)); }

// The pieces of a keyframe list, reversed and joined again.
std::string Invertida(const std::string& lista)
{
    std::vector<std::string> pecas = Propriedades::Dividir(lista, "*");
    std::reverse(pecas.begin(), pecas.end());
    std::string r;
    for (size_t i = 0; i < pecas.size(); ++i)
        r += (i ? "**" : "") + pecas[i];
    return r;
}
} // namespace

WidgetProjeto::WidgetProjeto(ControladorProjeto* controlador, Cena* cena, PainelOgreQt* painel, PainelPopup* popup,
                             QWidget* pai)
    : QWidget(pai), controlador(controlador), cena(cena), painel(painel), popup(popup)
{
    setObjectName(QStringLiteral("WidgetProjeto"));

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
        const ControladorProjeto* c = this->controlador;
        if (c && linha >= 0 && linha < c->NumeroPassos() && linha != c->IndicePassoAtual()) {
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
    layoutGrupo->addWidget(radioNormal);
    layoutGrupo->addWidget(radioCondicional);
    layoutGrupo->addWidget(radioFade);
    layoutGrupo->addStretch();
    radioNormal->setChecked(true);
    connect(radioNormal, &QRadioButton::clicked, this, &WidgetProjeto::RBtTransicaoNormal_clicked);
    connect(radioCondicional, &QRadioButton::clicked, this, &WidgetProjeto::RBtTransicaoMesh_clicked);
    connect(radioFade, &QRadioButton::clicked, this, &WidgetProjeto::RBtTransicaoFade_clicked);
    rotuloDuracao = new QLabel(tr("Duração do passo"), configuracao);
    spinDuracao = new QDoubleSpinBox(configuracao);
    spinDuracao->setObjectName(QStringLiteral("doubleSpinBoxTempo"));
    spinDuracao->setDecimals(2);
    spinDuracao->setRange(0.01, 100000);
    spinDuracao->setSingleStep(1);
    spinDuracao->setValue(10);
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

    temporizadorMiniaturas = new QTimer(this);
    temporizadorMiniaturas->setSingleShot(true);
    temporizadorMiniaturas->setInterval(0);
    connect(temporizadorMiniaturas, &QTimer::timeout, this, &WidgetProjeto::DesenharMiniaturasPendentes);
    // Scrolling the list brings other pictures into view: they come first.
    connect(listaPassos->verticalScrollBar(), &QScrollBar::valueChanged, this, &WidgetProjeto::AgendarMiniaturas);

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
    // One dialog per marker kind, by timeline code, kept for the panel's whole life.
    dialogos = {{1, new FormTranslacaoObjeto(this)},   {2, new FormRotacaoObjeto(this)},
                {3, new FormEscalaObjeto(this)},       {4, new FormTransparenciaObjeto(this)},
                {5, new FormSkeletonObjeto(cena, this)}, {6, new FormTranslacaoCamera(this)},
                {9, new FormPopupOgre(this)},          {10, new FormPopupQt(this)},
                {11, new FormContornoObjeto(this)},    {12, new FormSomNarracao(this)},
                {13, new FormSomObjeto(this)}};
    formRelatorio = new FormRelatorio(
        controlador, [this] { return Rotulos(); }, [this] { return Latin1(nomeProjeto); }, this);
}

WidgetProjeto::~WidgetProjeto() = default;

// ---- tables and lookups

ConjuntoLinhaTempo* WidgetProjeto::TabelaPasso(int i)
{
    if (i < 0 || i >= int(tabelas.size()))
        return nullptr;
    if (!tabelas[size_t(i)])
        CriarTabela(i);
    return tabelas[size_t(i)];
}

ConjuntoLinhaTempo* WidgetProjeto::TabelaCriada(int i) const
{
    return i >= 0 && i < int(tabelas.size()) ? tabelas[size_t(i)] : nullptr;
}

// An opened lesson's tables are made from its steps the first time they are needed: a
// long procedure opens without building hundreds of timelines nobody looks at yet.
void WidgetProjeto::CriarTabela(int i)
{
    const Passo* passo = controlador ? controlador->ObterPasso(i) : nullptr;
    if (!passo)
        return;
    auto* tabela = new ConjuntoLinhaTempo(RotuloPasso(i));
    tabela->DefinirWidgetProjeto(this);
    tabela->DefinirDuracao(passo->Duracao(), true, false);
    tabela->CarregarPasso(*controlador, i);
    for (const std::string& nome : destacados)
        if (LinhaTempo* l = tabela->ProcurarLinha(nome); l && l != tabela->LinhaPasso())
            l->DefinirDestaque(true);
    tabelas[size_t(i)] = tabela;
    paginas->insertWidget(PosicaoPagina(i), tabela);
}

// The stack holds the tables made so far in step order.
int WidgetProjeto::PosicaoPagina(int i) const
{
    return int(std::count_if(tabelas.begin(), tabelas.begin() + i, [](const ConjuntoLinhaTempo* t) { return t; }));
}

ConjuntoLinhaTempo* WidgetProjeto::TabelaAtualCriada() const
{
    return controlador ? TabelaCriada(controlador->IndicePassoAtual()) : nullptr;
}

ConjuntoLinhaTempo* WidgetProjeto::TabelaAtual()
{
    return controlador ? TabelaPasso(controlador->IndicePassoAtual()) : nullptr;
}

double WidgetProjeto::DuracaoPassoAtual() const
{
    return controlador && controlador->PassoAtual() ? controlador->PassoAtual()->Duracao() : 0.0;
}

FormMarcador* WidgetProjeto::Formulario(int codigo) const
{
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
    if (const ConjuntoLinhaTempo* t = TabelaAtualCriada())
        for (const LinhaTempo* l : t->Linhas(true))
            if (l->MarcadorSelecionado())
                return true;
    return false;
}

QStringList WidgetProjeto::Rotulos() const
{
    QStringList r;
    for (int i = 0; i < listaPassos->count(); ++i)
        r << Latin1(RotuloPasso(i));
    return r;
}

void WidgetProjeto::MarcarTransicao(int tipo)
{
    if (tipo == TransicaoMesh)
        radioCondicional->setChecked(true);
    else if (tipo == TransicaoFade)
        radioFade->setChecked(true);
    else if (tipo == TransicaoNormal)
        radioNormal->setChecked(true);
}

int WidgetProjeto::TransicaoMarcada() const
{
    if (radioNormal->isChecked())
        return TransicaoNormal;
    if (radioFade->isChecked())
        return TransicaoFade;
    if (radioCondicional->isChecked())
        return TransicaoMesh;
    return 0;
}

// ---- steps

void WidgetProjeto::MostrarPasso(int n)
{
    if (!controlador || controlador->NumeroPassos() == 0)
        return;
    if (n < 0 || n >= controlador->NumeroPassos())
        n = controlador->IndicePassoAtual();
    AplicarAte(n);
    MarcarCenaAplicada();
    AgendarMiniaturas();
    DefinirLinhaAtual(n);
    paginas->setCurrentWidget(TabelaPasso(n));
    if (const Transicao* t = controlador->ObterTransicao(n))
        MarcarTransicao(t->Tipo());
    MostrarDuracao(controlador->PassoAtual()->Duracao());
    linhaTempoEditada = false;
}

void WidgetProjeto::MostrarDuracao(double duracao)
{
    spinDuracao->setValue(duracao);
    duracaoMostrada = spinDuracao->value();
}

void WidgetProjeto::DefinirLinhaAtual(int linha)
{
    const QSignalBlocker bloqueio(listaPassos);
    listaPassos->setCurrentRow(linha);
}

void WidgetProjeto::AtualizarPainelPasso(int i)
{
    if (!controlador || controlador->NumeroPassos() == 0)
        return;
    if (i < 0 || i >= controlador->NumeroPassos())
        i = controlador->IndicePassoAtual();
    paginas->setCurrentWidget(TabelaPasso(i));
    if (const Transicao* t = controlador->ObterTransicao(i))
        MarcarTransicao(t->Tipo());
    MostrarDuracao(controlador->ObterPasso(i)->Duracao());
    DefinirLinhaAtual(i);
}

void WidgetProjeto::NomearPasso(const std::string& rotulo, int indice, bool renumerar)
{
    if (!controlador)
        return;
    if (indice < 0 || indice >= listaPassos->count())
        indice = controlador->IndicePassoAtual();
    QListWidgetItem* item = listaPassos->item(indice);
    if (!item)
        return;
    const QString texto = Latin1(rotulo);
    RotularItem(item, indice, texto);
    if (ConjuntoLinhaTempo* t = TabelaCriada(indice))
        t->setVerticalHeaderItem(0, new QTableWidgetItem(texto));
    if (renumerar)
        for (int j = indice + 1; j < listaPassos->count(); ++j)
            NomearPasso(RotuloPasso(j), j, false);
    modificado = true;
}

std::string WidgetProjeto::RotuloPasso(int indice) const
{
    const QListWidgetItem* item = listaPassos->item(indice);
    if (!item)
        return {};
    return Bytes(item->text().section(QLatin1Char('-'), 1, -1, QString::SectionSkipEmpty));
}

QIcon WidgetProjeto::Miniatura() const
{
    const QPixmap imagem = painel->CapturarImagem(128, 128);
    return QIcon(imagem.scaled(listaPassos->iconSize(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void WidgetProjeto::AtualizarMiniatura()
{
    QListWidgetItem* item = listaPassos->currentItem();
    if (!item || !painel)
        return;
    item->setIcon(Miniatura());
    if (const int i = listaPassos->row(item); i >= 0 && i < int(miniaturasPendentes.size()))
        miniaturasPendentes[size_t(i)] = false;
}

// Every step up to n in turn: the scene shows step n frozen at its start.
void WidgetProjeto::AplicarAte(int n)
{
    for (int i = 0; i <= n; ++i)
        controlador->IrParaPasso(i, true, true, exclusivos);
}

void WidgetProjeto::MarcarCenaAplicada()
{
    cenaAplicada.valida = controlador != nullptr;
    cenaAplicada.edicoes = geracaoEdicoes ? geracaoEdicoes() : 0;
    cenaAplicada.execucoes = controlador ? controlador->Execucoes() : 0;
    cenaAplicada.passo = controlador ? controlador->IndicePassoAtual() : -1;
}

// True while nothing has moved the scene since its step was applied whole, so applying
// the steps again brings back exactly what the author sees.
bool WidgetProjeto::CenaComoAplicada() const
{
    return cenaAplicada.valida && controlador && controlador->EstadoReproducao() == ControladorProjeto::Parado &&
           cenaAplicada.passo == controlador->IndicePassoAtual() &&
           cenaAplicada.execucoes == controlador->Execucoes() &&
           cenaAplicada.edicoes == (geracaoEdicoes ? geracaoEdicoes() : 0);
}

int WidgetProjeto::MiniaturasPendentes() const
{
    return int(std::count(miniaturasPendentes.begin(), miniaturasPendentes.end(), true));
}

void WidgetProjeto::AgendarMiniaturas()
{
    if (MiniaturasPendentes() > 0 && !temporizadorMiniaturas->isActive())
        temporizadorMiniaturas->start();
}

// A few pictures at a time, so the window keeps answering between them: the steps are
// applied in turn up to the last one drawn, then up to the current step again.
void WidgetProjeto::DesenharMiniaturasPendentes()
{
    constexpr int kLote = 4;
    if (!painel || !controlador || !CenaComoAplicada() || QApplication::activeModalWidget() ||
        carregamento->isVisible())
        return;  // showing a step again resumes them
    const int n = std::min(controlador->NumeroPassos(), int(miniaturasPendentes.size()));
    std::vector<int> lote;
    const QRect vista = listaPassos->viewport()->rect();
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
    const int atual = controlador->IndicePassoAtual();
    size_t k = 0;
    for (int i = 0; i <= lote.back(); ++i) {
        controlador->IrParaPasso(i, true, true, exclusivos);
        if (lote[k] == i) {
            listaPassos->item(i)->setIcon(Miniatura());
            miniaturasPendentes[size_t(i)] = false;
            ++k;
        }
    }
    AplicarAte(atual);
    MarcarCenaAplicada();
    AgendarMiniaturas();
}

QListWidgetItem* WidgetProjeto::NovoItemPasso(int indice, const QString& icone)
{
    QListWidgetItem* item = ItemPasso(QIcon(icone));
    listaPassos->insertItem(indice, item);
    return item;
}

// A step read from a file: its table and picture come later, its entry joins the list
// with the others once all are read (the list lays itself out once, not once per step).
Passo* WidgetProjeto::InserirPassoCarregado(int indice, const std::string& rotulo, double duracao, int tipo,
                                            std::vector<QListWidgetItem*>& itens)
{
    Passo* passo = controlador->InserirPasso(indice, duracao, tipo);
    if (!passo)
        return nullptr;
    static const QIcon vazio(QStringLiteral(":/nada.png"));
    tabelas.insert(tabelas.begin() + indice, nullptr);
    miniaturasPendentes.insert(miniaturasPendentes.begin() + indice, true);
    QListWidgetItem* item = ItemPasso(vazio);
    RotularItem(item, indice, Latin1(rotulo));
    itens.insert(itens.begin() + std::min<size_t>(size_t(indice), itens.size()), item);
    return passo;
}

void WidgetProjeto::RemoverPassoDasListas(int indice)
{
    delete listaPassos->takeItem(indice);
    controlador->RemoverPasso(indice);
    if (indice >= 0 && indice < int(miniaturasPendentes.size()))
        miniaturasPendentes.erase(miniaturasPendentes.begin() + indice);
    if (indice >= 0 && indice < int(tabelas.size())) {
        ConjuntoLinhaTempo* t = tabelas[size_t(indice)];
        tabelas.erase(tabelas.begin() + indice);
        if (t) {
            paginas->removeWidget(t);
            delete t;
        }
    }
}

void WidgetProjeto::LimparProjeto()
{
    if (pivo)
        pivo->LimparSelecao(true, true);
    if (controlador) {
        // No step is shown on the way: each would apply every step before it again.
        const QSignalBlocker bloqueio(listaPassos);
        for (int i = controlador->NumeroPassos() - 1; i >= 0; --i)
            RemoverPassoDasListas(i);
    }
    if (cena)
        for (int tipo : {ObjetoCena::Mesh, ObjetoCena::Grupo, ObjetoCena::Particula})
            cena->RemoverObjetosDoTipo(tipo);
    // The text panel and window belong to the project: storing an initial state reads them.
    if (popup)
        popup->Reiniciar();
    modificado = false;
}

Passo* WidgetProjeto::InserirPassoPainel(int indice, const std::string& rotulo, double duracao, int tipo,
                                         bool usarAnterior, const QString& icone)
{
    if (!controlador)
        return nullptr;
    Passo* passo = controlador->InserirPasso(indice, duracao, tipo);
    if (!passo)
        return nullptr;
    auto* tabela = new ConjuntoLinhaTempo(rotulo);
    tabela->DefinirWidgetProjeto(this);
    tabela->DefinirDuracao(duracao, true, false);
    tabelas.insert(tabelas.begin() + indice, tabela);
    miniaturasPendentes.insert(miniaturasPendentes.begin() + indice, false);
    NovoItemPasso(indice, icone);
    DefinirLinhaAtual(indice);
    controlador->IrParaPasso(indice, true, true, true);
    paginas->insertWidget(PosicaoPagina(indice), tabela);
    paginas->setCurrentWidget(tabela);
    NomearPasso(rotulo, indice, true);
    if (usarAnterior) {
        UsarCenarioFinalAnterior(indice);
        controlador->IrParaPasso(indice, true, true, true);
        AtualizarMiniatura();
    }
    // The configuration shows the step that is now current.
    AtualizarPainelPasso(indice);
    modificado = true;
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
    if (!controlador || (interativo && controlador->NumeroPassos() < 2))
        return;
    if (indice < 1 || indice >= controlador->NumeroPassos())
        indice = controlador->IndicePassoAtual();
    if (indice < 0 || indice >= controlador->NumeroPassos())
        return;
    RemoverPassoDasListas(indice);
    if (interativo) {
        MostrarPasso(indice - 1);
        const int k = std::max(0, indice - 1);
        NomearPasso(RotuloPasso(k), k, true);
    }
    modificado = true;
}

void WidgetProjeto::AtivaItem(QListWidgetItem*)
{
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
        Mensagens::Aviso(tr("Nome do passo"), tr("O nome tem caracteres que o projeto não guarda."));
        return;
    }
    NomearPasso(Bytes(texto), listaPassos->currentRow(), false);
}

void WidgetProjeto::MudaValorDSpinDuracao()
{
    if (!controlador || !controlador->PassoAtual())
        return;
    Passo* passo = controlador->PassoAtual();
    const double valor = spinDuracao->value();
    // Only a typed change: leaving the field must not round a duration it cannot show
    // (7.333 shows as 7.33; a missing one, read as 0, as 0.01).
    if (valor == duracaoMostrada)
        return;
    duracaoMostrada = valor;
    // The step keeps single precision: compare what it would store.
    if (double(float(valor)) == passo->Duracao())
        return;
    passo->DefinirDuracao(valor);
    if (ConjuntoLinhaTempo* t = TabelaAtual())
        t->DefinirDuracao(valor, checkManterValores->isChecked(), true);
    MostrarPasso(-1);
    modificado = true;
}

void WidgetProjeto::RBtTransicaoNormal_clicked()
{
    if (!controlador || !controlador->PassoAtual())
        return;
    controlador->ObterTransicao(controlador->IndicePassoAtual())->DefinirTipo(TransicaoNormal);
    modificado = true;
}

void WidgetProjeto::RBtTransicaoFade_clicked()
{
    if (!controlador || !controlador->PassoAtual())
        return;
    const int a = controlador->IndicePassoAtual();
    Transicao* t = controlador->ObterTransicao(a);
    const double d = controlador->ObterPasso(a)->Duracao();
    const double c = a + 1 < controlador->NumeroPassos() ? controlador->ObterPasso(a + 1)->Duracao() : 0.0;
    if (d >= 1.5 && c >= 1.5) {
        t->DefinirTipo(TransicaoFade);
        controlador->IrParaPasso(a, true, true, true);
        modificado = true;
        return;
    }
    Mensagens::Informacao(tr("Transição Fade"),
                          tr("Não é possível colocar este tipo de transição.\n") +
                              (d < 1.5 ? tr("O tempo de duração deste passo deve ser maior que 1.5 segundos.")
                                       : tr("O tempo de duração do passo seguinte deve ser maior que 1.5 segundos.")));
    MarcarTransicao(t->Tipo());
}

void WidgetProjeto::RBtTransicaoMesh_clicked()
{
    if (!controlador || !controlador->PassoAtual() || !cena)
        return;
    Transicao* t = controlador->ObterTransicao(controlador->IndicePassoAtual());
    formTransicao->PreencherObjetos(*cena);
    formTransicao->SelecionarObjetos(t->Objetos());
    t->DefinirTipo(TransicaoMesh);
    // The kind changed already: the project has to be saved again either way.
    modificado = true;
    if (formTransicao->exec() != QDialog::Accepted)
        return;
    std::string texto;
    for (const std::string& n : formTransicao->ObjetosSelecionados())
        texto += (texto.empty() ? "" : "**") + n;
    t->TextoParaObjetos(texto);
}

// ---- markers

void WidgetProjeto::AtualizarPassoDaTabela(int t, int s)
{
    if (!controlador)
        return;
    if (t < 0 || !TabelaPasso(t) || s < 0 || s >= controlador->NumeroPassos())
        t = s = controlador->IndicePassoAtual();
    if (s < 0 || s >= controlador->NumeroPassos() || !TabelaPasso(t))
        return;
    controlador->ObterTransicao(s)->DefinirTipo(TransicaoMarcada());
    MarcadoresPasso& m = controlador->ObterPasso(s)->Marcadores();
    const ConjuntoLinhaTempo* tabela = TabelaPasso(t);
    for (TipoMarcador tipo : {Camera, Posicao, Rotacao, Escala, Transparencia, Contorno, PopupOgre, PopupQt, Skeleton,
                              SomNarracao, SomObjeto})
        m.TextoParaLista(MarcadoresPasso::Animacoes, tipo, tabela->SerializarTipo(tipo));
}

void WidgetProjeto::AdicionarMarcadorPainel(int codigo, const std::string& nomePedido, const std::string& props,
                                            bool editando)
{
    // Step records are named after what plays them: the camera (its path and the
    // narration it speaks) or the popup panel.
    std::string nome = nomePedido;
    if (nome.empty() && (codigo == 6 || codigo == 12) && cena && cena->CameraPadrao())
        nome = cena->CameraPadrao()->Nome();
    if (nome.empty() && (codigo == 9 || codigo == 10) && popup)
        nome = popup->Nome();
    ConjuntoLinhaTempo* tabela = TabelaAtual();
    if (!tabela || !controlador)
        return;
    const int atual = controlador->IndicePassoAtual();
    const bool doPasso = codigo == 6 || codigo == 9 || codigo == 10 || codigo == 12;
    const bool doObjeto = codigo == 1 || codigo == 2 || codigo == 3 || codigo == 4 || codigo == 5 || codigo == 11 ||
                          codigo == 13;
    LinhaTempo* linha = nullptr;
    if (doPasso)
        linha = tabela->LinhaPasso();
    else if (doObjeto) {
        linha = tabela->ProcurarLinha(nome);
        if (!linha)
            linha = tabela->AdicionarLinha(nome);
    }
    const TipoMarcador tipo = TipoMarcador(MarcadorLinhaTempo::TipoDoCodigo(codigo));
    auto novo = [&](const std::string& p, double t, bool fixo) {
        linha->AdicionarMarcador(new MarcadorLinhaTempo(tipo, p, nome, t, fixo));
    };
    auto inicioEFim = [&](const char* atraso, const char* duracao) {
        const double d = Tempo(props, atraso);
        novo(props, d, false);
        novo(props, d + Tempo(props, duracao), false);
    };
    if (linha) {
        if (editando) {
            if (codigo == 1 || codigo == 3 || codigo == 6) {
                if (MarcadorLinhaTempo* m = linha->MarcadorSelecionado())
                    m->DefinirPropriedades(props);
            } else {
                for (MarcadorLinhaTempo* m : linha->MarcadoresTipo(codigo))
                    m->DefinirPropriedades(props);
            }
        } else {
            switch (codigo) {
            case 1:
                if (linha->ContarMarcadores(1) == 0)
                    novo("TRANSLACAO_OBJETO&&" + Propriedades::TextoVetor(controlador->PosicaoInicial(nome, atual)) + S +
                             "TEMPO_TRANSLACAO_OBJETO&&0",
                         0, true);
                novo(props, Tempo(props, "TEMPO_TRANSLACAO_OBJETO"), false);
                break;
            case 3:
                if (linha->ContarMarcadores(3) == 0) {
                    const Marcador* r = controlador->BuscarInicialAnterior(atual, Escala, nome);
                    const std::string e = r ? r->ObterValorExato("ESCALA_OBJETO")
                                            : Propriedades::ObterValor(props, "ESCALA_OBJETO");
                    novo("ESCALAMENTO_OBJETO&&" + e + S + "TEMPO_ESCALAMENTO_OBJETO&&0", 0, true);
                }
                novo(props, Tempo(props, "TEMPO_ESCALAMENTO_OBJETO"), false);
                break;
            case 6:
                if (linha->ContarMarcadores(6) == 0) {
                    const Marcador* r = controlador->BuscarInicialAnterior(atual, Camera, nome);
                    const std::string p = r ? r->ObterValorExato("POSICAO_CAMERA")
                                            : Propriedades::ObterValor(props, "TRANSLACAO_CAMERA");
                    const std::string a = r ? r->ObterValorExato("POSICAO_ALVO")
                                            : Propriedades::ObterValor(props, "TRANSLACAO_ALVO");
                    novo("TRANSLACAO_CAMERA&&" + p + S + " TRANSLACAO_ALVO&&" + a + S + "TEMPO_TRANSLACAO_CAMERA&&0" + S +
                             "TEMPO_TRANSLACAO_ALVO&&0",
                         0, true);
                }
                novo(props, Tempo(props, "TEMPO_TRANSLACAO_CAMERA"), false);
                break;
            case 2: inicioEFim("DELAY_ROTACAO", "TEMPO_ROTACAO"); break;
            case 4: inicioEFim("DELAY_TRANSPARENCIA", "TEMPO_TRANSPARENCIA"); break;
            case 5: inicioEFim("DELAY_SKELETON", "TEMPO_SKELETON"); break;
            case 9:
            case 10: {
                const char* sufixo = codigo == 9 ? "_POPUP_OGRE" : "_POPUP_QT";
                const double d = Tempo(props, (std::string("DELAY") + sufixo).c_str());
                novo(props, d, false);
                std::string palavra = Propriedades::Aparar(Propriedades::ObterValor(props, std::string("TRANSICAO") + sufixo));
                Ogre::StringUtil::toUpperCase(palavra);
                if (palavra == "MOSTRAR_ESCONDER")
                    novo(props, d + Tempo(props, (std::string("TEMPO_PERMANENCIA") + sufixo).c_str()), false);
                break;
            }
            case 11: novo(props, Tempo(props, "DELAY_CONTORNO"), false); break;
            case 12: inicioEFim("DELAY_SOM_NARRACAO", "TEMPO_SOM_NARRACAO"); break;
            case 13: inicioEFim("DELAY_SOM_OBJETO", "TEMPO_SOM_OBJETO"); break;
            default: break;
            }
        }
    }
    AtualizarPassoDaTabela(-1, -1);
    if (editando)
        tabela->CarregarPasso(*controlador, atual);
    linhaTempoEditada = true;
    modificado = true;
}

double WidgetProjeto::TempoSugerido(const std::string& nome, int codigo) const
{
    const double d = DuracaoPassoAtual();
    const ConjuntoLinhaTempo* tabela = TabelaAtualCriada();
    std::vector<MarcadorLinhaTempo*> marcadores;
    if (tabela) {
        if (codigo == 1 || codigo == 3) {
            if (const LinhaTempo* l = tabela->ProcurarLinha(nome))
                marcadores = l->MarcadoresTipo(codigo);
        } else if (codigo == 6) {
            marcadores = tabela->LinhaPasso()->MarcadoresTipo(6);
        }
    }
    if (marcadores.empty())
        return 2;
    const double l = marcadores.back()->Tempo();
    return l + 2 <= d ? l + 2 : d;
}

void WidgetProjeto::RemoverMarcadores(bool somenteSelecionados)
{
    ConjuntoLinhaTempo* tabela = TabelaAtual();
    if (!tabela)
        return;
    for (LinhaTempo* linha : tabela->Linhas(true)) {
        MarcadorLinhaTempo* m = linha->MarcadorSelecionado();
        if (!m)
            continue;
        const int codigo = m->Codigo();
        const bool doPasso = linha == tabela->LinhaPasso();
        if (somenteSelecionados && !linha->Destacado() &&
            !(doPasso && (codigo == 6 || codigo == 9 || codigo == 10)))
            continue;
        if ((codigo == 1 || codigo == 3 || codigo == 6) && !m->Fixo())
            linha->RemoverMarcador(m);
        else
            linha->RemoverMarcadoresTipo(codigo);
        if (!doPasso && linha->MarcadoresTipo(0).empty())
            tabela->RemoverLinha(linha->Nome());
    }
    AtualizarPassoDaTabela(-1, -1);
    linhaTempoEditada = true;
    modificado = true;
    AtualizarAcoes();
}

void WidgetProjeto::LimparDestaques(bool tambemCena)
{
    destacados.clear();
    for (ConjuntoLinhaTempo* t : tabelas)
        if (t)
            for (LinhaTempo* l : t->Linhas(false))
                l->DefinirDestaque(false);
    if (tambemCena && pivo)
        pivo->LimparSelecao(true, false);
}

void WidgetProjeto::DestacarObjeto(const std::string& nome, bool valor, bool naCena)
{
    if (valor)
        destacados.insert(nome);
    else
        destacados.erase(nome);
    for (ConjuntoLinhaTempo* t : tabelas)
        if (LinhaTempo* l = t ? t->ProcurarLinha(nome) : nullptr; l && l != t->LinhaPasso())
            l->DefinirDestaque(valor);
    if (!naCena || !pivo || !cena)
        return;
    if (valor) {
        if (ObjetoCena* o = cena->ObjetoPorNome(nome))
            pivo->Selecionar(o, false, true, false);
    } else {
        pivo->Deselecionar(nome, true, false);
    }
}

void WidgetProjeto::RenomearObjeto(const std::string& antigo, const std::string& novo)
{
    if (controlador)
        controlador->RenomearObjeto(antigo, novo);
    for (ConjuntoLinhaTempo* t : tabelas)
        if (t)
            t->RenomearLinha(antigo, novo);
    if (destacados.erase(antigo))
        destacados.insert(novo);
    modificado = true;
}

void WidgetProjeto::RemoverLinhaObjeto(int passo, const std::string& nome)
{
    if (ConjuntoLinhaTempo* t = TabelaCriada(passo))
        t->RemoverLinha(nome);
}

// ---- playback

void WidgetProjeto::DefinirModo(int m)
{
    modo = m;
    if (m == 1) {
        exclusivos = true;
        avancoAutomatico = false;
    } else if (m == 2) {
        exclusivos = avancoAutomatico = true;
    } else if (m == 3) {
        exclusivos = avancoAutomatico = false;
    }
    // The report is the free mode's: answers given while guided or watching are not counted.
    if (controlador)
        controlador->DefinirContarRespostas(m == 3);
}

void WidgetProjeto::DefinirExclusivos(bool e)
{
    exclusivos = e;
    if (controlador)
        controlador->DefinirExclusivos(e);
}

bool WidgetProjeto::TocarPausar(bool comCamera)
{
    if (!controlador || !controlador->PassoAtual())
        return false;
    const bool parado = controlador->EstadoReproducao() == ControladorProjeto::Parado;
    // Play at the end of the lesson plays it again from the start.
    const bool deNovo = parado && controlador->Concluida();
    if (parado && (deNovo || controlador->IndicePassoAtual() == 0)) {
        if (modo == 3) {
            bool ok = false;
            const QString nome = Mensagens::Texto(this, tr("Aluno"), tr("Seu nome, para o relatório:"),
                                                  FormRelatorio::NomeAluno(), &ok)
                                     .trimmed();
            if (!ok)
                return false;
            if (!nome.isEmpty())
                FormRelatorio::DefinirNomeAluno(nome);
        }
        controlador->ZerarRespostas();
        if (deNovo) {
            MostrarPasso(0);
            AtualizarAcoes();
        }
    }
    if (linhaTempoEditada && controlador->EstadoReproducao() == ControladorProjeto::Parado)
        controlador->IrParaPasso(controlador->IndicePassoAtual(), true, comCamera, exclusivos);
    controlador->AlternarPlayPause(comCamera, exclusivos, avancoAutomatico);
    return true;
}

void WidgetProjeto::Respondido(const std::string& nome, bool certo)
{
    if (aoResponder)
        aoResponder(nome, certo);
}

void WidgetProjeto::TocarAte(int inicio, int fim, bool comCamera)
{
    if (!controlador)
        return;
    passoFinalProgramado = fim;
    passoInicialProgramado = inicio;
    MostrarPasso(inicio);
    AtualizarAcoes();
    controlador->DefinirPassoFinal(fim);
    TocarPausar(comCamera);
}

void WidgetProjeto::MostrarPassoAtual()
{
    AtualizarPainelPasso(-1);
    AtualizarAcoes();
}

void WidgetProjeto::FimDoUltimoPasso()
{
    if (controlador)
        FimDoUltimoPasso(controlador->IndicePassoAtual());
}

void WidgetProjeto::FimDoUltimoPasso(int i)
{
    if (!controlador)
        return;
    const bool ultimo = i >= controlador->NumeroPassos() - 1;
    if (ultimo && aoConcluir)
        aoConcluir();
    // Called from inside a rendered frame: the report's own event loop and the
    // encoder must wait until that frame is over.
    if (ultimo && modo == 3)
        QTimer::singleShot(0, this, [this] { formRelatorio->exec(); });
    if ((ultimo || i == passoFinalProgramado) && modo == 2 && aoTerminarGravacao)
        QTimer::singleShot(0, this, [this] { aoTerminarGravacao(); });
}

void WidgetProjeto::DefinirTempoAtual(double t)
{
    if (ConjuntoLinhaTempo* tabela = TabelaAtualCriada())
        tabela->Regua()->DefinirTempoAtual(t);
}

void WidgetProjeto::ObjetoEscolhido(const std::string& nome)
{
    if (controlador)
        controlador->ResponderObjeto(nome);
}

// ---- initial states

void WidgetProjeto::UsarCenarioFinalAnterior(int a)
{
    if (!controlador)
        return;
    if (a < 1 || a >= controlador->NumeroPassos())
        a = controlador->IndicePassoAtual();
    if (a == 0)
        return;
    controlador->UsarCenarioFinalAnterior(a);
    modificado = true;
}

void WidgetProjeto::SalvarEstadoInicial()
{
    if (!controlador || !cena || controlador->NumeroPassos() == 0)
        return;
    const int n = controlador->IndicePassoAtual();
    MarcadoresPasso& destino = controlador->ObterPasso(n)->Marcadores();

    // One target of one kind: `igual` compares the stored record with the present value.
    auto guardar = [&](const std::string& nome, TipoMarcador tipo, const std::string& texto,
                       const std::function<bool(const Marcador&)>& igual, bool grupo) {
        const MarcadoresPasso* origem =
            n == 0 ? &destino : controlador->BuscarOrigemEstado(n, true, tipo, tipo, nome);
        const Marcador* inicial = origem ? origem->BuscarInicial(tipo, nome) : nullptr;
        const bool mudou = inicial && !igual(*inicial);
        const bool escrever = n == 0 || (origem && origem->BuscarAnimacao(tipo, nome)) ||
                              (origem == &destino && inicial) || mudou;
        if (!escrever)
            return;
        destino.AdicionarEstadoInicial(nome, texto, tipo);
        if (grupo)
            FixarFilhos(n, nome, tipo);
    };

    if (CameraCena* camera = cena->CameraPadrao()) {
        const Ogre::Vector3 p = camera->NoCamera()->_getDerivedPosition();
        const Ogre::Vector3 alvo = camera->PontoAFrente(5);
        guardar(camera->Nome(), Camera,
                "POSICAO_CAMERA&&" + Propriedades::TextoVetor(p) + S + "POSICAO_ALVO&&" + Propriedades::TextoVetor(alvo),
                [&](const Marcador& m) {
                    return Propriedades::LerVetor(m.ObterValorExato("POSICAO_CAMERA")).positionEquals(p, 0.001f) &&
                           Propriedades::LerVetor(m.ObterValorExato("POSICAO_ALVO")).positionEquals(alvo, 0.001f);
                },
                false);
    }
    std::vector<ObjetoCena*> objetos;
    for (ObjetoCena* o : cena->Objetos())
        if (ObjetoDoProjeto(o))
            objetos.push_back(o);
    for (TipoMarcador tipo : {Rotacao, Posicao, Escala, Transparencia}) {
        for (ObjetoCena* o : objetos) {
            const bool grupo = o->Tipo() == ObjetoCena::Grupo;
            Ogre::SceneNode* no = o->No();
            switch (tipo) {
            case Rotacao: {
                const Ogre::Quaternion q = no->_getDerivedOrientation();
                guardar(o->Nome(), tipo, "ORIENTACAO_OBJETO&&" + Propriedades::TextoQuaternion(q),
                        [&](const Marcador& m) {
                            return Propriedades::LerQuaternion(m.ObterValorExato("ORIENTACAO_OBJETO"))
                                .equals(q, Ogre::Radian(0.01f));
                        },
                        grupo);
                break;
            }
            case Posicao:
            case Escala: {
                const char* chave = tipo == Posicao ? "POSICAO_OBJETO" : "ESCALA_OBJETO";
                const Ogre::Vector3 v = tipo == Posicao ? no->_getDerivedPosition() : no->getScale();
                guardar(o->Nome(), tipo, std::string(chave) + "&&" + Propriedades::TextoVetor(v),
                        [&](const Marcador& m) {
                            return Propriedades::LerVetor(m.ObterValorExato(chave)).positionEquals(v, 0.0001f);
                        },
                        grupo);
                break;
            }
            default: {
                const Ogre::Real v = o->ObterTransparencia();
                guardar(o->Nome(), tipo, "VALOR_TRANSPARENCIA&&" + Propriedades::TextoReal(v),
                        [&](const Marcador& m) {
                            return std::abs(Propriedades::LerReal(m.ObterValorExato("VALOR_TRANSPARENCIA")) - v) < 0.001f;
                        },
                        grupo);
                break;
            }
            }
        }
    }
    const std::vector<ObjetoCena*> malhas = cena->ObjetosDoTipo(ObjetoCena::Mesh);
    for (ObjetoCena* o : malhas) {
        const bool ligado = o->Contorno();
        const std::string cor = o->CorContorno() == 2 ? "CONTORNO_VERMELHO" : "CONTORNO_VERDE";
        guardar(o->Nome(), Contorno,
                "VISIBILIDADE_CONTORNO&&" + Propriedades::TextoBool(ligado) + S + "COR_CONTORNO&&" + cor,
                [&](const Marcador& m) {
                    return Propriedades::LerBool(m.ObterValorExato("VISIBILIDADE_CONTORNO")) == ligado &&
                           m.ObterValorExato("COR_CONTORNO") == cor;
                },
                false);
    }
    if (popup) {
        const bool visivel = popup->PopupOgreVisivel();
        guardar(popup->Nome(), PopupOgre,
                "VISIBILIDADE_POPUP_OGRE&&" + Propriedades::TextoBool(visivel) + S + "COR_POPUP_OGRE&&" +
                    Propriedades::TextoCor(popup->CorFundo()) + S + "TEXTO_POPUP_OGRE&&" + popup->Texto() + S +
                    "TAMANHO_LETRA_POPUP_OGRE&&" + Propriedades::TextoReal(popup->TamanhoLetra()) + S +
                    "POSICAO_POPUP_OGRE&&" + PalavraPosicao(popup->TipoPosicao()) + S + "FUNDO_POPUP_OGRE&&" +
                    Propriedades::TextoBool(popup->ComFundo()),
                [&](const Marcador& m) {
                    return !visivel && !Propriedades::LerBool(m.ObterValorExato("VISIBILIDADE_POPUP_OGRE"));
                },
                false);
        const bool visivelQt = popup->PopupQtVisivel();
        guardar(popup->Nome(), PopupQt,
                "VISIBILIDADE_POPUP_QT&&" + Propriedades::TextoBool(visivelQt) + S + "TEXTO_POPUP_QT&&" + popup->TextoQt(),
                [&](const Marcador& m) {
                    return !visivelQt && !Propriedades::LerBool(m.ObterValorExato("VISIBILIDADE_POPUP_QT"));
                },
                false);
    }
    for (ObjetoCena* o : malhas) {
        const Ogre::Real t = o->TempoSkeleton();
        const std::string nome = o->NomeSkeleton();
        guardar(o->Nome(), Skeleton,
                "POSICAO_SKELETON&&" + Propriedades::TextoReal(t) + S + "NOME_SKELETON&&" + nome,
                [&](const Marcador& m) {
                    return std::abs(Propriedades::LerReal(m.ObterValorExato("POSICAO_SKELETON")) - t) <= 0.01f &&
                           m.ObterValorExato("NOME_SKELETON") == nome;
                },
                false);
    }
    AtualizarMiniatura();
    modificado = true;
}

void WidgetProjeto::FixarFilhos(int n, const std::string& grupo, TipoMarcador tipo)
{
    if (!controlador || !cena)
        return;
    ObjetoCena* g = cena->ObjetoPorNome(grupo);
    if (!g || g->Tipo() != ObjetoCena::Grupo)
        return;
    std::vector<std::string> filhos;
    g->Filhos(filhos, true);
    MarcadoresPasso& m = controlador->ObterPasso(n)->Marcadores();
    for (const std::string& f : filhos) {
        if (const Marcador* r = controlador->BuscarInicialAnterior(n, tipo, f)) {
            const std::string props = r->Props();
            m.AdicionarEstadoInicial(f, props, tipo);
        }
        FixarFilhos(n, f, tipo);
    }
}

void WidgetProjeto::ColarPasso(int s, bool isolar)
{
    if (!controlador || !cena || s < 1 || s >= controlador->NumeroPassos())
        return;
    const int a = controlador->IndicePassoAtual();
    if (s == a)
        return;
    Passo* passoA = controlador->ObterPasso(a);
    const Passo* passoS = controlador->ObterPasso(s);
    const bool temSeguinte = a + 1 < controlador->NumeroPassos();
    MarcadoresPasso& A = passoA->Marcadores();
    const MarcadoresPasso& S2 = passoS->Marcadores();

    MarcadoresPasso copia;
    for (TipoMarcador tipo : {Rotacao, Posicao, Escala, Transparencia, Skeleton, Contorno, Camera, PopupOgre, PopupQt})
        copia.TextoParaLista(MarcadoresPasso::Iniciais, tipo, A.ListaParaTexto(MarcadoresPasso::Iniciais, tipo));

    A.EsvaziarAnimacoes();
    A.EsvaziarIniciais();
    if (ConjuntoLinhaTempo* t = TabelaCriada(a))
        t->LimparLinhas("");
    passoA->DefinirDuracao(passoS->Duracao());
    for (TipoMarcador tipo : {Rotacao, Posicao, Escala, Transparencia, Camera, Contorno, PopupOgre, PopupQt, Skeleton})
        A.TextoParaLista(MarcadoresPasso::Iniciais, tipo, S2.ListaParaTexto(MarcadoresPasso::Iniciais, tipo));
    for (ObjetoCena* o : cena->Objetos()) {
        if (!ObjetoDoProjeto(o))
            continue;
        for (TipoMarcador tipo : {Rotacao, Posicao, Escala, Transparencia, Skeleton, Contorno}) {
            const Marcador* w = controlador->BuscarInicialAnterior(a, tipo, o->Nome());
            const Marcador* x = controlador->BuscarInicialAnterior(s, tipo, o->Nome());
            const std::string pw = w ? w->Props() : std::string(), px = x ? x->Props() : std::string();
            if (x && pw != px)
                A.AdicionarEstadoInicial(o->Nome(), px, tipo);
            if (isolar && temSeguinte)
                FixarEstadoSeguinte(a + 1, tipo, o->Nome(), copia.BuscarInicial(tipo, o->Nome()), a);
        }
    }
    for (TipoMarcador tipo : {Posicao, Rotacao, Escala, Transparencia, Camera, Contorno, PopupOgre, PopupQt, Skeleton,
                              SomNarracao, SomObjeto})
        A.TextoParaLista(MarcadoresPasso::Animacoes, tipo, S2.ListaParaTexto(MarcadoresPasso::Animacoes, tipo));
    if (ConjuntoLinhaTempo* t = TabelaCriada(a)) {
        t->DefinirDuracao(passoA->Duracao(), true, false);
        t->CarregarPasso(*controlador, a);
    }
    MostrarPasso(-1);
    AtualizarMiniatura();
    modificado = true;
}

void WidgetProjeto::FixarEstadoSeguinte(int t, TipoMarcador tipo, const std::string& nome, const Marcador* anterior,
                                        int p)
{
    if (!controlador || t < 1 || t >= controlador->NumeroPassos())
        return;
    const Marcador* achado = nullptr;
    int onde = -1;
    for (int i = t; i >= 0 && !achado; --i) {
        if (i == p) {
            if (anterior) {
                achado = anterior;
                onde = i;
            }
            continue;
        }
        if (const Marcador* r = controlador->ObterPasso(i)->Marcadores().BuscarInicial(tipo, nome)) {
            achado = r;
            onde = i;
        }
    }
    if (!achado || onde == t)
        return;
    const std::string props = achado->Props();
    controlador->ObterPasso(t)->Marcadores().AdicionarEstadoInicial(nome, props, tipo);
}

void WidgetProjeto::InverterPasso()
{
    if (!controlador || !controlador->PassoAtual() || !cena)
        return;
    const int n = controlador->IndicePassoAtual();
    Passo* passo = controlador->PassoAtual();
    const double T = passo->Duracao();
    MarcadoresPasso& m = passo->Marcadores();
    if (ConjuntoLinhaTempo* t = TabelaCriada(n))
        t->LimparLinhas("");
    auto base = [&](TipoMarcador tipo, const std::string& nome) {
        const Marcador* r = controlador->BuscarInicialAnterior(n, tipo, nome);
        return r ? r->Props() : std::string();
    };
    auto descendentes = [&](const std::string& nome) {
        std::vector<std::string> r;
        if (ObjetoCena* o = cena->ObjetoPorNome(nome); o && o->Tipo() == ObjetoCena::Grupo)
            o->Filhos(r);
        return r;
    };
    for (int i = 0; i < m.NumeroAnimacoes(); ++i) {
        Marcador* e = m.Animacao(i);
        const std::string nome = e->Nome();
        const TipoMarcador tipo = e->Tipo();
        const std::string b = base(tipo, nome);
        if (tipo != SomNarracao && tipo != SomObjeto)
            m.AdicionarEstadoInicial(nome, EstadoNoInstante(*e, T, b), tipo);
        auto inverterLista = [&](const char* chave) {
            const std::string r = Invertida(e->ObterValorEstrito(chave));
            if (!r.empty())
                e->DefinirValor(chave, r);
        };
        switch (tipo) {
        case Posicao: inverterLista("TRANSLACAO_OBJETO"); break;
        case Escala: inverterLista("ESCALAMENTO_OBJETO"); break;
        case Camera:
            inverterLista("TRANSLACAO_CAMERA");
            inverterLista("TRANSLACAO_ALVO");
            break;
        case Rotacao:
            for (const std::string& d : descendentes(nome))
                m.AdicionarEstadoInicial(d, "ORIENTACAO_OBJETO&&" +
                                                Propriedades::TextoQuaternion(controlador->OrientacaoMundo(d, n)),
                                         Rotacao);
            e->DefinirValor("SENTIDO_ROTACAO",
                            Propriedades::TextoBool(!Propriedades::LerBool(e->ObterValorEstrito("SENTIDO_ROTACAO"))));
            break;
        case Transparencia:
        case Contorno: {
            for (const std::string& d : descendentes(nome))
                m.AdicionarEstadoInicial(d, EstadoNoInstante(*e, T, base(tipo, d)), tipo);
            if (tipo == Transparencia)
                e->DefinirValor("VALOR_DESEJADO_TRANSPARENCIA", Propriedades::ObterValorExato(b, "VALOR_TRANSPARENCIA"));
            else
                e->DefinirValor("VISIBILIDADE_CONTORNO", Propriedades::TextoBool(!Propriedades::LerBool(
                                                             e->ObterValorEstrito("VISIBILIDADE_CONTORNO"))));
            break;
        }
        default: break;
        }
    }
    if (ConjuntoLinhaTempo* t = TabelaCriada(n))
        t->CarregarPasso(*controlador, n);
    MostrarPasso(-1);
    modificado = true;
}

// ---- loading window

void WidgetProjeto::MostrarCarregamento(const QString& status, int maximo)
{
    ultimoProgresso = -1;
    valorBarra = 0;
    barraCarregamento->setMaximum(std::max(0, maximo));
    barraCarregamento->setValue(0);
    statusCarregamento->setText(status);
    segundosCarregamento->setText(tr("0 segundos"));
    // Over the middle of the window it belongs to; not at all for a window never shown
    // (a video made from the command line).
    QWidget* janela = window();
    if (janela && janela != this && !janela->isVisible())
        return;
    if (janela && janela != this)
        carregamento->move(janela->geometry().center() - QPoint(carregamento->width() / 2, carregamento->height() / 2));
    carregamento->show();
    carregamento->repaint();
}

void WidgetProjeto::Progresso(const QString& status, QElapsedTimer& relogio, bool inteiros)
{
    // The window is brought up to date some twenty times a second: drawing it for each
    // of thousands of parts would cost more than reading them.
    const qint64 agora = relogio.elapsed();
    if (ultimoProgresso >= 0 && agora >= ultimoProgresso && agora - ultimoProgresso < intervaloProgresso)
        return;
    ultimoProgresso = agora;
    barraCarregamento->setValue(valorBarra);
    statusCarregamento->setText(status);
    const double segundos = agora / 1000.0;
    segundosCarregamento->setText((inteiros ? QString::number(qint64(segundos)) : QString::number(segundos, 'g', 6)) +
                                  tr(" segundos"));
    QApplication::processEvents();
}

// The bar is drawn with the rest of the window (Progresso) and when loading ends.
void WidgetProjeto::AvancarBarra() { ++valorBarra; }

void WidgetProjeto::EsconderCarregamento()
{
    barraCarregamento->setValue(valorBarra);
    carregamento->hide();
}

// ---- objects

namespace {
// Objects whose parent chain comes back to themselves: they are made at the top level.
std::set<std::string> CiclosDePais(const std::vector<DescricaoObjeto>& objetos)
{
    // Each chain is walked once: a walk stops at an object an earlier walk has settled,
    // so a deep hierarchy costs no more than a flat one.
    std::unordered_map<std::string, size_t> porNome;
    for (size_t i = 0; i < objetos.size(); ++i)
        porNome.emplace(objetos[i].nome, i);
    enum : unsigned char { Novo, NoCaminho, Feito };
    std::vector<unsigned char> estado(objetos.size(), Novo);
    std::set<std::string> ciclos;
    std::vector<size_t> caminho;
    for (size_t inicio = 0; inicio < objetos.size(); ++inicio) {
        caminho.clear();
        size_t atual = inicio;
        for (;;) {
            if (estado[atual] == Feito)
                break;
            if (estado[atual] == NoCaminho) {
                // Everything on the walk from here on comes back to itself.
                for (auto i = std::find(caminho.begin(), caminho.end(), atual); i != caminho.end(); ++i)
                    ciclos.insert(objetos[*i].nome);
                break;
            }
            estado[atual] = NoCaminho;
            caminho.push_back(atual);
            const auto pai = porNome.find(objetos[atual].pai);
            if (objetos[atual].pai.empty() || pai == porNome.end())
                break;
            atual = pai->second;
        }
        for (size_t i : caminho)
            estado[i] = Feito;
    }
    return ciclos;
}

std::string Maiusculas(std::string s)
{
    Ogre::StringUtil::toUpperCase(s);
    return s;
}
} // namespace

ObjetoCena* WidgetProjeto::CriarObjetoDeElemento(const DescricaoObjeto& e, const std::vector<DescricaoObjeto>& todos,
                                                 const std::set<std::string>& semPai, int profundidade)
{
    if (!cena || cena->ObjetoPorNome(e.nome))
        return nullptr;
    const std::string pai = semPai.count(e.nome) ? std::string() : e.pai;
    if (!pai.empty() && !cena->ObjetoPorNome(pai) && profundidade <= int(todos.size())) {
        const auto it = std::find_if(todos.begin(), todos.end(),
                                     [&](const DescricaoObjeto& o) { return o.nome == pai || o.marca == pai; });
        if (it != todos.end())
            CriarObjetoDeElemento(*it, todos, semPai, profundidade + 1);
    }
    const std::string tipo = Maiusculas(e.tipo);
    ObjetoCena* o = nullptr;
    if (tipo == "MESH")
        o = cena->AdicionarMesh(e.nome, e.mesh, pai, e.descricao, e.posicao, e.orientacao, false);
    else if (tipo == "GRUPO")
        o = cena->AdicionarGrupo(e.nome, pai, e.descricao, e.posicao, e.orientacao, false);
    else if (tipo == "PARTICULA")
        o = cena->AdicionarParticula(e.nome, e.particula, pai, e.descricao, e.posicao, e.orientacao, false);
    if (o && controlador) {
        controlador->AdicionarRegistrosPadrao(o->Nome(), e.posicao, e.orientacao);
        modificado = true;
    }
    return o;
}

void WidgetProjeto::RemoverObjetoDoProjeto(const std::string& nome)
{
    ObjetoCena* o = cena ? cena->ObjetoPorNome(nome) : nullptr;
    if (!o)
        return;
    // A group goes with everything below it: none of them may keep records or rows.
    std::vector<std::string> nomes{nome};
    o->Filhos(nomes);
    for (const std::string& n : nomes) {
        destacados.erase(n);
        for (ConjuntoLinhaTempo* t : tabelas)
            if (t)
                t->RemoverLinha(n);
        if (controlador)
            controlador->RemoverRegistrosObjeto(n);
    }
    cena->RemoverObjeto(nome, true, true);
    modificado = true;
}

bool WidgetProjeto::TemObjetos() const
{
    return cena && std::any_of(cena->Objetos().begin(), cena->Objetos().end(), ObjetoDoProjeto);
}

std::vector<int> WidgetProjeto::PassosRespondidosPor(const std::vector<std::string>& nomes) const
{
    std::vector<int> passos;
    if (!controlador)
        return passos;
    for (int i = 0; i < controlador->NumeroPassos(); ++i) {
        const Transicao* t = controlador->ObterTransicao(i);
        if (!t || t->Tipo() != TransicaoMesh)
            continue;
        for (const std::string& n : nomes)
            if (std::find(t->Objetos().begin(), t->Objetos().end(), n) != t->Objetos().end()) {
                passos.push_back(i);
                break;
            }
    }
    return passos;
}

void WidgetProjeto::RemoverObjetosSelecionados()
{
    if (!pivo || !cena)
        return;
    const bool tocando = controlador && controlador->EstadoReproducao() != ControladorProjeto::Parado;
    if (tocando)
        controlador->Parar(false);
    std::vector<std::string> nomes;
    for (const ObjetoCena* o : pivo->Selecao())
        nomes.push_back(o->Nome());
    for (const std::string& n : nomes)
        RemoverObjetoDoProjeto(n);
    pivo->LimparSelecao(true, true);
    if (tocando)
        MostrarPasso(-1);
    AtualizarAcoes();
}

ObjetoCena* WidgetProjeto::AdicionarAgrupador()
{
    if (!cena)
        return nullptr;
    ObjetoCena* g = cena->AdicionarGrupo("Grupo");
    if (controlador)
        controlador->AdicionarRegistrosPadrao(g->Nome());
    modificado = true;
    return g;
}

ObjetoCena* WidgetProjeto::AdicionarParticula(const std::string& modelo)
{
    if (!cena || modelo.empty())
        return nullptr;
    ObjetoCena* p = cena->AdicionarParticula(modelo, modelo);
    if (controlador)
        controlador->AdicionarRegistrosPadrao(p->Nome());
    modificado = true;
    return p;
}

void WidgetProjeto::AdicionarMeshes(const QStringList& caminhos)
{
    if (!cena)
        return;
    MostrarCarregamento(tr("Carregando."), int(caminhos.size()));
    if (caminhos.isEmpty())
        EsconderCarregamento();
    QElapsedTimer relogio;
    relogio.start();
    // New parts stand on the ground, each beside the parts already there, not inside them.
    Ogre::AxisAlignedBox ocupado;
    for (const ObjetoCena* o : cena->Objetos())
        if (ObjetoDoProjeto(o))
            ocupado.merge(o->CaixaMundo());
    bool novos = false;
    for (int i = 0; i < caminhos.size(); ++i) {
        if (caminhos[i].isEmpty())
            continue;
        const QString nome = QFileInfo(caminhos[i]).fileName();
        Progresso(tr("Carregando ") + nome, relogio, false);
        valorBarra = i + 1;
        const std::string arquivo = Bytes(nome);
        ObjetoCena* o = cena->AdicionarMesh(arquivo, arquivo, "", "", Ogre::Vector3::ZERO,
                                            Ogre::Quaternion::IDENTITY, false);
        if (o) {
            Posicionar(o, ocupado);
            novos = true;
        }
        if (o && controlador)
            controlador->AdicionarRegistrosPadrao(o->Nome());
        modificado = true;
    }
    cena->AtualizarPainelObjetos();
    EsconderCarregamento();
    // The whole row in view, the new parts with those before them.
    if (CameraCena* camera = cena->CameraPadrao(); camera && novos) {
        std::vector<ObjetoCena*> pecas;
        for (ObjetoCena* o : cena->Objetos())
            if (o->Tipo() == ObjetoCena::Mesh)
                pecas.push_back(o);
        camera->Enquadrar(pecas, 0);
    }
}

void WidgetProjeto::Posicionar(ObjetoCena* o, Ogre::AxisAlignedBox& ocupado)
{
    const Ogre::AxisAlignedBox caixa = o->CaixaMundo();
    if (!caixa.isFinite())
        return;
    const Ogre::Vector3 tamanho = caixa.getSize();
    const Ogre::Real folga = std::max<Ogre::Real>(1, 0.25f * std::max(tamanho.x, tamanho.z));
    Ogre::Vector3 p(-caixa.getCenter().x, -caixa.getMinimum().y, -caixa.getCenter().z);
    if (ocupado.isFinite())
        p.x = ocupado.getMaximum().x + folga - caixa.getMinimum().x;
    o->No()->setPosition(p);
    ocupado.merge(o->CaixaMundo());
}

// ---- files

DescricaoProjeto WidgetProjeto::DescreverProjeto(const QString& caminho) const
{
    DescricaoProjeto d;
    d.nome = Bytes(ArquivoProjeto::NomeDoCaminho(caminho));
    if (CameraCena* camera = cena->CameraPadrao())
        d.corFundo = camera->CorFundo();
    d.ceu = cena->CeuVisivel();
    for (const ObjetoCena* o : cena->Objetos()) {
        if (!ObjetoDoProjeto(o))
            continue;
        DescricaoObjeto e;
        e.marca = e.nome = o->Nome();
        e.tipo = o->Tipo() == ObjetoCena::Mesh ? "MESH" : o->Tipo() == ObjetoCena::Grupo ? "GRUPO" : "PARTICULA";
        e.mesh = o->NomeMalha();
        e.descricao = o->Descricao();
        e.particula = o->ModeloParticula();
        if (const ObjetoCena* pai = o->Pai())
            e.pai = pai->Nome();
        e.posicao = o->No()->getPosition();
        e.orientacao = o->No()->getOrientation();
        d.objetos.push_back(std::move(e));
    }
    std::vector<std::string> rotulos;
    for (int i = 0; i < listaPassos->count(); ++i)
        rotulos.push_back(RotuloPasso(i));
    ArquivoProjeto::DescreverPassos(*controlador, rotulos, d);
    ArquivoProjeto::TransformacoesDoPrimeiroPasso(*controlador, d);
    return d;
}

QByteArray WidgetProjeto::TextoProjeto(const QString& caminho) const
{
    if (!controlador || !cena)
        return {};
    return ArquivoProjeto::EscreverParaSalvar(DescreverProjeto(caminho));
}

bool WidgetProjeto::SalvarProjeto(const QString& caminho)
{
    if (!controlador || !cena)
        return false;
    const DescricaoProjeto d = DescreverProjeto(caminho);
    QString erro;
    if (!ArquivoProjeto::Salvar(caminho, d, &erro)) {
        Mensagens::Aviso(tr("Salvar projeto"), tr("O projeto não foi salvo em \"%1\":\n%2").arg(caminho, erro));
        return false;
    }
    nomeProjeto = d.nome;
    modificado = false;
    return true;
}

QString WidgetProjeto::AbrirProjeto(const QString& caminho)
{
    if (caminho.isEmpty() || !controlador || !cena)
        return {};
    DescricaoProjeto d;
    QString erro;
    const ArquivoProjeto::Resultado r = ArquivoProjeto::Abrir(caminho, d, &erro);
    if (r != ArquivoProjeto::Resultado::Ok) {
        if (r == ArquivoProjeto::Resultado::SemProjeto || erro.isEmpty())
            erro = tr("o arquivo não contém um projeto");
        Mensagens::Aviso(tr("Abrir projeto"),
                         tr("Não foi possível abrir o projeto \"%1\": %2.\nO projeto aberto não foi alterado.")
                             .arg(caminho, erro));
        return {};
    }

    controlador->Parar(false);
    if (pivo)
        pivo->LimparSelecao(true, true);
    QElapsedTimer relogio;
    relogio.start();
    MostrarCarregamento(tr("Carregando."),
                        controlador->NumeroPassos() + int(d.objetos.size()) + int(d.passos.size()) + 3);
    {
        const QSignalBlocker bloqueio(listaPassos);
        for (int i = controlador->NumeroPassos() - 1; i >= 0; --i) {
            Progresso(tr("Removendo passo ") + QString::number(i), relogio, false);
            RemoverPassoDasListas(i);
            AvancarBarra();
        }
    }
    const std::pair<int, const char*> remocoes[] = {{ObjetoCena::Mesh, QT_TR_NOOP("Removendo objetos mesh.")},
                                                    {ObjetoCena::Grupo, QT_TR_NOOP("Removendo objetos agrupadores.")},
                                                    {ObjetoCena::Particula, QT_TR_NOOP("Removendo partículas.")}};
    for (const auto& [tipo, texto] : remocoes) {
        statusCarregamento->setText(tr(texto));
        cena->RemoverObjetosDoTipo(tipo);
        AvancarBarra();
    }
    nomeProjeto = d.nome;

    const std::set<std::string> ciclos = CiclosDePais(d.objetos);
    auto criarObjetos = [&] {
        if (CameraCena* camera = cena->CameraPadrao(); camera && d.temCorFundo)
            camera->DefinirCorFundo(d.corFundo);
        if (d.temCeu)
            cena->MostrarCeu(d.ceu);
        for (const DescricaoObjeto& o : d.objetos) {
            Progresso(tr("Carregando ") + Latin1(o.marca), relogio, false);
            CriarObjetoDeElemento(o, d.objetos, ciclos);
            AvancarBarra();
        }
        cena->AtualizarPainelObjetos();
    };
    // A file without steps still brings its objects back, into a first step of its own.
    if (d.passos.empty()) {
        InserirPassoPainel(0, "Passo 1", 10, TransicaoNormal, false, QStringLiteral(":/nada.png"));
        criarObjetos();
        AtualizarMiniatura();
    }
    std::vector<QListWidgetItem*> itens;
    for (size_t i = 0; i < d.passos.size(); ++i) {
        const DescricaoPasso& p = d.passos[i];
        const int indice = int(i);
        Progresso(tr("Carregando passo ") + Latin1(p.nome), relogio, false);
        Passo* passo = InserirPassoCarregado(indice, p.nome, p.duracao, p.transicao, itens);
        if (!passo)
            continue;
        Transicao* t = controlador->ObterTransicao(indice);
        if (p.temFades)
            t->DefinirFades(p.fadeIn, p.fadeOut);
        t->TextoParaObjetos(p.objetosTransicao);
        if (i == 0)
            criarObjetos();
        MarcadoresPasso& m = passo->Marcadores();
        for (TipoMarcador tipo : kOrdemIniciaisAbrir)
            m.TextoParaLista(MarcadoresPasso::Iniciais, tipo, p.iniciais[tipo]);
        for (TipoMarcador tipo : kOrdemAnimacoesAbrir)
            m.TextoParaLista(MarcadoresPasso::Animacoes, tipo, p.animacoes[tipo]);
        controlador->IrParaPasso(indice, true, true, exclusivos);
        AvancarBarra();
    }
    for (QListWidgetItem* item : itens)
        listaPassos->addItem(item);
    if (!d.passos.empty())
        AtualizarPainelPasso(int(d.passos.size()) - 1);
    EsconderCarregamento();
    MarcarCenaAplicada();
    AgendarMiniaturas();

    // What was read differently from what the file holds, told once.
    QStringList avisos;
    if (!ciclos.empty()) {
        QStringList nomes;
        for (const std::string& n : ciclos)
            nomes << Latin1(n);
        avisos << tr("Objetos que são pais uns dos outros foram colocados na raiz da cena: %1.").arg(nomes.join(", "));
    }
    for (const auto& [antigo, novo] : d.renomeados)
        avisos << tr("O objeto \"%1\" foi renomeado para \"%2\".").arg(Latin1(antigo), Latin1(novo));
    for (const QString& a : d.avisos)
        avisos << a;
    if (!avisos.isEmpty())
        Mensagens::Aviso(tr("Abrir projeto"), tr("O projeto \"%1\" foi aberto com diferenças:\n").arg(caminho) +
                                                  avisos.join(QLatin1Char('\n')));
    modificado = false;
    return caminho;
}

void WidgetProjeto::AdicionarListaObjetos(const QString& caminho, const QStringList& nomes)
{
    if (caminho.isEmpty() || !cena || !controlador)
        return;
    controlador->Parar(false);
    std::vector<DescricaoObjeto> objetos;
    QString erro;
    if (ArquivoProjeto::AbrirListaObjetos(caminho, objetos, &erro) != ArquivoProjeto::Resultado::Ok) {
        Mensagens::Aviso(tr("Adicionar lista de objetos"),
                         tr("Não foi possível ler a lista de objetos \"%1\": %2.").arg(caminho, erro));
        return;
    }
    MostrarCarregamento(tr("Carregando."), int(objetos.size()));
    QElapsedTimer relogio;
    relogio.start();
    const std::set<std::string> ciclos = CiclosDePais(objetos);
    // Only parts that were there before the import are asked about: a parent the
    // import itself just made (for a child listed before it) is not "a duplicate".
    std::set<std::string> existentes;
    for (const ObjetoCena* o : cena->Objetos())
        existentes.insert(o->Nome());
    QMessageBox::StandardButton resposta = QMessageBox::Yes;
    for (const DescricaoObjeto& o : objetos) {
        if (!nomes.isEmpty() && !nomes.contains(Latin1(o.marca)) && !nomes.contains(Latin1(o.nome))) {
            AvancarBarra();
            continue;
        }
        Progresso(tr("Carregando ") + Latin1(o.marca), relogio, true);
        if (ObjetoCena* existente = cena->ObjetoPorNome(o.nome)) {
            if (!existentes.count(o.nome)) {
                AvancarBarra();
                continue;
            }
            // Replacing a group takes its children, and their records, with it: say which.
            std::vector<std::string> filhos;
            if (existente->Tipo() == ObjetoCena::Grupo)
                existente->Filhos(filhos);
            QString junto;
            for (const std::string& f : filhos)
                junto += (junto.isEmpty() ? QString() : QStringLiteral(", ")) + Latin1(f);
            if (resposta != QMessageBox::YesToAll && resposta != QMessageBox::NoToAll)
                resposta = Mensagens::Pergunta(tr("Objeto duplicado"),
                                               tr("Um objeto com o nome ") + Latin1(o.nome) + tr(" já existe.\n") +
                                                   (junto.isEmpty() ? QString()
                                                                    : tr("Substituí-lo remove também: ") + junto +
                                                                          QStringLiteral(".\n")) +
                                                   tr("Deseja substituir o objeto existente?"),
                                               QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No |
                                                   QMessageBox::NoToAll);
            if (resposta == QMessageBox::Yes || resposta == QMessageBox::YesToAll) {
                RemoverObjetoDoProjeto(o.nome);
                CriarObjetoDeElemento(o, objetos, ciclos);
            }
        } else {
            CriarObjetoDeElemento(o, objetos, ciclos);
        }
        AvancarBarra();
    }
    EsconderCarregamento();
    cena->AtualizarPainelObjetos();
    MostrarPasso(-1);
    modificado = true;
}
