#include "playback/textorelatorio.h"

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
    auto rotulo = [&](int i) { return i >= 0 && i < rotulos.size() ? rotulos[i] : QString(); };
    QString cabecalho = T("Usu\u00e1rio ") + usuario + "\n" + data + "\n";
    if (!titulo.isEmpty())
        cabecalho += T("Li\u00e7\u00e3o: ") + titulo + "\n";
    int tentativas = 0, acertos = 0;
    QString blocos;
    for (int i = 0; i < passos.NumeroPassos(); ++i) {
        const Transicao* t = passos.ObterTransicao(i);
        tentativas += t->tentativas;
        acertos += t->acertos;
        if (t->Tipo() != TransicaoCondicional || (somenteTentados && t->tentativas <= 0))
            continue;
        blocos += "\n" + rotulo(i) + " --> " + rotulo(i + 1);
        if (mostrarTentativas)
            blocos += "\n" + T("Tentativas: ") + QString::number(t->tentativas);
        blocos += "\n" + T("Acertos: ") + QString::number(t->acertos) + "\n" + T("Erros: ") + QString::number(t->erros);
    }
    QString resumo;
    if (sumario && tentativas > 0) {
        const double taxa = double(acertos * 100) / double(tentativas);
        resumo = "\n" + T("Taxa de acerto: ") + QString::fromStdString(Propriedades::TextoReal(Ogre::Real(taxa))) +
                 "%\n" + T("Tentativas: ") + QString::fromStdString(Propriedades::TextoReal(Ogre::Real(tentativas))) + "\n";
    }
    return cabecalho + resumo + blocos;
}
