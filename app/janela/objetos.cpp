// The main window's commands. Objects: adding and removing parts, groups and particle systems, their descriptions, the selection and the camera zoom.
#include "app/interfaceprincipal.h"

#include "app/licoesrecentes.h"
#include "authoring/historico/historicoedicao.h"
#include "authoring/objetos/formabrirmesh.h"
#include "authoring/objetos/formeditardescricao.h"
#include "authoring/objetos/formlistaparticula.h"
#include "authoring/projeto/widgetprojeto.h"
#include "base/mensagens.h"
#include "scene/cameracena.h"
#include "scene/cena.h"
#include "scene/objetocena.h"
#include "scene/pivomanipulacao.h"

#include <QCoreApplication>

namespace {
// Interface texts live in the "MainWindow" translation context.
QString T(const char* texto) { return QCoreApplication::translate("MainWindow", texto); }
} // namespace

void InterfacePrincipal::on_actionAdicionarAgrupador_triggered() { projeto->AdicionarAgrupador(); }

void InterfacePrincipal::on_actionAdicionarMesh_triggered()
{
    // Filled anew on every use, before the dialog runs, so that the choice is made from a list
    // built for this opening.
    formAbrirMesh->PreencherLista();
    if (formAbrirMesh->exec() != QDialog::Accepted)
        return;
    const QStringList malhas = formAbrirMesh->MeshesSelecionadas();
    if (malhas.isEmpty())
        return;
    // Switched on after both early returns: a cancelled dialog or an empty choice leaves the
    // loading state untouched.
    Carregando(true);
    projeto->AdicionarMeshes(malhas);
    Carregando(false);
}

void InterfacePrincipal::on_actionAdicionarParticula_triggered()
{
    if (formListaParticula->exec() != QDialog::Accepted)
        return;
    projeto->AdicionarParticula(formListaParticula->ParticulaSelecionada());
}

void InterfacePrincipal::on_actionEditarDescricaoPeca_triggered()
{
    PivoManipulacao* pivo = cena->Pivo();
    if (!pivo)
        return;
    // A single Edicao spans the whole loop: it lives until the last selected object has been
    // handled, including those whose dialog was cancelled.
    const WidgetProjeto::Edicao edicao(projeto, T("editar descrição"));
    for (ObjetoCena* o : pivo->Selecao()) {
        formEditarDescricao->DefinirNome(QString::fromLatin1(o->Nome().c_str()));
        // Cancelling skips this object alone; the dialog still opens for the next one in the
        // selection.
        if (formEditarDescricao->exec() != QDialog::Accepted)
            continue;
        const QString texto = formEditarDescricao->Descricao();
        // The text is stored as Latin-1, where a character outside that set turns into a question
        // mark. Going there and back shows the loss: "5 €" returns as "5 ?", differs from what was
        // typed, and the object keeps its old description.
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
    // Names are gathered before the question because the wording depends on them. Without a pivot
    // the list stays empty.
    if (PivoManipulacao* pivo = cena->Pivo())
        for (const ObjetoCena* o : pivo->Selecao())
            nomes.push_back(o->Nome());
    QStringList passos;
    // Rows count from zero and the user's steps from one: row 2 appears as 3 followed by its
    // quoted label.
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
    // Both versions of the question put the confirming button first, so 0 means removal in either;
    // another result leaves the scene as it was.
    if (r != 0)
        return;
    projeto->RemoverObjetosSelecionados();
}

void InterfacePrincipal::on_actionRetirarSelecaoObjetos_triggered()
{
    if (PivoManipulacao* pivo = cena->Pivo())
        pivo->LimparSelecao(true, true);
}

// ---- steps

void InterfacePrincipal::on_actionAproximarCamera_triggered()
{
    PivoManipulacao* pivo = cena->Pivo();
    // Nothing selected: no move, and no record that nothing would close.
    if (!pivo || pivo->Selecao().empty())
        return;
    // Closed by the camera animation when the framing move ends.
    historico->RegistrarCamera(true);
    // The camera record has to be open before this move starts, since the end of the move is what
    // closes it.
    camera->Enquadrar(pivo->Selecao(), 1.0f);
}
