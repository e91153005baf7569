// Faults a review of the scene found: drags that did not start on an arrow, scales
// through zero, removed objects left selected, picks against the bind pose or stale
// group transforms, group centres, corrected parent names, unreadable meshes.
#include "base/mensagens.h"
#include "tests/scene/cena_teste.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Adds nothing to CenaTeste and takes its scene, pivot, panel and camera as they are. The separate
// class gives these tests a suite name of their own.
class CenaRevisao : public CenaTeste {
protected:
};

TEST_F(CenaRevisao, ArrasteForaDasSetasNaoGiraNemEscala)
{
    // Both operations follow the same path: the press selects the box, and the drag that comes
    // after has no axis to work on, so neither orientation nor scale may change.
    for (int operacao : {2, 3}) {
        ObjetoCena* o = Caixa("A", Ogre::Vector3::ZERO, 4);
        painel->DefinirModoMouse(3);
        painel->DefinirOperacaoPivo(operacao);
        // Pressed on the box, away from the arrows at its centre: it selects, then drags.
        Arrastar(Pixel(Ogre::Vector3(-1.5f, -1.5f, 0)), Pixel(Ogre::Vector3(1.5f, 1.0f, 0)));
        EXPECT_TRUE(pivo->Contem("A"));
        EXPECT_TRUE(o->No()->getOrientation().equals(Ogre::Quaternion::IDENTITY, Ogre::Degree(0.001f)))
            << "operation " << operacao;
        EXPECT_TRUE(o->No()->getScale().positionEquals(Ogre::Vector3(4), 1e-5f)) << "operation " << operacao;
        pivo->LimparSelecao(true, true);
        // The box must go before the next round. Otherwise the second one would be named "A_1",
        // and the check on "A" would look at the wrong object.
        cena->RemoverObjeto("A", false, true);
    }
}

TEST_F(CenaRevisao, EscalaNuncaChegaAZero)
{
    ObjetoCena* o = Caixa("A", Ogre::Vector3::ZERO, 1);
    pivo->Selecionar(o, false, true, true);
    // Each axis gets its own drag, starting at 0.9 so that there is room for a large pull
    // downwards.
    for (const char* eixo : {"X", "Y", "Z"}) {
        pivo->IniciarArraste(eixo);
        pivo->ArrastarEscalar(0.9f, 0.9f, false);
        pivo->ArrastarEscalar(0.0f, 0.0f, false);  // -9 on the dragged axis
        pivo->IniciarArraste("");
    }
    // Left unlimited, the pull would take a scale of 1 to 1 - 9 = -8, which mirrors the object. A
    // scale of exactly 0 would flatten it, and multiplying could never bring it back.
    const Ogre::Vector3 e = o->No()->getScale();
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(e[i], 0.0f) << "axis " << i;
    pivo->IniciarArraste("X");
    // The uniform drag starts from the scales the loop left behind, so the lower limit has to hold
    // again, this time on three axes at once.
    pivo->ArrastarEscalar(0.9f, 0.9f, true);
    pivo->ArrastarEscalar(0.0f, 0.0f, true);
    pivo->IniciarArraste("");
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(o->No()->getScale()[i], 0.0f) << "uniform, axis " << i;
}

TEST_F(CenaRevisao, ArrasteMoveAsPecasTantoQuantoAsSetas)
{
    ObjetoCena* o = Caixa("A", Ogre::Vector3(0, 1, 2), 1);
    pivo->Selecionar(o, false, true, true);
    painel->RenderizarQuadro(0.0f);
    pivo->IniciarArraste("X");
    pivo->ArrastarMover(0.5f, 0.5f);
    pivo->ArrastarMover(0.6f, 0.45f);
    pivo->IniciarArraste("");
    // The point is where the pointer's ray meets the nearer of the arrow's two planes
    // through (0, 1, 2), y = 1 and z = 2; the object moves along X only, exactly as
    // far as that point and as the arrows.
    auto ponto = [&](Ogre::Real nx, Ogre::Real ny) {
        const Ogre::Ray raio = camera->Camera()->getCameraToViewportRay(nx, ny);
        // Starts beyond any real distance, so the first plane that is hit replaces it and the
        // second does so only if it is nearer.
        Ogre::Real t = 1e30f;
        for (const Ogre::Plane& plano : {Ogre::Plane(Ogre::Vector3::UNIT_Y, Ogre::Vector3(0, 1, 2)),
                                         Ogre::Plane(Ogre::Vector3::UNIT_Z, Ogre::Vector3(0, 1, 2))}) {
            // The engine returns a pair of hit flag and distance. The flag must be checked first,
            // since the distance means nothing on a miss.
            const auto [acertou, d] = raio.intersects(plano);
            if (acertou && d < t)
                t = d;
        }
        return raio.getPoint(t).x;
    };
    // Only the difference of the two points counts, so the object does not jump to the pointer
    // when a drag begins.
    const Ogre::Real esperado = ponto(0.6f, 0.45f) - ponto(0.5f, 0.5f);
    // Makes sure the drag is long enough to matter. With an expected value near 0, an object that
    // never moved would pass.
    ASSERT_GT(esperado, 0.5f);
    const Ogre::Vector3 p = o->No()->_getDerivedPosition();
    EXPECT_NEAR(p.x, esperado, 1e-3);
    EXPECT_FLOAT_EQ(p.y, 1.0f);
    EXPECT_FLOAT_EQ(p.z, 2.0f);
    // The arrows started at x = 0 like the box, so equal positions mean that they travelled
    // equally far.
    EXPECT_NEAR(pivo->Seta("X")->No()->getPosition().x, p.x, 1e-3);
}

TEST_F(CenaRevisao, RemovidoSaiDaSelecaoMesmoComPivoOculto)
{
    ObjetoCena* a = Caixa("A", Ogre::Vector3::ZERO);
    ObjetoCena* b = Caixa("B", Ogre::Vector3(5, 0, 0));
    pivo->Selecionar(a, false, true, true);
    pivo->Selecionar(b, false, true, true);
    // Hiding the pivot blocks new selections, but a removal must still reach the list. Otherwise
    // it would keep a pointer to an object that no longer exists.
    pivo->ManterOculto(true);
    ASSERT_TRUE(cena->RemoverObjeto("A", false, true));
    EXPECT_EQ(pivo->Selecao(), std::vector<ObjetoCena*>({b}));
    ASSERT_TRUE(cena->RemoverObjeto("B", false, true));
    EXPECT_TRUE(pivo->Selecao().empty());
    // The pivot's frame work reads its selection: nothing freed is left there.
    painel->RenderizarQuadro(0.0f);
    pivo->ManterOculto(false);
    EXPECT_FALSE(pivo->Visivel());
}

TEST_F(CenaRevisao, EscolheAPoseMostrada)
{
    ObjetoCena* o = cena->AdicionarMesh("Boneco", "Boneco.mesh");
    // The arm stands on (0, 1, 0) and reaches y = 3; "Acenar" at 2 s has turned it
    // 90 degrees about Z, so it lies along -X from x = -1 to -3.
    const Ogre::Vector3 bracoEmPe(0, 2.5f, 0), bracoDeitado(-2.0f, 1.0f, 0);
    // Tried in both places before and after the pose, so a hit can't come from some other part of
    // the mesh.
    EXPECT_EQ(Escolher(bracoEmPe), o);
    EXPECT_EQ(Escolher(bracoDeitado), nullptr);
    o->DefinirPosicaoSkeleton("Acenar", 2.0f);
    EXPECT_EQ(Escolher(bracoEmPe), nullptr) << "the arm is no longer there";
    EXPECT_EQ(Escolher(bracoDeitado), o) << "the arm as it is shown";
    o->DefinirPosicaoSkeleton("Acenar", 1.0f);  // 45 degrees
    EXPECT_EQ(Escolher(bracoDeitado), nullptr);
    // A point 1.5 along the arm from its base at (0, 1, 0): at 45 degrees that is 1.06 to the left
    // and 1.06 up, giving (-1.06, 2.06, 0).
    EXPECT_EQ(Escolher(Ogre::Vector3(-1.06f, 2.06f, 0)), o);
    o->DefinirPosicaoSkeleton("", 0);
    EXPECT_EQ(Escolher(bracoEmPe), o) << "back to the bind pose";
}

TEST_F(CenaRevisao, CentroComGrupoNaSelecao)
{
    ObjetoCena* g = cena->AdicionarGrupo("G", "", "", Ogre::Vector3(10, 0, 0), Ogre::Quaternion::IDENTITY, false);
    // The position is given in world space even with a parent: the child stands at x = 12, not at
    // 10 + 12.
    cena->AdicionarMesh("Filho", "CaixaGrupo.mesh", "G", "", Ogre::Vector3(12, 0, 0));
    ObjetoCena* b = Caixa("B", Ogre::Vector3(20, 0, 0), 1);
    pivo->Selecionar(g, false, true, true);
    pivo->Selecionar(b, false, true, true);
    // The group shows its child at x = 12; the midpoint with B at 20 is 16.
    EXPECT_NEAR(pivo->Centro().x, 16.0f, 1e-3);
    ObjetoCena* vazio = cena->AdicionarGrupo("Vazio", "", "", Ogre::Vector3(0, 0, 4), Ogre::Quaternion::IDENTITY, false);
    pivo->LimparSelecao(true, true);
    pivo->Selecionar(vazio, false, true, true);
    pivo->Selecionar(b, false, true, true);
    // With no children the node at (0, 0, 4) is used, and halfway to (20, 0, 0) is (10, 0, 2).
    EXPECT_TRUE(pivo->Centro().positionEquals(Ogre::Vector3(10, 0, 2), 1e-3f)) << "an empty group counts at its node";
}

TEST_F(CenaRevisao, EscolhaLogoAposOGrupoMover)
{
    ObjetoCena* g = cena->AdicionarGrupo("G", "", "", Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, false);
    ObjetoCena* filho = cena->AdicionarMesh("Filho", "CaixaGrupo.mesh", "G", "", Ogre::Vector3::ZERO);
    ASSERT_EQ(Escolher(Ogre::Vector3::ZERO), filho);
    // Only the group is moved, so the child's world transform has to be worked out again before
    // the pick. A stale one would still be hit at the origin.
    g->Transladar(Ogre::Vector3(6, 0, 0));
    EXPECT_EQ(Escolher(Ogre::Vector3(6, 0, 0)), filho);
    EXPECT_EQ(Escolher(Ogre::Vector3::ZERO), nullptr);
}

TEST_F(CenaRevisao, PaiComNomeInvalidoReuneOsFilhos)
{
    ObjetoCena* a = cena->AdicionarMesh("a", "CaixaGrupo.mesh", "Pe\xE7" "a 1");
    // The second call gives the raw name again, while the group already bears the corrected one.
    // The search must use the corrected form, or every child would get a group of its own.
    ObjetoCena* b = cena->AdicionarMesh("b", "CaixaGrupo.mesh", "Pe\xE7" "a 1");
    ASSERT_NE(a->Pai(), nullptr);
    EXPECT_EQ(a->Pai(), b->Pai());
    EXPECT_EQ(a->Pai()->Nome(), "Pe\xE7" "a_1");
    EXPECT_EQ(cena->ObjetosDoTipo(ObjetoCena::Grupo).size(), 1u);
}

TEST_F(CenaRevisao, MalhaIlegivelComoAusente)
{
    QTemporaryDir dir;
    {
        // The inner block closes the file, so its contents are on disk before the engine opens it.
        QFile f(dir.filePath("Quebrada.mesh"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("isto nao e uma malha do motor");
    }
    Ogre::ResourceGroupManager::getSingleton().addResourceLocation(dir.path().toStdString(), "FileSystem",
                                                                   "General");
    // Loaded twice because the first failure may leave a mesh resource registered under that name.
    // The second attempt must still report the error and use the box.
    for (const char* nome : {"Q1", "Q2"}) {
        Mensagens::Gravador gravador;
        ObjetoCena* o = cena->AdicionarMesh(nome, "Quebrada.mesh");
        ASSERT_NE(o, nullptr);
        ASSERT_EQ(gravador.registros.size(), 1) << nome;
        EXPECT_EQ(gravador.registros[0].titulo, QString::fromUtf8("Erro de nome"));
        EXPECT_EQ(gravador.registros[0].texto,
                  QString::fromUtf8("O arquivo mesh Quebrada.mesh não pôde ser encontrado no conjunto de resursos válido."));
        EXPECT_EQ(o->Entidade()->getMesh()->getName(), "CaixaGrupo.mesh");
        EXPECT_EQ(o->NomeMalha(), "Quebrada.mesh") << "kept for the next save";
    }
    EXPECT_EQ(Escolher(Ogre::Vector3::ZERO)->NomeMalha(), "Quebrada.mesh") << "the stand-in is picked";
    // The resource manager is shared by the whole process, so the folder is taken out before
    // QTemporaryDir deletes it at the end of the test.
    Ogre::ResourceGroupManager::getSingleton().removeResourceLocation(dir.path().toStdString(), "General");
}

} // namespace
