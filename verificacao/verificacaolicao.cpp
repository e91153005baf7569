/*
 * Checks a lesson project and lists what would go wrong when it is shown, as errors and warnings.
 * Verificar runs a Verificador once over the project: it looks at the groups, the resources, the
 * steps with their markers, and the paths between steps, and appends its findings to one list in
 * that order. Questions about media go through the callbacks in RecursosLicao, and the checks that
 * need a callback are skipped when it is not set. Mesh answers are cached, as the resource check
 * and the marker check both ask for them. Linha and Json then turn the findings into text for
 * people and for programs.
 */
#include "verificacao/verificacaolicao.h"

#include "project/arquivoprojeto.h"
#include "project/duracaorotacao.h"
#include "project/marcador.h"
#include "project/marcadorespasso.h"
#include "project/propriedades.h"
#include "project/texto8.h"
#include "project/tipomarcador.h"
#include "project/transicao.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <map>
#include <set>

namespace VerificacaoLicao {
namespace {
// The context is a fixed string because these are free functions, not QObject methods; translation
// catalogs must use the same one.
QString tr(const char* texto) { return QCoreApplication::translate("VerificacaoLicao", texto); }

// Shorter than this, a step cannot hold a fade out and the next a fade in.
constexpr double kDuracaoMinimaFade = 1.5;
// Times are written with a few decimals: a marker may end this much after its step.
constexpr double kFolga = 1e-3;


// Gives an empty string for 0, which stands for "no marker", and for unknown kinds; Onde relies on
// that to leave the kind out.
QString NomeTipo(int tipo)
{
    switch (tipo) {
    case Posicao: return tr("translação");
    case Rotacao: return tr("rotação");
    case Escala: return tr("escala");
    case Transparencia: return tr("transparência");
    case Skeleton: return tr("skeleton");
    case Camera: return tr("câmera");
    case PopupOgre: return tr("painel textual da cena");
    case Contorno: return tr("contorno");
    case PopupQt: return tr("painel textual");
    case SomNarracao: return tr("narração");
    case SomObjeto: return tr("som de objeto");
    default: return {};
    }
}

double Real(const std::string& texto) { return double(Propriedades::LerReal(texto)); }

std::vector<std::string> Lista(const std::string& texto) { return Propriedades::Dividir(texto, "*"); }

// When the marker's last effect happens, from its start in the step.
double Fim(TipoMarcador tipo, const std::string& props)
{
    auto valor = [&](const char* chave) { return Propriedades::ObterValor(props, chave); };
    // Takes the largest time rather than the last one, so the keyframes need not be in order:
    // "0*2.5*1" gives 2.5. An empty list gives 0.
    auto maiorTempo = [&](const char* chave) {
        double m = 0;
        for (const std::string& t : Lista(valor(chave)))
            m = std::max(m, Real(t));
        return m;
    };
    switch (tipo) {
    case Posicao: return maiorTempo("TEMPO_TRANSLACAO_OBJETO");
    case Escala: return maiorTempo("TEMPO_ESCALAMENTO_OBJETO");
    case Camera: return maiorTempo("TEMPO_TRANSLACAO_CAMERA");
    case Rotacao: {
        double duracao = 0;
        // When DuracaoRotacao cannot tell a duration, only the delay counts.
        return Real(valor("DELAY_ROTACAO")) + (DuracaoRotacao(props, duracao) ? duracao : 0);
    }
    case Transparencia: return Real(valor("DELAY_TRANSPARENCIA")) + Real(valor("TEMPO_TRANSPARENCIA"));
    case Skeleton: return Real(valor("DELAY_SKELETON")) + Real(valor("TEMPO_SKELETON"));
    case Contorno: return Real(valor("DELAY_CONTORNO"));
    case PopupOgre:
    case PopupQt: {
        const bool ogre = tipo == PopupOgre;
        const double d = Real(valor(ogre ? "DELAY_POPUP_OGRE" : "DELAY_POPUP_QT"));
        // The transition is compared trimmed and in capitals, so spaces and case in the file do
        // not matter. Only a panel that is shown and then hidden has a second effect: with a delay
        // of 1 s and a stay of 3 s it ends at 4 s, with another transition at 1 s.
        std::string transicao = Propriedades::Aparar(valor(ogre ? "TRANSICAO_POPUP_OGRE" : "TRANSICAO_POPUP_QT"));
        std::transform(transicao.begin(), transicao.end(), transicao.begin(), [](unsigned char c) { return std::toupper(c); });
        return transicao == "MOSTRAR_ESCONDER"
                   ? d + Real(valor(ogre ? "TEMPO_PERMANENCIA_POPUP_OGRE" : "TEMPO_PERMANENCIA_POPUP_QT"))
                   : d;
    }
    case SomNarracao: return Real(valor("DELAY_SOM_NARRACAO")) + Real(valor("TEMPO_SOM_NARRACAO"));
    case SomObjeto: return Real(valor("DELAY_SOM_OBJETO")) + Real(valor("TEMPO_SOM_OBJETO"));
    }
    return 0;
}

// The keyframe lists a kind keeps side by side, which must have one entry each.
std::vector<const char*> ListasParalelas(TipoMarcador tipo)
{
    switch (tipo) {
    case Posicao: return {"TRANSLACAO_OBJETO", "TEMPO_TRANSLACAO_OBJETO"};
    case Escala: return {"ESCALAMENTO_OBJETO", "TEMPO_ESCALAMENTO_OBJETO"};
    case Camera: return {"TRANSLACAO_CAMERA", "TRANSLACAO_ALVO", "TEMPO_TRANSLACAO_CAMERA"};
    // Kinds without parallel lists give an empty vector, and the comparison in Marcador then does
    // nothing.
    default: return {};
    }
}

// Holds references to the project and the callbacks, and pointers into the project's list of
// parts, so both must outlive it and the project must not change meanwhile. Meant for a single
// run, because Tudo moves the findings out.
class Verificador {
public:
    Verificador(const DescricaoProjeto& d, const RecursosLicao& r) : d(d), r(r)
    {
        // Index by name for the lookups of groups, answers and marker targets. If two parts share
        // a name, the later one is kept.
        for (const DescricaoObjeto& o : d.objetos)
            objetos[o.nome] = &o;
    }

    // The order of the calls is the order of the findings in the result, as nothing sorts them
    // later. Notices already attached to the project come first, as warnings.
    std::vector<Problema> Tudo()
    {
        for (const QString& aviso : d.avisos)
            Anotar(Problema::Aviso, -1, {}, 0, aviso);
        Objetos();
        Recursos();
        for (int i = 0; i < int(d.passos.size()); ++i)
            Passo(i);
        Caminhos();
        QString erro;
        // A trial write, with the result thrown away: an empty result means the text cannot be
        // stored, and the reason comes back in erro.
        if (ArquivoProjeto::EscreverParaSalvar(d, &erro).isEmpty())
            Anotar(Problema::Erro, -1, {}, 0, tr("o arquivo não guarda este texto: %1").arg(erro));
        return std::move(problemas);
    }

private:
    // The step is counted from 0, and -1 means the finding belongs to no step; the label is then
    // left empty. A kind of 0 means no marker is involved.
    void Anotar(Problema::Gravidade g, int passo, const std::string& objeto, int tipo, const QString& texto)
    {
        Problema p;
        p.gravidade = g;
        p.passo = passo;
        if (passo >= 0)
            p.rotulo = d.passos[size_t(passo)].nome;
        p.objeto = objeto;
        p.tipo = tipo;
        p.texto = texto;
        problemas.push_back(std::move(p));
    }

    void Objetos()
    {
        // The names of the parts caught in a loop of groups are worked out once for the whole
        // list. A missing group is tested first, so a part gets at most one finding here.
        const std::set<std::string> ciclos = ArquivoProjeto::CiclosDePais(d.objetos);
        for (const DescricaoObjeto& o : d.objetos) {
            if (o.pai.empty())
                continue;
            if (!objetos.count(o.pai))
                Anotar(Problema::Erro, -1, o.nome, 0, tr("o grupo \"%1\" não está no projeto").arg(Latin1(o.pai)));
            else if (ciclos.count(o.nome))
                Anotar(Problema::Erro, -1, o.nome, 0, tr("a peça é, pelos seus grupos, pai de si mesma"));
        }
    }

    // Needs both the existence and the mesh callback; without either, the documents are not looked
    // for either. A part whose mesh is damaged or missing is reported once and left, since its
    // skeleton and materials cannot be known.
    void Recursos()
    {
        if (!r.existe || !r.malha)
            return;
        // Parts often share materials, so a material is looked up once and its problems are
        // reported under the first part that uses it.
        std::set<std::string> materiaisVistos;
        for (const DescricaoObjeto& o : d.objetos) {
            if (o.tipo != "MESH")
                continue;
            // A part with no mesh is nothing the window can show: only groups have none.
            if (o.mesh.empty()) {
                Anotar(Problema::Erro, -1, o.nome, 0, tr("a peça não tem malha"));
                continue;
            }
            RecursosLicao::Malha m = MalhaDe(o.mesh);
            if (!m.erro.empty()) {
                Anotar(Problema::Erro, -1, o.nome, 0,
                       tr("o arquivo da malha \"%1\" está danificado: %2").arg(Latin1(o.mesh), QString::fromUtf8(m.erro.c_str())));
                continue;
            }
            // The damaged case was handled above, so a mesh that was not read and has no reason is
            // taken as not found.
            if (!m.lida) {
                Anotar(Problema::Erro, -1, o.nome, 0,
                       tr("a malha \"%1\" não está em nenhuma pasta de recursos").arg(Latin1(o.mesh)));
                continue;
            }
            if (!m.esqueleto.empty() && !m.esqueletoLido)
                Anotar(Problema::Erro, -1, o.nome, 0,
                       tr("o esqueleto \"%1\" da malha não está em nenhuma pasta de recursos").arg(Latin1(m.esqueleto)));
            for (const std::string& material : m.materiais) {
                if (!r.material || !materiaisVistos.insert(material).second)
                    continue;
                std::vector<std::string> texturas;
                if (!r.material(material, texturas)) {
                    Anotar(Problema::Aviso, -1, o.nome, 0,
                           tr("o material \"%1\" não está definido em nenhum script").arg(Latin1(material)));
                    continue;
                }
                // Both names go into one arg call, so a "%2" inside a texture name is not mistaken
                // for a placeholder.
                for (const std::string& t : texturas)
                    if (!r.existe(t))
                        Anotar(Problema::Aviso, -1, o.nome, 0,
                               tr("a textura \"%1\" do material \"%2\" não está em nenhuma pasta de recursos")
                                   .arg(Latin1(t), Latin1(material)));
            }
        }
        // Document names are UTF-8, unlike the names from the project, which are converted with
        // Latin1.
        for (const std::string& doc : r.documentos)
            if (!r.existe(doc))
                Anotar(Problema::Aviso, -1, {}, 0, tr("o documento \"%1\" não está na pasta de recursos").arg(QString::fromUtf8(doc.c_str())));
    }

    // Asks for a mesh once and keeps the answer, failures included, because reading one can be
    // slow. The caller must have checked that r.malha is set. The reference stays valid while more
    // meshes are added, since std::map does not move its entries.
    const RecursosLicao::Malha& MalhaDe(const std::string& nome)
    {
        auto it = malhas.find(nome);
        if (it == malhas.end())
            it = malhas.emplace(nome, r.malha(nome)).first;
        return it->second;
    }

    // Where a wrong answer leads, and what a question needs.
    void Avaliacao(int i)
    {
        const DescricaoPasso& p = d.passos[size_t(i)];
        // The leading :: is needed because this method's name hides the type of the same name.
        const ::Avaliacao& a = p.avaliacao;
        const int n = int(d.passos.size());
        if (p.transicao == TransicaoPergunta) {
            // Only answers with text count. Three answers, one of them blank and marked right,
            // give 2 answers and 0 right ones, so the question is reported as having no right
            // answer.
            int respostas = 0, certas = 0;
            for (const RespostaPergunta& r : a.respostas)
                if (!Propriedades::Aparar(r.texto).empty()) {
                    ++respostas;
                    certas += r.certa;
                }
            if (respostas < ::Avaliacao::kMinimoRespostas)
                Anotar(Problema::Erro, i, {}, 0, tr("a pergunta tem menos de duas respostas"));
            if (respostas > ::Avaliacao::kMaximoRespostas)
                Anotar(Problema::Erro, i, {}, 0, tr("a pergunta tem mais de seis respostas"));
            if (certas == 0)
                Anotar(Problema::Erro, i, {}, 0, tr("a pergunta não tem nenhuma resposta certa"));
            if (Propriedades::Aparar(a.pergunta).empty())
                Anotar(Problema::Aviso, i, {}, 0, tr("a pergunta não tem texto"));
        }
        // Settings on a step that does not ask have no effect, so they get a warning and their
        // destination is not checked. Otherwise the destination must lie from 0 to n - 1; the
        // message counts from 1 and shows "?" for a negative one.
        if (!p.avaliacao.Padrao() && p.transicao != TransicaoCondicional && p.transicao != TransicaoPergunta)
            Anotar(Problema::Aviso, i, {}, 0, tr("o passo não pergunta nada: sua avaliação não é usada"));
        else if (a.Desvia() && (a.destino < 0 || a.destino >= n))
            Anotar(Problema::Erro, i, {}, 0,
                   tr("uma resposta errada leva ao passo %1, que não existe").arg(a.destino < 0 ? QStringLiteral("?")
                                                                                         : QString::number(a.destino + 1)));
    }

    // The ways a learner can go from step to step: on (an answer can be right, or the
    // attempts run out and the lesson goes on), and where a wrong answer leads. A step no
    // way reaches, or one from which no way leads to the end, is an error.
    void Caminhos()
    {
        // Builds a graph with the steps as nodes 0 to n - 1 and the end as node n, then walks it
        // forward from the first step and backward from the end.
        const int n = int(d.passos.size());
        // Without assessment settings a step that asks can only be answered right or
        // wait: what the checks of the step say already.
        const bool avalia = std::any_of(d.passos.begin(), d.passos.end(), [](const DescricaoPasso& p) {
            return p.transicao == TransicaoPergunta || !p.avaliacao.Padrao();
        });
        if (n == 0 || !avalia)
            return;
        std::vector<std::vector<int>> saidas(static_cast<size_t>(n));  // n stands for the end
        for (int i = 0; i < n; ++i) {
            const DescricaoPasso& p = d.passos[size_t(i)];
            const ::Avaliacao& a = p.avaliacao;
            bool segue = true;
            if (p.transicao == TransicaoCondicional || p.transicao == TransicaoPergunta) {
                // A right answer is possible when at least one listed part exists in the project,
                // or when a question has a right answer with text.
                bool podeAcertar = false;
                if (p.transicao == TransicaoCondicional) {
                    for (const std::string& nome : Lista(p.objetosTransicao))
                        podeAcertar = podeAcertar || objetos.count(nome);
                } else {
                    for (const RespostaPergunta& r : a.respostas)
                        podeAcertar = podeAcertar || (r.certa && !Propriedades::Aparar(r.texto).empty());
                }
                const bool esgota = a.tentativas > 0;
                // The lesson goes on after a right answer, or once the attempts run out if the
                // step is set to show the answer and continue. With no limit on attempts, they
                // never run out.
                segue = podeAcertar || (esgota && a.aoEsgotar == ::Avaliacao::AoEsgotar::MostrarESeguir);
                if (esgota && a.aoEsgotar == ::Avaliacao::AoEsgotar::Encerrar)
                    saidas[size_t(i)].push_back(n);
                // A destination out of range was already reported by Avaliacao; it is left out
                // here because it would index past the vectors.
                if (a.Desvia() && a.destino >= 0 && a.destino < n) {
                    saidas[size_t(i)].push_back(a.destino);
                    // Seen again, the lesson comes back to the step that asked.
                    if (a.aoErrar == ::Avaliacao::AoErrar::Rever && a.destino > i)
                        saidas[size_t(a.destino)].push_back(i);
                }
            }
            // For the last step i + 1 equals n, which is the end.
            if (segue)
                saidas[size_t(i)].push_back(i + 1);
        }
        // Forward walk from step 0. A node is marked when it is pushed, so it enters the stack
        // once and loops between steps cannot keep the walk running.
        std::vector<char> alcancado(size_t(n) + 1, 0);
        std::vector<int> pilha{0};
        alcancado[0] = 1;
        while (!pilha.empty()) {
            const int i = pilha.back();
            pilha.pop_back();
            // The end has no row in saidas, so it must not be used as an index there.
            if (i == n)
                continue;
            for (int j : saidas[size_t(i)])
                if (!alcancado[size_t(j)]) {
                    alcancado[size_t(j)] = 1;
                    pilha.push_back(j);
                }
        }
        // Going backwards from the end: the steps that lead to it.
        std::vector<std::vector<int>> entradas(static_cast<size_t>(n) + 1);
        for (int i = 0; i < n; ++i)
            for (int j : saidas[size_t(i)])
                entradas[size_t(j)].push_back(i);
        // Say step 0 leads to 1, step 1 can only send the learner back to 0, and step 2 leads to
        // the end. Only step 2 is marked here, so 0 and 1 form a trap; step 1 is named because it
        // asks, and step 2 is reported as never reached.
        std::vector<char> terminam(size_t(n) + 1, 0);
        terminam[size_t(n)] = 1;
        pilha = {n};
        while (!pilha.empty()) {
            const int j = pilha.back();
            pilha.pop_back();
            for (int i : entradas[size_t(j)])
                if (!terminam[size_t(i)]) {
                    terminam[size_t(i)] = 1;
                    pilha.push_back(i);
                }
        }
        // A trap starts at a step that asks (the others always go on): it is named there.
        for (int i = 0; i < n; ++i) {
            const int t = d.passos[size_t(i)].transicao;
            // An unreachable step gets only this error, even when it also cannot lead to the end.
            if (!alcancado[size_t(i)])
                Anotar(Problema::Erro, i, {}, 0, tr("nenhum caminho da lição chega a este passo"));
            else if (!terminam[size_t(i)] && (t == TransicaoCondicional || t == TransicaoPergunta))
                Anotar(Problema::Erro, i, {}, 0, tr("laço sem saída: deste passo a lição nunca chega ao fim"));
        }
    }

    void Passo(int i)
    {
        Avaliacao(i);
        const DescricaoPasso& p = d.passos[size_t(i)];
        if (p.transicao == TransicaoCondicional) {
            const std::vector<std::string> respostas = Lista(p.objetosTransicao);
            if (respostas.empty())
                Anotar(Problema::Erro, i, {}, 0, tr("o passo é condicional e não tem nenhuma peça como resposta"));
            for (const std::string& n : respostas)
                if (!objetos.count(n))
                    Anotar(Problema::Erro, i, n, 0, tr("a resposta do passo condicional não está no projeto"));
        } else if (p.transicao == TransicaoFade) {
            // The limit itself is too short: a step of exactly 1.5 s is reported. The next step is
            // tested too, as the fade in takes place there; the last step has no next one.
            if (p.duracao <= kDuracaoMinimaFade)
                Anotar(Problema::Aviso, i, {}, 0,
                       tr("o passo dura %1 s, menos que o fade (mais de %2 s)").arg(p.duracao).arg(kDuracaoMinimaFade));
            if (i + 1 < int(d.passos.size()) && d.passos[size_t(i + 1)].duracao <= kDuracaoMinimaFade)
                Anotar(Problema::Aviso, i, {}, 0,
                       tr("o passo seguinte dura %1 s, menos que o fade (mais de %2 s)")
                           .arg(d.passos[size_t(i + 1)].duracao)
                           .arg(kDuracaoMinimaFade));
        }
        // The step stores its markers as text, one entry per kind, and they are parsed here before
        // being checked. Kinds count from 1, so the arrays need kNumeroTiposMarcador + 1 entries
        // and 0 stays free to mean "no marker".
        MarcadoresPasso marcadores;
        for (int tipo = 1; tipo <= kNumeroTiposMarcador; ++tipo) {
            marcadores.TextoParaLista(MarcadoresPasso::Animacoes, TipoMarcador(tipo), p.animacoes[size_t(tipo)]);
            marcadores.TextoParaLista(MarcadoresPasso::Iniciais, TipoMarcador(tipo), p.iniciais[size_t(tipo)]);
        }
        for (int k = 0; k < marcadores.NumeroAnimacoes(); ++k)
            Marcador(i, *marcadores.Animacao(k), false);
        for (int k = 0; k < marcadores.NumeroIniciais(); ++k)
            Marcador(i, *marcadores.Inicial(k), true);
    }

    // Checks one marker of step i. Initial markers skip the end time and the parallel lists;
    // sounds and skeleton animations are checked for both sorts.
    void Marcador(int i, const ::Marcador& m, bool inicial)
    {
        const TipoMarcador tipo = m.Tipo();
        const std::string& props = m.Props();
        auto valor = [&](const char* chave) { return Propriedades::Aparar(Propriedades::ObterValor(props, chave)); };
        if (!inicial) {
            const double fim = Fim(tipo, props);
            const double duracao = d.passos[size_t(i)].duracao;
            // With the slack, a marker ending at 5.0005 s in a step of 5 s passes, and one ending
            // at 5.002 s is an error.
            if (fim > duracao + kFolga)
                Anotar(Problema::Erro, i, m.Nome(), tipo,
                       tr("o marcador termina em %1 s, depois do fim do passo (%2 s)").arg(fim).arg(duracao));
            const std::vector<const char*> listas = ListasParalelas(tipo);
            // Each list is compared with the first one, and the loop stops at the first difference
            // so that a marker gets one finding for this.
            for (const char* chave : listas)
                if (Lista(Propriedades::ObterValor(props, chave)).size() !=
                    Lista(Propriedades::ObterValor(props, listas.front())).size()) {
                    Anotar(Problema::Erro, i, m.Nome(), tipo, tr("as listas de pontos do marcador têm tamanhos diferentes"));
                    break;
                }
        }
        if (const std::string som = NomeSom(m); !som.empty()) {
            if (r.existe && !r.existe(som))
                Anotar(Problema::Erro, i, m.Nome(), tipo,
                       tr("o som \"%1\" não está em nenhuma pasta de recursos").arg(Latin1(som)));
        }
        if (tipo == Skeleton && r.malha) {
            // Initial and animated markers keep the animation name under different keys. With no
            // name, an unknown part or a part that is not a mesh, there is nothing to compare.
            const std::string animacao = valor(inicial ? "NOME_SKELETON" : "NOME_ANIMACAO_SKELETON");
            auto o = objetos.find(m.Nome());
            if (animacao.empty() || o == objetos.end() || o->second->tipo != "MESH")
                return;
            const RecursosLicao::Malha& malha = MalhaDe(o->second->mesh);
            // An unread mesh or skeleton is skipped, since its list of animations is not known. A
            // mesh that names no skeleton is still checked: its list is empty, so asking for an
            // animation is an error.
            if (malha.lida && (malha.esqueleto.empty() || malha.esqueletoLido) &&
                std::find(malha.animacoes.begin(), malha.animacoes.end(), animacao) == malha.animacoes.end())
                Anotar(Problema::Erro, i, m.Nome(), tipo,
                       tr("o esqueleto da malha não tem a animação \"%1\"").arg(Latin1(animacao)));
        }
    }

    const DescricaoProjeto& d;
    const RecursosLicao& r;
    std::map<std::string, const DescricaoObjeto*> objetos;
    std::map<std::string, RecursosLicao::Malha> malhas;
    std::vector<Problema> problemas;
};

// Says where a finding is, leaving out the parts that are not set. Step index 2 labelled "Bomba",
// a rotation marker and the part "Valvula" give: passo 3 "Bomba": rotação, Valvula.
QString Onde(const Problema& p)
{
    QStringList partes;
    // The number is filled in before the label, so a "%1" in the label stays as it is.
    if (p.passo >= 0)
        partes << tr("passo %1 \"%2\"").arg(p.passo + 1).arg(Latin1(p.rotulo));
    QString coisa = NomeTipo(p.tipo);
    if (!p.objeto.empty())
        coisa = coisa.isEmpty() ? Latin1(p.objeto) : coisa + QStringLiteral(", ") + Latin1(p.objeto);
    if (!coisa.isEmpty())
        partes << coisa;
    return partes.join(QStringLiteral(": "));
}
} // namespace

// The checker lives only for this call, and the result keeps no reference to the project or the
// callbacks.
std::vector<Problema> Verificar(const DescricaoProjeto& projeto, const RecursosLicao& recursos)
{
    return Verificador(projeto, recursos).Tudo();
}

// The sound file a marker plays, trimmed, or an empty string for the kinds that play none; callers
// can pass any marker without testing its kind.
std::string NomeSom(const ::Marcador& m)
{
    if (m.Tipo() != SomNarracao && m.Tipo() != SomObjeto)
        return {};
    return Propriedades::Aparar(
        Propriedades::ObterValor(m.Props(), m.Tipo() == SomNarracao ? "NOME_SOM_NARRACAO" : "NOME_SOM_OBJETO"));
}

// Warnings alone give false, and so does an empty list.
bool TemErros(const std::vector<Problema>& problemas)
{
    return std::any_of(problemas.begin(), problemas.end(), [](const Problema& p) { return p.gravidade == Problema::Erro; });
}

// Puts the severity, the place if there is one, and the text on one line; a finding about the
// whole project has no place, and its extra colon is dropped.
QString Linha(const Problema& p)
{
    const QString onde = Onde(p);
    return (p.gravidade == Problema::Erro ? tr("erro") : tr("aviso")) + QStringLiteral(": ") +
           (onde.isEmpty() ? QString() : onde + QStringLiteral(": ")) + p.texto;
}

// Fields that do not apply are written as null rather than left out, so a reader finds the same
// keys in each problem. Steps count from 1, as in the text lines.
QByteArray Json(const QString& arquivo, const std::vector<Problema>& problemas)
{
    QJsonArray lista;
    int erros = 0;
    for (const Problema& p : problemas) {
        QJsonObject o;
        o[QStringLiteral("gravidade")] = p.gravidade == Problema::Erro ? QStringLiteral("erro") : QStringLiteral("aviso");
        o[QStringLiteral("passo")] = p.passo >= 0 ? QJsonValue(p.passo + 1) : QJsonValue();
        o[QStringLiteral("rotulo")] = p.passo >= 0 ? QJsonValue(Latin1(p.rotulo)) : QJsonValue();
        o[QStringLiteral("objeto")] = p.objeto.empty() ? QJsonValue() : QJsonValue(Latin1(p.objeto));
        o[QStringLiteral("marcador")] = p.tipo ? QJsonValue(NomeTipo(p.tipo)) : QJsonValue();
        o[QStringLiteral("texto")] = p.texto;
        o[QStringLiteral("linha")] = Linha(p);
        lista.append(o);
        erros += p.gravidade == Problema::Erro;
    }
    QJsonObject raiz;
    raiz[QStringLiteral("arquivo")] = arquivo;
    raiz[QStringLiteral("erros")] = erros;
    // What is not an error counts as a warning, so the two totals add up to the length of the
    // list.
    raiz[QStringLiteral("avisos")] = int(problemas.size()) - erros;
    raiz[QStringLiteral("problemas")] = lista;
    return QJsonDocument(raiz).toJson(QJsonDocument::Indented);
}

} // namespace VerificacaoLicao
