/*
 * Builds and runs the main window: its actions, menus, bars and docks, the render view with its
 * scene, and the panels and controllers that work on them. The constructor makes the parts in
 * order of dependence and ties them together with callbacks that capture the window; the
 * destructor first empties the scene's callbacks and then deletes users before what they use.
 * AplicarModo arranges the same widgets for the author or for the learner. AtualizarAcoes and
 * AtualizarMarcaTitulo keep buttons and title in step with the project, and eventFilter keeps the
 * text window and the side columns in place.
 */
#include "app/interfaceprincipal.h"

#include "app/travalicao.h"
#include "app/janela/barrastatus.h"

#include "app/autosalvamento.h"
#include "app/barraaluno.h"
#include "app/painelpergunta.h"
#include "app/formbuscarapppdf.h"
#include "app/formconfigsomambiente.h"
#include "app/formconfigvelocidadecamera.h"
#include "app/formconfigvideo.h"
#include "app/formmanual.h"
#include "app/gravacaojanela.h"
#include "app/idioma.h"
#include "app/modoaula.h"
#include "app/tabelaacoes.h"
#include "app/telainicial.h"
#include "audio/soundmanager.h"
#include "authoring/historico/historicoedicao.h"
#include "authoring/objetos/arvoreobjetos.h"
#include "authoring/objetos/descricaopeca.h"
#include "authoring/objetos/formabrirmesh.h"
#include "authoring/objetos/formeditardescricao.h"
#include "authoring/objetos/formlistaparticula.h"
#include "authoring/objetos/formmanipulacao.h"
#include "authoring/objetos/painelobjetos.h"
#include "authoring/projeto/formlistaobjetoscarregamento.h"
#include "authoring/projeto/formpropagarestado.h"
#include "authoring/projeto/widgetprojeto.h"
#include "base/localinterface.h"
#include "base/mensagens.h"
#include "base/pastaslembradas.h"
#include "base/preferencias.h"
#include "pacote/pacotelicao.h"
#include "playback/controladorprojeto.h"
#include "playback/formrelatorio.h"
#include "playback/painelpopup.h"
#include "playback/sessaoaluno.h"
#include "project/arquivoprojeto.h"
#include "project/avisos.h"
#include "project/nomerecurso.h"
#include "scene/cameracena.h"
#include "scene/cena.h"
#include "scene/guiascena.h"
#include "scene/painelogreqt.h"
#include "scene/objetocena.h"
#include "scene/pivomanipulacao.h"
#include "scene/sistemaogre.h"
#include "video/composicaoquadro.h"
#include "verificacao/documentoslicao.h"

#include <Ogre.h>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTextEdit>
#include <QUndoStack>
#include <QTimer>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidgetItem>
#include <csignal>

namespace {
// Set on the first line of the constructor and cleared on the last of the destructor, so a caller
// of Instancia() may meet a window whose parts are not yet made or already deleted.
InterfacePrincipal* instancia = nullptr;

// Interface texts live in the "MainWindow" translation context.
QString T(const char* texto) { return QCoreApplication::translate("MainWindow", texto); }
// Marks a text that is translated where it is used (titles of menus, bars and docks).
#define M(s) QT_TRANSLATE_NOOP("MainWindow", s)
} // namespace

InterfacePrincipal* InterfacePrincipal::Instancia() { return instancia; }

// The order of the steps matters: the actions come before whatever reads them, the scene and its
// pivot before the panels that use them, the controller before the project panel, and the panel's
// undo stack before the history. A new part belongs after the ones it is given, and its removal in
// the destructor before theirs.
InterfacePrincipal::InterfacePrincipal(ModoAplicacao modo, QWidget* pai) : QMainWindow(pai), modo(modo)
{
    instancia = this;
    // A lesson file dropped on the window opens.
    setAcceptDrops(true);
    // A file-size limit reached while saving must fail the write (reported like a full
    // disk), not end the program with the lesson unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    // The model's warnings (index errors of the step list) become warning boxes.
    AvisosModelo::DefinirFuncao([](const QString& titulo, const QString& texto) { Mensagens::Aviso(titulo, texto); });
    // Makes the actions, bars and docks used from here on; acoes.exibirGuias, for one, is read as
    // soon as the guides exist.
    ConstruirInterface();

    for (QToolBar* tb : {toolBarArquivo, toolBarObjetos, toolBarAnimacaoProjeto, toolBarManipulacao,
                         toolBarReproducao, toolBarManipulacaoProjeto, toolBarUndoRedo})
        menuExibirToolBar->addAction(tb->toggleViewAction());
    for (QDockWidget* d : {dockWidgetProjeto, dockWidgetLinhaTempo, dockWidgetConfiguracaoPasso,
                           dockWidgetManipulacao, dockWidgetPainelObjetos})
        menuExibirJanelas->addAction(d->toggleViewAction());

    arquivoProjeto.clear();
    // Answers ProjetoModificado() until the project panel exists; from then on the panel's own
    // flag does.
    projetoModificado = false;

    // The corners go to the side areas, so the left and right columns run the full height and the
    // top and bottom docks fit between them.
    setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);

    sistema = new SistemaOgre("plugins.cfg", "ogre.cfg", "Ogre.log");
    // Needs the engine object just made, since each folder is registered through
    // SistemaOgre::Instancia(). The folders must be registered before InicializarRecursos, and
    // that call waits for the panel because Ogre needs a render window before it loads graphics
    // resources.
    LocalizarMedia();
    painel = sistema->CriarPainel("Autoria", this, true);
    sistema->InicializarRecursos();
    cena = sistema->CriarCena("Cena_Autoria", Ogre::ST_GENERIC, true);
    setCentralWidget(painel);

    camera = cena->CriarCamera("Autoria", "Camera_1", true);
    painel->DefinirCamera(camera, true);
    camera->DefinirLuz(true);
    // Mode 1 is the one CliqueActGrupoManipulacao sets for the walk tool. It is set by hand
    // because checking acoes.andar further down does not emit the group's triggered signal.
    painel->DefinirModoMouse(1);
    cena->CriarPivo();
    guias = std::make_unique<GuiasCena>(cena->GerenciadorCena());
    guias->Mostrar(acoes.exibirGuias->isChecked() && modo == ModoAutoria);
    telaInicial = new TelaInicial(painel, CaminhoDemonstracao(), modo == ModoAutoria);
    // A new lesson is empty: its parts come from the toolbar or an imported model.
    connect(telaInicial, &TelaInicial::NovaLicao, this, [this] { telaInicial->hide(); });
    connect(telaInicial, &TelaInicial::ImportarModelo, this, [this] { acoes.importarModelo->trigger(); });
    connect(telaInicial, &TelaInicial::AbrirLicao, this, [this] { acoes.abrirProjeto->trigger(); });
    connect(telaInicial, &TelaInicial::AbrirArquivo, this, &InterfacePrincipal::AbrirRecente);
    // The scene's text panel and text window.
    popup = new PainelPopup(T("Popup de Demonstração"), "Painel_Demonstra\xE7\xE3o", this);
    // The tree of the scene's parts, rebuilt whenever parts come, go or change name.
    painelObjetos = new PainelObjetos(cena, this);
    painel->DefinirDescricao(painelObjetos->Descricao()->Texto());
    // projeto is made further down. The test for a visible start screen comes first and fails
    // while the window has not been shown, so projeto is not reached too early.
    cena->DefinirAoAtualizarPainel([this] {
        painelObjetos->Atualizar();
        // The first part of a lesson ends the start screen.
        if (telaInicial && telaInicial->isVisible() && projeto->TemObjetos())
            telaInicial->hide();
    });
    cena->Pivo()->DefinirAoAtualizarArvore(
        [this](const std::string& nome, bool selecionado) {
            if (QTreeWidgetItem* i = painelObjetos->Arvore()->Item(nome)) {
                // The pivot already holds this selection. With the tree's signals blocked, marking
                // the row is not announced as a choice made in the tree and does not travel back
                // to the scene.
                const QSignalBlocker bloqueio(painelObjetos->Arvore());
                i->setSelected(selecionado);
                // What is picked in the view is found in the tree, its groups opened.
                if (selecionado) {
                    for (QTreeWidgetItem* p = i->parent(); p; p = p->parent())
                        p->setExpanded(true);
                    // NoUpdate moves the current row without changing the selection, so other
                    // picked parts stay selected.
                    painelObjetos->Arvore()->setCurrentItem(i, 0, QItemSelectionModel::NoUpdate);
                    painelObjetos->Arvore()->scrollToItem(i);
                }
            }
        },
        [this] {
            const QSignalBlocker bloqueio(painelObjetos->Arvore());
            painelObjetos->Arvore()->clearSelection();
        });
    // The playback controller of the scene and its step clock.
    licao = std::make_unique<Licao>(cena);
    // Built on the scene, the text window and the step clock, which the destructor lets go after
    // it.
    controlador = new ControladorProjeto(cena, popup, *licao, "KZT");
    // The project panel: steps, their tables and every operation on the project.
    projeto = new WidgetProjeto(controlador, cena, painel, popup, this);
    projeto->hide();
    projeto->DefinirLimiteHistorico(Preferencias().value(QStringLiteral("historico/limite"), 100).toInt());
    // The shift turns MiB into bytes: the default 32 becomes 33554432. The clamp comes before the
    // conversion to size_t, where a negative setting would turn into a huge limit.
    projeto->DefinirLimiteBytesHistorico(
        size_t(std::clamp(Preferencias().value(QStringLiteral("historico/limiteMiB"), 32).toInt(), 1, 4096)) << 20);
    // The scene's direct edits join the lesson's history; the view, the tree and the panel record them.
    historico = new HistoricoEdicao(cena, projeto->Pilha());
    painel->DefinirHistorico(historico);
    painelObjetos->Arvore()->DefinirHistorico(historico);
    camera->DefinirAoFecharRegistro([this] { historico->RegistrarCamera(false); });
    connect(projeto->Pilha(), &QUndoStack::indexChanged, this, &InterfacePrincipal::AtualizarDesfazer);
    connect(projeto->Pilha(), &QUndoStack::cleanChanged, this, &InterfacePrincipal::AtualizarDesfazer);
    AtualizarDesfazer();
    sessao = std::make_unique<SessaoAluno>(*controlador, this);
    sessao->DefinirVista(projeto);
    sessao->DefinirMostrarPasso([this](int i) {
        projeto->MostrarPasso(i);
        projeto->AtualizarAcoes();
    });
    sessao->DefinirPassoEditado([this] { return projeto->LinhaTempoEditada(); });
    projeto->DefinirSessao(sessao.get());
    controlador->DefinirPainel(sessao.get());
    PivoManipulacao* pivo = cena->Pivo();
    projeto->DefinirPivo(pivo);
    // Three callbacks: one object marked or unmarked, all marks cleared, and a refresh of what
    // depends on the selection, namely the marker buttons and the status bar label.
    pivo->DefinirAoNotificarProjeto(
        [this](const std::string& nome, bool selecionado) { projeto->DestacarObjeto(nome, selecionado, false); },
        [this] { projeto->LimparDestaques(false); },
        [this] {
            AtualizarAcoes();
            MostrarSelecao();
        });
    cena->DefinirAoEscolher([this](const std::string& nome) { sessao->Escolher(nome); });
    // A part joining a group: its states move behind the group's in every step.
    cena->DefinirAoAgrupar([this](const std::string& nome) {
        const WidgetProjeto::Edicao edicao(projeto, T("mudar grupo"));
        controlador->Documento().ReinserirAoAgrupar(nome);
        projeto->DefinirModificado(true);
    });
    projeto->DefinirAoAtualizarAcoes([this] { AtualizarAcoes(); });
    painelObjetos->Arvore()->DefinirAoRenomear(
        [this](const std::string& antigo, const std::string& novo) { projeto->RenomearObjeto(antigo, novo); });
    painelObjetos->Arvore()->DefinirAoReparentar([this] { projeto->DefinirModificado(true); });
    // A rename or a move in the tree is one edit of the lesson.
    painelObjetos->Arvore()->DefinirAoEditar([this](const QString& texto, bool abrir) {
        if (abrir)
            projeto->AbrirEdicao(texto);
        else
            projeto->FecharEdicao();
    });
    // The learner's strip over the view and the player layout.
    barraAluno = new BarraAluno(sessao.get(), painel);
    painelPergunta = new PainelPergunta(controlador, painel, this);
    painelPergunta->DefinirReservaInferior([this] { return barraAluno->isVisible() ? barraAluno->height() : 0; });
    sessao->DefinirAoResponder([this](const std::string&, bool certo) { barraAluno->Respondido(certo); });
    sessao->DefinirAoConcluir([this] { barraAluno->Atualizar(); });
    connect(barraAluno, &BarraAluno::Repetir, this, [this] { acoes.playPause->trigger(); });
    connect(barraAluno, &BarraAluno::AbrirRelatorio, this, [this] { sessao->Relatorio()->exec(); });
    // The text window stays over the view, clear of the strip, and follows them.
    popup->DefinirAreaJanela([this] { return AreaJanelaTexto(); });
    // eventFilter watches these four. The window is among them because dragging it moves the view
    // on the screen while the view's position inside the window stays the same, so the view gets
    // no Move event.
    for (QObject* o : std::initializer_list<QObject*>{this, painel, barraAluno, painelPergunta})
        o->installEventFilter(this);
    sessao->Relatorio()->DefinirPastaLicao(
        [this] { return arquivoProjeto.isEmpty() ? QString() : QFileInfo(arquivoProjeto).absolutePath(); });
    // controlador is tested because the view outlives it in the destructor.
    painel->DefinirAguardandoResposta([this] { return controlador && controlador->AguardandoResposta(); });
    modoAula = new ModoAula(this, barraAluno);
    // The recording is ended by unchecking its action, as a user would do it, so button and
    // recorder agree. A failed encoder takes the same route below.
    sessao->DefinirAoTerminarGravacao([this] {
        if (painel->EstaGravando())
            acoes.gravaVideo->setChecked(false);
    });

    quadrosPorSegundo = 30.0;
    taxaBits = 3000;
    PrimeiroPasso();

    formVelocidadeCamera = new FormConfigVelocidadeCamera(this);
    formSomAmbiente = new FormConfigSomAmbiente(this);
    formConfigVideo = new FormConfigVideo(this);
    gravacao = std::make_unique<GravacaoJanela>(this, painel);
    // The film shows what the learner sees over the view: the text window, the question.
    composicaoFilme = std::make_unique<ComposicaoQuadro>(popup, controlador);
    composicaoFilme->DefinirPergunta(BarraAluno::TextoPergunta());
    composicaoFilme->DefinirReservaInferior([this] { return barraAluno->isVisible() ? barraAluno->height() : 0; });
    // The recorder keeps a plain pointer, so composicaoFilme must live as long as frames can be
    // recorded.
    gravacao->DefinirComposicao(composicaoFilme.get());
    gravacao->DefinirAoTrocarSom([this] { camera->RetomarSomAmbiente(); });
    gravacao->DefinirAoFalhar([this] { acoes.gravaVideo->setChecked(false); });
    gravacao->DefinirAoSalvar(
        [this](const QString& arquivo) { statusBar()->showMessage(T("Vídeo salvo em %1").arg(Pasta(arquivo)), kTempoAvisoStatus); });
    gravacao->DefinirAoGravarQuadro([this](int quadros, double segundos) {
        // Whole seconds, cut and not rounded: 125.7 becomes 125 and is shown as 02:05.
        const int s = int(segundos);
        statusBar()->showMessage(T("Gravando vídeo: %1:%2 · %3 quadros")
                                     .arg(s / 60, 2, 10, QLatin1Char('0'))
                                     .arg(s % 60, 2, 10, QLatin1Char('0'))
                                     .arg(quadros));
    });
    formBuscarAppPDF = new FormBuscarAppPDF(this);
    formManual = new FormManual(this);
    connect(formManual, &FormManual::AbrirPdf, this,
            [this] { AbrirDocumento(Idioma::Atual() == Idioma::Ingles ? kManualIngles : kManual); });
    formListaObjetos = new FormListaObjetosCarregamento(this);
    formPropagarEstado = new FormPropagarEstado(this);
    // setWidget takes the old content out of the dock without deleting it, so the placeholder from
    // NovaDoca is deleted first.
    auto colocar = [](QDockWidget* doca, QWidget* w) {
        delete doca->widget();
        doca->setWidget(w);
    };
    colocar(dockWidgetProjeto, projeto->ListaPassos());
    colocar(dockWidgetConfiguracaoPasso, projeto->WidgetConfiguracao());
    colocar(dockWidgetLinhaTempo, projeto->Paginas());
    colocar(dockWidgetPainelObjetos, painelObjetos);
    // The tree and the description may shrink as far as the dock is allowed to.
    painelObjetos->setMinimumSize(0, 0);
    painelObjetos->Arvore()->setMinimumSize(60, 30);
    painelObjetos->Descricao()->setMinimumSize(60, 20);
    painelObjetos->Descricao()->Texto()->setMinimumHeight(0);
    dockWidgetPainelObjetos->setMinimumSize(100, 80);
    formManipulacao = new FormManipulacao(cena, painel, this);
    colocar(dockWidgetManipulacao, formManipulacao);
    cena->DefinirAoManipular([this] { formManipulacao->Atualizar(); });
    // Moves come by the hundred in a frame: the panel shows them once, when the frame is done.
    cena->DefinirAoMover([this] {
        if (refrescoPendente)
            return;
        // Of 300 moves in one turn of the event loop, the first queues the refresh and the other
        // 299 return above. The flag is lowered before the panel updates, so a move made during
        // the update queues a new refresh.
        refrescoPendente = true;
        QTimer::singleShot(0, this, [this] {
            refrescoPendente = false;
            formManipulacao->Atualizar();
        });
    });
    formManipulacao->DefinirHistorico(historico);
    historico->DefinirAoAplicar([f = formManipulacao](const QString& tipo) { f->AtualizarRestaurado(tipo); });
    // The history is deleted before the project panel, which may still ask; it then gets 0.
    projeto->DefinirGeracaoEdicoes([this] { return historico ? historico->Geracao() : 0; });
    formAbrirMesh = new FormAbrirMesh(this);
    formListaParticula = new FormListaParticula(this);
    formEditarDescricao = new FormEditarDescricao(this);

    grupoManipulacao = new QActionGroup(toolBarManipulacao);
    grupoManipulacao->setExclusive(true);
    // The lists name members of AcoesJanela, and acoes.*n is the action held by member n. A
    // misspelt name therefore fails to compile.
    for (MembroAcao n : {&AcoesJanela::andar, &AcoesJanela::pivoMover, &AcoesJanela::pivoRotacionar, &AcoesJanela::pivoEscalar}) {
        (acoes.*n)->setCheckable(true);
        grupoManipulacao->addAction(acoes.*n);
    }
    acoes.andar->setChecked(true);
    connect(grupoManipulacao, &QActionGroup::triggered, this, &InterfacePrincipal::CliqueActGrupoManipulacao);

    grupoModoVisualizacao = new QActionGroup(this);
    grupoModoVisualizacao->setExclusive(true);
    for (MembroAcao n : {&AcoesJanela::guiado, &AcoesJanela::automatico, &AcoesJanela::livre})
        grupoModoVisualizacao->addAction(acoes.*n);

    camera->PosicionarCamera(Ogre::Vector3(0, 50, 70), Ogre::Vector3::ZERO);
    // Comes after the camera is placed, so the initial state is taken with this view of the scene.
    projeto->SalvarEstadoInicial();
    // A program just started holds no work to lose, and nothing to undo.
    historico->Limpar(true);
    projeto->DefinirModificado(false);

    AplicarModo(modo);
    som = new SoundManager;
    som->Inicializar();
    AtualizarTitulo(QString(), QString());

    // Unsaved work is copied aside now and then; never while the scene is in motion or half loaded.
    autosalvamento = new Autosalvamento(
        [this](const QString& licao) -> QByteArray {
            if (controlador->EstadoReproducao() != ControladorProjeto::Parado || painel->EstaGravando() ||
                projeto->JanelaCarregamento()->isVisible())
                return {};
            // A lesson without a path yet goes under the name sem_nome.kzt.
            return projeto->TextoProjeto(licao.isEmpty() ? QStringLiteral("sem_nome.kzt") : licao);
        },
        [this] { return this->modo == ModoAutoria && ProjetoModificado(); }, this);
}

InterfacePrincipal::~InterfacePrincipal()
{
    // Ending cleanly: nothing is left to recover.
    if (autosalvamento)
        autosalvamento->Remover();
    // The scene outlives the panels its hooks reach: it is told of them no more.
    if (cena) {
        cena->DefinirAoAtualizarPainel({});
        cena->DefinirAoManipular({});
        cena->DefinirAoMover({});
        cena->DefinirAoEscolher({});
        cena->DefinirAoAgrupar({});
        if (PivoManipulacao* pivo = cena->Pivo()) {
            pivo->DefinirAoAtualizarArvore({}, {});
            pivo->DefinirAoNotificarProjeto({}, {}, {});
        }
    }
    if (camera)
        camera->DefinirAoFecharRegistro({});
    if (painel)
        painel->DefinirHistorico(nullptr);
    delete historico;
    // Set to null at once, as the other pointers below are: callbacks held by parts still alive
    // test them before use.
    historico = nullptr;
        // Sound first (its channels follow scene nodes), then the engine, which owns
    // the render panel (a child widget here).
    delete som;
    som = nullptr;
    // The panel's tables and dialogs go before the steps they show.
    delete projeto;
    projeto = nullptr;
    // The project panel was given this session and the session was built on the controller, so it
    // goes between the two.
    sessao.reset();
    delete controlador;
    controlador = nullptr;
    licao.reset();
    delete popup;
    popup = nullptr;
    // The guides were built on the scene's manager, so they go before the engine.
    guias.reset();
    delete sistema;
    sistema = nullptr;
    painel = nullptr;
    if (instancia == this)
        instancia = nullptr;
}

// The actions must exist by now: ConstruirInterface fills acoes from the table and from the menus
// before it makes the first bar.
QToolBar* InterfacePrincipal::NovaBarra(const char* nome, const char* titulo, const QList<MembroAcao>& nomes)
{
    auto* tb = new QToolBar(this);
    tb->setObjectName(QString::fromLatin1(nome));
    tb->setWindowTitle(T(titulo));
    tb->setIconSize(QSize(40, 40));
    for (MembroAcao n : nomes)
        tb->addAction(acoes.*n);
    addToolBar(Qt::TopToolBarArea, tb);
    return tb;
}

// area is where the dock starts, permitidas the sides to which the user may drag it. The title
// comes in untranslated, marked with M, and is translated here.
QDockWidget* InterfacePrincipal::NovaDoca(const char* nome, const char* titulo, Qt::DockWidgetArea area,
                                          Qt::DockWidgetAreas permitidas)
{
    auto* d = new QDockWidget(this);
    d->setObjectName(QString::fromLatin1(nome));
    d->setWindowTitle(T(titulo));
    d->setAllowedAreas(permitidas);
    // Placeholder content; the panels that fill each dock replace it.
    auto* conteudo = new QWidget(d);
    conteudo->setObjectName(QString::fromLatin1(nome) + QStringLiteral("Conteudo"));
    d->setWidget(conteudo);
    addDockWidget(area, d);
    return d;
}

// Goes from actions to menus, bars and docks, in that order. The menus also create actions that
// are not in the table, and a bar uses one of them, importarModelo, so the bars cannot come first.
// Names are given to the objects as they are made, because the last line finds them by name.
void InterfacePrincipal::ConstruirInterface()
{
    setObjectName(QStringLiteral("MainWindow"));
    resize(1499, 630);
    setWindowIcon(QIcon(QStringLiteral(":/mopx_logo.png")));
    setStyleSheet(QString());
    setAnimated(false);
    setDockNestingEnabled(false);

    // White text in all three groups keeps a selected row readable on the dark highlights, also
    // when the window is inactive.
    QPalette paleta = palette();
    paleta.setColor(QPalette::Active, QPalette::Highlight, QColor(17, 63, 181));
    paleta.setColor(QPalette::Disabled, QPalette::Highlight, QColor(10, 36, 106));
    paleta.setColor(QPalette::Inactive, QPalette::Highlight, QColor(57, 57, 57));
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Disabled, QPalette::Inactive})
        paleta.setColor(g, QPalette::HighlightedText, Qt::white);
    setPalette(paleta);

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("WidgetMundoVirtual"));
    setCentralWidget(central);

    for (int i = 0; i < kNumeroAcoes; ++i) {
        const DefinicaoAcao& d = kTabelaAcoes[i];
        auto* a = new QAction(this);
        a->setObjectName(QString::fromLatin1(d.nome));
        a->setText(T(d.texto));
        // An absent shortcut, icon or tip must be an empty string in the table, not null: the test
        // reads its first character.
        if (*d.atalho)
            a->setShortcut(QKeySequence(QString::fromLatin1(d.atalho)));
        if (*d.icone)
            a->setIcon(QIcon(QString::fromLatin1(d.icone)));
        a->setCheckable(d.marcavel);
        a->setChecked(d.marcada);
        a->setEnabled(!d.desabilitada);
        if (*d.dica)
            a->setToolTip(T(d.dica));
        // Stored under the member that the table row names, which is how the code reaches it; the
        // object name set above serves connectSlotsByName.
        acoes.*(d.membro) = a;
    }

    QMenuBar* barra = menuBar();
    barra->setObjectName(QStringLiteral("menubar"));
    auto novoMenu = [this](QWidget* dono, const char* nome, const char* titulo) {
        auto* m = new QMenu(dono);
        m->setObjectName(QString::fromLatin1(nome));
        m->setTitle(T(titulo));
        return m;
    };
    auto preencher = [this](QMenu* m, const QList<MembroAcao>& nomes) {
        for (MembroAcao n : nomes) {
            // A null entry in the list stands for a separator.
            if (n)
                m->addAction(acoes.*n);
            else
                m->addSeparator();
        }
    };

    menuArquivo = novoMenu(barra, "menuArquivo", M("Arquivo"));
    preencher(menuArquivo, {&AcoesJanela::adicionarMesh, &AcoesJanela::adicionarAgrupador, &AcoesJanela::adicionarParticula,
                            &AcoesJanela::removerObjeto, nullptr, &AcoesJanela::novoProjeto, &AcoesJanela::adicionarListaObjetos,
                            &AcoesJanela::abrirProjeto, &AcoesJanela::salvarProjeto, &AcoesJanela::salvarProjetoComo, &AcoesJanela::sair});
    menuRecentes = new QMenu(T("Abrir recente"), menuArquivo);
    menuRecentes->setObjectName(QStringLiteral("menuAbrirRecente"));
    menuArquivo->insertMenu(acoes.salvarProjeto, menuRecentes);
    // Filled again each time the menu is about to open, so the list is current without being told
    // of changes.
    connect(menuRecentes, &QMenu::aboutToShow, this, &InterfacePrincipal::PreencherRecentes);
    PreencherRecentes();
    // Every edit of the lesson can be undone; the texts say which.
    QMenu* menuEditar = novoMenu(barra, "menuEditar", M("Editar"));
    preencher(menuEditar, {&AcoesJanela::desfazer, &AcoesJanela::refazer});
    acoes.refazer->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))});
    // In English, Open is also the Ctrl+O everyone knows ("Abrir" gave the designed Ctrl+A).
    if (LocalInterface().language() == QLocale::English)
        acoes.abrirProjeto->setShortcuts({QKeySequence(QStringLiteral("Ctrl+A")), QKeySequence(QStringLiteral("Ctrl+O"))});
    QMenu* menuNavegacao = novoMenu(barra, "menuNavegacao", M("Navegação"));
    preencher(menuNavegacao, {&AcoesJanela::playPause, &AcoesJanela::playPauseSemCamera, nullptr, &AcoesJanela::andar, &AcoesJanela::pivoMover,
                              &AcoesJanela::pivoRotacionar, &AcoesJanela::pivoEscalar, &AcoesJanela::aproximarCamera, nullptr,
                              &AcoesJanela::retirarSelecaoObjetos});
    QMenu* menuFerramentas = novoMenu(barra, "menuFerramentas", M("Ferramentas"));
    preencher(menuFerramentas, {&AcoesJanela::salvarImagem, &AcoesJanela::imprimir, &AcoesJanela::salvarRelatorioAvaliacao, nullptr,
                                &AcoesJanela::editarDescricaoPeca, nullptr});
    QMenu* menuExibir = novoMenu(barra, "menuExibir", M("Exibir"));
    preencher(menuExibir, {&AcoesJanela::atualizarCarregamento});
    // Beyond the designed commands: the reference grid and axes of the view.
    auto novaAcao = [this](QMenu* m, MembroAcao membro, const char* nome, const char* texto) {
        // Makes an action that has no row in the table, stores it in acoes and appends it to the
        // menu. The end of the menu is often just a first place: several are moved to their
        // position right after.
        auto* a = new QAction(T(texto), this);
        a->setObjectName(QString::fromLatin1(nome));
        acoes.*membro = a;
        m->addAction(a);
        return a;
    };
    QAction* exibirGuias = novaAcao(menuExibir, &AcoesJanela::exibirGuias, "actionExibirGuias", M("Grade e eixos"));
    // The learner's side: the player layout, full screen, and stepping through a lesson.
    QAction* aula = novaAcao(menuExibir, &AcoesJanela::modoAula, "actionModoAula", M("Modo aula"));
    aula->setCheckable(true);
    aula->setShortcut(QKeySequence(Qt::Key_F5));
    aula->setToolTip(T("Modo aula: a lição para o aluno, sem as ferramentas de autoria (F5)"));
    QAction* telaCheia = novaAcao(menuExibir, &AcoesJanela::telaCheia, "actionTelaCheia", M("Tela cheia"));
    telaCheia->setCheckable(true);
    telaCheia->setShortcut(QKeySequence(Qt::Key_F11));
    QAction* anterior = novaAcao(menuNavegacao, &AcoesJanela::passoAnterior, "actionPassoAnterior", M("Passo anterior"));
    anterior->setShortcut(QKeySequence(Qt::Key_PageUp));
    QAction* seguinte = novaAcao(menuNavegacao, &AcoesJanela::passoSeguinte, "actionPassoSeguinte", M("Próximo passo"));
    seguinte->setShortcut(QKeySequence(Qt::Key_PageDown));
    // After Play, before the tools.
    QAction* ferramentas = menuNavegacao->actions().at(2);
    // Entry 2 is the separator after the two Play commands. Both actions are inserted before it,
    // in turn, which gives Play, previous, next, separator.
    for (QAction* a : {anterior, seguinte}) {
        menuNavegacao->removeAction(a);
        menuNavegacao->insertAction(ferramentas, a);
    }
    novaAcao(menuFerramentas, &AcoesJanela::verificarLicao, "actionVerificarLicao", M("Verificar lição"));
    // novaAcao appends the command at the end of the menu; insertAction then moves it above
    // "Sair".
    menuArquivo->insertAction(acoes.sair, novaAcao(menuArquivo, &AcoesJanela::exportarPacote, "actionExportarPacote", M("Exportar pacote da lição...")));
    // Real models in: after the parts' own commands.
    QAction* importar = novaAcao(menuArquivo, &AcoesJanela::importarModelo, "actionImportarModelo", M("Importar modelo 3D..."));
    {
        // The part's icon with an arrow coming in.
        QPixmap figura(QStringLiteral(":/MediaQt/icon_kzt_0039.png"));
        // A picture that did not load cannot be painted on; the action then gets an empty icon.
        if (!figura.isNull()) {
            QPainter pintor(&figura);
            pintor.setRenderHint(QPainter::Antialiasing);
            const qreal w = figura.width(), h = figura.height();
            QPainterPath seta;
            // The points are fractions of the picture's size, so the arrow scales with it. On a
            // 100 by 100 picture the shaft spans x 5 to 45 and y 5 to 30, and the tip, pointing
            // down, is at (25, 60). The left barb, at -8, is cut off by the edge.
            seta.moveTo(w * 0.05, h * 0.05);
            seta.lineTo(w * 0.45, h * 0.05);
            seta.lineTo(w * 0.45, h * 0.30);
            seta.lineTo(w * 0.58, h * 0.30);
            seta.lineTo(w * 0.25, h * 0.60);
            seta.lineTo(w * -0.08, h * 0.30);
            seta.lineTo(w * 0.05, h * 0.30);
            seta.closeSubpath();
            pintor.setPen(QPen(Qt::white, w * 0.04));
            pintor.setBrush(QColor(230, 120, 20));
            pintor.drawPath(seta);
        }
        // The painter has ended with the block above, so the picture is complete when the icon
        // takes it.
        importar->setIcon(QIcon(figura));
    }
    importar->setToolTip(T("Importar modelo 3D (glTF, OBJ, FBX, STL, COLLADA...)"));
    menuArquivo->removeAction(importar);
    menuArquivo->insertAction(acoes.removerObjeto, importar);
    exibirGuias->setCheckable(true);
    exibirGuias->setChecked(Preferencias().value(QStringLiteral("vista/guias"), true).toBool());
    menuExibirToolBar = novoMenu(menuExibir, "menuExibirToolBar", M("Barra de ferramentas"));
    menuExibirJanelas = novoMenu(menuExibir, "menuExibirJanelas", M("Janelas"));
    menuExibir->addMenu(menuExibirToolBar);
    menuExibir->addMenu(menuExibirJanelas);
    QMenu* menuConfiguracoes = novoMenu(barra, "menuConfiguracoes", M("Configurações"));
    preencher(menuConfiguracoes, {&AcoesJanela::mudarCorFundo, &AcoesJanela::exibirCeu, &AcoesJanela::somAmbiente,
                                  &AcoesJanela::configVelocidadeCamera, &AcoesJanela::configVideo});
    QMenu* menuModoVisualizacao = novoMenu(menuConfiguracoes, "menuModoVisualizacao", M("Modo de visualização"));
    preencher(menuModoVisualizacao, {&AcoesJanela::guiado, &AcoesJanela::automatico, &AcoesJanela::livre});
    menuConfiguracoes->addMenu(menuModoVisualizacao);
    // A second call, so that the submenu lies between the two groups of commands.
    preencher(menuConfiguracoes, {&AcoesJanela::selecionarAplicativoAbrirPDF, nullptr});
    novaAcao(menuConfiguracoes, &AcoesJanela::autosalvamento, "actionAutosalvamento", M("Salvamento automático..."));
    novaAcao(menuConfiguracoes, &AcoesJanela::idioma, "actionIdioma", M("Idioma..."));
    novaAcao(menuConfiguracoes, &AcoesJanela::notaMinima, "actionNotaMinima", M("Nota mínima..."));
    QMenu* menuAjuda = novoMenu(barra, "menuAjuda", M("Ajuda"));
    preencher(menuAjuda, {&AcoesJanela::roteiro, &AcoesJanela::referencialTeorico, &AcoesJanela::manualUsuario});
    for (QMenu* m : {menuArquivo, menuEditar, menuNavegacao, menuFerramentas, menuExibir, menuConfiguracoes, menuAjuda})
        barra->addMenu(m);

    toolBarAnimacaoProjeto = NovaBarra(
        "toolBarAnimacaoProjeto", M("Animações"),
        {&AcoesJanela::marcadorCamera, &AcoesJanela::marcadorTranslacaoObjeto, &AcoesJanela::marcadorRotacaoObjeto,
         &AcoesJanela::marcadorEscalaObjeto, &AcoesJanela::marcadorTransparenciaObjeto, &AcoesJanela::marcadorSkeletonObjeto,
         &AcoesJanela::marcadorContornoObjeto, &AcoesJanela::marcadorSomObjeto, &AcoesJanela::marcadorPopupQt, &AcoesJanela::marcadorPopupOgre,
         &AcoesJanela::marcadorSomNarracao, &AcoesJanela::editarMarcador, &AcoesJanela::removerMarcador});
    toolBarManipulacao = NovaBarra("toolBarManipulacao", M("Manipulação"),
                                   {&AcoesJanela::andar, &AcoesJanela::pivoMover, &AcoesJanela::pivoRotacionar, &AcoesJanela::pivoEscalar,
                                    &AcoesJanela::aproximarCamera});
    toolBarManipulacaoProjeto = NovaBarra("toolBarManipulacaoProjeto", M("Projeto"),
                                          {&AcoesJanela::adicionarPasso, &AcoesJanela::removerPasso, &AcoesJanela::salvarEstadoInicial,
                                           &AcoesJanela::usarCenarioFinalAnterior, &AcoesJanela::colarPasso,
                                           &AcoesJanela::inverterPasso});
    toolBarReproducao = NovaBarra("toolBarReproducao", M("Reprodução"),
                                  {&AcoesJanela::playPause, &AcoesJanela::playProgramado, &AcoesJanela::playPauseSemCamera,
                                   &AcoesJanela::gravaVideo});
    toolBarObjetos = NovaBarra("toolBarObjetos", M("Objetos"),
                               {&AcoesJanela::adicionarMesh, &AcoesJanela::importarModelo, &AcoesJanela::adicionarAgrupador,
                                &AcoesJanela::adicionarParticula, &AcoesJanela::removerObjeto});
    addToolBarBreak(Qt::TopToolBarArea);
    toolBarArquivo = NovaBarra("toolBarArquivo", M("Arquivo"),
                               {&AcoesJanela::novoProjeto, &AcoesJanela::abrirProjeto, &AcoesJanela::salvarProjeto,
                                &AcoesJanela::salvarProjetoComo, &AcoesJanela::adicionarListaObjetos, &AcoesJanela::sair});
    toolBarUndoRedo = NovaBarra("toolBarUndoRedo", M("toolBar"), {&AcoesJanela::desfazer, &AcoesJanela::refazer});
    // Left empty here: AplicarModo adds the document actions in either mode.
    toolBarAjuda = NovaBarra("toolBarAjuda", M("toolBar"), {});

    dockWidgetPainelObjetos = NovaDoca("dockWidgetPainelObjetos", M("Árvore de objetos"), Qt::LeftDockWidgetArea,
                                       Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    dockWidgetPainelObjetos->setMinimumSize(100, 80);
    dockWidgetPainelObjetos->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                                         QDockWidget::DockWidgetFloatable |
                                         QDockWidget::DockWidgetVerticalTitleBar);
    dockWidgetLinhaTempo = NovaDoca("dockWidgetLinhaTempo", M("Linha do tempo"), Qt::TopDockWidgetArea,
                                    Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
    dockWidgetManipulacao = NovaDoca("dockWidgetManipulacao", M("Configuração da cena"), Qt::BottomDockWidgetArea,
                                     Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
    dockWidgetManipulacao->setMinimumSize(80, 100);
    dockWidgetConfiguracaoPasso = NovaDoca("dockWidgetConfiguracaoPasso", M("Configuração do passo"),
                                           Qt::RightDockWidgetArea, Qt::AllDockWidgetAreas);
    dockWidgetConfiguracaoPasso->setFixedHeight(200);
    dockWidgetProjeto = NovaDoca("dockWidgetProjeto", M("Lista de passos"), Qt::RightDockWidgetArea,
                                 Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    dockWidgetProjeto->setMaximumSize(150, 300000);

    // Connects slots named on_object_signal to children with those object names. It sees just the
    // children that exist now, so a widget or action made later needs an explicit connect.
    QMetaObject::connectSlotsByName(this);
}

// Registers the folder and then, by recursion, all the folders below it, since each one is a
// resource location of its own. The result says whether the given folder exists; what happens in
// the subfolders does not change it.
bool InterfacePrincipal::ProcurarDiretorioMedia(const QString& caminho)
{
    QDir dir(caminho);
    if (!dir.exists())
        return false;
    // Without an engine the walk still gives its answer but registers nothing.
    if (SistemaOgre* s = SistemaOgre::Instancia())
        s->AdicionarLocalRecurso(NomeRecurso::DeTexto(dir.absolutePath()));
    const QFileInfoList subpastas =
        dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& sub : subpastas)
        ProcurarDiretorioMedia(sub.absoluteFilePath());
    return true;
}

void InterfacePrincipal::LocalizarMedia()
{
    // The paths are relative to the working directory. The first that exists ends the search, so a
    // "../../media" hides a "./media".
    for (const char* caminho : {"../../media", "../media", "./media"})
        if (ProcurarDiretorioMedia(QString::fromLatin1(caminho)))
            return;
    Mensagens::Critico(T("Diretório de recursos"), T("O diretório media não foi encontrado."), QMessageBox::Abort);
    Mensagens::Encerrar(1);
}

// Gives the width that fits the longer title of the two docks, at least 150; a null dock is
// skipped. A title of 180 pixels with title bar buttons of 16 needs 180 + 3 * 16 + 16 = 244, while
// one of 60 needs 124 and gets 150.
int InterfacePrincipal::LarguraDock(const QDockWidget* a, const QDockWidget* b) const
{
    // The title, and room for the float and close buttons beside it.
    int largura = 150;
    for (const QDockWidget* d : {a, b})
        if (d)
            largura = std::max(largura, d->fontMetrics().horizontalAdvance(d->windowTitle()) +
                                            3 * d->style()->pixelMetric(QStyle::PM_TitleBarButtonSize) + 16);
    return largura;
}

void InterfacePrincipal::AjustarLargurasDocks(ModoAplicacao m)
{
    // The step list's column is never narrower than its titles, so none is cut (its own
    // cap of 150 px grows to make room); the tree's title runs upright and needs no width.
    const int direita = LarguraDock(dockWidgetProjeto, m == ModoAutoria ? dockWidgetConfiguracaoPasso : nullptr);
    // Equal maximum and minimum fix the column's width. The cap is raised first, so the new
    // minimum does not exceed it.
    dockWidgetProjeto->setMaximumWidth(direita);
    dockWidgetProjeto->setMinimumWidth(direita);
    // The learner's layout leaves this dock out, so its title neither widens the column nor keeps
    // a minimum there.
    dockWidgetConfiguracaoPasso->setMinimumWidth(m == ModoAutoria ? direita : 0);
    const int esquerda = LarguraDock(dockWidgetPainelObjetos);
    if (m == ModoAutoria)
        resizeDocks({dockWidgetProjeto, dockWidgetConfiguracaoPasso, dockWidgetPainelObjetos}, {direita, direita, esquerda},
                    Qt::Horizontal);
    else
        resizeDocks({dockWidgetProjeto, dockWidgetPainelObjetos}, {direita, esquerda}, Qt::Horizontal);
}

// Each mode takes bars out of the layout and adds those it wants in its own order. The learner's
// branch also strips actions from menus and bars, and the author's branch does not put them back,
// so going from learner to author through this method does not rebuild the full window.
void InterfacePrincipal::AplicarModo(ModoAplicacao m)
{
    // A still click with the walk tool selects for the author; the learner only walks.
    if (painel)
        painel->DefinirSelecaoAndando(m == ModoAutoria);
    // The grid guides the author; learners see the lesson alone.
    if (guias)
        guias->Mostrar(acoes.exibirGuias->isChecked() && m == ModoAutoria);
    const QList<QToolBar*> todas = {toolBarAnimacaoProjeto, toolBarManipulacao, toolBarManipulacaoProjeto,
                                    toolBarReproducao, toolBarObjetos, toolBarArquivo, toolBarAjuda};
    const QList<QAction*> documentos = {acoes.roteiro, acoes.referencialTeorico,
                                        acoes.manualUsuario};
    // removeToolBar also hides a bar, so adding it again is not enough: it must be shown.
    auto mostrar = [this](QToolBar* tb) {
        addToolBar(Qt::TopToolBarArea, tb);
        tb->show();
    };

    if (m == ModoAutoria) {
        for (QToolBar* tb : todas)
            removeToolBar(tb);
        for (QToolBar* tb : {toolBarArquivo, toolBarUndoRedo, toolBarObjetos, toolBarReproducao, toolBarManipulacao})
            mostrar(tb);
        // Starts a second row: file, undo, objects, playback and manipulation stay above;
        // animation, project and help go below.
        addToolBarBreak(Qt::TopToolBarArea);
        toolBarAnimacaoProjeto->addAction(acoes.editarDescricaoPeca);
        mostrar(toolBarAnimacaoProjeto);
        mostrar(toolBarManipulacaoProjeto);
        toolBarAjuda->addActions(documentos);
        mostrar(toolBarAjuda);

        // Docks added to the same side stack in this order: the step's configuration above the
        // list of steps.
        addDockWidget(Qt::RightDockWidgetArea, dockWidgetConfiguracaoPasso);
        addDockWidget(Qt::RightDockWidgetArea, dockWidgetProjeto);
        addDockWidget(Qt::TopDockWidgetArea, dockWidgetLinhaTempo);
        addDockWidget(Qt::BottomDockWidgetArea, dockWidgetManipulacao);
        addDockWidget(Qt::LeftDockWidgetArea, dockWidgetPainelObjetos);
        AjustarLargurasDocks(m);
        // The file menu keeps the full list it was built with.
        return;
    }

    for (QToolBar* tb : {toolBarManipulacao, toolBarAnimacaoProjeto, toolBarManipulacaoProjeto, toolBarReproducao,
                         toolBarAjuda, toolBarObjetos, toolBarUndoRedo})
        removeToolBar(tb);
    // The file bar stays where it was built, cut down to opening a lesson and leaving.
    for (MembroAcao n : {&AcoesJanela::novoProjeto, &AcoesJanela::salvarProjeto, &AcoesJanela::salvarProjetoComo,
                          &AcoesJanela::adicionarListaObjetos})
        toolBarArquivo->removeAction(acoes.*n);
    toolBarReproducao->removeAction(acoes.playProgramado);
    mostrar(toolBarReproducao);
    mostrar(toolBarManipulacao);
    toolBarAjuda->addActions(documentos);
    mostrar(toolBarAjuda);

    // Taking a bar away does not switch its actions off. Disabled, these two answer no shortcut
    // either.
    acoes.adicionarMesh->setEnabled(false);
    acoes.importarModelo->setEnabled(false);

    for (QDockWidget* d : {dockWidgetPainelObjetos, dockWidgetLinhaTempo, dockWidgetManipulacao,
                           dockWidgetConfiguracaoPasso, dockWidgetProjeto})
        removeDockWidget(d);
    addDockWidget(Qt::RightDockWidgetArea, dockWidgetProjeto);
    dockWidgetProjeto->show();
    addDockWidget(Qt::LeftDockWidgetArea, dockWidgetPainelObjetos);
    dockWidgetPainelObjetos->show();
    AjustarLargurasDocks(m);

    // actions() returns a copy of the list, so removing entries inside the loop does not disturb
    // it. Separators go as well; opening, the recent lessons and leaving remain.
    for (QAction* a : menuArquivo->actions())
        if (a != acoes.abrirProjeto && a != menuRecentes->menuAction() && a != acoes.sair)
            menuArquivo->removeAction(a);

    // What the mode took away cannot come back through "Exibir": a toolbar shown
    // again would bring its actions and shortcuts back, a dock would float over the menus.
    for (QToolBar* tb : {toolBarAnimacaoProjeto, toolBarManipulacaoProjeto, toolBarObjetos, toolBarUndoRedo})
        menuExibirToolBar->removeAction(tb->toggleViewAction());
    for (QDockWidget* d : {dockWidgetLinhaTempo, dockWidgetConfiguracaoPasso, dockWidgetManipulacao})
        menuExibirJanelas->removeAction(d->toggleViewAction());
}

// The label is made on the first call and is a permanent widget, so passing messages such as the
// recording clock do not cover it. Without a scene or a pivot the selection counts as empty and
// the label is cleared.
void InterfacePrincipal::MostrarSelecao()
{
    if (!rotuloSelecao) {
        rotuloSelecao = new QLabel(this);
        rotuloSelecao->setObjectName(QStringLiteral("rotuloSelecao"));
        statusBar()->addPermanentWidget(rotuloSelecao);
    }
    const std::vector<ObjetoCena*> selecao = cena && cena->Pivo() ? cena->Pivo()->Selecao() : std::vector<ObjetoCena*>();
    if (selecao.empty())
        rotuloSelecao->clear();
    else if (selecao.size() == 1)
        rotuloSelecao->setText(tr("Selecionado: %1").arg(QString::fromLatin1(selecao.front()->Nome().c_str())));
    else
        rotuloSelecao->setText(tr("%1 objetos selecionados").arg(selecao.size()));
}

// Collects the state and hands it to the overload with parameters, which does the enabling. It
// does nothing when the controller or the project panel is null, as during part of the destructor.
// A missing pivot is passed on as false with no objects selected.
void InterfacePrincipal::AtualizarAcoes()
{
    if (!controlador || !projeto)
        return;
    PivoManipulacao* pivo = cena ? cena->Pivo() : nullptr;
    AtualizarAcoes(controlador->Documento().NumeroPassos(), controlador->Documento().IndicePassoAtual(), pivo != nullptr,
                   pivo ? int(pivo->Selecao().size()) : 0, projeto->MarcadorSelecionado());
}

bool InterfacePrincipal::ProjetoModificado() const
{
    return projeto ? projeto->ProjetoModificado() : projetoModificado;
}

void InterfacePrincipal::DefinirProjetoModificado(bool modificado)
{
    // The window's own copy is set too, so that ProjetoModificado() has an answer when there is no
    // panel.
    projetoModificado = modificado;
    if (projeto)
        projeto->DefinirModificado(modificado);
    AtualizarMarcaTitulo();
}

// The step buttons need a step before the current one. With 3 steps and index 1 the four are
// enabled, and at index 0 they are disabled. Any other case, such as a negative index, leaves them
// as they were.
void InterfacePrincipal::AtualizarAcoes(int numeroPassos, int passoAtual, bool temPivo, int objetosSelecionados,
                                        bool marcadorSelecionado)
{
    const QList<QAction*> acoesPasso = {acoes.removerPasso, acoes.usarCenarioFinalAnterior,
                                        acoes.inverterPasso, acoes.colarPasso};
    if (numeroPassos > 1 && passoAtual > 0) {
        for (QAction* a : acoesPasso)
            a->setEnabled(true);
    } else if (passoAtual == 0) {
        for (QAction* a : acoesPasso)
            a->setEnabled(false);
    }
    // Without a pivot the marker buttons below keep their state.
    if (!temPivo)
        return;
    // These markers act on selected objects. Those for camera, popups and narration need none, so
    // they are not in the list.
    for (MembroAcao n : {&AcoesJanela::marcadorTranslacaoObjeto, &AcoesJanela::marcadorEscalaObjeto,
                          &AcoesJanela::marcadorContornoObjeto, &AcoesJanela::marcadorRotacaoObjeto,
                          &AcoesJanela::marcadorSkeletonObjeto, &AcoesJanela::marcadorTransparenciaObjeto,
                          &AcoesJanela::marcadorSomObjeto})
        (acoes.*n)->setEnabled(objetosSelecionados > 0);
    acoes.removerMarcador->setEnabled(marcadorSelecionado);
    acoes.editarMarcador->setEnabled(marcadorSelecionado);
}

// Both parts are needed: "Motor" and "motor.kzt" give the program's name followed by " - Motor -
// motor.kzt", while one empty part leaves the program's name alone. The read-only mark depends on
// the second part.
void InterfacePrincipal::AtualizarTitulo(const QString& a, const QString& b)
{
    const QString base = QStringLiteral("Quorvane");
    tituloJanela = a.isEmpty() || b.isEmpty() ? base : base + " - " + a + " - " + b;
    if (somenteLeitura && !b.isEmpty())
        tituloJanela += T(" [somente leitura]");
    AtualizarMarcaTitulo();
}

// tituloJanela is kept without the star, so the mark can come and go without the title being built
// again.
void InterfacePrincipal::AtualizarMarcaTitulo()
{
    // Unsaved changes show as a "*" after the title, as desktop programs mark them.
    setWindowTitle(ProjetoModificado() ? tituloJanela + QLatin1Char('*') : tituloJanela);
}

void InterfacePrincipal::CliqueActGrupoManipulacao(QAction* acao)
{
    if (!painel || !acao->isChecked())
        return;
    // Mode 3 serves the three pivot tools, which differ in their operation: 1 moves, 2 rotates, 3
    // scales. The walk tool puts mode 1 back and leaves operacao at 1, so the panel is told the
    // same operation as for moving.
    painel->DefinirModoMouse(3);
    int operacao = 1;
    if (acao == acoes.andar)
        painel->DefinirModoMouse(1);
    else if (acao == acoes.pivoMover)
        painel->DefinirOperacaoPivo(operacao = 1);
    else if (acao == acoes.pivoRotacionar)
        painel->DefinirOperacaoPivo(operacao = 2);
    else if (acao == acoes.pivoEscalar)
        painel->DefinirOperacaoPivo(operacao = 3);
    if (formManipulacao)
        formManipulacao->DefinirOperacao(operacao);
}

// Gives the part of the view that is free for the text window, in screen coordinates because a
// window of its own is placed by them. Without a view the rectangle is empty.
QRect InterfacePrincipal::AreaJanelaTexto() const
{
    if (!painel)
        return {};
    QRect area(painel->mapToGlobal(QPoint(0, 0)), painel->size());
    // One less, because the bottom of a QRect still belongs to it: a strip that starts at y 700
    // leaves an area ending at 699. The smaller value is kept, so the area can shrink but not
    // grow.
    if (barraAluno && barraAluno->isVisible())
        area.setBottom(std::min(area.bottom(), barraAluno->mapToGlobal(QPoint(0, 0)).y() - 1));
    // A question over the view keeps its answers in sight: the text window goes above it.
    if (painelPergunta && painelPergunta->isVisible())
        area.setBottom(std::min(area.bottom(), painelPergunta->mapToGlobal(QPoint(0, 0)).y() - 1));
    return area;
}

// Does two jobs, the widths of the side columns and the place of the text window, and consumes no
// event itself: the base class decides the result.
bool InterfacePrincipal::eventFilter(QObject* objeto, QEvent* evento)
{
    // Widths given before the window takes its size are lost: as it takes it, a side column
    // narrower than its title gets its width again.
    if (objeto == this && (evento->type() == QEvent::Show || evento->type() == QEvent::Resize) && isVisible())
        QTimer::singleShot(0, this, [this] {
            // Runs in a later turn of the event loop, when the layout has taken the new size.
            // Nothing is resized unless a column is too narrow, so an object tree that the user
            // has made wider keeps its width.
            const bool estreita =
                dockWidgetProjeto->width() <
                    LarguraDock(dockWidgetProjeto, modo == ModoAutoria ? dockWidgetConfiguracaoPasso : nullptr) ||
                dockWidgetPainelObjetos->width() < LarguraDock(dockWidgetPainelObjetos);
            if (estreita)
                AjustarLargurasDocks(modo);
        });
    switch (evento->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        // Showing and hiding count as much as moving, since AreaJanelaTexto leaves out the strip
        // and the question while they are visible. popup is tested because events still arrive
        // after the destructor has deleted it.
        if (popup && (objeto == this || objeto == painel || objeto == barraAluno || objeto == painelPergunta))
            popup->Reposicionar();
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(objeto, evento);
}
