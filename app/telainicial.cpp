/*
 * Builds the start panel and reports what the user picks through signals; it opens nothing itself.
 * The fixed buttons are made once in the constructor, while Mostrar refreshes what depends on the
 * disk, the demonstration button and the recent list, before sizing and showing the panel. The
 * demonstration and the recent lessons both end in AbrirArquivo with a path. After construction
 * nothing here hides the panel, so that is up to its user.
 */
#include "app/telainicial.h"

#include "app/licoesrecentes.h"

#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Recent lessons the panel lists (the menu keeps all of them).
constexpr int kRecentesMostradas = 5;

QPushButton* Botao(QWidget* pai, const QString& texto, const char* nome)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setMinimumHeight(32);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}
} // namespace

TelaInicial::TelaInicial(QWidget* vista, const QString& demonstracao, bool autoria)
    : QFrame(vista), vista(vista), demonstracao(demonstracao)
{
    // The style sheet below finds the panel by this name; changing only one of them loses the
    // background and border.
    setObjectName(QStringLiteral("telaInicial"));
    // Over a view the engine draws into directly: only a window of its own stays on top.
    setAttribute(Qt::WA_NativeWindow);
    setAutoFillBackground(true);
    setFrameShape(QFrame::StyledPanel);
    setStyleSheet(QStringLiteral("#telaInicial { background: #f4f5f7; border: 1px solid #c4c8cf; border-radius: 6px; }"
                                 "QLabel { color: #1d2430; background: transparent; }"
                                 "QLabel#tituloRecentes { color: #4a5566; }"
                                 "QPushButton { text-align: left; padding: 4px 12px; }"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(8);
    auto* titulo = new QLabel(tr("Nenhuma lição aberta"), this);
    QFont fonte = titulo->font();
    fonte.setPointSizeF(fonte.pointSizeF() * 1.4);
    fonte.setBold(true);
    titulo->setFont(fonte);
    layout->addWidget(titulo);
    layout->addWidget(new QLabel(autoria ? tr("Comece uma lição nova, abra uma que já existe ou veja a de demonstração.")
                                         : tr("Abra uma lição ou veja a de demonstração."),
                                 this));
    layout->addSpacing(6);
    // Without authoring, the two buttons that create content are not made at all, and the text
    // above changes to match.
    if (autoria) {
        QPushButton* nova = Botao(this, tr("Nova lição"), "telaInicialNova");
        connect(nova, &QPushButton::clicked, this, &TelaInicial::NovaLicao);
        layout->addWidget(nova);
        // A lesson starts from the author's own equipment: its model, read from a file.
        QPushButton* importar = Botao(this, tr("Importar modelo 3D…"), "telaInicialImportar");
        connect(importar, &QPushButton::clicked, this, &TelaInicial::ImportarModelo);
        layout->addWidget(importar);
    }
    QPushButton* abrir = Botao(this, tr("Abrir lição…"), "telaInicialAbrir");
    connect(abrir, &QPushButton::clicked, this, &TelaInicial::AbrirLicao);
    layout->addWidget(abrir);
    botaoDemonstracao = Botao(this, tr("Abrir a lição de demonstração"), "telaInicialDemonstracao");
    // `this->` picks the member, which is still there at the click; the bare name would be the
    // constructor's parameter.
    connect(botaoDemonstracao, &QPushButton::clicked, this, [this] { emit AbrirArquivo(this->demonstracao); });
    layout->addWidget(botaoDemonstracao);
    layout->addSpacing(8);
    auto* tituloRecentes = new QLabel(tr("Lições recentes"), this);
    tituloRecentes->setObjectName(QStringLiteral("tituloRecentes"));
    layout->addWidget(tituloRecentes);
    recentes = new QVBoxLayout;
    recentes->setSpacing(4);
    layout->addLayout(recentes);

    vista->installEventFilter(this);
    hide();
}

// The list is filled before the panel is measured, since its height depends on how many lessons
// are listed.
void TelaInicial::Mostrar()
{
    botaoDemonstracao->setEnabled(QFileInfo(demonstracao).isFile());
    PreencherRecentes();
    adjustSize();
    Centralizar();
    show();
    raise();
}

// Old buttons are deleted at once, not deferred, so this must not run inside one of their own
// click handlers.
void TelaInicial::PreencherRecentes()
{
    // takeAt only detaches an item, so the widget and the item are each deleted here; it returns
    // null once the layout is empty.
    while (QLayoutItem* item = recentes->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    int n = 0;
    for (const QString& caminho : LicoesRecentes::Ler()) {
        const QFileInfo info(caminho);
        // Missing files are skipped without being counted: with seven remembered and the second
        // gone, the panel lists 1, 3, 4, 5 and 6.
        if (!info.isFile())
            continue;
        QPushButton* b = Botao(this, info.completeBaseName(), "telaInicialRecente");
        // The button shows only the base name; the full path tells apart lessons of the same name
        // in different folders.
        b->setToolTip(caminho);
        b->setFlat(true);
        connect(b, &QPushButton::clicked, this, [this, caminho] { emit AbrirArquivo(caminho); });
        recentes->addWidget(b);
        if (++n == kRecentesMostradas)
            break;
    }
    if (n == 0) {
        auto* nenhuma = new QLabel(tr("Nenhuma lição recente"), this);
        // Sharing the heading's name gives this label the same colour from the style sheet.
        nenhuma->setObjectName(QStringLiteral("tituloRecentes"));
        recentes->addWidget(nenhuma);
    }
}

// At least 360 wide, but the view's size is applied last and wins. A 300 x 420 hint in an 800 x
// 600 view gives 360 x 420 at (220, 90); in a view 320 wide the panel is 320 wide at x = 0.
void TelaInicial::Centralizar()
{
    const QSize tamanho = sizeHint().expandedTo(QSize(360, 0)).boundedTo(vista->size());
    resize(tamanho);
    move((vista->width() - tamanho.width()) / 2, (vista->height() - tamanho.height()) / 2);
}

bool TelaInicial::eventFilter(QObject* objeto, QEvent* evento)
{
    // While hidden there is nothing to do, as Mostrar centres the panel before showing it.
    if (objeto == vista && evento->type() == QEvent::Resize && isVisible())
        Centralizar();
    return QFrame::eventFilter(objeto, evento);
}
