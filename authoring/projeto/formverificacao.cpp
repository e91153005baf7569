/*
 * Shows the problems found in a lesson as a flat table with a summary line above it, and hands the
 * user's actions back through two callbacks. Mostrar replaces the kept copy of the problems and
 * the rows together, so a row's index is also the index of its problem. A double click uses that
 * index to find the step and part to report. Until the callbacks are set, the button and the
 * double click do nothing.
 */
#include "authoring/projeto/formverificacao.h"
#include "project/texto8.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
} // namespace

FormVerificacao::FormVerificacao(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("FormVerificacao"));
    setWindowTitle(tr("Verificar lição"));
    resize(720, 360);
    auto* layout = new QVBoxLayout(this);
    resumo = new QLabel(this);
    resumo->setObjectName(QStringLiteral("labelResumo"));
    layout->addWidget(resumo);
    lista = new QTreeWidget(this);
    lista->setObjectName(QStringLiteral("treeWidgetProblemas"));
    lista->setRootIsDecorated(false);
    lista->setHeaderLabels({tr("Gravidade"), tr("Passo"), tr("Peça"), tr("Problema")});
    lista->header()->setStretchLastSection(true);
    layout->addWidget(lista);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* denovo = botoes->addButton(tr("Verificar de novo"), QDialogButtonBox::ActionRole);
    denovo->setObjectName(QStringLiteral("pushButtonVerificar"));
    connect(denovo, &QPushButton::clicked, this, [this] {
        if (aoVerificar)
            aoVerificar();
    });
    // Closing only hides the dialog: the rows and callbacks stay, and Mostrar can bring it up
    // again.
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::hide);
    layout->addWidget(botoes);
    connect(lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        const int i = lista->indexOfTopLevelItem(item);
        // Holds only while the rows keep the order of `problemas`; sorting the list would make a
        // double click report another problem.
        if (i >= 0 && i < int(problemas.size()) && aoEscolher)
            aoEscolher(problemas[size_t(i)].passo, problemas[size_t(i)].objeto);
    });
}

void FormVerificacao::Mostrar(const std::vector<Problema>& novos)
{
    problemas = novos;
    lista->clear();
    int erros = 0;
    for (const Problema& p : problemas) {
        const bool erro = p.gravidade == Problema::Erro;
        erros += erro;
        auto* item = new QTreeWidgetItem(lista);
        item->setIcon(0, style()->standardIcon(erro ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxWarning));
        item->setText(0, erro ? tr("erro") : tr("aviso"));
        // Steps count from 0 but are shown from 1, so step 2 reads "3" and its label. A negative
        // step leaves the cell empty.
        if (p.passo >= 0)
            item->setText(1, QStringLiteral("%1 %2").arg(p.passo + 1).arg(Latin1(p.rotulo)));
        item->setText(2, Latin1(p.objeto));
        item->setText(3, p.texto);
        item->setToolTip(3, VerificacaoLicao::Linha(p));
    }
    for (int c = 0; c < 3; ++c)
        lista->resizeColumnToContents(c);
    // Whatever is not Erro counts as a warning: 5 problems with 2 errors read as 2 and 3.
    resumo->setText(problemas.empty() ? tr("Nenhum problema encontrado.")
                                      : tr("%1 erro(s) e %2 aviso(s). Clique duas vezes num problema para ir até ele.")
                                            .arg(erros)
                                            .arg(int(problemas.size()) - erros));
    show();
    raise();
}
