// Scene objects, picking and the pivot in the authoring window's scene, with the
// generated meshes.
#include "base/mensagens.h"
#include "scene/noframelistener.h"
#include "scene/objetocena.h"
#include "project/nomexml.h"
#include "scene/cameracena.h"
#include "scene/cena.h"
#include "scene/painelogreqt.h"
#include "scene/pivomanipulacao.h"
#include "tests/app/janela_teste.h"
#include "tests/scene/cena_teste.h"
#include "tests/scene/historico_teste.h"

#include <Ogre.h>
#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {


// Creation makes a name valid first and unique second. The same lookup is then tried by display
// name and by node name, and a removal has to free both the name and the id.
TEST_F(CenaTeste, NomesUnicosValidosEIds)
{
    ObjetoCena* a = Caixa("Tampa", Ogre::Vector3::ZERO);
    ObjetoCena* b = Caixa("Tampa", Ogre::Vector3::ZERO);
    ObjetoCena* c = Caixa("Tampa", Ogre::Vector3::ZERO);
    EXPECT_EQ(a->Nome(), "Tampa");
    EXPECT_EQ(b->Nome(), "Tampa_1");
    EXPECT_EQ(c->Nome(), "Tampa_2");
    // The literal is split because a hex escape swallows every hex digit after it, so the "a"
    // would become part of \xE7. The byte itself is kept and the space turns into an underscore.
    ObjetoCena* d = Caixa("Pe\xE7" "a 1", Ogre::Vector3::ZERO);
    EXPECT_EQ(d->Nome(), "Pe\xE7" "a_1");
    EXPECT_TRUE(NomeXml::Valido(d->Nome()));
    // The node's name is built from the identifier, not from the display name, and the entity
    // shares it. That gives three objects called "Tampa" distinct engine names.
    EXPECT_EQ(a->NomeNo(), "No_" + a->Identificador());
    EXPECT_EQ(a->Entidade()->getName(), a->NomeNo());
    EXPECT_EQ(cena->ObjetoPorNo(b->NomeNo()), b);
    EXPECT_TRUE(cena->ExisteObjeto("Tampa_2"));

    // Copied before the removal, since b is not used again afterwards.
    const std::string idB = b->Identificador();
    ASSERT_TRUE(cena->RemoverObjeto("Tampa_1", true, true));
    EXPECT_FALSE(cena->ExisteObjeto("Tampa_1"));
    EXPECT_EQ(std::to_string(cena->NovoId(0)), idB) << "a freed id is taken again";
    // The recorder starts only here, so the single message it must hold belongs to the failed
    // removal and to nothing earlier.
    Mensagens::Gravador gravador;
    EXPECT_FALSE(cena->RemoverObjeto("Fantasma", true, true));
    ASSERT_EQ(gravador.registros.size(), 1);
    EXPECT_EQ(gravador.registros[0].texto, QString::fromUtf8("Não existe um nó com o nome Fantasma"));
}

TEST_F(CenaTeste, BuscaPorNomeSegueRenomeacoesERemocoes)
{
    ObjetoCena* a = Caixa("Eixo", Ogre::Vector3::ZERO);
    ObjetoCena* b = Caixa("Mancal", Ogre::Vector3::ZERO);
    // A rename has to move the lookup entry: the new name finds the object and the old one finds
    // nothing. The old name can then be given out again without a suffix, as "Eixo" and not
    // "Eixo_1".
    a->DefinirNome("Arvore");
    EXPECT_EQ(cena->ObjetoPorNome("Arvore"), a);
    EXPECT_EQ(cena->ObjetoPorNome("Eixo"), nullptr);
    EXPECT_FALSE(cena->ExisteObjeto("Eixo"));
    EXPECT_EQ(Caixa("Eixo", Ogre::Vector3::ZERO)->Nome(), "Eixo") << "the old name is free again";
    // A name two objects share finds the older one; once it is gone, the other.
    b->DefinirNome("Arvore");
    // Unlike creation, DefinirNome adds no suffix, so both objects really bear the name now and
    // the lookup has to choose.
    EXPECT_EQ(cena->ObjetoPorNome("Arvore"), a);
    // Kept as a copy because a is about to be removed. The node name is what tells the two apart
    // once their display names are equal.
    const std::string noA = a->NomeNo();
    // Removal by name makes the same choice as the lookup and takes a. The checks by node name
    // confirm that it was a that went and that b is still reachable.
    ASSERT_TRUE(cena->RemoverObjeto("Arvore", false, false));
    EXPECT_EQ(cena->ObjetoPorNome("Arvore"), b);
    EXPECT_EQ(cena->ObjetoPorNo(noA), nullptr);
    EXPECT_EQ(cena->ObjetoPorNo(b->NomeNo()), b);
}

// Two objects from one mesh must not share a material, or fading one would fade the other.
TEST_F(CenaTeste, MateriaisProprios)
{
    ObjetoCena* a = cena->AdicionarMesh("A", "SetaX.mesh");
    ObjetoCena* b = cena->AdicionarMesh("B", "SetaX.mesh");
    const Ogre::MaterialPtr ma = a->Entidade()->getSubEntity(0)->getMaterial();
    const Ogre::MaterialPtr mb = b->Entidade()->getSubEntity(0)->getMaterial();
    // The copy is named after the mesh's material and the object's node: for a node No_7 it would
    // be SetaXNo_7_1. The node name is unique, so the material's name is too.
    EXPECT_EQ(ma->getName(), "SetaX" + a->NomeNo() + "_1");
    EXPECT_NE(ma, mb);
    // Transparency runs against alpha: 0 is opaque with alpha 1, and 1 is invisible with alpha 0.
    // At 0.5 the two are equal.
    a->DefinirTransparencia(0.5f);
    EXPECT_FLOAT_EQ(ma->getTechnique(0)->getPass(0)->getDiffuse().a, 0.5f);
    EXPECT_FLOAT_EQ(mb->getTechnique(0)->getPass(0)->getDiffuse().a, 1.0f);
    EXPECT_TRUE(mb->getTechnique(0)->getPass(0)->getDepthWriteEnabled());
    // The shared material must stay opaque as well, because it is the source of the copies and a
    // change there would reach objects added later.
    EXPECT_FLOAT_EQ(Ogre::MaterialManager::getSingleton().getByName("SetaX")->getTechnique(0)->getPass(0)->getDiffuse().a,
                    1.0f);
    EXPECT_NEAR(a->ObterTransparencia(), 0.5f, 1e-6);
    EXPECT_NEAR(b->ObterTransparencia(), 0.0f, 1e-6);
}

TEST_F(CenaTeste, TransparenciaDevolveOEstadoGravado)
{
    ObjetoCena* o = cena->AdicionarMesh("Boneco", "Boneco.mesh");
    Ogre::Pass* p = o->Entidade()->getSubEntity(0)->getMaterial()->getTechnique(0)->getPass(0);
    // The mesh has to start with alpha rejection on. Otherwise the check after the return to
    // opaque could not tell a restored setting from the engine's default.
    ASSERT_EQ(p->getAlphaRejectFunction(), Ogre::CMPF_GREATER_EQUAL);
    // Saved by value before the first fade, since the fade changes this same pass in place.
    const auto origem = p->getSourceBlendFactor(), destino = p->getDestBlendFactor();

    // Full transparency does more than set alpha to 0: the entity is hidden and the collision
    // class changes, which takes the object out of picking. Depth writing and alpha rejection go
    // off as for a partly faded object.
    o->DefinirTransparencia(1.0f);
    EXPECT_FALSE(o->No()->getAttachedObject(0)->isVisible());
    EXPECT_EQ(o->ClasseColisao(), "Invisivel");
    EXPECT_FALSE(p->getDepthWriteEnabled());
    EXPECT_EQ(p->getAlphaRejectFunction(), Ogre::CMPF_ALWAYS_PASS);
    EXPECT_EQ(p->getDestBlendFactor(), Ogre::SBF_ONE_MINUS_SOURCE_ALPHA);

    // Values outside 0 to 1 are dropped, not clamped. The case -0.5 shows it: clamped to 0 it
    // would make the object opaque with alpha 1, but alpha stays 0.
    for (Ogre::Real fora : {1.5f, -0.5f}) {
        o->DefinirTransparencia(fora);
        EXPECT_EQ(o->ClasseColisao(), "Invisivel") << fora << " is ignored";
        EXPECT_FLOAT_EQ(p->getDiffuse().a, 0.0f);
    }

    // Going back to 0 must return the recorded state in full: visibility, class, depth writing,
    // the rejection function with its value, and both blend factors.
    o->DefinirTransparencia(0.0f);
    EXPECT_TRUE(o->Entidade()->isVisible());
    EXPECT_EQ(o->ClasseColisao(), "No");
    EXPECT_TRUE(p->getDepthWriteEnabled());
    EXPECT_EQ(p->getAlphaRejectFunction(), Ogre::CMPF_GREATER_EQUAL);
    EXPECT_EQ(p->getAlphaRejectValue(), 128);
    EXPECT_EQ(p->getSourceBlendFactor(), origem);
    EXPECT_EQ(p->getDestBlendFactor(), destino);
    EXPECT_FLOAT_EQ(p->getDiffuse().a, 1.0f);

    // The group box keeps its own blending when it fades and comes back.
    ObjetoCena* caixa = Caixa("Caixa", Ogre::Vector3::ZERO);
    Ogre::Pass* pc = caixa->Entidade()->getSubEntity(0)->getMaterial()->getTechnique(0)->getPass(0);
    caixa->DefinirTransparencia(0.3f);
    caixa->DefinirTransparencia(0.0f);
    EXPECT_FALSE(pc->getDepthWriteEnabled()) << "recorded off, not reset to on";
    EXPECT_EQ(pc->getSourceBlendFactor(), Ogre::SBF_SOURCE_ALPHA);
}

TEST_F(CenaTeste, InvisivelSaiDaSelecaoENaoEEscolhido)
{
    ObjetoCena* a = Caixa("A", Ogre::Vector3::ZERO);
    // Hitting the box first proves that the aim is right, so the null result later can only come
    // from the box being invisible.
    ASSERT_EQ(Escolher(Ogre::Vector3::ZERO), a);
    pivo->Selecionar(a, false, true, true);
    // Hiding the object has to take it out of the selection by itself, with no call to the pivot
    // here. Otherwise the arrows would keep working on something the user can't see.
    a->DefinirTransparencia(1.0f);
    EXPECT_FALSE(pivo->Contem("A"));
    EXPECT_EQ(Escolher(Ogre::Vector3::ZERO), nullptr);
}

TEST_F(CenaTeste, ContornoPulsaEDevolveAAutoIluminacao)
{
    ObjetoCena* o = cena->AdicionarMesh("Boneco", "Boneco.mesh");
    Ogre::Pass* p = o->Entidade()->getSubEntity(0)->getMaterial()->getTechnique(0)->getPass(0);
    // A copy of the colour before the outline starts, to compare with after the pulse has
    // overwritten it.
    const Ogre::ColourValue original = p->getSelfIllumination();
    o->DefinirContorno(true, 2);
    EXPECT_TRUE(o->Contorno());
    painel->RenderizarQuadro(0.25f);
    // Red starts at 0.15 and grows by one per second, so a frame of 0.25 s gives 0.40. Green stays
    // at 0, which makes the outline pure red.
    EXPECT_NEAR(p->getSelfIllumination().r, 0.15f + 0.25f, 1e-4);
    EXPECT_FLOAT_EQ(p->getSelfIllumination().g, 0.0f);
    painel->RenderizarQuadro(1.0f);  // reaches full red and turns back
    painel->RenderizarQuadro(0.5f);
    // The second frame would take red to 1.40 but stops it at 1 and reverses, so 0.5 s later it is
    // 1 - 0.5 = 0.5. Without the stop it would be 0.90.
    EXPECT_NEAR(p->getSelfIllumination().r, 0.5f, 1e-4);
    o->DefinirContorno(false, 0);
    EXPECT_FALSE(o->Contorno());
    EXPECT_EQ(p->getSelfIllumination(), original);
    painel->RenderizarQuadro(0.25f);
    EXPECT_EQ(p->getSelfIllumination(), original) << "no pulse once off";
}

TEST_F(CenaTeste, PoseDoEsqueletoLimitadaAoComprimento)
{
    ObjetoCena* o = cena->AdicionarMesh("Boneco", "Boneco.mesh");
    ASSERT_TRUE(o->Entidade()->hasSkeleton());
    // The animation lasts 2 s, so a time of 5 s is held at its end and not taken as given.
    o->DefinirPosicaoSkeleton("Acenar", 5.0f);
    EXPECT_EQ(o->NomeSkeleton(), "Acenar");
    EXPECT_FLOAT_EQ(o->TempoSkeleton(), 2.0f);
    // A frame of zero length applies the pose to the bones without moving time on. The bone's
    // orientation is read only after it.
    painel->RenderizarQuadro(0.0f);
    const Ogre::Quaternion braco = o->Entidade()->getSkeleton()->getBone("Braco")->getOrientation();
    // Wrapped round, 5 s in a 2 s animation would be 1 s, with the arm at about 45 degrees. Held
    // at the end it is at 90.
    EXPECT_TRUE(braco.equals(Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Z), Ogre::Degree(0.5f)))
        << "the last frame, not a wrap to the middle";
    o->DefinirPosicaoSkeleton("Acenar", 1.0f);
    EXPECT_FLOAT_EQ(o->TempoSkeleton(), 1.0f);
    // An unknown animation leaves the current one in place, while the empty name below drops the
    // pose and sets the time back to zero.
    o->DefinirPosicaoSkeleton("NaoExiste", 1.0f);
    EXPECT_EQ(o->NomeSkeleton(), "Acenar");
    o->DefinirPosicaoSkeleton("", 0);
    EXPECT_EQ(o->NomeSkeleton(), "");
    EXPECT_FLOAT_EQ(o->TempoSkeleton(), 0.0f);
}

TEST_F(CenaTeste, GrupoComESemIsolar)
{
    ObjetoCena* g = cena->AdicionarGrupo("G");
    ObjetoCena* c = cena->AdicionarMesh("C", "CaixaGrupo.mesh", "G", "", Ogre::Vector3(1, 0, 0));
    EXPECT_EQ(c->Pai(), g);
    EXPECT_FALSE(g->Entidade()->isAttached()) << "the group box starts hidden";
    EXPECT_EQ(g->ClasseColisao(), "Invisivel");
    // With true the group moves alone: it goes up 5 and the child stays at (1, 0, 0) in the world,
    // which makes its offset within the group (1, -5, 0).
    g->DefinirPosicao(Ogre::Vector3(0, 5, 0), true);
    EXPECT_TRUE(c->No()->_getDerivedPosition().positionEquals(Ogre::Vector3(1, 0, 0), 1e-4f))
        << c->No()->_getDerivedPosition();
    EXPECT_EQ(c->Pai(), g) << "back in its group";
    // With false the child follows. The group goes from y = 5 to 10, so the child rises by 5 to
    // (1, 5, 0). Had the first move left the child's offset unchanged, it would now be at y = 10.
    g->DefinirPosicao(Ogre::Vector3(0, 10, 0), false);
    EXPECT_TRUE(c->No()->_getDerivedPosition().positionEquals(Ogre::Vector3(1, 5, 0), 1e-4f));

    // An unknown parent becomes a new group under the root.
    ObjetoCena* m = cena->AdicionarMesh("M", "CaixaGrupo.mesh", "Novo");
    // Stops here if the group was not made, since the next lines use the pointer.
    ASSERT_NE(cena->ObjetoPorNome("Novo"), nullptr);
    EXPECT_EQ(cena->ObjetoPorNome("Novo")->Tipo(), ObjetoCena::Grupo);
    EXPECT_EQ(m->Pai(), cena->ObjetoPorNome("Novo"));
    EXPECT_EQ(cena->GrupoPai("M"), "Novo");
    EXPECT_TRUE(cena->EhGrupo("Novo"));
}

// A group moved alone in a deep hierarchy: every child and everything below them keeps
// its place in the world, at once and after the graph is updated; moving the next group
// down alone then starts from those places.
TEST_F(CenaTeste, GrupoIsoladoNumaCadeia)
{
    // Six nested groups, G0 at the root and G5 the deepest, with one mesh inside G5.
    std::vector<ObjetoCena*> cadeia;
    for (int i = 0; i < 6; ++i) {
        // The empty parent name puts G0 under the root. From then on a group goes into the one
        // before it, so G3 goes into G2.
        const std::string pai = i ? "G" + std::to_string(i - 1) : "";
        cadeia.push_back(cena->AdicionarGrupo("G" + std::to_string(i), pai, "", Ogre::Vector3(1, 0, 0)));
        // Positions and turns differ along the chain, for example (3, 1, 0) and 45 degrees for G3.
        // A move that kept the children's places but ignored the rotations above them would then
        // be off by a visible amount.
        cadeia.back()->DefinirPosicao(Ogre::Vector3(Ogre::Real(i), Ogre::Real(i % 2), 0), false);
        cadeia.back()->DefinirOrientacao(Ogre::Quaternion(Ogre::Degree(Ogre::Real(15 * i)), Ogre::Vector3::UNIT_Y));
    }
    ObjetoCena* peca = cena->AdicionarMesh("P", "CaixaGrupo.mesh", "G5", "", Ogre::Vector3(7, 1, 2));
    Ogre::SceneNode* raiz = cena->GerenciadorCena()->getRootSceneNode();
    // Brings the world transforms up to date first, so that the places recorded below are the real
    // ones.
    raiz->_update(true, false);
    // Collects world positions in chain order: index i is group Gi and the last, index 6, is the
    // mesh.
    auto mundo = [&] {
        std::vector<Ogre::Vector3> r;
        for (ObjetoCena* o : cadeia)
            r.push_back(o->No()->_getDerivedPosition());
        r.push_back(peca->No()->_getDerivedPosition());
        return r;
    };
    // Compares from index "de" to the end, which skips the groups that were moved on purpose. Both
    // lists must have the same length.
    auto iguais = [](std::vector<Ogre::Vector3> a, std::vector<Ogre::Vector3> b, size_t de) {
        for (size_t i = de; i < a.size(); ++i)
            if (!a[i].positionEquals(b[i], 1e-4f))
                return false;
        return true;
    };
    const std::vector<Ogre::Vector3> antes = mundo();
    cadeia[1]->DefinirPosicao(Ogre::Vector3(-3, 2, 4), true);
    EXPECT_TRUE(cadeia[1]->No()->_getDerivedPosition().positionEquals(Ogre::Vector3(-3, 2, 4), 1e-4f));
    // Checked twice, before and after the graph update. The first catches world positions left
    // stale by the move, the second catches local offsets that are wrong and only show once the
    // graph recomputes from them.
    EXPECT_TRUE(iguais(mundo(), antes, 2)) << "at once";
    raiz->_update(true, false);
    EXPECT_TRUE(iguais(mundo(), antes, 2)) << "after the update";
    // The group above the moved one must not shift either.
    EXPECT_TRUE(cadeia[0]->No()->_getDerivedPosition().positionEquals(antes[0], 1e-4f));
    EXPECT_EQ(cadeia[2]->Pai(), cadeia[1]) << "children stay in their group";

    // The first move kept everything from G2 down in place, so "antes" still holds for index 3
    // onwards and can serve for this second move too.
    cadeia[2]->DefinirPosicao(Ogre::Vector3(0, -1, 0), true);
    raiz->_update(true, false);
    const std::vector<Ogre::Vector3> depois = mundo();
    EXPECT_TRUE(depois[2].positionEquals(Ogre::Vector3(0, -1, 0), 1e-4f));
    EXPECT_TRUE(iguais(depois, antes, 3));
    // Moved with the group (not alone), everything below follows.
    cadeia[3]->DefinirPosicao(depois[3] + Ogre::Vector3(0, 10, 0), false);
    // A plain shift of 10 in y passes unchanged through the whole subtree, whatever the rotations
    // in between, so the mesh two groups further down rises by exactly 10.
    EXPECT_TRUE(peca->No()->_getDerivedPosition().positionEquals(depois.back() + Ogre::Vector3(0, 10, 0), 1e-4f));
}

TEST_F(CenaTeste, MudarPaiMantemATransformacaoNoMundo)
{
    // The group is both shifted and turned so that a kept local transform would show: (3, 2, 1)
    // read inside it would land at (11, 2, -3) in the world.
    ObjetoCena* g = cena->AdicionarGrupo("G", "", "", Ogre::Vector3(10, 0, 0),
                                         Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y));
    const Ogre::Quaternion q(Ogre::Degree(30), Ogre::Vector3::UNIT_X);
    ObjetoCena* o = cena->AdicionarMesh("O", "CaixaGrupo.mesh", "", "", Ogre::Vector3(3, 2, 1), q);
    o->MudarPai("G", false);
    EXPECT_EQ(o->Pai(), g);
    EXPECT_TRUE(o->No()->_getDerivedPosition().positionEquals(Ogre::Vector3(3, 2, 1), 1e-4f));
    EXPECT_TRUE(o->No()->_getDerivedOrientation().equals(q, Ogre::Degree(0.01f)));
    // The empty name means the root. Pai() is then null, although the scene node still hangs from
    // the engine's root node.
    o->MudarPai("", false);
    EXPECT_EQ(o->Pai(), nullptr);
    EXPECT_TRUE(o->No()->_getDerivedPosition().positionEquals(Ogre::Vector3(3, 2, 1), 1e-4f));
}

TEST_F(CenaTeste, RemoverGrupoComESemFilhos)
{
    // G holds the mesh C1 and the group H, and H holds the mesh N.
    cena->AdicionarGrupo("G");
    cena->AdicionarMesh("C1", "CaixaGrupo.mesh", "G", "", Ogre::Vector3(2, 0, 0));
    cena->AdicionarGrupo("H", "G");
    cena->AdicionarMesh("N", "CaixaGrupo.mesh", "H");
    // With false as the last argument only G goes. Its direct children move up to the root and
    // keep their world places, while N stays inside H because H moves up with its contents.
    ASSERT_TRUE(cena->RemoverObjeto("G", true, false));
    ASSERT_TRUE(cena->ExisteObjeto("C1"));
    EXPECT_EQ(cena->ObjetoPorNome("C1")->Pai(), nullptr) << "moved up to the root";
    EXPECT_TRUE(cena->ObjetoPorNome("C1")->No()->_getDerivedPosition().positionEquals(Ogre::Vector3(2, 0, 0)));
    EXPECT_EQ(cena->ObjetoPorNome("N")->Pai(), cena->ObjetoPorNome("H"));
    // With true the group takes its contents with it, so N disappears together with H.
    ASSERT_TRUE(cena->RemoverObjeto("H", true, true));
    EXPECT_FALSE(cena->ExisteObjeto("N"));
    EXPECT_EQ(cena->ObjetosDoTipo(6).size(), 1u);
}

TEST_F(CenaTeste, MalhaAusenteUsaACaixaEParticulas)
{
    Mensagens::Gravador gravador;
    ObjetoCena* o = cena->AdicionarMesh("Perdida", "nao_existe.mesh");
    ASSERT_NE(o, nullptr) << "the program goes on";
    ASSERT_EQ(gravador.registros.size(), 1);
    EXPECT_EQ(gravador.registros[0].titulo, "Erro de nome");
    EXPECT_EQ(gravador.registros[0].texto,
              QString::fromUtf8("O arquivo mesh nao_existe.mesh não pôde ser encontrado no conjunto de resursos válido."));
    EXPECT_TRUE(gravador.saidas.isEmpty());
    EXPECT_EQ(o->Entidade()->getMesh()->getName(), "CaixaGrupo.mesh");
    EXPECT_EQ(o->NomeMalha(), "nao_existe.mesh") << "kept for the next save";

    ObjetoCena* p = cena->AdicionarParticula("Fumaca", "Fumaca");
    ASSERT_NE(p->SistemaParticulas(), nullptr);
    EXPECT_TRUE(p->SistemaParticulas()->isAttached());
    EXPECT_EQ(p->ModeloParticula(), "Fumaca");
    EXPECT_EQ(p->ClasseColisao(), "Particula");
    // A particle object has no faces to fade: at full transparency its system is detached from the
    // node, and a lower value attaches it again.
    p->DefinirTransparencia(1.0f);
    EXPECT_FALSE(p->SistemaParticulas()->isAttached());
    p->DefinirTransparencia(0.2f);
    EXPECT_TRUE(p->SistemaParticulas()->isAttached());

    // An unknown template still yields an object, but one without a particle system. Callers must
    // check SistemaParticulas() for null before using it.
    ObjetoCena* sem = cena->AdicionarParticula("Sem", "NaoExiste");
    EXPECT_EQ(sem->SistemaParticulas(), nullptr);
    EXPECT_EQ(gravador.registros.last().texto, QString::fromUtf8("Não existe um sistema de partículas NaoExiste"));
}

TEST_F(CenaTeste, EscolheOMaisProximoPelosTriangulos)
{
    // Longe is the older of the two, so a search that kept its first hit instead of comparing
    // distances could return it.
    ObjetoCena* longe = Caixa("Longe", Ogre::Vector3(0, 0, 0));
    ObjetoCena* perto = Caixa("Perto", Ogre::Vector3(0, 0, 10));
    EXPECT_EQ(Escolher(Ogre::Vector3(0, 0, 10)), perto);
    EXPECT_EQ(cena->Pick(0.02f, 0.02f, 10000, "Camera_1", false), nullptr) << "empty space";

    // Right after a move the object is hit at its new place.
    perto->DefinirPosicao(Ogre::Vector3(30, 0, 0), false);
    // No frame is rendered after the move, so the pick can't rely on one to refresh the transform.
    // The old place must be empty as well, leaving Longe to be hit there.
    EXPECT_EQ(Escolher(Ogre::Vector3(0, 0, 0)), longe);
    EXPECT_EQ(Escolher(Ogre::Vector3(30, 0, 0)), perto);

    // Triangles, not bounding boxes: a rotated arrow's box corner is empty space.
    ObjetoCena* seta = cena->AdicionarMesh("Seta", "SetaY.mesh", "", "", Ogre::Vector3(-20, -5, 0));
    seta->DefinirEscala(Ogre::Vector3(10));
    // The arrow's base is at y = -5 and its scale is 10, so this point lies 5 units up, halfway
    // along one mesh unit.
    EXPECT_EQ(Escolher(Ogre::Vector3(-20, 0, 0)), seta);
    // The point is 0.8 to the side of the base and 0.5 above it, only 0.08 and 0.05 in mesh units.
    EXPECT_EQ(Escolher(Ogre::Vector3(-19.2f, -4.5f, 0)), nullptr) << "inside the box, off the shaft";
}

TEST_F(CenaTeste, SetasGanhamQuandoVisiveis)
{
    ObjetoCena* a = Caixa("A", Ogre::Vector3::ZERO);
    ObjetoCena* atras = Caixa("Atras", Ogre::Vector3(4, 0, -10));
    ASSERT_TRUE(pivo->Selecionar(a, false, true, true));
    EXPECT_TRUE(pivo->Visivel());
    // The arrows get their place and size during a frame, so one is needed before the scale is
    // read.
    painel->RenderizarQuadro(0.0f);
    ObjetoCena* setaX = pivo->Seta("X");
    EXPECT_EQ(setaX->ClasseColisao(), "Pivo");
    const Ogre::Real s = setaX->No()->getScale().x;
    // A point of the arrow's shaft inside the box (the box is in front of it), and one
    // in front of another box. The arrow's size follows the view, so keep to the box.
    const Ogre::Real dentro = std::min(0.2f * s, 1.5f);
    // By distance alone the box would win here. A visible arrow takes priority over nearer
    // objects, or it could not be grabbed inside the piece it belongs to.
    EXPECT_EQ(Escolher(Ogre::Vector3(dentro, 0, 0)), setaX);
    EXPECT_EQ(Escolher(Ogre::Vector3(0.6f * s, 0, 0)), setaX);
    pivo->LimparSelecao(true, true);
    EXPECT_EQ(setaX->ClasseColisao(), "Invisivel");
    EXPECT_EQ(Escolher(Ogre::Vector3(dentro, 0, 0)), a) << "hidden arrows are not hit";
    EXPECT_EQ(Escolher(Ogre::Vector3(4, 0, -10)), atras);
}

TEST_F(CenaTeste, RegrasDaSelecao)
{
    // A group and its child are never selected together, in either order: moving the group already
    // carries the child, which would otherwise be moved twice.
    ObjetoCena* g = cena->AdicionarGrupo("G");
    ObjetoCena* c = cena->AdicionarMesh("C", "CaixaGrupo.mesh", "G");
    EXPECT_FALSE(pivo->Selecionar(pivo->Seta("Y"), false, true, true)) << "arrows are refused";
    ASSERT_TRUE(pivo->Selecionar(g, false, true, true));
    EXPECT_FALSE(pivo->Selecionar(c, false, true, true)) << "its group is selected";
    EXPECT_FALSE(pivo->Selecionar(g, false, true, true)) << "already selected";
    pivo->LimparSelecao(true, true);
    EXPECT_FALSE(pivo->Visivel());
    ASSERT_TRUE(pivo->Selecionar(c, false, true, true));
    EXPECT_FALSE(pivo->Selecionar(g, false, true, true)) << "a child is selected";
    pivo->LimparSelecao(true, true);
    // The result is false even though the selection changed: C itself was not selected, its group
    // was. Callers can't take false to mean that nothing happened.
    EXPECT_FALSE(pivo->Selecionar(c, true, true, true)) << "via the parent selects the parent";
    EXPECT_TRUE(pivo->Contem("G"));
    EXPECT_TRUE(pivo->Deselecionar("G", true, true));
    EXPECT_FALSE(pivo->Visivel()) << "the last one out hides the arrows";
    // While the pivot is kept hidden, new selections are refused.
    pivo->ManterOculto(true);
    EXPECT_FALSE(pivo->Selecionar(c, false, true, true));
    pivo->ManterOculto(false);
}

TEST_F(CenaTeste, CentroEPontoMedioCorrente)
{
    ObjetoCena* a = Caixa("A", Ogre::Vector3(0, 0, 0), 1);
    ObjetoCena* b = Caixa("B", Ogre::Vector3(4, 0, 0), 1);
    ObjetoCena* c = Caixa("C", Ogre::Vector3(8, 0, 0), 1);
    // The order of selection matters, because the centre is a running midpoint and not the mean,
    // which would be 4. Selected as C, B, A the centre would be 3.
    for (ObjetoCena* o : {a, b, c})
        pivo->Selecionar(o, false, true, true);
    EXPECT_NEAR(pivo->Centro().x, 5.0f, 1e-4) << "midpoint of 0 and 4, then of 2 and 8";
    // The centre is known at once, but the arrows move to it only in the next frame.
    painel->RenderizarQuadro(0.0f);
    EXPECT_NEAR(pivo->Seta("Z")->No()->getPosition().x, 5.0f, 1e-4);
}

TEST_F(CenaTeste, SetasDobramComADistancia)
{
    Caixa("A", Ogre::Vector3::ZERO);
    pivo->Selecionar(cena->ObjetoPorNome("A"), false, true, true);
    camera->PosicionarCamera(Ogre::Vector3(0, 0, 20), Ogre::Vector3::ZERO);
    // The size follows the arrows' place of the frame before: two frames settle it.
    painel->RenderizarQuadro(0.0f);
    painel->RenderizarQuadro(0.0f);
    const Ogre::Real perto = pivo->Seta("X")->No()->getScale().x;
    camera->PosicionarCamera(Ogre::Vector3(0, 0, 40), Ogre::Vector3::ZERO);
    // One frame is enough this time, because the arrows stay where they are and only the camera
    // has moved.
    painel->RenderizarQuadro(0.0f);
    EXPECT_NEAR(pivo->Seta("X")->No()->getScale().x, 2 * perto, 1e-3);
    // The size is the tangent of the full vertical field of view times distance times 0.15. With a
    // field of 45 degrees it would be 1 * 20 * 0.15 = 3.
    EXPECT_NEAR(perto, std::tan(camera->Camera()->getFOVy().valueRadians()) * 20 * 0.15f, 1e-3);
}

TEST_F(CenaTeste, ArrastesMovemGiramEEscalam)
{
    ObjetoCena* o = Caixa("A", Ogre::Vector3(0, 1, 2), 1);
    pivo->Selecionar(o, false, true, true);
    painel->RenderizarQuadro(0.0f);
    pivo->IniciarArraste("X");
    // The first call after IniciarArraste only sets the starting point. The second moves the
    // object by the difference, and the empty axis name ends the drag.
    pivo->ArrastarMover(0.5f, 0.5f);
    pivo->ArrastarMover(0.6f, 0.45f);
    const Ogre::Vector3 p = o->No()->_getDerivedPosition();
    EXPECT_GT(p.x, 1.0f);
    EXPECT_FLOAT_EQ(p.y, 1.0f);
    EXPECT_FLOAT_EQ(p.z, 2.0f);
    pivo->IniciarArraste("");

    pivo->IniciarArraste("Y");
    pivo->ArrastarRotacionar(0.5f, 0.5f);
    // A tenth of the view's width turns the object by 5 degrees about the dragged axis.
    pivo->ArrastarRotacionar(0.6f, 0.5f);
    EXPECT_TRUE(o->No()->getOrientation().equals(Ogre::Quaternion(Ogre::Degree(5), Ogre::Vector3::UNIT_Y),
                                                 Ogre::Degree(0.01f)));
    pivo->IniciarArraste("");

    pivo->IniciarArraste("Z");
    pivo->ArrastarEscalar(0.5f, 0.5f, false);
    // A tenth along both screen directions adds 1 to the scale, so z goes from 1 to 2.
    pivo->ArrastarEscalar(0.6f, 0.6f, false);
    EXPECT_TRUE(o->No()->getScale().positionEquals(Ogre::Vector3(1, 1, 2), 1e-4f)) << "only the dragged axis";
    pivo->IniciarArraste("");
}

TEST_F(CenaTeste, CliqueComCtrlAlternaEDicaMostraADescricao)
{
    ObjetoCena* a = cena->AdicionarMesh("A", "CaixaGrupo.mesh", "", "A tampa da bomba");
    a->DefinirEscala(Ogre::Vector3(4));
    painel->DefinirModoMouse(3);
    // Clicks on the box away from its centre, where the shown arrows stand once a
    // frame has put them there (they point along +X, +Y and +Z).
    const QPointF t = Tela(Ogre::Vector3(-1.5f, -1.5f, 0));
    // Tela gives fractions of the view, while mouse events need widget pixels.
    const QPoint ponto(int(t.x() * painel->width()), int(t.y() * painel->height()));
    HistoricoTeste historico;
    painel->DefinirHistorico(&historico);
    QTest::mouseClick(painel, Qt::LeftButton, Qt::ControlModifier, ponto);
    EXPECT_TRUE(pivo->Contem("A"));
    EXPECT_EQ(historico.chamadas, QStringList({"+SELECAO", "-SELECAO"}));
    // The panel holds a pointer to a local object, so it is detached before that object goes away.
    // The clicks below are not recorded either.
    painel->DefinirHistorico(nullptr);
    painel->RenderizarQuadro(0.0f);
    // Ctrl on a selected object takes it out again, while the plain click after it selects.
    QTest::mouseClick(painel, Qt::LeftButton, Qt::ControlModifier, ponto);
    EXPECT_FALSE(pivo->Contem("A"));
    QTest::mouseClick(painel, Qt::LeftButton, Qt::NoModifier, ponto);
    EXPECT_TRUE(pivo->Contem("A"));
    QTest::mouseClick(painel, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_TRUE(pivo->Selecao().empty()) << "a click on empty space clears";

    QTextEdit vista;
    painel->DefinirDescricao(&vista);
    QHelpEvent dica(QEvent::ToolTip, ponto, painel->mapToGlobal(ponto));
    // The event is delivered before sendEvent returns, so the text can be checked right away
    // without waiting for a real tooltip.
    QApplication::sendEvent(painel, &dica);
    EXPECT_EQ(vista.toPlainText(), QString::fromUtf8("Nome da peça:\nA\n\nDescrição:\nA tampa da bomba"));
    painel->DefinirDescricao(nullptr);
}

TEST_F(CenaTeste, ArrastarPelaSetaNoPainel)
{
    ObjetoCena* o = Caixa("A", Ogre::Vector3(0, 0, 0), 2);
    pivo->Selecionar(o, false, true, true);
    painel->RenderizarQuadro(0.0f);
    painel->DefinirModoMouse(3);
    painel->DefinirOperacaoPivo(1);
    const Ogre::Real s = pivo->Seta("Y")->No()->getScale().x;
    // Aims at the arrow's shaft, at a distance that grows with the arrow's current size.
    const QPointF t = Tela(Ogre::Vector3(0, 0.6f * s, 0));
    const QPoint inicio(int(t.x() * painel->width()), int(t.y() * painel->height()));
    HistoricoTeste historico;
    painel->DefinirHistorico(&historico);
    QTest::mousePress(painel, Qt::LeftButton, Qt::NoModifier, inicio);
    EXPECT_EQ(pivo->Eixo(), "Y");
    EXPECT_EQ(historico.chamadas, QStringList({"+TRANSLACAO"})) << "a press on an arrow opens a move record";
    for (int passo = 1; passo <= 3; ++passo) {
        // Widget y grows downwards, so moving up means subtracting.
        const QPointF p(inicio.x(), inicio.y() - 10 * passo);
        // A move event names no button of its own; the one held goes in the next argument. Without
        // it the panel would see a plain hover and no drag.
        QMouseEvent m(QEvent::MouseMove, p, painel->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(painel, &m);
    }
    QTest::mouseRelease(painel, Qt::LeftButton, Qt::NoModifier, inicio - QPoint(0, 30));
    EXPECT_EQ(pivo->Eixo(), "");
    // The three moves add nothing to the history: a whole drag is one record, opened by the press
    // and closed by the release.
    EXPECT_EQ(historico.chamadas, QStringList({"+TRANSLACAO", "-TRANSLACAO"}));
    painel->DefinirHistorico(nullptr);
    const Ogre::Vector3 p = o->No()->_getDerivedPosition();
    EXPECT_GT(p.y, 0.5f) << "moved up along Y";
    EXPECT_NEAR(p.x, 0.0f, 1e-4);
    EXPECT_NEAR(p.z, 0.0f, 1e-4);
}

} // namespace
