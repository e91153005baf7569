/*
 * Builds a form for a keyframe made of one vector and a time, and converts it to and from a
 * property string. The derived form supplies the two keys and the label, so the reading and
 * writing here serve different kinds of vector. Carregar goes through Preencher, which also renews
 * ultimasPropriedades.
 */
#include "authoring/marcadores/formvetorobjeto.h"

#include "project/propriedades.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

FormVetorObjeto::FormVetorObjeto(const char* chaveVetor, const char* chaveTempo, const QString& rotulo,
                                 bool rotulosEixos, QWidget* pai)
    : FormMarcador(pai), chaveVetor(chaveVetor), chaveTempo(chaveTempo)
{
    setWindowTitle(tr("Dialog"));
    setFixedSize(250, 250);
    auto* grade = new QGridLayout(this);
    grade->addWidget(new QLabel(rotulo, this), 0, 0, 1, 3);
    // The axis letters have row 1 to themselves, so the fields stay on row 2 with or without them.
    if (rotulosEixos)
        for (int i = 0; i < 3; ++i) {
            auto* eixo = new QLabel(QString(QChar(u'X' + i)), this);
            eixo->setAlignment(Qt::AlignCenter);
            grade->addWidget(eixo, 1, i);
        }
    lineEditX = NovoCampo("lineEditX");
    lineEditY = NovoCampo("lineEditY");
    lineEditZ = NovoCampo("lineEditZ");
    grade->addWidget(lineEditX, 2, 0);
    grade->addWidget(lineEditY, 2, 1);
    grade->addWidget(lineEditZ, 2, 2);
    grade->addWidget(new QLabel(tr("Tempo"), this), 3, 0);
    lineEditTempo = NovoCampo("lineEditTempo");
    grade->addWidget(lineEditTempo, 3, 1, 1, 2);
    CriarMostraOutras();
    grade->addWidget(checkBoxMostraOutras, 4, 0, 1, 3);
    grade->setRowStretch(5, 1);
    Fechar(grade);
}

void FormVetorObjeto::Preencher(const Ogre::Vector3& vetor, double tempo, const std::string& nome)
{
    MostrarVetor(vetor, lineEditX, lineEditY, lineEditZ);
    lineEditTempo->setText(QString::number(tempo, 'g', 6));
    DefinirTitulo(nome);
    // Built from the fields after they are filled, so it matches what GerarPropriedades returns
    // until the author edits something.
    ultimasPropriedades = GerarPropriedades();
}

std::string FormVetorObjeto::GerarPropriedades()
{
    return Juntar({{chaveVetor, Vetor(lineEditX, lineEditY, lineEditZ)},
                   {chaveTempo, Real(lineEditTempo->text().toDouble())}});
}

void FormVetorObjeto::Carregar(const std::string& props)
{
    // The window title is handed back as the name, so loading does not change it.
    Preencher(Propriedades::LerVetor(Propriedades::ObterValor(props, chaveVetor)), Valor(props, chaveTempo),
              windowTitle().toLatin1().toStdString());
}
