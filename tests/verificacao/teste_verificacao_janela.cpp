// The lesson check in the window: the list with its way to each problem, the warning after
// saving, and the question before removing a conditional step's answer.
#include "authoring/projeto/formverificacao.h"
#include "base/mensagens.h"
#include "playback/controladorprojeto.h"
#include "project/transicao.h"
#include "scene/cena.h"
#include "scene/objetocena.h"
#include "scene/pivomanipulacao.h"
#include "tests/app/janela_teste.h"

#include <QDir>
#include <QListWidget>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Starts each test from a fresh project with two parts and two steps, the first of them
// conditional with CaixaGrupo.mesh as its answer. Message boxes go to the recorder, which also
// supplies the replies.
class VerificacaoJanela : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes before the pointers are taken, so that they belong to the restarted project.
        RecomecarProjeto();
        cena = Janela()->CenaAtual();
        p = Janela()->Projeto();
        c = p->Controlador();
        // Two parts, and a second step asked for by clicking the box.
        p->AdicionarMeshes({"CaixaGrupo.mesh", "Boneco.mesh"});
        // Goes in at index 1, after the step the project already has. Transition 0 therefore
        // belongs to the first step, "Passo 1".
        p->InserirPassoPainel(1, "Escolher", 10, TransicaoNormal, true, QStringLiteral(":/nada.png"));
        c->Documento().ObterTransicao(0)->DefinirTipo(TransicaoCondicional);
        c->Documento().ObterTransicao(0)->TextoParaObjetos("CaixaGrupo.mesh");
    }
    void Selecionar(const char* nome)
    {
        // Clears the old selection first, so that the remove action works on the named part alone.
        cena->Pivo()->LimparSelecao(true, true);
        cena->Pivo()->Selecionar(cena->ObjetoPorNome(nome), false, true, true);
    }
    Cena* cena = nullptr;
    WidgetProjeto* p = nullptr;
    ControladorProjeto* c = nullptr;
    // A member, so it is in place before the test body acts and starts empty in each test.
    Mensagens::Gravador gravador;
};

TEST_F(VerificacaoJanela, RemoverARespostaPerguntaAntesENomeiaOPasso)
{
    Selecionar("CaixaGrupo.mesh");
    // Replies are button positions and must be queued before the action runs: 1 is the second
    // button, Cancelar, and 0 the first.
    gravador.escolhas << 1;  // Cancelar
    AcaoJanela("actionRemoverObjeto")->trigger();
    ASSERT_EQ(gravador.registros.size(), 1);
    EXPECT_EQ(gravador.registros[0].icone, QMessageBox::Warning);
    EXPECT_TRUE(gravador.registros[0].texto.contains("passo condicional 1 \"Passo 1\"")) << gravador.registros[0].texto.toStdString();
    EXPECT_EQ(gravador.registros[0].textosBotoes, (QStringList{"Remover", "Cancelar"}));
    EXPECT_NE(cena->ObjetoPorNome("CaixaGrupo.mesh"), nullptr) << "kept";
    // Another part: the designed question.
    Selecionar("Boneco.mesh");
    // Boneco.mesh is not the answer of any step, so the ordinary question comes up, without naming
    // a step.
    gravador.escolhas << 0;
    AcaoJanela("actionRemoverObjeto")->trigger();
    ASSERT_EQ(gravador.registros.size(), 2);
    EXPECT_EQ(gravador.registros[1].texto, "Deseja remover os objetos selecionados?");
    EXPECT_EQ(cena->ObjetoPorNome("Boneco.mesh"), nullptr);
    // Confirmed: removed.
    Selecionar("CaixaGrupo.mesh");
    // The same part as at the start, now with Remover chosen: the warning asks but does not
    // forbid.
    gravador.escolhas << 0;
    AcaoJanela("actionRemoverObjeto")->trigger();
    EXPECT_EQ(cena->ObjetoPorNome("CaixaGrupo.mesh"), nullptr);
}

TEST_F(VerificacaoJanela, ListaLevaAoPassoEASalvarAvisa)
{
    // The answer goes: the first step can no longer be answered.
    c->Documento().ObterTransicao(0)->LimparObjetos();
    // No part of the scene has this name, so the check finds exactly one error, at step 1.
    c->Documento().ObterTransicao(0)->TextoParaObjetos("Volante");
    AcaoJanela("actionVerificarLicao")->trigger();
    auto* form = Janela()->findChild<FormVerificacao*>("FormVerificacao");
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    QTreeWidget* lista = form->Lista();
    ASSERT_EQ(lista->topLevelItemCount(), 1);
    EXPECT_EQ(lista->topLevelItem(0)->text(0), "erro");
    EXPECT_EQ(lista->topLevelItem(0)->text(2), "Volante");
    EXPECT_EQ(lista->topLevelItem(0)->text(3), "a resposta do passo condicional não está no projeto");

    // Moves to the second step first; otherwise the jump to the first one would change nothing and
    // prove nothing.
    p->DefinirLinhaAtual(1);
    p->AtivaItem(p->ListaPassos()->item(1));
    ASSERT_EQ(p->ListaPassos()->currentRow(), 1);
    // Sends the list's own signal, as a double click on the problem would.
    emit lista->itemDoubleClicked(lista->topLevelItem(0), 0);
    EXPECT_EQ(p->ListaPassos()->currentRow(), 0) << "went to the step";

    QTemporaryDir dir;
    // The path the save dialog will return, queued before the action asks for it.
    gravador.arquivos << dir.filePath("erros.kzt");
    AcaoJanela("actionSalvarProjetoComo")->trigger();
    ASSERT_TRUE(QFileInfo::exists(dir.filePath("erros.kzt"))) << "saved all the same";
    EXPECT_TRUE(Janela()->statusBar()->currentMessage().contains("A verificação achou 1 erro(s)"))
        << Janela()->statusBar()->currentMessage().toStdString();
    // The error shows in the status bar alone; saving neither fails nor opens a box.
    EXPECT_TRUE(gravador.registros.isEmpty()) << "no box stops the author";
    form->hide();

    // Mended: the list is empty again.
    c->Documento().ObterTransicao(0)->LimparObjetos();
    // Boneco.mesh is in the scene, so the step can be answered again.
    c->Documento().ObterTransicao(0)->TextoParaObjetos("Boneco.mesh");
    AcaoJanela("actionVerificarLicao")->trigger();
    // Reads the list pointer obtained earlier: the second check refills the same form.
    EXPECT_EQ(lista->topLevelItemCount(), 0);
    form->hide();
}

} // namespace
