/*
 * Builds the plain text of the evaluation report from two separate sources. TextoRelatorio reads
 * the counters kept on each step's transition, while TextoPercurso follows the visits of one run
 * and closes with the score from Nota. Neither changes what it reads, and the labels come from the
 * caller in step order.
 */
#include "playback/textorelatorio.h"

#include "playback/percursoaluno.h"
#include "project/licao.h"
#include "project/listapassos.h"
#include "project/propriedades.h"

#include <QCoreApplication>

namespace {
// The report's words follow the interface's language; in Portuguese they are the designed text.
QString T(const char* texto) { return QCoreApplication::translate("TextoRelatorio", texto); }
} // namespace

QString TextoRelatorio(const ListaPassos& passos, const QStringList& rotulos, const QString& usuario,
                       const QString& data, const QString& titulo, bool sumario, bool mostrarTentativas,
                       bool somenteTentados)
{
    // The last step has no next label: with 3 labels, i = 2 asks for index 3 and the line ends
    // after the arrow.
    auto rotulo = [&](int i) { return i >= 0 && i < rotulos.size() ? rotulos[i] : QString(); };
    QString cabecalho = T("Usu\u00e1rio ") + usuario + "\n" + data + "\n";
    if (!titulo.isEmpty())
        cabecalho += T("Li\u00e7\u00e3o: ") + titulo + "\n";
    int tentativas = 0, acertos = 0;
    QString blocos;
    for (int i = 0; i < passos.NumeroPassos(); ++i) {
        const Transicao* t = passos.ObterTransicao(i);
        // Summed before the filter below, so the summary also counts the steps that get no block
        // of their own.
        tentativas += t->tentativas;
        acertos += t->acertos;
        if (!t->Pergunta() || (somenteTentados && t->tentativas <= 0))
            continue;
        blocos += "\n" + rotulo(i) + " --> " + rotulo(i + 1);
        if (mostrarTentativas)
            blocos += "\n" + T("Tentativas: ") + QString::number(t->tentativas);
        blocos += "\n" + T("Acertos: ") + QString::number(t->acertos) + "\n" + T("Erros: ") + QString::number(t->erros);
    }
    QString resumo;
    if (sumario && tentativas > 0) {
        // 3 right in 4 attempts give 300 / 4 = 75. The test above keeps a report without attempts
        // from dividing by zero.
        const double taxa = double(acertos * 100) / double(tentativas);
        resumo = "\n" + T("Taxa de acerto: ") + QString::fromStdString(Propriedades::TextoReal(Ogre::Real(taxa))) +
                 "%\n" + T("Tentativas: ") + QString::fromStdString(Propriedades::TextoReal(Ogre::Real(tentativas))) + "\n";
    }
    // The summary needs the totals of the whole loop yet stands before the blocks, hence the
    // separate strings.
    return cabecalho + resumo + blocos;
}

NotaAluno Nota(const Licao& licao, const PercursoAluno& percurso)
{
    NotaAluno n;
    n.possiveis = PercursoAluno::PontosPossiveis(licao);
    n.obtidos = percurso.PontosObtidos();
    // A lesson that gives no points counts as 100, so it reaches any pass mark up to 100.
    n.porcentagem = n.possiveis > 0 ? n.obtidos * 100.0 / n.possiveis : 100.0;
    n.minima = licao.NotaMinima();
    // Running out of attempts fails the run whatever its points, even without a pass mark. The
    // small margin keeps rounding in the division from failing a score that equals the mark.
    n.aprovado = !percurso.encerrada && (n.minima < 0 || n.porcentagem + 1e-9 >= n.minima);
    return n;
}

QString TextoPercurso(const Licao& licao, const QStringList& rotulos, const PercursoAluno& percurso)
{
    if (percurso.Vazio())
        return {};
    auto real = [](double v) { return QString::fromStdString(Propriedades::TextoReal(Ogre::Real(v))); };
    QString texto = "\n" + T("Percurso:") + "\n";
    for (const VisitaPasso& v : percurso.Visitas()) {
        // Steps count from 0 inside and from 1 in the text; one without a label keeps its number.
        texto += QString::number(v.passo + 1) + ". " + (v.passo < rotulos.size() ? rotulos[v.passo] : QString());
        if (v.revisao)
            texto += T(" (revis\u00e3o)");
        texto += " - " + QString::number(v.tempo, 'f', 1) + " s\n";
        const Transicao* t = licao.ObterTransicao(v.passo);
        // Returns, steps that ask nothing and questions left unanswered keep only their line with
        // the time. A visit whose attempts ran out goes on even with a count of 0.
        if (v.revisao || !t || !t->Pergunta() || (v.tentativas == 0 && !v.esgotada))
            continue;
        texto += "   " + T("Tentativas: ") + QString::number(v.tentativas) + "\n";
        QStringList respostas;
        for (const auto& [resposta, certa] : v.respostas)
            respostas << QString::fromLatin1(resposta.c_str()) + (certa ? T(" (certa)") : T(" (errada)"));
        texto += "   " + T("Respostas: ") + respostas.join(QStringLiteral(", ")) + "\n";
        if (v.esgotada)
            texto += "   " + T("Tentativas esgotadas") + "\n";
        // The points are this visit's own, against what the step can give.
        texto += "   " + T("Pontos: %1 de %2").arg(v.pontos).arg(t->Avaliar().pontos) + "\n";
    }
    if (percurso.encerrada)
        texto += T("Li\u00e7\u00e3o encerrada: tentativas esgotadas") + "\n";
    const NotaAluno n = Nota(licao, percurso);
    // Each arg() fills the lowest marker left, so the order matters; the last % has no digit after
    // it and stays as the sign.
    texto += "\n" + T("Pontos: %1 de %2 (%3%)").arg(n.obtidos).arg(n.possiveis).arg(real(n.porcentagem)) + "\n";
    // Without a pass mark the verdict is left out, though Nota still sets one.
    if (n.minima >= 0) {
        texto += T("Nota m\u00ednima: %1%").arg(real(n.minima)) + "\n";
        texto += T("Resultado: ") + (n.aprovado ? T("aprovado") : T("reprovado")) + "\n";
    }
    return texto;
}
