/*
 * Builds the table of timelines for a step: one row for the step itself and others for objects.
 * The constructor makes the step's row first, and the rest counts on it staying first in both
 * linhas and the table. CarregarPasso sets the duration, then sends each entry to the step's row
 * or an object's by its kind; SerializarTipo gathers the texts back by the same split, which
 * TipoDoPasso decides.
 */
#include "authoring/linhatempo/conjuntolinhatempo.h"

#include "authoring/linhatempo/linhatempo.h"
#include "authoring/linhatempo/marcadorlinhatempo.h"
#include "authoring/linhatempo/regualinhatempo.h"
#include "project/listapassos.h"
#include "project/marcador.h"
#include "project/passo.h"
#include "project/texto8.h"

#include <OgreStringConverter.h>
#include <QHeaderView>
#include <algorithm>

namespace {

std::string Minusculo(const std::string& s)
{
    std::string r = s;
    Ogre::StringUtil::toLowerCase(r);
    return r;
}
} // namespace

ConjuntoLinhaTempo::ConjuntoLinhaTempo(const std::string& nomePasso, QWidget* pai) : QTableWidget(pai)
{
    setColumnCount(1);
    setHorizontalHeaderLabels({tr("Linha do tempo"), QStringLiteral("TimeLine")});
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    regua = new ReguaLinhaTempo(Qt::Horizontal, this);
    setHorizontalHeader(regua);
    setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Linha do tempo")));
    setColumnWidth(0, 700);
    verticalHeader()->setDefaultAlignment(Qt::AlignVCenter);
    linhaPasso = AdicionarLinha(nomePasso);
}

bool ConjuntoLinhaTempo::TipoDoPasso(TipoMarcador tipo)
{
    return tipo == Camera || tipo == PopupOgre || tipo == PopupQt || tipo == SomNarracao;
}

void ConjuntoLinhaTempo::DefinirDuracao(double d, bool manterTempos, bool gravarTempos)
{
    duracao = d;
    // Without a positive duration the ruler keeps its last interval, while the rows still get the
    // value.
    if (d > 0)
        regua->DefinirIntervalo(0, d);
    for (LinhaTempo* l : linhas)
        l->DefinirIntervalo(0, d, manterTempos, gravarTempos);
    // Resizing to the same size does nothing in Qt, so the width goes one pixel down and back to
    // make the ruler handle a resize.
    const QSize t = regua->size();
    regua->resize(t.width() - 1, t.height());
    regua->resize(t);
}

LinhaTempo* ConjuntoLinhaTempo::ProcurarLinha(const std::string& nome) const
{
    // Object rows only: a step labelled like an object keeps its own row.
    for (LinhaTempo* l : linhas)
        if (l != linhaPasso && l->Nome() == nome)
            return l;
    return nullptr;
}

int ConjuntoLinhaTempo::IndiceDaLinha(const LinhaTempo* linha) const
{
    // Rows are placed by name while linhas is in order of creation, so the row has to be looked
    // for by its widget.
    for (int i = 0; i < rowCount(); ++i)
        if (cellWidget(i, 0) == linha)
            return i;
    return -1;
}

LinhaTempo* ConjuntoLinhaTempo::AdicionarLinha(const std::string& nome)
{
    auto* linha = new LinhaTempo(this, nome);
    // Below the step row, before the first row whose lower-cased name is not smaller.
    int indice = linhaPasso ? 1 : 0;
    const std::string chave = Minusculo(nome);
    while (indice < rowCount()) {
        const QTableWidgetItem* item = verticalHeaderItem(indice);
        // With Bola and Dado below the step, cubo passes bola and stops at dado, so it goes in at
        // row 2. A row without a header item counts as empty text and is passed by, unless the new
        // name is empty too.
        const std::string texto = item ? Minusculo(item->text().toLatin1().toStdString()) : std::string();
        if (texto >= chave)
            break;
        ++indice;
    }
    setRowHidden(indice, false);
    insertRow(indice);
    auto* cabecalho = new QTableWidgetItem(Latin1(nome));
    cabecalho->setTextAlignment(Qt::AlignVCenter);
    setVerticalHeaderItem(indice, cabecalho);
    // The table owns the widget from here on; linhas only points to it.
    setCellWidget(indice, 0, linha);
    linhas.push_back(linha);
    resizeRowToContents(indice);
    linha->DefinirIntervalo(0, duracao, true, false);
    return linha;
}

void ConjuntoLinhaTempo::RenomearLinha(const std::string& antigo, const std::string& novo)
{
    LinhaTempo* l = ProcurarLinha(antigo);
    if (!l)
        return;
    l->DefinirNome(novo);
    // Only the label changes: the row stays where it is, even when the new name would sort
    // elsewhere.
    if (QTableWidgetItem* item = verticalHeaderItem(IndiceDaLinha(l)))
        item->setText(Latin1(novo));
}

void ConjuntoLinhaTempo::RemoverLinha(const std::string& nome)
{
    LinhaTempo* l = ProcurarLinha(nome);
    if (!l)
        return;
    const int indice = IndiceDaLinha(l);
    // removeRow deletes the widget, so its pointer has to leave linhas as well.
    linhas.erase(std::find(linhas.begin(), linhas.end(), l));
    if (indice >= 0)
        removeRow(indice);  // the table deletes the row's widget
}

void ConjuntoLinhaTempo::LimparLinhas(const std::string& nome)
{
    if (nome.empty()) {
        // Linhas returns a copy, so RemoverLinha may erase from linhas during the loop.
        for (LinhaTempo* l : Linhas(false))
            RemoverLinha(l->Nome());
        if (linhaPasso)
            linhaPasso->LimparMarcadores();
        return;
    }
    // An object's row by that name first; otherwise the step's own row, when it bears it.
    LinhaTempo* l = ProcurarLinha(nome);
    if (!l && linhaPasso && linhaPasso->Nome() == nome)
        l = linhaPasso;
    if (!l)
        return;
    l->LimparMarcadores();
    if (l != linhaPasso)
        RemoverLinha(nome);
}

std::vector<LinhaTempo*> ConjuntoLinhaTempo::Linhas(bool incluirPasso) const
{
    if (incluirPasso || linhas.empty())
        return linhas;
    // The step's row is the first made and RemoverLinha does not find it, so skipping one element
    // leaves the object rows.
    return std::vector<LinhaTempo*>(linhas.begin() + 1, linhas.end());
}

int ConjuntoLinhaTempo::CarregarPasso(const ListaPassos& projeto, int indicePasso)
{
    const Passo* passo = projeto.ObterPasso(indicePasso);
    if (!passo)
        return 0;
    // Before the entries, because a new row takes its interval from duracao.
    DefinirDuracao(passo->Duracao(), false, false);
    const MarcadoresPasso& m = passo->Marcadores();
    for (int i = 0; i < m.NumeroAnimacoes(); ++i) {
        const Marcador* entrada = m.Animacao(i);
        const TipoMarcador tipo = TipoMarcador(entrada->Tipo());
        LinhaTempo* linha = TipoDoPasso(tipo) ? linhaPasso : ProcurarLinha(entrada->Nome());
        if (!linha)
            linha = AdicionarLinha(entrada->Nome());
        linha->RemoverMarcadoresTipo(TipoLinhaTempo(tipo));
        linha->CarregarEntrada(entrada->Nome() + "@@" + entrada->Props(), tipo);
        linha->update();
    }
    return m.NumeroAnimacoes();
}

std::string ConjuntoLinhaTempo::SerializarTipo(TipoMarcador tipo) const
{
    if (TipoDoPasso(tipo))
        return linhaPasso ? linhaPasso->Serializar(tipo) : std::string();
    std::string r;
    for (LinhaTempo* l : Linhas(false)) {
        const std::string t = l->Serializar(tipo);
        // Skipped so that no separator stands alone: texts A, empty and B give A and B with two
        // backslashes between.
        if (t.empty())
            continue;
        if (!r.empty())
            r += "\\\\";
        r += t;
    }
    return r;
}
