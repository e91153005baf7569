// The main window in the authoring mode, checked against the designed action table.
#include "base/mensagens.h"
#include "scene/objetocena.h"
#include "scene/cena.h"
#include "scene/painelogreqt.h"
#include "scene/pivomanipulacao.h"
#include "tests/app/janela_teste.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QImage>
#include <QMenuBar>
#include <QSet>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Holds the authoring-mode window to a fixed table of actions, menus, toolbars and docks, then
// drives its behaviour. Each table row gives the expected state of one action, which the tests
// fetch by object name from the live window; LugaresNaAutoria adds placements the table leaves
// out, and LugaresReais reads the real ones back. Other tests trigger actions, send close events
// and key presses, and watch flags, counters or recorded messages. They work on the window that
// Janela() returns, so several of them finish by putting back the mode, enabled state, title or
// style they changed.
struct LinhaAcao {
    const char* nome;
    const char* texto;
    const char* atalho;
    // An empty value means the action must have no icon at all. The word "estilo" means it must
    // have one, but there is no resource path to load and inspect.
    const char* icone;
    // The letters are looked up one by one, so they combine freely: "ckd" is a checkable action
    // that is checked and disabled, and an empty string is a plain enabled one.
    const char* estado;     // "c" checkable, "k" checked, "d" disabled
    // These are object names of menus and toolbars. They are compared as a set, so their order in
    // the string has no effect.
    const char* lugares;    // where it is placed, blank-separated; empty: not placed
    // When this is empty the tooltip is not compared, so a row can leave it out without claiming
    // the action has none.
    const char* dica;
};

// The designed table of actions.
const LinhaAcao kTabela[] = {
    {"actionAdicionarMesh", "Adicionar peça", "Ins", ":/MediaQt/icon_kzt_0039.png", "", "menuArquivo toolBarObjetos", ""},
    {"actionMarcadorCamera", "Marcador camera", "Ctrl+1", ":/MediaQt/icon_kzt_0006.png", "", "toolBarAnimacaoProjeto", ""},
    {"actionPlayPause", "Play/Pause", "Space", ":/MediaQt/icon_kzt_0035.png", "", "menuNavegacao toolBarReproducao", ""},
    {"actionAdicionarPasso", "Adicionar passo", "", ":/MediaQt/icon_kzt_0027.png", "", "toolBarManipulacaoProjeto", ""},
    {"actionSalvarEstadoInicial", "Salvar estado como inicial", "", ":/MediaQt/icon_kzt_0030.png", "", "toolBarManipulacaoProjeto", ""},
    {"actionPivoMover", "Mover", "M", ":/MediaQt/icon_kzt_0003.png", "c", "menuNavegacao toolBarManipulacao", ""},
    {"actionPivoRotacionar", "Rotacionar", "R", ":/MediaQt/icon_kzt_0019.png", "c", "menuNavegacao toolBarManipulacao", ""},
    {"actionPivoEscalar", "Escalar", "E", ":/MediaQt/icon_kzt_0020.png", "c", "menuNavegacao toolBarManipulacao", ""},
    {"actionSalvarImagem", "Salvar imagem", "Ctrl+I", ":/MediaQt/icon_kzt_0023.png", "", "menuFerramentas", ""},
    {"actionMarcadorTranslacaoObjeto", "Marcador translação objeto", "Ctrl+2", ":/MediaQt/icon_kzt_0005.png", "d", "toolBarAnimacaoProjeto", ""},
    {"actionMarcadorRotacaoObjeto", "Marcador de rotação de objeto", "Ctrl+3", ":/MediaQt/icon_kzt_0007.png", "d", "toolBarAnimacaoProjeto", ""},
    {"actionRemoverMarcador", "Remover marcador", "Ctrl+Del", ":/MediaQt/icon_kzt_0004.png", "d", "toolBarAnimacaoProjeto", ""},
    {"actionRemoverPasso", "Remover passo", "", ":/MediaQt/icon_kzt_0028.png", "d", "toolBarManipulacaoProjeto", ""},
    {"actionSalvarProjeto", "Salvar projeto", "Ctrl+S", ":/MediaQt/icon_kzt_0047.png", "", "menuArquivo toolBarArquivo", ""},
    {"actionAbrirProjeto", "Abrir projeto", "Ctrl+A", ":/MediaQt/icon_kzt_0050.png", "", "menuArquivo toolBarArquivo", ""},
    {"actionMarcadorEscalaObjeto", "Marcador escala objeto", "Ctrl+4", ":/MediaQt/icon_kzt_0008.png", "d", "toolBarAnimacaoProjeto", ""},
    {"actionColarPasso", "Colar Passo", "", ":/MediaQt/icon_kzt_0029.png", "d", "toolBarManipulacaoProjeto", ""},
    {"actionInverterPasso", "Inverter passo", "", ":/MediaQt/icon_kzt_0033.png", "d", "toolBarManipulacaoProjeto", ""},
    {"actionPlayPauseSemCamera", "Play/Pause sem camera", "Ctrl+Space", ":/MediaQt/icon_kzt_0036.png", "", "menuNavegacao toolBarReproducao", ""},
    {"actionAdicionarAgrupador", "Adicionar agrupador", "", ":/MediaQt/icon_kzt_0045.png", "", "menuArquivo toolBarObjetos", ""},
    {"actionAdicionarParticula", "Adicionar partícula", "", ":/MediaQt/icon_kzt_0042.png", "", "menuArquivo toolBarObjetos", ""},
    {"actionRemoverObjeto", "Remover objeto", "Del", ":/MediaQt/icon_kzt_0041.png", "", "menuArquivo toolBarObjetos", ""},
    {"actionAdicionarListaObjetos", "Adicionar lista de objetos", "Ctrl+Ins", ":/MediaQt/icon_kzt_0053.png", "", "menuArquivo toolBarArquivo", ""},
    {"actionMarcadorTransparenciaObjeto", "Marcador transparência de objeto", "Ctrl+5", ":/MediaQt/icon_kzt_0015.png", "d", "toolBarAnimacaoProjeto", ""},
    {"actionMarcadorContornoObjeto", "Marcador contorno de objeto", "Ctrl+7", ":/MediaQt/icon_kzt_0018.png", "d", "toolBarAnimacaoProjeto", ""},
    {"actionMarcadorPopupOgre", "Marcador painel textual da cena", "Ctrl+9", ":/MediaQt/icon_kzt_0011.png", "", "toolBarAnimacaoProjeto", ""},
    {"actionMarcadorSkeletonObjeto", "Marcador skeleton objeto", "Ctrl+6", ":/MediaQt/icon_kzt_0009.png", "d", "toolBarAnimacaoProjeto", ""},
    {"actionUsarCenarioFinalAnterior", "Usar cenário final anterior", "", ":/MediaQt/icon_kzt_0032.png", "d", "toolBarManipulacaoProjeto", ""},
    {"actionMudarCorFundo", "Mudar cor de fundo", "", "", "", "menuConfiguracoes", ""},
    {"actionExibirCeu", "Exibir céu", "", "", "c", "menuConfiguracoes", ""},
    {"actionMarcadorPopupQt", "Marcador painel textual", "Ctrl+8", ":/MediaQt/icon_kzt_0013.png", "", "toolBarAnimacaoProjeto", ""},
    {"actionSalvarProjetoComo", "Salva projeto como...", "Ctrl+Shift+S", ":/MediaQt/icon_kzt_0048.png", "", "menuArquivo toolBarArquivo", ""},
    {"actionConfigVelocidadeCamera", "Velocidade da câmera", "", "", "", "menuConfiguracoes", ""},
    {"actionPropagarEstado", "Propagar estado", "", "", "", "", ""},
    {"actionImprimir", "Imprimir", "Ctrl+P", ":/MediaQt/icon_kzt_0058.png", "", "menuFerramentas", ""},
    {"actionAndar", "Andar", "A", ":/MediaQt/icon_kzt_0025.png", "ck", "menuNavegacao toolBarManipulacao", ""},
    {"actionAproximarCamera", "AproximarCamera", "Z", ":/MediaQt/icon_kzt_0021.png", "", "menuNavegacao toolBarManipulacao", ""},
    {"actionExibirPopupQt", "Exibir painéis explicativos", "", "", "ckd", "", ""},
    {"actionSair", "Sair", "", ":/MediaQt/icon_kzt_0057.png", "", "menuArquivo toolBarArquivo", ""},
    {"actionNovoProjeto", "Novo projeto", "Ctrl+N", ":/MediaQt/icon_kzt_0046.png", "", "menuArquivo toolBarArquivo", ""},
    {"actionAtualizarCarregamento", "Atualizar ambiente 3D durante carregamento.", "", "", "c", "menuExibir", ""},
    {"actionExibirGuias", "Grade e eixos", "", "", "ck", "menuExibir", ""},
    {"actionVerificarLicao", "Verificar lição", "", "", "", "menuFerramentas", ""},
    {"actionExportarPacote", "Exportar pacote da lição...", "", "", "", "menuArquivo", ""},
    // Its icon is drawn: the part's with an arrow coming in.
    {"actionImportarModelo", "Importar modelo 3D...", "", "estilo", "", "menuArquivo toolBarObjetos",
     "Importar modelo 3D (glTF, OBJ, FBX, STL, COLLADA...)"},
    {"actionAutosalvamento", "Salvamento automático...", "", "", "", "menuConfiguracoes", ""},
    {"actionIdioma", "Idioma...", "", "", "", "menuConfiguracoes", ""},
    {"actionNotaMinima", "Nota mínima...", "", "", "", "menuConfiguracoes", ""},
    // The learner's side; "estilo": the toolkit's own icon.
    {"actionModoAula", "Modo aula", "F5", "estilo", "c", "menuExibir",
     "Modo aula: a lição para o aluno, sem as ferramentas de autoria (F5)"},
    {"actionTelaCheia", "Tela cheia", "F11", "estilo", "c", "menuExibir", ""},
    {"actionPassoAnterior", "Passo anterior", "PgUp", "estilo", "", "menuNavegacao", ""},
    {"actionPassoSeguinte", "Próximo passo", "PgDown", "estilo", "", "menuNavegacao", ""},
    {"actionGuiado", "Guiado", "", "", "ck", "menuModoVisualizacao", ""},
    {"actionAutomatico", "Automático", "", "", "c", "menuModoVisualizacao", ""},
    {"actionLivre", "Livre", "", "", "c", "menuModoVisualizacao", ""},
    {"actionSalvarRelatorioAvaliacao", "Salvar relatório de avaliação", "", "", "", "menuFerramentas", ""},
    {"actionEditarMarcador", "Editar Marcador", "Ctrl+Ins", ":/MediaQt/icon_kzt_0060.png", "d", "toolBarAnimacaoProjeto", ""},
    {"actionRetirarSelecaoObjetos", "Retirar seleção dos objetos", "", "", "", "menuNavegacao", ""},
    // Nothing to undo or redo in a new project.
    {"actionDesfazer", "Desfazer", "Ctrl+Z", ":/MediaQt/kzt_desfazer.png", "d", "toolBarUndoRedo menuEditar", "Desfazer - Ctrl+Z"},
    {"actionRefazer", "Refazer", "Ctrl+Y", ":/MediaQt/kzt_refazer.png", "d", "toolBarUndoRedo menuEditar", "Refazer - Ctrl+Y"},
    {"actionMarcadorSomNarracao", "Marcador  Narração", "", ":/MediaQt/icon_kzt_0065.png", "", "toolBarAnimacaoProjeto", ""},
    {"actionMarcadorSomObjeto", "Marcador Som de Objeto", "", ":/MediaQt/icon_kzt_0064.png", "d", "toolBarAnimacaoProjeto", ""},
    {"actionGravaVideo", "Gravar Video", "", ":/MediaQt/icon_kzt_0067.png", "c", "toolBarReproducao", ""},
    {"actionBancoDados", "Conectar Banco de Dados", "", ":/MediaQt/icon_kzt_0066.png", "", "", ""},
    {"actionPlayProgramado", "Play Programado", "", ":/MediaQt/icon_kzt_0068.png", "", "toolBarReproducao", ""},
    {"actionConfigVideo", "Configuração da gravação de video", "", "", "", "menuConfiguracoes", ""},
    {"actionSomAmbiente", "Som Ambiente", "", "", "", "menuConfiguracoes", ""},
    {"actionEditarDescricaoPeca", "E&ditar descrição da peça...", "Ctrl+D", ":/MediaQt/icon_kzt_0063.png", "", "menuFerramentas", ""},
    {"actionRoteiro", "Roteiro", "", ":/MediaQt/icon_kzt_0070.png", "", "menuAjuda", "Roteiro do experimento"},
    {"actionReferencialTeorico", "Referencial Teórico", "", ":/MediaQt/icon_kzt_0069.png", "", "menuAjuda", ""},
    {"actionSelecionarAplicativoAbrirPDF", "Selecionar aplicativo para abrir PDF", "", "", "", "menuConfiguracoes", ""},
    {"actionManualUsuario", "Manual do Usuário", "", ":/MediaQt/icon_kzt_0071.png", "", "menuAjuda", ""},
};

// Where the authoring layout adds actions beyond the table.
QSet<QString> LugaresNaAutoria(const LinhaAcao& l)
{
    // Skipping empty parts matters for rows with no place: splitting "" would otherwise yield one
    // empty name, and the set would not equal the empty set that LugaresReais returns for an
    // unplaced action.
    QSet<QString> lugares;
    for (const QString& s : QString::fromUtf8(l.lugares).split(' ', Qt::SkipEmptyParts))
        lugares.insert(s);
    const QString nome = QString::fromLatin1(l.nome);
    // This action gains a toolbar on top of its row: "menuFerramentas" becomes the set
    // menuFerramentas and toolBarAnimacaoProjeto.
    if (nome == "actionEditarDescricaoPeca")
        lugares.insert("toolBarAnimacaoProjeto");
    if (nome == "actionRoteiro" || nome == "actionReferencialTeorico" || nome == "actionManualUsuario")
        lugares.insert("toolBarAjuda");
    // The player layout's bar, built once and shown only in it.
    static const QSet<QString> aula = {"actionAbrirProjeto", "actionPassoAnterior", "actionPlayPause",
                                       "actionPassoSeguinte", "actionGuiado", "actionAutomatico", "actionLivre",
                                       "actionSalvarRelatorioAvaliacao", "actionTelaCheia", "actionModoAula"};
    // A hidden bar still counts, because LugaresReais looks at ownership of actions and not at
    // visibility. actionGuiado is therefore expected in both menuModoVisualizacao and toolBarAula.
    if (aula.contains(nome))
        lugares.insert("toolBarAula");
    return lugares;
}

// Finds the places of an action by asking every menu and toolbar under the window whether it lists
// that action. The search is recursive, so submenus are covered as well. A menu or toolbar without
// an object name would add an empty string, which no expected set contains, and so would show up
// as a mismatch.
QSet<QString> LugaresReais(QAction* a)
{
    QSet<QString> lugares;
    for (QMenu* m : Janela()->findChildren<QMenu*>())
        if (m->actions().contains(a))
            lugares.insert(m->objectName());
    for (QToolBar* t : Janela()->findChildren<QToolBar*>())
        if (t->actions().contains(a))
            lugares.insert(t->objectName());
    return lugares;
}

// A real icon: loads and has more than a couple of colours.
bool IconeDesenhado(const QString& caminho)
{
    // A missing resource and one that cannot be decoded both give a null image, so either makes
    // the check fail.
    QImage img(caminho);
    if (img.isNull())
        return false;
    QSet<QRgb> cores;
    // Reading every second pixel in both directions looks at about a quarter of the image, 400
    // samples for a 40 by 40 icon, which is enough to count colours. Alpha is part of the value,
    // so two opacities of one colour count as two.
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2)
            cores.insert(img.pixel(x, y));
    // At least nine distinct values are needed; a blank or flat placeholder picture stays below
    // that.
    return cores.size() > 8;
}

// The count catches actions the table does not know, and the loop catches table rows that the
// window lacks or sets up differently. Both halves are needed: the loop alone would pass with an
// extra action in the window. A new action therefore needs a row here as well as its place in the
// window.
TEST(Acoes, ConformeATabela)
{
    int comNome = 0;
    // Only object names that start with "action" are counted, so separators and other unnamed
    // actions do not disturb the total.
    for (QAction* a : Janela()->findChildren<QAction*>())
        if (a->objectName().startsWith("action"))
            ++comNome;
    EXPECT_EQ(comNome, int(std::size(kTabela)));

    for (const LinhaAcao& l : kTabela) {
        // Adds the action's name to any failure below, since the expectations themselves are the
        // same for each row.
        SCOPED_TRACE(l.nome);
        QAction* a = AcaoJanela(l.nome);
        // The assertion returns from the whole test, so the rows after a missing action are not
        // checked in that run. Without it the next line would use a null pointer.
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QString::fromUtf8(l.texto));
        // An empty shortcut text builds an empty key sequence, which equals that of an action with
        // no shortcut. Rows without one are thus checked too, not skipped.
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(l.atalho)));
        const QString estado = QString::fromLatin1(l.estado);
        EXPECT_EQ(a->isCheckable(), estado.contains('c'));
        EXPECT_EQ(a->isChecked(), estado.contains('k'));
        EXPECT_EQ(a->isEnabled(), !estado.contains('d'));
        if (*l.dica)
            EXPECT_EQ(a->toolTip(), QString::fromUtf8(l.dica));
        // Comparing the whole sets fails on an extra place as well as on a missing one.
        EXPECT_EQ(LugaresReais(a), LugaresNaAutoria(l));
        if (QByteArray(l.icone) == "estilo") {
            EXPECT_FALSE(a->icon().isNull());
        } else if (*l.icone) {
            EXPECT_FALSE(a->icon().isNull());
            // The picture is judged by loading the resource path from the row, while the action's
            // own icon is only required to be present.
            EXPECT_TRUE(IconeDesenhado(QString::fromLatin1(l.icone)));
        } else {
            EXPECT_TRUE(a->icon().isNull());
        }
    }
}

// Compares decoded pixels, not resource names, so one picture stored under two names is found. The
// set keeps the pixels of the rows already seen, and a failure names the later row of the pair.
TEST(Acoes, IconesDistintos)
{
    QSet<QByteArray> vistos;
    for (const LinhaAcao& l : kTabela) {
        // Rows without a path must be skipped: they would load as null images with zero bytes, and
        // the second of them would be reported as a duplicate of the first.
        if (!*l.icone || QByteArray(l.icone) == "estilo")
            continue;
        QImage img(QString::fromLatin1(l.icone));
        // The byte array copies the pixels, so the entry in the set stays valid after this row's
        // image is destroyed.
        const QByteArray bytes(reinterpret_cast<const char*>(img.constBits()), int(img.sizeInBytes()));
        EXPECT_FALSE(vistos.contains(bytes)) << l.nome << " looks like another action's icon";
        vistos.insert(bytes);
    }
}

// Checks order, which the set comparison in ConformeATabela cannot see. The menu bar comes first,
// then the content of each menu, then the two menus that show and hide toolbars and docks.
TEST(Menus, OrdemEConteudo)
{
    QStringList barra;
    // Joining object name and title puts both into one comparison. Each entry of the menu bar is
    // taken to open a menu, as its menu pointer is used directly.
    for (QAction* a : Janela()->menuBar()->actions())
        barra << a->menu()->objectName() + ":" + a->menu()->title();
    EXPECT_EQ(barra, QStringList({"menuArquivo:Arquivo", "menuEditar:Editar", QString::fromUtf8("menuNavegacao:Navegação"),
                                  "menuFerramentas:Ferramentas", "menuExibir:Exibir",
                                  QString::fromUtf8("menuConfiguracoes:Configurações"), "menuAjuda:Ajuda"}));

    // Submenus are listed by their object name at their position among the actions, so moving
    // menuModoVisualizacao within menuConfiguracoes fails as surely as moving an action. The
    // content of that submenu has its own row.
    const std::pair<const char*, QStringList> menus[] = {
        {"menuArquivo", {"actionAdicionarMesh", "actionAdicionarAgrupador", "actionAdicionarParticula",
                         "actionImportarModelo", "actionRemoverObjeto", "-", "actionNovoProjeto", "actionAdicionarListaObjetos",
                         "actionAbrirProjeto", "menuAbrirRecente", "actionSalvarProjeto", "actionSalvarProjetoComo",
                         "actionExportarPacote", "actionSair"}},
        {"menuEditar", {"actionDesfazer", "actionRefazer"}},
        {"menuNavegacao", {"actionPlayPause", "actionPlayPauseSemCamera", "actionPassoAnterior",
                           "actionPassoSeguinte", "-", "actionAndar", "actionPivoMover",
                           "actionPivoRotacionar", "actionPivoEscalar", "actionAproximarCamera", "-",
                           "actionRetirarSelecaoObjetos"}},
        {"menuFerramentas", {"actionSalvarImagem", "actionImprimir", "actionSalvarRelatorioAvaliacao", "-",
                             "actionEditarDescricaoPeca", "-", "actionVerificarLicao"}},
        {"menuExibir", {"actionAtualizarCarregamento", "actionExibirGuias", "actionModoAula", "actionTelaCheia",
                        "menuExibirToolBar", "menuExibirJanelas"}},
        {"menuConfiguracoes", {"actionMudarCorFundo", "actionExibirCeu", "actionSomAmbiente",
                               "actionConfigVelocidadeCamera", "actionConfigVideo", "menuModoVisualizacao",
                               "actionSelecionarAplicativoAbrirPDF", "-", "actionAutosalvamento", "actionIdioma", "actionNotaMinima"}},
        {"menuModoVisualizacao", {"actionGuiado", "actionAutomatico", "actionLivre"}},
        {"menuAjuda", {"actionRoteiro", "actionReferencialTeorico", "actionManualUsuario"}},
    };
    for (const auto& [nome, esperado] : menus)
        EXPECT_EQ(NomesAcoes(Filho<QMenu>(nome)), esperado) << nome;
    EXPECT_EQ(Filho<QMenu>("menuExibirToolBar")->title(), "Barra de ferramentas");
    EXPECT_EQ(Filho<QMenu>("menuExibirJanelas")->title(), "Janelas");
    EXPECT_EQ(Filho<QMenu>("menuModoVisualizacao")->title(), QString::fromUtf8("Modo de visualização"));

    // The entries are compared by pointer with the toggle actions that Qt keeps for each toolbar
    // and dock. An action of the window's own with the same text would not pass. toolBarAjuda and
    // toolBarAula are not in the list, so the menu must not offer them.
    QList<QAction*> barras, docas;
    for (const char* n : {"toolBarArquivo", "toolBarObjetos", "toolBarAnimacaoProjeto", "toolBarManipulacao",
                          "toolBarReproducao", "toolBarManipulacaoProjeto", "toolBarUndoRedo"})
        barras << Filho<QToolBar>(n)->toggleViewAction();
    for (const char* n : {"dockWidgetProjeto", "dockWidgetLinhaTempo", "dockWidgetConfiguracaoPasso",
                          "dockWidgetManipulacao", "dockWidgetPainelObjetos"})
        docas << Filho<QDockWidget>(n)->toggleViewAction();
    EXPECT_EQ(Filho<QMenu>("menuExibirToolBar")->actions(), barras);
    EXPECT_EQ(Filho<QMenu>("menuExibirJanelas")->actions(), docas);
}

// Visible top toolbars, one list per line, left to right.
QList<QStringList> LinhasDeBarras()
{
    // The outer key is the vertical position and the inner key the horizontal one. QMap iterates
    // in ascending key order, which gives lines from top to bottom and bars from left to right
    // without a sort. Bars at (0,30), (200,30) and (0,76) come back as a list of two and a list of
    // one. Bars belong to one line only if their y is exactly equal.
    QMap<int, QMap<int, QString>> linhas;
    // The visibility test keeps out bars that exist in the window but are not shown, such as
    // toolBarAula in this mode.
    for (QToolBar* t : Janela()->findChildren<QToolBar*>())
        if (t->isVisible() && Janela()->toolBarArea(t) == Qt::TopToolBarArea)
            linhas[t->y()][t->x()] = t->objectName();
    QList<QStringList> resultado;
    for (const auto& linha : linhas)
        resultado << QStringList(linha.values());
    return resultado;
}

// The expected lines depend on real geometry, so the window must be shown and laid out, and wide
// enough for five bars to fit in the first line.
TEST(Layout, BarrasDaAutoria)
{
    EXPECT_EQ(LinhasDeBarras(), QList<QStringList>({
                                    {"toolBarArquivo", "toolBarUndoRedo", "toolBarObjetos", "toolBarReproducao",
                                     "toolBarManipulacao"},
                                    {"toolBarAnimacaoProjeto", "toolBarManipulacaoProjeto", "toolBarAjuda"},
                                }));
    const std::pair<const char*, const char*> titulos[] = {
        {"toolBarAnimacaoProjeto", "Animações"}, {"toolBarManipulacao", "Manipulação"},
        {"toolBarManipulacaoProjeto", "Projeto"}, {"toolBarReproducao", "Reprodução"},
        {"toolBarObjetos", "Objetos"},           {"toolBarArquivo", "Arquivo"},
        {"toolBarUndoRedo", "toolBar"},          {"toolBarAjuda", "toolBar"},
    };
    // The icon size is checked on each bar because it affects the bar's width and height, and with
    // them the lines compared above.
    for (const auto& [nome, titulo] : titulos) {
        QToolBar* t = Filho<QToolBar>(nome);
        EXPECT_EQ(t->windowTitle(), QString::fromUtf8(titulo));
        EXPECT_EQ(t->iconSize(), QSize(40, 40));
    }
    EXPECT_EQ(NomesAcoes(Filho<QToolBar>("toolBarArquivo")),
              QStringList({"actionNovoProjeto", "actionAbrirProjeto", "actionSalvarProjeto",
                           "actionSalvarProjetoComo", "actionAdicionarListaObjetos", "actionSair"}));
    EXPECT_EQ(NomesAcoes(Filho<QToolBar>("toolBarReproducao")),
              QStringList({"actionPlayPause", "actionPlayProgramado", "actionPlayPauseSemCamera", "actionGravaVideo"}));
    // Only the last position is checked here: LugaresNaAutoria expects this action on the bar but
    // says nothing about where it stands.
    EXPECT_EQ(NomesAcoes(Filho<QToolBar>("toolBarAnimacaoProjeto")).last(), "actionEditarDescricaoPeca");
    EXPECT_EQ(NomesAcoes(Filho<QToolBar>("toolBarAjuda")),
              QStringList({"actionRoteiro", "actionReferencialTeorico", "actionManualUsuario"}));
}

// Separates where a dock is now from where the user may drag it. dockWidgetManipulacao, for
// instance, starts at the bottom and may move only to the top, while dockWidgetConfiguracaoPasso
// may go to any side. The sizes and features that apply to single docks follow after the loop.
TEST(Layout, DocasDaAutoria)
{
    struct Doca {
        const char* nome;
        const char* titulo;
        Qt::DockWidgetArea area;
        Qt::DockWidgetAreas permitidas;
    };
    const Doca docas[] = {
        {"dockWidgetPainelObjetos", "Árvore de objetos", Qt::LeftDockWidgetArea,
         Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea},
        {"dockWidgetLinhaTempo", "Linha do tempo", Qt::TopDockWidgetArea,
         Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea},
        {"dockWidgetManipulacao", "Configuração da cena", Qt::BottomDockWidgetArea,
         Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea},
        {"dockWidgetConfiguracaoPasso", "Configuração do passo", Qt::RightDockWidgetArea, Qt::AllDockWidgetAreas},
        {"dockWidgetProjeto", "Lista de passos", Qt::RightDockWidgetArea,
         Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea},
    };
    for (const Doca& d : docas) {
        SCOPED_TRACE(d.nome);
        QDockWidget* w = Filho<QDockWidget>(d.nome);
        // Stops before the pointer is used; the scoped trace tells which dock was not found.
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(d.titulo));
        EXPECT_EQ(Janela()->dockWidgetArea(w), d.area);
        EXPECT_EQ(w->allowedAreas(), d.permitidas);
        EXPECT_TRUE(w->isVisible());
    }
    QDockWidget* objetos = Filho<QDockWidget>("dockWidgetPainelObjetos");
    EXPECT_EQ(objetos->minimumSize(), QSize(100, 80));
    EXPECT_TRUE(objetos->features().testFlag(QDockWidget::DockWidgetVerticalTitleBar));
    EXPECT_TRUE(objetos->features().testFlag(QDockWidget::DockWidgetClosable));
    EXPECT_EQ(Filho<QDockWidget>("dockWidgetManipulacao")->minimumSize(), QSize(80, 100));
    // This is the height after layout, not a minimum or maximum, so it holds only while the docks
    // sharing the column leave it that space.
    EXPECT_EQ(Filho<QDockWidget>("dockWidgetConfiguracaoPasso")->height(), 200);
    // At most 150 wide, unless its column's titles need more.
    QDockWidget* passos = Filho<QDockWidget>("dockWidgetProjeto");
    EXPECT_EQ(passos->maximumHeight(), 300000);
    // With a minimum width of 120 the limit is 150; with 180 it is 180. A fixed limit of 150 would
    // fall below the minimum in the second case, for example with longer titles in the column.
    EXPECT_EQ(passos->maximumWidth(), std::max(150, passos->minimumWidth()));
}

// Covers settings that are made once for the window. The bare title belongs to a window with no
// named project, which is also the title that the Titulo test ends with.
TEST(Janela, PropriedadesEPaleta)
{
    InterfacePrincipal* j = Janela();
    EXPECT_EQ(j->objectName(), "MainWindow");
    EXPECT_EQ(j->windowTitle(), "Quorvane");
    EXPECT_FALSE(j->windowIcon().isNull());
    EXPECT_FALSE(j->isAnimated());
    EXPECT_FALSE(j->isDockNestingEnabled());
    // The cast gives both sides of the comparison the same pointer type, and the addresses are
    // then compared as QWidget pointers.
    EXPECT_EQ(j->centralWidget(), static_cast<QWidget*>(j->Painel()));
    // Giving these corners to the side areas lets the left docks reach the top edge of the dock
    // region and the right docks its bottom edge. Qt's default gives both corners to the top and
    // bottom areas.
    EXPECT_EQ(j->corner(Qt::TopLeftCorner), Qt::LeftDockWidgetArea);
    EXPECT_EQ(j->corner(Qt::BottomRightCorner), Qt::RightDockWidgetArea);
    const QPalette p = j->palette();
    // The highlight differs in each of the three colour groups, so a palette that sets one colour
    // for all of them fails here.
    EXPECT_EQ(p.color(QPalette::Active, QPalette::Highlight), QColor(17, 63, 181));
    EXPECT_EQ(p.color(QPalette::Disabled, QPalette::Highlight), QColor(10, 36, 106));
    EXPECT_EQ(p.color(QPalette::Inactive, QPalette::Highlight), QColor(57, 57, 57));
    EXPECT_EQ(p.color(QPalette::Active, QPalette::HighlightedText), QColor(Qt::white));
    EXPECT_DOUBLE_EQ(j->QuadrosPorSegundo(), 30.0);
    EXPECT_EQ(j->TaxaBits(), 3000);
    // The static accessor must return this same window, not a second one.
    EXPECT_EQ(InterfacePrincipal::Instancia(), j);
}

// Checks that the exclusive groups and the panel stay in step: triggering one action must uncheck
// the previous one and also change the mouse mode that the panel reports.
TEST(Janela, GruposDeAcoes)
{
    QAction* andar = AcaoJanela("actionAndar");
    QActionGroup* manip = andar->actionGroup();
    ASSERT_NE(manip, nullptr);
    EXPECT_TRUE(manip->isExclusive());
    // The toolbar is the group's parent, so Qt destroys the group together with the toolbar.
    EXPECT_EQ(manip->parent(), Filho<QToolBar>("toolBarManipulacao"));
    // A group lists its actions in the order they were added, so this also fixes that order.
    EXPECT_EQ(manip->actions(), QList<QAction*>({andar, AcaoJanela("actionPivoMover"),
                                                 AcaoJanela("actionPivoRotacionar"), AcaoJanela("actionPivoEscalar")}));
    PainelOgreQt* painel = Janela()->Painel();
    EXPECT_EQ(painel->ModoMouse(), 1);
    // trigger() emits the triggered signal as a click does, whereas setChecked() would change the
    // check mark without it. The mode goes from 1 to 3 and the pivot operation becomes 2;
    // actionPivoEscalar then makes the operation 3.
    AcaoJanela("actionPivoRotacionar")->trigger();
    EXPECT_FALSE(andar->isChecked());
    EXPECT_EQ(painel->ModoMouse(), 3);
    EXPECT_EQ(painel->OperacaoPivo(), 2);
    AcaoJanela("actionPivoEscalar")->trigger();
    EXPECT_EQ(painel->OperacaoPivo(), 3);
    // Besides proving the way back to mode 1, this leaves actionAndar checked, as its row in
    // kTabela says.
    andar->trigger();
    EXPECT_EQ(painel->ModoMouse(), 1);

    QActionGroup* modos = AcaoJanela("actionGuiado")->actionGroup();
    ASSERT_NE(modos, nullptr);
    EXPECT_TRUE(modos->isExclusive());
    AcaoJanela("actionLivre")->trigger();
    EXPECT_FALSE(AcaoJanela("actionGuiado")->isChecked());
    // Ends with actionGuiado checked again, which is the state its row in kTabela gives.
    AcaoJanela("actionGuiado")->trigger();
    EXPECT_FALSE(AcaoJanela("actionLivre")->isChecked());
}

// Treats the actions as three groups that switch together: those that need a step, a selected
// object or a selected marker. The table calls the update with explicit values; the calls after it
// let the window collect the values from its own state.
TEST(Janela, AtualizarAcoes)
{
    const QStringList passo = {"actionRemoverPasso", "actionUsarCenarioFinalAnterior", "actionInverterPasso",
                               "actionColarPasso"};
    const QStringList objeto = {"actionMarcadorTranslacaoObjeto", "actionMarcadorEscalaObjeto",
                                "actionMarcadorContornoObjeto", "actionMarcadorRotacaoObjeto",
                                "actionMarcadorSkeletonObjeto", "actionMarcadorTransparenciaObjeto",
                                "actionMarcadorSomObjeto"};
    const QStringList marcador = {"actionRemoverMarcador", "actionEditarMarcador"};
    // Reduces a group to one number by counting its enabled actions: 0 of 4 gives 0, 4 of 4 gives
    // 1, and 2 of 4 gives -1. As no case expects -1, a group that switches only in part fails.
    auto estado = [](const QStringList& nomes) {
        int ligadas = 0;
        for (const QString& n : nomes)
            ligadas += AcaoJanela(n.toLatin1().constData())->isEnabled();
        return ligadas == 0 ? 0 : ligadas == nomes.size() ? 1 : -1;  // -1: mixed
    };

    struct Caso {
        int n, c;
        bool pivo;
        int selecionados;
        bool marcadorSel;
        int passoEsperado, objetoEsperado, marcadorEsperado;  // -2: unchanged from before
    };
    // The order of the rows matters. The fifth passes no pivot and must keep what the fourth left,
    // so its five selected objects do not enable the object actions and the marker actions stay
    // on. The sixth brings the pivot back with nothing selected, and the marker actions go off.
    // Step actions are on only in the rows where c is above zero.
    const Caso casos[] = {
        {2, 0, false, 0, false, 0, 0, 0},   // two steps, first current: step actions stay off
        {2, 1, false, 0, false, 1, 0, 0},   // second step current: on
        {1, 0, true, 1, false, 0, 1, 0},    // an object selected
        {3, 2, true, 0, true, 1, 0, 1},     // a marker selected, no object
        {3, 2, false, 5, false, 1, 0, 1},   // without a pivot object and marker actions are left alone
        {1, 0, true, 0, false, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "n=" << c.n << " c=" << c.c);
        Janela()->AtualizarAcoes(c.n, c.c, c.pivo, c.selecionados, c.marcadorSel);
        EXPECT_EQ(estado(passo), c.passoEsperado);
        EXPECT_EQ(estado(objeto), c.objetoEsperado);
        EXPECT_EQ(estado(marcador), c.marcadorEsperado);
    }
    // The call without arguments must reach the all-off state from the window's own data, before
    // anything is selected in the scene.
    Janela()->AtualizarAcoes();
    EXPECT_EQ(estado(passo), 0);
    EXPECT_EQ(estado(objeto), 0);

    // The window asks the scene's pivot how many objects are selected.
    Cena* cena = Janela()->CenaAtual();
    ObjetoCena* o = cena->AdicionarMesh("Tampa", "CaixaGrupo.mesh");
    // The selection is made through the pivot because the update reads its count from there. One
    // selected object is enough to turn on all seven object actions.
    cena->Pivo()->Selecionar(o, false, true, true);
    Janela()->AtualizarAcoes();
    EXPECT_EQ(estado(objeto), 1);
    // Removing the object must also drop it from the pivot's selection, or the count would stay at
    // one and the actions would remain enabled. The pointer to the object is not used after this.
    cena->RemoverObjeto("Tampa", true, true);
    Janela()->AtualizarAcoes();
    EXPECT_EQ(estado(objeto), 0);
}

// The longer title needs both a name and a path. If either is empty the title falls back to the
// bare program name, and no half-filled form such as a name with a trailing dash appears.
TEST(Janela, Titulo)
{
    Janela()->AtualizarTitulo("Bomba", "/tmp/bomba.kzt");
    EXPECT_EQ(Janela()->windowTitle(), "Quorvane - Bomba - /tmp/bomba.kzt");
    Janela()->AtualizarTitulo("", "/tmp/bomba.kzt");
    EXPECT_EQ(Janela()->windowTitle(), "Quorvane");
    Janela()->AtualizarTitulo("Bomba", "");
    EXPECT_EQ(Janela()->windowTitle(), "Quorvane");
}

// Delivers the close event directly and waits for the handler, so the answer is ready on return. A
// new event starts out accepted; false therefore means that the window's handler refused to close.
bool Fechar()
{
    QCloseEvent e;
    QApplication::sendEvent(Janela(), &e);
    return e.isAccepted();
}

TEST(Janela, PerguntaAoFecharComTrabalhoNaoSalvo)
{
    // Takes the place of the user for message boxes: answers are queued in respostas beforehand,
    // and each box that is asked leaves an entry in registros. An empty registros thus proves that
    // no question came up.
    Mensagens::Gravador gravador;
    Janela()->DefinirProjetoModificado(false);
    EXPECT_TRUE(Fechar());
    EXPECT_TRUE(gravador.registros.isEmpty());

    // A save that clears the modified flag, as the save command does when it succeeds.
    bool salvou = false, salvarFunciona = true;
    // The connection ends when this object is destroyed at the end of the test. It is declared
    // after the two flags and so is destroyed before them, and the lambda cannot run with dangling
    // references.
    QObject contexto;
    QObject::connect(AcaoJanela("actionSalvarProjeto"), &QAction::triggered, &contexto, [&] {
        salvou = true;
        if (salvarFunciona)
            Janela()->DefinirProjetoModificado(false);
    });

    Janela()->DefinirProjetoModificado(true);
    // The two answers serve the two closes in order: Cancel keeps the window open, No lets it
    // close without saving. Exactly two records then show that each close asked once.
    gravador.respostas << QMessageBox::Cancel << QMessageBox::No;
    EXPECT_FALSE(Fechar());
    EXPECT_TRUE(Fechar());
    EXPECT_FALSE(salvou);
    ASSERT_EQ(gravador.registros.size(), 2);
    EXPECT_EQ(gravador.registros[0].icone, QMessageBox::Question);
    EXPECT_EQ(gravador.registros[0].titulo, "Fechar programa");
    EXPECT_EQ(gravador.registros[0].texto, "Deseja salvar o projeto antes de sair?");
    EXPECT_EQ(gravador.registros[0].botoes, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);

    // The save is triggered but the modified flag stays set. The window has to look at the flag
    // after the save, not just at the fact that it ran, to know that closing would lose work.
    salvarFunciona = false;
    gravador.respostas << QMessageBox::Yes;
    EXPECT_FALSE(Fechar()) << "a failed save must keep the window open";
    EXPECT_TRUE(salvou);

    salvarFunciona = true;
    gravador.respostas << QMessageBox::Yes;
    EXPECT_TRUE(Fechar());
    EXPECT_FALSE(Janela()->ProjetoModificado());
    // Shows the window again after the accepted closes, since other checks depend on it being
    // visible.
    Janela()->show();
}

// Two actions share Ctrl+Ins, so which one runs depends on which is enabled. Counters on both show
// the one that fired and also that the other did not.
TEST(Janela, AtalhoCtrlInsSegueAAcaoHabilitada)
{
    // The commands run for real: their file dialogs are answered with a cancel.
    Mensagens::Gravador gravador;
    Janela()->activateWindow();
    // Qt matches window shortcuts only in the active window, so without this wait the key presses
    // could be lost and the counters would stay at zero.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Janela()));
    int lista = 0, editar = 0;
    QObject contexto;
    QObject::connect(AcaoJanela("actionAdicionarListaObjetos"), &QAction::triggered, &contexto, [&] { ++lista; });
    QObject::connect(AcaoJanela("actionEditarMarcador"), &QAction::triggered, &contexto, [&] { ++editar; });

    AcaoJanela("actionEditarMarcador")->setEnabled(false);
    // A disabled action does not take part in shortcut matching, so the key reaches the list
    // action alone: lista goes from 0 to 1.
    QTest::keyClick(Janela(), Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(lista, 1);
    EXPECT_EQ(editar, 0);

    // With both enabled Qt reports the shortcut as ambiguous and triggers neither, so the counters
    // stay at 1 and 0. Code that enables the marker action must disable the other one if the key
    // is to work.
    AcaoJanela("actionEditarMarcador")->setEnabled(true);
    QTest::keyClick(Janela(), Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(lista, 1) << "ambiguous while both are enabled";
    EXPECT_EQ(editar, 0);
    // Returns the action to the disabled state that its row in kTabela gives.
    AcaoJanela("actionEditarMarcador")->setEnabled(false);
}

// A style name that is unknown or empty must be refused with false and leave the current style in
// place, so a bad setting cannot strip the application of its look.
TEST(Estilo, NomeDesconhecidoMantemOPadrao)
{
    const QString antes = QApplication::style()->name();
    EXPECT_FALSE(AplicarEstilo("plastique"));
    EXPECT_FALSE(AplicarEstilo(""));
    EXPECT_EQ(QApplication::style()->name(), antes);
    EXPECT_TRUE(AplicarEstilo("Windows"));
    // Compared in lower case because the style may report its name in different capitals from
    // those it was requested with.
    EXPECT_EQ(QApplication::style()->name().toLower(), "windows");
    // Restores the earlier style, and shows that a name reported by the style itself is accepted
    // back.
    EXPECT_TRUE(AplicarEstilo(antes));
}

} // namespace
