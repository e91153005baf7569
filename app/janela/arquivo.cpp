// The main window's commands. Arquivo: new, open (lessons and packages), save, recent lessons, recovery, the lesson check and export, drops and closing.
#include "app/interfaceprincipal.h"
#include "app/janela/barrastatus.h"

#include "app/autosalvamento.h"
#include "app/travalicao.h"
#include "app/licoesrecentes.h"
#include "app/telainicial.h"
#include "authoring/historico/historicoedicao.h"
#include "authoring/projeto/formlistaobjetoscarregamento.h"
#include "authoring/projeto/formverificacao.h"
#include "authoring/projeto/widgetprojeto.h"
#include "base/mensagens.h"
#include "project/gruposlicao.h"
#include "base/pastaslembradas.h"
#include "pacote/pacotelicao.h"
#include "playback/controladorprojeto.h"
#include "playback/painelpopup.h"
#include "project/arquivoprojeto.h"
#include "project/nomerecurso.h"
#include "scene/cameracena.h"
#include "scene/cena.h"
#include "scene/objetocena.h"
#include "scene/painelogreqt.h"
#include "scene/pivomanipulacao.h"
#include "scene/sistemaogre.h"
#include "scene/motorsemtela.h"
#include "verificacao/documentoslicao.h"
#include "verificacao/recursosogre.h"

#include <Ogre.h>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QProgressDialog>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

namespace {
// Interface texts live in the "MainWindow" translation context.
QString T(const char* texto) { return QCoreApplication::translate("MainWindow", texto); }
} // namespace

namespace {
// The lesson a drag brings: one local .kzt or .kzp file, or nothing.
QString LicaoArrastada(const QMimeData* dados)
{
    // Null data, a text drag or two files at once all give an empty string, which both drag
    // handlers read as "no lesson here".
    if (!dados || !dados->hasUrls() || dados->urls().size() != 1)
        return {};
    const QUrl url = dados->urls().first();
    const QString sufixo = QFileInfo(url.toLocalFile()).suffix().toLower();
    // The suffix was lowered first, so "Aula.KZT" passes as well. This looks at the name alone:
    // whether the file exists or can be read is found out when it is opened.
    if (!url.isLocalFile() || (sufixo != QLatin1String("kzt") && sufixo != QLatin1String("kzp")))
        return {};
    return url.toLocalFile();
}
} // namespace

// Qt sends the drop only to a widget that accepted the drag, so this test must let in whatever
// dropEvent can handle. Both use the same two helpers; a new kind of file has to be added in both
// places.
void InterfacePrincipal::dragEnterEvent(QDragEnterEvent* e)
{
    if (!LicaoArrastada(e->mimeData()).isEmpty() || !ModelosArrastados(e->mimeData()).isEmpty())
        e->acceptProposedAction();
}

void InterfacePrincipal::dropEvent(QDropEvent* e)
{
    // Models join the lesson open; a lesson replaces it.
    if (const QStringList modelos = ModelosArrastados(e->mimeData()); !modelos.isEmpty()) {
        e->acceptProposedAction();
        // The list is captured by value because the event and its mime data are gone when the
        // timer fires. With the window as context, the call is dropped if the window is destroyed
        // first.
        QTimer::singleShot(0, this, [this, modelos] { ImportarModelos(modelos); });
        return;
    }
    const QString arquivo = LicaoArrastada(e->mimeData());
    if (arquivo.isEmpty())
        return;
    e->acceptProposedAction();
    // After the drop has ended: the questions and the loading window are not part of it.
    QTimer::singleShot(0, this, [this, arquivo] {
        // AbrirArquivoProjeto asks nothing about the lesson being replaced, so the question has to
        // come before it, here as in the menu commands.
        if (PodeDescartarProjeto())
            AbrirArquivoProjeto(arquivo);
    });
}

// Ignoring the event keeps the window open; that happens on Cancel and when the requested save did
// not go through. Answering No, or having nothing unsaved, goes straight to the cleanup at the
// end.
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
            // An action's trigger returns no result, so the modified flag is read again afterwards
            // to learn whether the save took place. A Save As dialog that was dismissed leaves the
            // flag set.
            acoes.salvarProjeto->trigger();
            if (ProjetoModificado()) {
                // Saving failed or was cancelled: keep the work open.
                e->ignore();
                return;
            }
        }
    }
    // Reached only once closing is certain. Removing the automatic copy any earlier would lose it
    // for an author who then chose Cancel and went on working.
    autosalvamento->Remover();
    DescartarImportacoes();
    e->accept();
}

void InterfacePrincipal::PrimeiroPasso()
{
    projeto->InserirPassoPainel(0, ListaPassos::RotuloNovo(1), 10, TransicaoNormal, false, QStringLiteral(":/nada.png"));
}

// Tells the caller whether the open lesson may be replaced, offering to save it first. True means
// nothing was unsaved, the author gave the changes up, or the save worked; on false the caller
// must stop before changing anything.
bool InterfacePrincipal::PodeDescartarProjeto()
{
    if (modo != ModoAutoria || !ProjetoModificado())
        return true;
    const auto resposta = Mensagens::Pergunta(T("Projeto modificado"), T("Deseja salvar o projeto atual antes?"),
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (resposta == QMessageBox::Cancel)
        return false;
    if (resposta == QMessageBox::Yes) {
        acoes.salvarProjeto->trigger();
        // A failed or cancelled save leaves the project modified, and that counts as a refusal to
        // discard it.
        return !ProjetoModificado();
    }
    return true;
}

// Calls come in pairs around a load: true pauses drawing unless atualizarCarregamento asks for it
// to go on, and false turns it back on in either case. Pairs are not counted, so inside a nested
// pair the first false already resumes drawing.
void InterfacePrincipal::Carregando(bool carregando)
{
    if (painel)
        painel->DefinirRenderizacaoAtiva(!carregando || atualizarCarregamento);
}

// Empties the window in a fixed order: first the link to the file, then the scene, then the
// resources the scene used, and last the first step and the clean state. Everything the previous
// lesson left in this window has to be reset here, since no new window is made.
void InterfacePrincipal::on_actionNovoProjeto_triggered()
{
    if (!PodeDescartarProjeto())
        return;
    // With no path, the next Save turns into Save As, so the new project cannot overwrite the
    // lesson that was open.
    arquivoProjeto.clear();
    // Destroying the lock object gives up this window's hold on the previous lesson.
    trava.reset();
    somenteLeitura = false;
    projeto->LimparProjeto();
    // Imports and the package's group are let go after LimparProjeto, when the scene's objects no
    // longer use their meshes and materials.
    DescartarImportacoes();
    LargarGrupo(grupoPacote.toStdString());
    grupoPacote.clear();
    recursosPacote.clear();
    GruposLicao::DefinirGrupos({});
    AtualizarTitulo(QString(), QString());
    camera->PosicionarCamera(Ogre::Vector3(0, 50, 70), Ogre::Vector3::ZERO);
    // A new project starts from the view's defaults, not the last project's sky and colour.
    camera->DefinirCorFundo(Ogre::ColourValue(0.3f, 0.3f, 0.3f, 1.0f));
    cena->MostrarCeu(false);
    {
        // The sky was just set directly, so the menu mark follows it with signals blocked;
        // otherwise the action's handler would run as if the author had clicked it.
        const QSignalBlocker bloqueio(acoes.exibirCeu);
        acoes.exibirCeu->setChecked(false);
    }
    PrimeiroPasso();
    // Comes after PrimeiroPasso, so the step inserted by the program is not taken for the author's
    // work and a fresh project closes without a question.
    projeto->DefinirModificado(false);
    historico->Limpar(true);
    autosalvamento->DefinirLicao(QString());
    AtualizarAcoes();
    MostrarInicio();
}

void InterfacePrincipal::on_actionAbrirProjeto_triggered()
{
    // Asked before the file dialog, so the author settles the open lesson first and Cancel ends
    // the command at once.
    if (!PodeDescartarProjeto())
        return;
    // Lessons and packages side by side first: a learner's file may be either.
    const QString arquivo =
        PastasLembradas::Abrir(this, PastasLembradas::Tipo::Licoes, T("kzt"), QStringLiteral("../KZT"),
                               T("Lições e pacotes (*.kzt *.kzp);;kzt (*.kzt);;Pacote de lição (*.kzp)"));
    if (!arquivo.isEmpty())
        AbrirArquivoProjeto(arquivo);
}

// Rebuilds the whole submenu from the stored list, checking each file on disk again, so a lesson
// moved or deleted since the last time shows up greyed.
void InterfacePrincipal::PreencherRecentes()
{
    menuRecentes->clear();
    const QStringList lista = LicoesRecentes::Ler();
    bool faltando = false;
    for (int i = 0; i < lista.size(); ++i) {
        const QFileInfo info(lista[i]);
        const bool existe = info.exists();
        // One absent file is enough to enable the command that removes the absent ones.
        faltando = faltando || !existe;
        // The number is the entry's key; a missing lesson stays listed, greyed, until removed.
        QString texto = QStringLiteral("&%1 %2").arg(i + 1).arg(info.fileName().replace(QLatin1Char('&'), "&&"));
        // In the text above, the first entry for "bomba & motor.kzt" reads "&1 bomba &&
        // motor.kzt": the single & marks the key, the doubled one is shown as a plain &.
        if (!existe)
            texto += T(" (não encontrada)");
        QAction* a = menuRecentes->addAction(texto);
        a->setToolTip(lista[i]);
        a->setStatusTip(lista[i]);
        a->setEnabled(existe);
        const QString caminho = lista[i];
        // The path is copied into the lambda, as the list it came from is local to this function.
        connect(a, &QAction::triggered, this, [this, caminho] { AbrirRecente(caminho); });
    }
    // A disabled line stands in for the entries, so the submenu is not left with just its two
    // cleaning commands.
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

// Replaces the lesson in the scene and updates the path, title and package state. It asks nothing
// and leaves the lock, the autosave and the recent list to its callers, AbrirArquivoProjeto and
// OferecerRecuperacao, which treat them differently. On false, the resource groups in use before
// are back in place.
bool InterfacePrincipal::CarregarLicao(const QString& arquivo)
{
    // A package: unpacked (every entry checked) into the cache, its resources a group of their own.
    const bool pacote = QFileInfo(arquivo).suffix().compare(QLatin1String("kzp"), Qt::CaseInsensitive) == 0;
    QString licao = arquivo, grupo, recursos;
    if (pacote) {
        PacoteLicao::Aberto a;
        QString erro;
        // Unpacking comes before any change to the groups or the scene, so a bad package leaves
        // the open lesson as it was.
        if (!PacoteLicao::Abrir(arquivo, a, &erro)) {
            Mensagens::Aviso(T("Abrir projeto"),
                             T("O pacote \"%1\" não foi aberto: %2.\nO projeto aberto não foi alterado.").arg(arquivo, erro));
            return false;
        }
        grupo = QString::fromStdString(RegistrarPacote(a.pasta, a.recursos));
        licao = a.licao;
        recursos = a.recursos;
    }
    // The lesson's imported models, wherever the lesson and its folder were moved to; its own
    // files (or its package's) come before the program's of the same name.
    const std::vector<std::string> gruposAntes = GruposLicao::Grupos();
    // The groups must be set before AbrirProjeto, which loads the objects that look for their
    // resources in them.
    GruposLicao::DefinirGrupos(pacote ? std::vector<std::string>{grupo.toStdString()} : RegistrarMidiaDaLicao(licao));
    Carregando(true);
    const QString aberto = projeto->AbrirProjeto(licao);
    Carregando(false);
    // An empty path is how AbrirProjeto reports failure. The earlier groups return, and the group
    // registered for this package is dropped.
    if (aberto.isEmpty()) {
        GruposLicao::DefinirGrupos(gruposAntes);
        if (grupo != grupoPacote)
            LargarGrupo(grupo.toStdString());
        return false;
    }
    // The lesson before is gone from the scene: so may its package's resources, and the
    // models imported into it and never saved.
    DescartarImportacoes();
    // When the same package is opened again both names may be equal; dropping the group then would
    // take away the resources of the lesson just loaded. For a plain lesson grupo is empty, so any
    // package open before is released.
    if (grupo != grupoPacote)
        LargarGrupo(grupoPacote.toStdString());
    grupoPacote = grupo;
    recursosPacote = recursos;
    // An opened package is saved as a lesson file where the author says.
    arquivoProjeto = pacote ? QString() : aberto;
    telaInicial->hide();
    // A package's lesson is known by the package's name (its file inside is always the same).
    AtualizarTitulo(pacote ? QFileInfo(arquivo).completeBaseName() : QString::fromLatin1(projeto->NomeProjeto().c_str()),
                    pacote ? arquivo : arquivoProjeto);
    {
        // The lesson may have its own sky setting, so the menu mark is copied from the scene,
        // without firing the action.
        const QSignalBlocker bloqueio(acoes.exibirCeu);
        acoes.exibirCeu->setChecked(cena->CeuVisivel());
    }
    // Selecting the row and activating the step are two separate calls, and both are needed to
    // start at the first step. A lesson with no steps skips them.
    if (QListWidget* lista = projeto->ListaPassos(); lista->count() > 0) {
        projeto->DefinirLinhaAtual(0);
        projeto->AtivaItem(lista->item(0));
    }
    return true;
}

// Takes the lock, loads, and only then commits the lock, the autosave and the recent list. Callers
// check PodeDescartarProjeto first when there may be unsaved work.
bool InterfacePrincipal::AbrirArquivoProjeto(const QString& arquivo)
{
    // A lesson another program has open: who has it, and read-only or nothing. A hidden
    // window (a video being made) only reads.
    const bool pacote = QFileInfo(arquivo).suffix().compare(QLatin1String("kzp"), Qt::CaseInsensitive) == 0;
    // The lesson open now, opened again: its lock is this window's already.
    auto novaTrava = trava && trava->Licao() == QFileInfo(arquivo).absoluteFilePath() ? std::move(trava)
                                                                                       : std::make_unique<TravaLicao>();
    bool leitura = false;
    TravaLicao::Dono dono;
    // The tests run from left to right, so Travar is not tried for a package, a hidden window or a
    // path that is no file. In the last case CarregarLicao goes on to handle the path.
    if (!pacote && isVisible() && QFileInfo(arquivo).isFile() && !novaTrava->Travar(arquivo, &dono)) {
        const int escolha = Mensagens::Escolha(
            QMessageBox::Warning, T("Lição em uso"),
            T("A lição \"%1\" está aberta em outro Quorvane (processo %2 em %3).\n"
              "Se a abrir aqui, as alterações só poderão ser salvas em outro arquivo.")
                .arg(QDir::toNativeSeparators(arquivo))
                .arg(dono.processo)
                .arg(dono.maquina),
            {{T("Abrir somente para leitura"), QMessageBox::AcceptRole}, {T("Cancelar"), QMessageBox::RejectRole}});
        // Zero is the first button, read-only. Cancel and closing the box both leave the current
        // lesson and its lock untouched.
        if (escolha != 0)
            return false;
        leitura = true;
        // A read-only lesson holds no lock; the other program keeps it.
        novaTrava.reset();
    }
    const bool leituraAntes = somenteLeitura;
    // Set before the load because CarregarLicao already updates the title, and put back if the
    // load fails.
    somenteLeitura = leitura;
    if (!CarregarLicao(arquivo)) {
        somenteLeitura = leituraAntes;
        // The lesson still open keeps its lock.
        if (novaTrava && !novaTrava->Licao().isEmpty() && novaTrava->Licao() == QFileInfo(arquivoProjeto).absoluteFilePath())
            trava = std::move(novaTrava);
        return false;
    }
    // The previous lesson's lock is released here, after the new one has loaded, so a failed load
    // cannot leave the open lesson unlocked.
    trava = std::move(novaTrava);
    autosalvamento->DefinirLicao(arquivoProjeto);
    // Lessons opened in the window, not those a video is made of.
    if (isVisible())
        LicoesRecentes::Registrar(arquivoProjeto.isEmpty() ? arquivo : arquivoProjeto);
    return true;
}

// Same path as the Open command, without the file dialog.
void InterfacePrincipal::AbrirRecente(const QString& arquivo)
{
    if (PodeDescartarProjeto())
        AbrirArquivoProjeto(arquivo);
}

// Tries the working folder first, then the program's. From /opt/app/bin the result is
// /opt/app/KZT/bomba_centrifuga.kzt, the ".." folded away by cleanPath.
QString InterfacePrincipal::CaminhoDemonstracao()
{
    // Beside the lessons of the program's own folder, as the Open dialog proposes them.
    const QString nome = QStringLiteral("KZT/bomba_centrifuga.kzt");
    for (const QString& base : {QDir::currentPath(), QCoreApplication::applicationDirPath()}) {
        const QString c = QDir::cleanPath(QDir(base).filePath(QStringLiteral("../") + nome));
        if (QFileInfo(c).isFile())
            return c;
    }
    // With neither file present a path is still returned, so the result is no proof that the
    // lesson exists.
    return QDir::cleanPath(QDir::current().filePath(QStringLiteral("../") + nome));
}

void InterfacePrincipal::MostrarInicio()
{
    if (!projeto->TemObjetos())
        telaInicial->Mostrar();
}

std::vector<Problema> InterfacePrincipal::VerificarLicao() const
{
    return VerificacaoLicao::Verificar(projeto->DescreverProjeto(arquivoProjeto.isEmpty() ? QStringLiteral("sem_nome.kzt")
                                                                                         : arquivoProjeto),
                                       RecursosOgre(NomesDocumentos()));
}

// Packs the lesson as it is in the window now, saved or not. arquivoProjeto stays the same, so the
// next Save still goes to the lesson file and not to the package.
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
    // A typed name with another ending keeps it: "aula.v2" becomes "aula.v2.kzp".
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
                                              // Returning false asks the export to stop. As the
                                              // dialog is modal, setValue also processes events,
                                              // which is how a click on Cancel is noticed during
                                              // the work.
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
    // The form is made on first use and kept, so its two callbacks are connected once; later calls
    // only refresh the list.
    if (!formVerificacao) {
        formVerificacao = new FormVerificacao(this);
        formVerificacao->DefinirAoVerificar([this] { formVerificacao->Mostrar(VerificarLicao()); });
        formVerificacao->DefinirAoEscolher([this](int passo, const std::string& objeto) {
            // The lesson may have changed since the list was filled, so the step number and the
            // object name are both checked again before use.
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

// Goes through the copies left behind until one leads to a lesson being opened, and returns
// whether that happened. On false the window has no recovered lesson.
bool InterfacePrincipal::OferecerRecuperacao()
{
    // Work is restored where it can go on being edited.
    if (modo != ModoAutoria)
        return false;
    for (const Autosalvamento::Copia& c : Autosalvamento::Abandonadas()) {
        const bool salva = !c.licao.isEmpty() && QFileInfo::exists(c.licao);
        const QString nome = c.nome.isEmpty() ? T("Lição sem nome") : c.nome;
        // The answer is an index into this list, which varies: with a saved version 0 restores, 1
        // opens it and 2 discards; without one, 1 is already discard. That is why the test for 1
        // further down also needs salva.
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
            // The copy lies elsewhere: the models are those of its lesson (or of no file yet).
            RegistrarMidiaDaLicao(c.licao);
            // A copy that cannot be loaded is not discarded; the next one is offered.
            if (!CarregarLicao(c.arquivo))
                continue;
            // CarregarLicao set the groups from the place where the copy lies, so they are set
            // again from the lesson's own path.
            GruposLicao::DefinirGrupos(RegistrarMidiaDaLicao(c.licao));
            // The copy stands in for its lesson, which saving writes again (unless another
            // program has that lesson open now).
            arquivoProjeto = c.licao;
            trava = std::make_unique<TravaLicao>();
            // If the lock is refused the work opens read-only, and Save then asks for another
            // file. A lesson that was never saved has nothing to lock.
            somenteLeitura = !c.licao.isEmpty() && !trava->Travar(c.licao);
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
    // A read-only lesson has a path too, but its file belongs to another program, so it goes
    // through Save As like one with no file.
    if (arquivoProjeto.isEmpty() || somenteLeitura) {
        on_actionSalvarProjetoComo_triggered();
        return;
    }
    if (projeto->SalvarProjeto(arquivoProjeto))
        LicaoSalva();
}

// The common end of Save and Save As. arquivoProjeto must already hold the file just written, as
// the autosave, the check and the messages all use it.
void InterfacePrincipal::LicaoSalva()
{
    ArrumarImportacoes();
    autosalvamento->DefinirLicao(arquivoProjeto);
    // The check after saving says, without stopping the author, when the lesson would fail a learner.
    const std::vector<Problema> problemas = VerificarLicao();
    // Only problems of gravity Erro are counted; a lesson with lesser ones gets the plain message.
    const int erros = int(std::count_if(problemas.begin(), problemas.end(),
                                        [](const Problema& p) { return p.gravidade == Problema::Erro; }));
    if (erros > 0)
        statusBar()->showMessage(T("Lição salva em %1. A verificação achou %2 erro(s): Ferramentas › Verificar lição.")
                                     .arg(Pasta(arquivoProjeto))
                                     .arg(erros),
                                 kTempoAvisoStatus * 2);
    else
        statusBar()->showMessage(T("Lição salva em %1").arg(Pasta(arquivoProjeto)), kTempoAvisoStatus);
    // An open check window gets the list just computed, so it does not go on showing problems from
    // before the save.
    if (formVerificacao && formVerificacao->isVisible())
        formVerificacao->Mostrar(problemas);
}

// Changes the window's file only after everything has been written. Until then path, lock and
// read-only state stay those of the old lesson, so each early return leaves it open as before.
void InterfacePrincipal::on_actionSalvarProjetoComo_triggered()
{
    const QString arquivo = PastasLembradas::Salvar(this, PastasLembradas::Tipo::Licoes, T("Salvar"),
                                                    QStringLiteral("../KZT"), T("kzt (*.kzt)"));
    if (arquivo.isEmpty())
        return;
    TravaLicao::Dono dono;
    // Saved onto itself the lock stays; onto another file that file is locked first.
    const bool mesma = trava && trava->Licao() == QFileInfo(arquivo).absoluteFilePath();
    // Held locally while the old lock stays in place; if a later step fails, leaving the function
    // gives up the new file.
    std::unique_ptr<TravaLicao> novaTrava;
    if (!mesma) {
        novaTrava = std::make_unique<TravaLicao>();
        if (!novaTrava->Travar(arquivo, &dono)) {
            Mensagens::Aviso(T("Salvar"), T("A lição \"%1\" está aberta em outro Quorvane (processo %2 em %3): "
                                            "salve em outro arquivo.")
                                              .arg(QDir::toNativeSeparators(arquivo))
                                              .arg(dono.processo)
                                              .arg(dono.maquina));
            return;
        }
    }
    // Imported models and package resources are taken to the destination before the lesson that
    // refers to them is written. The first step that fails stops the rest.
    if (!LevarModelos(arquivo) || !LevarRecursosDoPacote(arquivo) || !projeto->SalvarProjeto(arquivo))
        return;
    if (!mesma)
        trava = std::move(novaTrava);
    // The file is now this window's own, locked above or already held, so plain Save may write to
    // it again.
    somenteLeitura = false;
    arquivoProjeto = arquivo;
    LicoesRecentes::Registrar(arquivo);
    AtualizarTitulo(QString::fromLatin1(projeto->NomeProjeto().c_str()), arquivoProjeto);
    LicaoSalva();
}

// Adds chosen objects from another list or lesson to the open one, which keeps its own file. The
// list is read before the dialog is shown, so an unreadable file is reported without touching the
// scene.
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
    AtualizarAcoes();
}

// Goes through closeEvent, so leaving by the menu asks the same question as closing the window.
void InterfacePrincipal::on_actionSair_triggered() { close(); }

// ---- objects
