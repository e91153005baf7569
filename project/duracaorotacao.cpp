/*
 * Works out how long a rotation lasts from its property text, by the formulas of uniform
 * acceleration.
 */
#include "project/duracaorotacao.h"

#include "project/propriedades.h"

#include <cmath>

bool DuracaoRotacao(const std::string& props, double& duracao)
{
    auto real = [&](const char* chave) { return double(Propriedades::LerReal(Propriedades::ObterValor(props, chave))); };
    const std::string tipo = Propriedades::Aparar(Propriedades::ObterValor(props, "TIPO_ROTACAO"));
    const double a = real("ACELERACAO_ROTACAO"), vi = real("VELOCIDADE_INICIAL_ROTACAO");
    if (tipo == "TEMPO") {
        duracao = real("TEMPO_ROTACAO");
    } else if (tipo == "VELOCIDADE") {
        duracao = a == 0 ? 0 : (real("VELOCIDADE_FINAL_ROTACAO") - vi) / a;
    } else if (tipo == "GRAU") {
        const double g = real("GRAU_ROTACAO");
        const double vf = std::sqrt(vi * vi + 2 * a * g);
        // Start speed 0, acceleration 10 and angle 45 give a final speed of 30, so 3 seconds.
        // Without acceleration it is angle over speed, or 0 when nothing moves.
        duracao = a == 0 ? (vi == 0 ? 0 : g / vi) : (vf - vi) / a;
    } else {
        // An unknown kind leaves `duracao` untouched.
        return false;
    }
    return true;
}
