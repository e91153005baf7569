// Writes the demo lesson, "how to prime and start a centrifugal pump", as a project
// file: gerar_licao <licao.kzt> [narracoes.txt]. The second file receives one line per
// narration, "file name|text", for the speech synthesiser the build runs.
#include "project/arquivoprojeto.h"
#include "project/listapassos.h"
#include "project/passo.h"
#include "project/propriedades.h"
#include "project/transicao.h"

#include <OgreQuaternion.h>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const std::string S = "\xA8\xA8";
const std::string kCamera = "Camera_1";
const std::string kPopup = "Painel_Demonstra\xE7\xE3o";

// Latin-1 bytes of a UTF-8 literal (the project's texts are 8-bit).
std::string L(const char* utf8) { return QString::fromUtf8(utf8).toLatin1().toStdString(); }
std::string R(double v) { return Propriedades::TextoReal(Ogre::Real(v)); }
std::string V(double x, double y, double z) { return Propriedades::TextoVetor(Ogre::Vector3(Ogre::Real(x), Ogre::Real(y), Ogre::Real(z))); }

struct Objeto {
    const char* nome;
    const char* tipo;
    const char* malha;
    const char* descricao;
    Ogre::Vector3 posicao;
    Ogre::Quaternion orientacao = Ogre::Quaternion::IDENTITY;
};

const Ogre::Quaternion kFrente(Ogre::Degree(90), Ogre::Vector3::UNIT_X);  // handwheel facing +Z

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

struct Licao {
    ListaPassos lista;
    std::vector<std::string> nomes;
    std::vector<std::pair<std::string, std::string>> falas;

    MarcadoresPasso& Passo(const char* nome, double duracao, int transicao = TransicaoNormal)
    {
        const int i = lista.NumeroPassos();
        lista.InserirPasso(i, duracao, transicao);
        nomes.push_back(L(nome));
        return lista.ObterPasso(i)->Marcadores();
    }
    void Narrar(MarcadoresPasso& m, const char* texto, double atraso, double tempo)
    {
        const std::string arquivo = "narracao_" + std::to_string(falas.size() + 1) + ".wav";
        falas.emplace_back(arquivo, texto);
        m.AdicionarAnimacao(kCamera,
                            "DELAY_SOM_NARRACAO&&" + R(atraso) + S + "TEMPO_SOM_NARRACAO&&" + R(tempo) + S +
                                "NOME_SOM_NARRACAO&&" + arquivo + S + "LOOP_SOM_NARRACAO&&false",
                            SomNarracao);
    }
};

std::string CaminhoCamera(const std::vector<std::pair<Ogre::Vector3, Ogre::Vector3>>& chaves, const std::vector<double>& t)
{
    std::string p, a, tt;
    for (size_t i = 0; i < chaves.size(); ++i) {
        const char* j = i ? "**" : "";
        p += j + Propriedades::TextoVetor(chaves[i].first);
        a += j + Propriedades::TextoVetor(chaves[i].second);
        tt += j + R(t[i]);
    }
    return "TRANSLACAO_CAMERA&&" + p + S + "TRANSLACAO_ALVO&&" + a + S + "TEMPO_TRANSLACAO_CAMERA&&" + tt + S +
           "TEMPO_TRANSLACAO_ALVO&&" + tt;
}

std::string Girar(const char* eixo, double atraso, double tempo, double velocidade, bool horario, bool local = true)
{
    return "TIPO_ROTACAO&&TEMPO" + S + "EIXO_ROTACAO&&" + eixo + S + "EIXO2_ROTACAO&&0 0 0" + S + "SENTIDO_ROTACAO&&" +
           Propriedades::TextoBool(horario) + S + "DELAY_ROTACAO&&" + R(atraso) + S + "VELOCIDADE_INICIAL_ROTACAO&&" +
           R(velocidade) + S + "VELOCIDADE_FINAL_ROTACAO&&" + R(velocidade) + S + "TEMPO_ROTACAO&&" + R(tempo) + S +
           "GRAU_ROTACAO&&" + R(velocidade * tempo) + S + "LOCAL_ROTACAO&&" + Propriedades::TextoBool(local);
}

std::string Destaque(double atraso, bool visivel, bool vermelho = false)
{
    return "DELAY_CONTORNO&&" + R(atraso) + S + "VISIBILIDADE_CONTORNO&&" + Propriedades::TextoBool(visivel) + S +
           "COR_CONTORNO&&" + (vermelho ? "CONTORNO_VERMELHO" : "CONTORNO_VERDE") + S + "EXCLUSIVO_GUIADO&&false";
}

std::string Esmaecer(double atraso, double tempo, double valor)
{
    return "DELAY_TRANSPARENCIA&&" + R(atraso) + S + "TEMPO_TRANSPARENCIA&&" + R(tempo) + S +
           "VALOR_DESEJADO_TRANSPARENCIA&&" + R(valor);
}

std::string PainelCena(const char* texto, double atraso, double permanencia, const char* posicao = "ESQUERDA_CIMA")
{
    return "DELAY_POPUP_OGRE&&" + R(atraso) + S + "TEMPO_PERMANENCIA_POPUP_OGRE&&" + R(permanencia) + S +
           "TEMPO_TRANSICAO_POPUP_OGRE&&0.5" + S + "TAMANHO_LETRA_POPUP_OGRE&&30" + S + "TEXTO_POPUP_OGRE&&" + L(texto) +
           S + "COR_POPUP_OGRE&&0.1 0.2 0.5 1" + S + "POSICAO_POPUP_OGRE&&" + posicao + S +
           "TRANSICAO_POPUP_OGRE&&MOSTRAR_ESCONDER" + S + "FUNDO_POPUP_OGRE&&true" + S + "EXCLUSIVO_GUIADO&&false";
}

void Montar(Licao& l)
{
    const auto ORIGEM = Ogre::Vector3(0, 5, 14), ALVO = Ogre::Vector3(1, 2.6f, 0);
    // 1: the installation, seen around; the casing turns see-through.
    MarcadoresPasso& p1 = l.Passo("Conhecer a instalação", 9);
    p1.AdicionarEstadoInicial(kCamera, "POSICAO_CAMERA&&" + Propriedades::TextoVetor(ORIGEM) + S + "POSICAO_ALVO&&" +
                                           Propriedades::TextoVetor(ALVO), Camera);
    p1.AdicionarEstadoInicial(kPopup, "VISIBILIDADE_POPUP_OGRE&&false", PopupOgre);
    p1.AdicionarEstadoInicial(kPopup, "VISIBILIDADE_POPUP_QT&&false", PopupQt);
    p1.AdicionarAnimacao(kCamera, CaminhoCamera({{ORIGEM, ALVO}, {{6, 6, 10}, {1.5f, 2.6f, 0}}, {{8, 5, 8}, {1.6f, 2.6f, 0}}}, {0, 4, 8}),
                         Camera);
    p1.AdicionarAnimacao("Carcaca", Esmaecer(2, 3, 0.6), Transparencia);
    p1.AdicionarAnimacao("Carcaca", Destaque(2, true), Contorno);
    p1.AdicionarAnimacao(kPopup, PainelCena("Bomba centrífuga\nA carcaça transparente deixa ver o rotor.", 4.5, 4),
                         PopupOgre);
    l.Narrar(p1, "Esta é uma bomba centrífuga acionada por um motor elétrico. Pela carcaça transparente você vê o rotor.",
             0.5, 8);
    // 2: open the suction valve (fade to the next step).
    MarcadoresPasso& p2 = l.Passo("Abrir a válvula de sucção", 6, TransicaoFade);
    p2.AdicionarAnimacao("Carcaca", Destaque(0, false), Contorno);
    p2.AdicionarAnimacao("ValvulaSuccao", Destaque(0.5, true), Contorno);
    p2.AdicionarAnimacao("VolanteSuccao", Girar("0 1 0", 1, 3, 240, false), Rotacao);
    l.Narrar(p2, "Primeiro, abra a válvula de sucção girando o volante até o fim do curso.", 0.3, 5);
    // 3: close the discharge valve; the text window explains why.
    MarcadoresPasso& p3 = l.Passo("Fechar a válvula de recalque", 6);
    p3.AdicionarEstadoInicial("ValvulaSuccao", "VISIBILIDADE_CONTORNO&&false" + S + "COR_CONTORNO&&CONTORNO_VERDE", Contorno);
    p3.AdicionarAnimacao("VolanteRecalque", Girar("0 1 0", 1, 2, 240, true), Rotacao);
    p3.AdicionarAnimacao("ValvulaRecalque", Destaque(0.5, true, true), Contorno);
    p3.AdicionarAnimacao(kPopup,
                         "DELAY_POPUP_QT&&1" + S + "TEMPO_PERMANENCIA_POPUP_QT&&4" + S + "TEMPO_TRANSICAO_POPUP_QT&&0.5" +
                             S + "TEXTO_POPUP_QT&&" + L("Partir com o recalque fechado pede ao motor a menor potência.") +
                             S + "TRANSICAO_POPUP_QT&&MOSTRAR_ESCONDER" + S + "EXCLUSIVO_GUIADO&&false",
                         PopupQt);
    l.Narrar(p3, "Feche a válvula de recalque. Assim o motor parte com a menor carga.", 0.3, 5);
    // 4: take the priming plug out.
    MarcadoresPasso& p4 = l.Passo("Retirar o bujão de escorva", 5);
    p4.AdicionarEstadoInicial("ValvulaRecalque", "VISIBILIDADE_CONTORNO&&false" + S + "COR_CONTORNO&&CONTORNO_VERDE", Contorno);
    p4.AdicionarAnimacao("Bujao", "TRANSLACAO_OBJETO&&" + V(1.25, 2.8, 0) + "**" + V(1.25, 3.1, 0) + "**" + V(0.6, 3.4, 0.6) +
                                      S + "TEMPO_TRANSLACAO_OBJETO&&0**1.5**3",
                         Posicao);
    p4.AdicionarAnimacao("Bujao", Destaque(0, true), Contorno);
    l.Narrar(p4, "Retire o bujão de escorva no topo da carcaça, para o ar poder sair.", 0.3, 4.5);
    // 5: prime: water comes out of the hole.
    MarcadoresPasso& p5 = l.Passo("Escorvar a bomba", 6);
    p5.AdicionarEstadoInicial("Bujao", "POSICAO_OBJETO&&" + V(0.6, 3.4, 0.6), Posicao);
    p5.AdicionarAnimacao("Agua", Esmaecer(0.5, 1.5, 0), Transparencia);
    p5.AdicionarAnimacao("Agua", "ESCALAMENTO_OBJETO&&" + V(0.2, 0.2, 0.2) + "**" + V(1, 1, 1) + S +
                                     "TEMPO_ESCALAMENTO_OBJETO&&0**3",
                         Escala);
    l.Narrar(p5, "Encha a carcaça de água até ela sair pelo furo, sem bolhas de ar.", 0.3, 5);
    // 6: plug back.
    MarcadoresPasso& p6 = l.Passo("Recolocar o bujão", 5);
    p6.AdicionarAnimacao("Bujao", "TRANSLACAO_OBJETO&&" + V(0.6, 3.4, 0.6) + "**" + V(1.25, 3.1, 0) + "**" + V(1.25, 2.8, 0) +
                                      S + "TEMPO_TRANSLACAO_OBJETO&&0**1.5**3",
                         Posicao);
    p6.AdicionarAnimacao("Agua", Esmaecer(0, 1, 1), Transparencia);
    p6.AdicionarAnimacao("Bujao", Destaque(3.5, false), Contorno);
    l.Narrar(p6, "Recoloque e aperte o bujão.", 0.3, 3);
    // 7: start the motor; the needle rises; then the learner picks what comes next.
    MarcadoresPasso& p7 = l.Passo("Partir o motor", 8, TransicaoMesh);
    p7.AdicionarEstadoInicial("Bujao", "POSICAO_OBJETO&&" + V(1.25, 2.8, 0), Posicao);
    p7.AdicionarEstadoInicial("Agua", "VALOR_TRANSPARENCIA&&1", Transparencia);
    p7.AdicionarAnimacao("Motor", "DELAY_SOM_OBJETO&&0.5" + S + "TEMPO_SOM_OBJETO&&7.5" + S + "NOME_SOM_OBJETO&&motor.wav" + S +
                                      "LOOP_SOM_OBJETO&&true",
                         SomObjeto);
    p7.AdicionarAnimacao("Rotor", Girar("1 0 0", 0.5, 7.5, 720, true, false), Rotacao);
    p7.AdicionarAnimacao("Acoplamento", Girar("1 0 0", 0.5, 7.5, 720, true, false), Rotacao);
    p7.AdicionarAnimacao("Ponteiro", "DELAY_SKELETON&&1" + S + "TEMPO_SKELETON&&3" + S + "LOOP_SKELETON&&0" + S +
                                         "NOME_ANIMACAO_SKELETON&&Subir",
                         Skeleton);
    p7.AdicionarAnimacao(kPopup, PainelCena("Qual peça se abre agora?\nClique nela.", 5, 2.5, "CENTRO"), PopupOgre);
    l.Narrar(p7, "Ligue o motor. O ponteiro do manômetro sobe até a pressão de fechamento. Qual peça você abre agora?",
             0.5, 7);
    l.lista.ObterTransicao(6)->TextoParaObjetos("VolanteRecalque**ValvulaRecalque");
    // 8: open the discharge: the pressure falls to the working point.
    MarcadoresPasso& p8 = l.Passo("Abrir a válvula de recalque", 8);
    p8.AdicionarEstadoInicial("Ponteiro", "POSICAO_SKELETON&&3" + S + "NOME_SKELETON&&Subir", Skeleton);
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
    p8.AdicionarAnimacao(kCamera, CaminhoCamera({{{8, 5, 8}, {1.6f, 2.6f, 0}}, {{4.5f, 4, 4.5f}, {2.4f, 3.4f, 0}}}, {0, 3}), Camera);
    l.Narrar(p8, "Abra devagar a válvula de recalque. A pressão cai até o ponto de operação e a água segue pela linha.",
             0.3, 7);
    // 9: done.
    MarcadoresPasso& p9 = l.Passo("Bomba em operação", 6);
    p9.AdicionarEstadoInicial("Ponteiro", "POSICAO_SKELETON&&3" + S + "NOME_SKELETON&&Cair", Skeleton);
    p9.AdicionarAnimacao("Rotor", Girar("1 0 0", 0, 6, 720, true, false), Rotacao);
    p9.AdicionarAnimacao("Manometro", Destaque(0, false), Contorno);
    p9.AdicionarAnimacao(kPopup, PainelCena("Bomba em operação.\nBom trabalho!", 0.5, 5, "CENTRO"), PopupOgre);
    l.Narrar(p9, "Pronto. A bomba está em operação.", 0.3, 4);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "uso: gerar_licao <licao.kzt> [narracoes.txt]\n");
        return 2;
    }
    Licao l;
    Montar(l);
    // Every part starts where it stands (its six records in the first step); the water, hidden.
    for (const Objeto& o : kObjetos)
        l.lista.AdicionarRegistrosPadrao(o.nome, o.posicao, o.orientacao);
    MarcadoresPasso& primeiro = l.lista.ObterPasso(0)->Marcadores();
    primeiro.AdicionarEstadoInicial("Agua", "VALOR_TRANSPARENCIA&&1", Transparencia);

    DescricaoProjeto d;
    d.nome = "bomba_centrifuga";
    d.corFundo = Ogre::ColourValue(0.55f, 0.62f, 0.7f, 1);
    d.ceu = true;
    for (const Objeto& o : kObjetos) {
        DescricaoObjeto e;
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
    ArquivoProjeto::DescreverPassos(l.lista, l.nomes, d);
    QString erro;
    if (!ArquivoProjeto::Salvar(QFile::decodeName(argv[1]), d, &erro)) {
        std::fprintf(stderr, "gerar_licao: %s\n", erro.toLocal8Bit().constData());
        return 1;
    }
    if (argc > 2) {
        QFile f(QFile::decodeName(argv[2]));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 1;
        QTextStream s(&f);
        for (const auto& [arquivo, texto] : l.falas)
            s << QString::fromStdString(arquivo) << '|' << QString::fromUtf8(texto.c_str()) << '\n';
    }
    return 0;
}
