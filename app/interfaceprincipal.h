#pragma once

#include "app/acoesjanela.h"
#include "app/configuracao.h"
#include "project/tipomarcador.h"

#include <QMainWindow>
#include <QMap>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

class Licao;
class SessaoAluno;
class QAction;
class QActionGroup;
class QDockWidget;
class QLabel;
class QMenu;
class QToolBar;
class SistemaOgre;
class PainelOgreQt;
class Cena;
class CameraCena;
class FormConfigVelocidadeCamera;
class FormConfigSomAmbiente;
class SoundManager;
class FormConfigVideo;
class GravacaoJanela;
class ComposicaoQuadro;
class FormManual;
class FormBuscarAppPDF;
class PainelPopup;
class ControladorProjeto;
class WidgetProjeto;
class FormListaObjetosCarregamento;
class FormPropagarEstado;
class PainelObjetos;
class FormManipulacao;
class FormAbrirMesh;
class FormListaParticula;
class FormEditarDescricao;
class HistoricoEdicao;
class QMimeData;
struct OpcoesImportacao;
class Autosalvamento;
class GuiasCena;
struct DocumentoLicao;
class TelaInicial;
class FormVerificacao;
class BarraAluno;
class PainelPergunta;
class ModoAula;
struct Problema;

// The program's only main window: actions, menus, toolbars and docks around the
// 3D view, laid out for the authoring or the navigation mode.
class TravaLicao;

class InterfacePrincipal : public QMainWindow {
    Q_OBJECT

public:
    explicit InterfacePrincipal(ModoAplicacao modo, QWidget* pai = nullptr);
    ~InterfacePrincipal() override;

    static InterfacePrincipal* Instancia();

    // Registers the folder and every folder below it as resource locations;
    // false when it does not exist.
    static bool ProcurarDiretorioMedia(const QString& caminho);
    // The first media folder that exists, or the critical box and the end of the process.
    static void LocalizarMedia();

    void AplicarModo(ModoAplicacao modo);
    const AcoesJanela& Acoes() const { return acoes; }
    // The learner's strip over the view and the player layout.
    BarraAluno* Aluno() const { return barraAluno; }
    PainelPergunta* Pergunta() const { return painelPergunta; }
    ModoAula* Aula() const { return modoAula; }
    // At start: the viewing mode chosen last time, and the player layout when asked for
    // (`--aula`, a package) or left on last time.
    void RestaurarVisualizacao(bool aula);
    // Opens a project file as the Open command does once a file is chosen; false when it could not be read.
    bool AbrirArquivoProjeto(const QString& arquivo);
    // At start: offers the copies of lessons a program left unsaved when it ended
    // without closing; true when one was opened (restored or its saved version).
    bool OferecerRecuperacao();
    // The start screen over the view, when the scene holds no part.
    void MostrarInicio();
    TelaInicial* Inicio() const { return telaInicial; }
    GuiasCena* Guias() const { return guias.get(); }
    // Where a document of the lesson is (the package's, then the media folder's); empty when nowhere.
    QString CaminhoDocumento(const DocumentoLicao& documento) const;
    // The demo lesson shipped with the program.
    static QString CaminhoDemonstracao();
    Autosalvamento* Autosalvar() const { return autosalvamento; }
    void AtualizarAcoes();
    // n steps, the current one c (from 0), and what the scene and the timeline hold.
    // The Edit menu's texts and tips name what undo and redo would do.
    void AtualizarDesfazer();
    // 3D models into the lesson: the options asked once, each file imported into the
    // lesson's media folder and its parts added; false when none was.
    bool ImportarModelos(const QStringList& arquivos);
    // Every imported model's folder of a lesson known to the engine: the groups registered
    // (or found registered).
    static std::vector<std::string> RegistrarMidiaDaLicao(const QString& licao);
    // A lesson opened from a package and saved as `novaLicao`: the package's resources are
    // copied into its media folder. False (the author told why) when they could not be.
    bool LevarRecursosDoPacote(const QString& novaLicao);
    // Models imported since the lesson was last saved: their folders stay only if the lesson,
    // when saved, uses them; closing the lesson unsaved removes them.
    const QStringList& ImportacoesNaoSalvas() const { return importacoesNaoSalvas; }
    bool PastaUsada(const QString& pasta) const;
    void ArrumarImportacoes();
    void DescartarImportacoes();
    // The status bar names what is selected in the view.
    void MostrarSelecao();
    // A side column's width that shows its title (and the other's, sharing it) whole.
    int LarguraDock(const QDockWidget* a, const QDockWidget* b = nullptr) const;
    void AjustarLargurasDocks(ModoAplicacao m);
    void AtualizarAcoes(int numeroPassos, int passoAtual, bool temPivo, int objetosSelecionados,
                        bool marcadorSelecionado);
    void AtualizarTitulo(const QString& a, const QString& b);
    void AtualizarMarcaTitulo();

    ModoAplicacao Modo() const { return modo; }
    // Where the text window may stand: the view, less the learner's strip when it shows.
    QRect AreaJanelaTexto() const;
    bool ProjetoModificado() const;
    void DefinirProjetoModificado(bool modificado);
    bool AtualizarDuranteCarregamento() const { return atualizarCarregamento; }
    const QString& ArquivoProjeto() const { return arquivoProjeto; }
    // Opened while another program had it: saving asks for another file.
    bool SomenteLeitura() const { return somenteLeitura; }
    double QuadrosPorSegundo() const { return quadrosPorSegundo; }
    int TaxaBits() const { return taxaBits; }

    SistemaOgre* Sistema() const { return sistema; }
    PainelOgreQt* Painel() const { return painel; }
    Cena* CenaAtual() const { return cena; }
    CameraCena* CameraPadrao() const { return camera; }
    PainelPopup* Popup() const { return popup; }
    ControladorProjeto* Controlador() const { return controlador; }
    Licao* Documento() const { return licao.get(); }
    SessaoAluno* Sessao() const { return sessao.get(); }
    WidgetProjeto* Projeto() const { return projeto; }
    FormListaObjetosCarregamento* DialogoListaObjetos() const { return formListaObjetos; }
    FormPropagarEstado* DialogoPropagarEstado() const { return formPropagarEstado; }
    PainelObjetos* Objetos() const { return painelObjetos; }
    FormManipulacao* Manipulacao() const { return formManipulacao; }
    FormAbrirMesh* DialogoAbrirMesh() const { return formAbrirMesh; }
    FormListaParticula* DialogoParticulas() const { return formListaParticula; }
    FormEditarDescricao* DialogoDescricao() const { return formEditarDescricao; }
    HistoricoEdicao* Historico() const { return historico; }

    FormConfigVelocidadeCamera* DialogoVelocidadeCamera() const { return formVelocidadeCamera; }
    FormConfigSomAmbiente* DialogoSomAmbiente() const { return formSomAmbiente; }
    FormConfigVideo* DialogoConfigVideo() const { return formConfigVideo; }
    FormBuscarAppPDF* DialogoAppPDF() const { return formBuscarAppPDF; }
    FormManual* DialogoManual() const { return formManual; }
    // The user manual's Markdown in the interface's language; empty when it is nowhere.
    static QString CaminhoManual();
    // Every animated part advances by exactly one video frame per rendered frame (recording).
    void PassoFixo(bool ligado);
    void DefinirVideo(double fps, int bits)
    {
        quadrosPorSegundo = fps;
        taxaBits = bits;
    }

public slots:
    void CliqueActGrupoManipulacao(QAction* acao);
    void on_actionConfigVelocidadeCamera_triggered();
    void on_actionSomAmbiente_triggered();
    void on_actionConfigVideo_triggered();
    void on_actionGravaVideo_toggled(bool ligado);
    void on_actionSalvarImagem_triggered();
    void on_actionImprimir_triggered();
    void on_actionRoteiro_triggered();
    void on_actionReferencialTeorico_triggered();
    void on_actionManualUsuario_triggered();
    void on_actionSelecionarAplicativoAbrirPDF_triggered();
    void CliqueLinhaTempoGrupoExibir(QAction*) {}

    // Files.
    void on_actionNovoProjeto_triggered();
    void on_actionAbrirProjeto_triggered();
    void on_actionSalvarProjeto_triggered();
    void on_actionSalvarProjetoComo_triggered();
    void on_actionAdicionarListaObjetos_triggered();
    void on_actionSair_triggered();
    // Objects.
    void on_actionAdicionarMesh_triggered();
    void on_actionAdicionarParticula_triggered();
    void on_actionEditarDescricaoPeca_triggered();
    void on_actionAdicionarAgrupador_triggered();
    void on_actionRemoverObjeto_triggered();
    void on_actionRetirarSelecaoObjetos_triggered();
    // Steps.
    void on_actionAdicionarPasso_triggered();
    void on_actionRemoverPasso_triggered();
    void on_actionSalvarEstadoInicial_triggered();
    void on_actionUsarCenarioFinalAnterior_triggered();
    void on_actionColarPasso_triggered();
    void on_actionInverterPasso_triggered();
    void on_actionPropagarEstado_triggered();
    // Markers.
    void on_actionMarcadorTranslacaoObjeto_triggered() { MarcadorObjetos(Posicao); }
    void on_actionMarcadorRotacaoObjeto_triggered() { MarcadorObjetos(Rotacao); }
    void on_actionMarcadorEscalaObjeto_triggered() { MarcadorObjetos(Escala); }
    void on_actionMarcadorTransparenciaObjeto_triggered() { MarcadorObjetos(Transparencia); }
    void on_actionMarcadorSkeletonObjeto_triggered() { MarcadorObjetos(Skeleton); }
    void on_actionMarcadorContornoObjeto_triggered() { MarcadorObjetos(Contorno); }
    void on_actionMarcadorSomObjeto_triggered() { MarcadorObjetos(SomObjeto); }
    void on_actionMarcadorCamera_triggered();
    void on_actionMarcadorPopupOgre_triggered() { MarcadorPasso(PopupOgre); }
    void on_actionMarcadorPopupQt_triggered() { MarcadorPasso(PopupQt); }
    void on_actionMarcadorSomNarracao_triggered() { MarcadorPasso(SomNarracao); }
    void on_actionEditarMarcador_triggered();
    void on_actionRemoverMarcador_triggered();
    // Edit history.
    void on_actionDesfazer_triggered();
    void on_actionImportarModelo_triggered();
    void on_actionRefazer_triggered();
    // View.
    void on_actionAproximarCamera_triggered();
    void on_actionMudarCorFundo_triggered();
    void on_actionExibirCeu_triggered(bool marcado);
    void on_actionExibirGuias_triggered(bool marcado);
    void on_actionAutosalvamento_triggered();
    void on_actionVerificarLicao_triggered();
    void on_actionExportarPacote_triggered();
    void on_actionIdioma_triggered();
    void on_actionNotaMinima_triggered();
    // Playback and modes.
    void on_actionPlayPause_triggered();
    void on_actionPlayPauseSemCamera_triggered();
    void on_actionPlayProgramado_triggered();
    void on_actionGuiado_triggered(bool marcado);
    void on_actionAutomatico_triggered(bool marcado);
    void on_actionLivre_triggered(bool marcado);
    void on_actionSalvarRelatorioAvaliacao_triggered();
    void on_actionExibirPopupQt_triggered(bool marcado);
    void on_actionAtualizarCarregamento_triggered(bool marcado);

protected:
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    // "Abrir recente": the list as it is when the menu opens.
    void PreencherRecentes();
    // Loads a lesson file as the window's lesson.
    bool CarregarLicao(const QString& arquivo);
    // A lesson chosen from a list (recent, start screen): the open one may be saved first.
    void AbrirRecente(const QString& arquivo);
    bool OpcoesImportacaoDialogo(OpcoesImportacao& opcoes);
    // The imported models the lesson uses go with it to the media folder beside `novaLicao`
    // (a Save As, or the first save of a lesson imported into before it had a file).
    // False, with a message, when they could not be copied.
    bool LevarModelos(const QString& novaLicao);
    // The model files a drag brings (all of them readable), or none.
    QStringList ModelosArrastados(const QMimeData* dados) const;
    // The lesson check of the lesson as it is now.
    std::vector<Problema> VerificarLicao() const;
    // After a save: no copy to keep, and the status bar says where it went.
    void LicaoSalva();
    void ConstruirInterface();
    QToolBar* NovaBarra(const char* nome, const char* titulo, const QList<MembroAcao>& acoes);
    QDockWidget* NovaDoca(const char* nome, const char* titulo, Qt::DockWidgetArea area, Qt::DockWidgetAreas permitidas);
    void AbrirDocumento(const DocumentoLicao& documento);
    // In the authoring mode a modified project is offered to be saved first; false
    // when the user cancels or saving failed.
    bool PodeDescartarProjeto();
    void PrimeiroPasso();
    // The marker of a timeline kind for every selected part, one dialog after another.
    void MarcadorObjetos(TipoMarcador tipo);
    // A marker of the step itself (popups, narration), its present one loaded when there is one.
    void MarcadorPasso(TipoMarcador tipo);
    // A step chosen by its label among all but the first; -1 when none.
    int EscolherPasso(const QString& titulo, const QString& rotulo);
    void Carregando(bool carregando);
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    ModoAplicacao modo;
    QString arquivoProjeto;
    bool projetoModificado = false;
    double quadrosPorSegundo = 30.0;
    int taxaBits = 3000;
    // The view keeps rendering while projects and objects load (as its action starts checked).
    // Off: drawing a half-loaded scene for each step of the progress costs more than the loading.
    bool atualizarCarregamento = false;
    bool refrescoPendente = false;

    AcoesJanela acoes;
    QMenu* menuArquivo = nullptr;
    QMenu* menuRecentes = nullptr;
    QMenu* menuExibirToolBar = nullptr;
    QMenu* menuExibirJanelas = nullptr;
    QToolBar* toolBarAnimacaoProjeto = nullptr;
    QToolBar* toolBarManipulacao = nullptr;
    QToolBar* toolBarManipulacaoProjeto = nullptr;
    QToolBar* toolBarReproducao = nullptr;
    QToolBar* toolBarObjetos = nullptr;
    QToolBar* toolBarArquivo = nullptr;
    QToolBar* toolBarUndoRedo = nullptr;
    QToolBar* toolBarAjuda = nullptr;
    QDockWidget* dockWidgetPainelObjetos = nullptr;
    QDockWidget* dockWidgetLinhaTempo = nullptr;
    QDockWidget* dockWidgetManipulacao = nullptr;
    QDockWidget* dockWidgetConfiguracaoPasso = nullptr;
    QDockWidget* dockWidgetProjeto = nullptr;
    QActionGroup* grupoManipulacao = nullptr;
    QActionGroup* grupoModoVisualizacao = nullptr;

    SistemaOgre* sistema = nullptr;
    PainelOgreQt* painel = nullptr;
    Cena* cena = nullptr;
    CameraCena* camera = nullptr;
    PainelPopup* popup = nullptr;
    QLabel* rotuloSelecao = nullptr;
    QStringList importacoesNaoSalvas;
    std::unique_ptr<Licao> licao;  // outlives the controller and the panel that use it
    ControladorProjeto* controlador = nullptr;
    std::unique_ptr<SessaoAluno> sessao;  // the controller's: goes before it
    WidgetProjeto* projeto = nullptr;
    SoundManager* som = nullptr;
    FormListaObjetosCarregamento* formListaObjetos = nullptr;
    FormPropagarEstado* formPropagarEstado = nullptr;
    PainelObjetos* painelObjetos = nullptr;
    FormManipulacao* formManipulacao = nullptr;
    FormAbrirMesh* formAbrirMesh = nullptr;
    FormListaParticula* formListaParticula = nullptr;
    FormEditarDescricao* formEditarDescricao = nullptr;
    HistoricoEdicao* historico = nullptr;
    FormConfigVelocidadeCamera* formVelocidadeCamera = nullptr;
    FormConfigSomAmbiente* formSomAmbiente = nullptr;
    FormConfigVideo* formConfigVideo = nullptr;
    std::unique_ptr<GravacaoJanela> gravacao;
    std::unique_ptr<ComposicaoQuadro> composicaoFilme;
    bool gravacaoTocou = false;  // the recording started the playback
    FormBuscarAppPDF* formBuscarAppPDF = nullptr;
    FormManual* formManual = nullptr;
    QString tituloJanela = QStringLiteral("Quorvane");
    Autosalvamento* autosalvamento = nullptr;
    // The lock on the lesson file open for editing; read-only when another program held it.
    std::unique_ptr<TravaLicao> trava;
    bool somenteLeitura = false;
    std::unique_ptr<GuiasCena> guias;
    TelaInicial* telaInicial = nullptr;
    FormVerificacao* formVerificacao = nullptr;
    BarraAluno* barraAluno = nullptr;
    PainelPergunta* painelPergunta = nullptr;
    ModoAula* modoAula = nullptr;
    // The resource group of the package the open lesson came from, if any.
    QString grupoPacote;
    QString recursosPacote;
};
