/*
 * Builds the form that picks one skeleton animation of a part and its delay, time and loop flag,
 * and converts these to and from a property string. The animation list comes from the scene:
 * DefinirTitulo looks the part up by name and fills comboBoxNomes. Carregar can only select a name
 * already in that list, so the title has to be set before the properties are loaded.
 */
#include "authoring/marcadores/formskeletonobjeto.h"

#include "project/propriedades.h"
#include "scene/cena.h"
#include "scene/objetocena.h"

#include <OgreAnimationState.h>
#include <OgreEntity.h>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>

FormSkeletonObjeto::FormSkeletonObjeto(Cena* cena, QWidget* pai) : FormMarcador(pai), cena(cena)
{
    setObjectName(QStringLiteral("FormSkeletonObjeto"));
    setWindowTitle(tr("Skeleton"));
    resize(255, 235);
    setMinimumSize(207, 235);
    // Minimum and maximum height are both 235, so only the width can be changed.
    setMaximumSize(700, 235);
    auto* grade = new QGridLayout(this);
    CriarMostraOutras();
    grade->addWidget(checkBoxMostraOutras, 0, 0, 1, 2);
    doubleSpinBoxDelay = NovoSpin("doubleSpinBoxDelay", 0, 100000, 3, 0);
    doubleSpinBoxTempo = NovoSpin("doubleSpinBoxTempo", 0, 100000, 3, 0);
    comboBoxNomes = new QComboBox(this);
    comboBoxNomes->setObjectName(QStringLiteral("comboBoxNomes"));
    checkBoxLoop = NovaCaixa("checkBoxLoop", tr("Loop"));
    grade->addWidget(new QLabel(tr("Delay"), this), 1, 0);
    grade->addWidget(doubleSpinBoxDelay, 1, 1);
    grade->addWidget(new QLabel(tr("Tempo"), this), 2, 0);
    grade->addWidget(doubleSpinBoxTempo, 2, 1);
    grade->addWidget(new QLabel(tr("Nome da animação"), this), 3, 0, 1, 2);
    grade->addWidget(comboBoxNomes, 4, 0, 1, 2);
    grade->addWidget(checkBoxLoop, 5, 0, 1, 2);
    grade->setRowStretch(6, 1);
    Fechar(grade);
}

void FormSkeletonObjeto::DefinirDuracao(double d)
{
    FormMarcador::DefinirDuracao(d);
    // A delay or time above d is cut to d by setRange, and values loaded later are held to the
    // same range.
    doubleSpinBoxDelay->setRange(0, d);
    doubleSpinBoxTempo->setRange(0, d);
}

void FormSkeletonObjeto::DefinirTitulo(const std::string& nome)
{
    FormMarcador::DefinirTitulo(nome);
    // Cleared before the lookup, so a part without an entity or animations ends with an empty list
    // and not with the names of the previous part.
    comboBoxNomes->clear();
    const ObjetoCena* o = cena ? cena->ObjetoPorNome(nome) : nullptr;
    // getAllAnimationStates gives null for an entity that has no animation; a null scene and an
    // unknown part also end here.
    if (!o || !o->Entidade() || !o->Entidade()->getAllAnimationStates())
        return;
    for (const auto& [n, estado] : o->Entidade()->getAllAnimationStates()->getAnimationStates())
        comboBoxNomes->addItem(QString::fromLatin1(n.c_str()));
}

std::string FormSkeletonObjeto::GerarPropriedades()
{
    // The loop flag goes out as a number, 1 or 0, through Real. With an empty list the animation
    // name is written empty.
    return Juntar({{"DELAY_SKELETON", Real(doubleSpinBoxDelay->value())},
                   {"TEMPO_SKELETON", Real(doubleSpinBoxTempo->value())},
                   {"LOOP_SKELETON", Real(checkBoxLoop->isChecked() ? 1 : 0)},
                   {"NOME_ANIMACAO_SKELETON", comboBoxNomes->currentText().toLatin1().toStdString()}});
}

void FormSkeletonObjeto::Carregar(const std::string& props)
{
    // With the time at 0, the delay can be set without the old time counting in LimitarTempos.
    doubleSpinBoxTempo->setValue(0);
    doubleSpinBoxDelay->setValue(Valor(props, "DELAY_SKELETON"));
    doubleSpinBoxTempo->setValue(Valor(props, "TEMPO_SKELETON"));
    checkBoxLoop->setChecked(Propriedades::LerBool(Propriedades::ObterValor(props, "LOOP_SKELETON")));
    if (comboBoxNomes->count() > 0) {
        // The first animation stands in when the stored name is not in the list, and the next
        // GerarPropriedades then writes that first name. The search is exact and case-sensitive.
        comboBoxNomes->setCurrentIndex(0);
        const int i = comboBoxNomes->findText(QString::fromLatin1(Propriedades::ObterValor(props, "NOME_ANIMACAO_SKELETON").c_str()),
                                              Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (i >= 0)
            comboBoxNomes->setCurrentIndex(i);
    }
}

QStringList FormSkeletonObjeto::TextosDigitados() const { return {comboBoxNomes->currentText()}; }
