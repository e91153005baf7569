/*
 * Adds position, colour, letter size, centring and background to the common popup controls, and
 * writes the text already broken into lines. The letter size sets the editor's font, and
 * TextoDisposto measures with that font and the editor's visible width, so the stored breaks
 * follow what the author sees. GerarPropriedades stores that laid-out text, not the raw one, while
 * loading fills the common fields first and then the ones added here.
 */
#include "authoring/marcadores/formpopupogre.h"

#include "base/mensagens.h"
#include "project/propriedades.h"

#include <OgreStringConverter.h>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <algorithm>

namespace {
// Same order as the entries of comboBoxPosicao; reordering one without the other would change the
// meaning of the index.
const char* const kPosicoes[] = {"ESQUERDA_CIMA", "CENTRO", "ESQUERDA_BAIXO", "DIREITA_CIMA", "DIREITA_BAIXO"};
}

FormPopupOgre::FormPopupOgre(QWidget* pai) : FormPopup("_POPUP_OGRE", pai)
{
    setObjectName(QStringLiteral("FormPopupOgre"));
    int linha = controles->rowCount();
    comboBoxPosicao = new QComboBox(this);
    comboBoxPosicao->setObjectName(QStringLiteral("comboBoxPosicao"));
    comboBoxPosicao->addItems(
        {tr("Esquerda-Topo"), tr("Centro"), tr("Esquerda-Baixo"), tr("Direita-Topo"), tr("Direita-Baixo")});
    pushButtonCor = new QPushButton(tr("Cor"), this);
    pushButtonCor->setObjectName(QStringLiteral("pushButtonCor"));
    spinBoxLetra = new QSpinBox(this);
    spinBoxLetra->setObjectName(QStringLiteral("spinBoxLetra"));
    spinBoxLetra->setRange(1, 300);
    spinBoxLetra->setValue(30);
    checkBoxCentralizar = NovaCaixa("checkBoxCentralizar", tr("Centralizar texto"));
    checkBoxFundo = NovaCaixa("checkBoxFundo", tr("Mostrar fundo"), true);
    // Beside the common column: where, colour and letters.
    auto* lado = new QGridLayout;
    lado->addWidget(new QLabel(tr("Posição"), this), 0, 0);
    lado->addWidget(comboBoxPosicao, 0, 1);
    lado->addWidget(pushButtonCor, 1, 0, 1, 2);
    lado->addWidget(new QLabel(tr("Tamanho da letra"), this), 2, 0);
    lado->addWidget(spinBoxLetra, 2, 1);
    lado->addWidget(checkBoxCentralizar, 3, 0, 1, 2);
    lado->addWidget(checkBoxFundo, 4, 0, 1, 2);
    // The side grid spans the five rows the base has filled, so its own rows do not stretch the
    // left column's.
    controles->addLayout(lado, 0, 2, linha, 1);
    controles->setColumnStretch(1, 1);
    controles->setColumnStretch(2, 1);
    // Paints the button with the initial colour, which needs pushButtonCor to exist.
    DefinirCor(corTexto);
    // The base bound its own slots by name before these widgets existed.
    connect(spinBoxLetra, &QSpinBox::valueChanged, this, &FormPopupOgre::on_spinBoxLetra_valueChanged);
    connect(checkBoxCentralizar, &QCheckBox::stateChanged, this, &FormPopupOgre::on_checkBoxCentralizar_stateChanged);
    connect(pushButtonCor, &QPushButton::clicked, this, &FormPopupOgre::on_pushButtonCor_clicked);
}

const char* FormPopupOgre::ChavePosicao(int indice) { return kPosicoes[indice >= 0 && indice < 5 ? indice : 0]; }

// The key is upper-cased before comparing, so "centro" gives 1; an unknown or empty key falls back
// to 0, the top left.
int FormPopupOgre::IndicePosicao(const std::string& chave)
{
    std::string c = Propriedades::Aparar(chave);
    Ogre::StringUtil::toUpperCase(c);
    for (int i = 0; i < 5; ++i)
        if (c == kPosicoes[i])
            return i;
    return 0;
}

// Keeps the colour that GerarPropriedades writes and shows it as the button's icon. The sample
// leaves alpha out.
void FormPopupOgre::DefinirCor(const Ogre::ColourValue& cor)
{
    corTexto = cor;
    QPixmap amostra(128, 128);
    amostra.fill(QColor::fromRgbF(cor.r, cor.g, cor.b));
    pushButtonCor->setIcon(QIcon(amostra));
}

void FormPopupOgre::on_spinBoxLetra_valueChanged(int valor)
{
    // The editor wraps as the panel will: 30 in the panel is 10 points here.
    textEditTexto->selectAll();
    // The format call resizes the selected text, while the widget font set below is the one
    // TextoDisposto measures with; both must change together. Sizes 1 and 2 divide to 0, which is
    // not a valid point size, hence the minimum of 1.
    textEditTexto->setFontPointSize(std::max(1, valor / 3));
    QFont f = textEditTexto->font();
    f.setPointSize(std::max(1, valor / 3));
    textEditTexto->setFont(f);
}

void FormPopupOgre::on_checkBoxCentralizar_stateChanged(int estado)
{
    // Alignment applies to the paragraphs in the selection, so all the text is selected first.
    textEditTexto->selectAll();
    textEditTexto->setAlignment(estado ? Qt::AlignCenter : Qt::AlignLeft);
}

void FormPopupOgre::on_pushButtonCor_clicked()
{
    const QColor c = Mensagens::Cor(Qt::white, this, tr("Cor"), false);
    // An invalid colour from the dialog leaves the current one in place.
    if (c.isValid())
        DefinirCor(Ogre::ColourValue(float(c.redF()), float(c.greenF()), float(c.blueF()), 1.0f));
}

// Splits the text at the author's own line breaks, then wraps each line greedily to the editor's
// width. Blank lines survive, because an empty remainder counts as fitting and is added as it is.
// With centring on, the lines are then padded with leading spaces.
QString FormPopupOgre::TextoDisposto() const
{
    QString texto = textEditTexto->toPlainText();
    if (texto.isEmpty())
        return texto;
    texto.remove(QStringLiteral("<ql>"));
    const QFontMetrics fm(textEditTexto->font());
    // Where the editor wraps: its visible width less the document's margins.
    const int largura = std::max(1, textEditTexto->viewport()->width() - 2 * int(textEditTexto->document()->documentMargin()));
    QStringList saida;
    for (const QString& linha : texto.split(QLatin1Char('\n'))) {
        QString resto = linha;
        for (;;) {
            // When the loop ends, i is the number of leading characters that fit.
            int i = 0;
            while (i < resto.size() && fm.horizontalAdvance(resto.left(i + 1)) <= largura)
                ++i;
            if (i >= resto.size()) {
                saida << resto;
                break;
            }
            // resto.left(i + 1) is too wide: break after its last space, else where it overflowed.
            const int espaco = int(resto.left(i + 1).lastIndexOf(QLatin1Char(' ')));
            // If five characters of "abc def" fit, the first six hold a space at index 3, so the
            // cut is at 4: "abc " and "def". A word without spaces is cut at i, but at least one
            // character is taken, or a very narrow editor would loop forever.
            const int corte = espaco >= 0 ? espaco + 1 : std::max(1, i);
            saida << resto.left(corte);
            resto = resto.mid(corte);
        }
    }
    if (!checkBoxCentralizar->isChecked())
        return saida.join(QLatin1Char('\n'));
    int maior = 0;
    for (const QString& l : saida)
        maior = std::max(maior, fm.horizontalAdvance(l));
    // The minimum of 1 keeps the division below from being by zero.
    const int espaco = std::max(1, fm.horizontalAdvance(QLatin1Char(' ')));
    // The padding is a quarter of the gap to the widest line, in whole spaces: widths of 200 and
    // 120 with a space of 4 give 80 / 4 / 4 = 5. The widest line gets none.
    for (QString& l : saida)
        l.prepend(QString((maior - fm.horizontalAdvance(l)) / 4 / espaco, QLatin1Char(' ')));
    return saida.join(QLatin1Char('\n'));
}

// On OK, accept has already refused text outside Latin-1 when it calls this, so toLatin1 loses
// nothing there. Position and behaviour are stored as keys, independent of the translated entries.
std::string FormPopupOgre::GerarPropriedades()
{
    return Juntar({{"DELAY_POPUP_OGRE", Real(doubleSpinBoxDelay->value())},
                   {"TEMPO_PERMANENCIA_POPUP_OGRE", Real(doubleSpinBoxTempo->value())},
                   {"TEMPO_TRANSICAO_POPUP_OGRE", Real(doubleSpinBoxTempoTrans->value())},
                   {"TAMANHO_LETRA_POPUP_OGRE", Propriedades::TextoInteiro(spinBoxLetra->value())},
                   {"TEXTO_POPUP_OGRE", TextoDisposto().toLatin1().toStdString()},
                   {"COR_POPUP_OGRE", Propriedades::TextoCor(corTexto)},
                   {"POSICAO_POPUP_OGRE", ChavePosicao(comboBoxPosicao->currentIndex())},
                   {"TRANSICAO_POPUP_OGRE", ChaveComportamento(comboBoxComportamento->currentIndex())},
                   {"FUNDO_POPUP_OGRE", Propriedades::TextoBool(checkBoxFundo->isChecked())},
                   {"EXCLUSIVO_GUIADO", Propriedades::TextoBool(checkBoxExclusivoGuiado->isChecked())}});
}

void FormPopupOgre::Carregar(const std::string& props)
{
    // The text goes in before the letter size, so when the size changes, its slot selects and
    // resizes the loaded text.
    CarregarComuns(props);
    comboBoxPosicao->setCurrentIndex(IndicePosicao(Propriedades::ObterValor(props, "POSICAO_POPUP_OGRE")));
    // The spin box keeps whatever is read within 1 to 300.
    spinBoxLetra->setValue(Propriedades::LerInteiro(Propriedades::ObterValor(props, "TAMANHO_LETRA_POPUP_OGRE")));
    checkBoxFundo->setChecked(Propriedades::LerBool(Propriedades::ObterValor(props, "FUNDO_POPUP_OGRE")));
    const std::string cor = Propriedades::ObterValor(props, "COR_POPUP_OGRE");
    // A marker without a colour keeps the one the dialog last held.
    if (!cor.empty())
        DefinirCor(Propriedades::LerCor(cor));
}
