// Writes the demo lesson, "how to prime and start a centrifugal pump", as a project
// file: gerar_licao <licao.kzt> [narracoes.txt]. The second file receives one line per
// narration, "file name|text", for the speech synthesiser the build runs.
#include "project/arquivoprojeto.h"
#include "project/estadonoinstante.h"
#include "project/listapassos.h"
#include "project/passo.h"
#include "project/propriedades.h"
#include "project/texto8.h"
#include "project/transicao.h"

#include <OgreQuaternion.h>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>
#include <string>
#include <vector>

namespace {
// Separates the "key&&value" pieces of every property string built below. Binding a reference
// copies nothing, and the string is read only once the functions run.
const std::string& S = Propriedades::kSeparadorPecas;

const std::string kCamera = "Camera_1";
// Written directly as Latin-1 bytes, so it must not pass through L. Both popup kinds use this one
// name and are told apart by marker type.
const std::string kPopup = "Painel_Demonstra\xE7\xE3o";

// Latin-1 bytes of a UTF-8 literal (the project's texts are 8-bit).
std::string L(const char* utf8) { return QString::fromUtf8(utf8).toLatin1().toStdString(); }
// R and V narrow to Ogre's Real before formatting, so computed numbers get the text form that
// Propriedades defines.
std::string R(double v) { return Propriedades::TextoReal(Ogre::Real(v)); }
std::string V(double x, double y, double z) { return Propriedades::TextoVetor(Ogre::Vector3(Ogre::Real(x), Ogre::Real(y), Ogre::Real(z))); }

// One part of the scene. `malha` is a mesh file for MESH entries and a template name for
// PARTICULA. `descricao` is still UTF-8 here and is converted in main. Leaving out the orientation
// means no rotation.
struct Objeto {
    const char* nome;
    const char* tipo;
    const char* malha;
    const char* descricao;
    Ogre::Vector3 posicao;
    Ogre::Quaternion orientacao = Ogre::Quaternion::IDENTITY;
};

// Turning 90 degrees about X carries +Y onto +Z. The wheel's spindle is therefore still its own Y
// axis, and Montar can rotate it with "0 1 0" as it does the suction wheel.
const Ogre::Quaternion kFrente(Ogre::Degree(90), Ogre::Vector3::UNIT_X);  // handwheel facing +Z

// The names are the keys by which Montar addresses the parts, so renaming one here means renaming
// it there. Some positions are repeated as well: the plug's (1.25, 2.8, 0) is the start of its
// path in step 4 and the end of it in step 6.
const std::vector<Objeto> kObjetos = {
    {"Base", "MESH", "BOMBA_Base.mesh", "Base de ferro fundido que sustenta o motor e a bomba.", {0, 0, 0}},
    {"Motor", "MESH", "BOMBA_Motor.mesh", "Motor elétrico de indução que aciona a bomba.", {-1.6f, 1.6f, 0}},
    {"Acoplamento", "MESH", "BOMBA_Acoplamento.mesh", "Acoplamento elástico entre o eixo do motor e o da bomba.", {-0.1f, 1.6f, 0}},
    {"Carcaca", "MESH", "BOMBA_Carcaca.mesh", "Carcaça em voluta: recolhe o líquido que sai do rotor.", {1.6f, 1.6f, 0}},
    {"Rotor", "MESH", "BOMBA_Rotor.mesh", "Rotor de seis pás: transfere energia ao líquido.", {1.6f, 1.6f, 0}},
    {"TuboSuccao", "MESH", "BOMBA_TuboSuccao.mesh", "Tubulação de sucção, vinda do reservatório.", {3.55f, 1.6f, 0}},
    {"ValvulaSuccao", "MESH", "BOMBA_ValvulaSuccao.mesh", "Válvula de sucção: isola a bomba do reservatório.", {3.6f, 1.6f, 0}},
    {"VolanteSuccao", "MESH", "BOMBA_VolanteSuccao.mesh", "Volante da válvula de sucção.", {3.6f, 2.5f, 0}},
    {"TuboRecalque", "MESH", "BOMBA_TuboRecalque.mesh", "Tubulação de recalque, que leva o líquido à linha.", {1.85f, 4.0f, 0}},
    {"ValvulaRecalque", "MESH", "BOMBA_ValvulaRecalque.mesh", "Válvula de recalque: controla a vazão.", {1.85f, 4.4f, 0}},
    {"VolanteRecalque", "MESH", "BOMBA_VolanteRecalque.mesh", "Volante da válvula de recalque.", {1.85f, 4.4f, 0.95f}, kFrente},
    {"Bujao", "MESH", "BOMBA_Bujao.mesh", "Bujão de escorva, no topo da carcaça.", {1.25f, 2.8f, 0}},
    {"Manometro", "MESH", "BOMBA_Manometro.mesh", "Manômetro: indica a pressão de recalque.", {2.55f, 3.5f, 0}},
    {"Ponteiro", "MESH", "BOMBA_Ponteiro.mesh", "Ponteiro do manômetro.", {2.55f, 3.5f, 0}},
    {"Agua", "PARTICULA", "Jato", "Água que sai pelo furo de escorva.", {1.25f, 2.9f, 0}},
};

// Collects the lesson while Montar runs. `nomes` stays parallel to the steps in `lista` because
// Passo extends both together; `falas` pairs each sound file with the words to be spoken.
struct Licao {
    ListaPassos lista;
    std::vector<std::string> nomes;
    std::vector<std::pair<std::string, std::string>> falas;

    // Appends a step and returns its markers for the caller to fill. Montar finishes with each
    // returned reference before it adds the next step.
    MarcadoresPasso& Passo(const char* nome, double duracao, int transicao = TransicaoNormal)
    {
        // The count before insertion is the index of the new step.
        const int i = lista.NumeroPassos();
        lista.InserirPasso(i, duracao, transicao);
        nomes.push_back(L(nome));
        return lista.ObterPasso(i)->Marcadores();
    }
    // Adds the narration to the step and queues its text for the second output file. That text
    // stays UTF-8, unlike the on-screen texts. Delay plus time should fit the step: the first
    // narration takes 0.5 + 8 of 9 seconds.
    void Narrar(MarcadoresPasso& m, const char* texto, double atraso, double tempo)
    {
        // Numbered before the entry is added, so the first file is narracao_1.wav. With one
        // narration per step, file and step numbers agree.
        const std::string arquivo = "narracao_" + std::to_string(falas.size() + 1) + ".wav";
        falas.emplace_back(arquivo, texto);
        m.AdicionarAnimacao(kCamera,
                            "DELAY_SOM_NARRACAO&&" + R(atraso) + S + "TEMPO_SOM_NARRACAO&&" + R(tempo) + S +
                                "NOME_SOM_NARRACAO&&" + arquivo + S + "LOOP_SOM_NARRACAO&&false",
                            SomNarracao);
    }
};

// Turns camera keys into parallel lists joined by "**". Each key is a camera position and the
// point it looks at, and `t` needs at least as many times as there are keys.
std::string CaminhoCamera(const std::vector<std::pair<Ogre::Vector3, Ogre::Vector3>>& chaves, const std::vector<double>& t)
{
    std::string p, a, tt;
    for (size_t i = 0; i < chaves.size(); ++i) {
        // The separator goes before each item except the first, so a list neither starts nor ends
        // with one.
        const char* j = i ? "**" : "";
        p += j + Propriedades::TextoVetor(chaves[i].first);
        a += j + Propriedades::TextoVetor(chaves[i].second);
        tt += j + R(t[i]);
    }
    // Position and target receive the same times, which keeps them moving together.
    return "TRANSLACAO_CAMERA&&" + p + S + "TRANSLACAO_ALVO&&" + a + S + "TEMPO_TRANSLACAO_CAMERA&&" + tt + S +
           "TEMPO_TRANSLACAO_ALVO&&" + tt;
}

// Describes a rotation at constant speed, with equal initial and final velocities. `eixo` is
// already text, such as "0 1 0".
std::string Girar(const char* eixo, double atraso, double tempo, double velocidade, bool horario, bool local = true)
{
    return "TIPO_ROTACAO&&TEMPO" + S + "EIXO_ROTACAO&&" + eixo + S + "EIXO2_ROTACAO&&0 0 0" + S + "SENTIDO_ROTACAO&&" +
           Propriedades::TextoBool(horario) + S + "DELAY_ROTACAO&&" + R(atraso) + S + "VELOCIDADE_INICIAL_ROTACAO&&" +
           R(velocidade) + S + "VELOCIDADE_FINAL_ROTACAO&&" + R(velocidade) + S + "TEMPO_ROTACAO&&" + R(tempo) + S +
           "GRAU_ROTACAO&&" + R(velocidade * tempo) + S + "LOCAL_ROTACAO&&" + Propriedades::TextoBool(local);
}

// Switches a part's outline on or off. A highlight stays until something ends it, so each one
// Montar turns on is turned off in a later step, either by another call or by an initial state.
std::string Destaque(double atraso, bool visivel, bool vermelho = false)
{
    return "DELAY_CONTORNO&&" + R(atraso) + S + "VISIBILIDADE_CONTORNO&&" + Propriedades::TextoBool(visivel) + S +
           "COR_CONTORNO&&" + (vermelho ? "CONTORNO_VERMELHO" : "CONTORNO_VERDE") + S + "EXCLUSIVO_GUIADO&&false";
}

// `valor` is transparency, not opacity: 0 shows the part fully and 1 hides it, as the water in
// steps 5 and 6 shows.
std::string Esmaecer(double atraso, double tempo, double valor)
{
    return "DELAY_TRANSPARENCIA&&" + R(atraso) + S + "TEMPO_TRANSPARENCIA&&" + R(tempo) + S +
           "VALOR_DESEJADO_TRANSPARENCIA&&" + R(valor);
}

// The step's words on screen, at the top left over the sky: dark text on a light panel.
// Shown from the start of the step and gone before its end, or kept (`fica`) while the
// lesson waits for the learner's answer.
std::string Legenda(const char* texto, double duracao, bool fica = false)
{
    // The 1.5 seconds cover the 0.2 delay and two transitions of 0.5, with 0.3 to spare. A 9
    // second step keeps the text for 7.5. `duracao` must repeat the value given to Passo and be
    // above 1.5.
    const double permanencia = duracao - 1.5;
    // With `fica` the time is written as 0 and the transition only shows the text, so no hiding is
    // requested.
    return "DELAY_POPUP_OGRE&&0.2" + S + "TEMPO_PERMANENCIA_POPUP_OGRE&&" + R(fica ? 0 : permanencia) + S +
           "TEMPO_TRANSICAO_POPUP_OGRE&&0.5" + S + "TAMANHO_LETRA_POPUP_OGRE&&21" + S + "TEXTO_POPUP_OGRE&&" + L(texto) +
           S + "COR_POPUP_OGRE&&0.98 0.97 0.92 1" + S + "POSICAO_POPUP_OGRE&&ESQUERDA_CIMA" + S +
           "TRANSICAO_POPUP_OGRE&&" + (fica ? "MOSTRAR" : "MOSTRAR_ESCONDER") + S + "FUNDO_POPUP_OGRE&&true" + S +
           "EXCLUSIVO_GUIADO&&false";
}

// Builds the nine steps in playing order, each as a block: create the step, add its states and
// animations, then its narration. Only states that differ from the natural carry-over are set by
// hand; EncadearEstados fills in the rest afterwards.
void Montar(Licao& l)
{
    const auto ORIGEM = Ogre::Vector3(0, 5, 14), ALVO = Ogre::Vector3(1, 2.6f, 0);
    // Where the last steps watch the running pump from: the whole of it in view.
    const auto LADO = Ogre::Vector3(7, 5, 10), ALVO_LADO = Ogre::Vector3(1.2f, 2.5f, 0);
    // 1: the installation, seen around; the casing turns see-through.
    MarcadoresPasso& p1 = l.Passo("Conhecer a instalação", 9);
    // The initial camera equals the first key of the path below, so the view does not jump when
    // the movement starts.
    p1.AdicionarEstadoInicial(kCamera, "POSICAO_CAMERA&&" + Propriedades::TextoVetor(ORIGEM) + S + "POSICAO_ALVO&&" +
                                           Propriedades::TextoVetor(ALVO), Camera);
    // The two popup kinds keep separate states under the same name, so each is hidden on its own.
    p1.AdicionarEstadoInicial(kPopup, "VISIBILIDADE_POPUP_OGRE&&false", PopupOgre);
    p1.AdicionarEstadoInicial(kPopup, "VISIBILIDADE_POPUP_QT&&false", PopupQt);
    // The last key is also the first key of the camera path in step 8. No step between them moves
    // the camera, so the two paths join.
    p1.AdicionarAnimacao(kCamera, CaminhoCamera({{ORIGEM, ALVO}, {{6, 6, 10}, {1.5f, 2.6f, 0}}, {{8, 5, 8}, {1.6f, 2.6f, 0}}}, {0, 4, 8}),
                         Camera);
    // Runs from second 2 to 5. No later step changes it, so the casing stays see-through for the
    // rest of the lesson.
    p1.AdicionarAnimacao("Carcaca", Esmaecer(2, 3, 0.6), Transparencia);
    p1.AdicionarAnimacao("Carcaca", Destaque(2, true), Contorno);
    p1.AdicionarAnimacao(kPopup, Legenda("Uma bomba centrífuga acionada por motor elétrico.\n"
                                         "Pela carcaça transparente você vê o rotor.", 9),
                         PopupOgre);
    l.Narrar(p1, "Esta é uma bomba centrífuga acionada por um motor elétrico. Pela carcaça transparente você vê o rotor.",
             0.5, 8);
    // 2: open the suction valve (fade to the next step).
    MarcadoresPasso& p2 = l.Passo("Abrir a válvula de sucção", 6, TransicaoFade);
    p2.AdicionarAnimacao("Carcaca", Destaque(0, false), Contorno);
    p2.AdicionarAnimacao("ValvulaSuccao", Destaque(0.5, true), Contorno);
    // Turns from second 1 to 4, two full turns. False is the opening direction; step 3 closes the
    // other valve with true.
    p2.AdicionarAnimacao("VolanteSuccao", Girar("0 1 0", 1, 3, 240, false), Rotacao);
    p2.AdicionarAnimacao(kPopup, Legenda("Abra a válvula de sucção: gire o volante até o\n"
                                         "fim do curso. A água do reservatório chega à bomba.", 6),
                         PopupOgre);
    l.Narrar(p2, "Abra a válvula de sucção, girando o volante até o fim do curso. A água do reservatório chega à bomba.",
             0.3, 5.5);
    // 3: close the discharge valve; the text window explains why.
    MarcadoresPasso& p3 = l.Passo("Fechar a válvula de recalque", 6);
    // Ends the highlight left on by step 2. Because the step sets this state itself,
    // EncadearEstados finds it and does not carry the lit outline over.
    p3.AdicionarEstadoInicial("ValvulaSuccao", "VISIBILIDADE_CONTORNO&&false" + S + "COR_CONTORNO&&CONTORNO_VERDE", Contorno);
    p3.AdicionarAnimacao("VolanteRecalque", Girar("0 1 0", 1, 2, 240, true), Rotacao);
    p3.AdicionarAnimacao("ValvulaRecalque", Destaque(0.5, true, true), Contorno);
    p3.AdicionarAnimacao(kPopup, Legenda("Feche a válvula de recalque:\nassim o motor parte com a menor carga.", 6),
                         PopupOgre);
    p3.AdicionarAnimacao(kPopup,
                         "DELAY_POPUP_QT&&1" + S + "TEMPO_PERMANENCIA_POPUP_QT&&3.5" + S + "TEMPO_TRANSICAO_POPUP_QT&&0.5" +
                             S + "TEXTO_POPUP_QT&&" + L("Partir com o recalque fechado pede ao motor a menor potência.") +
                             S + "TRANSICAO_POPUP_QT&&MOSTRAR_ESCONDER" + S + "EXCLUSIVO_GUIADO&&false",
                         PopupQt);
    l.Narrar(p3, "Feche a válvula de recalque. Assim o motor parte com a menor carga.", 0.3, 5);
    // 4: take the priming plug out.
    MarcadoresPasso& p4 = l.Passo("Retirar o bujão de escorva", 5);
    p4.AdicionarEstadoInicial("ValvulaRecalque", "VISIBILIDADE_CONTORNO&&false" + S + "COR_CONTORNO&&CONTORNO_VERDE", Contorno);
    // Three positions at 0, 1.5 and 3 seconds: the plug first rises 0.3 straight out of its hole
    // and only then moves aside, so it does not cut through the casing.
    p4.AdicionarAnimacao("Bujao", "TRANSLACAO_OBJETO&&" + V(1.25, 2.8, 0) + "**" + V(1.25, 3.1, 0) + "**" + V(0.6, 3.4, 0.6) +
                                      S + "TEMPO_TRANSLACAO_OBJETO&&0**1.5**3",
                         Posicao);
    p4.AdicionarAnimacao("Bujao", Destaque(0, true), Contorno);
    p4.AdicionarAnimacao(kPopup, Legenda("Retire o bujão de escorva, no topo da carcaça,\npara o ar poder sair.", 5),
                         PopupOgre);
    l.Narrar(p4, "Retire o bujão de escorva, no topo da carcaça, para o ar poder sair.", 0.3, 4.5);
    // 5: prime: water comes out of the hole.
    MarcadoresPasso& p5 = l.Passo("Escorvar a bomba", 6);
    // The water was hidden by main's initial state; this fade to 0 makes it appear between 0.5 and
    // 1.5 seconds. Step 6 fades it back to 1.
    p5.AdicionarAnimacao("Agua", Esmaecer(0.5, 1, 0), Transparencia);
    p5.AdicionarAnimacao(kPopup, Legenda("Escorve: encha a carcaça de água até ela sair\npelo furo, sem bolhas de ar.", 6),
                         PopupOgre);
    l.Narrar(p5, "Encha a carcaça de água até ela sair pelo furo, sem bolhas de ar.", 0.3, 5);
    // 6: plug back.
    MarcadoresPasso& p6 = l.Passo("Recolocar o bujão", 5);
    // The path of step 4 in reverse, starting where that one ended. The two must be changed
    // together.
    p6.AdicionarAnimacao("Bujao", "TRANSLACAO_OBJETO&&" + V(0.6, 3.4, 0.6) + "**" + V(1.25, 3.1, 0) + "**" + V(1.25, 2.8, 0) +
                                      S + "TEMPO_TRANSLACAO_OBJETO&&0**1.5**3",
                         Posicao);
    p6.AdicionarAnimacao("Agua", Esmaecer(0, 1, 1), Transparencia);
    // The outline lit in step 4 goes out at 3.5, half a second after the plug is seated.
    p6.AdicionarAnimacao("Bujao", Destaque(3.5, false), Contorno);
    p6.AdicionarAnimacao(kPopup, Legenda("Recoloque e aperte o bujão de escorva.", 5), PopupOgre);
    l.Narrar(p6, "Recoloque e aperte o bujão de escorva.", 0.3, 3);
    // 7: start the motor; the needle rises; then the learner picks what comes next. The
    // question stays on screen while the lesson waits.
    MarcadoresPasso& p7 = l.Passo("Partir o motor", 8, TransicaoCondicional);
    // 0.5 + 7.5 fills the 8 second step, like the rotor's turn below. Step 8 starts the sound
    // again at 0, so the motor does not fall silent after the answer.
    p7.AdicionarAnimacao("Motor", "DELAY_SOM_OBJETO&&0.5" + S + "TEMPO_SOM_OBJETO&&7.5" + S + "NOME_SOM_OBJETO&&motor.wav" + S +
                                      "LOOP_SOM_OBJETO&&true",
                         SomObjeto);
    // 720 for 7.5 seconds is 5400 degrees, exactly 15 turns. Ending on a whole turn lets step 8
    // restart the rotation without a visible jump. Coupling and rotor get equal values because
    // they share the shaft.
    p7.AdicionarAnimacao("Rotor", Girar("1 0 0", 0.5, 7.5, 720, true, false), Rotacao);
    p7.AdicionarAnimacao("Acoplamento", Girar("1 0 0", 0.5, 7.5, 720, true, false), Rotacao);
    p7.AdicionarAnimacao("Ponteiro", "DELAY_SKELETON&&1" + S + "TEMPO_SKELETON&&3" + S + "LOOP_SKELETON&&0" + S +
                                         "NOME_ANIMACAO_SKELETON&&Subir",
                         Skeleton);
    // The last argument keeps the question on screen; without it the text would vanish before the
    // learner clicks.
    p7.AdicionarAnimacao(kPopup, Legenda("Ligue o motor: o ponteiro do manômetro sobe até\n"
                                         "a pressão de fechamento.\n"
                                         "Qual peça você abre agora? Clique nela.", 8, true),
                         PopupOgre);
    l.Narrar(p7, "Ligue o motor. O ponteiro do manômetro sobe até a pressão de fechamento. Qual peça você abre agora? "
                 "Clique nela.",
             0.5, 7);
    // Indices start at 0, so 6 is the transition of step 7, the conditional one. Adding a step
    // before it means changing this number. Both the wheel and the valve body are named as objects
    // for the answer.
    l.lista.ObterTransicao(6)->TextoParaObjetos("VolanteRecalque**ValvulaRecalque");
    // 8: open the discharge: the pressure falls to the working point.
    MarcadoresPasso& p8 = l.Passo("Abrir a válvula de recalque", 8);
    p8.AdicionarAnimacao("VolanteRecalque", Girar("0 1 0", 0.5, 3, 240, false), Rotacao);
    p8.AdicionarAnimacao("Rotor", Girar("1 0 0", 0, 8, 720, true, false), Rotacao);
    p8.AdicionarAnimacao("Acoplamento", Girar("1 0 0", 0, 8, 720, true, false), Rotacao);
    p8.AdicionarAnimacao("Motor", "DELAY_SOM_OBJETO&&0" + S + "TEMPO_SOM_OBJETO&&8" + S + "NOME_SOM_OBJETO&&motor.wav" + S +
                                      "LOOP_SOM_OBJETO&&true",
                         SomObjeto);
    p8.AdicionarAnimacao("Ponteiro", "DELAY_SKELETON&&1" + S + "TEMPO_SKELETON&&3" + S + "LOOP_SKELETON&&0" + S +
                                         "NOME_ANIMACAO_SKELETON&&Cair",
                         Skeleton);
    p8.AdicionarAnimacao("Manometro", Destaque(1, true), Contorno);
    // The gauge swells for a moment: this is where to look.
    for (const char* parte : {"Manometro", "Ponteiro"})
        p8.AdicionarAnimacao(parte, "ESCALAMENTO_OBJETO&&" + V(1, 1, 1) + "**" + V(1.35, 1.35, 1.35) + "**" + V(1, 1, 1) + S +
                                        "TEMPO_ESCALAMENTO_OBJETO&&1**2**3",
                             Escala);
    // Starts from the view reached in step 1 and arrives after 3 seconds, with 5 seconds left to
    // watch the pump.
    p8.AdicionarAnimacao(kCamera, CaminhoCamera({{{8, 5, 8}, {1.6f, 2.6f, 0}}, {LADO, ALVO_LADO}}, {0, 3}), Camera);
    p8.AdicionarAnimacao(kPopup, Legenda("Abra devagar a válvula de recalque: a pressão cai\n"
                                         "ao ponto de operação e a água segue pela linha.", 8),
                         PopupOgre);
    l.Narrar(p8, "Abra devagar a válvula de recalque. A pressão cai até o ponto de operação e a água segue pela linha.",
             0.3, 7);
    // 9: done.
    MarcadoresPasso& p9 = l.Passo("Bomba em operação", 6);
    p9.AdicionarAnimacao("Rotor", Girar("1 0 0", 0, 6, 720, true, false), Rotacao);
    p9.AdicionarAnimacao("Manometro", Destaque(0, false), Contorno);
    p9.AdicionarAnimacao(kPopup, Legenda("Pronto: a bomba está em operação.\nBom trabalho!", 6), PopupOgre);
    l.Narrar(p9, "Pronto. A bomba está em operação. Bom trabalho!", 0.3, 4);
}

// Each step starts as the one before it ends: reached from the step list, a step shows
// what playing through shows. States a step sets itself stay; popups and sounds belong
// to their own step.
void EncadearEstados(ListaPassos& lista)
{
    // Goes forwards because a state added to one step can be the base that BuscarInicialAnterior
    // finds for a later one. The first step has nothing before it and is left alone.
    for (int i = 1; i < lista.NumeroPassos(); ++i) {
        const ::Passo* anterior = lista.ObterPasso(i - 1);
        MarcadoresPasso& m = lista.ObterPasso(i)->Marcadores();
        for (int k = 0; k < anterior->Marcadores().NumeroAnimacoes(); ++k) {
            const Marcador* a = anterior->Marcadores().Animacao(k);
            const TipoMarcador tipo = a->Tipo();
            if (tipo == SomNarracao || tipo == SomObjeto || tipo == PopupOgre || tipo == PopupQt ||
                m.BuscarInicial(tipo, a->Nome()))
                continue;
            // The last known state before this step, which supplies what the animation itself does
            // not say. With no earlier state an empty string is passed.
            const Marcador* base = lista.BuscarInicialAnterior(i, tipo, a->Nome());
            // Evaluated at the previous step's full duration. The casing's fade in step 1 is over
            // at second 5, so at second 9 it yields the final 0.6. An empty result adds nothing.
            const std::string fim = EstadoNoInstante(*a, anterior->Duracao(), base ? base->Props() : std::string());
            if (!fim.empty())
                m.AdicionarEstadoInicial(a->Nome(), fim, tipo);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "uso: gerar_licao <licao.kzt> [narracoes.txt]\n");
        return 2;
    }
    // The order matters from here on: Montar creates the steps, the loop gives the first one its
    // standard records, and only then can EncadearEstados look those records up as bases.
    Licao l;
    Montar(l);
    // Every part starts where it stands (its six records in the first step); the water, hidden.
    for (const Objeto& o : kObjetos)
        l.lista.AdicionarRegistrosPadrao(o.nome, o.posicao, o.orientacao);
    MarcadoresPasso& primeiro = l.lista.ObterPasso(0)->Marcadores();
    // Keeps the water invisible until step 5 fades it in.
    primeiro.AdicionarEstadoInicial("Agua", "VALOR_TRANSPARENCIA&&1", Transparencia);
    EncadearEstados(l.lista);

    DescricaoProjeto d;
    d.nome = "bomba_centrifuga";
    d.corFundo = Ogre::ColourValue(0.55f, 0.62f, 0.7f, 1);
    d.ceu = true;
    for (const Objeto& o : kObjetos) {
        DescricaoObjeto e;
        // Both fields take the name the steps use, which links the markers to the objects.
        e.marca = e.nome = o.nome;
        e.tipo = o.tipo;
        e.mesh = o.malha;
        e.descricao = L(o.descricao);
        // A particle system keeps its template in both fields, as the program saves it.
        e.particula = std::string(o.tipo) == "PARTICULA" ? o.malha : "";
        e.posicao = o.posicao;
        e.orientacao = o.orientacao;
        d.objetos.push_back(e);
    }
    // Comes after the chaining, so that the carried states reach the file, and takes the step
    // names in step order.
    ArquivoProjeto::DescreverPassos(l.lista, l.nomes, d);
    QString erro;
    if (!ArquivoProjeto::Salvar(QFile::decodeName(argv[1]), d, &erro)) {
        std::fprintf(stderr, "gerar_licao: %s\n", erro.toLocal8Bit().constData());
        return 1;
    }
    // The narration list is optional and is written only once the project has been saved.
    if (argc > 2) {
        QFile f(QFile::decodeName(argv[2]));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 1;
        QTextStream s(&f);
        // One line per narration, split at the bar, so a spoken text must contain neither a bar
        // nor a line break; only the on-screen texts use breaks.
        for (const auto& [arquivo, texto] : l.falas)
            s << QString::fromStdString(arquivo) << '|' << QString::fromUtf8(texto.c_str()) << '\n';
    }
    return 0;
}
