// The project panel's files: describing, saving and opening a lesson, object lists.
#include "authoring/projeto/widgetprojeto.h"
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
#include "authoring/projeto/formlistaobjetostransicao.h"
#include "base/mensagens.h"
#include "playback/aberturalicao.h"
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
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <unordered_map>

using namespace projeto_comum;

// ---- files

DescricaoProjeto WidgetProjeto::DescreverProjeto(const QString& caminho) const
{
    // The scene's objects and background are edited in place: the document takes them
    // as they are now, and describes the lesson.
    licao->DefinirObjetos(ObjetosLicao::DescreverCena(*cena));
    // Without a default camera there is no colour to read, so the lesson keeps the one it has and
    // only the sky is refreshed.
    if (const CameraCena* camera = cena->CameraPadrao())
        licao->DefinirFundo(camera->CorFundo(), cena->CeuVisivel());
    else
        licao->DefinirFundo(licao->CorFundo(), cena->CeuVisivel());
    // The name comes from the path and goes into the description alone; the lesson itself is
    // renamed by SalvarProjeto, once the file is written.
    DescricaoProjeto d = licao->Descrever();
    d.nome = Bytes(ArquivoProjeto::NomeDoCaminho(caminho));
    return d;
}

// Gives the text for a save to `caminho` without writing a file, or nothing when there is no
// controller or scene. Although const, it refreshes the lesson's objects and background through
// DescreverProjeto.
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
    // A failed save returns before the name and the modified mark are touched, so the lesson still
    // counts as unsaved and keeps its old name.
    if (!ArquivoProjeto::Salvar(caminho, d, &erro)) {
        Mensagens::Aviso(tr("Salvar projeto"), tr("O projeto não foi salvo em \"%1\":\n%2").arg(caminho, erro));
        return false;
    }
    licao->DefinirNome(d.nome);
    DefinirModificado(false);
    return true;
}

// Replaces the open lesson with the one in the file. Returns the path when it was opened, even
// with differences to report, and an empty string otherwise. The file is read whole into `d`
// before anything is removed, which is what lets the failure message promise that the open project
// was not changed.
QString WidgetProjeto::AbrirProjeto(const QString& caminho)
{
    if (caminho.isEmpty() || !controlador || !cena)
        return {};
    DescricaoProjeto d;
    QString erro;
    const ArquivoProjeto::Resultado r = ArquivoProjeto::Abrir(caminho, d, &erro);
    if (r != ArquivoProjeto::Resultado::Ok) {
        // A missing project, or a failure that brought no text, gets a standard reason, so the
        // message does not end in a blank.
        if (r == ArquivoProjeto::Resultado::SemProjeto || erro.isEmpty())
            erro = tr("o arquivo não contém um projeto");
        Mensagens::Aviso(tr("Abrir projeto"),
                         tr("Não foi possível abrir o projeto \"%1\": %2.\nO projeto aberto não foi alterado.")
                             .arg(caminho, erro));
        return {};
    }

    // Playback stops and the selection is cleared before the steps and objects they may refer to
    // are removed below.
    controlador->Parar(false);
    if (pivo)
        pivo->LimparSelecao(true, true);
    QElapsedTimer relogio;
    relogio.start();
    // One tick for each old step, each new object and each new step, plus three for the removals
    // by type: 2 old steps, 10 objects and 5 new steps make 20.
    MostrarCarregamento(tr("Carregando."),
                        licao->NumeroPassos() + int(d.objetos.size()) + int(d.passos.size()) + 3);
    {
        // Taking rows out moves the list's current row; with the signals blocked, nothing reacts
        // to that while the lesson is half removed.
        const QSignalBlocker bloqueio(listaPassos);
        // From the last to the first, so the indices still to be visited stay right.
        for (int i = licao->NumeroPassos() - 1; i >= 0; --i) {
            Progresso(tr("Removendo passo ") + QString::number(i), relogio, false);
            RemoverPassoDasListas(i);
            AvancarBarra();
        }
    }
    const std::pair<int, const char*> remocoes[] = {{ObjetoCena::Mesh, QT_TR_NOOP("Removendo objetos mesh.")},
                                                    {ObjetoCena::Grupo, QT_TR_NOOP("Removendo objetos agrupadores.")},
                                                    {ObjetoCena::Particula, QT_TR_NOOP("Removendo partículas.")}};
    // QT_TR_NOOP above only marks the texts for translation; the translation itself happens in the
    // tr() here.
    for (const auto& [tipo, texto] : remocoes) {
        statusCarregamento->setText(tr(texto));
        cena->RemoverObjetosDoTipo(tipo);
        AvancarBarra();
    }
    // Found before objects are created: the loading needs these names to break the cycles, and the
    // notice at the end lists them.
    const std::set<std::string> ciclos = ArquivoProjeto::CiclosDePais(d.objetos);
    std::vector<QListWidgetItem*> itens;
    AberturaLicao::Ganchos ganchos;
    // The hooks capture locals of this function by reference, so they must not be kept after it
    // returns.
    ganchos.inserir = [&](int i, const DescricaoPasso& p) -> Passo* {
        // A file without steps still brings its objects back, into a first step of its own.
        if (d.passos.empty())
            return InserirPassoPainel(0, p.nome, p.duracao, TransicaoNormal, false, QStringLiteral(":/nada.png"));
        return InserirPassoCarregado(i, p.nome, p.duracao, p.transicao, itens);
    };
    ganchos.objeto = [&](const DescricaoObjeto& o) {
        Progresso(tr("Carregando ") + Latin1(o.marca), relogio, false);
        AvancarBarra();
    };
    ganchos.objetosFeitos = [this] { cena->AtualizarPainelObjetos(); };
    ganchos.passo = [&](const DescricaoPasso& p) {
        Progresso(tr("Carregando passo ") + Latin1(p.nome), relogio, false);
        AvancarBarra();
    };
    AberturaLicao::Carregar(d, ciclos, *licao, *cena, *controlador, Exclusivos(), ganchos);
    // The single step made for a file without steps was given a placeholder icon, so its thumbnail
    // is taken now.
    if (d.passos.empty())
        AtualizarMiniatura();
    // The loaded steps' rows were held in `itens` during the loading and enter the list here
    // together, in the order they were gathered.
    for (QListWidgetItem* item : itens)
        listaPassos->addItem(item);
    // The panel is left on the last step of the file: index 4 for a file with 5 steps.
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
    // The opened lesson starts a history of its own, saved as it is.
    pilha->clear();
    // The stack was just emptied, so this makes index 0 the saved state that MudancasDesdeSalvo
    // compares with.
    DefinirModificado(false);
    return caminho;
}

// Adds the objects of a list file to the open lesson. An empty `nomes` takes the whole list;
// otherwise an object is taken when either its `marca` or its `nome` is in it. An object that was
// already in the scene is replaced only if the user agrees.
void WidgetProjeto::AdicionarListaObjetos(const QString& caminho, const QStringList& nomes)
{
    // Covers the whole import, so that one undo takes it all back. A return that changed nothing
    // leaves no command, since FecharEdicao compares the lesson before and after.
    const Edicao edicao(this, tr("adicionar lista de objetos"));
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
    // Worked out over the whole list, including objects that `nomes` leaves out, because creating
    // a child may also need its parent from the list.
    const std::set<std::string> ciclos = ArquivoProjeto::CiclosDePais(objetos);
    // Only parts that were there before the import are asked about: a parent the
    // import itself just made (for a child listed before it) is not "a duplicate".
    std::set<std::string> existentes;
    for (const ObjetoCena* o : cena->Objetos())
        existentes.insert(o->Nome());
    QMessageBox::StandardButton resposta = QMessageBox::Yes;
    for (const DescricaoObjeto& o : objetos) {
        if (!nomes.isEmpty() && !nomes.contains(Latin1(o.marca)) && !nomes.contains(Latin1(o.nome))) {
            // The bar was sized for the whole list, so an object that is passed over must advance
            // it too.
            AvancarBarra();
            continue;
        }
        Progresso(tr("Carregando ") + Latin1(o.marca), relogio, true);
        if (ObjetoCena* existente = cena->ObjetoPorNome(o.nome)) {
            // Suppose a child is listed before its group and creating the child also makes the
            // group. When the group's turn comes it is found in the scene but not in `existentes`,
            // so it is kept without a question.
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
            // Yes and No hold for one object, and the next duplicate asks again. YesToAll and
            // NoToAll stay in `resposta` and answer for the rest of the list.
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
                // The old object must go first: objects are looked up by name, and the new one
                // takes the same name.
                RemoverObjetoDoProjeto(o.nome);
                CriarObjetoDeElemento(o, objetos, ciclos);
            }
        } else {
            CriarObjetoDeElemento(o, objetos, ciclos);
        }
        AvancarBarra();
    }
    EsconderCarregamento();
    // Refreshed once after the loop, when replaced and added objects are all in place.
    cena->AtualizarPainelObjetos();
    MostrarPasso(-1);
    licao->DefinirModificada(true);
}
