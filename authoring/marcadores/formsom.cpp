/*
 * Builds the form shared by the two kinds of sound and converts its sound, delay, time and loop
 * flag to and from a property string. The suffix given to the constructor ends each key, so the
 * same code serves both kinds. The constructor leaves the sound list empty: PreencherListaSons has
 * to fill it before Carregar can select a stored name.
 */
#include "authoring/marcadores/formsom.h"

#include "project/nomerecurso.h"
#include "project/propriedades.h"

#include <OgreResourceGroupManager.h>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>

FormSom::FormSom(const char* sufixo, bool comMostraOutras, QWidget* pai) : FormMarcador(pai), sufixo(sufixo)
{
    auto* grade = new QGridLayout(this);
    // The row is counted and not fixed, because checkBoxMostraOutras takes the first one only when
    // asked for; without it the fields move up and their labels get a colon.
    int linha = 0;
    if (comMostraOutras) {
        CriarMostraOutras();
        grade->addWidget(checkBoxMostraOutras, linha++, 0, 1, 2);
    }
    const QString doisPontos = comMostraOutras ? QString() : QStringLiteral(":");
    comboBoxSom = new QComboBox(this);
    comboBoxSom->setObjectName(QStringLiteral("comboBoxSom"));
    doubleSpinBoxDelay = NovoSpin("doubleSpinBoxDelay", 0, 100000, 3, 0);
    doubleSpinBoxTempo = NovoSpin("doubleSpinBoxTempo", 0, 100000, 3, 0);
    checkBoxLoop = NovaCaixa("checkBoxLoop", tr("Loop"));
    grade->addWidget(new QLabel(tr("Som") + doisPontos, this), linha, 0);
    grade->addWidget(comboBoxSom, linha++, 1);
    grade->addWidget(new QLabel(tr("Delay") + doisPontos, this), linha, 0);
    grade->addWidget(doubleSpinBoxDelay, linha++, 1);
    grade->addWidget(new QLabel(tr("Tempo") + doisPontos, this), linha, 0);
    grade->addWidget(doubleSpinBoxTempo, linha++, 1);
    grade->addWidget(checkBoxLoop, linha++, 0, 1, 2);
    grade->setRowStretch(linha, 1);
    grade->setColumnStretch(1, 1);
    Fechar(grade);
}

void FormSom::DefinirDuracao(double d)
{
    FormMarcador::DefinirDuracao(d);
    // setRange cuts a current value above d down to d.
    doubleSpinBoxDelay->setRange(0, d);
    doubleSpinBoxTempo->setRange(0, d);
}

void FormSom::PreencherListaSons()
{
    // Emptying the list also drops the current choice. It happens before the group check, so a
    // missing "audio" group leaves no old names behind.
    comboBoxSom->clear();
    Ogre::ResourceGroupManager& g = Ogre::ResourceGroupManager::getSingleton();
    // listResourceNames throws for a group that does not exist. Its false argument below asks for
    // files, not directories.
    if (!g.resourceGroupExists("audio"))
        return;
    // The list is held while it is read (a range over the temporary would outlive it).
    const Ogre::StringVectorPtr nomes = g.listResourceNames("audio", false);
    for (const Ogre::String& n : *nomes)
        comboBoxSom->addItem(NomeRecurso::Exibicao(n));
}

std::string FormSom::GerarPropriedades()
{
    // Chave appends the suffix: "DELAY_SOM_" with "NARRACAO" gives "DELAY_SOM_NARRACAO". Each
    // c_str() points into a temporary that lives until the end of this whole statement, so the
    // pairs must not be moved to a variable built beforehand.
    return Juntar({{Chave("DELAY_SOM_").c_str(), Real(doubleSpinBoxDelay->value())},
                   {Chave("TEMPO_SOM_").c_str(), Real(doubleSpinBoxTempo->value())},
                   {Chave("NOME_SOM_").c_str(), comboBoxSom->currentText().toLatin1().toStdString()},
                   {Chave("LOOP_SOM_").c_str(), Propriedades::TextoBool(checkBoxLoop->isChecked())}});
}

void FormSom::Carregar(const std::string& props)
{
    // The time is zeroed first so that the old one does not limit the loaded delay.
    doubleSpinBoxTempo->setValue(0);
    doubleSpinBoxDelay->setValue(Valor(props, Chave("DELAY_SOM_").c_str()));
    doubleSpinBoxTempo->setValue(Valor(props, Chave("TEMPO_SOM_").c_str()));
    checkBoxLoop->setChecked(Propriedades::LerBool(Propriedades::ObterValor(props, Chave("LOOP_SOM_"))));
    // A name that is not in the list gives index -1, which leaves nothing selected;
    // GerarPropriedades then writes an empty name.
    comboBoxSom->setCurrentIndex(comboBoxSom->findText(
        QString::fromLatin1(Propriedades::ObterValor(props, Chave("NOME_SOM_")).c_str()),
        Qt::MatchExactly | Qt::MatchCaseSensitive));
}

QStringList FormSom::TextosDigitados() const { return {comboBoxSom->currentText()}; }
