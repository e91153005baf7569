/*
 * Checks the property text from its smallest pieces upwards: splitting and trimming, then lookup
 * and replacement of records, then conversion of values to and from text. A property text is a run
 * of records joined by S, each a key and a value joined by "&&". The lookup table runs the same
 * text through the free ObterValor and through a Marcador built from it, so the differences
 * between the three lookups show side by side. The tests share only the constant S, so they can
 * run in any order.
 */
#include "project/marcador.h"
#include "project/propriedades.h"

#include <gtest/gtest.h>

using namespace Propriedades;

namespace {

// "¨¨" in the engine's 8-bit text.
const std::string S = "\xA8\xA8";

TEST(Propriedades, DividirDescartaPedacosVazios)
{
    EXPECT_EQ(Dividir("a**b***c*", "*"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Dividir("", "*"), std::vector<std::string>{});
    EXPECT_EQ(Dividir("***", "*"), std::vector<std::string>{});
    // The delimiter string is a set: "&&" cuts at every '&'.
    EXPECT_EQ(Dividir("A&&b&c", "&"), (std::vector<std::string>{"A", "b", "c"}));
    EXPECT_EQ(Aparar(" \t x y \r"), "x y");
    EXPECT_EQ(Aparar(" \t "), "");
}

struct CasoBusca {
    std::string props;
    std::string chave;
    std::string valor, estrito, exato;
};

TEST(Propriedades, AsTresBuscas)
{
    // Each row holds the text, the key, then the results expected of ObterValor, ObterValorEstrito
    // and ObterValorExato. An empty result stands for a missing key as well as for an empty value,
    // so these lookups cannot tell the two apart.
    const CasoBusca casos[] = {
        {"DELAY_CONTORNO&&1.5" + S + "VISIBILIDADE_CONTORNO&&true", "VISIBILIDADE_CONTORNO", "true", "true", "true"},
        {"DELAY_CONTORNO&&1.5" + S + "VISIBILIDADE_CONTORNO&&true", "visibilidade_contorno", "", "", ""},
        // a blank after the separator: only the trimming lookups find the key
        {"TRANSLACAO_CAMERA&&1 2 3" + S + " TRANSLACAO_ALVO&&0 0 0", "TRANSLACAO_ALVO", "0 0 0", "0 0 0", ""},
        // the first of two equal keys wins
        {"A&&1" + S + "A&&2", "A", "1", "1", "1"},
        {"POSICAO_SKELETON&&0" + S + "NOME_SKELETON&&", "NOME_SKELETON", "", "", ""},
        {"POSICAO_SKELETON&&0" + S + "NOME_SKELETON&&", "POSICAO_SKELETON", "0", "0", "0"},
        // an empty value ends the record lookups' search
        {"NOME_SKELETON&&" + S + "B&&5", "B", "5", "", ""},
        // a '&' inside a value: three parts
        {"TEXTO_POPUP_QT&&ola & tchau" + S + "B&&1", "TEXTO_POPUP_QT", "", "", ""},
        {"TEXTO_POPUP_QT&&ola & tchau" + S + "B&&1", "B", "1", "", ""},
        // padding of the value is kept but by the strict lookup
        {"A&& 7 ", "A", " 7 ", "7", " 7 "},
        // a piece made only of '&' matches nothing
        {"&&&&" + S + "A&&1", "A", "1", "", ""},
        {"", "A", "", "", ""},
        {S + S + "A&&1" + S, "A", "1", "1", "1"},
    };
    for (const CasoBusca& c : casos) {
        // Names the row in a failure, as all rows share the same three expectations.
        SCOPED_TRACE(c.props + " / " + c.chave);
        const Marcador m("obj", c.props, Contorno);
        EXPECT_EQ(ObterValor(c.props, c.chave), c.valor);
        EXPECT_EQ(m.ObterValorEstrito(c.chave), c.estrito);
        EXPECT_EQ(m.ObterValorExato(c.chave), c.exato);
    }
}

TEST(Propriedades, DefinirValorPoeAChaveNoFim)
{
    struct Caso {
        std::string antes, chave, valor, depois;
    };
    // Setting a key drops every record that has it and appends a single new one. With A&&1, B&&2,
    // A&&4, setting A to 9 leaves B&&2, A&&9, so the order of records changes even when the key
    // was already there.
    const Caso casos[] = {
        {"A&&1" + S + "B&&2", "A", "3", "B&&2" + S + "A&&3"},
        {"", "A", "3", "A&&3"},
        {"A&&1" + S + "B&&2" + S + "A&&4", "A", "9", "B&&2" + S + "A&&9"},
        {" A &&1" + S + "B&&2", "A", "5", "B&&2" + S + "A&&5"},   // key compared trimmed
        {"B&&2", "A", "", "B&&2" + S + "A&&"},
        {"&&&" + S + "B&&2", "B", "1", "&&&" + S + "B&&1"},       // pieces without key are kept
    };
    for (const Caso& c : casos) {
        std::string props = c.antes;
        DefinirValor(props, c.chave, c.valor);
        EXPECT_EQ(props, c.depois) << c.antes;
    }
}

TEST(Propriedades, CodificacaoDosValores)
{
    EXPECT_EQ(TextoReal(2.5f), "2.5");
    EXPECT_EQ(TextoReal(5.0f), "5");
    EXPECT_EQ(TextoReal(0.0f), "0");
    // Six significant digits are kept, so a real written and read back may differ slightly from
    // the one in memory.
    EXPECT_EQ(TextoReal(1.0f / 3.0f), "0.333333");
    EXPECT_EQ(TextoVetor(Ogre::Vector3(1, -2.5f, 0)), "1 -2.5 0");
    EXPECT_EQ(TextoQuaternion(Ogre::Quaternion::IDENTITY), "1 0 0 0");
    EXPECT_EQ(TextoCor(Ogre::ColourValue(0.3f, 0.3f, 0.3f, 1)), "0.3 0.3 0.3 1");
    EXPECT_EQ(TextoBool(true), "true");

    for (const char* t : {"true", "True", "yes", "1", "1.0", "TRUE"})
        EXPECT_TRUE(LerBool(t)) << t;
    // Unknown words read as false instead of raising an error.
    for (const char* t : {"false", "0", "", "sim", "verdadeiro"})
        EXPECT_FALSE(LerBool(t)) << t;
    EXPECT_FLOAT_EQ(LerReal("2.5"), 2.5f);
    EXPECT_FLOAT_EQ(LerReal("abc"), 0.0f);
    EXPECT_EQ(LerInteiro("42"), 42);
    EXPECT_EQ(LerVetor("1 2 3"), Ogre::Vector3(1, 2, 3));
    // A vector needs exactly three numbers: with two or four the whole result is ZERO, not a
    // partly filled vector.
    EXPECT_EQ(LerVetor("1 2"), Ogre::Vector3::ZERO);
    EXPECT_EQ(LerVetor("1 2 3 4"), Ogre::Vector3::ZERO);
    EXPECT_EQ(LerQuaternion("0 1 0 0"), Ogre::Quaternion(0, 1, 0, 0));
    EXPECT_EQ(LerQuaternion("1 2"), Ogre::Quaternion::IDENTITY);
    // Alpha may be left out and is then 1.
    EXPECT_EQ(LerCor("1 0 0"), Ogre::ColourValue(1, 0, 0, 1));
    EXPECT_EQ(LerCor("0.5 0.5 0.5 0.2"), Ogre::ColourValue(0.5f, 0.5f, 0.5f, 0.2f));
    EXPECT_EQ(LerCor("x"), Ogre::ColourValue::Black);
}

TEST(Propriedades, MarcadorParaTexto)
{
    Marcador m("Parafuso1", "DELAY_CONTORNO&&0" + S + "VISIBILIDADE_CONTORNO&&true", Contorno);
    EXPECT_EQ(m.ParaTexto(), "Parafuso1@@DELAY_CONTORNO&&0" + S + "VISIBILIDADE_CONTORNO&&true");
    // The marker's own setter moves the key to the end too.
    m.DefinirValor("DELAY_CONTORNO", "2");
    EXPECT_EQ(m.Props(), "VISIBILIDADE_CONTORNO&&true" + S + "DELAY_CONTORNO&&2");
}

} // namespace
