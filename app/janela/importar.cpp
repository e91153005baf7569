// The main window's commands. Importing 3D models: the options, the progress, the
// lesson's media folder, and models dropped on the window.
#include "app/interfaceprincipal.h"

#include "authoring/projeto/widgetprojeto.h"
#include "base/localinterface.h"
#include "base/mensagens.h"
#include "base/pastaslembradas.h"
#include "importacao/importadormodelo.h"
#include "project/gruposlicao.h"
#include "scene/cena.h"
#include "scene/objetocena.h"
#include "scene/motorsemtela.h"

#include <OgreException.h>
#include <OgreLogManager.h>
#include <OgreResourceGroupManager.h>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QMimeData>
#include <QProgressDialog>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <set>

namespace {
// Interface texts live in the "MainWindow" translation context.
QString T(const char* texto) { return QCoreApplication::translate("MainWindow", texto); }

// The box belongs to `pai`, which deletes it. A remembered index out of range goes to the nearest
// end: 7 among four items selects 3. `itens` must not be empty, or the upper bound given to clamp
// would be -1, below the lower one.
QComboBox* Escolha(QWidget* pai, const char* nome, const QStringList& itens, int atual)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->addItems(itens);
    c->setCurrentIndex(std::clamp(atual, 0, int(itens.size()) - 1));
    return c;
}

// Copies `arquivos` (paths under `de`) into the new folder `final` inside `para`, all or
// nothing: through a hidden folder renamed at the end. Empty when done, else the reason.
QString CopiarParaNovaPasta(const QDir& de, const QStringList& arquivos, const QDir& para, const QString& final)
{
    if (!QDir().mkpath(para.path()))
        return T("a pasta não pôde ser criada");
    // Made inside the destination, not in the system's temporary folder, so that the final rename
    // stays on one volume and has no files to copy.
    QTemporaryDir levando(para.filePath(QStringLiteral(".levando-XXXXXX")));
    for (const QString& a : arquivos) {
        const QString destino = QDir(levando.path()).filePath(a);
        // `a` may include subfolders, so its parent folder is made first. Returning from here lets
        // the destructor of `levando` delete whatever was already copied.
        if (!QDir().mkpath(QFileInfo(destino).absolutePath()) || !QFile::copy(de.filePath(a), destino))
            return T("\"%1\" não pôde ser copiado").arg(a);
    }
    // From here on the destructor no longer deletes the folder, so a failed rename has to delete
    // it by hand. `final` must be a name not yet taken; both callers look for a free one before
    // calling.
    levando.setAutoRemove(false);
    if (!QDir().rename(levando.path(), final)) {
        QDir(levando.path()).removeRecursively();
        return T("a pasta \"%1\" não pôde ser criada").arg(final);
    }
    // On Unix a QTemporaryDir is open to its owner only, and the rename keeps those permissions,
    // so they are set anew on the finished folder.
    ImportadorModelo::PermissoesDeNovaPasta(final);
    return {};
}
} // namespace

std::vector<std::string> InterfacePrincipal::RegistrarMidiaDaLicao(const QString& licao)
{
    return RegistrarMidiaLicao(ImportadorModelo::PastaMidia(licao));
}

// Fills `opcoes` and returns true only when accepted; on cancel the caller's options are untouched
// and nothing is remembered.
bool InterfacePrincipal::OpcoesImportacaoDialogo(OpcoesImportacao& opcoes)
{
    const OpcoesImportacao lembradas = OpcoesImportacao::Lembradas();
    QDialog d(this);
    d.setObjectName(QStringLiteral("dialogImportarModelo"));
    d.setWindowTitle(T("Importar modelo 3D"));
    auto* forma = new QFormLayout(&d);
    // The items must follow the order of OpcoesImportacao::Unidade, because the chosen index is
    // cast straight back to it after the dialog closes.
    QComboBox* unidade = Escolha(&d, "comboBoxUnidade",
                                 {T("Metros"), T("Centímetros"), T("Milímetros"), T("Polegadas")}, int(lembradas.unidade));
    QComboBox* eixo = Escolha(&d, "comboBoxEixo", {T("Y para cima"), T("Z para cima")}, lembradas.zParaCima ? 1 : 0);
    // The index runs opposite to the flag: 0 means one part per node, 1 means all joined. The
    // reading below turns it back the same way.
    QComboBox* pecas = Escolha(&d, "comboBoxPecas", {T("Uma peça por nó"), T("Juntar tudo numa peça")},
                               lembradas.umaPecaPorNo ? 0 : 1);
    forma->addRow(T("Unidade do arquivo:"), unidade);
    forma->addRow(T("Eixo vertical:"), eixo);
    forma->addRow(T("Peças:"), pecas);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    botoes->setObjectName(QStringLiteral("buttonBox"));
    connect(botoes, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    forma->addRow(botoes);
    if (d.exec() != QDialog::Accepted)
        return false;
    opcoes.unidade = OpcoesImportacao::Unidade(unidade->currentIndex());
    opcoes.zParaCima = eixo->currentIndex() == 1;
    opcoes.umaPecaPorNo = pecas->currentIndex() == 0;
    opcoes.Lembrar();
    return true;
}

// One dialog gives the options for the whole list. A file that fails is reported and the next one
// is tried, while a cancel ends the list; models already added stay. The result is true if at
// least one came in.
bool InterfacePrincipal::ImportarModelos(const QStringList& arquivos)
{
    OpcoesImportacao opcoes;
    if (arquivos.isEmpty() || !OpcoesImportacaoDialogo(opcoes))
        return false;
    bool algum = false;
    for (const QString& arquivo : arquivos) {
        ModeloImportado modelo;
        bool ok = false, cancelado = false, perguntado = false;
        QString erro;
        // Each file starts from the options of the dialog, so a unit accepted for one file is not
        // carried over to the next.
        OpcoesImportacao deste = opcoes;
        // Runs at most twice: once with the chosen unit and, if the author accepts the suggested
        // one, once more. `perguntado` then ends it, so the question cannot repeat.
        for (;;) {
            // With minimum and maximum both 0 the bar only shows that work is going on, until the
            // first call of `continuar` brings a total.
            QProgressDialog progresso(T("Importando %1").arg(QFileInfo(arquivo).fileName()), T("Cancelar"), 0, 0, this);
            progresso.setObjectName(QStringLiteral("progressoImportacao"));
            progresso.setWindowModality(Qt::WindowModal);
            progresso.setMinimumDuration(500);
            auto continuar = [&progresso](int feito, int total) {
                progresso.setMaximum(total);
                progresso.setValue(feito);
                // Lets a click on Cancel arrive while the import is still running; the false
                // returned next tells the importer to stop.
                QApplication::processEvents();
                return !progresso.wasCanceled();
            };
            // The second pass starts from an empty model, so no parts or warnings of the first
            // remain in it.
            modelo = ModeloImportado();
            ok = ImportadorModelo::Importar(arquivo, ImportadorModelo::PastaMidia(arquivoProjeto), deste, modelo, &erro, continuar);
            // Read before reset, which clears the dialog's cancelled mark.
            cancelado = progresso.wasCanceled();
            progresso.reset();
            if (!ok || cancelado || perguntado)
                break;
            // A size no equipment has says the file's unit is another: asked once, before the parts come in.
            const double tamanho = modelo.caixa.isFinite() ? double(modelo.caixa.getSize().length()) : 0;
            // The size is the diagonal of the model's box, or 0 when the box is empty or infinite.
            // Getting back the unit already in use means there is nothing to ask.
            const OpcoesImportacao::Unidade sugerida = deste.UnidadeSugerida(tamanho);
            if (sugerida == deste.unidade)
                break;
            perguntado = true;
            const QStringList nomes{T("metros"), T("centímetros"), T("milímetros"), T("polegadas")};
            const QLocale local = LocalInterface();
            // From 10 up the size is rounded to a whole number, below that it keeps two
            // significant digits: 25.4 is shown as 25, and 0.0254 as 0.025 with the local decimal
            // sign.
            const QString medida =
                tamanho >= 10 ? local.toString(qlonglong(std::llround(tamanho))) : local.toString(tamanho, 'g', 2);
            // Answering no is not a failure: the model just imported is kept with its unit and
            // goes on to be added below.
            if (Mensagens::Pergunta(T("Importar modelo 3D"), T("O modelo mede %1 m; importar em %2?").arg(medida, nomes.value(int(sugerida))),
                                    QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
                break;
            // The first pass already wrote its folder, which goes before the second pass writes
            // again. One marked `compartilhada` is left alone, by the same test that keeps it out
            // of importacoesNaoSalvas.
            if (!modelo.compartilhada)
                QDir(modelo.pasta).removeRecursively();
            deste.unidade = sugerida;
        }
        if (cancelado)
            break;  // the author asked: no message, and the files after it are left too
        if (!ok) {
            Mensagens::Aviso(T("Importar modelo 3D"), T("O modelo não foi importado: %1.").arg(erro));
            continue;
        }
        // The folder is registered with Ogre before AdicionarModelo, so that the meshes can be
        // found by name when the parts are added.
        GruposLicao::AcrescentarGrupo(RegistrarPastaModelo(modelo.pasta));
        // Written now, kept only if a saved lesson comes to use it.
        if (!modelo.compartilhada && !importacoesNaoSalvas.contains(modelo.pasta))
            importacoesNaoSalvas << modelo.pasta;
        projeto->AdicionarModelo(modelo);
        algum = true;
        statusBar()->showMessage(modelo.Resumo() + (modelo.avisos.isEmpty() ? QString() : QStringLiteral(" (") + modelo.avisos.join(QStringLiteral("; ")) + QLatin1Char(')')),
                                 10000);
        if (!modelo.avisos.isEmpty())
            Mensagens::Aviso(T("Importar modelo 3D"),
                             T("O modelo \"%1\" foi importado com avisos:\n%2").arg(arquivo, modelo.avisos.join(QLatin1Char('\n'))));
    }
    AtualizarAcoes();
    return algum;
}

void InterfacePrincipal::on_actionImportarModelo_triggered()
{
    const QString arquivo = PastasLembradas::Abrir(this, PastasLembradas::Tipo::Modelos, T("Importar modelo 3D"),
                                                   QString(), ImportadorModelo::Filtro());
    if (!arquivo.isEmpty())
        ImportarModelos({arquivo});
}

// Copies to the new lesson's media folder the model folders the scene uses, leaving the originals
// in place. False means that a copy failed and the author was told, so the save must not go on;
// folders copied before the failure remain.
bool InterfacePrincipal::LevarModelos(const QString& novaLicao)
{
    const QDir de(ImportadorModelo::PastaMidia(arquivoProjeto)), para(ImportadorModelo::PastaMidia(novaLicao));
    if (!de.exists() || de.absolutePath() == para.absolutePath())
        return true;
    // Mesh names in the scene are compared directly with file names on disk, so one matching file
    // is enough to make its folder count as used.
    std::set<QString> usadas;
    for (const ObjetoCena* o : CenaAtual()->Objetos())
        if (o->Tipo() == ObjetoCena::Mesh)
            usadas.insert(QString::fromLatin1(o->NomeMalha().c_str()));
    for (const QFileInfo& modelo : de.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QStringList arquivos = QDir(modelo.filePath()).entryList(QDir::Files);
        if (std::none_of(arquivos.begin(), arquivos.end(), [&](const QString& a) { return usadas.count(a) > 0; }))
            continue;
        // Files of a model carry the mark of their content: the same names are the same model.
        QString final = para.filePath(modelo.fileName());
        // Stops at the first free name or at a folder with the same file names. If "motor" holds
        // other files, "motor_2" is tried, then "motor_3". entryList sorts by name by default, so
        // the two lists can be compared as they are.
        for (int n = 2; QFileInfo::exists(final); ++n) {
            if (QDir(final).entryList(QDir::Files) == arquivos)
                break;
            final = para.filePath(modelo.fileName() + QStringLiteral("_%1").arg(n));
        }
        // The loop ends on an existing folder only when its file names match, so this model is
        // already there and needs no copy.
        if (QFileInfo::exists(final))
            continue;
        if (const QString erro = CopiarParaNovaPasta(QDir(modelo.filePath()), arquivos, para, final); !erro.isEmpty()) {
            Mensagens::Aviso(T("Salvar"), T("A lição não foi salva: os modelos importados não puderam ser levados para \"%1\" (%2).")
                                              .arg(para.path(), erro));
            return false;
        }
        RegistrarPastaModelo(final);
    }
    return true;
}

// Looks only at files directly in the folder, and a single one whose name is a mesh of the scene
// is enough.
bool InterfacePrincipal::PastaUsada(const QString& pasta) const
{
    std::set<QString> usadas;
    for (const ObjetoCena* o : CenaAtual()->Objetos())
        if (o->Tipo() == ObjetoCena::Mesh)
            usadas.insert(QString::fromLatin1(o->NomeMalha().c_str()));
    const QStringList arquivos = QDir(pasta).entryList(QDir::Files);
    return std::any_of(arquivos.begin(), arquivos.end(), [&](const QString& a) { return usadas.count(a) > 0; });
}

// Must run after LevarModelos has copied the models: a folder in use outside the lesson's media
// folder is deleted here, and before the copy it would be the only one.
void InterfacePrincipal::ArrumarImportacoes()
{
    // Saved: a model the lesson uses where it was saved is the lesson's now; one carried to the
    // lesson's own folder goes; one it does not use (its import undone) goes too, unless the
    // import can still be redone, when it waits for the next save or for the lesson's closing.
    const QString midia = QDir(ImportadorModelo::PastaMidia(arquivoProjeto)).absolutePath();
    const bool refazer = projeto->Pilha()->canRedo();
    QStringList pendentes;
    for (const QString& pasta : std::as_const(importacoesNaoSalvas)) {
        const bool daLicao = QFileInfo(pasta).absolutePath() == midia;
        const bool usada = PastaUsada(pasta);
        if (usada && daLicao)
            continue;
        // While any redo is left, an unused folder stays listed, since redoing the import would
        // need its files. With none left it is deleted, as is a used one whose copy is in the
        // lesson's folder.
        if (!usada && refazer)
            pendentes << pasta;
        else
            QDir(pasta).removeRecursively();
    }
    importacoesNaoSalvas = pendentes;
}

void InterfacePrincipal::DescartarImportacoes()
{
    // The lesson is left unsaved: no saved lesson uses what was imported since it was last saved.
    for (const QString& pasta : std::as_const(importacoesNaoSalvas))
        QDir(pasta).removeRecursively();
    importacoesNaoSalvas.clear();
}

bool InterfacePrincipal::LevarRecursosDoPacote(const QString& novaLicao)
{
    // The cache may be emptied any day: a lesson saved from a package keeps its own copy of
    // everything the package brought, in its media folder, where opening it looks.
    if (recursosPacote.isEmpty() || !QDir(recursosPacote).exists())
        return true;
    QStringList arquivos;
    // Paths are kept relative to the package, subfolders included, so the copy has the same tree.
    // The iterator promises no order, hence the sort before lists are compared.
    QDirIterator it(recursosPacote, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        arquivos << QDir(recursosPacote).relativeFilePath(it.next());
    arquivos.sort();
    if (arquivos.isEmpty())
        return true;
    const QDir para(ImportadorModelo::PastaMidia(novaLicao));
    // Compares the sorted relative paths only, not what the files contain.
    auto mesmos = [&](const QString& pasta) {
        QStringList la;
        QDirIterator i(pasta, QDir::Files, QDirIterator::Subdirectories);
        while (i.hasNext())
            la << QDir(pasta).relativeFilePath(i.next());
        la.sort();
        return la == arquivos;
    };
    // Named after the folder that holds recursosPacote, cut to 12 characters: for
    // "abcdef0123456789/recursos" the base is "pacote_abcdef012345".
    const QString base = QStringLiteral("pacote_") + QFileInfo(QFileInfo(recursosPacote).absolutePath()).fileName().left(12);
    QString final = para.filePath(base);
    // Moves on to "_2", "_3" and so on only past folders with other files. If the name it stops at
    // exists, it holds the same paths and nothing is copied.
    for (int n = 2; QFileInfo::exists(final) && !mesmos(final); ++n)
        final = para.filePath(base + QStringLiteral("_%1").arg(n));
    if (QFileInfo::exists(final))
        return true;  // saved from this package before
    if (const QString erro = CopiarParaNovaPasta(QDir(recursosPacote), arquivos, para, final); !erro.isEmpty()) {
        Mensagens::Aviso(T("Salvar"), T("A lição não foi salva: os recursos do pacote não puderam ser levados para \"%1\" (%2).")
                                          .arg(para.path(), erro));
        return false;
    }
    return true;
}

// All or nothing: one address that is not a local file, or one file of an unsupported kind,
// empties the whole list. It is also empty outside ModoAutoria.
QStringList InterfacePrincipal::ModelosArrastados(const QMimeData* dados) const
{
    QStringList r;
    if (modo != ModoAutoria || !dados || !dados->hasUrls())
        return r;
    for (const QUrl& url : dados->urls()) {
        if (!url.isLocalFile() || !ImportadorModelo::Suportado(url.toLocalFile()))
            return {};
        r << url.toLocalFile();
    }
    return r;
}
