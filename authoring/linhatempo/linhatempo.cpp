/*
 * Turns entry texts into markers along a time axis, lets the mouse move them, and turns them back
 * into text. A marker carries its own property string, a time and a pixel position. Loading sets
 * the time and derives the pixel from it, while dragging sets the pixel and derives the time. The
 * property strings lag behind until GravarTempos writes the times into them and has the project
 * panel rebuild the step, and Serializar reads those strings, not the live times. The measures
 * taken from the widget size must be current before a marker is placed.
 */
#include "authoring/linhatempo/linhatempo.h"

#include "authoring/linhatempo/conjuntolinhatempo.h"
#include "authoring/linhatempo/marcadorlinhatempo.h"
#include "authoring/linhatempo/projetolinhatempo.h"
#include "project/duracaorotacao.h"
#include "project/propriedades.h"

#include <OgreStringConverter.h>

#include <QHelpEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace {
// Goes between one key&&value pair and the next when property text is put together.
const std::string S = Propriedades::kSeparadorPecas;

double Real(const std::string& texto) { return double(Propriedades::LerReal(texto)); }
std::string Texto(double valor) { return Propriedades::TextoReal(Ogre::Real(valor)); }
// Splits on a single asterisk, while Serializar joins the values with two.
std::vector<std::string> Lista(const std::string& texto) { return Propriedades::Dividir(texto, "*"); }
} // namespace

LinhaTempo::LinhaTempo(ConjuntoLinhaTempo* conjunto, const std::string& nome, QWidget* pai)
    : QWidget(pai), conjunto(conjunto), nome(nome)
{
    Medidas();
}

LinhaTempo::~LinhaTempo() = default;

// Truncates to whole pixels: a width of 400 gives margins of 40, a marker width of 8 and a useful
// width of 312.
void LinhaTempo::Medidas()
{
    largura = width();
    altura = height();
    margemDireita = margemEsquerda = int(0.1 * largura);
    larguraMarcador = int(0.02 * largura);
    // The marker's own width is taken off because x is its left edge; a marker at the end of the
    // interval then still stops at the right margin.
    larguraUtil = double(largura - margemEsquerda - margemDireita - larguraMarcador);
}

// At width 400 and interval 0 to 10, time 5 gives 40 + 312 * 5 / 10 = 196. An empty interval puts
// any time on the left margin instead of dividing by zero.
int LinhaTempo::XDoTempo(double t) const
{
    return fim > inicio ? int(margemEsquerda + larguraUtil * t / (fim - inicio)) : margemEsquerda;
}

// Inverse of XDoTempo up to its truncation: time 1 lands on pixel 71, which reads back as about
// 0.994. This is why times are kept in the markers and not recomputed from pixels on a resize.
double LinhaTempo::TempoDoX(double x) const
{
    return larguraUtil > 0 ? (x - margemEsquerda) / larguraUtil * (fim - inicio) : 0;
}

// The markers carry the name too, and Serializar prefers theirs to the row's, so both have to
// change together.
void LinhaTempo::DefinirNome(const std::string& novo)
{
    nome = novo;
    for (auto& m : marcadores)
        m->nomeObjeto = novo;
}

// Needs the marker's row to be set, since DefinirTempo otherwise stores the time without working
// out x. A factor of 0.2 in a row 36 high gives a height of 7 and y = 29, so the marker stands on
// the bottom edge.
void LinhaTempo::Posicionar(MarcadorLinhaTempo* m)
{
    m->largura = int(0.02 * largura);
    m->altura = int(altura * m->fatorAltura);
    m->y = altura - m->altura;
    m->DefinirTempo(m->tempo);
}

void LinhaTempo::AdicionarMarcador(MarcadorLinhaTempo* marcador)
{
    // Set before Posicionar, which clamps the time to this row's interval and finds x through it.
    marcador->linha = this;
    marcador->x = 0;
    Posicionar(marcador);
    // Grouped by kind: after the last marker of a kind up to this one's; sounds (12,
    // 13) after every other kind and before the sounds already there.
    const int limite = marcador->codigo <= 11 ? marcador->codigo : 11;
    // Starting at the front covers an empty list and a code lower than those present. With codes
    // 1, 2, 4, 12, a new 2 goes in before the 4, and a 13 between the 4 and the 12.
    auto depois = marcadores.begin();
    for (auto it = marcadores.begin(); it != marcadores.end(); ++it)
        if ((*it)->codigo <= limite)
            depois = it + 1;
    marcadores.insert(depois, std::unique_ptr<MarcadorLinhaTempo>(marcador));
    update();
}

// Adds to the markers already there, so reloading a kind means removing it first. Text that does
// not split into exactly a name and its properties adds nothing.
void LinhaTempo::CarregarEntrada(const std::string& texto, TipoMarcador tipo)
{
    const std::vector<std::string> partes = Propriedades::Dividir(texto, "@");
    if (partes.size() != 2 || !TipoMarcadorValido(tipo))
        return;
    const std::string& objeto = partes[0];
    const std::string& props = partes[1];
    auto valor = [&](const char* chave) { return Propriedades::ObterValor(props, chave); };
    auto novo = [&](const std::string& p, double t, bool fixo) {
        AdicionarMarcador(new MarcadorLinhaTempo(tipo, p, objeto, t, fixo));
    };
    // Start and end markers hold the same full property text; only their times differ. A delay of
    // 2 and a duration of 3 give markers at 2 and 5. An end past the row's interval is clamped to
    // it when the marker is added.
    auto inicioEFim = [&](double d, double duracao) {
        novo(props, d, false);
        novo(props, d + duracao, false);
    };
    switch (tipo) {
    case Posicao:
    case Escala: {
        const char* chave = tipo == Posicao ? "TRANSLACAO_OBJETO" : "ESCALAMENTO_OBJETO";
        const char* chaveTempo = tipo == Posicao ? "TEMPO_TRANSLACAO_OBJETO" : "TEMPO_ESCALAMENTO_OBJETO";
        // One entry holds parallel lists, and each marker receives just its own value and time as
        // a small property string, which Serializar joins again. The first marker is fixed, so the
        // mouse cannot drag it.
        const std::vector<std::string> valores = Lista(valor(chave)), tempos = Lista(valor(chaveTempo));
        // Lists of different lengths: the length they share.
        for (size_t i = 0; i < std::min(valores.size(), tempos.size()); ++i)
            novo(std::string(chave) + "&&" + valores[i] + S + chaveTempo + "&&" + tempos[i], Real(tempos[i]), i == 0);
        break;
    }
    case Camera: {
        // The target's own time list is not read: position and target of a marker share the camera
        // time, and GravarTempos and Serializar write that one time under both keys.
        const std::vector<std::string> pos = Lista(valor("TRANSLACAO_CAMERA")), alvo = Lista(valor("TRANSLACAO_ALVO")),
                                       tempos = Lista(valor("TEMPO_TRANSLACAO_CAMERA"));
        for (size_t i = 0; i < std::min({pos.size(), alvo.size(), tempos.size()}); ++i)
            novo("TRANSLACAO_CAMERA&&" + pos[i] + S + "TRANSLACAO_ALVO&&" + alvo[i] + S + "TEMPO_TRANSLACAO_CAMERA&&" +
                     tempos[i],
                 Real(tempos[i]), i == 0);
        break;
    }
    case Rotacao: {
        double duracao = 0;
        // Without a duration that can be worked out there is no end marker to place, so the
        // rotation gets no markers at all.
        if (DuracaoRotacao(props, duracao))
            inicioEFim(Real(valor("DELAY_ROTACAO")), duracao);
        break;
    }
    case Transparencia:
        inicioEFim(Real(valor("DELAY_TRANSPARENCIA")), Real(valor("TEMPO_TRANSPARENCIA")));
        break;
    case Skeleton:
        inicioEFim(Real(valor("DELAY_SKELETON")), Real(valor("TEMPO_SKELETON")));
        break;
    case Contorno:
        novo(props, Real(valor("DELAY_CONTORNO")), false);
        break;
    case PopupOgre:
    case PopupQt: {
        const bool ogre = tipo == PopupOgre;
        const double d = Real(valor(ogre ? "DELAY_POPUP_OGRE" : "DELAY_POPUP_QT"));
        novo(props, d, false);
        std::string transicao = Propriedades::Aparar(valor(ogre ? "TRANSICAO_POPUP_OGRE" : "TRANSICAO_POPUP_QT"));
        // The word in any case, as the project panel reads it.
        Ogre::StringUtil::toUpperCase(transicao);
        // Only a popup that hides again has an end to show. The number of markers matters later:
        // GravarTempos writes the permanence time only when it finds two.
        if (transicao == "MOSTRAR_ESCONDER")
            novo(props, d + Real(valor(ogre ? "TEMPO_PERMANENCIA_POPUP_OGRE" : "TEMPO_PERMANENCIA_POPUP_QT")), false);
        break;
    }
    case SomNarracao:
        inicioEFim(Real(valor("DELAY_SOM_NARRACAO")), Real(valor("TEMPO_SOM_NARRACAO")));
        break;
    case SomObjeto:
        inicioEFim(Real(valor("DELAY_SOM_OBJETO")), Real(valor("TEMPO_SOM_OBJETO")));
        break;
    }
}

void LinhaTempo::RemoverMarcador(MarcadorLinhaTempo* marcador)
{
    // The selection is a plain pointer into the list, so it is dropped before the erase destroys
    // the marker. The caller's pointer is dead afterwards too.
    if (marcador == marcadorSelecionado)
        marcadorSelecionado = nullptr;
    auto it = std::find_if(marcadores.begin(), marcadores.end(), [&](const auto& m) { return m.get() == marcador; });
    if (it != marcadores.end())
        marcadores.erase(it);
    update();
}

// Takes the timeline code, not the TipoMarcador value. Unlike in ContarMarcadores and
// MarcadoresTipo, 0 does not stand for all kinds here.
void LinhaTempo::RemoverMarcadoresTipo(int codigo)
{
    if (marcadorSelecionado && marcadorSelecionado->codigo == codigo)
        marcadorSelecionado = nullptr;
    marcadores.erase(std::remove_if(marcadores.begin(), marcadores.end(),
                                    [&](const auto& m) { return m->codigo == codigo; }),
                     marcadores.end());
    update();
}

void LinhaTempo::LimparMarcadores()
{
    marcadorSelecionado = nullptr;
    marcadores.clear();
    update();
}

int LinhaTempo::ContarMarcadores(int codigo) const
{
    if (codigo == 0)
        return int(marcadores.size());
    return int(std::count_if(marcadores.begin(), marcadores.end(), [&](const auto& m) { return m->codigo == codigo; }));
}

// The pointers stay owned by the row and last only until their markers are removed. GravarTempos
// relies on the order: of a pair, the first is the start and the second the end.
std::vector<MarcadorLinhaTempo*> LinhaTempo::MarcadoresTipo(int codigo) const
{
    std::vector<MarcadorLinhaTempo*> r;
    for (const auto& m : marcadores)
        if (codigo == 0 || m->codigo == codigo)
            r.push_back(m.get());
    if (codigo == 0)
        return r;
    // Selection sort with "<=": among equal times the one found last comes first.
    for (size_t i = 0; i < r.size(); ++i) {
        // Times 5, 2, 2 of markers A, B, C come out as C, B, A.
        size_t menor = i;
        for (size_t j = i + 1; j < r.size(); ++j)
            if (r[j]->tempo <= r[menor]->tempo)
                menor = j;
        std::swap(r[i], r[menor]);
    }
    return r;
}

// Walks backwards because paintEvent draws forwards: where markers overlap, the one painted on top
// is found. The test uses the full rectangle, edges included, so the cut corners of the pentagon
// count as well.
MarcadorLinhaTempo* LinhaTempo::MarcadorEm(double px, double py) const
{
    const double w = 0.02 * largura;
    for (auto it = marcadores.rbegin(); it != marcadores.rend(); ++it) {
        const MarcadorLinhaTempo& m = **it;
        if (m.x <= px && px <= m.x + w && m.y <= py && py <= m.y + m.altura)
            return it->get();
    }
    return nullptr;
}

// Null clears the selection. The old marker loses its flag only if it is a different one, so
// selecting the same marker twice keeps it. Repainting is left to the caller.
void LinhaTempo::SelecionarMarcador(MarcadorLinhaTempo* marcador)
{
    if (marcador)
        marcador->selecionado = true;
    if (marcadorSelecionado && marcadorSelecionado != marcador)
        marcadorSelecionado->selecionado = false;
    marcadorSelecionado = marcador;
}

void LinhaTempo::DefinirDestaque(bool d)
{
    destacado = d;
    repaint();
}

// An interval that is negative, empty or reversed is ignored, and the old one stays. That keeps
// inicio below fim, which the clamp in DefinirTempo depends on.
void LinhaTempo::DefinirIntervalo(double novoInicio, double novoFim, bool manterTempos, bool gravarTempos)
{
    if (novoInicio < 0 || novoFim < 0 || novoInicio >= novoFim)
        return;
    // Both bounds are stored before the loop, since DefinirTempo and TempoDoX read them.
    inicio = novoInicio;
    fim = novoFim;
    for (auto& m : marcadores) {
        // Going from 10 to 20 at width 400, a marker at time 5 and pixel 196 moves to pixel 118
        // when times are kept; otherwise it stays at 196 and its time becomes 10.
        if (manterTempos) {
            m->DefinirTempo(m->tempo > fim ? fim : m->tempo);
        } else {
            // The pixel stays, the time stretches with the duration.
            m->tempo = TempoDoX(m->x);
        }
    }
    update();
    if (gravarTempos)
        GravarTempos();
}

// Kinds described by a start and an end are written only when exactly two markers are present;
// with any other count their strings stay untouched.
void LinhaTempo::GravarTempos()
{
    static const TipoMarcador ordem[] = {Camera,   Posicao, Rotacao,   Escala,      Transparencia, Contorno,
                                         PopupOgre, PopupQt, Skeleton, SomNarracao, SomObjeto};
    for (TipoMarcador tipo : ordem) {
        const std::vector<MarcadorLinhaTempo*> m = MarcadoresTipo(TipoLinhaTempo(tipo));
        // Keeps the copies in the start and end markers equal. Serializar takes such an entry from
        // the first marker alone, so a value written to just one could be lost.
        auto ambos = [&](const char* chave, double valor) {
            for (MarcadorLinhaTempo* x : m)
                x->DefinirValor(chave, Texto(valor));
        };
        switch (tipo) {
        case Camera:
            for (MarcadorLinhaTempo* x : m) {
                x->DefinirValor("TEMPO_TRANSLACAO_CAMERA", Texto(x->tempo));
                x->DefinirValor("TEMPO_TRANSLACAO_ALVO", Texto(x->tempo));
            }
            break;
        case Posicao:
            for (MarcadorLinhaTempo* x : m)
                x->DefinirValor("TEMPO_TRANSLACAO_OBJETO", Texto(x->tempo));
            break;
        case Escala:
            for (MarcadorLinhaTempo* x : m)
                x->DefinirValor("TEMPO_ESCALAMENTO_OBJETO", Texto(x->tempo));
            break;
        case Rotacao: {
            if (m.size() != 2)
                break;
            // The markers come sorted by time, so dt is never negative.
            const double t0 = m[0]->tempo, dt = m[1]->tempo - t0;
            std::string tipoRotacao = m[0]->Valor("TIPO_ROTACAO");
            std::transform(tipoRotacao.begin(), tipoRotacao.end(), tipoRotacao.begin(),
                           [](unsigned char c) { return char(std::toupper(c)); });
            if (tipoRotacao == "VELOCIDADE" || tipoRotacao == "TEMPO") {
                const double vi = Real(m[0]->Valor("VELOCIDADE_INICIAL_ROTACAO"));
                const double vf = Real(m[0]->Valor("VELOCIDADE_FINAL_ROTACAO"));
                // Angle under constant acceleration: speeds 10 and 30 over 4 seconds give a = 5
                // and 40 + 40 = 80 degrees. With dt = 0 the angle is 0.
                const double a = dt == 0 ? 0 : (vf - vi) / dt;
                ambos("GRAU_ROTACAO", dt * (dt * (a * 0.5)) + dt * vi);
            } else if (tipoRotacao == "GRAU") {
                double vi = Real(m[0]->Valor("VELOCIDADE_INICIAL_ROTACAO"));
                const double g = Real(m[0]->Valor("GRAU_ROTACAO"));
                // Two markers at one time: no acceleration can be worked out; 0 is written.
                double a = dt == 0 ? 0 : (g - vi * dt) / (dt * (dt * 0.5));
                // The angle is too small for the initial speed, so the rotation becomes uniform
                // instead of slowing down: 90 degrees in 2 seconds from speed 60 would need a =
                // -15, and becomes speed 45 with a = 0. dt cannot be 0 here, because a would then
                // be 0.
                if (a < 0) {
                    vi = g / dt;
                    a = 0;
                }
                ambos("ACELERACAO_ROTACAO", a);
                ambos("VELOCIDADE_INICIAL_ROTACAO", vi);
            }
            ambos("DELAY_ROTACAO", t0);
            ambos("TEMPO_ROTACAO", dt);
            break;
        }
        case Contorno:
            if (m.size() == 1)
                m[0]->DefinirValor("DELAY_CONTORNO", Texto(m[0]->tempo));
            break;
        case PopupOgre:
        case PopupQt: {
            const bool ogre = tipo == PopupOgre;
            // With a single marker the permanence time in the text is left as it was.
            if (m.size() == 1) {
                m[0]->DefinirValor(ogre ? "DELAY_POPUP_OGRE" : "DELAY_POPUP_QT", Texto(m[0]->tempo));
            } else if (m.size() == 2) {
                ambos(ogre ? "DELAY_POPUP_OGRE" : "DELAY_POPUP_QT", m[0]->tempo);
                ambos(ogre ? "TEMPO_PERMANENCIA_POPUP_OGRE" : "TEMPO_PERMANENCIA_POPUP_QT", m[1]->tempo - m[0]->tempo);
            }
            break;
        }
        default: {
            if (m.size() != 2)
                break;
            // The last alternative stands for SomObjeto without testing for it. A type added to
            // ordem without its own case or a branch here would be written under the SomObjeto
            // keys.
            const char* atraso = tipo == Transparencia ? "DELAY_TRANSPARENCIA"
                                 : tipo == Skeleton    ? "DELAY_SKELETON"
                                 : tipo == SomNarracao ? "DELAY_SOM_NARRACAO"
                                                       : "DELAY_SOM_OBJETO";
            const char* duracao = tipo == Transparencia ? "TEMPO_TRANSPARENCIA"
                                  : tipo == Skeleton    ? "TEMPO_SKELETON"
                                  : tipo == SomNarracao ? "TEMPO_SOM_NARRACAO"
                                                        : "TEMPO_SOM_OBJETO";
            ambos(atraso, m[0]->tempo);
            ambos(duracao, m[1]->tempo - m[0]->tempo);
        }
        }
    }
    // Comes after the loop so that the rebuild finds the strings of all kinds up to date.
    if (conjunto && conjunto->Projeto())
        conjunto->Projeto()->ReconstruirPassoAtual();
}

// Works from the property strings, so times dragged but not yet written by GravarTempos do not
// appear.
std::string LinhaTempo::Serializar(TipoMarcador tipo) const
{
    const std::vector<MarcadorLinhaTempo*> m = MarcadoresTipo(TipoLinhaTempo(tipo));
    if (m.empty())
        return {};
    // The entry is named after what its markers belong to: the part, or on the step's
    // row the camera that plays the path (not the row's own label).
    const std::string& nome = m[0]->nomeObjeto.empty() ? this->nome : m[0]->nomeObjeto;
    // Joins one value per marker in time order: times 0, 2 and 5 become 0**2**5. Since each list
    // is built from the same sorted markers, the positions in them match.
    auto juntar = [&](const char* chave) {
        std::string r;
        for (const MarcadorLinhaTempo* x : m)
            r += (r.empty() ? "" : "**") + x->Valor(chave);
        return r;
    };
    switch (tipo) {
    case Posicao:
        return nome + "@@TRANSLACAO_OBJETO&&" + juntar("TRANSLACAO_OBJETO") + S + "TEMPO_TRANSLACAO_OBJETO&&" +
               juntar("TEMPO_TRANSLACAO_OBJETO");
    case Escala:
        return nome + "@@ESCALAMENTO_OBJETO&&" + juntar("ESCALAMENTO_OBJETO") + S + "TEMPO_ESCALAMENTO_OBJETO&&" +
               juntar("TEMPO_ESCALAMENTO_OBJETO");
    case Camera: {
        const std::string tempos = juntar("TEMPO_TRANSLACAO_CAMERA");
        return nome + "@@TRANSLACAO_CAMERA&&" + juntar("TRANSLACAO_CAMERA") + S + "TRANSLACAO_ALVO&&" +
               juntar("TRANSLACAO_ALVO") + S + "TEMPO_TRANSLACAO_CAMERA&&" + tempos + S + "TEMPO_TRANSLACAO_ALVO&&" +
               tempos;
    }
    default: return m[0]->nomeObjeto + "@@" + m[0]->propriedades;
    }
}

// The marker itself is not changed; the new properties go to the project panel under the marker's
// code. Without showing the dialog, the text is still passed through it and stored. A missing
// marker, project or dialog counts as success.
bool LinhaTempo::EditarMarcador(MarcadorLinhaTempo* marcador, const std::string& nomeObjeto, bool mostrarDialogo)
{
    ProjetoLinhaTempo* projeto = conjunto ? conjunto->Projeto() : nullptr;
    if (!marcador || !projeto)
        return true;
    DialogoMarcador* dialogo = projeto->Dialogo(marcador->codigo);
    if (!dialogo)
        return true;
    dialogo->DefinirDuracao(projeto->DuracaoPassoAtual());
    dialogo->CarregarMarcador(*marcador);
    if (mostrarDialogo && !dialogo->Executar())
        return false;
    const std::string props = dialogo->GerarPropriedades();
    projeto->GuardarEntrada(marcador->codigo, nomeObjeto.empty() ? marcador->nomeObjeto : nomeObjeto, props);
    return true;
}

// ---- events

bool LinhaTempo::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* ajuda = static_cast<QHelpEvent*>(e);
        if (const MarcadorLinhaTempo* m = MarcadorEm(ajuda->pos().x(), ajuda->pos().y())) {
            // Descricao returns Latin-1 bytes, so reading them as UTF-8 would garble the accented
            // letters.
            const std::string d = m->Descricao();
            QToolTip::showText(ajuda->globalPos(), QString::fromLatin1(d.data(), qsizetype(d.size())), this);
        } else {
            QToolTip::hideText();
        }
    }
    return QWidget::event(e);
}

void LinhaTempo::mousePressEvent(QMouseEvent* e)
{
    ultimoX = e->position().x();
    arrastou = false;
    SelecionarMarcador(MarcadorEm(e->position().x(), e->position().y()));
    if (ProjetoLinhaTempo* projeto = conjunto ? conjunto->Projeto() : nullptr) {
        bool valor = true;
        // Exactly Ctrl toggles this row and leaves the others alone; any other combination clears
        // the highlights first and then sets this one.
        if (e->modifiers() == Qt::ControlModifier) {
            valor = !destacado;
        } else {
            projeto->LimparDestaques();
        }
        projeto->DestacarObjeto(nome, valor);
        // Step rows are never highlighted.
        if (conjunto->LinhaPasso() == this)
            projeto->DestacarObjeto(nome, false);
    }
    update();
}

void LinhaTempo::mouseMoveEvent(QMouseEvent* e)
{
    const double px = e->position().x();
    MarcadorLinhaTempo* m = marcadorSelecionado;
    if (m && !m->fixo) {
        const double d = px - ultimoX + m->x;
        // The left edge's last position, 352 at width 400, which is the left margin plus the
        // useful width and so the end of the interval.
        const double limite = largura - 0.02 * largura - margemDireita;
        if (d <= limite && d > margemEsquerda)
            m->x = int(d);
        else if (d > limite && d > margemDireita)
            m->x = int(std::ceil(limite));
        else if (d <= margemEsquerda)
            m->x = margemEsquerda;
        // Compared before the next line makes the two equal. Once true it stays true until the
        // release, even if the marker is dragged back.
        arrastou = arrastou || m->tempo != TempoDoX(m->x);
        m->tempo = TempoDoX(m->x);
        update();
    }
    ultimoX = px;
}

void LinhaTempo::mouseReleaseEvent(QMouseEvent*)
{
    // A click that moved nothing leaves the lesson as it was.
    if (arrastou)
        GravarTempos();
    arrastou = false;
    if (conjunto && conjunto->Projeto())
        conjunto->Projeto()->AtualizarAcoes();
}

void LinhaTempo::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The empty name makes EditarMarcador store the entry under the marker's own object.
    if (MarcadorLinhaTempo* m = MarcadorEm(e->position().x(), e->position().y()))
        EditarMarcador(m, std::string(), true);
}

void LinhaTempo::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Measures first, as Posicionar uses them. Pixels are then derived from the stored times, so
    // resizing changes no time.
    Medidas();
    for (auto& m : marcadores)
        Posicionar(m.get());
}

void LinhaTempo::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(destacado ? QPen(Qt::red, 4) : QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    p.drawRect(0, 0, largura, altura);

    const double w = 0.02 * largura;
    for (const auto& m : marcadores) {
        const double x = m->x, y = m->y, h = m->altura;
        QPainterPath pentagono;
        pentagono.setFillRule(Qt::OddEvenFill);
        pentagono.moveTo(x + w / 2, y);
        pentagono.lineTo(x + w, y + 0.1 * h);
        pentagono.lineTo(x + w, y + h);
        pentagono.lineTo(x, y + h);
        pentagono.lineTo(x, y + 0.1 * h);
        pentagono.lineTo(x + w / 2, y);
        QLinearGradient gradiente(x, y, x + w, y + h);
        gradiente.setColorAt(0, QColor::fromRgbF(0.9f, 0.9f, 0.9f, 0));
        // A kind without a colour of its own is painted black.
        QColor cor = m->cor.isValid() ? m->cor : QColor(Qt::black);
        cor.setAlphaF(1);
        gradiente.setColorAt(1, cor);
        p.setBrush(gradiente);
        p.setPen(m->selecionado ? QPen(Qt::red, 2) : QPen(Qt::black, 1));
        p.drawPath(pentagono);
    }

    p.setPen(QPen(QColor(Qt::lightGray), 0.7));
    for (int i = 0; i <= 30; ++i) {
        // Cuts the duration into thirty parts. Half a marker width is added so that a line runs
        // through the tip of a marker at that time: at width 400 the middle line is at 200, as is
        // the centre of a marker at pixel 196.
        const double x = i * larguraUtil / 30 + margemEsquerda + larguraMarcador / 2;
        p.drawLine(QPointF(x, 0), QPointF(x, altura));
    }
}
