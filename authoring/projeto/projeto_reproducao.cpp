// The project panel's playback: modes, play and pause, answers and the end of a lesson.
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
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <unordered_map>

using namespace projeto_comum;

// ---- playback

void WidgetProjeto::DefinirModo(ControladorProjeto::Modo m)
{
    modo = m;
    if (m == ControladorProjeto::Guiado) {
        exclusivos = true;
        avancoAutomatico = false;
    } else if (m == ControladorProjeto::Automatico) {
        exclusivos = avancoAutomatico = true;
    } else if (m == ControladorProjeto::Livre) {
        exclusivos = avancoAutomatico = false;
    }
    // The report is the free mode's: answers given while guided or watching are not counted.
    if (controlador)
        controlador->DefinirContarRespostas(m == ControladorProjeto::Livre);
}

void WidgetProjeto::DefinirExclusivos(bool e)
{
    exclusivos = e;
    if (controlador)
        controlador->DefinirExclusivos(e);
}

bool WidgetProjeto::TocarPausar(bool comCamera)
{
    if (!controlador || !controlador->PassoAtual())
        return false;
    const bool parado = controlador->EstadoReproducao() == ControladorProjeto::Parado;
    // Play at the end of the lesson plays it again from the start.
    const bool deNovo = parado && controlador->Concluida();
    if (parado && (deNovo || controlador->IndicePassoAtual() == 0)) {
        if (modo == ControladorProjeto::Livre) {
            bool ok = false;
            const QString nome = Mensagens::Texto(this, tr("Aluno"), tr("Seu nome, para o relatório:"),
                                                  FormRelatorio::NomeAluno(), &ok)
                                     .trimmed();
            if (!ok)
                return false;
            if (!nome.isEmpty())
                FormRelatorio::DefinirNomeAluno(nome);
        }
        controlador->ZerarRespostas();
        if (deNovo) {
            MostrarPasso(0);
            AtualizarAcoes();
        }
    }
    if (linhaTempoEditada && controlador->EstadoReproducao() == ControladorProjeto::Parado)
        controlador->IrParaPasso(controlador->IndicePassoAtual(), true, comCamera, exclusivos);
    controlador->AlternarPlayPause(comCamera, exclusivos, avancoAutomatico);
    return true;
}

void WidgetProjeto::Respondido(const std::string& nome, bool certo)
{
    if (aoResponder)
        aoResponder(nome, certo);
}

void WidgetProjeto::TocarAte(int inicio, int fim, bool comCamera)
{
    if (!controlador)
        return;
    passoFinalProgramado = fim;
    passoInicialProgramado = inicio;
    MostrarPasso(inicio);
    AtualizarAcoes();
    controlador->DefinirPassoFinal(fim);
    TocarPausar(comCamera);
}

void WidgetProjeto::MostrarPassoAtual()
{
    AtualizarPainelPasso(-1);
    AtualizarAcoes();
}

void WidgetProjeto::FimDoUltimoPasso()
{
    if (controlador)
        FimDoUltimoPasso(controlador->IndicePassoAtual());
}

void WidgetProjeto::FimDoUltimoPasso(int i)
{
    if (!controlador)
        return;
    const bool ultimo = i >= controlador->NumeroPassos() - 1;
    if (ultimo && aoConcluir)
        aoConcluir();
    // Called from inside a rendered frame: the report's own event loop and the
    // encoder must wait until that frame is over.
    if (ultimo && modo == ControladorProjeto::Livre)
        QTimer::singleShot(0, this, [this] { formRelatorio->exec(); });
    if ((ultimo || i == passoFinalProgramado) && modo == ControladorProjeto::Automatico && aoTerminarGravacao)
        QTimer::singleShot(0, this, [this] { aoTerminarGravacao(); });
}

void WidgetProjeto::DefinirTempoAtual(double t)
{
    if (ConjuntoLinhaTempo* tabela = TabelaAtualCriada())
        tabela->Regua()->DefinirTempoAtual(t);
}

void WidgetProjeto::ObjetoEscolhido(const std::string& nome)
{
    if (controlador)
        controlador->ResponderObjeto(nome);
}
