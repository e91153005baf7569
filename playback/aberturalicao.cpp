/*
 * Rebuilds a lesson in the document and the scene, with the caller's hooks doing the part that
 * depends on who shows it. The order matters: the first step is inserted, the objects are made
 * with their default records, and only then are that step's own lists read over them. Later steps
 * find the objects already there.
 */
#include "playback/aberturalicao.h"

#include "playback/controladorprojeto.h"
#include "playback/objetoslicao.h"
#include "project/licao.h"
#include "scene/cameracena.h"
#include "scene/cena.h"
#include "scene/objetocena.h"

namespace AberturaLicao {

// `inserir` is called without a test and must be set; the other hooks may be empty.
void Carregar(const DescricaoProjeto& d, const std::set<std::string>& ciclos, Licao& licao, Cena& cena,
              ControladorProjeto& controlador, bool exclusivos, const Ganchos& ganchos)
{
    licao.DefinirNome(d.nome);
    licao.DefinirNotaMinima(d.notaMinima);
    // Kept as a lambda because it runs at one of two moments: after the step made up for a file
    // without steps, or after step 0.
    auto criarObjetos = [&] {
        if (CameraCena* camera = cena.CameraPadrao(); camera && d.temCorFundo)
            camera->DefinirCorFundo(d.corFundo);
        if (d.temCeu)
            cena.MostrarCeu(d.ceu);
        for (const DescricaoObjeto& o : d.objetos) {
            if (ganchos.objeto)
                ganchos.objeto(o);
            // Each object made gets its six initial records, where its description places it.
            ObjetosLicao::CriarComPais(cena, o, d.objetos, ciclos, [&licao](ObjetoCena* feito, const DescricaoObjeto& e) {
                licao.AdicionarRegistrosPadrao(feito->Nome(), e.posicao, e.orientacao);
                licao.DefinirModificada(true);
            });
        }
        if (ganchos.objetosFeitos)
            ganchos.objetosFeitos();
    };
    // A file without steps still brings its objects back, into a first step of its own.
    if (d.passos.empty()) {
        DescricaoPasso primeiro;
        primeiro.nome = ListaPassos::RotuloNovo(1);
        primeiro.duracao = 10;
        if (ganchos.inserir(0, primeiro))
            criarObjetos();
    }
    for (size_t i = 0; i < d.passos.size(); ++i) {
        const DescricaoPasso& p = d.passos[i];
        const int indice = int(i);
        if (ganchos.passo)
            ganchos.passo(p);
        Passo* passo = ganchos.inserir(indice, p);
        if (!passo)
            continue;
        if (i == 0)
            criarObjetos();
        ArquivoProjeto::CarregarPasso(p, *passo, *licao.ObterTransicao(indice));
        // Applied before the next step is read, so the scene passes through the steps in their
        // order.
        controlador.IrParaPasso(indice, true, true, exclusivos);
    }
}

} // namespace AberturaLicao
