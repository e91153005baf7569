/*
 * Gathers the window's QAction pointers in one plain struct, with a pointer-to-member type that
 * lets a table row say which field it fills. Code holding a row writes through it as
 * acoes.*membro, with no switch and no lookup by text, while other code reads the field directly
 * by name. The fields start null, so the fill has to run before any of them is dereferenced.
 */
#pragma once

// The main window's actions, each reached by its own member: a misspelt action does not
// build. The table of their texts, shortcuts and icons names the member each one fills.

class QAction;

// Holds bare pointers and deletes nothing, so the QAction objects need an owner elsewhere, and a
// copy of the struct points at the same actions. The forward declaration is enough for pointers;
// code that calls an action must include the QAction header itself.
struct AcoesJanela {
    // Null means not created yet: a read before the fill gives nullptr instead of an indeterminate
    // value.
    QAction* adicionarMesh = nullptr;
    QAction* marcadorCamera = nullptr;
    QAction* playPause = nullptr;
    QAction* adicionarPasso = nullptr;
    QAction* salvarEstadoInicial = nullptr;
    QAction* pivoMover = nullptr;
    QAction* pivoRotacionar = nullptr;
    QAction* pivoEscalar = nullptr;
    QAction* salvarImagem = nullptr;
    QAction* marcadorTranslacaoObjeto = nullptr;
    QAction* marcadorRotacaoObjeto = nullptr;
    QAction* removerMarcador = nullptr;
    QAction* removerPasso = nullptr;
    QAction* salvarProjeto = nullptr;
    QAction* abrirProjeto = nullptr;
    QAction* marcadorEscalaObjeto = nullptr;
    QAction* colarPasso = nullptr;
    QAction* inverterPasso = nullptr;
    QAction* playPauseSemCamera = nullptr;
    QAction* adicionarAgrupador = nullptr;
    QAction* adicionarParticula = nullptr;
    QAction* removerObjeto = nullptr;
    QAction* adicionarListaObjetos = nullptr;
    QAction* marcadorTransparenciaObjeto = nullptr;
    QAction* marcadorContornoObjeto = nullptr;
    QAction* marcadorPopupOgre = nullptr;
    QAction* marcadorSkeletonObjeto = nullptr;
    QAction* usarCenarioFinalAnterior = nullptr;
    QAction* mudarCorFundo = nullptr;
    QAction* exibirCeu = nullptr;
    QAction* marcadorPopupQt = nullptr;
    QAction* salvarProjetoComo = nullptr;
    QAction* configVelocidadeCamera = nullptr;
    QAction* propagarEstado = nullptr;
    QAction* imprimir = nullptr;
    QAction* andar = nullptr;
    QAction* aproximarCamera = nullptr;
    QAction* exibirPopupQt = nullptr;
    QAction* sair = nullptr;
    QAction* novoProjeto = nullptr;
    QAction* atualizarCarregamento = nullptr;
    QAction* guiado = nullptr;
    QAction* automatico = nullptr;
    QAction* livre = nullptr;
    QAction* salvarRelatorioAvaliacao = nullptr;
    QAction* editarMarcador = nullptr;
    QAction* retirarSelecaoObjetos = nullptr;
    QAction* desfazer = nullptr;
    QAction* refazer = nullptr;
    QAction* marcadorSomNarracao = nullptr;
    QAction* marcadorSomObjeto = nullptr;
    QAction* gravaVideo = nullptr;
    QAction* bancoDados = nullptr;
    QAction* playProgramado = nullptr;
    QAction* configVideo = nullptr;
    QAction* somAmbiente = nullptr;
    QAction* editarDescricaoPeca = nullptr;
    QAction* roteiro = nullptr;
    QAction* referencialTeorico = nullptr;
    QAction* selecionarAplicativoAbrirPDF = nullptr;
    QAction* manualUsuario = nullptr;
    QAction* exibirGuias = nullptr;
    QAction* modoAula = nullptr;
    QAction* telaCheia = nullptr;
    QAction* passoAnterior = nullptr;
    QAction* passoSeguinte = nullptr;
    QAction* verificarLicao = nullptr;
    QAction* exportarPacote = nullptr;
    QAction* importarModelo = nullptr;
    QAction* autosalvamento = nullptr;
    QAction* idioma = nullptr;
    // A new action goes in as another QAction* with a null default: MembroAcao accepts only
    // members of exactly that type, and a field that nothing fills stays null.
    QAction* notaMinima = nullptr;
};

using MembroAcao = QAction* AcoesJanela::*;
