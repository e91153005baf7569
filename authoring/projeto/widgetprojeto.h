#pragma once

#include <cstdint>

#include "authoring/comandos/retratolicao.h"
#include "authoring/linhatempo/projetolinhatempo.h"
#include "playback/controladorprojeto.h"
#include "project/tipomarcador.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

struct DescricaoProjeto;
namespace Ogre {
class AxisAlignedBox;
}
class Cena;
class ConjuntoLinhaTempo;
class FormListaObjetosTransicao;
class FormAvaliacaoPasso;
class QPushButton;
struct Avaliacao;
class FormMarcador;
class Marcador;
class MarcadoresPasso;
class ObjetoCena;
class Passo;
class PainelOgreQt;
class PainelPopup;
class PivoManipulacao;
class SessaoAluno;
class QCheckBox;
class QDialog;
class QDoubleSpinBox;
class QElapsedTimer;
class QGroupBox;
class QIcon;
class QTimer;
class QUndoStack;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QRadioButton;
class QStackedWidget;
struct DescricaoObjeto;
struct ModeloImportado;

// The authoring front of a project: the step list with a picture of each step, the
// current step's configuration, one timeline table per step, and every operation
// that changes steps, their initial states and markers, opening and saving. It is the
// only place where the controller's steps, the list entries and the tables change
// together.
class WidgetProjeto : public QWidget, public ProjetoLinhaTempo, public PainelReproducao, public LicaoEditavel {
    Q_OBJECT

public:
    WidgetProjeto(ControladorProjeto* controlador, Cena* cena, PainelOgreQt* painel, PainelPopup* popup,
                  QWidget* pai = nullptr);
    ~WidgetProjeto() override;

    // What the main window does for the panel: refresh its commands' enabled state.
    void DefinirAoAtualizarAcoes(std::function<void()> f) { aoAtualizarAcoes = std::move(f); }
    void DefinirPivo(PivoManipulacao* p) { pivo = p; }
    // The marker dialog of a timeline code (TipoLinhaTempo of its kind): null for any other.
    FormMarcador* Formulario(int codigo) const;

    QListWidget* ListaPassos() const { return listaPassos; }
    QWidget* WidgetConfiguracao() const { return configuracao; }
    QStackedWidget* Paginas() const { return paginas; }
    QDialog* JanelaCarregamento() const { return carregamento; }
    QLabel* StatusCarregamento() const { return statusCarregamento; }
    QProgressBar* BarraCarregamento() const { return barraCarregamento; }
    FormListaObjetosTransicao* DialogoTransicao() const { return formTransicao; }
    FormAvaliacaoPasso* DialogoAvaliacao() const { return formAvaliacao; }
    // What step i does with the answers: one edit.
    void MudarAvaliacao(int i, const Avaliacao& a);
    // The lesson's pass mark (below 0: none): one edit.
    void MudarNotaMinima(double nota);
    // The assessment dialog for the step on show (a conditional or question step).
    void EditarAvaliacao();
    ControladorProjeto* Controlador() const { return controlador; }
    Licao* Documento() const { return licao; }

    // A step's table, made from the step the first time it is asked for.
    ConjuntoLinhaTempo* TabelaPasso(int i);
    ConjuntoLinhaTempo* TabelaAtual();
    // Null while the step's table has not been made.
    ConjuntoLinhaTempo* TabelaCriada(int i) const;
    ConjuntoLinhaTempo* TabelaAtualCriada() const;
    int NumeroTabelas() const { return int(tabelas.size()); }

    // Step pictures still to be drawn; an opened lesson draws them after it is usable,
    // those in view first, while the scene shows the current step as it was applied.
    int MiniaturasPendentes() const;
    // Changes whenever the author edits the scene directly (moves, camera, selection...):
    // the pictures wait until a step is shown again.
    void DefinirGeracaoEdicoes(std::function<int()> f) { geracaoEdicoes = std::move(f); }
    // The least time between two refreshes of the loading window, in milliseconds.
    void DefinirIntervaloProgresso(int ms) { intervaloProgresso = ms; }

    // Steps.
    void LimparProjeto();
    Passo* InserirPassoPainel(int indice, const std::string& rotulo, double duracao, int tipo, bool usarAnterior,
                              const QString& icone);
    Passo* AdicionarPasso(int indice, const std::string& rotulo, const QString& icone);
    void RemoverPassoPainel(int indice, bool interativo);
    void NomearPasso(const std::string& rotulo, int indice, bool renumerar);
    std::string RotuloPasso(int indice) const;
    // Whether the scene holds any part of the lesson (mesh, group, particle system).
    bool TemObjetos() const;
    // The conditional steps (from 0) whose answer is one of these parts.
    std::vector<int> PassosRespondidosPor(const std::vector<std::string>& nomes) const;
    QStringList Rotulos() const;
    void MostrarPasso(int n);
    // The steps a wrong answer can lead to stand out in the step list.
    void MarcarAlvosDesvio();
    void RemoverMarcadores(bool somenteSelecionados);
    void AtualizarMiniatura();

    // Initial states.
    void UsarCenarioFinalAnterior(int a);
    void SalvarEstadoInicial();
    void FixarFilhos(int n, const std::string& grupo, TipoMarcador tipo);
    void ColarPasso(int s, bool isolar);
    void FixarEstadoSeguinte(int t, TipoMarcador tipo, const std::string& nome, const Marcador* anterior, int p);
    void InverterPasso();

    // Files. Failures are told to the user; the open project stays as it was.
    bool SalvarProjeto(const QString& caminho);
    // The bytes SalvarProjeto would write to `caminho`, nothing changed; empty when it
    // would refuse the lesson.
    QByteArray TextoProjeto(const QString& caminho) const;
    // The lesson as it would be saved to `caminho`, nothing changed.
    DescricaoProjeto DescreverProjeto(const QString& caminho) const;
    QString AbrirProjeto(const QString& caminho);
    void AdicionarListaObjetos(const QString& caminho, const QStringList& nomes);

    // Objects.
    void AdicionarMeshes(const QStringList& caminhos);
    // An imported model's parts, under a group named after it, placed as the model places
    // them; their meshes must be known to the engine already. The group, or null.
    ObjetoCena* AdicionarModelo(const ModeloImportado& modelo);
    ObjetoCena* AdicionarAgrupador();
    ObjetoCena* AdicionarParticula(const std::string& modelo);
    void RemoverObjetosSelecionados();

    const std::string& NomeProjeto() const { return licao->Nome(); }
    bool ProjetoModificado() const { return licao->Modificada(); }
    // A change made outside the history cannot be undone back to the saved lesson.
    void DefinirModificado(bool m);

    // The lesson's one history: every edit of the lesson is a command of it, and the
    // scene's direct edits join it too. Opening a lesson clears it; saving marks where
    // the lesson is as saved.
    QUndoStack* Pilha() const { return pilha; }
    // How many commands the history keeps; it starts empty again.
    void DefinirLimiteHistorico(int limite);
    // An edit made of everything done until the matching close: one command named
    // `texto`, pushed when the outermost edit closes, when it changed anything.
    void AbrirEdicao(const QString& texto);
    void FecharEdicao();
    class Edicao {
    public:
        Edicao(WidgetProjeto* w, const QString& texto) : w(w) { w->AbrirEdicao(texto); }
        ~Edicao() { w->FecharEdicao(); }
        Edicao(const Edicao&) = delete;
        Edicao& operator=(const Edicao&) = delete;

    private:
        WidgetProjeto* w;
    };
    // Memory the history's commands keep, in bytes (about).
    size_t TamanhoHistorico() const;
    // At most this many bytes of history (32 MiB unless set): past it the oldest edits
    // can no longer be undone.
    void DefinirLimiteBytesHistorico(size_t bytes);
    size_t LimiteBytesHistorico() const { return limiteBytesHistorico; }
    static constexpr size_t kLimiteBytesHistorico = size_t(32) << 20;

    // LicaoEditavel
    RetratoLicao Retratar() const override;
    void TrocarPassos(int inicio, int quantos, const std::vector<DescricaoPasso>& novos) override;
    void TirarObjeto(const std::string& nome) override;
    void PorObjeto(const DescricaoObjeto& d, size_t indice) override;
    void MudarObjeto(const std::string& nomeAtual, const DescricaoObjeto& d) override;
    void DefinirFundo(const Ogre::ColourValue& cor, bool ceu) override;
    void DefinirNotaMinima(double nota) override;
    void Restaurado(int passo, bool objetosMudaram, bool aplicar) override;
    bool LinhaTempoEditada() const { return linhaTempoEditada; }

    void AtualizarPainelPasso(int i);
    // Moves the list's current row without showing the step again.
    void DefinirLinhaAtual(int linha);
    // The step's duration in its field, remembered: leaving the field unchanged changes nothing.
    void MostrarDuracao(double duracao);
    int TransicaoMarcada() const;
    void AtualizarPassoDaTabela(int t, int s);
    void AdicionarMarcadorPainel(int codigo, const std::string& nome, const std::string& props, bool editando);
    double TempoSugerido(const std::string& nome, int codigo) const;
    void LimparDestaques(bool tambemCena);
    void DestacarObjeto(const std::string& nome, bool valor, bool naCena);
    void RemoverLinhaObjeto(int passo, const std::string& nome);
    // A part's new name reaches every step's records, transitions and timeline rows.
    void RenomearObjeto(const std::string& antigo, const std::string& novo);
    // A marker is selected on the current step's timeline.
    bool MarcadorSelecionado() const;

    // ProjetoLinhaTempo
    void LimparDestaques() override { LimparDestaques(true); }
    void DestacarObjeto(const std::string& nome, bool destacado) override { DestacarObjeto(nome, destacado, true); }
    void ReconstruirPassoAtual() override { AtualizarPassoDaTabela(-1, -1); }
    void AtualizarAcoes() override;
    double DuracaoPassoAtual() const override;
    DialogoMarcador* Dialogo(int codigo) override;
    void GuardarEntrada(int codigo, const std::string& nomeObjeto, const std::string& propriedades) override
    {
        AdicionarMarcadorPainel(codigo, nomeObjeto, propriedades, true);
    }

    // The learner's session playing this lesson: its mode decides how steps are applied.
    void DefinirSessao(const SessaoAluno* s) { sessao = s; }
    bool Exclusivos() const;

    // The view of the session's playback (its end and answers are the session's).
    void MostrarPassoAtual() override;
    void FimDoUltimoPasso() override {}
    void DefinirTempoAtual(double t) override;

public slots:
    void AtivaItem(QListWidgetItem* item);
    void ListaPassos_itemDoubleClicked(QListWidgetItem* item);
    void MudaValorDSpinDuracao();
    void RBtTransicaoNormal_clicked();
    void RBtTransicaoFade_clicked();
    void RBtTransicaoMesh_clicked();
    void RBtTransicaoPergunta_clicked();
    // The conditional step's dialog is closed: a click in the view ticks a part in it.
    void EscolherNaCena();

private:
    // A new part on the ground (y = 0), beside `ocupado` along x, which then takes it in.
    static void Posicionar(ObjetoCena* o, Ogre::AxisAlignedBox& ocupado);
    void MarcarTransicao(int tipo);
    void RemoverPassoDasListas(int indice);
    void MostrarCarregamento(const QString& status, int maximo);
    void Progresso(const QString& status, QElapsedTimer& relogio, bool inteiros);
    void AvancarBarra();
    void EsconderCarregamento();
    QListWidgetItem* NovoItemPasso(int indice, const QString& icone);
    Passo* InserirPassoCarregado(int indice, const std::string& rotulo, double duracao, int tipo,
                                 std::vector<QListWidgetItem*>& itens);
    void CriarTabela(int i);
    int PosicaoPagina(int i) const;
    void AplicarAte(int n);
    // Changes with every edit of the scene or the lesson and every undo: kept step starts
    // serve one value of it.
    std::uint64_t ChaveEdicoes() const;
    void MarcarCenaAplicada();
    bool CenaComoAplicada() const;
    void AgendarMiniaturas();
    void DesenharMiniaturasPendentes();
    QIcon Miniatura() const;
    ObjetoCena* CriarObjetoDeElemento(const DescricaoObjeto& e, const std::vector<DescricaoObjeto>& todos,
                                      const std::set<std::string>& semPai);
    void RemoverObjetoDoProjeto(const std::string& nome);
    // A step as described: content, label, a table made again when next shown.
    void RestaurarPasso(int i, const DescricaoPasso& d);
    void DescartarTabela(int i);
    // Whether a lesson edit lies between the saved place of the history and the current one.
    bool MudancasDesdeSalvo() const;

    ControladorProjeto* controlador;
    Licao* licao;  // the controller's lesson
    Cena* cena;
    PainelOgreQt* painel;
    PainelPopup* popup;
    PivoManipulacao* pivo = nullptr;
    const SessaoAluno* sessao = nullptr;
    std::function<void()> aoAtualizarAcoes;
    std::function<int()> geracaoEdicoes;
    size_t limiteBytesHistorico = kLimiteBytesHistorico;

    bool linhaTempoEditada = false;

    std::vector<ConjuntoLinhaTempo*> tabelas;  // null until made
    std::set<std::string> destacados;            // highlighted rows, for tables made later
    std::vector<bool> miniaturasPendentes;
    QTimer* temporizadorMiniaturas;
    // What the scene showed when a step was last applied whole: edits, plays, step.
    struct {
        bool valida = false;
        int edicoes = 0, execucoes = 0, passo = -1;
    } cenaAplicada;
    qint64 ultimoProgresso = -1;
    int intervaloProgresso = 50;
    int valorBarra = 0;
    QListWidget* listaPassos;
    QGroupBox* grupoTransicao;
    QRadioButton* radioNormal;
    QRadioButton* radioCondicional;
    QRadioButton* radioFade;
    QRadioButton* radioPergunta;
    QPushButton* botaoAvaliacao;
    QLabel* rotuloDuracao;
    QDoubleSpinBox* spinDuracao;
    double duracaoMostrada = 10;  // what the field showed when the program last set it
    QCheckBox* checkManterValores;
    QWidget* configuracao;
    QStackedWidget* paginas;
    QDialog* carregamento;
    QLabel* statusCarregamento;
    QLabel* imagemCarregamento;
    QProgressBar* barraCarregamento;
    QLabel* segundosCarregamento;

    FormListaObjetosTransicao* formTransicao;
    FormAvaliacaoPasso* formAvaliacao;
    std::map<int, FormMarcador*> dialogos;

    QUndoStack* pilha;
    int profundidadeEdicao = 0;
    QString textoEdicao;
    RetratoLicao antesEdicao;
    bool restaurando = false;
    // The lesson as the last edit left it, which starts the next edit while nothing else
    // changed it (describing a large lesson is most of an edit's cost).
    struct SeloRetrato {
        int indice = -1, quantos = -1, geracao = -1, execucoes = -1;
        std::uint64_t avisos = 0;
        bool operator==(const SeloRetrato&) const = default;
    };
    SeloRetrato SeloAtual() const;
    // The kept picture brought up to date with what may change between edits (places,
    // the step on show, the background); false when it no longer is the lesson's.
    bool AtualizarRetratoGuardado();
    RetratoLicao retratoGuardado;
    std::uint64_t chavePartidasAntes = 0;
    bool temRetratoGuardado = false;
    SeloRetrato seloRetrato;
    std::uint64_t avisosLicao = 0;
    int idOuvinteLicao = 0;
};
