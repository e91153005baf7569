/*
 * Records direct scene changes as text and applies them again on undo and redo. An opening
 * Registrar captures names and values into aberta; the closing one captures them again and pushes
 * a ComandoCena if something differs. The stack then calls back through that command into Aplicar,
 * which reads the same text formats Capturar writes, so the two must change together. Undo and
 * redo drop an entry still open, whose earlier values would no longer fit the scene.
 */
#include "authoring/historico/historicoedicao.h"

#include "authoring/comandos/comandomedido.h"

#include "project/propriedades.h"
#include "project/texto8.h"
#include "scene/cameracena.h"
#include "scene/cena.h"
#include "scene/objetocena.h"
#include "scene/pivomanipulacao.h"

#include <OgreSceneNode.h>
#include <QCoreApplication>
#include <QUndoStack>
#include <algorithm>

namespace {
const std::string& S = Propriedades::kSeparadorPecas;
QString T(const char* texto) { return QCoreApplication::translate("HistoricoEdicao", texto); }

// What the Edit menu says the command does.
QString TextoTipo(const QString& tipo)
{
    if (tipo == QLatin1String("TRANSLACAO"))
        return T("mover");
    if (tipo == QLatin1String("ROTACAO"))
        return T("girar");
    if (tipo == QLatin1String("ESCALAMENTO"))
        return T("escalar");
    if (tipo == QLatin1String("SELECAO"))
        return T("seleção");
    if (tipo == QLatin1String("CAMERA"))
        return T("câmera");
    if (tipo == QLatin1String("CONTORNO"))
        return T("contorno");
    if (tipo == QLatin1String("TRANSPARENCIA"))
        return T("transparência");
    return T("pose do esqueleto");
}
} // namespace

HistoricoEdicao::HistoricoEdicao(Cena* cena, QUndoStack* pilha)
    : cena(cena), pilha(pilha ? pilha : new QUndoStack), pilhaPropria(!pilha)
{
    // QUndoStack takes a limit only while empty, so it is set here; a stack passed in keeps its
    // own settings.
    if (pilhaPropria)
        this->pilha->setUndoLimit(kLimite);
}

HistoricoEdicao::~HistoricoEdicao()
{
    // Commands on a stack passed in keep a plain pointer to this object, so it has to live as long
    // as they can be undone.
    if (pilhaPropria)
        delete pilha;
}

int HistoricoEdicao::Cursor() const { return pilha->index() - 1; }

std::vector<EntradaHistorico> HistoricoEdicao::Entradas() const
{
    // Commands of other kinds are skipped, so positions here are not stack indices. A scene
    // command that was let go of still gives an empty entry.
    std::vector<EntradaHistorico> r;
    for (int i = 0; i < pilha->count(); ++i)
        if (const auto* c = dynamic_cast<const ComandoCena*>(pilha->command(i)))
            r.push_back(c->Entrada());
    return r;
}

void HistoricoEdicao::Capturar(const QString& tipo, QStringList& nomes, QStringList& valores) const
{
    if (tipo == QLatin1String("CAMERA")) {
        if (CameraCena* c = cena->CameraPadrao()) {
            nomes << Latin1(c->Nome());
            valores << Latin1("POSICAO_CAMERA&&" + Propriedades::TextoVetor(c->NoCamera()->_getDerivedPosition()) + S +
                              "POSICAO_ALVO&&" + Propriedades::TextoVetor(c->PontoAFrente(5.0f)));
        }
        return;
    }
    const PivoManipulacao* pivo = cena->Pivo();
    if (!pivo)
        return;
    for (const ObjetoCena* o : pivo->Selecao()) {
        nomes << Latin1(o->Nome());
        const Ogre::SceneNode* no = o->No();
        std::string v;
        // World position and orientation, but the scale relative to the parent node.
        if (tipo == QLatin1String("TRANSLACAO"))
            v = Propriedades::TextoVetor(no->_getDerivedPosition());
        else if (tipo == QLatin1String("ROTACAO"))
            v = Propriedades::TextoQuaternion(no->_getDerivedOrientation());
        else if (tipo == QLatin1String("ESCALAMENTO"))
            v = Propriedades::TextoVetor(no->getScale());
        else if (tipo == QLatin1String("TRANSPARENCIA"))
            v = Propriedades::TextoReal(o->ObterTransparencia());
        else if (tipo == QLatin1String("CONTORNO")) {
            // Any colour other than 1 or 2 is kept as hidden and green, so 0 comes back through
            // Aplicar as false with colour 1.
            const int cor = o->CorContorno();
            v = cor == 1 || cor == 2 ? "VISIBILIDADE_CONTORNO&&" + Propriedades::TextoBool(o->Contorno()) + S +
                                           "COR_CONTORNO&&" + (cor == 2 ? "CONTORNO_VERMELHO" : "CONTORNO_VERDE")
                                     : "VISIBILIDADE_CONTORNO&&false" + S + "COR_CONTORNO&&CONTORNO_VERDE";
        } else if (tipo == QLatin1String("SKELETON")) {
            // With an empty name the time is written as 0. Six significant digits are kept:
            // 1.2345678 becomes 1.23457.
            const std::string nome = o->NomeSkeleton();
            v = "NOME_SKELETON&&" + nome + S + "POSICAO_SKELETON&&" +
                QString::number(nome.empty() ? 0.0 : double(o->TempoSkeleton()), 'g', 6).toStdString();
        }
        // A selection is its names alone; Aplicar handles it before the loop that needs a value
        // for each name.
        if (tipo != QLatin1String("SELECAO"))
            valores << Latin1(v);
    }
}

void HistoricoEdicao::Registrar(const QString& tipo, bool abrir)
{
    ++geracao;
    if (!cena || (tipo != QLatin1String("CAMERA") && !cena->Pivo()))
        return;
    // These kinds repeat their word once per object, at least once, on opening and again on
    // closing: moving three objects gives six words, turning them two. The first word is always
    // there for Aplicar to read.
    const bool porObjeto = tipo == QLatin1String("TRANSLACAO") || tipo == QLatin1String("SELECAO");
    if (abrir) {
        // An entry left open (never closed) is dropped.
        EntradaHistorico e;
        Capturar(tipo, e.nomesAntes, e.valoresAntes);
        if (porObjeto)
            for (qsizetype i = 0; i < std::max<qsizetype>(1, e.nomesAntes.size()); ++i)
                e.tipo << tipo;
        else
            e.tipo << tipo;
        aberta = std::move(e);
        return;
    }
    // A closing call of another kind leaves the open entry waiting for its own.
    if (!aberta || aberta->tipo.first() != tipo)
        return;
    // Moving from an optional leaves it engaged, so the reset is what closes the entry, even when
    // nothing is pushed below.
    EntradaHistorico e = std::move(*aberta);
    aberta.reset();
    Capturar(tipo, e.nomesDepois, e.valoresDepois);
    if (porObjeto)
        for (qsizetype i = 0; i < std::max<qsizetype>(1, e.nomesDepois.size()); ++i)
            e.tipo << tipo;
    else
        e.tipo << tipo;
    // Nothing changed (a click that moved nothing): nothing to undo.
    if (e.nomesAntes == e.nomesDepois && e.valoresAntes == e.valoresDepois)
        return;
    // push takes ownership and calls redo at once, which does nothing as the command starts with
    // feito true.
    pilha->push(new ComandoCena(this, std::move(e), TextoTipo(tipo)));
}

void HistoricoEdicao::Desfazer()
{
    ++geracao;
    aberta.reset();
    // An entry the history let go of (past its bound) undoes nothing.
    if (PodeDesfazer(*pilha))
        pilha->undo();
}

void HistoricoEdicao::Refazer()
{
    ++geracao;
    aberta.reset();
    pilha->redo();
}

void HistoricoEdicao::Limpar(bool limpar)
{
    if (!limpar)
        return;
    aberta.reset();
    // Empties the whole stack, with the commands others pushed onto a shared one.
    pilha->clear();
}

void HistoricoEdicao::Aplicar(const EntradaHistorico& e, bool antes)
{
    // An entry emptied by Descartar has no kind, and nothing is applied.
    if (!cena || e.tipo.isEmpty())
        return;
    const QString tipo = e.tipo.first();
    const QStringList& nomes = antes ? e.nomesAntes : e.nomesDepois;
    const QStringList& valores = antes ? e.valoresAntes : e.valoresDepois;
    if (tipo == QLatin1String("SELECAO")) {
        if (PivoManipulacao* pivo = cena->Pivo()) {
            pivo->LimparSelecao(true, true);
            for (const QString& n : nomes)
                if (ObjetoCena* o = cena->ObjetoPorNome(Bytes(n)))
                    pivo->Selecionar(o, false, true, true);
        }
        return;
    }
    for (qsizetype i = 0; i < nomes.size() && i < valores.size(); ++i) {
        const std::string valor = Bytes(valores[i]);
        // Goes to the current default camera; the recorded name is not looked up.
        if (tipo == QLatin1String("CAMERA")) {
            if (CameraCena* c = cena->CameraPadrao())
                c->DefinirEstadoInicialCamera(valor);
            continue;
        }
        ObjetoCena* o = cena->ObjetoPorNome(Bytes(nomes[i]));
        if (!o)
            continue;
        if (tipo == QLatin1String("TRANSLACAO"))
            o->DefinirPosicao(Propriedades::LerVetor(valor), false);
        else if (tipo == QLatin1String("ROTACAO"))
            o->DefinirOrientacao(Propriedades::LerQuaternion(valor));
        else if (tipo == QLatin1String("ESCALAMENTO"))
            o->DefinirEscala(Propriedades::LerVetor(valor));
        else if (tipo == QLatin1String("TRANSPARENCIA"))
            o->DefinirTransparencia(Propriedades::LerReal(valor));
        else if (tipo == QLatin1String("CONTORNO"))
            o->DefinirContorno(Propriedades::LerBool(Propriedades::ObterValor(valor, "VISIBILIDADE_CONTORNO")),
                               Propriedades::ObterValor(valor, "COR_CONTORNO") == "CONTORNO_VERMELHO" ? 2 : 1);
        else if (tipo == QLatin1String("SKELETON"))
            o->DefinirPosicaoSkeleton(Propriedades::ObterValor(valor, "NOME_SKELETON"),
                                      Propriedades::LerReal(Propriedades::ObterValor(valor, "POSICAO_SKELETON")));
    }
    // Told once per entry, after all its objects; a selection has returned before this.
    if (aoAplicar)
        aoAplicar(tipo);
}
