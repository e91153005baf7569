// The project panel's initial states: storing, propagating, pasting and inverting steps.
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

// ---- initial states

void WidgetProjeto::UsarCenarioFinalAnterior(int a)
{
    const Edicao edicao(this, tr("usar cenário final anterior"));
    if (!controlador)
        return;
    // An index outside 1 to the last step means the current step: with 4 steps, both 0 and 7 do.
    if (a < 1 || a >= licao->NumeroPassos())
        a = licao->IndicePassoAtual();
    // The first step has no step before it to take a final scene from.
    if (a == 0)
        return;
    licao->UsarCenarioFinalAnterior(a);
    licao->DefinirModificada(true);
}

// Stores the scene as it stands now as the start of the current step: camera, object transforms,
// transparency, outlines, popups and skeletons. Each value goes through `guardar`, which skips
// those the step already inherits unchanged, so that later corrections to earlier steps still
// reach this one.
void WidgetProjeto::SalvarEstadoInicial()
{
    const Edicao edicao(this, tr("salvar estado como inicial"));
    if (!controlador || !cena || licao->NumeroPassos() == 0)
        return;
    const int n = licao->IndicePassoAtual();
    MarcadoresPasso& destino = licao->ObterPasso(n)->Marcadores();

    // One target of one kind: `igual` compares the stored record with the present value.
    auto guardar = [&](const std::string& nome, TipoMarcador tipo, const std::string& texto,
                       const std::function<bool(const Marcador&)>& igual, bool grupo) {
        // The first step can only look at itself. Later steps search for the step that supplies
        // the state, which may be this same step, as the test against `destino` below allows for.
        const MarcadoresPasso* origem =
            n == 0 ? &destino : licao->BuscarOrigemEstado(n, true, tipo, tipo, nome);
        const Marcador* inicial = origem ? origem->BuscarInicial(tipo, nome) : nullptr;
        const bool mudou = inicial && !igual(*inicial);
        // The first step records everything. A later step records a value when the source step
        // animates it (its initial record may then not be what arrives here), when this step
        // already has a record of its own, or when the value differs from the inherited one. For
        // example, if step 2 inherits position 0,0,0 from step 0 and the object now stands at
        // 0,0,5, step 2 gets its own record. With no source found, nothing is written on a later
        // step.
        const bool escrever = n == 0 || (origem && origem->BuscarAnimacao(tipo, nome)) ||
                              (origem == &destino && inicial) || mudou;
        if (!escrever)
            return;
        destino.AdicionarEstadoInicial(nome, texto, tipo);
        // A new record for a group is followed by records for what is inside it, so the children's
        // state is fixed in this step too.
        if (grupo)
            FixarFilhos(n, nome, tipo);
    };

    if (CameraCena* camera = cena->CameraPadrao()) {
        const Ogre::Vector3 p = camera->NoCamera()->_getDerivedPosition();
        // The view direction is stored as a target point, not as an orientation. Position and
        // target must both lie within 0.001 of the stored ones to count as unchanged.
        const Ogre::Vector3 alvo = camera->PontoAFrente(5);
        guardar(camera->Nome(), Camera,
                "POSICAO_CAMERA&&" + Propriedades::TextoVetor(p) + S + "POSICAO_ALVO&&" + Propriedades::TextoVetor(alvo),
                [&](const Marcador& m) {
                    return Propriedades::LerVetor(m.ObterValorExato("POSICAO_CAMERA")).positionEquals(p, 0.001f) &&
                           Propriedades::LerVetor(m.ObterValorExato("POSICAO_ALVO")).positionEquals(alvo, 0.001f);
                },
                false);
    }
    std::vector<ObjetoCena*> objetos;
    for (ObjetoCena* o : cena->Objetos())
        if (ObjetosLicao::DaLicao(o))
            objetos.push_back(o);
    for (TipoMarcador tipo : {Rotacao, Posicao, Escala, Transparencia}) {
        for (ObjetoCena* o : objetos) {
            const bool grupo = o->Tipo() == ObjetoCena::Grupo;
            Ogre::SceneNode* no = o->No();
            switch (tipo) {
            case Rotacao: {
                const Ogre::Quaternion q = no->_getDerivedOrientation();
                guardar(o->Nome(), tipo, "ORIENTACAO_OBJETO&&" + Propriedades::TextoQuaternion(q),
                        [&](const Marcador& m) {
                            // The tolerance is 0.01 radian, a little under 0.6 degrees; a smaller
                            // turn does not count as a change by itself.
                            return Propriedades::LerQuaternion(m.ObterValorExato("ORIENTACAO_OBJETO"))
                                .equals(q, Ogre::Radian(0.01f));
                        },
                        grupo);
                break;
            }
            case Posicao:
            case Escala: {
                const char* chave = tipo == Posicao ? "POSICAO_OBJETO" : "ESCALA_OBJETO";
                // Position, like the orientation above, is stored in world terms, while scale is
                // the node's own. A child at 1,0,0 inside an unturned, unscaled group at 10,0,0 is
                // stored as 11,0,0.
                const Ogre::Vector3 v = tipo == Posicao ? no->_getDerivedPosition() : no->getScale();
                guardar(o->Nome(), tipo, std::string(chave) + "&&" + Propriedades::TextoVetor(v),
                        [&](const Marcador& m) {
                            return Propriedades::LerVetor(m.ObterValorExato(chave)).positionEquals(v, 0.0001f);
                        },
                        grupo);
                break;
            }
            // Only Transparencia gets here, as the other three types of the loop have their own
            // cases.
            default: {
                const Ogre::Real v = o->ObterTransparencia();
                guardar(o->Nome(), tipo, "VALOR_TRANSPARENCIA&&" + Propriedades::TextoReal(v),
                        [&](const Marcador& m) {
                            return std::abs(Propriedades::LerReal(m.ObterValorExato("VALOR_TRANSPARENCIA")) - v) < 0.001f;
                        },
                        grupo);
                break;
            }
            }
        }
    }
    const std::vector<ObjetoCena*> malhas = cena->ObjetosDoTipo(ObjetoCena::Mesh);
    for (ObjetoCena* o : malhas) {
        const bool ligado = o->Contorno();
        // Only the value 2 is saved as red; any other value is saved as green.
        const std::string cor = o->CorContorno() == 2 ? "CONTORNO_VERMELHO" : "CONTORNO_VERDE";
        guardar(o->Nome(), Contorno,
                "VISIBILIDADE_CONTORNO&&" + Propriedades::TextoBool(ligado) + S + "COR_CONTORNO&&" + cor,
                [&](const Marcador& m) {
                    return Propriedades::LerBool(m.ObterValorExato("VISIBILIDADE_CONTORNO")) == ligado &&
                           m.ObterValorExato("COR_CONTORNO") == cor;
                },
                false);
    }
    if (popup) {
        const bool visivel = popup->PopupOgreVisivel();
        guardar(popup->Nome(), PopupOgre,
                "VISIBILIDADE_POPUP_OGRE&&" + Propriedades::TextoBool(visivel) + S + "COR_POPUP_OGRE&&" +
                    Propriedades::TextoCor(popup->CorFundo()) + S + "TEXTO_POPUP_OGRE&&" + popup->Texto() + S +
                    "TAMANHO_LETRA_POPUP_OGRE&&" + Propriedades::TextoReal(popup->TamanhoLetra()) + S +
                    "POSICAO_POPUP_OGRE&&" + PalavraPosicao(popup->TipoPosicao()) + S + "FUNDO_POPUP_OGRE&&" +
                    Propriedades::TextoBool(popup->ComFundo()),
                [&](const Marcador& m) {
                    // Two hidden popups are equal whatever their text or colour. A visible one
                    // never equals its record, so its text, colour and size are written again each
                    // time. The Qt popup below follows the same rule.
                    return !visivel && !Propriedades::LerBool(m.ObterValorExato("VISIBILIDADE_POPUP_OGRE"));
                },
                false);
        const bool visivelQt = popup->PopupQtVisivel();
        guardar(popup->Nome(), PopupQt,
                "VISIBILIDADE_POPUP_QT&&" + Propriedades::TextoBool(visivelQt) + S + "TEXTO_POPUP_QT&&" + popup->TextoQt(),
                [&](const Marcador& m) {
                    return !visivelQt && !Propriedades::LerBool(m.ObterValorExato("VISIBILIDADE_POPUP_QT"));
                },
                false);
    }
    for (ObjetoCena* o : malhas) {
        const Ogre::Real t = o->TempoSkeleton();
        const std::string nome = o->NomeSkeleton();
        guardar(o->Nome(), Skeleton,
                "POSICAO_SKELETON&&" + Propriedades::TextoReal(t) + S + "NOME_SKELETON&&" + nome,
                [&](const Marcador& m) {
                    // Both the time, within 0.01, and the name must match: the same time in
                    // another animation is a different pose.
                    return std::abs(Propriedades::LerReal(m.ObterValorExato("POSICAO_SKELETON")) - t) <= 0.01f &&
                           m.ObterValorExato("NOME_SKELETON") == nome;
                },
                false);
    }
    AtualizarMiniatura();
    licao->DefinirModificada(true);
}

// Gives each child of the group a record of this type in step `n`, copied from the state the child
// has there by its latest record. It then calls itself for each child, which returns at once for
// one that is not a group. A child with no record to copy is left without one.
void WidgetProjeto::FixarFilhos(int n, const std::string& grupo, TipoMarcador tipo)
{
    if (!controlador || !cena)
        return;
    ObjetoCena* g = cena->ObjetoPorNome(grupo);
    if (!g || g->Tipo() != ObjetoCena::Grupo)
        return;
    std::vector<std::string> filhos;
    g->Filhos(filhos, true);
    MarcadoresPasso& m = licao->ObterPasso(n)->Marcadores();
    for (const std::string& f : filhos) {
        if (const Marcador* r = licao->BuscarInicialAnterior(n, tipo, f)) {
            // The text is copied out first, because adding to the step's list may replace or move
            // the record `r` points to.
            const std::string props = r->Props();
            m.AdicionarEstadoInicial(f, props, tipo);
        }
        FixarFilhos(n, f, tipo);
    }
}

// Replaces the current step's duration, initial records and animations with those of step `s`, and
// adds the states that `s` only inherits. With `isolar`, the step after the current one is given
// records that keep its former start. Nothing happens when `s` is 0, out of range or the current
// step itself.
void WidgetProjeto::ColarPasso(int s, bool isolar)
{
    const Edicao edicao(this, tr("colar passo"));
    if (!controlador || !cena || s < 1 || s >= licao->NumeroPassos())
        return;
    const int a = licao->IndicePassoAtual();
    if (s == a)
        return;
    Passo* passoA = licao->ObterPasso(a);
    const Passo* passoS = licao->ObterPasso(s);
    const bool temSeguinte = a + 1 < licao->NumeroPassos();
    MarcadoresPasso& A = passoA->Marcadores();
    const MarcadoresPasso& S2 = passoS->Marcadores();

    MarcadoresPasso copia;
    // The current step's initial records are about to be emptied; this copy, made through text,
    // keeps them for FixarEstadoSeguinte.
    for (TipoMarcador tipo : {Rotacao, Posicao, Escala, Transparencia, Skeleton, Contorno, Camera, PopupOgre, PopupQt})
        copia.TextoParaLista(MarcadoresPasso::Iniciais, tipo, A.ListaParaTexto(MarcadoresPasso::Iniciais, tipo));

    A.EsvaziarAnimacoes();
    A.EsvaziarIniciais();
    if (ConjuntoLinhaTempo* t = TabelaCriada(a))
        t->LimparLinhas("");
    passoA->DefinirDuracao(passoS->Duracao());
    for (TipoMarcador tipo : {Rotacao, Posicao, Escala, Transparencia, Camera, Contorno, PopupOgre, PopupQt, Skeleton})
        A.TextoParaLista(MarcadoresPasso::Iniciais, tipo, S2.ListaParaTexto(MarcadoresPasso::Iniciais, tipo));
    for (ObjetoCena* o : cena->Objetos()) {
        if (!ObjetosLicao::DaLicao(o))
            continue;
        for (TipoMarcador tipo : {Rotacao, Posicao, Escala, Transparencia, Skeleton, Contorno}) {
            // The records copied from `s` do not include what `s` inherits, so the state in force
            // in both steps is compared. Say an object was placed in step 1, step 3 has no record
            // for it, and step 5 inherits another place from step 4. Pasting 3 onto 5 then writes
            // the record of step 1 into step 5.
            const Marcador* w = licao->BuscarInicialAnterior(a, tipo, o->Nome());
            const Marcador* x = licao->BuscarInicialAnterior(s, tipo, o->Nome());
            const std::string pw = w ? w->Props() : std::string(), px = x ? x->Props() : std::string();
            if (x && pw != px)
                A.AdicionarEstadoInicial(o->Nome(), px, tipo);
            // The record passed is the one from `copia`, as the current step's own list already
            // holds the pasted ones. It is null when the step had none.
            if (isolar && temSeguinte)
                FixarEstadoSeguinte(a + 1, tipo, o->Nome(), copia.BuscarInicial(tipo, o->Nome()), a);
        }
    }
    // The two sound types appear only in this list: they are carried over as animations and have
    // no initial state to copy.
    for (TipoMarcador tipo : {Posicao, Rotacao, Escala, Transparencia, Camera, Contorno, PopupOgre, PopupQt, Skeleton,
                              SomNarracao, SomObjeto})
        A.TextoParaLista(MarcadoresPasso::Animacoes, tipo, S2.ListaParaTexto(MarcadoresPasso::Animacoes, tipo));
    if (ConjuntoLinhaTempo* t = TabelaCriada(a)) {
        t->DefinirDuracao(passoA->Duracao(), true, false);
        t->CarregarPasso(*licao, a);
    }
    MostrarPasso(-1);
    AtualizarMiniatura();
    licao->DefinirModificada(true);
}

// Writes into step `t` the initial record it inherited before step `p` was changed. The search
// goes back from `t`, and at `p` it takes `anterior` in place of the records now there; a null
// `anterior` means `p` had none, and the search goes on. With `t` 4, `p` 3, no `anterior` and a
// record in step 1, step 4 gets a copy of the one from step 1.
void WidgetProjeto::FixarEstadoSeguinte(int t, TipoMarcador tipo, const std::string& nome, const Marcador* anterior,
                                        int p)
{
    if (!controlador || t < 1 || t >= licao->NumeroPassos())
        return;
    const Marcador* achado = nullptr;
    int onde = -1;
    for (int i = t; i >= 0 && !achado; --i) {
        if (i == p) {
            if (anterior) {
                achado = anterior;
                onde = i;
            }
            continue;
        }
        if (const Marcador* r = licao->ObterPasso(i)->Marcadores().BuscarInicial(tipo, nome)) {
            achado = r;
            onde = i;
        }
    }
    // A record found in `t` itself already fixes its start, whatever happens in the steps before.
    if (!achado || onde == t)
        return;
    const std::string props = achado->Props();
    licao->ObterPasso(t)->Marcadores().AdicionarEstadoInicial(nome, props, tipo);
}

// Turns the current step around: what each animation reaches at the end becomes the initial state,
// and the animation is changed to lead back. The step's table, if there is one, is cleared first
// and filled again from the changed markers.
void WidgetProjeto::InverterPasso()
{
    const Edicao edicao(this, tr("inverter passo"));
    if (!controlador || !licao->PassoAtual() || !cena)
        return;
    const int n = licao->IndicePassoAtual();
    Passo* passo = licao->PassoAtual();
    const double T = passo->Duracao();
    MarcadoresPasso& m = passo->Marcadores();
    if (ConjuntoLinhaTempo* t = TabelaCriada(n))
        t->LimparLinhas("");
    // The state of this type in force at the start of the step, as text; empty when no step up to
    // here recorded one.
    auto base = [&](TipoMarcador tipo, const std::string& nome) {
        const Marcador* r = licao->BuscarInicialAnterior(n, tipo, nome);
        return r ? r->Props() : std::string();
    };
    auto descendentes = [&](const std::string& nome) {
        std::vector<std::string> r;
        if (ObjetoCena* o = cena->ObjetoPorNome(nome); o && o->Tipo() == ObjetoCena::Grupo)
            o->Filhos(r);
        return r;
    };
    for (int i = 0; i < m.NumeroAnimacoes(); ++i) {
        Marcador* e = m.Animacao(i);
        const std::string nome = e->Nome();
        const TipoMarcador tipo = e->Tipo();
        // Must be read before the new initial record is written below: both the end state and, for
        // transparency, the new target are worked out from the old start.
        const std::string b = base(tipo, nome);
        if (tipo != SomNarracao && tipo != SomObjeto)
            m.AdicionarEstadoInicial(nome, EstadoNoInstante(*e, T, b), tipo);
        auto inverterLista = [&](const char* chave) {
            // An empty result means there was no list to turn around, and the marker keeps its
            // value.
            const std::string r = Invertida(e->ObterValorEstrito(chave));
            if (!r.empty())
                e->DefinirValor(chave, r);
        };
        switch (tipo) {
        case Posicao: inverterLista("TRANSLACAO_OBJETO"); break;
        case Escala: inverterLista("ESCALAMENTO_OBJETO"); break;
        case Camera:
            inverterLista("TRANSLACAO_CAMERA");
            inverterLista("TRANSLACAO_ALVO");
            break;
        case Rotacao:
            // Orientations are recorded in world terms, so a child's does not follow from its
            // group's record. Each part below the group gets its own, computed for this step.
            for (const std::string& d : descendentes(nome))
                m.AdicionarEstadoInicial(d, "ORIENTACAO_OBJETO&&" +
                                                Propriedades::TextoQuaternion(licao->OrientacaoMundo(d, n)),
                                         Rotacao);
            // Only the sense of the turn is flipped; the other values of the marker stay as they
            // are.
            e->DefinirValor("SENTIDO_ROTACAO",
                            Propriedades::TextoBool(!Propriedades::LerBool(e->ObterValorEstrito("SENTIDO_ROTACAO"))));
            break;
        case Transparencia:
        case Contorno: {
            // Each part below the group gets the end state of the same marker, computed from that
            // part's own start.
            for (const std::string& d : descendentes(nome))
                m.AdicionarEstadoInicial(d, EstadoNoInstante(*e, T, base(tipo, d)), tipo);
            // The new target is the old start: a fade that goes from 0.2 to 0.9 by the end of the
            // step now starts at 0.9 and aims at 0.2. An outline has only two states, so its
            // visibility is just flipped.
            if (tipo == Transparencia)
                e->DefinirValor("VALOR_DESEJADO_TRANSPARENCIA", Propriedades::ObterValorExato(b, "VALOR_TRANSPARENCIA"));
            else
                e->DefinirValor("VISIBILIDADE_CONTORNO", Propriedades::TextoBool(!Propriedades::LerBool(
                                                             e->ObterValorEstrito("VISIBILIDADE_CONTORNO"))));
            break;
        }
        default: break;
        }
    }
    // Loaded only after the loop, when all the markers hold their inverted values.
    if (ConjuntoLinhaTempo* t = TabelaCriada(n))
        t->CarregarPasso(*licao, n);
    MostrarPasso(-1);
    licao->DefinirModificada(true);
}
