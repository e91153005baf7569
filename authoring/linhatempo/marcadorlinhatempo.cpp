/*
 * Keeps one marker's kind, time, place and property text together. The kind's code selects colour
 * and height from a fixed table. A marker is usually built from a type with no row; once a row
 * adopts it, DefinirTempo clamps its time to the row's interval and derives the pixel. Time and
 * property text are separate states: setting one does not update the other, and the row copies
 * times into the text. The tool tip is read from the text.
 */
#include "authoring/linhatempo/marcadorlinhatempo.h"

#include "authoring/linhatempo/linhatempo.h"
#include "project/propriedades.h"

#include <algorithm>

namespace {
struct Trilha {
    int codigo;
    QColor cor;
    double fatorAltura;
};
// The height factors let markers of different kinds at one time be told apart, as they all stand
// on the bottom edge. Codes 7 and 8 have no entry, so lookups must cope with a missing one; 12 and
// 13 look alike.
const Trilha kTrilhas[] = {
    {1, QColor(255, 255, 0), 1.0},   {2, QColor(255, 0, 0), 0.8},    {3, QColor(210, 210, 210), 0.2},
    {4, QColor(0, 255, 0), 0.6},     {5, QColor(250, 141, 31), 0.4}, {6, QColor(255, 255, 0), 1.0},
    {9, QColor(100, 200, 255), 0.8}, {10, QColor(0, 0, 255), 0.6},   {11, QColor(255, 0, 255), 0.3},
    {12, QColor(0, 0, 0), 0.5},      {13, QColor(0, 0, 0), 0.5},
};
// The pointer refers to the constant table, so it stays valid and must not be freed. Null means
// the code has no entry.
const Trilha* BuscarTrilha(int codigo)
{
    for (const Trilha& t : kTrilhas)
        if (t.codigo == codigo)
            return &t;
    return nullptr;
}

// Label and key of each line of a kind's tool tip.
struct LinhaDica {
    // UTF-8, with its own colon and space, because the value is appended directly.
    const char* rotulo;
    const char* chave;
};
} // namespace

// Does not set the time. With no row the geometry is not worked out either, and the row's
// Posicionar does it on adoption.
MarcadorLinhaTempo::MarcadorLinhaTempo(LinhaTempo* linha, int codigo, const std::string& propriedades,
                                       const std::string& nomeObjeto, bool fixo)
    : linha(linha), codigo(codigo), fixo(fixo), propriedades(propriedades), nomeObjeto(nomeObjeto)
{
    // A code without an entry leaves colour and height factor at their class defaults.
    if (const Trilha* t = BuscarTrilha(codigo)) {
        cor = t->cor;
        fatorAltura = t->fatorAltura;
    }
    // Same measures as LinhaTempo::Posicionar, which must agree with these: a row 36 high and a
    // factor of 0.8 give a height of 28 and y = 8. x stays 0 until DefinirTempo places the marker.
    if (linha) {
        largura = int(0.02 * linha->width());
        altura = int(linha->height() * fatorAltura);
        y = linha->height() - altura;
        x = 0;
    }
}

// Translates the type into its timeline code and starts without a row, so the time is kept
// unclamped, even past the end of the step, until the marker is added to one.
MarcadorLinhaTempo::MarcadorLinhaTempo(TipoMarcador tipo, const std::string& propriedades,
                                       const std::string& nomeObjeto, double tempo, bool fixo)
    : MarcadorLinhaTempo(nullptr, TipoLinhaTempo(tipo), propriedades, nomeObjeto, fixo)
{
    // The parameter hides the member, hence the explicit this.
    this->tempo = tempo;
}

// An unknown code gives an invalid QColor, which callers can detect with isValid().
QColor MarcadorLinhaTempo::CorDoCodigo(int codigo)
{
    const Trilha* t = BuscarTrilha(codigo);
    return t ? t->cor : QColor();
}

// An unknown code gets the full row height.
double MarcadorLinhaTempo::FatorAlturaDoCodigo(int codigo)
{
    const Trilha* t = BuscarTrilha(codigo);
    return t ? t->fatorAltura : 1.0;
}

// Changes time and pixel but not the property text, which GravarTempos brings up to date.
void MarcadorLinhaTempo::DefinirTempo(double t)
{
    if (!linha) {
        tempo = t;
        return;
    }
    // For a row from 0 to 10, a time of 12 becomes 10 and, at width 400, x becomes 352. std::clamp
    // needs the lower bound not to exceed the upper, which DefinirIntervalo ensures by refusing
    // reversed intervals.
    tempo = std::clamp(t, linha->Inicio(), linha->Fim());
    x = linha->XDoTempo(tempo);
    linha->update();
}

// Changes this marker's copy only. A start and an end marker hold separate copies, so a value they
// share has to be set on both.
void MarcadorLinhaTempo::DefinirValor(const std::string& chave, const std::string& valor)
{
    ::Propriedades::DefinirValor(propriedades, chave, valor);
}

std::string MarcadorLinhaTempo::Valor(const std::string& chave) const
{
    return ::Propriedades::ObterValor(propriedades, chave);
}

// The values come from the property text, so during a drag the tip still gives the old times until
// the release writes them. The result is Latin-1, and whoever shows it has to decode it that way.
// Each table below fixes the order of the lines for one kind and is built once, on the first call.
std::string MarcadorLinhaTempo::Descricao() const
{
    static const LinhaDica translacao[] = {{"Posição do objeto: ", "TRANSLACAO_OBJETO"},
                                       {"Tempo: ", "TEMPO_TRANSLACAO_OBJETO"}};
    static const LinhaDica rotacao[] = {{"Tipo de rotação: ", "TIPO_ROTACAO"},
                                    {"Eixo: ", "EIXO_ROTACAO"},
                                    {"2º Eixo: ", "EIXO2_ROTACAO"},
                                    {"Sentido horário: ", "SENTIDO_ROTACAO"},
                                    {"Delay: ", "DELAY_ROTACAO"},
                                    {"Velocidade inicial: ", "VELOCIDADE_INICIAL_ROTACAO"},
                                    {"Velocidade final: ", "VELOCIDADE_FINAL_ROTACAO"},
                                    {"Aceleração: ", "ACELERACAO_ROTACAO"},
                                    {"tempo de rotação: ", "TEMPO_ROTACAO"},
                                    {"Graus de rotação: ", "GRAU_ROTACAO"}};
    static const LinhaDica escala[] = {{"Fator de escala do objeto: ", "ESCALAMENTO_OBJETO"},
                                   {"Tempo: ", "TEMPO_ESCALAMENTO_OBJETO"}};
    static const LinhaDica transparencia[] = {{"Valor final de transparencia: ", "VALOR_DESEJADO_TRANSPARENCIA"},
                                          {"Tempo: ", "TEMPO_TRANSPARENCIA"},
                                          {"Delay: ", "DELAY_TRANSPARENCIA"}};
    static const LinhaDica skeleton[] = {{"Nome da animação: ", "NOME_ANIMACAO_SKELETON"},
                                     {"Tempo: ", "TEMPO_SKELETON"},
                                     {"Delay: ", "DELAY_SKELETON"},
                                     {"Loop: ", "LOOP_SKELETON"}};
    // One time is enough here, since GravarTempos gives camera and target the same.
    static const LinhaDica camera[] = {{"Posição da câmera: ", "TRANSLACAO_CAMERA"},
                                   {"Olhando para: ", "TRANSLACAO_ALVO"},
                                   {"Tempo: ", "TEMPO_TRANSLACAO_CAMERA"}};
    static const LinhaDica popupOgre[] = {{"Delay: ", "DELAY_POPUP_OGRE"},
                                      {"Tempo: ", "TEMPO_PERMANENCIA_POPUP_OGRE"},
                                      {"Tempo de transição: ", "TEMPO_TRANSICAO_POPUP_OGRE"},
                                      {"Tamanho da letra: ", "TAMANHO_LETRA_POPUP_OGRE"},
                                      {"Cor: ", "COR_POPUP_OGRE"},
                                      {"Mostrar fundo: ", "FUNDO_POPUP_OGRE"},
                                      {"Posição: ", "POSICAO_POPUP_OGRE"},
                                      {"Efeito: ", "EFEITO_POPUP_OGRE"},
                                      {"Comportamento: ", "TRANSICAO_POPUP_OGRE"},
                                      {"Texto: ", "TEXTO_POPUP_OGRE"}};
    static const LinhaDica popupQt[] = {{"Delay: ", "DELAY_POPUP_QT"},
                                    {"Tempo: ", "TEMPO_PERMANENCIA_POPUP_QT"},
                                    {"Tempo de transição: ", "TEMPO_TRANSICAO_POPUP_QT"},
                                    {"Comportamento: ", "TRANSICAO_POPUP_QT"},
                                    {"Texto: ", "TEXTO_POPUP_QT"}};
    static const LinhaDica contorno[] = {{"Mostrar o contorno: ", "VISIBILIDADE_CONTORNO"},
                                     {"Cor do contono: ", "COR_CONTORNO"},
                                     {"Delay: ", "DELAY_CONTORNO"}};
    static const LinhaDica narracao[] = {{"Arquivo de som: ", "NOME_SOM_NARRACAO"},
                                     {"Loop: ", "LOOP_SOM_NARRACAO"},
                                     {"Tempo: ", "TEMPO_SOM_NARRACAO"},
                                     {"Delay: ", "DELAY_SOM_NARRACAO"}};
    static const LinhaDica somObjeto[] = {{"Arquivo de som: ", "NOME_SOM_OBJETO"},
                                      {"Loop: ", "LOOP_SOM_OBJETO"},
                                      {"Tempo: ", "TEMPO_SOM_OBJETO"},
                                      {"Delay: ", "DELAY_SOM_OBJETO"}};
    // The generic parameter keeps the array's length, so one lambda serves tables of two to ten
    // lines. A transparency of 0.5 with time 2 and delay 1 gives three lines ending in 0.5, 2 and
    // 1.
    auto juntar = [&](const auto& linhas) {
        std::string texto;
        for (const LinhaDica& l : linhas) {
            // The break goes before each line but the first, so the text does not end with one.
            if (!texto.empty())
                texto += "\n";
            // The labels are UTF-8 here; the values are the project's 8-bit text.
            texto += QString::fromUtf8(l.rotulo).toLatin1().toStdString() + Valor(l.chave);
        }
        return texto;
    };
    // The marker stores the timeline code, so it is turned back into a type first. A new type
    // needs a table and a case here, or its tip stays empty.
    switch (TipoDaLinhaTempo(codigo)) {
    case Posicao: return juntar(translacao);
    case Rotacao: return juntar(rotacao) + "\n";  // the rotation text ends with an empty line
    case Escala: return juntar(escala);
    case Transparencia: return juntar(transparencia);
    case Skeleton: return juntar(skeleton);
    case Camera: return juntar(camera);
    case PopupOgre: return juntar(popupOgre);
    case PopupQt: return juntar(popupQt);
    case Contorno: return juntar(contorno);
    case SomNarracao: return juntar(narracao);
    case SomObjeto: return juntar(somObjeto);
    // QToolTip shows nothing for an empty text.
    default: return {};
    }
}
