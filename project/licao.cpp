/*
 * Holds a lesson's labels, objects, background and modified flag, and tells listeners about
 * changes through Avisar, which also advances `revisao`. The labels run parallel to the steps: the
 * insertion and removal methods keep the two in line. Carregar replaces the content from a project
 * description and Descrever builds one back.
 */
#include "project/licao.h"

#include "project/passo.h"
#include "project/texto8.h"

#include <algorithm>

int Licao::Ouvir(Ouvinte ouvinte)
{
    ouvintes.emplace_back(proximoOuvinte, std::move(ouvinte));
    return proximoOuvinte++;
}

void Licao::DeixarDeOuvir(int id)
{
    ouvintes.erase(std::remove_if(ouvintes.begin(), ouvintes.end(), [id](const auto& o) { return o.first == id; }),
                   ouvintes.end());
}

void Licao::Avisar(Mudanca m, int indice)
{
    // The revision advances before the listeners run, so they already see the new number. A
    // listener removed during the round is still called in it, since the copy holds it.
    ++revisao;
    // A listener may stop listening while told: the list is walked on a copy.
    const auto copia = ouvintes;
    for (const auto& [id, ouvinte] : copia)
        ouvinte(m, indice);
}

const std::string& Licao::Rotulo(int i) const
{
    static const std::string vazio;
    return i >= 0 && i < int(rotulos.size()) ? rotulos[size_t(i)] : vazio;
}

QStringList Licao::RotulosTexto() const
{
    QStringList r;
    for (const std::string& s : rotulos)
        r << Latin1(s);
    return r;
}

void Licao::DefinirRotulo(int i, const std::string& rotulo)
{
    // An index out of range or an unchanged label ends here, without a notice or a new revision.
    if (i < 0 || i >= int(rotulos.size()) || rotulos[size_t(i)] == rotulo)
        return;
    rotulos[size_t(i)] = rotulo;
    Avisar(Mudanca::Rotulo, i);
}

void Licao::DefinirObjetos(std::vector<DescricaoObjeto> novos)
{
    objetos = std::move(novos);
    Avisar(Mudanca::Objetos, -1);
}

void Licao::DefinirFundo(const Ogre::ColourValue& cor, bool ceuVisivel)
{
    if (cor == corFundo && ceuVisivel == ceu)
        return;
    corFundo = cor;
    ceu = ceuVisivel;
    Avisar(Mudanca::Fundo, -1);
}

void Licao::DefinirModificada(bool m)
{
    // Each call with true advances the revision, even when the flag is already set. The call that
    // first sets it advances it twice, here and in Avisar, so revisions are for comparing, not for
    // counting changes.
    if (m)
        ++revisao;
    if (m == modificada)
        return;
    modificada = m;
    Avisar(Mudanca::Modificada, -1);
}

void Licao::PassoInserido(int i)
{
    // Labels are numbered from 1: a step inserted at index 0 asks for label number 1.
    rotulos.insert(rotulos.begin() + i, RotuloNovo(i + 1));
    Avisar(Mudanca::PassoInserido, i);
}

void Licao::PassoRemovido(int i)
{
    rotulos.erase(rotulos.begin() + i);
    Avisar(Mudanca::PassoRemovido, i);
}

void Licao::EsvaziarPassos()
{
    // Going from the last step down keeps the remaining indices valid after each removal.
    for (int i = NumeroPassos() - 1; i >= 0; --i)
        RemoverPasso(i);
}

DescricaoProjeto Licao::Descrever() const
{
    DescricaoProjeto d;
    d.nome = nome;
    d.corFundo = corFundo;
    d.ceu = ceu;
    d.notaMinima = notaMinima;
    // The objects must be copied before the transforms are taken from the first step, which then
    // change the description and not the lesson's own objects.
    d.objetos = objetos;
    ArquivoProjeto::DescreverPassos(*this, rotulos, d);
    ArquivoProjeto::TransformacoesDoPrimeiroPasso(*this, d);
    return d;
}

void Licao::Carregar(const DescricaoProjeto& d)
{
    EsvaziarPassos();
    nome = d.nome;
    objetos = d.objetos;
    // A file without a background colour or sky leaves the lesson's present values as they are.
    if (d.temCorFundo)
        corFundo = d.corFundo;
    if (d.temCeu)
        ceu = d.ceu;
    notaMinima = d.notaMinima;
    ArquivoProjeto::CarregarPassos(d, *this);
    // The file's names go straight over the labels, without a notice for each; the final Carregada
    // notice covers them.
    for (size_t i = 0; i < d.passos.size() && i < rotulos.size(); ++i)
        rotulos[i] = d.passos[i].nome;
    DefinirPassoAtual(0);
    // Cleared only after the steps are in place, and set directly, so no separate Modificada
    // notice goes out.
    modificada = false;
    Avisar(Mudanca::Carregada, -1);
}

ArquivoProjeto::Resultado Licao::Abrir(const QString& caminho, QString* erro, DescricaoProjeto* lido)
{
    DescricaoProjeto d;
    const ArquivoProjeto::Resultado r = ArquivoProjeto::Abrir(caminho, d, erro);
    // A file that fails to read returns before Carregar, so the open lesson stays untouched.
    if (r != ArquivoProjeto::Resultado::Ok)
        return r;
    Carregar(d);
    if (lido)
        *lido = std::move(d);
    return r;
}

bool Licao::TemAvaliacao() const
{
    // A pass mark of 0 counts as one; only values below 0 mean none.
    if (notaMinima >= 0)
        return true;
    for (int i = 0; i < NumeroPassos(); ++i)
        if (const Transicao* t = ObterTransicao(i); t->Pergunta() && (t->Tipo() == TransicaoPergunta || !t->Avaliar().Padrao()))
            return true;
    return false;
}

std::vector<char> Licao::AlvosDesvio() const
{
    std::vector<char> alvos(size_t(NumeroPassos()), 0);
    for (int i = 0; i < NumeroPassos(); ++i)
        if (const Transicao* t = ObterTransicao(i); t->Pergunta() && t->Avaliar().Desvia())
            if (const int d = t->Avaliar().destino; d >= 0 && d < int(alvos.size()))
                alvos[size_t(d)] = 1;
    return alvos;
}
