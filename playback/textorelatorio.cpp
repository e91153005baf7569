#include "playback/textorelatorio.h"

#include "project/listapassos.h"
#include "project/propriedades.h"

#include <QDate>

std::string TextoRelatorio(const ListaPassos& passos, const QStringList& rotulos, const std::string& usuario,
                           bool sumario, bool mostrarTentativas, bool somenteTentados)
{
    auto rotulo = [&](int i) {
        return i >= 0 && i < rotulos.size() ? rotulos[i].toLatin1().toStdString() : std::string();
    };
    const std::string cabecalho =
        "Usu\xE1rio " + usuario + "\n" + QDate::currentDate().toString(Qt::TextDate).toLatin1().toStdString() + "\n";
    int tentativas = 0, acertos = 0;
    std::string blocos;
    for (int i = 0; i < passos.NumeroPassos(); ++i) {
        const Transicao* t = passos.ObterTransicao(i);
        tentativas += t->tentativas;
        acertos += t->acertos;
        if (t->Tipo() != TransicaoMesh || (somenteTentados && t->tentativas <= 0))
            continue;
        blocos += "\n" + rotulo(i) + " --> " + rotulo(i + 1);
        if (mostrarTentativas)
            blocos += "\nTentativas: " + std::to_string(t->tentativas);
        blocos += "\nAcertos: " + std::to_string(t->acertos) + "\nErros: " + std::to_string(t->erros);
    }
    std::string resumo;
    if (sumario && tentativas > 0) {
        const double taxa = double(acertos * 100) / double(tentativas);
        resumo = "\nTaxa de acerto: " + Propriedades::TextoReal(Ogre::Real(taxa)) + "%\nTentativas: " +
                 Propriedades::TextoReal(Ogre::Real(tentativas)) + "\n";
    }
    return cabecalho + resumo + blocos;
}
