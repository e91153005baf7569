/*
 * Turns one animation record into the initial-state string its target has at time t. The marker's
 * kind picks the method: position, scale and camera take the last key reached, a rotation is
 * composed onto the orientation read from `base`, and the remaining kinds with a state switch from
 * `base` to a new string once their time has come. The texts returned use the same key and
 * separator form as the properties that are read.
 */
#include "project/estadonoinstante.h"

#include "project/marcador.h"
#include "project/propriedades.h"

#include <OgreString.h>
#include <cmath>

namespace {
const std::string S = Propriedades::kSeparadorPecas;

// Steps keep their durations in single precision (10.7 is 10.69999981): a time at the
// step's end counts as reached within this, well below the fields' precision.
constexpr double kFolga = 1e-4;

// The k-th piece of a "**" list as it stands, or empty.
std::string Peca(const std::string& lista, size_t k)
{
    const std::vector<std::string> pecas = Propriedades::Dividir(lista, "*");
    // An index past the end gives an empty piece, so lists shorter than their time list do not
    // read out of bounds.
    return k < pecas.size() ? pecas[k] : std::string();
}

// The last key whose time is at or before t; 0 before the first.
size_t Chave(const std::string& tempos, double t)
{
    // Times 0, 2 and 5 with t = 3 give key 1. The scan does not stop at the first later key, so
    // the result is the last match in list order, which is the latest time only when the times
    // ascend. An empty list also gives 0.
    size_t k = 0;
    const std::vector<std::string> lista = Propriedades::Dividir(tempos, "*");
    for (size_t j = 0; j < lista.size(); ++j)
        if (Propriedades::LerReal(lista[j]) <= t + kFolga)
            k = j;
    return k;
}
} // namespace

std::string EstadoNoInstante(const Marcador& m, double t, const std::string& base)
{
    auto valor = [&](const char* chave) { return m.ObterValorEstrito(chave); };
    auto real = [&](const char* chave) { return double(Propriedades::LerReal(valor(chave))); };
    switch (m.Tipo()) {
    case Posicao: {
        const size_t k = Chave(valor("TEMPO_TRANSLACAO_OBJETO"), t);
        return "POSICAO_OBJETO&&" + Peca(valor("TRANSLACAO_OBJETO"), k) + S + "ISOLAR_TRANSFORMACAO_TRANSLACAO&&false";
    }
    case Rotacao: {
        const std::string texto = Propriedades::ObterValorEstrito(base, "ORIENTACAO_OBJETO");
        // A target with no saved orientation starts from the identity.
        const Ogre::Quaternion q0 = texto.empty() ? Ogre::Quaternion::IDENTITY : Propriedades::LerQuaternion(texto);
        // An unfinished rotation leaves the starting orientation, with no partial turn. With delay
        // 1 and time 2 the turn counts from t = 3 on, less the tolerance.
        if (real("DELAY_ROTACAO") + real("TEMPO_ROTACAO") > t + kFolga)
            return "ORIENTACAO_OBJETO&&" + Propriedades::TextoQuaternion(q0);
        double g = real("GRAU_ROTACAO");
        // The angle is stored without its direction; a false direction flag makes it negative.
        if (!Propriedades::LerBool(valor("SENTIDO_ROTACAO")))
            g = -g;
        const Ogre::Vector3 eixo = Propriedades::LerVetor(valor("EIXO_ROTACAO"));
        const Ogre::Vector3 eixo2 = Propriedades::LerVetor(valor("EIXO2_ROTACAO"));
        Ogre::Quaternion r = Ogre::Quaternion::IDENTITY;
        if (eixo2 != Ogre::Vector3::ZERO) {
            // Both axes at once: small turns about each, as many as the rotation had
            // twentieths of a second.
            const double n = 20 * real("TEMPO_ROTACAO");
            const int repeticoes = int(std::ceil(n));
            // With no duration there are no turns and `r` stays the identity, which also keeps the
            // angle from being divided by zero.
            if (repeticoes > 0) {
                // 90 degrees in 2 seconds give n = 40, so each of the 40 turns is 2.25 degrees
                // about each axis. Rotations about different axes do not commute, so one full turn
                // about each would end elsewhere.
                const Ogre::Degree s(Ogre::Real(g / n));
                const Ogre::Quaternion passo = Ogre::Quaternion(s, eixo2) * Ogre::Quaternion(s, eixo);
                for (int i = 0; i < repeticoes; ++i)
                    r = passo * r;
            }
        } else if (Propriedades::LerBool(valor("LOCAL_ROTACAO"))) {
            // The axis is given in the object's own frame. Turning it by the starting orientation
            // brings it to the outer frame, which the product with `q0` below needs.
            r = Ogre::Quaternion(Ogre::Degree(Ogre::Real(g)), q0 * eixo);
        } else {
            r = Ogre::Quaternion(Ogre::Degree(Ogre::Real(g)), eixo);
        }
        // `r` stands on the left, so it acts after the starting orientation.
        return "ORIENTACAO_OBJETO&&" + Propriedades::TextoQuaternion(r * q0);
    }
    case Escala: {
        const size_t k = Chave(valor("TEMPO_ESCALAMENTO_OBJETO"), t);
        return "ESCALA_OBJETO&&" + Peca(valor("ESCALAMENTO_OBJETO"), k);
    }
    case Transparencia: {
        // A fade that ends at the step's very end has finished.
        if (!(real("DELAY_TRANSPARENCIA") + real("TEMPO_TRANSPARENCIA") <= t + kFolga))
            return base;
        const std::string somente = valor("SOMENTE_ANIMACAO_TRANSPARENCIA");
        return "SOMENTE_TRANSPARENCIA&&" + (somente.empty() ? std::string("false") : somente) + S +
               "VALOR_TRANSPARENCIA&&" + valor("VALOR_DESEJADO_TRANSPARENCIA");
    }
    case Skeleton:
        // The comparison is strict and has no tolerance: at exactly the delay the target still
        // holds its former state.
        if (!(real("DELAY_SKELETON") < t))
            return base;
        return "POSICAO_SKELETON&&" + Propriedades::TextoReal(Ogre::Real(t)) + S + "NOME_SKELETON&&" +
               valor("NOME_ANIMACAO_SKELETON");
    case Camera: {
        // One index serves both the camera's position and its target, so the two lists must run
        // parallel to the times.
        const size_t k = Chave(valor("TEMPO_TRANSLACAO_CAMERA"), t);
        return "POSICAO_CAMERA&&" + Peca(valor("TRANSLACAO_CAMERA"), k) + S + "POSICAO_ALVO&&" +
               Peca(valor("TRANSLACAO_ALVO"), k);
    }
    case PopupOgre:
    case PopupQt: {
        const bool ogre = m.Tipo() == PopupOgre;
        std::string w = valor(ogre ? "TRANSICAO_POPUP_OGRE" : "TRANSICAO_POPUP_QT");
        // The transition word is compared in capitals, so its case in the file does not matter.
        Ogre::StringUtil::toUpperCase(w);
        const double d = real(ogre ? "DELAY_POPUP_OGRE" : "DELAY_POPUP_QT");
        const double p = real(ogre ? "TEMPO_PERMANENCIA_POPUP_OGRE" : "TEMPO_PERMANENCIA_POPUP_QT");
        const std::string visivel =
            ogre ? "VISIBILIDADE_POPUP_OGRE&&true" + S + "TEXTO_POPUP_OGRE&&" + valor("TEXTO_POPUP_OGRE") + S +
                       "POSICAO_POPUP_OGRE&&" + valor("POSICAO_POPUP_OGRE") + S + "COR_POPUP_OGRE&&" +
                       valor("COR_POPUP_OGRE") + S + "TAMANHO_LETRA_POPUP_OGRE&&" + valor("TAMANHO_LETRA_POPUP_OGRE") +
                       S + "FUNDO_POPUP_OGRE&&" + valor("FUNDO_POPUP_OGRE")
                 : "VISIBILIDADE_POPUP_QT&&true" + S + "TEXTO_POPUP_QT&&" + valor("TEXTO_POPUP_QT");
        const std::string escondido = ogre ? "VISIBILIDADE_POPUP_OGRE&&false" : "VISIBILIDADE_POPUP_QT&&false";
        // The tolerance is added to t once, for all the comparisons below.
        const double tf = t + kFolga;
        if (w == "MOSTRAR")
            return d <= tf ? visivel : base;
        if (w == "ESCONDER")
            return d <= tf ? escondido : base;
        // With delay 2 and permanence 3 the popup keeps `base` before 2, shows from 2 and is
        // hidden from 5. The hiding test must come first, because a time past 5 also passes the
        // showing test.
        if (w == "MOSTRAR_ESCONDER")
            return tf >= d + p ? escondido : d <= tf ? visivel : base;
        // An unknown transition word changes nothing.
        return base;
    }
    case Contorno: {
        if (!(real("DELAY_CONTORNO") < t))
            return base;
        const std::string visivel = valor("VISIBILIDADE_CONTORNO");
        return "VISIBILIDADE_CONTORNO&&" + (visivel.empty() ? std::string("false") : visivel) + S + "COR_CONTORNO&&" +
               valor("COR_CONTORNO");
    }
    // Kinds without a case above, sounds among them, leave no state.
    default: return std::string();
    }
}
