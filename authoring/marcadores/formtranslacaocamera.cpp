/*
 * Builds the form of a camera keyframe and converts its position, target and time to and from a
 * property string. Both ways of filling it end in Preencher, which writes the fields and then
 * keeps the resulting string in ultimasPropriedades. That string stays as it was while the author
 * types, so it tells the state last filled in.
 */
#include "authoring/marcadores/formtranslacaocamera.h"

#include "project/propriedades.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

FormTranslacaoCamera::FormTranslacaoCamera(QWidget* pai) : FormMarcador(pai)
{
    setObjectName(QStringLiteral("FormTranslacaoCamera"));
    setWindowTitle(tr("Dialog"));
    setFixedSize(400, 300);
    auto* grade = new QGridLayout(this);
    // The fields are passed as references to pointers, so the lambda sets the members themselves.
    // Each call takes two grid rows, r for the label and r + 1 for the fields, hence the calls
    // with 0 and 2 and the time on row 4.
    auto linha = [&](int r, const QString& rotulo, QLineEdit*& x, QLineEdit*& y, QLineEdit*& z, const char* nx,
                     const char* ny, const char* nz) {
        grade->addWidget(new QLabel(rotulo, this), r, 0, 1, 3);
        x = NovoCampo(nx);
        y = NovoCampo(ny);
        z = NovoCampo(nz);
        grade->addWidget(x, r + 1, 0);
        grade->addWidget(y, r + 1, 1);
        grade->addWidget(z, r + 1, 2);
    };
    linha(0, tr("Posição"), lineEditX, lineEditY, lineEditZ, "lineEditX", "lineEditY", "lineEditZ");
    linha(2, tr("Olhando para:"), lineEditAlvoX, lineEditAlvoY, lineEditAlvoZ, "lineEditAlvoX", "lineEditAlvoY",
          "lineEditAlvoZ");
    grade->addWidget(new QLabel(tr("Tempo"), this), 4, 0);
    lineEditTempo = NovoCampo("lineEditTempo");
    grade->addWidget(lineEditTempo, 4, 1, 1, 2);
    grade->setRowStretch(5, 1);
    Fechar(grade);
}

void FormTranslacaoCamera::Preencher(const Ogre::Vector3& posicao, const Ogre::Vector3& alvo, double tempo,
                                     const std::string& nome)
{
    MostrarVetor(posicao, lineEditX, lineEditY, lineEditZ);
    MostrarVetor(alvo, lineEditAlvoX, lineEditAlvoY, lineEditAlvoZ);
    // Six significant digits are shown: 123.4567 becomes 123.457.
    lineEditTempo->setText(QString::number(tempo, 'g', 6));
    DefinirTitulo(nome);
    // Taken last and from the fields, so it holds the values as rounded for display, not the
    // arguments.
    ultimasPropriedades = GerarPropriedades();
}

std::string FormTranslacaoCamera::GerarPropriedades()
{
    const std::string tempo = Real(lineEditTempo->text().toDouble());
    // The target's key carries a blank before it, as stored files have it (readers trim keys).
    return Juntar({{"TRANSLACAO_CAMERA", Vetor(lineEditX, lineEditY, lineEditZ)},
                   {" TRANSLACAO_ALVO", Vetor(lineEditAlvoX, lineEditAlvoY, lineEditAlvoZ)},
                   {"TEMPO_TRANSLACAO_CAMERA", tempo},
                   {"TEMPO_TRANSLACAO_ALVO", tempo}});
}

void FormTranslacaoCamera::Carregar(const std::string& props)
{
    // Only the camera's time is read, as the form has one time field. The current title is passed
    // back so that Preencher keeps it.
    Preencher(Propriedades::LerVetor(Propriedades::ObterValor(props, "TRANSLACAO_CAMERA")),
              Propriedades::LerVetor(Propriedades::ObterValor(props, "TRANSLACAO_ALVO")),
              Valor(props, "TEMPO_TRANSLACAO_CAMERA"), windowTitle().toLatin1().toStdString());
}
