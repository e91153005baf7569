// A learner's session on the window's controller, without the authoring panel: modes,
// the learner's name before a free run, answers, and what the end of a run tells.
#include "tests/playback/licao_teste.h"

#include "project/transicao.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// Fixture for a lesson of two steps, the first conditional with "Valvula" as its right answer, the
// second plain. Each session callback only bumps a counter or appends to a list below, so a test
// can check what the session reported, how often and in what order.
class Sessao : public LicaoTeste {
protected:
    void SetUp() override
    {
        LicaoTeste::SetUp();
        sessao = std::make_unique<SessaoAluno>(*c, nullptr);
        sessao->DefinirVista(&painel);
        c->DefinirPainel(sessao.get());
        // Stands in for the name dialog: the call is counted, and the returned flag decides
        // whether the learner gave a name or cancelled.
        sessao->DefinirPedirNome([this] {
            ++nomesPedidos;
            return aceitarNome;
        });
        sessao->DefinirMostrarPasso([this](int i) { mostrados.push_back(i); });
        sessao->DefinirAoResponder([this](const std::string& n, bool certo) { respostas.emplace_back(n, certo); });
        sessao->DefinirAoConcluir([this] { ++concluidas; });
        sessao->DefinirAoTerminarGravacao([this] { ++gravacoesTerminadas; });
        Caixa("Valvula", Ogre::Vector3::ZERO, 1);
        Passo(1, TransicaoCondicional);
        Passo(1);
        // Needs the conditional step to exist already, since transition 0 belongs to it. From here
        // "Valvula" is right and a name such as "Bomba" is wrong.
        c->Documento().ObterTransicao(0)->TextoParaObjetos("Valvula");
        c->IrParaPasso(0, true, true, true);
    }
    void TearDown() override
    {
        // Playback stops while the session is still alive, because DefinirPainel was handed its
        // raw pointer. The session then goes before the base fixture takes down what it was built
        // on.
        c->Parar(false);
        sessao.reset();
        LicaoTeste::TearDown();
    }
    Transicao* T0() const { return c->Documento().ObterTransicao(0); }

    std::unique_ptr<SessaoAluno> sessao;
    int nomesPedidos = 0, concluidas = 0, gravacoesTerminadas = 0;
    bool aceitarNome = true;
    std::vector<int> mostrados;
    std::vector<std::pair<std::string, bool>> respostas;
};

TEST_F(Sessao, ModosDecidemComoOPassoTocaEOQueConta)
{
    struct Caso {
        ControladorProjeto::Modo modo;
        bool exclusivos, automatico, conta;
    };
    for (const Caso& k : {Caso{ControladorProjeto::Guiado, true, false, false},
                          Caso{ControladorProjeto::Automatico, true, true, false},
                          Caso{ControladorProjeto::Livre, false, false, true}}) {
        SCOPED_TRACE(int(k.modo));
        sessao->DefinirModo(k.modo);
        EXPECT_EQ(sessao->ModoAtual(), k.modo);
        EXPECT_EQ(sessao->Exclusivos(), k.exclusivos);
        EXPECT_EQ(sessao->AvancoAutomatico(), k.automatico);
        // Read from the controller, not from the session, so this also proves that DefinirModo
        // passes the mode's counting rule on.
        EXPECT_EQ(c->ContarRespostas(), k.conta);
    }
}

TEST_F(Sessao, CorridaLivrePedeONomeEContaAsRespostas)
{
    sessao->DefinirModo(ControladorProjeto::Livre);
    aceitarNome = false;
    EXPECT_FALSE(sessao->TocarPausar(true)) << "the learner cancelled";
    EXPECT_EQ(nomesPedidos, 1);
    EXPECT_EQ(c->EstadoReproducao(), ControladorProjeto::Parado);

    aceitarNome = true;
    // A leftover count makes the reset visible: without it, zero after the start would prove
    // nothing.
    T0()->tentativas = 7;  // an earlier run's
    ASSERT_TRUE(sessao->TocarPausar(true));
    EXPECT_EQ(nomesPedidos, 2);
    EXPECT_EQ(T0()->tentativas, 0) << "a new run counts from zero";
    EXPECT_EQ(c->EstadoReproducao(), ControladorProjeto::Tocando);
    // 12 frames of 0.125 add up to 1.5, enough to pass the end of the first step.
    Quadros(12, 0.125f);  // the conditional step has ended and waits
    ASSERT_TRUE(c->AguardandoResposta());
    // The wrong answer is counted but leaves the step waiting, so the right one can still follow:
    // two attempts, one hit, and the lesson moves to step index 1.
    sessao->Escolher("Bomba");
    sessao->Escolher("Valvula");
    EXPECT_EQ(respostas, (std::vector<std::pair<std::string, bool>>{{"Bomba", false}, {"Valvula", true}}));
    EXPECT_EQ(T0()->tentativas, 2);
    EXPECT_EQ(T0()->acertos, 1);
    EXPECT_EQ(c->Documento().IndicePassoAtual(), 1);
    EXPECT_GE(painel.mostrados, 1) << "the view shows the step the lesson went on to";
    // Pause and play again mid-run: no second name, no new run.
    sessao->TocarPausar(true);
    sessao->TocarPausar(true);
    EXPECT_EQ(nomesPedidos, 2);
    EXPECT_EQ(T0()->tentativas, 2);
}

TEST_F(Sessao, FimDaCorridaAutomaticaEPlayDeNovoVoltaAoComeco)
{
    sessao->DefinirModo(ControladorProjeto::Automatico);
    ASSERT_TRUE(sessao->TocarPausar(true));
    EXPECT_EQ(nomesPedidos, 0) << "only a free run asks";
    // 40 frames of 0.125 make 5, enough for both steps. Nobody answers, so the automatic mode must
    // get past the conditional step by itself.
    Quadros(40, 0.125f);
    EXPECT_TRUE(c->Concluida());
    EXPECT_EQ(concluidas, 1);
    EXPECT_EQ(gravacoesTerminadas, 0) << "told once the frame is over";
    // The end-of-recording notice arrives through the event loop, so it stays at zero until events
    // are processed.
    QCoreApplication::processEvents();
    EXPECT_EQ(gravacoesTerminadas, 1);

    mostrados.clear();
    ASSERT_TRUE(sessao->TocarPausar(true));
    EXPECT_EQ(mostrados, std::vector<int>{0}) << "play at the end plays from the first step";

    // Guided: the end of the run is no recording's.
    c->Parar(false);
    sessao->DefinirModo(ControladorProjeto::Guiado);
    // The end is reported by hand instead of being played. Events are processed again so that a
    // wrongly queued recording notice would have shown up in the count.
    sessao->FimDoUltimoPasso(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(concluidas, 2);
    EXPECT_EQ(gravacoesTerminadas, 1);
}

} // namespace
