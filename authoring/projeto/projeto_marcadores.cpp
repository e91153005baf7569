// The project panel's markers: the timeline tables made into steps, markers added, edited and removed, rows highlighted.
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

// ---- markers

void WidgetProjeto::AtualizarPassoDaTabela(int t, int s)
{
    // Copies the timeline into the lesson: table t is turned into text, one marker type at a time,
    // and stored in the records of step s. The methods below change only the rows and markers,
    // then call this to carry the change over.
    const Edicao edicao(this, tr("editar linha do tempo"));
    if (!controlador)
        return;
    // An index out of range, or a table that is missing, sends both t and s to the current step.
    // This is what callers rely on when they pass -1, -1.
    if (t < 0 || !TabelaPasso(t) || s < 0 || s >= licao->NumeroPassos())
        t = s = licao->IndicePassoAtual();
    // The fallback may not hold either: a lesson with no steps gives no valid index, and the
    // current step may have no table.
    if (s < 0 || s >= licao->NumeroPassos() || !TabelaPasso(t))
        return;
    licao->ObterTransicao(s)->DefinirTipo(TransicaoMarcada());
    MarcadoresPasso& m = licao->ObterPasso(s)->Marcadores();
    const ConjuntoLinhaTempo* tabela = TabelaPasso(t);
    // All eleven types are written on each call, even those with no markers on the rows, so that a
    // type just emptied in the table is handed over as well.
    for (TipoMarcador tipo : {Camera, Posicao, Rotacao, Escala, Transparencia, Contorno, PopupOgre, PopupQt, Skeleton,
                              SomNarracao, SomObjeto})
        m.TextoParaLista(MarcadoresPasso::Animacoes, tipo, tabela->SerializarTipo(tipo));
}

// Places or edits markers in the current table, then writes that table back to the step. codigo is
// the timeline's own code and is turned into a TipoMarcador for the choices below; props is the
// marker's text, from which the times are read.
void WidgetProjeto::AdicionarMarcadorPainel(int codigo, const std::string& nomePedido, const std::string& props,
                                            bool editando)
{
    const Edicao edicao(this, editando ? tr("editar marcador") : tr("adicionar marcador"));
    const TipoMarcador tipo = TipoMarcador(TipoDaLinhaTempo(codigo));
    // Step records are named after what plays them: the camera (its path and the
    // narration it speaks) or the popup panel.
    std::string nome = nomePedido;
    if (nome.empty() && (tipo == Camera || tipo == SomNarracao) && cena && cena->CameraPadrao())
        nome = cena->CameraPadrao()->Nome();
    if (nome.empty() && (tipo == PopupOgre || tipo == PopupQt) && popup)
        nome = popup->Nome();
    ConjuntoLinhaTempo* tabela = TabelaAtual();
    if (!tabela || !controlador)
        return;
    const int atual = licao->IndicePassoAtual();
    // The type decides the row: these four go on the step's single row, those of doObjeto on the
    // row named after the object. A type in neither group leaves linha null and places nothing.
    const bool doPasso = tipo == Camera || tipo == PopupOgre || tipo == PopupQt || tipo == SomNarracao;
    const bool doObjeto = tipo == Posicao || tipo == Rotacao || tipo == Escala || tipo == Transparencia || tipo == Skeleton || tipo == Contorno ||
                          tipo == SomObjeto;
    LinhaTempo* linha = nullptr;
    if (doPasso)
        linha = tabela->LinhaPasso();
    else if (doObjeto) {
        // An object gets its row with its first marker, so the row may not exist yet.
        linha = tabela->ProcurarLinha(nome);
        if (!linha)
            linha = tabela->AdicionarLinha(nome);
    }
    // Uses linha without testing it, so it may be called only inside the if (linha) block below.
    // The fixed flag marks the starting marker put at time 0, which RemoverMarcadores treats
    // differently.
    auto novo = [&](const std::string& p, double t, bool fixo) {
        linha->AdicionarMarcador(new MarcadorLinhaTempo(tipo, p, nome, t, fixo));
    };
    // Two markers with the same text show where an effect starts and ends. With a delay of 3 and a
    // duration of 2 they stand at 3 and 5.
    auto inicioEFim = [&](const char* atraso, const char* duracao) {
        const double d = Tempo(props, atraso);
        novo(props, d, false);
        novo(props, d + Tempo(props, duracao), false);
    };
    if (linha) {
        if (editando) {
            // Position, scale and camera markers each hold their own target, so only the selected
            // one takes the new text. For the other types the markers of a start and end pair
            // share one text, and changing just one would leave the pair in disagreement.
            if (tipo == Posicao || tipo == Escala || tipo == Camera) {
                if (MarcadorLinhaTempo* m = linha->MarcadorSelecionado())
                    m->DefinirPropriedades(props);
            } else {
                for (MarcadorLinhaTempo* m : linha->MarcadoresTipo(codigo))
                    m->DefinirPropriedades(props);
            }
        } else {
            switch (tipo) {
            case Posicao:
                // The first move of an object in a step needs somewhere to start from, so a fixed
                // marker with its initial position goes in at 0. A first marker added at time 2
                // therefore leaves two on the row, at 0 and 2; the next adds only itself.
                if (linha->ContarMarcadores(TipoLinhaTempo(Posicao)) == 0)
                    novo("TRANSLACAO_OBJETO&&" + Propriedades::TextoVetor(licao->PosicaoInicial(nome, atual)) + S +
                             "TEMPO_TRANSLACAO_OBJETO&&0",
                         0, true);
                novo(props, Tempo(props, "TEMPO_TRANSLACAO_OBJETO"), false);
                break;
            case Escala:
                if (linha->ContarMarcadores(TipoLinhaTempo(Escala)) == 0) {
                    // The starting scale is that of the earlier initial record. Without one, the
                    // new marker's own scale is used, so start and target are equal.
                    const Marcador* r = licao->BuscarInicialAnterior(atual, Escala, nome);
                    const std::string e = r ? r->ObterValorExato("ESCALA_OBJETO")
                                            : Propriedades::ObterValor(props, "ESCALA_OBJETO");
                    novo("ESCALAMENTO_OBJETO&&" + e + S + "TEMPO_ESCALAMENTO_OBJETO&&0", 0, true);
                }
                novo(props, Tempo(props, "TEMPO_ESCALAMENTO_OBJETO"), false);
                break;
            case Camera:
                if (linha->ContarMarcadores(TipoLinhaTempo(Camera)) == 0) {
                    // Initial records and animation records name the same values differently:
                    // POSICAO_CAMERA and POSICAO_ALVO are read from the former and written under
                    // TRANSLACAO_CAMERA and TRANSLACAO_ALVO. Without a record, both points come
                    // from the new marker itself.
                    const Marcador* r = licao->BuscarInicialAnterior(atual, Camera, nome);
                    const std::string p = r ? r->ObterValorExato("POSICAO_CAMERA")
                                            : Propriedades::ObterValor(props, "TRANSLACAO_CAMERA");
                    const std::string a = r ? r->ObterValorExato("POSICAO_ALVO")
                                            : Propriedades::ObterValor(props, "TRANSLACAO_ALVO");
                    novo("TRANSLACAO_CAMERA&&" + p + S + " TRANSLACAO_ALVO&&" + a + S + "TEMPO_TRANSLACAO_CAMERA&&0" + S +
                             "TEMPO_TRANSLACAO_ALVO&&0",
                         0, true);
                }
                novo(props, Tempo(props, "TEMPO_TRANSLACAO_CAMERA"), false);
                break;
            case Rotacao: inicioEFim("DELAY_ROTACAO", "TEMPO_ROTACAO"); break;
            case Transparencia: inicioEFim("DELAY_TRANSPARENCIA", "TEMPO_TRANSPARENCIA"); break;
            case Skeleton: inicioEFim("DELAY_SKELETON", "TEMPO_SKELETON"); break;
            case PopupOgre:
            case PopupQt: {
                // Both popups follow the same rules and differ only in the ending of their
                // property names, so the keys are built from it.
                const char* sufixo = tipo == PopupOgre ? "_POPUP_OGRE" : "_POPUP_QT";
                const double d = Tempo(props, (std::string("DELAY") + sufixo).c_str());
                novo(props, d, false);
                std::string palavra = Propriedades::Aparar(Propriedades::ObterValor(props, std::string("TRANSICAO") + sufixo));
                Ogre::StringUtil::toUpperCase(palavra);
                // Only a popup that shows and then hides has a second marker. With a delay of 1
                // and a stay of 4 they stand at 1 and 5; any other transition leaves just the one
                // at 1. Trimming and upper case make the comparison ignore outer spaces and letter
                // case.
                if (palavra == "MOSTRAR_ESCONDER")
                    novo(props, d + Tempo(props, (std::string("TEMPO_PERMANENCIA") + sufixo).c_str()), false);
                break;
            }
            // A contour is placed by its delay alone and has no end marker.
            case Contorno: novo(props, Tempo(props, "DELAY_CONTORNO"), false); break;
            case SomNarracao: inicioEFim("DELAY_SOM_NARRACAO", "TEMPO_SOM_NARRACAO"); break;
            case SomObjeto: inicioEFim("DELAY_SOM_OBJETO", "TEMPO_SOM_OBJETO"); break;
            default: break;
            }
        }
    }
    // Must come before the reload below: loading first would read the step as it was before the
    // edit.
    AtualizarPassoDaTabela(-1, -1);
    // An edit replaces only the text of markers already placed, so the table is loaded again from
    // the records just written.
    if (editando)
        tabela->CarregarPasso(*licao, atual);
    linhaTempoEditada = true;
    licao->DefinirModificada(true);
}

// Suggests a time for the next marker: two after the last one of its type, but not past the end of
// the step. In a step of 10, a last marker at 7 gives 9, and one at 9 gives 10.
double WidgetProjeto::TempoSugerido(const std::string& nome, int codigo) const
{
    const double d = DuracaoPassoAtual();
    const TipoMarcador tipo = TipoMarcador(TipoDaLinhaTempo(codigo));
    const ConjuntoLinhaTempo* tabela = TabelaAtualCriada();
    std::vector<MarcadorLinhaTempo*> marcadores;
    if (tabela) {
        if (tipo == Posicao || tipo == Escala) {
            if (const LinhaTempo* l = tabela->ProcurarLinha(nome))
                marcadores = l->MarcadoresTipo(codigo);
        } else if (tipo == Camera) {
            // Camera markers are on the step's row, so the name plays no part here.
            marcadores = tabela->LinhaPasso()->MarcadoresTipo(TipoLinhaTempo(Camera));
        }
    }
    // Also the way out for types other than position, scale and camera, whose list is left empty,
    // and for a step without a table.
    if (marcadores.empty())
        return 2;
    // Relies on the list being in time order, with the latest marker at its back.
    const double l = marcadores.back()->Tempo();
    return l + 2 <= d ? l + 2 : d;
}

void WidgetProjeto::RemoverMarcadores(bool somenteSelecionados)
{
    const Edicao edicao(this, tr("remover marcador"));
    ConjuntoLinhaTempo* tabela = TabelaAtual();
    if (!tabela)
        return;
    // At most one selected marker is handled per row; rows without one are left as they are.
    for (LinhaTempo* linha : tabela->Linhas(true)) {
        MarcadorLinhaTempo* m = linha->MarcadorSelecionado();
        if (!m)
            continue;
        // The code is read now because m is not to be used once its marker has been removed.
        const int codigo = m->Codigo();
        const TipoMarcador tipo = TipoMarcador(TipoDaLinhaTempo(codigo));
        const bool doPasso = linha == tabela->LinhaPasso();
        // When limited to the selection, a row must be highlighted. DestacarObjeto leaves the
        // step's row out of highlighting, so its camera and popup markers are let through without
        // it.
        if (somenteSelecionados && !linha->Destacado() &&
            !(doPasso && (tipo == Camera || tipo == PopupOgre || tipo == PopupQt)))
            continue;
        // A target that is not fixed can go alone. Removing the fixed one takes the whole type, as
        // the rest would lose their starting point: of markers at 0, 2 and 4, removing 2 leaves 0
        // and 4, removing 0 clears all three. Types shown by a start and end pair also go
        // together.
        if ((tipo == Posicao || tipo == Escala || tipo == Camera) && !m->Fixo())
            linha->RemoverMarcador(m);
        else
            linha->RemoverMarcadoresTipo(codigo);
        // Only object rows are dropped; the step's row stays even when nothing is left on it.
        if (!doPasso && linha->MarcadoresTipo(0).empty())
            tabela->RemoverLinha(linha->Nome());
    }
    AtualizarPassoDaTabela(-1, -1);
    linhaTempoEditada = true;
    licao->DefinirModificada(true);
    AtualizarAcoes();
}

void WidgetProjeto::LimparDestaques(bool tambemCena)
{
    // Highlighting is held twice, in this set of names and as a flag on the rows of every table,
    // and both must be cleared together. Entries of tabelas may be null.
    destacados.clear();
    for (ConjuntoLinhaTempo* t : tabelas)
        if (t)
            for (LinhaTempo* l : t->Linhas(false))
                l->DefinirDestaque(false);
    if (tambemCena && pivo)
        pivo->LimparSelecao(true, false);
}

// Keeps the set of names, the rows in all tables and, if naCena is true, the scene's selection in
// agreement. With naCena false the selection is left alone.
void WidgetProjeto::DestacarObjeto(const std::string& nome, bool valor, bool naCena)
{
    if (valor)
        destacados.insert(nome);
    else
        destacados.erase(nome);
    // The search by name could also find the step's row, which must not be highlighted as an
    // object.
    for (ConjuntoLinhaTempo* t : tabelas)
        if (LinhaTempo* l = t ? t->ProcurarLinha(nome) : nullptr; l && l != t->LinhaPasso())
            l->DefinirDestaque(valor);
    if (!naCena || !pivo || !cena)
        return;
    if (valor) {
        // Selecting needs the object itself, so a name not in the scene is passed over;
        // deselecting goes by name alone.
        if (ObjetoCena* o = cena->ObjetoPorNome(nome))
            pivo->Selecionar(o, false, true, false);
    } else {
        pivo->Deselecionar(nome, true, false);
    }
}

// The name is the key that ties an object to its records, its rows and its highlight, so all of
// them change in one call. Renaming only some would cut the object off from the rest.
void WidgetProjeto::RenomearObjeto(const std::string& antigo, const std::string& novo)
{
    const Edicao edicao(this, tr("renomear objeto"));
    if (controlador)
        licao->RenomearObjeto(antigo, novo);
    for (ConjuntoLinhaTempo* t : tabelas)
        if (t)
            t->RenomearLinha(antigo, novo);
    // erase returns how many names it removed, so the new name is highlighted only if the old one
    // was.
    if (destacados.erase(antigo))
        destacados.insert(novo);
    licao->DefinirModificada(true);
}

void WidgetProjeto::RemoverLinhaObjeto(int passo, const std::string& nome)
{
    // Only the row goes. The step's records keep the object until the table is written back or
    // they are removed separately.
    if (ConjuntoLinhaTempo* t = TabelaCriada(passo))
        t->RemoverLinha(nome);
}
