/*
 * Runs static functions of SistemaOgre on hand-made inputs and compares the results with values
 * worked out beforehand. The list tests split text at asterisks into numbers or vectors, the path
 * test maps a folder to a resource group name, and the last one asks for a render system with
 * nothing to choose from. The calls need no SistemaOgre instance and the tests share no state, so
 * their order does not matter.
 */
#include "scene/sistemaogre.h"

#include <gtest/gtest.h>

namespace {

TEST(Listas, ReaisSeparadosPorAsteriscos)
{
    struct Caso {
        const char* texto;
        std::vector<float> esperado;
    };
    const Caso casos[] = {
        {"1**2.5**3", {1.0f, 2.5f, 3.0f}},
        {"0**", {0.0f}},
        {"***4*****5*", {4.0f, 5.0f}},      // any run of '*' separates; empty pieces dropped
        {"1** x **3", {1.0f, 0.0f, 3.0f}},  // unparsable gives 0
        {"", {}},
        {"-2.25", {-2.25f}},
    };
    for (const Caso& c : casos) {
        const std::vector<Ogre::Real> lidos = SistemaOgre::ListaReais(c.texto);
        // Stops the test on a length mismatch, because the loop below indexes esperado with
        // positions of lidos and could read past its end.
        ASSERT_EQ(lidos.size(), c.esperado.size()) << c.texto;
        for (size_t i = 0; i < lidos.size(); ++i)
            EXPECT_FLOAT_EQ(lidos[i], c.esperado[i]) << c.texto << " [" << i << "]";
    }
}

TEST(Listas, VetoresSeparadosPorAsteriscos)
{
    // A piece needs three readable numbers. One that falls short still keeps its place as a zero
    // vector, so "0 -1 2.5" stays at index 4. Spaces around a piece are ignored.
    const std::vector<Ogre::Vector3> v = SistemaOgre::ListaVetores("1 2 3 ** 4 5 6**7 8**a b c** 0 -1 2.5 ");
    ASSERT_EQ(v.size(), 5u);
    EXPECT_EQ(v[0], Ogre::Vector3(1, 2, 3));
    EXPECT_EQ(v[1], Ogre::Vector3(4, 5, 6));
    EXPECT_EQ(v[2], Ogre::Vector3::ZERO);  // two numbers only
    EXPECT_EQ(v[3], Ogre::Vector3::ZERO);
    EXPECT_EQ(v[4], Ogre::Vector3(0, -1, 2.5f));
    // Separators alone give no elements at all, unlike an unreadable piece, which gives a zero
    // vector.
    EXPECT_TRUE(SistemaOgre::ListaVetores("**").empty());
}

TEST(GrupoDoLocal, AudioPeloNomeOuAbaixoDeAudio)
{
    struct Caso {
        const char* caminho;
        const char* grupo;
    };
    const Caso casos[] = {
        {"/m/media", "General"},
        {"/m/media/audio", "audio"},
        {"/m/media/Audio", "audio"},            // the ending test ignores case
        {"/m/media/sons_AUDIO", "audio"},
        {"/m/media/audio/efeitos", "audio"},    // anywhere below a folder named exactly "audio"
        {"/m/media/audio/efeitos/curtos", "audio"},
        {"/m/media/Audio/efeitos", "General"},  // the wildcard test is case-sensitive
        {"/m/media/Audio/maisaudio", "audio"},
        {"/m/media/audiolivros", "General"},
        {"C:\\m\\media\\audio\\x", "audio"},    // back slashes count as separators
    };
    // Either rule is enough: "sons_AUDIO" passes by its ending, "audio/efeitos" by the folder
    // above it, and "audiolivros" by neither.
    for (const Caso& c : casos)
        EXPECT_EQ(SistemaOgre::GrupoDoLocal(c.caminho), c.grupo) << c.caminho;
}

TEST(EscolherSistemaRender, NenhumAceitoDaNulo)
{
    EXPECT_EQ(SistemaOgre::EscolherSistemaRender({}), nullptr);
}

} // namespace
