// The project panel as a view of the learner's session: the step on show and its clock.
#include "authoring/projeto/widgetprojeto.h"
#include "authoring/projeto/widgetprojeto_comum.h"

#include "authoring/linhatempo/conjuntolinhatempo.h"
#include "authoring/linhatempo/regualinhatempo.h"
#include "playback/sessaoaluno.h"

using namespace projeto_comum;

// ---- the view of playback

bool WidgetProjeto::Exclusivos() const { return sessao ? sessao->Exclusivos() : true; }

void WidgetProjeto::MostrarPassoAtual()
{
    AtualizarPainelPasso(-1);
    AtualizarAcoes();
}

void WidgetProjeto::DefinirTempoAtual(double t)
{
    if (ConjuntoLinhaTempo* tabela = TabelaAtualCriada())
        tabela->Regua()->DefinirTempoAtual(t);
}
