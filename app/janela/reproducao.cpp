// The main window's commands. Playback: play and pause, programmed play, the viewing modes, the report and what the next start restores.
#include "app/interfaceprincipal.h"

#include "app/idioma.h"
#include "app/modoaula.h"
#include "authoring/projeto/widgetprojeto.h"
#include "base/mensagens.h"
#include "base/preferencias.h"
#include "playback/controladorprojeto.h"
#include "playback/sessaoaluno.h"
#include "playback/formrelatorio.h"

#include <QCoreApplication>

namespace {
// Interface texts live in the "MainWindow" translation context.
QString T(const char* texto) { return QCoreApplication::translate("MainWindow", texto); }
} // namespace

void InterfacePrincipal::on_actionPlayPause_triggered()
{
    // A fresh run goes to the end of the lesson, not to an earlier programmed stop.
    if (controlador->EstadoReproducao() == ControladorProjeto::Parado)
        controlador->DefinirPassoFinal(-1);
    sessao->TocarPausar(true);
}

void InterfacePrincipal::on_actionPlayPauseSemCamera_triggered()
{
    if (controlador->EstadoReproducao() == ControladorProjeto::Parado)
        controlador->DefinirPassoFinal(-1);
    sessao->TocarPausar(false);
}

void InterfacePrincipal::on_actionPlayProgramado_triggered()
{
    const int fim = EscolherPasso(T("Play programado"), T("Até o passo:"));
    if (fim >= 0)
        sessao->TocarAte(controlador->Documento().IndicePassoAtual(), fim, true);
}

void InterfacePrincipal::on_actionGuiado_triggered(bool marcado)
{
    if (marcado) {
        sessao->DefinirModo(ControladorProjeto::Guiado);
        Preferencias().setValue(QStringLiteral("reproducao/modo"), 1);
    }
}

void InterfacePrincipal::on_actionAutomatico_triggered(bool marcado)
{
    if (marcado) {
        sessao->DefinirModo(ControladorProjeto::Automatico);
        Preferencias().setValue(QStringLiteral("reproducao/modo"), 2);
    }
}

void InterfacePrincipal::on_actionLivre_triggered(bool marcado)
{
    if (marcado) {
        sessao->DefinirModo(ControladorProjeto::Livre);
        Preferencias().setValue(QStringLiteral("reproducao/modo"), 3);
    }
}

void InterfacePrincipal::on_actionSalvarRelatorioAvaliacao_triggered()
{
    if (sessao->ModoAtual() == ControladorProjeto::Livre) {
        sessao->Relatorio()->exec();
        return;
    }
    // The guided and automatic modes count no answers: say so rather than do nothing.
    Mensagens::Informacao(T("Relatório de avaliação"),
                          T("O relatório de avaliação conta as respostas do modo livre: escolha o modo "
                            "\"Livre\" e toque a lição; ao fim dela o relatório se abre."));
}

void InterfacePrincipal::on_actionExibirPopupQt_triggered(bool marcado) { sessao->DefinirExclusivos(marcado); }

void InterfacePrincipal::on_actionAtualizarCarregamento_triggered(bool marcado) { atualizarCarregamento = marcado; }

// ---- markers

void InterfacePrincipal::RestaurarVisualizacao(bool aula)
{
    const int modoVisto = Preferencias().value(QStringLiteral("reproducao/modo"), 1).toInt();
    (modoVisto == 2 ? acoes.automatico : modoVisto == 3 ? acoes.livre : acoes.guiado)->trigger();
    if (aula || ModoAula::Lembrado())
        modoAula->Definir(true);
}
