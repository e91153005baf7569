#include "app/interfaceprincipal.h"

#include "app/autosalvamento.h"
#include "app/barraaluno.h"
#include "app/modoaula.h"
#include "app/formconfigsomambiente.h"
#include "app/formbuscarapppdf.h"
#include "app/formconfigvelocidadecamera.h"
#include "app/formconfigvideo.h"
#include "app/gravacaojanela.h"
#include "verificacao/documentoslicao.h"
#include "app/idioma.h"
#include "app/licoesrecentes.h"
#include "app/telainicial.h"
#include "base/mensagens.h"
#include "base/pastaslembradas.h"
#include "app/tabelaacoes.h"
#include "base/preferencias.h"
#include "project/avisos.h"
#include "project/nomerecurso.h"
#include "scene/cameracena.h"
#include "scene/cena.h"
#include "scene/guiascena.h"
#include "scene/painelogreqt.h"
#include "scene/pivomanipulacao.h"
#include "scene/sistemaogre.h"
#include "audio/soundmanager.h"
#include "authoring/linhatempo/conjuntolinhatempo.h"
#include "authoring/linhatempo/linhatempo.h"
#include "authoring/linhatempo/marcadorlinhatempo.h"
#include "authoring/marcadores/formpopup.h"
#include "authoring/marcadores/formrotacaoobjeto.h"
#include "authoring/marcadores/formsom.h"
#include "authoring/marcadores/formtranslacaocamera.h"
#include "authoring/marcadores/formvetorobjeto.h"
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
#include "authoring/projeto/formverificacao.h"
#include "project/arquivoprojeto.h"
#include "pacote/pacotelicao.h"
#include "verificacao/recursosogre.h"
#include "authoring/projeto/widgetprojeto.h"
#include "project/transicao.h"
#include "scene/objetocena.h"
#include "playback/controladorprojeto.h"
#include "playback/formrelatorio.h"
#include "playback/painelpopup.h"

#include <Ogre.h>
#include <QActionGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QDir>
#include <QDockWidget>
#include <QMenuBar>
#include <QFileInfo>
#include <QListWidget>
#include <QMimeData>
#include <QUrl>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTextEdit>
#include <QTreeWidgetItem>
#include <QPainter>
#include <QProgressDialog>
#include <QPrinter>
#include <QTimer>
#include <QToolBar>
#include <csignal>

namespace {
InterfacePrincipal* instancia = nullptr;

// Interface texts live in the "MainWindow" translation context.
QString T(const char* texto) { return QCoreApplication::translate("MainWindow", texto); }
// Marks a text that is translated where it is used (titles of menus, bars and docks).
#define M(s) QT_TRANSLATE_NOOP("MainWindow", s)
// How long the status bar tells what was just done.
constexpr int kTempoAvisoStatus = 6000;
// The folder a file went to, as the status bar names it.
QString Pasta(const QString& arquivo) { return QDir::toNativeSeparators(QFileInfo(arquivo).absolutePath()); }
} // namespace

InterfacePrincipal* InterfacePrincipal::Instancia() { return instancia; }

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
    ConstruirInterface();

    for (QToolBar* tb : {toolBarArquivo, toolBarObjetos, toolBarAnimacaoProjeto, toolBarManipulacao,
                         toolBarReproducao, toolBarManipulacaoProjeto, toolBarUndoRedo})
        menuExibirToolBar->addAction(tb->toggleViewAction());
    for (QDockWidget* d : {dockWidgetProjeto, dockWidgetLinhaTempo, dockWidgetConfiguracaoPasso,
                           dockWidgetManipulacao, dockWidgetPainelObjetos})
        menuExibirJanelas->addAction(d->toggleViewAction());

    arquivoProjeto.clear();
    projetoModificado = false;

    setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);

    sistema = new SistemaOgre("plugins.cfg", "ogre.cfg", "Ogre.log");
    LocalizarMedia();
    painel = sistema->CriarPainel("Autoria", this, true);
    sistema->InicializarRecursos();
    cena = sistema->CriarCena("Cena_Autoria", Ogre::ST_GENERIC, true);
    setCentralWidget(painel);

    camera = cena->CriarCamera("Autoria", "Camera_1", true);
    painel->DefinirCamera(camera, true);
    camera->DefinirLuz(true);
    painel->DefinirModoMouse(1);
    cena->CriarPivo();
    guias = std::make_unique<GuiasCena>(cena->GerenciadorCena());
    guias->Mostrar(Acao("actionExibirGuias")->isChecked() && modo == ModoAutoria);
    telaInicial = new TelaInicial(painel, CaminhoDemonstracao(), modo == ModoAutoria);
    connect(telaInicial, &TelaInicial::NovaLicao, this, [this] {
        telaInicial->hide();
        Acao("actionAdicionarMesh")->trigger();
    });
    connect(telaInicial, &TelaInicial::AbrirLicao, this, [this] { Acao("actionAbrirProjeto")->trigger(); });
    connect(telaInicial, &TelaInicial::AbrirArquivo, this, &InterfacePrincipal::AbrirRecente);
    // The scene's text panel and text window.
    popup = new PainelPopup(T("Popup de Demonstração"), "Painel_Demonstra\xE7\xE3o", this);
    // The tree of the scene's parts, rebuilt whenever parts come, go or change name.
    painelObjetos = new PainelObjetos(cena, this);
    painel->DefinirDescricao(painelObjetos->Descricao()->Texto());
    cena->DefinirAoAtualizarPainel([this] {
        painelObjetos->Atualizar();
        // The first part of a lesson ends the start screen.
        if (telaInicial && telaInicial->isVisible() && projeto->TemObjetos())
            telaInicial->hide();
    });
    cena->Pivo()->DefinirAoAtualizarArvore(
        [this](const std::string& nome, bool selecionado) {
            if (QTreeWidgetItem* i = painelObjetos->Arvore()->Item(nome)) {
                const QSignalBlocker bloqueio(painelObjetos->Arvore());
                i->setSelected(selecionado);
            }
        },
        [this] {
            const QSignalBlocker bloqueio(painelObjetos->Arvore());
            painelObjetos->Arvore()->clearSelection();
        });
    // The undo memory of the scene's direct edits; the view, the tree and the panel record into it.
    historico = new HistoricoEdicao(cena);
    painel->DefinirHistorico(historico);
    painelObjetos->Arvore()->DefinirHistorico(historico);
    camera->DefinirAoFecharRegistro([this] { historico->RegistrarCamera(false); });
    // The playback controller of the scene and its step clock.
    controlador = new ControladorProjeto(cena, popup, "KZT");
    // The project panel: steps, their tables and every operation on the project.
    projeto = new WidgetProjeto(controlador, cena, painel, popup, this);
    projeto->hide();
    controlador->DefinirPainel(projeto);
    PivoManipulacao* pivo = cena->Pivo();
    projeto->DefinirPivo(pivo);
    pivo->DefinirAoNotificarProjeto(
        [this](const std::string& nome, bool selecionado) { projeto->DestacarObjeto(nome, selecionado, false); },
        [this] { projeto->LimparDestaques(false); }, [this] { AtualizarAcoes(); });
    cena->DefinirAoEscolher([this](const std::string& nome) { projeto->ObjetoEscolhido(nome); });
    // A part joining a group: its states move behind the group's in every step.
    cena->DefinirAoAgrupar([this](const std::string& nome) {
        controlador->ReinserirAoAgrupar(nome);
        projeto->DefinirModificado(true);
    });
    projeto->DefinirAoAtualizarAcoes([this] { AtualizarAcoes(); });
    painelObjetos->Arvore()->DefinirAoRenomear(
        [this](const std::string& antigo, const std::string& novo) { projeto->RenomearObjeto(antigo, novo); });
    painelObjetos->Arvore()->DefinirAoReparentar([this] { projeto->DefinirModificado(true); });
    // The learner's strip over the view and the player layout.
    barraAluno = new BarraAluno(controlador, projeto, painel);
    projeto->DefinirAoResponder([this](const std::string&, bool certo) { barraAluno->Respondido(certo); });
    projeto->DefinirAoConcluir([this] { barraAluno->Atualizar(); });
    connect(barraAluno, &BarraAluno::Repetir, this, [this] { Acao("actionPlayPause")->trigger(); });
    connect(barraAluno, &BarraAluno::AbrirRelatorio, this, [this] { projeto->Relatorio()->exec(); });
    painel->DefinirAguardandoResposta([this] { return controlador && controlador->AguardandoResposta(); });
    modoAula = new ModoAula(this, barraAluno);
    projeto->DefinirAoTerminarGravacao([this] {
        if (painel->EstaGravando())
            Acao("actionGravaVideo")->setChecked(false);
    });

    quadrosPorSegundo = 30.0;
    taxaBits = 3000;
    PrimeiroPasso();

    formVelocidadeCamera = new FormConfigVelocidadeCamera(this);
    formSomAmbiente = new FormConfigSomAmbiente(this);
    formConfigVideo = new FormConfigVideo(this);
    gravacao = std::make_unique<GravacaoJanela>(this, painel);
    gravacao->DefinirAoFalhar([this] { Acao("actionGravaVideo")->setChecked(false); });
    gravacao->DefinirAoSalvar(
        [this](const QString& arquivo) { statusBar()->showMessage(T("Vídeo salvo em %1").arg(Pasta(arquivo)), kTempoAvisoStatus); });
    gravacao->DefinirAoGravarQuadro([this](int quadros, double segundos) {
        const int s = int(segundos);
        statusBar()->showMessage(T("Gravando vídeo: %1:%2 · %3 quadros")
                                     .arg(s / 60, 2, 10, QLatin1Char('0'))
                                     .arg(s % 60, 2, 10, QLatin1Char('0'))
                                     .arg(quadros));
    });
    formBuscarAppPDF = new FormBuscarAppPDF(this);
    formListaObjetos = new FormListaObjetosCarregamento(this);
    formPropagarEstado = new FormPropagarEstado(this);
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
        refrescoPendente = true;
        QTimer::singleShot(0, this, [this] {
            refrescoPendente = false;
            formManipulacao->Atualizar();
        });
    });
    formManipulacao->DefinirHistorico(historico);
    historico->DefinirPainelManipulacao(formManipulacao);
    projeto->DefinirGeracaoEdicoes([this] { return historico ? historico->Geracao() : 0; });
    formAbrirMesh = new FormAbrirMesh(this);
    formListaParticula = new FormListaParticula(this);
    formEditarDescricao = new FormEditarDescricao(this);

    grupoManipulacao = new QActionGroup(toolBarManipulacao);
    grupoManipulacao->setExclusive(true);
    for (const char* n : {"actionAndar", "actionPivoMover", "actionPivoRotacionar", "actionPivoEscalar"}) {
        Acao(n)->setCheckable(true);
        grupoManipulacao->addAction(Acao(n));
    }
    Acao("actionAndar")->setChecked(true);
    connect(grupoManipulacao, &QActionGroup::triggered, this, &InterfacePrincipal::CliqueActGrupoManipulacao);

    grupoModoVisualizacao = new QActionGroup(this);
    grupoModoVisualizacao->setExclusive(true);
    for (const char* n : {"actionGuiado", "actionAutomatico", "actionLivre"})
        grupoModoVisualizacao->addAction(Acao(n));

    camera->PosicionarCamera(Ogre::Vector3(0, 50, 70), Ogre::Vector3::ZERO);
    projeto->SalvarEstadoInicial();
    // A program just started holds no work to lose.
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
    historico = nullptr;
        // Sound first (its channels follow scene nodes), then the engine, which owns
    // the render panel (a child widget here).
    delete som;
    som = nullptr;
    // The panel's tables and dialogs go before the steps they show.
    delete projeto;
    projeto = nullptr;
    delete controlador;
    controlador = nullptr;
    delete popup;
    popup = nullptr;
    guias.reset();
    delete sistema;
    sistema = nullptr;
    painel = nullptr;
    if (instancia == this)
        instancia = nullptr;
}

QAction* InterfacePrincipal::Acao(const char* nome) const { return acoes.value(QString::fromLatin1(nome)); }

QToolBar* InterfacePrincipal::NovaBarra(const char* nome, const char* titulo, const QList<const char*>& nomes)
{
    auto* tb = new QToolBar(this);
    tb->setObjectName(QString::fromLatin1(nome));
    tb->setWindowTitle(T(titulo));
    tb->setIconSize(QSize(40, 40));
    for (const char* n : nomes)
        tb->addAction(Acao(n));
    addToolBar(Qt::TopToolBarArea, tb);
    return tb;
}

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

void InterfacePrincipal::ConstruirInterface()
{
    setObjectName(QStringLiteral("MainWindow"));
    resize(1499, 630);
    setWindowIcon(QIcon(QStringLiteral(":/mopx_logo.png")));
    setStyleSheet(QString());
    setAnimated(false);
    setDockNestingEnabled(false);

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
        if (*d.atalho)
            a->setShortcut(QKeySequence(QString::fromLatin1(d.atalho)));
        if (*d.icone)
            a->setIcon(QIcon(QString::fromLatin1(d.icone)));
        a->setCheckable(d.marcavel);
        a->setChecked(d.marcada);
        a->setEnabled(!d.desabilitada);
        if (*d.dica)
            a->setToolTip(T(d.dica));
        acoes.insert(a->objectName(), a);
    }

    QMenuBar* barra = menuBar();
    barra->setObjectName(QStringLiteral("menubar"));
    auto novoMenu = [this](QWidget* dono, const char* nome, const char* titulo) {
        auto* m = new QMenu(dono);
        m->setObjectName(QString::fromLatin1(nome));
        m->setTitle(T(titulo));
        return m;
    };
    auto preencher = [this](QMenu* m, const QList<const char*>& nomes) {
        for (const char* n : nomes) {
            if (*n)
                m->addAction(Acao(n));
            else
                m->addSeparator();
        }
    };

    menuArquivo = novoMenu(barra, "menuArquivo", M("Arquivo"));
    preencher(menuArquivo, {"actionAdicionarMesh", "actionAdicionarAgrupador", "actionAdicionarParticula",
                            "actionRemoverObjeto", "", "actionNovoProjeto", "actionAdicionarListaObjetos",
                            "actionAbrirProjeto", "actionSalvarProjeto", "actionSalvarProjetoComo", "actionSair"});
    menuRecentes = new QMenu(T("Abrir recente"), menuArquivo);
    menuRecentes->setObjectName(QStringLiteral("menuAbrirRecente"));
    menuArquivo->insertMenu(Acao("actionSalvarProjeto"), menuRecentes);
    connect(menuRecentes, &QMenu::aboutToShow, this, &InterfacePrincipal::PreencherRecentes);
    PreencherRecentes();
    QMenu* menuNavegacao = novoMenu(barra, "menuNavegacao", M("Navegação"));
    preencher(menuNavegacao, {"actionPlayPause", "actionPlayPauseSemCamera", "", "actionAndar", "actionPivoMover",
                              "actionPivoRotacionar", "actionPivoEscalar", "actionAproximarCamera", "",
                              "actionRetirarSelecaoObjetos"});
    QMenu* menuFerramentas = novoMenu(barra, "menuFerramentas", M("Ferramentas"));
    preencher(menuFerramentas, {"actionSalvarImagem", "actionImprimir", "actionSalvarRelatorioAvaliacao", "",
                                "actionEditarDescricaoPeca", ""});
    QMenu* menuExibir = novoMenu(barra, "menuExibir", M("Exibir"));
    preencher(menuExibir, {"actionAtualizarCarregamento"});
    // Beyond the designed commands: the reference grid and axes of the view.
    auto novaAcao = [this](QMenu* m, const char* nome, const char* texto) {
        auto* a = new QAction(T(texto), this);
        a->setObjectName(QString::fromLatin1(nome));
        acoes.insert(a->objectName(), a);
        m->addAction(a);
        return a;
    };
    QAction* exibirGuias = novaAcao(menuExibir, "actionExibirGuias", M("Grade e eixos"));
    // The learner's side: the player layout, full screen, and stepping through a lesson.
    QAction* aula = novaAcao(menuExibir, "actionModoAula", M("Modo aula"));
    aula->setCheckable(true);
    aula->setShortcut(QKeySequence(Qt::Key_F5));
    aula->setToolTip(T("Modo aula: a lição para o aluno, sem as ferramentas de autoria (F5)"));
    QAction* telaCheia = novaAcao(menuExibir, "actionTelaCheia", M("Tela cheia"));
    telaCheia->setCheckable(true);
    telaCheia->setShortcut(QKeySequence(Qt::Key_F11));
    QAction* anterior = novaAcao(menuNavegacao, "actionPassoAnterior", M("Passo anterior"));
    anterior->setShortcut(QKeySequence(Qt::Key_PageUp));
    QAction* seguinte = novaAcao(menuNavegacao, "actionPassoSeguinte", M("Próximo passo"));
    seguinte->setShortcut(QKeySequence(Qt::Key_PageDown));
    // After Play, before the tools.
    QAction* ferramentas = menuNavegacao->actions().at(2);
    for (QAction* a : {anterior, seguinte}) {
        menuNavegacao->removeAction(a);
        menuNavegacao->insertAction(ferramentas, a);
    }
    novaAcao(menuFerramentas, "actionVerificarLicao", M("Verificar lição"));
    menuArquivo->insertAction(Acao("actionSair"), novaAcao(menuArquivo, "actionExportarPacote", M("Exportar pacote da lição...")));
    exibirGuias->setCheckable(true);
    exibirGuias->setChecked(Preferencias().value(QStringLiteral("vista/guias"), true).toBool());
    menuExibirToolBar = novoMenu(menuExibir, "menuExibirToolBar", M("Barra de ferramentas"));
    menuExibirJanelas = novoMenu(menuExibir, "menuExibirJanelas", M("Janelas"));
    menuExibir->addMenu(menuExibirToolBar);
    menuExibir->addMenu(menuExibirJanelas);
    QMenu* menuConfiguracoes = novoMenu(barra, "menuConfiguracoes", M("Configurações"));
    preencher(menuConfiguracoes, {"actionMudarCorFundo", "actionExibirCeu", "actionSomAmbiente",
                                  "actionConfigVelocidadeCamera", "actionConfigVideo"});
    QMenu* menuModoVisualizacao = novoMenu(menuConfiguracoes, "menuModoVisualizacao", M("Modo de visualização"));
    preencher(menuModoVisualizacao, {"actionGuiado", "actionAutomatico", "actionLivre"});
    menuConfiguracoes->addMenu(menuModoVisualizacao);
    preencher(menuConfiguracoes, {"actionSelecionarAplicativoAbrirPDF", ""});
    novaAcao(menuConfiguracoes, "actionAutosalvamento", M("Salvamento automático..."));
    novaAcao(menuConfiguracoes, "actionIdioma", M("Idioma..."));
    QMenu* menuAjuda = novoMenu(barra, "menuAjuda", M("Ajuda"));
    preencher(menuAjuda, {"actionRoteiro", "actionReferencialTeorico", "actionManualUsuario"});
    for (QMenu* m : {menuArquivo, menuNavegacao, menuFerramentas, menuExibir, menuConfiguracoes, menuAjuda})
        barra->addMenu(m);

    toolBarAnimacaoProjeto = NovaBarra(
        "toolBarAnimacaoProjeto", M("Animações"),
        {"actionMarcadorCamera", "actionMarcadorTranslacaoObjeto", "actionMarcadorRotacaoObjeto",
         "actionMarcadorEscalaObjeto", "actionMarcadorTransparenciaObjeto", "actionMarcadorSkeletonObjeto",
         "actionMarcadorContornoObjeto", "actionMarcadorSomObjeto", "actionMarcadorPopupQt", "actionMarcadorPopupOgre",
         "actionMarcadorSomNarracao", "actionEditarMarcador", "actionRemoverMarcador"});
    toolBarManipulacao = NovaBarra("toolBarManipulacao", M("Manipulação"),
                                   {"actionAndar", "actionPivoMover", "actionPivoRotacionar", "actionPivoEscalar",
                                    "actionAproximarCamera"});
    toolBarManipulacaoProjeto = NovaBarra("toolBarManipulacaoProjeto", M("Projeto"),
                                          {"actionAdicionarPasso", "actionRemoverPasso", "actionSalvarEstadoInicial",
                                           "actionUsarCenarioFinalAnterior", "actionColarPasso",
                                           "actionInverterPasso"});
    toolBarReproducao = NovaBarra("toolBarReproducao", M("Reprodução"),
                                  {"actionPlayPause", "actionPlayProgramado", "actionPlayPauseSemCamera",
                                   "actionGravaVideo"});
    toolBarObjetos = NovaBarra("toolBarObjetos", M("Objetos"),
                               {"actionAdicionarMesh", "actionAdicionarAgrupador", "actionAdicionarParticula",
                                "actionRemoverObjeto"});
    addToolBarBreak(Qt::TopToolBarArea);
    toolBarArquivo = NovaBarra("toolBarArquivo", M("Arquivo"),
                               {"actionNovoProjeto", "actionAbrirProjeto", "actionSalvarProjeto",
                                "actionSalvarProjetoComo", "actionAdicionarListaObjetos", "actionSair"});
    toolBarUndoRedo = NovaBarra("toolBarUndoRedo", M("toolBar"), {"actionDesfazer", "actionRefazer"});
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

    QMetaObject::connectSlotsByName(this);
}

bool InterfacePrincipal::ProcurarDiretorioMedia(const QString& caminho)
{
    QDir dir(caminho);
    if (!dir.exists())
        return false;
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
    for (const char* caminho : {"../../media", "../media", "./media"})
        if (ProcurarDiretorioMedia(QString::fromLatin1(caminho)))
            return;
    Mensagens::Critico(T("Diretório de recursos"), T("O diretório media não foi encontrado."), QMessageBox::Abort);
    Mensagens::Encerrar(1);
}

void InterfacePrincipal::AplicarModo(ModoAplicacao m)
{
    // The grid guides the author; learners see the lesson alone.
    if (guias)
        guias->Mostrar(Acao("actionExibirGuias")->isChecked() && m == ModoAutoria);
    const QList<QToolBar*> todas = {toolBarAnimacaoProjeto, toolBarManipulacao, toolBarManipulacaoProjeto,
                                    toolBarReproducao, toolBarObjetos, toolBarArquivo, toolBarAjuda};
    const QList<QAction*> documentos = {Acao("actionRoteiro"), Acao("actionReferencialTeorico"),
                                        Acao("actionManualUsuario")};
    auto mostrar = [this](QToolBar* tb) {
        addToolBar(Qt::TopToolBarArea, tb);
        tb->show();
    };

    if (m == ModoAutoria) {
        for (QToolBar* tb : todas)
            removeToolBar(tb);
        for (QToolBar* tb : {toolBarArquivo, toolBarUndoRedo, toolBarObjetos, toolBarReproducao, toolBarManipulacao})
            mostrar(tb);
        addToolBarBreak(Qt::TopToolBarArea);
        toolBarAnimacaoProjeto->addAction(Acao("actionEditarDescricaoPeca"));
        mostrar(toolBarAnimacaoProjeto);
        mostrar(toolBarManipulacaoProjeto);
        toolBarAjuda->addActions(documentos);
        mostrar(toolBarAjuda);

        addDockWidget(Qt::RightDockWidgetArea, dockWidgetConfiguracaoPasso);
        addDockWidget(Qt::RightDockWidgetArea, dockWidgetProjeto);
        addDockWidget(Qt::TopDockWidgetArea, dockWidgetLinhaTempo);
        addDockWidget(Qt::BottomDockWidgetArea, dockWidgetManipulacao);
        addDockWidget(Qt::LeftDockWidgetArea, dockWidgetPainelObjetos);
        // The right column starts as wide as the step list may be, not squeezed to its title.
        resizeDocks({dockWidgetProjeto, dockWidgetConfiguracaoPasso}, {150, 150}, Qt::Horizontal);
        // The file menu keeps the full list it was built with.
        return;
    }

    for (QToolBar* tb : {toolBarManipulacao, toolBarAnimacaoProjeto, toolBarManipulacaoProjeto, toolBarReproducao,
                         toolBarAjuda, toolBarObjetos, toolBarUndoRedo})
        removeToolBar(tb);
    for (const char* n : {"actionNovoProjeto", "actionSalvarProjeto", "actionSalvarProjetoComo",
                          "actionAdicionarListaObjetos"})
        toolBarArquivo->removeAction(Acao(n));
    toolBarReproducao->removeAction(Acao("actionPlayProgramado"));
    mostrar(toolBarReproducao);
    mostrar(toolBarManipulacao);
    toolBarAjuda->addActions(documentos);
    mostrar(toolBarAjuda);

    Acao("actionAdicionarMesh")->setEnabled(false);

    for (QDockWidget* d : {dockWidgetPainelObjetos, dockWidgetLinhaTempo, dockWidgetManipulacao,
                           dockWidgetConfiguracaoPasso, dockWidgetProjeto})
        removeDockWidget(d);
    addDockWidget(Qt::RightDockWidgetArea, dockWidgetProjeto);
    dockWidgetProjeto->show();
    addDockWidget(Qt::LeftDockWidgetArea, dockWidgetPainelObjetos);
    dockWidgetPainelObjetos->show();
    resizeDocks({dockWidgetProjeto}, {150}, Qt::Horizontal);

    for (QAction* a : menuArquivo->actions())
        if (a != Acao("actionAbrirProjeto") && a != menuRecentes->menuAction() && a != Acao("actionSair"))
            menuArquivo->removeAction(a);

    // What the mode took away cannot come back through "Exibir": a toolbar shown
    // again would bring its actions and shortcuts back, a dock would float over the menus.
    for (QToolBar* tb : {toolBarAnimacaoProjeto, toolBarManipulacaoProjeto, toolBarObjetos, toolBarUndoRedo})
        menuExibirToolBar->removeAction(tb->toggleViewAction());
    for (QDockWidget* d : {dockWidgetLinhaTempo, dockWidgetConfiguracaoPasso, dockWidgetManipulacao})
        menuExibirJanelas->removeAction(d->toggleViewAction());
}

void InterfacePrincipal::AtualizarAcoes()
{
    if (!controlador || !projeto)
        return;
    PivoManipulacao* pivo = cena ? cena->Pivo() : nullptr;
    AtualizarAcoes(controlador->NumeroPassos(), controlador->IndicePassoAtual(), pivo != nullptr,
                   pivo ? int(pivo->Selecao().size()) : 0, projeto->MarcadorSelecionado());
}

bool InterfacePrincipal::ProjetoModificado() const
{
    return projeto ? projeto->ProjetoModificado() : projetoModificado;
}

void InterfacePrincipal::DefinirProjetoModificado(bool modificado)
{
    projetoModificado = modificado;
    if (projeto)
        projeto->DefinirModificado(modificado);
}

void InterfacePrincipal::AtualizarAcoes(int numeroPassos, int passoAtual, bool temPivo, int objetosSelecionados,
                                        bool marcadorSelecionado)
{
    const QList<QAction*> acoesPasso = {Acao("actionRemoverPasso"), Acao("actionUsarCenarioFinalAnterior"),
                                        Acao("actionInverterPasso"), Acao("actionColarPasso")};
    if (numeroPassos > 1 && passoAtual > 0) {
        for (QAction* a : acoesPasso)
            a->setEnabled(true);
    } else if (passoAtual == 0) {
        for (QAction* a : acoesPasso)
            a->setEnabled(false);
    }
    if (!temPivo)
        return;
    for (const char* n : {"actionMarcadorTranslacaoObjeto", "actionMarcadorEscalaObjeto",
                          "actionMarcadorContornoObjeto", "actionMarcadorRotacaoObjeto",
                          "actionMarcadorSkeletonObjeto", "actionMarcadorTransparenciaObjeto",
                          "actionMarcadorSomObjeto"})
        Acao(n)->setEnabled(objetosSelecionados > 0);
    Acao("actionRemoverMarcador")->setEnabled(marcadorSelecionado);
    Acao("actionEditarMarcador")->setEnabled(marcadorSelecionado);
}

void InterfacePrincipal::AtualizarTitulo(const QString& a, const QString& b)
{
    const QString base = QStringLiteral("Quorvane");
    setWindowTitle(a.isEmpty() || b.isEmpty() ? base : base + " - " + a + " - " + b);
}

void InterfacePrincipal::CliqueActGrupoManipulacao(QAction* acao)
{
    if (!painel || !acao->isChecked())
        return;
    painel->DefinirModoMouse(3);
    int operacao = 1;
    if (acao == Acao("actionAndar"))
        painel->DefinirModoMouse(1);
    else if (acao == Acao("actionPivoMover"))
        painel->DefinirOperacaoPivo(operacao = 1);
    else if (acao == Acao("actionPivoRotacionar"))
        painel->DefinirOperacaoPivo(operacao = 2);
    else if (acao == Acao("actionPivoEscalar"))
        painel->DefinirOperacaoPivo(operacao = 3);
    if (formManipulacao)
        formManipulacao->DefinirOperacao(operacao);
}

namespace {
// The lesson a drag brings: one local .kzt or .kzp file, or nothing.
QString LicaoArrastada(const QMimeData* dados)
{
    if (!dados || !dados->hasUrls() || dados->urls().size() != 1)
        return {};
    const QUrl url = dados->urls().first();
    const QString sufixo = QFileInfo(url.toLocalFile()).suffix().toLower();
    if (!url.isLocalFile() || (sufixo != QLatin1String("kzt") && sufixo != QLatin1String("kzp")))
        return {};
    return url.toLocalFile();
}
} // namespace

void InterfacePrincipal::dragEnterEvent(QDragEnterEvent* e)
{
    if (!LicaoArrastada(e->mimeData()).isEmpty())
        e->acceptProposedAction();
}

void InterfacePrincipal::dropEvent(QDropEvent* e)
{
    const QString arquivo = LicaoArrastada(e->mimeData());
    if (arquivo.isEmpty())
        return;
    e->acceptProposedAction();
    // After the drop has ended: the questions and the loading window are not part of it.
    QTimer::singleShot(0, this, [this, arquivo] {
        if (PodeDescartarProjeto())
            AbrirArquivoProjeto(arquivo);
    });
}

void InterfacePrincipal::closeEvent(QCloseEvent* e)
{
    // Unsaved work is never dropped silently in the authoring mode, whether the
    // project was ever saved or not.
    if (modo == ModoAutoria && ProjetoModificado()) {
        const auto resposta = Mensagens::Pergunta(T("Fechar programa"), T("Deseja salvar o projeto antes de sair?"),
                                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (resposta == QMessageBox::Cancel) {
            e->ignore();
            return;
        }
        if (resposta == QMessageBox::Yes) {
            Acao("actionSalvarProjeto")->trigger();
            if (ProjetoModificado()) {
                // Saving failed or was cancelled: keep the work open.
                e->ignore();
                return;
            }
        }
    }
    autosalvamento->Remover();
    e->accept();
}

void InterfacePrincipal::on_actionConfigVelocidadeCamera_triggered()
{
    if (!camera)
        return;
    formVelocidadeCamera->DefinirValores(camera->Translacao(), camera->Rotacao(), camera->FatorAcelerado());
    if (formVelocidadeCamera->exec() == QDialog::Accepted)
        camera->DefinirVelocidades(Ogre::Real(formVelocidadeCamera->Translacao()),
                                   Ogre::Real(formVelocidadeCamera->Rotacao()),
                                   Ogre::Real(formVelocidadeCamera->FatorAcelerado()));
}

void InterfacePrincipal::on_actionSomAmbiente_triggered()
{
    if (!camera)
        return;
    QStringList arquivos;
    if (Ogre::ResourceGroupManager::getSingleton().resourceGroupExists("audio")) {
        const Ogre::StringVectorPtr nomes = Ogre::ResourceGroupManager::getSingleton().listResourceNames("audio", false);
        for (const Ogre::String& n : *nomes)
            arquivos << NomeRecurso::Exibicao(n);
    }
    formSomAmbiente->PreencherArquivos(arquivos);
    if (formSomAmbiente->exec() != QDialog::Accepted)
        return;
    camera->DefinirSomAmbiente(formSomAmbiente->Arquivo().toLatin1().toStdString());
    camera->AtivarSomAmbiente(formSomAmbiente->Habilitado());
    camera->VolumeSomAmbiente(float(formSomAmbiente->Volume()));
}

// ---- video and images

void InterfacePrincipal::on_actionConfigVideo_triggered()
{
    formConfigVideo->DefinirValores(int(quadrosPorSegundo), taxaBits);
    if (formConfigVideo->exec() == QDialog::Accepted) {
        quadrosPorSegundo = formConfigVideo->FPS();
        taxaBits = formConfigVideo->TaxaBits();
    }
}

void InterfacePrincipal::PassoFixo(bool ligado)
{
    // Every animated part advances by exactly one video frame per rendered frame.
    const Ogre::Real fps = Ogre::Real(quadrosPorSegundo);
    if (controlador)
        controlador->FrameListener()->DefinirPassoFixo(fps, ligado);
    if (popup)
        popup->DefinirPassoFixo(fps, ligado);
    if (cena)
        cena->DefinirPassoFixo(fps > 0 ? 1 / fps : 0, ligado);
}

void InterfacePrincipal::on_actionGravaVideo_toggled(bool ligado)
{
    if (!painel)
        return;
    auto desmarcar = [this] {
        const QSignalBlocker bloqueio(Acao("actionGravaVideo"));
        Acao("actionGravaVideo")->setChecked(false);
    };
    if (ligado) {
        if (!gravacao->Iniciar(quadrosPorSegundo)) {
            desmarcar();
            return;
        }
        // A recording plays the lesson by itself (the mode actions stay as they are),
        // and a lesson that is not playing starts: the film is of the lesson playing.
        if (projeto)
            projeto->DefinirModo(2);
        PassoFixo(true);
        gravacaoTocou = controlador && controlador->EstadoReproducao() != ControladorProjeto::Tocando;
        if (gravacaoTocou)
            on_actionPlayPause_triggered();
        return;
    }
    if (!gravacao->Ativa())
        return;
    // What the recording started ends with it: the lesson does not run on behind the save dialog.
    if (gravacaoTocou && controlador && controlador->EstadoReproducao() == ControladorProjeto::Tocando)
        on_actionPlayPause_triggered();
    gravacaoTocou = false;
    PassoFixo(false);
    statusBar()->clearMessage();
    gravacao->Terminar(taxaBits);
    desmarcar();
}

void InterfacePrincipal::on_actionSalvarImagem_triggered()
{
    const QString arquivo = PastasLembradas::Salvar(this, PastasLembradas::Tipo::Imagens, T("Salvar imagem"),
                                                    QStringLiteral("imagem.png"), T("imagem (*.png)"));
    if (arquivo.isEmpty() || !painel)
        return;
    const QPixmap imagem = painel->CapturarImagem();
    if (imagem.isNull()) {
        Mensagens::Aviso(T("Salvar imagem"), T("A vista não pôde ser capturada; nenhuma imagem foi salva."));
        return;
    }
    // PNG whatever the name's extension.
    if (!imagem.save(arquivo, "PNG"))
        Mensagens::Aviso(T("Salvar imagem"), T("A imagem não pôde ser salva em '%1'.").arg(arquivo));
    else
        statusBar()->showMessage(T("Imagem salva em %1").arg(Pasta(arquivo)), kTempoAvisoStatus);
}

void InterfacePrincipal::on_actionImprimir_triggered()
{
    if (!painel)
        return;
    QPrinter impressora(QPrinter::ScreenResolution);
    if (!Mensagens::Imprimir(impressora, this))
        return;
    const QPixmap imagem = painel->CapturarImagem();
    QPainter pintor(&impressora);
    const QRect pagina = pintor.viewport();
    QSize tamanho = imagem.size();
    tamanho.scale(pagina.size(), Qt::KeepAspectRatio);
    pintor.setViewport(pagina.x(), pagina.y(), tamanho.width(), tamanho.height());
    pintor.setWindow(imagem.rect());
    pintor.drawPixmap(0, 0, imagem);
}

// ---- documents

QString InterfacePrincipal::CaminhoDocumento(const DocumentoLicao& documento) const
{
    const QString pasta = QString::fromUtf8(documento.pasta), arquivo = QString::fromUtf8(documento.arquivo);
    // A lesson from a package reads the documents it brought.
    QStringList candidatos;
    if (!recursosPacote.isEmpty())
        candidatos << QDir(recursosPacote).filePath(arquivo);
    for (const QString& raiz : {QStringLiteral("../media/"), QStringLiteral("../../media/")})
        candidatos << raiz + pasta + QLatin1Char('/') + arquivo;
    for (const QString& c : candidatos)
        if (QFileInfo::exists(c))
            return c;
    return {};
}

void InterfacePrincipal::AbrirDocumento(const DocumentoLicao& documento)
{
    const QString programa = formBuscarAppPDF->Aplicativo();
    if (programa.isEmpty()) {
        Mensagens::Aviso(T("Aviso"), T("Não foi possível encontrar um aplicativo para exibir o arquivo PDF"));
        formBuscarAppPDF->Mostrar();
        return;
    }
    const QString caminho = CaminhoDocumento(documento);
    if (caminho.isEmpty()) {
        Mensagens::Aviso(T("Aviso"), T("Não foi possível encontrar o arquivo: ") + "\"" +
                                         QString::fromUtf8(documento.arquivo) + "\"");
        return;
    }
    // A thread per request: the window goes on while the viewer runs.
    auto* thread = new ThreadPDF(programa, caminho);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::InheritPriority);
}

void InterfacePrincipal::on_actionRoteiro_triggered()
{
    AbrirDocumento(kRoteiro);
}

void InterfacePrincipal::on_actionReferencialTeorico_triggered()
{
    AbrirDocumento(kReferencial);
}

void InterfacePrincipal::on_actionManualUsuario_triggered()
{
    AbrirDocumento(kManual);
}

void InterfacePrincipal::on_actionSelecionarAplicativoAbrirPDF_triggered() { formBuscarAppPDF->Mostrar(); }

// ---- project files

void InterfacePrincipal::PrimeiroPasso()
{
    projeto->InserirPassoPainel(0, "Passo 1", 10, TransicaoNormal, false, QStringLiteral(":/nada.png"));
}

bool InterfacePrincipal::PodeDescartarProjeto()
{
    if (modo != ModoAutoria || !ProjetoModificado())
        return true;
    const auto resposta = Mensagens::Pergunta(T("Projeto modificado"), T("Deseja salvar o projeto atual antes?"),
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (resposta == QMessageBox::Cancel)
        return false;
    if (resposta == QMessageBox::Yes) {
        Acao("actionSalvarProjeto")->trigger();
        return !ProjetoModificado();
    }
    return true;
}

void InterfacePrincipal::Carregando(bool carregando)
{
    if (painel)
        painel->DefinirRenderizacaoAtiva(!carregando || atualizarCarregamento);
}

void InterfacePrincipal::on_actionNovoProjeto_triggered()
{
    if (!PodeDescartarProjeto())
        return;
    arquivoProjeto.clear();
    projeto->LimparProjeto();
    LargarPacote(grupoPacote);
    grupoPacote.clear();
    recursosPacote.clear();
    AtualizarTitulo(QString(), QString());
    camera->PosicionarCamera(Ogre::Vector3(0, 50, 70), Ogre::Vector3::ZERO);
    // A new project starts from the view's defaults, not the last project's sky and colour.
    camera->DefinirCorFundo(Ogre::ColourValue(0.3f, 0.3f, 0.3f, 1.0f));
    cena->MostrarCeu(false);
    {
        const QSignalBlocker bloqueio(Acao("actionExibirCeu"));
        Acao("actionExibirCeu")->setChecked(false);
    }
    PrimeiroPasso();
    projeto->DefinirModificado(false);
    historico->Limpar(true);
    autosalvamento->DefinirLicao(QString());
    AtualizarAcoes();
    MostrarInicio();
}

void InterfacePrincipal::on_actionAbrirProjeto_triggered()
{
    if (!PodeDescartarProjeto())
        return;
    const QString arquivo = PastasLembradas::Abrir(this, PastasLembradas::Tipo::Licoes, T("kzt"), QStringLiteral("../KZT"),
                                                   T("kzt (*.kzt);;Pacote de lição (*.kzp)"));
    if (!arquivo.isEmpty())
        AbrirArquivoProjeto(arquivo);
}

void InterfacePrincipal::PreencherRecentes()
{
    menuRecentes->clear();
    const QStringList lista = LicoesRecentes::Ler();
    bool faltando = false;
    for (int i = 0; i < lista.size(); ++i) {
        const QFileInfo info(lista[i]);
        const bool existe = info.exists();
        faltando = faltando || !existe;
        // The number is the entry's key; a missing lesson stays listed, greyed, until removed.
        QString texto = QStringLiteral("&%1 %2").arg(i + 1).arg(info.fileName().replace(QLatin1Char('&'), "&&"));
        if (!existe)
            texto += T(" (não encontrada)");
        QAction* a = menuRecentes->addAction(texto);
        a->setToolTip(lista[i]);
        a->setStatusTip(lista[i]);
        a->setEnabled(existe);
        const QString caminho = lista[i];
        connect(a, &QAction::triggered, this, [this, caminho] { AbrirRecente(caminho); });
    }
    if (lista.isEmpty())
        menuRecentes->addAction(T("Nenhuma lição recente"))->setEnabled(false);
    menuRecentes->addSeparator();
    QAction* semFaltantes = menuRecentes->addAction(T("Remover as lições não encontradas"));
    semFaltantes->setObjectName(QStringLiteral("recentesRemoverFaltando"));
    semFaltantes->setEnabled(faltando);
    connect(semFaltantes, &QAction::triggered, this, [] { LicoesRecentes::Limpar(false); });
    QAction* limpar = menuRecentes->addAction(T("Limpar a lista"));
    limpar->setObjectName(QStringLiteral("recentesLimpar"));
    limpar->setEnabled(!lista.isEmpty());
    connect(limpar, &QAction::triggered, this, [] { LicoesRecentes::Limpar(true); });
}

bool InterfacePrincipal::CarregarLicao(const QString& arquivo)
{
    // A package: unpacked (every entry checked) into the cache, its resources a group of their own.
    const bool pacote = QFileInfo(arquivo).suffix().compare(QLatin1String("kzp"), Qt::CaseInsensitive) == 0;
    QString licao = arquivo, grupo, recursos;
    if (pacote) {
        PacoteLicao::Aberto a;
        QString erro;
        if (!PacoteLicao::Abrir(arquivo, a, &erro)) {
            Mensagens::Aviso(T("Abrir projeto"),
                             T("O pacote \"%1\" não foi aberto: %2.\nO projeto aberto não foi alterado.").arg(arquivo, erro));
            return false;
        }
        grupo = RegistrarPacote(a.pasta, a.recursos);
        licao = a.licao;
        recursos = a.recursos;
    }
    Carregando(true);
    const QString aberto = projeto->AbrirProjeto(licao);
    Carregando(false);
    if (aberto.isEmpty()) {
        if (grupo != grupoPacote)
            LargarPacote(grupo);
        return false;
    }
    // The lesson before is gone from the scene: so may its package's resources.
    if (grupo != grupoPacote)
        LargarPacote(grupoPacote);
    grupoPacote = grupo;
    recursosPacote = recursos;
    // An opened package is saved as a lesson file where the author says.
    arquivoProjeto = pacote ? QString() : aberto;
    telaInicial->hide();
    // A package's lesson is known by the package's name (its file inside is always the same).
    AtualizarTitulo(pacote ? QFileInfo(arquivo).completeBaseName() : QString::fromLatin1(projeto->NomeProjeto().c_str()),
                    pacote ? arquivo : arquivoProjeto);
    {
        const QSignalBlocker bloqueio(Acao("actionExibirCeu"));
        Acao("actionExibirCeu")->setChecked(cena->CeuVisivel());
    }
    if (QListWidget* lista = projeto->ListaPassos(); lista->count() > 0) {
        projeto->DefinirLinhaAtual(0);
        projeto->AtivaItem(lista->item(0));
    }
    return true;
}

QString InterfacePrincipal::RegistrarPacote(const QString& pasta, const QString& recursos)
{
    auto& grupos = Ogre::ResourceGroupManager::getSingleton();
    const std::string grupo = "Pacote_" + QFileInfo(pasta).fileName().toStdString();
    if (!grupos.resourceGroupExists(grupo)) {
        grupos.createResourceGroup(grupo);
        grupos.addResourceLocation(NomeRecurso::DeTexto(recursos), "FileSystem", grupo);
        try {
            grupos.initialiseResourceGroup(grupo);
        } catch (const Ogre::Exception& e) {
            // A script the program also has (the same material): the program's copy serves.
            Ogre::LogManager::getSingleton().logMessage("Pacote: " + e.getDescription());
        }
    }
    return QString::fromStdString(grupo);
}

void InterfacePrincipal::LargarPacote(const QString& grupo)
{
    auto& grupos = Ogre::ResourceGroupManager::getSingleton();
    if (!grupo.isEmpty() && grupos.resourceGroupExists(grupo.toStdString()))
        grupos.destroyResourceGroup(grupo.toStdString());
}

bool InterfacePrincipal::AbrirArquivoProjeto(const QString& arquivo)
{
    if (!CarregarLicao(arquivo))
        return false;
    autosalvamento->DefinirLicao(arquivoProjeto);
    // Lessons opened in the window, not those a video is made of.
    if (isVisible())
        LicoesRecentes::Registrar(arquivoProjeto.isEmpty() ? arquivo : arquivoProjeto);
    return true;
}

void InterfacePrincipal::AbrirRecente(const QString& arquivo)
{
    if (PodeDescartarProjeto())
        AbrirArquivoProjeto(arquivo);
}

QString InterfacePrincipal::CaminhoDemonstracao()
{
    // Beside the lessons of the program's own folder, as the Open dialog proposes them.
    const QString nome = QStringLiteral("KZT/bomba_centrifuga.kzt");
    for (const QString& base : {QDir::currentPath(), QCoreApplication::applicationDirPath()}) {
        const QString c = QDir::cleanPath(QDir(base).filePath(QStringLiteral("../") + nome));
        if (QFileInfo(c).isFile())
            return c;
    }
    return QDir::cleanPath(QDir::current().filePath(QStringLiteral("../") + nome));
}

void InterfacePrincipal::MostrarInicio()
{
    if (!projeto->TemObjetos())
        telaInicial->Mostrar();
}

void InterfacePrincipal::on_actionExibirGuias_triggered(bool marcado)
{
    Preferencias().setValue(QStringLiteral("vista/guias"), marcado);
    guias->Mostrar(marcado && modo == ModoAutoria);
}

std::vector<Problema> InterfacePrincipal::VerificarLicao() const
{
    return VerificacaoLicao::Verificar(projeto->DescreverProjeto(arquivoProjeto.isEmpty() ? QStringLiteral("sem_nome.kzt")
                                                                                         : arquivoProjeto),
                                       RecursosOgre(NomesDocumentos()));
}

void InterfacePrincipal::on_actionExportarPacote_triggered()
{
    const QString nome = arquivoProjeto.isEmpty() ? QStringLiteral("licao.kzt") : arquivoProjeto;
    const PacoteLicao::Recursos recursos = PacoteLicao::ColetarRecursos(projeto->DescreverProjeto(nome), NomesDocumentos());
    if (!recursos.faltando.isEmpty()) {
        Mensagens::Aviso(T("Exportar pacote da lição"),
                         T("O pacote não foi criado: a lição usa recursos que nenhuma pasta tem:\n%1")
                             .arg(recursos.faltando.join(QStringLiteral("\n"))));
        return;
    }
    const QByteArray licao = projeto->TextoProjeto(nome);
    if (licao.isEmpty()) {
        Mensagens::Aviso(T("Exportar pacote da lição"), T("O pacote não foi criado: a lição tem texto que o arquivo não guarda."));
        return;
    }
    QString destino = PastasLembradas::Salvar(this, PastasLembradas::Tipo::Licoes, T("Exportar pacote da lição"),
                                              QFileInfo(nome).completeBaseName() + QStringLiteral(".kzp"),
                                              T("Pacote de lição (*.kzp)"));
    if (destino.isEmpty())
        return;
    if (QFileInfo(destino).suffix().compare(QLatin1String("kzp"), Qt::CaseInsensitive) != 0)
        destino += QStringLiteral(".kzp");
    QProgressDialog progresso(T("Exportando o pacote da lição..."), T("Cancelar"), 0, int(recursos.arquivos.size()) + 2, this);
    progresso.setWindowTitle(T("Exportar pacote da lição"));
    progresso.setWindowModality(Qt::WindowModal);
    progresso.setMinimumDuration(500);
    QString erro;
    const bool ok = PacoteLicao::Exportar(destino, licao, QString::fromLatin1(projeto->NomeProjeto().c_str()), recursos,
                                          &erro, [&](int feitos, int) {
                                              progresso.setValue(feitos);
                                              return !progresso.wasCanceled();
                                          });
    progresso.reset();
    if (!ok) {
        Mensagens::Aviso(T("Exportar pacote da lição"), T("O pacote não foi criado: %1.").arg(erro));
        return;
    }
    statusBar()->showMessage(T("Pacote salvo em %1").arg(Pasta(destino)), kTempoAvisoStatus);
}

void InterfacePrincipal::on_actionVerificarLicao_triggered()
{
    if (!formVerificacao) {
        formVerificacao = new FormVerificacao(this);
        formVerificacao->DefinirAoVerificar([this] { formVerificacao->Mostrar(VerificarLicao()); });
        formVerificacao->DefinirAoEscolher([this](int passo, const std::string& objeto) {
            if (passo >= 0 && passo < projeto->ListaPassos()->count()) {
                projeto->DefinirLinhaAtual(passo);
                projeto->AtivaItem(projeto->ListaPassos()->item(passo));
            }
            ObjetoCena* o = objeto.empty() ? nullptr : cena->ObjetoPorNome(objeto);
            if (o && cena->Pivo()) {
                cena->Pivo()->LimparSelecao(true, true);
                cena->Pivo()->Selecionar(o, false, true, true);
            }
        });
    }
    formVerificacao->Mostrar(VerificarLicao());
}

void InterfacePrincipal::on_actionAutosalvamento_triggered()
{
    static const int minutos[] = {0, 1, 2, 5, 10, 15};
    QStringList itens;
    int atual = 0;
    for (int i = 0; i < int(std::size(minutos)); ++i) {
        itens << (minutos[i] == 0 ? T("Desligado") : minutos[i] == 1 ? T("A cada minuto") : T("A cada %1 minutos").arg(minutos[i]));
        if (minutos[i] * 60 <= Autosalvamento::Intervalo())
            atual = i;
    }
    bool ok = false;
    const QString escolhido = Mensagens::Item(this, T("Salvamento automático"),
                                              T("Guardar uma cópia da lição não salva, para recuperá-la se o programa "
                                                "fechar sem salvar:"),
                                              itens, &ok, atual);
    if (!ok || !itens.contains(escolhido))
        return;
    Autosalvamento::DefinirIntervalo(minutos[itens.indexOf(escolhido)] * 60);
    autosalvamento->Reiniciar();
}

void InterfacePrincipal::on_actionIdioma_triggered()
{
    const QStringList itens = {QStringLiteral("Português"), QStringLiteral("English")};
    bool ok = false;
    const QString escolhido = Mensagens::Item(this, T("Idioma"), T("Idioma da interface:"), itens, &ok,
                                              Idioma::Atual() == Idioma::Ingles ? 1 : 0);
    if (!ok || !itens.contains(escolhido))
        return;
    const Idioma::Lingua nova = escolhido == itens[1] ? Idioma::Ingles : Idioma::Portugues;
    const bool muda = nova != Idioma::Atual();
    Idioma::Definir(nova);
    if (muda)
        Mensagens::Informacao(T("Idioma"), T("O idioma escolhido vale a partir da próxima vez que o programa for aberto."));
}

bool InterfacePrincipal::OferecerRecuperacao()
{
    // Work is restored where it can go on being edited.
    if (modo != ModoAutoria)
        return false;
    for (const Autosalvamento::Copia& c : Autosalvamento::Abandonadas()) {
        const bool salva = !c.licao.isEmpty() && QFileInfo::exists(c.licao);
        const QString nome = c.nome.isEmpty() ? T("Lição sem nome") : c.nome;
        QList<QPair<QString, QMessageBox::ButtonRole>> botoes = {{T("Restaurar"), QMessageBox::AcceptRole}};
        if (salva)
            botoes.append({T("Abrir a versão salva"), QMessageBox::ActionRole});
        botoes.append({T("Descartar"), QMessageBox::DestructiveRole});
        const QString onde = c.licao.isEmpty() ? T("A lição nunca foi salva.")
                                               : T("Versão salva: %1").arg(QDir::toNativeSeparators(c.licao));
        const int escolha = Mensagens::Escolha(
            QMessageBox::Question, T("Recuperar lição"),
            T("O programa terminou sem fechar a lição \"%1\", com alterações não salvas.\n"
              "Cópia automática de %2.\n%3\n\nDeseja restaurá-la?")
                .arg(nome, c.hora.toString(T("dd/MM/yyyy 'às' HH:mm")), onde),
            botoes);
        if (escolha == 0) {
            if (!CarregarLicao(c.arquivo))
                continue;
            // The copy stands in for its lesson, which saving writes again.
            arquivoProjeto = c.licao;
            AtualizarTitulo(QString::fromLatin1(projeto->NomeProjeto().c_str()), arquivoProjeto);
            // The restored work is as unsaved as it was, and keeps its copy.
            DefinirProjetoModificado(true);
            autosalvamento->Adotar(c, c.licao);
            return true;
        }
        if (escolha == 1 && salva) {
            Autosalvamento::Descartar(c);
            return AbrirArquivoProjeto(c.licao);
        }
        // Closed without a choice: the copy stays for the next start.
        if (escolha >= 0)
            Autosalvamento::Descartar(c);
    }
    return false;
}

void InterfacePrincipal::on_actionSalvarProjeto_triggered()
{
    if (arquivoProjeto.isEmpty()) {
        on_actionSalvarProjetoComo_triggered();
        return;
    }
    if (projeto->SalvarProjeto(arquivoProjeto))
        LicaoSalva();
}

void InterfacePrincipal::LicaoSalva()
{
    autosalvamento->DefinirLicao(arquivoProjeto);
    // The check after saving says, without stopping the author, when the lesson would fail a learner.
    const std::vector<Problema> problemas = VerificarLicao();
    const int erros = int(std::count_if(problemas.begin(), problemas.end(),
                                        [](const Problema& p) { return p.gravidade == Problema::Erro; }));
    if (erros > 0)
        statusBar()->showMessage(T("Lição salva em %1. A verificação achou %2 erro(s): Ferramentas › Verificar lição.")
                                     .arg(Pasta(arquivoProjeto))
                                     .arg(erros),
                                 kTempoAvisoStatus * 2);
    else
        statusBar()->showMessage(T("Lição salva em %1").arg(Pasta(arquivoProjeto)), kTempoAvisoStatus);
    if (formVerificacao && formVerificacao->isVisible())
        formVerificacao->Mostrar(problemas);
}

void InterfacePrincipal::on_actionSalvarProjetoComo_triggered()
{
    const QString arquivo = PastasLembradas::Salvar(this, PastasLembradas::Tipo::Licoes, T("Salvar"),
                                                    QStringLiteral("../KZT"), T("kzt (*.kzt)"));
    if (arquivo.isEmpty() || !projeto->SalvarProjeto(arquivo))
        return;
    arquivoProjeto = arquivo;
    LicoesRecentes::Registrar(arquivo);
    AtualizarTitulo(QString::fromLatin1(projeto->NomeProjeto().c_str()), arquivoProjeto);
    LicaoSalva();
}

void InterfacePrincipal::on_actionAdicionarListaObjetos_triggered()
{
    const QString arquivo =
        PastasLembradas::Abrir(this, PastasLembradas::Tipo::ListasObjetos, T("xml, kzt"), QStringLiteral("../xml"),
                               T("listas (*.xml *.kzt)"));
    if (arquivo.isEmpty())
        return;
    QString erro;
    if (!formListaObjetos->Carregar(arquivo, &erro)) {
        Mensagens::Aviso(T("Adicionar lista de objetos"),
                         T("Não foi possível ler a lista de objetos \"%1\": %2.").arg(arquivo, erro));
        return;
    }
    if (formListaObjetos->exec() != QDialog::Accepted)
        return;
    const QStringList selecao = formListaObjetos->Selecao();
    if (selecao.isEmpty())
        return;
    Carregando(true);
    projeto->AdicionarListaObjetos(arquivo, selecao);
    Carregando(false);
    historico->Limpar(true);
    AtualizarAcoes();
}

void InterfacePrincipal::on_actionSair_triggered() { close(); }

// ---- objects

// Entries name objects: adding or removing objects makes them unsafe to replay.
void InterfacePrincipal::on_actionAdicionarAgrupador_triggered()
{
    projeto->AdicionarAgrupador();
    historico->Limpar(true);
}

void InterfacePrincipal::on_actionAdicionarMesh_triggered()
{
    formAbrirMesh->PreencherLista();
    if (formAbrirMesh->exec() != QDialog::Accepted)
        return;
    const QStringList malhas = formAbrirMesh->MeshesSelecionadas();
    if (malhas.isEmpty())
        return;
    Carregando(true);
    projeto->AdicionarMeshes(malhas);
    Carregando(false);
    historico->Limpar(true);
}

void InterfacePrincipal::on_actionAdicionarParticula_triggered()
{
    if (formListaParticula->exec() != QDialog::Accepted)
        return;
    projeto->AdicionarParticula(formListaParticula->ParticulaSelecionada());
    historico->Limpar(true);
}

void InterfacePrincipal::on_actionEditarDescricaoPeca_triggered()
{
    PivoManipulacao* pivo = cena->Pivo();
    if (!pivo)
        return;
    for (ObjetoCena* o : pivo->Selecao()) {
        formEditarDescricao->DefinirNome(QString::fromLatin1(o->Nome().c_str()));
        if (formEditarDescricao->exec() != QDialog::Accepted)
            continue;
        const QString texto = formEditarDescricao->Descricao();
        if (QString::fromLatin1(texto.toLatin1()) != texto) {
            Mensagens::Aviso(T("Editar Descrição"), T("A descrição tem caracteres que o projeto não guarda."));
            continue;
        }
        o->DefinirDescricao(texto.toLatin1().toStdString());
        projeto->DefinirModificado(true);
    }
}

void InterfacePrincipal::on_actionRemoverObjeto_triggered()
{
    // A part that answers a conditional step: the step could never be answered without it.
    std::vector<std::string> nomes;
    if (PivoManipulacao* pivo = cena->Pivo())
        for (const ObjetoCena* o : pivo->Selecao())
            nomes.push_back(o->Nome());
    QStringList passos;
    for (int i : projeto->PassosRespondidosPor(nomes))
        passos << T("%1 \"%2\"").arg(i + 1).arg(QString::fromLatin1(projeto->RotuloPasso(i).c_str()));
    const int r =
        passos.isEmpty()
            ? Mensagens::Escolha(QMessageBox::Question, T("Remoção de objeto."), T("Deseja remover os objetos selecionados?"),
                                 {{T("Sim"), QMessageBox::AcceptRole}, {T("Não"), QMessageBox::RejectRole}})
            : Mensagens::Escolha(QMessageBox::Warning, T("Remoção de objeto."),
                                 T("A seleção tem a resposta do passo condicional %1. Sem ela, o passo não poderá "
                                   "ser respondido.\n\nDeseja remover os objetos selecionados mesmo assim?")
                                     .arg(passos.join(QStringLiteral(", "))),
                                 {{T("Remover"), QMessageBox::DestructiveRole}, {T("Cancelar"), QMessageBox::RejectRole}});
    if (r != 0)
        return;
    projeto->RemoverObjetosSelecionados();
    historico->Limpar(true);
}

void InterfacePrincipal::on_actionRetirarSelecaoObjetos_triggered()
{
    if (PivoManipulacao* pivo = cena->Pivo())
        pivo->LimparSelecao(true, true);
}

// ---- steps

void InterfacePrincipal::on_actionAdicionarPasso_triggered()
{
    const int linha = controlador->IndicePassoAtual();
    bool ok = false;
    const QString rotulo =
        Mensagens::Texto(this, T("Novo passo"), T("Rótulo"), T("Passo ") + QString::number(linha + 2), &ok);
    if (ok && !rotulo.isEmpty()) {
        if (QString::fromLatin1(rotulo.toLatin1()) != rotulo)
            Mensagens::Aviso(T("Novo passo"), T("O rótulo tem caracteres que o projeto não guarda."));
        else
            projeto->AdicionarPasso(linha + 1, rotulo.toLatin1().toStdString(), QStringLiteral(":/nada.png"));
    }
    AtualizarAcoes();
}

void InterfacePrincipal::on_actionRemoverPasso_triggered()
{
    const int r = Mensagens::Escolha(QMessageBox::Question, T("Remoção de passo."), T("Deseja remover o passo atual?"),
                                     {{T("Sim"), QMessageBox::AcceptRole}, {T("Não"), QMessageBox::RejectRole}});
    if (r == 0)
        projeto->RemoverPassoPainel(-1, true);
    AtualizarAcoes();
}

void InterfacePrincipal::on_actionSalvarEstadoInicial_triggered() { projeto->SalvarEstadoInicial(); }

void InterfacePrincipal::on_actionUsarCenarioFinalAnterior_triggered()
{
    projeto->UsarCenarioFinalAnterior(-1);
    // What the step now starts from is shown at once.
    projeto->MostrarPasso(-1);
    projeto->AtualizarMiniatura();
}

int InterfacePrincipal::EscolherPasso(const QString& titulo, const QString& rotulo)
{
    // Every step but the first, as the step list names them (number and label): labels
    // repeat, rows do not, so the choice is a row.
    const QListWidget* lista = projeto->ListaPassos();
    QStringList itens;
    for (int i = 1; i < lista->count(); ++i)
        itens << lista->item(i)->text();
    if (itens.isEmpty())
        return -1;
    bool ok = false;
    const QString escolhido = Mensagens::Item(this, titulo, rotulo, itens, &ok);
    if (!ok || escolhido.isEmpty())
        return -1;
    const qsizetype i = itens.indexOf(escolhido);
    return i < 0 ? -1 : int(i) + 1;
}

void InterfacePrincipal::on_actionColarPasso_triggered()
{
    const int origem = EscolherPasso(T("Colar passo"), T("Colar do passo:"));
    if (origem < 0)
        return;
    const int isolar = Mensagens::Pergunta(T("Colar passo"), T("Deseja isolar o cenário deste passo?"),
                                           QMessageBox::Yes | QMessageBox::No);
    projeto->ColarPasso(origem, isolar == QMessageBox::Yes);
}

void InterfacePrincipal::on_actionInverterPasso_triggered() { projeto->InverterPasso(); }

void InterfacePrincipal::on_actionPropagarEstado_triggered()
{
    QStringList objetos, selecionados, passos;
    for (const ObjetoCena* o : cena->Objetos())
        if (o->Tipo() == ObjetoCena::Mesh || o->Tipo() == ObjetoCena::Grupo || o->Tipo() == ObjetoCena::Particula)
            objetos << QString::fromLatin1(o->Nome().c_str());
    if (PivoManipulacao* pivo = cena->Pivo())
        for (const ObjetoCena* o : pivo->Selecao())
            selecionados << QString::fromLatin1(o->Nome().c_str());
    const QListWidget* lista = projeto->ListaPassos();
    for (int i = 0; i < lista->count(); ++i)
        if (!lista->item(i)->isSelected())
            passos << QString::fromLatin1(projeto->RotuloPasso(i).c_str());
    formPropagarEstado->Preparar(objetos, selecionados, passos);
    // Only asked for: the choices are read and nothing else changes.
    if (formPropagarEstado->exec() == QDialog::Accepted) {
        static_cast<void>(formPropagarEstado->ObjetosEscolhidos());
        static_cast<void>(formPropagarEstado->PassosEscolhidos());
    }
}

// ---- playback and modes

// ---- view

void InterfacePrincipal::on_actionAproximarCamera_triggered()
{
    PivoManipulacao* pivo = cena->Pivo();
    // Nothing selected: no move, and no record that nothing would close.
    if (!pivo || pivo->Selecao().empty())
        return;
    // Closed by the camera animation when the framing move ends.
    historico->RegistrarCamera(true);
    camera->Enquadrar(pivo->Selecao(), 1.0f);
}

void InterfacePrincipal::on_actionDesfazer_triggered() { historico->Desfazer(); }

void InterfacePrincipal::on_actionRefazer_triggered() { historico->Refazer(); }

void InterfacePrincipal::on_actionMudarCorFundo_triggered()
{
    const Ogre::ColourValue atual = camera->CorFundo();
    const QColor c = Mensagens::Cor(QColor::fromRgbF(atual.r, atual.g, atual.b, atual.a), this, T("Cor de fundo"), true);
    if (!c.isValid())
        return;
    camera->DefinirCorFundo(Ogre::ColourValue(float(c.redF()), float(c.greenF()), float(c.blueF()), 1.0f));
    // The background is saved with the project.
    projeto->DefinirModificado(true);
}

void InterfacePrincipal::on_actionExibirCeu_triggered(bool marcado)
{
    if (!cena->MostrarCeu(marcado)) {
        Mensagens::Informacao(T("Material"), T("Não existe o material Ceu1, portanto o céu não será aplicado."));
        const QSignalBlocker bloqueio(Acao("actionExibirCeu"));
        Acao("actionExibirCeu")->setChecked(false);
        return;
    }
    projeto->DefinirModificado(true);
}

void InterfacePrincipal::on_actionPlayPause_triggered()
{
    // A fresh run goes to the end of the lesson, not to an earlier programmed stop.
    if (controlador->EstadoReproducao() == ControladorProjeto::Parado)
        controlador->DefinirPassoFinal(-1);
    projeto->TocarPausar(true);
}

void InterfacePrincipal::on_actionPlayPauseSemCamera_triggered()
{
    if (controlador->EstadoReproducao() == ControladorProjeto::Parado)
        controlador->DefinirPassoFinal(-1);
    projeto->TocarPausar(false);
}

void InterfacePrincipal::on_actionPlayProgramado_triggered()
{
    const int fim = EscolherPasso(T("Play programado"), T("Até o passo:"));
    if (fim >= 0)
        projeto->TocarAte(controlador->IndicePassoAtual(), fim, true);
}

void InterfacePrincipal::on_actionGuiado_triggered(bool marcado)
{
    if (marcado) {
        projeto->DefinirModo(1);
        Preferencias().setValue(QStringLiteral("reproducao/modo"), 1);
    }
}

void InterfacePrincipal::on_actionAutomatico_triggered(bool marcado)
{
    if (marcado) {
        projeto->DefinirModo(2);
        Preferencias().setValue(QStringLiteral("reproducao/modo"), 2);
    }
}

void InterfacePrincipal::on_actionLivre_triggered(bool marcado)
{
    if (marcado) {
        projeto->DefinirModo(3);
        Preferencias().setValue(QStringLiteral("reproducao/modo"), 3);
    }
}

void InterfacePrincipal::on_actionSalvarRelatorioAvaliacao_triggered()
{
    if (projeto->Modo() == 3)
        projeto->Relatorio()->exec();
}

void InterfacePrincipal::on_actionExibirPopupQt_triggered(bool marcado) { projeto->DefinirExclusivos(marcado); }

void InterfacePrincipal::on_actionAtualizarCarregamento_triggered(bool marcado) { atualizarCarregamento = marcado; }

// ---- markers

void InterfacePrincipal::MarcadorObjetos(int codigo)
{
    PivoManipulacao* pivo = cena->Pivo();
    FormMarcador* f = projeto->Formulario(codigo);
    ConjuntoLinhaTempo* tabela = projeto->TabelaAtual();
    if (!pivo || !f || !tabela || !f->MostraOutras())
        return;
    const std::vector<ObjetoCena*> selecao = pivo->Selecao();
    if (selecao.empty())
        return;
    QCheckBox* outras = f->MostraOutras();
    outras->setChecked(true);
    if (auto* som = qobject_cast<FormSom*>(f))
        som->PreencherListaSons();
    const int passo = controlador->IndicePassoAtual();
    const bool quadrosChave = codigo == 1 || codigo == 3;
    for (size_t i = 0; i < selecao.size(); ++i) {
        const std::string nome = selecao[i]->Nome();
        // Kinds with one entry per part: a part that has one gets it replaced, not a second one.
        const LinhaTempo* linha = tabela->ProcurarLinha(nome);
        const bool existente = !quadrosChave && linha && !linha->MarcadoresTipo(codigo).empty();
        f->DefinirDuracao(projeto->DuracaoPassoAtual());
        if (i == 0 || outras->isChecked()) {
            if (quadrosChave) {
                const Ogre::SceneNode* no = selecao[i]->No();
                static_cast<FormVetorObjeto*>(f)->Preencher(codigo == 1 ? no->getPosition() : no->getScale(),
                                                             projeto->TempoSugerido(nome, codigo), nome);
            } else {
                if (auto* rotacao = qobject_cast<FormRotacaoObjeto*>(f)) {
                    const Ogre::Quaternion q = controlador->OrientacaoMundo(nome, passo);
                    rotacao->DefinirOrientacao(q.w, q.x, q.y, q.z);
                }
                f->DefinirTitulo(nome);
            }
            if (!f->Executar()) {
                if (outras->isChecked())
                    continue;
                break;
            }
        } else if (existente) {
            // Not shown: its own marker goes back as it was.
            f->CarregarMarcador(*linha->MarcadoresTipo(codigo)[0]);
        }
        projeto->AdicionarMarcadorPainel(codigo, nome, f->GerarPropriedades(), existente);
        tabela = projeto->TabelaAtual();
    }
    AtualizarAcoes();
}

void InterfacePrincipal::on_actionMarcadorCamera_triggered()
{
    auto* f = static_cast<FormTranslacaoCamera*>(projeto->Formulario(6));
    if (!camera || !f)
        return;
    f->DefinirDuracao(projeto->DuracaoPassoAtual());
    f->Preencher(camera->NoCamera()->_getDerivedPosition(), camera->PontoAFrente(5),
                 projeto->TempoSugerido(camera->Nome(), 6), camera->Nome());
    if (f->Executar())
        projeto->AdicionarMarcadorPainel(6, camera->Nome(), f->GerarPropriedades(), false);
    AtualizarAcoes();
}

void InterfacePrincipal::MarcadorPasso(int codigo)
{
    FormMarcador* f = projeto->Formulario(codigo);
    ConjuntoLinhaTempo* tabela = projeto->TabelaAtual();
    if (!f || !tabela)
        return;
    f->DefinirDuracao(projeto->DuracaoPassoAtual());
    if (auto* som = qobject_cast<FormSom*>(f))
        som->PreencherListaSons();
    const std::vector<MarcadorLinhaTempo*> presentes = tabela->LinhaPasso()->MarcadoresTipo(codigo);
    if (!presentes.empty())
        f->CarregarMarcador(*presentes[0]);
    else if (auto* popupForm = qobject_cast<FormPopup*>(f))
        popupForm->SugerirPermanencia();
    if (f->Executar())
        projeto->AdicionarMarcadorPainel(codigo, "", f->GerarPropriedades(), !presentes.empty());
    AtualizarAcoes();
}

void InterfacePrincipal::on_actionEditarMarcador_triggered()
{
    ConjuntoLinhaTempo* tabela = projeto->TabelaAtual();
    if (!tabela)
        return;
    // Editing reloads the table: the selected markers are found again by row, kind and time.
    struct Escolhido {
        std::string linha;
        int codigo;
        double tempo;
        bool doPasso;
    };
    std::vector<Escolhido> escolhidos;
    for (const LinhaTempo* l : tabela->Linhas(true))
        if (const MarcadorLinhaTempo* m = l->MarcadorSelecionado())
            escolhidos.push_back({l->Nome(), m->Codigo(), m->Tempo(), l == tabela->LinhaPasso()});
    for (const Escolhido& e : escolhidos) {
        tabela = projeto->TabelaAtual();
        LinhaTempo* l = e.doPasso ? tabela->LinhaPasso() : tabela->ProcurarLinha(e.linha);
        if (!l)
            continue;
        for (MarcadorLinhaTempo* m : l->MarcadoresTipo(e.codigo))
            if (m->Tempo() == e.tempo) {
                l->SelecionarMarcador(m);
                l->EditarMarcador(m, std::string(), true);
                break;
            }
    }
    AtualizarAcoes();
}

void InterfacePrincipal::on_actionRemoverMarcador_triggered()
{
    const int r = Mensagens::Escolha(QMessageBox::Question, T("Remoção de marcador."),
                                     T("Deseja remover todos os marcadores selecionados\n"
                                       "ou somente aqueles pertencentes a um objeto selecionado?"),
                                     {{T("Todos"), QMessageBox::AcceptRole},
                                      {T("Somente da seleção"), QMessageBox::ActionRole},
                                      {T("Cancelar"), QMessageBox::RejectRole}});
    if (r == 0 || r == 1)
        projeto->RemoverMarcadores(r == 1);
}

void InterfacePrincipal::RestaurarVisualizacao(bool aula)
{
    const int modoVisto = Preferencias().value(QStringLiteral("reproducao/modo"), 1).toInt();
    Acao(modoVisto == 2 ? "actionAutomatico" : modoVisto == 3 ? "actionLivre" : "actionGuiado")->trigger();
    if (aula || ModoAula::Lembrado())
        modoAula->Definir(true);
}
