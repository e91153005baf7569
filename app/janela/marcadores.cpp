// The main window's commands. Markers: the marker dialogs of the selected parts and of the step, editing and removing markers.
#include "app/interfaceprincipal.h"

#include "authoring/linhatempo/conjuntolinhatempo.h"
#include "authoring/linhatempo/linhatempo.h"
#include "authoring/linhatempo/marcadorlinhatempo.h"
#include "authoring/marcadores/formpopup.h"
#include "authoring/marcadores/formrotacaoobjeto.h"
#include "authoring/marcadores/formsom.h"
#include "authoring/marcadores/formtranslacaocamera.h"
#include "authoring/marcadores/formvetorobjeto.h"
#include "authoring/projeto/widgetprojeto.h"
#include "base/mensagens.h"
#include "playback/controladorprojeto.h"
#include "playback/painelpopup.h"
#include "scene/cameracena.h"
#include "scene/cena.h"
#include "scene/objetocena.h"
#include "scene/pivomanipulacao.h"
#include "scene/sistemaogre.h"

#include <Ogre.h>
#include <QCheckBox>
#include <QCoreApplication>

namespace {
// Interface texts live in the "MainWindow" translation context.
QString T(const char* texto) { return QCoreApplication::translate("MainWindow", texto); }
} // namespace

// Goes through the selected parts one by one with the same form, refilled for each part it is
// shown for. The first part always gets the dialog; the "others" box in it decides whether the
// rest get theirs.
void InterfacePrincipal::MarcadorObjetos(TipoMarcador tipo)
{
    const int codigo = TipoLinhaTempo(tipo);
    // One command, however many parts the dialog went through.
    const WidgetProjeto::Edicao edicao(projeto, T("adicionar marcador"));
    PivoManipulacao* pivo = cena->Pivo();
    FormMarcador* f = projeto->Formulario(codigo);
    ConjuntoLinhaTempo* tabela = projeto->TabelaAtual();
    if (!pivo || !f || !tabela || !f->MostraOutras())
        return;
    // Held by value, so the loop keeps to the parts selected at the start even if adding markers
    // touches the pivot's selection.
    const std::vector<ObjetoCena*> selecao = pivo->Selecao();
    if (selecao.empty())
        return;
    QCheckBox* outras = f->MostraOutras();
    // Ticked anew on each command, because the form is shared and may keep the state of an earlier
    // use. With three parts, unticking it in the first dialog means the second and third are
    // handled without one.
    outras->setChecked(true);
    if (auto* som = qobject_cast<FormSom*>(f))
        som->PreencherListaSons();
    const int passo = controlador->Documento().IndicePassoAtual();
    const bool quadrosChave = tipo == Posicao || tipo == Escala;
    for (size_t i = 0; i < selecao.size(); ++i) {
        const std::string nome = selecao[i]->Nome();
        // Kinds with one entry per part: a part that has one gets it replaced, not a second one.
        const LinhaTempo* linha = tabela->ProcurarLinha(nome);
        // Position and scale are key frames, and a part may have many, so for them this stays
        // false and a marker is added. For the other kinds it is true once the part's row has one;
        // a part without a row has none.
        const bool existente = !quadrosChave && linha && !linha->MarcadoresTipo(codigo).empty();
        f->DefinirDuracao(projeto->DuracaoPassoAtual());
        if (i == 0 || outras->isChecked()) {
            if (quadrosChave) {
                const Ogre::SceneNode* no = selecao[i]->No();
                // The cast is unchecked: it relies on the forms for Posicao and Escala both being
                // FormVetorObjeto.
                static_cast<FormVetorObjeto*>(f)->Preencher(tipo == Posicao ? no->getPosition() : no->getScale(),
                                                             projeto->TempoSugerido(nome, codigo), nome);
            } else {
                if (auto* rotacao = qobject_cast<FormRotacaoObjeto*>(f)) {
                    // The rotation starts from the part's world orientation at the current step,
                    // passed with w first. Local is the default for everything but a Grupo.
                    const Ogre::Quaternion q = controlador->Documento().OrientacaoMundo(nome, passo);
                    rotacao->DefinirOrientacao(q.w, q.x, q.y, q.z);
                    rotacao->DefinirPadraoLocal(selecao[i]->Tipo() != ObjetoCena::Grupo);
                }
                f->DefinirTitulo(nome);
            }
            if (!f->Executar()) {
                // Cancelling with the box ticked skips only this part; with it unticked, the whole
                // round ends. Markers already added to earlier parts stay in both cases.
                if (outras->isChecked())
                    continue;
                break;
            }
        } else if (existente) {
            // Not shown: its own marker goes back as it was.
            f->CarregarMarcador(*linha->MarcadoresTipo(codigo)[0]);
        }
        projeto->AdicionarMarcadorPainel(codigo, nome, f->GerarPropriedades(), existente);
        // Adding a marker may rebuild the table, so the pointer is fetched again before the next
        // part looks for its row.
        tabela = projeto->TabelaAtual();
    }
    AtualizarAcoes();
}

// Unlike the markers of a step, an accepted camera marker is added, never put in place of another.
// The form starts from the camera's world position and a point 5 units ahead of it.
void InterfacePrincipal::on_actionMarcadorCamera_triggered()
{
    const WidgetProjeto::Edicao edicao(projeto, T("adicionar marcador"));
    auto* f = static_cast<FormTranslacaoCamera*>(projeto->Formulario(TipoLinhaTempo(Camera)));
    if (!camera || !f)
        return;
    f->DefinirDuracao(projeto->DuracaoPassoAtual());
    f->Preencher(camera->NoCamera()->_getDerivedPosition(), camera->PontoAFrente(5),
                 projeto->TempoSugerido(camera->Nome(), TipoLinhaTempo(Camera)), camera->Nome());
    if (f->Executar())
        projeto->AdicionarMarcadorPainel(TipoLinhaTempo(Camera), camera->Nome(), f->GerarPropriedades(), false);
    AtualizarAcoes();
}

void InterfacePrincipal::MarcadorPasso(TipoMarcador tipo)
{
    const int codigo = TipoLinhaTempo(tipo);
    const WidgetProjeto::Edicao edicao(projeto, T("adicionar marcador"));
    FormMarcador* f = projeto->Formulario(codigo);
    ConjuntoLinhaTempo* tabela = projeto->TabelaAtual();
    if (!f || !tabela)
        return;
    f->DefinirDuracao(projeto->DuracaoPassoAtual());
    if (auto* som = qobject_cast<FormSom*>(f))
        som->PreencherListaSons();
    // The step has a row of its own and one marker of each kind: a marker already there is loaded
    // for editing and then replaced. The suggested stay is only for a new popup, so it does not
    // overwrite one already set.
    const std::vector<MarcadorLinhaTempo*> presentes = tabela->LinhaPasso()->MarcadoresTipo(codigo);
    if (!presentes.empty())
        f->CarregarMarcador(*presentes[0]);
    else if (auto* popupForm = qobject_cast<FormPopup*>(f))
        popupForm->SugerirPermanencia();
    // The empty name stands for the step itself rather than a part.
    if (f->Executar())
        projeto->AdicionarMarcadorPainel(codigo, "", f->GerarPropriedades(), !presentes.empty());
    AtualizarAcoes();
}

void InterfacePrincipal::on_actionEditarMarcador_triggered()
{
    const WidgetProjeto::Edicao edicao(projeto, T("editar marcador"));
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
    // A row gives at most one marker. Plain values are copied, not pointers, and the step's row is
    // flagged because it is not looked up by name later.
    for (const LinhaTempo* l : tabela->Linhas(true))
        if (const MarcadorLinhaTempo* m = l->MarcadorSelecionado())
            escolhidos.push_back({l->Nome(), m->Codigo(), m->Tempo(), l == tabela->LinhaPasso()});
    for (const Escolhido& e : escolhidos) {
        // Fetched on every turn, since the edit before may have replaced the table. A row that is
        // gone by then is skipped.
        tabela = projeto->TabelaAtual();
        LinhaTempo* l = e.doPasso ? tabela->LinhaPasso() : tabela->ProcurarLinha(e.linha);
        if (!l)
            continue;
        // The time is compared exactly because it was copied from the marker itself, not
        // calculated. The loop must end after the edit, which may have destroyed the markers it
        // walks over.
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
    // `r` is the position of the button: 0 removes all the selected markers, 1 only those of the
    // selected object. Any other answer, Cancel being 2, removes nothing.
    if (r == 0 || r == 1)
        projeto->RemoverMarcadores(r == 1);
}
