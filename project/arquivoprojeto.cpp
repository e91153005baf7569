#include "project/arquivoprojeto.h"

#include "project/listapassos.h"
#include "project/marcadorespasso.h"
#include "project/nomexml.h"
#include "project/propriedades.h"
#include "project/texto8.h"

#include <OgreString.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QBuffer>
#include <QXmlStreamReader>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <string_view>
#include <unistd.h>
#include <unordered_map>

namespace ArquivoProjeto {

namespace {
// The reader's and the writer's messages follow the interface's language.
QString T(const char* texto) { return QCoreApplication::translate("ArquivoProjeto", texto); }
} // namespace

namespace {


void Filho(QDomDocument& doc, QDomElement& pai, const QString& nome, const QString& texto)
{
    QDomElement e = doc.createElement(nome);
    if (!texto.isEmpty())
        e.appendChild(doc.createTextNode(texto));
    pai.appendChild(e);
}

QString Numero(double valor) { return QString::number(valor, 'g', 6); }

// The element name an object is written under: its name when a parser takes it; a
// placeholder otherwise (an empty name, say), since the reader takes the name from "NOME".
const char* const kMarcaSemNome = "OBJETO";
std::string Marca(const DescricaoObjeto& o) { return NomeXml::AceitoPeloLeitor(o.nome) ? o.nome : kMarcaSemNome; }

const char* const kMarcaReparada = "OBJETO_INVALIDO";

// Tags whose text is not an element name (a name with a blank, say) make the whole
// file unreadable. Each such start or end tag becomes a placeholder name; the
// object keeps its real name in its "NOME" child. Only tags that pair up are
// repaired: a file malformed in any other way is left as it is, to be refused.
QByteArray RepararMarcas(const QByteArray& bytes, bool& mudou)
{
    QByteArray r;
    r.reserve(bytes.size());
    mudou = false;
    std::vector<QByteArray> abertas;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const qsizetype a = bytes.indexOf('<', i);
        if (a < 0) {
            r.append(bytes.mid(i));
            break;
        }
        r.append(bytes.mid(i, a - i));
        if (a + 1 < bytes.size() && (bytes[a + 1] == '!' || bytes[a + 1] == '?')) {
            const char* fim = bytes.mid(a, 4) == "<!--" ? "-->" : bytes.mid(a, 9) == "<![CDATA[" ? "]]>" : ">";
            const qsizetype b = bytes.indexOf(fim, a + 1);
            const qsizetype ate = b < 0 ? bytes.size() : b + qsizetype(strlen(fim));
            r.append(bytes.mid(a, ate - a));
            i = ate;
            continue;
        }
        const qsizetype b = bytes.indexOf('>', a + 1);
        if (b < 0) {
            r.append(bytes.mid(a));
            break;
        }
        QByteArray dentro = bytes.mid(a + 1, b - a - 1);
        const bool fecha = dentro.startsWith('/');
        const bool vazio = dentro.endsWith('/');
        QByteArray nome = dentro.mid(fecha ? 1 : 0, dentro.size() - (fecha ? 1 : 0) - (vazio ? 1 : 0));
        // Attributes are not part of the name.
        if (!fecha) {
            const qsizetype espaco = nome.indexOf(' ');
            if (espaco > 0 && nome.contains('='))
                nome = nome.left(espaco);
        }
        if (fecha) {
            if (abertas.empty() || abertas.back() != nome) {
                mudou = false;  // tags that do not pair up: not ours to mend
                return bytes;
            }
            abertas.pop_back();
        } else if (!vazio) {
            abertas.push_back(nome);
        }
        const QString nomeTexto = QString::fromUtf8(nome);
        bool valido = true;
        const QByteArray latin1 = nomeTexto.toLatin1();
        if (QString::fromLatin1(latin1) == nomeTexto)  // names beyond Latin-1 are left to the parser
            valido = NomeXml::AceitoPeloLeitor(latin1.toStdString());
        if (!valido) {
            mudou = true;
            r.append('<');
            if (fecha)
                r.append('/');
            r.append(kMarcaReparada);
            if (vazio)
                r.append('/');
            r.append('>');
        } else {
            r.append(bytes.mid(a, b - a + 1));
        }
        i = b + 1;
    }
    return r;
}

// A token of a file read as a number the way any parser here might read it: NaN and
// the infinities in any case and spelling too. False when it is no number at all.
bool LerNumero(const QByteArray& token, double& v)
{
    const QByteArray t = token.toLower();
    const QByteArray sem = t.startsWith('+') || t.startsWith('-') ? t.mid(1) : t;
    if (sem == "nan" || sem == "inf" || sem == "infinity") {
        v = sem == "nan" ? std::nan("") : (t.startsWith('-') ? -HUGE_VAL : HUGE_VAL);
        return true;
    }
    bool ok = false;
    v = token.toDouble(&ok);
    return ok;
}

// True for every number of a blank-separated text that the engine can take (words
// that are no numbers are not this check's business).
bool NumerosAceitaveis(const std::string& texto)
{
    for (const QByteArray& token : QByteArray::fromStdString(texto).simplified().split(' ')) {
        double v = 0;
        if (LerNumero(token, v) && !Propriedades::NumeroAceitavel(v))
            return false;
    }
    return true;
}

// Numbers in the marker and state texts of one list that the engine must never get:
// NaN, the infinities and values beyond the limit read as 0; negative times as their
// designed defaults (0.5 for a popup's fade, else 0). Each one is flagged. Free texts
// (keys "TEXTO_..." and "NOME_...") are left as they are.
// A key's start in any case, as the key is written in capitals or not (`prefixo` in
// capitals; keys are ASCII, as the engine's own upper-casing treats them).
bool ComecaCom(std::string_view chave, std::string_view prefixo)
{
    if (chave.size() < prefixo.size())
        return false;
    for (size_t i = 0; i < prefixo.size(); ++i) {
        const char c = chave[i];
        if ((c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c) != prefixo[i])
            return false;
    }
    return true;
}

// LerNumero without its copies for the plain decimals that fill a lesson; anything else
// (signs written with '+', NaN and the infinities, words) takes the full reading.
bool LerNumeroRapido(std::string_view token, double& v)
{
    const char c = token.empty() ? '\0' : token[0];
    if ((c >= '0' && c <= '9') || c == '-' || c == '.') {
        const auto [fim, erro] = std::from_chars(token.data(), token.data() + token.size(), v);
        if (erro == std::errc() && fim == token.data() + token.size())
            return true;
    } else if (std::isalpha(static_cast<unsigned char>(c)) && c != 'n' && c != 'N' && c != 'i' && c != 'I') {
        return false;  // a word: toDouble takes none
    }
    return LerNumero(QByteArray(token.data(), qsizetype(token.size())), v);
}

// Numbers in the marker and state texts of one list that the engine must never get:
// NaN, the infinities and values beyond the limit read as 0; negative times as their
// designed defaults (0.5 for a popup's fade, else 0). Each one is flagged. Free texts
// (keys "TEXTO_..." and "NOME_...") are left as they are.
std::string SanearLista(const std::string& texto, const std::function<QString()>& onde,
                        const std::function<void(const QString&)>& avisar)
{
    const std::string_view lista(texto);
    const std::string_view sep = Propriedades::kSeparadorPecas;
    std::string saida;
    saida.reserve(lista.size());
    size_t i = 0;
    while (i <= lista.size()) {
        // One piece: up to the next pair separator, record separator or the end.
        size_t fim = std::min(lista.find(sep, i), lista.find("\\\\", i));
        if (fim == std::string_view::npos)
            fim = lista.size();
        const std::string_view peca = lista.substr(i, fim - i);
        const size_t chaveFim = peca.find("&&");
        if (chaveFim == std::string_view::npos) {
            saida += peca;
        } else {
            std::string_view chave = peca.substr(0, chaveFim);
            if (const size_t arroba = chave.rfind("@@"); arroba != std::string_view::npos)
                chave = chave.substr(arroba + 2);
            const size_t a = chave.find_first_not_of(Propriedades::kBrancos);
            chave = a == std::string_view::npos ? std::string_view() : chave.substr(a, chave.find_last_not_of(Propriedades::kBrancos) - a + 1);
            const bool livre = ComecaCom(chave, "TEXTO_") || ComecaCom(chave, "NOME_");
            const bool tempo = ComecaCom(chave, "DELAY_") || ComecaCom(chave, "TEMPO_");
            const char* padraoTempo = ComecaCom(chave, "TEMPO_TRANSICAO_POPUP") ? "0.5" : "0";
            saida += peca.substr(0, chaveFim + 2);
            const std::string_view valor = peca.substr(chaveFim + 2);
            size_t j = 0;
            while (j < valor.size()) {
                const size_t k = std::min(valor.find_first_of(" \t*", j), valor.size());
                if (k == j) {
                    saida += valor[j++];
                    continue;
                }
                const std::string_view token = valor.substr(j, k - j);
                double v = 0;
                const char* troca = nullptr;
                if (!livre && LerNumeroRapido(token, v)) {
                    if (!Propriedades::NumeroAceitavel(v))
                        troca = "0";
                    else if (tempo && v < 0)
                        troca = padraoTempo;
                }
                if (troca) {
                    std::string maiusculas(chave);
                    Ogre::StringUtil::toUpperCase(maiusculas);
                    avisar(T("%1, %2: \u00ab%3\u00bb não é um valor aceitável; lido como %4")
                               .arg(onde(), QString::fromLatin1(maiusculas.c_str()),
                                    QString::fromLatin1(token.data(), qsizetype(token.size())), QLatin1StringView(troca)));
                }
                if (troca)
                    saida += troca;
                else
                    saida += token;
                j = k;
            }
        }
        if (fim >= lista.size())
            break;
        const size_t largura = lista.compare(fim, sep.size(), sep) == 0 ? sep.size() : 2;
        saida += lista.substr(fim, largura);
        i = fim + largura;
    }
    return saida;
}

// Reading streams through the XML once, with the DOM's rules: whitespace-only
// text is not content, an element's text is all the text inside it.
class Leitor {
public:
    // Read through a device, a block at a time: given the bytes whole, the reader decodes
    // them all at once into a text twice their size.
    explicit Leitor(const QByteArray& bytes, std::vector<QString>* avisos = nullptr) : avisos(avisos)
    {
        dados.setData(bytes);
        dados.open(QIODevice::ReadOnly);
        r.setDevice(&dados);
        r.setNamespaceProcessing(false);
    }

    // The 8-bit form of a text; a text it cannot hold is flagged where `onde()` says.
    template <typename Onde>
    std::string Bytes8(const QString& texto, Onde onde)
    {
        const QByteArray latin1 = texto.toLatin1();
        if (avisos && QString::fromLatin1(latin1) != texto)
            avisos->push_back(T("%1: texto com caracteres que o projeto não guarda: \u00ab%2\u00bb")
                                  .arg(onde(), texto.left(80)));
        return latin1.toStdString();
    }
    void Avisar(const QString& aviso)
    {
        if (avisos)
            avisos->push_back(aviso);
    }

    // Next start element among the children of the current one; false at its end.
    bool Filho() { return r.readNextStartElement(); }
    QStringView Nome() const { return r.name(); }
    void Pular() { r.skipCurrentElement(); }

    // Text of the current element and everything inside it; leaves it consumed.
    QString Texto()
    {
        QString texto;
        int profundidade = 1;
        while (profundidade > 0 && !r.atEnd()) {
            switch (r.readNext()) {
            case QXmlStreamReader::StartElement: ++profundidade; break;
            case QXmlStreamReader::EndElement: --profundidade; break;
            case QXmlStreamReader::Characters:
                if (r.isCDATA() || !r.isWhitespace())
                    texto += r.text();
                break;
            default: break;
            }
        }
        return texto;
    }

    // An object element: each field is the text of the first element of its name
    // anywhere inside it, in document order.
    DescricaoObjeto Objeto()
    {
        static const QLatin1StringView kCampos[] = {
            QLatin1StringView("NOME"), QLatin1StringView("TIPO"), QLatin1StringView("MESH"),
            QLatin1StringView("PAI"), QLatin1StringView("DESCRICAO"), QLatin1StringView("PARTICULA"),
            QLatin1StringView("POSX"), QLatin1StringView("POSY"), QLatin1StringView("POSZ"),
            QLatin1StringView("ROT")};
        constexpr int n = int(std::size(kCampos));
        DescricaoObjeto o;
        o.marca = Bytes(r.name().toString());
        QString valores[n];
        bool achado[n] = {};
        std::vector<int> abertos;  // one entry per open element: the field it captures, or -1
        while (!r.atEnd()) {
            const QXmlStreamReader::TokenType t = r.readNext();
            if (t == QXmlStreamReader::StartElement) {
                int campo = -1;
                for (int i = 0; i < n; ++i)
                    if (!achado[i] && r.name() == kCampos[i]) {
                        achado[i] = true;
                        campo = i;
                        break;
                    }
                abertos.push_back(campo);
            } else if (t == QXmlStreamReader::EndElement) {
                if (abertos.empty())
                    break;
                abertos.pop_back();
            } else if (t == QXmlStreamReader::Characters && (r.isCDATA() || !r.isWhitespace())) {
                for (int campo : abertos)
                    if (campo >= 0)
                        valores[campo] += r.text();
            }
        }
        auto campo = [&](int i) {
            return Propriedades::Aparar(Bytes8(valores[i], [&] {
                return T("objeto %1, %2").arg(Latin1(o.marca), QString(kCampos[i]));
            }));
        };
        o.nome = campo(0);
        o.tipo = campo(1);
        o.mesh = campo(2);
        o.pai = campo(3);
        o.descricao = campo(4);
        o.particula = campo(5);
        // Placement the engine can take: a field holding NaN, an infinity or a value
        // beyond the limit reads as 0 (the orientation as none) and is flagged.
        for (int i = 6; i <= 9; ++i) {
            const std::string v = campo(i);
            if (NumerosAceitaveis(v))
                continue;
            Avisar(T("objeto %1, %2: \u00ab%3\u00bb não é um valor aceitável; lido como %4")
                       .arg(Latin1(o.marca), QString(kCampos[i]), Latin1(v),
                            i == 9 ? T("sem rotação") : QStringLiteral("0")));
            valores[i] = i == 9 ? QStringLiteral("1 0 0 0") : QStringLiteral("0");
        }
        o.posicao = Ogre::Vector3(Propriedades::LerReal(campo(6)), Propriedades::LerReal(campo(7)),
                                  Propriedades::LerReal(campo(8)));
        o.orientacao = Propriedades::LerQuaternion(campo(9));
        return o;
    }

    std::vector<DescricaoObjeto> Objetos()
    {
        std::vector<DescricaoObjeto> lista;
        while (Filho())
            lista.push_back(Objeto());
        return lista;
    }

    // Reads on to the end so that any error in the rest of the file is seen.
    Resultado Terminar(QString* erro)
    {
        while (!r.atEnd())
            r.readNext();
        if (!r.hasError())
            return Resultado::Ok;
        if (erro)
            *erro = T("%1 (linha %2, coluna %3)")
                        .arg(r.errorString())
                        .arg(r.lineNumber())
                        .arg(r.columnNumber());
        return Resultado::NaoAnalisou;
    }

    QBuffer dados;
    QXmlStreamReader r;
    std::vector<QString>* avisos;
};

// A fade time: anything but a finite number >= 0 reads as the default, 1, and is flagged.
double TempoFade(Leitor& l, size_t indice, const QString& nome)
{
    const QString t = l.Texto().trimmed();
    double v = 0;
    const bool valido = LerNumero(t.toLatin1(), v) && Propriedades::NumeroAceitavel(v) && v >= 0;
    if (!valido && !t.isEmpty())
        l.Avisar(T("passo %1, %2: \u00ab%3\u00bb não é um tempo; lido como 1").arg(indice + 1).arg(nome, t));
    return valido ? v : 1.0;
}

// A whole number from min to max; anything else reads as the default and is flagged.
int Inteiro(Leitor& l, size_t indice, const char* nome, int minimo, int maximo, int padrao)
{
    const QString t = l.Texto().trimmed();
    bool ok = false;
    const int v = t.toInt(&ok);
    if (ok && v >= minimo && v <= maximo)
        return v;
    if (!t.isEmpty())
        l.Avisar(T("passo %1, AVALIACAO, %2: \u00ab%3\u00bb lido como %4")
                     .arg(indice + 1)
                     .arg(QLatin1StringView(nome), t)
                     .arg(padrao));
    return padrao;
}

Avaliacao LerAvaliacao(Leitor& l, size_t indice)
{
    Avaliacao a;
    auto texto = [&](const char* nome) {
        return l.Bytes8(l.Texto(), [&] { return T("passo %1, AVALIACAO, %2").arg(indice + 1).arg(QLatin1StringView(nome)); });
    };
    auto palavra = [&](const char* nome, auto ler, auto& campo) {
        const std::string p = Propriedades::Aparar(texto(nome));
        bool conhecida = false;
        campo = ler(p, &conhecida);
        if (!conhecida && !p.empty())
            l.Avisar(T("passo %1, AVALIACAO, %2: \u00ab%3\u00bb desconhecido")
                         .arg(indice + 1)
                         .arg(QLatin1StringView(nome), QString::fromLatin1(p)));
    };
    while (l.Filho()) {
        const QStringView nome = l.Nome();
        if (nome == u"AO_ERRAR") {
            palavra("AO_ERRAR", &Avaliacao::LerAoErrar, a.aoErrar);
        } else if (nome == u"PASSO_DESTINO") {
            a.destino = Inteiro(l, indice, "PASSO_DESTINO", -1, 1 << 24, -1);
        } else if (nome == u"TENTATIVAS") {
            a.tentativas = Inteiro(l, indice, "TENTATIVAS", 0, 1000000, 0);
        } else if (nome == u"AO_ESGOTAR") {
            palavra("AO_ESGOTAR", &Avaliacao::LerAoEsgotar, a.aoEsgotar);
        } else if (nome == u"DICA") {
            a.dica = texto("DICA");
        } else if (nome == u"PONTOS") {
            a.pontos = Inteiro(l, indice, "PONTOS", 0, 1000000, 1);
        } else if (nome == u"PERGUNTA") {
            a.pergunta = texto("PERGUNTA");
        } else if (nome == u"RESPOSTA") {
            RespostaPergunta r;
            while (l.Filho()) {
                if (l.Nome() == u"TEXTO")
                    r.texto = texto("RESPOSTA, TEXTO");
                else if (l.Nome() == u"CERTA")
                    r.certa = Propriedades::LerBool(Bytes(l.Texto()));
                else if (l.Nome() == u"RETORNO")
                    r.retorno = texto("RESPOSTA, RETORNO");
                else
                    l.Pular();
            }
            a.respostas.push_back(std::move(r));
        } else {
            l.Pular();
        }
    }
    return a;
}

DescricaoPasso LerPasso(Leitor& l, size_t indice)
{
    DescricaoPasso d;
    bool visto[64] = {};
    auto primeiro = [&](int i) {
        if (visto[i])
            return false;
        visto[i] = true;
        return true;
    };
    auto texto = [&](QLatin1StringView nome) {
        return l.Bytes8(l.Texto(), [&] { return T("passo %1, %2").arg(indice + 1).arg(nome); });
    };
    bool temEntrada = false, temSaida = false;
    while (l.Filho()) {
        const QStringView nome = l.Nome();
        if (nome == u"NOME" && primeiro(0)) {
            d.nome = texto(QLatin1StringView("NOME"));
        } else if (nome == u"DURACAO" && primeiro(1)) {
            // Anything but a finite number >= 0 reads as the default, 0, and is flagged.
            const QString t = l.Texto().trimmed();
            bool ok = false;
            const double v = t.toDouble(&ok);
            const bool valida = ok && std::isfinite(v) && v >= 0;
            d.duracao = valida ? v : 0;
            if (!valida && !t.isEmpty())
                l.Avisar(T("passo %1, DURACAO: \u00ab%2\u00bb não é uma duração; lida como 0")
                             .arg(indice + 1)
                             .arg(t));
        } else if (nome == u"TRANSICAO" && primeiro(2)) {
            const QString t = l.Texto().trimmed();
            bool ok = false;
            const int tipo = t.toInt(&ok);
            const bool conhecido = ok && (tipo == TransicaoNormal || tipo == TransicaoFade ||
                                          tipo == TransicaoCondicional || tipo == TransicaoPergunta);
            d.transicao = conhecido ? tipo : TransicaoNormal;
            if (!conhecido && !t.isEmpty())
                l.Avisar(T("passo %1, TRANSICAO: \u00ab%2\u00bb não é uma transição; lida como %3")
                             .arg(indice + 1)
                             .arg(t)
                             .arg(int(TransicaoNormal)));
        } else if (nome == u"OBJETOS_TRANSICAO" && primeiro(3)) {
            d.objetosTransicao = texto(QLatin1StringView("OBJETOS_TRANSICAO"));
        } else if (nome == u"FADE_IN" && primeiro(4)) {
            d.fadeIn = TempoFade(l, indice, QStringLiteral("FADE_IN"));
            temEntrada = true;
        } else if (nome == u"FADE_OUT" && primeiro(5)) {
            d.fadeOut = TempoFade(l, indice, QStringLiteral("FADE_OUT"));
            temSaida = true;
        } else if (nome == u"AVALIACAO" && primeiro(6)) {
            d.avaliacao = LerAvaliacao(l, indice);
        } else {
            bool lido = false;
            for (int t = 1; t <= kNumeroTiposMarcador && !lido; ++t) {
                const char* inicial = NomeListaInicial(TipoMarcador(t));
                const char* animacao = NomeListaAnimacao(TipoMarcador(t));
                auto saneado = [&](const char* lista) {
                    return SanearLista(
                        texto(QLatin1StringView(lista)),
                        [&] { return T("passo %1, %2").arg(indice + 1).arg(QLatin1StringView(lista)); },
                        [&](const QString& aviso) { l.Avisar(aviso); });
                };
                if (inicial && nome == QLatin1StringView(inicial) && primeiro(10 + t)) {
                    d.iniciais[t] = saneado(inicial);
                    lido = true;
                } else if (nome == QLatin1StringView(animacao) && primeiro(30 + t)) {
                    d.animacoes[t] = saneado(animacao);
                    lido = true;
                }
            }
            if (!lido)
                l.Pular();
        }
    }
    d.temFades = temEntrada || temSaida;
    return d;
}

Resultado LerProjetoUmaVez(const QByteArray& bytes, DescricaoProjeto& p, QString* erro)
{
    Leitor l(bytes, &p.avisos);
    bool temProjeto = false, temSecao = false;
    if (l.Filho()) {  // the document element, whatever its name
        // Its first child element stands for "PROJETO", whatever its name.
        if (l.Filho()) {
            temProjeto = true;
            bool conf = false, objetos = false, passos = false;
            while (l.Filho()) {
                const QStringView nome = l.Nome();
                if (nome == u"CONFIGURACAO" && !conf) {
                    conf = true;
                    bool vNome = false, vCor = false, vCeu = false;
                    while (l.Filho()) {
                        if (l.Nome() == u"NOME" && !vNome) {
                            vNome = true;
                            p.nome = l.Bytes8(l.Texto(), [] { return QStringLiteral("CONFIGURACAO, NOME"); });
                        } else if (l.Nome() == u"CORFUNDO" && !vCor) {
                            vCor = p.temCorFundo = true;
                            p.corFundo = Propriedades::LerCor(Bytes(l.Texto()));
                        } else if (l.Nome() == u"CEU" && !vCeu) {
                            vCeu = p.temCeu = true;
                            p.ceu = Propriedades::LerBool(Bytes(l.Texto()));
                        } else if (l.Nome() == u"NOTA_MINIMA" && p.notaMinima < 0) {
                            const QString t = l.Texto().trimmed();
                            bool ok = false;
                            const double v = t.toDouble(&ok);
                            if (ok && std::isfinite(v) && v >= 0 && v <= 100)
                                p.notaMinima = v;
                            else
                                p.avisos.push_back(T("CONFIGURACAO, NOTA_MINIMA: \u00ab%1\u00bb não é uma porcentagem; ignorada").arg(t));
                        } else {
                            l.Pular();
                        }
                    }
                } else if (nome == u"OBJETOS" && !objetos) {
                    objetos = true;
                    p.objetos = l.Objetos();
                } else if (nome == u"PASSOS" && !passos) {
                    passos = true;
                    while (l.Filho())
                        p.passos.push_back(LerPasso(l, p.passos.size()));
                } else {
                    l.Pular();
                }
            }
            temSecao = conf || objetos || passos;
        }
    }
    const Resultado r = l.Terminar(erro);
    if (r != Resultado::Ok)
        return r;
    if (!temProjeto || !temSecao) {
        if (erro)
            *erro = T("O arquivo não contém um projeto.");
        return Resultado::SemProjeto;
    }
    return Resultado::Ok;
}

Resultado LerListaUmaVez(const QByteArray& bytes, std::vector<DescricaoObjeto>& objetos, QString* erro)
{
    Leitor l(bytes);
    if (l.Filho() && l.Filho()) {
        const QStringView primeiro = l.Nome();
        if (primeiro == u"PROJETO" || primeiro == u"OBJETOS" || primeiro == u"PASSOS" || primeiro == u"CONFIGURACAO") {
            // Objects of the document's "PROJETO" / "OBJETOS".
            bool achou = false;
            do {
                if (!achou && l.Nome() == u"PROJETO") {
                    achou = true;
                    bool lidos = false;
                    while (l.Filho()) {
                        if (!lidos && l.Nome() == u"OBJETOS") {
                            lidos = true;
                            objetos = l.Objetos();
                        } else {
                            l.Pular();
                        }
                    }
                } else {
                    l.Pular();
                }
            } while (l.Filho());
        } else {
            // A bare list: the document element's children are the objects.
            do
                objetos.push_back(l.Objeto());
            while (l.Filho());
        }
    }
    return l.Terminar(erro);
}

// Parses, and when the file does not parse because of element names that are not
// names, parses the repaired text.
template <typename Resultado, typename Funcao>
Resultado LerComReparo(const QByteArray& bytes, bool& reparado, QString* erro, Funcao ler)
{
    reparado = false;
    QString primeiroErro;
    const Resultado r = ler(bytes, &primeiroErro);
    if (r != Resultado::NaoAnalisou) {
        if (erro && !primeiroErro.isEmpty())
            *erro = primeiroErro;
        return r;
    }
    bool mudou = false;
    const QByteArray consertado = RepararMarcas(bytes, mudou);
    if (mudou) {
        QString segundoErro;
        const Resultado r2 = ler(consertado, &segundoErro);
        if (r2 != Resultado::NaoAnalisou) {
            reparado = true;
            if (erro && !segundoErro.isEmpty())
                *erro = segundoErro;
            return r2;
        }
    }
    if (erro)
        *erro = primeiroErro;
    return r;
}

std::string NomeUnico(const std::string& base, const QSet<QByteArray>& usados)
{
    if (!usados.contains(QByteArray::fromStdString(base)))
        return base;
    for (int n = 1;; ++n) {
        const std::string candidato = base + "_" + std::to_string(n);
        if (!usados.contains(QByteArray::fromStdString(candidato)))
            return candidato;
    }
}

using Renomeacoes = std::unordered_map<std::string, std::string>;

// One pass over a list text: each record's name that was renamed takes its new name.
std::string RenomearNaLista(const std::string& texto, const Renomeacoes& novos)
{
    std::string r;
    r.reserve(texto.size() + 16);
    for (const std::string& registro : Propriedades::Dividir(texto, "\\")) {
        std::vector<std::string> partes = Propriedades::Dividir(registro, "@");
        if (partes.size() != 2)
            continue;  // would be dropped on loading anyway
        const auto novo = novos.find(partes[0]);
        if (!r.empty())
            r += "\\\\";
        r += novo == novos.end() ? partes[0] : novo->second;
        r += "@@";
        r += partes[1];
    }
    return r;
}

// Object names that a parser does not take as element names would make the next
// save unreadable: they get valid, unique names, and every reference in the project
// follows, in one pass over it.
void CorrigirNomes(std::vector<DescricaoObjeto>& objetos, std::vector<DescricaoPasso>* passos,
                   std::vector<std::pair<std::string, std::string>>& renomeados)
{
    QSet<QByteArray> usados;
    for (DescricaoObjeto& o : objetos) {
        if (o.nome.empty() && o.marca != kMarcaReparada)
            o.nome = o.marca;
        if (NomeXml::AceitoPeloLeitor(o.nome))
            usados.insert(QByteArray::fromStdString(o.nome));
    }
    Renomeacoes novos;
    for (DescricaoObjeto& o : objetos) {
        if (NomeXml::AceitoPeloLeitor(o.nome))
            continue;
        const std::string novo = NomeUnico(NomeXml::Corrigido(o.nome), usados);
        usados.insert(QByteArray::fromStdString(novo));
        renomeados.emplace_back(o.nome, novo);
        novos.emplace(o.nome, novo);
        if (o.marca == o.nome || o.marca == kMarcaReparada)
            o.marca = novo;
        o.nome = novo;
    }
    if (novos.empty())
        return;
    for (DescricaoObjeto& o : objetos)
        if (const auto novo = novos.find(o.pai); novo != novos.end())
            o.pai = novo->second;
    if (!passos)
        return;
    for (DescricaoPasso& p : *passos) {
        std::string lista;
        for (const std::string& n : Propriedades::Dividir(p.objetosTransicao, "*")) {
            const auto novo = novos.find(n);
            lista += (lista.empty() ? "" : "**") + (novo == novos.end() ? n : novo->second);
        }
        p.objetosTransicao = lista;
        for (auto* textos : {&p.iniciais, &p.animacoes})
            for (std::string& t : *textos)
                if (!t.empty())
                    t = RenomearNaLista(t, novos);
    }
}

// The first list of the project that would not read back as it is written, as
// "step, list"; empty when every list does.
QString ListaIlegivel(const DescricaoProjeto& projeto)
{
    for (size_t i = 0; i < projeto.passos.size(); ++i) {
        const DescricaoPasso& p = projeto.passos[i];
        for (int t = 1; t <= kNumeroTiposMarcador; ++t) {
            if (!MarcadoresPasso::TextoLidoComoEscrito(p.iniciais[t]))
                return T("passo %1, %2").arg(i + 1).arg(QLatin1String(NomeListaInicial(TipoMarcador(t))));
            if (!MarcadoresPasso::TextoLidoComoEscrito(p.animacoes[t]))
                return T("passo %1, %2").arg(i + 1).arg(QLatin1String(NomeListaAnimacao(TipoMarcador(t))));
        }
    }
    return {};
}

} // namespace

QDomDocument Construir(const DescricaoProjeto& projeto)
{
    QDomDocument doc;
    QDomElement xml = doc.createElement(QStringLiteral("xml"));
    doc.appendChild(xml);
    QDomElement proj = doc.createElement(QStringLiteral("PROJETO"));
    xml.appendChild(proj);

    QDomElement conf = doc.createElement(QStringLiteral("CONFIGURACAO"));
    proj.appendChild(conf);
    Filho(doc, conf, QStringLiteral("NOME"), Latin1(projeto.nome));
    Filho(doc, conf, QStringLiteral("CORFUNDO"), Latin1(Propriedades::TextoCor(projeto.corFundo)));
    Filho(doc, conf, QStringLiteral("CEU"), projeto.ceu ? QStringLiteral("true") : QStringLiteral("false"));
    if (projeto.notaMinima >= 0)
        Filho(doc, conf, QStringLiteral("NOTA_MINIMA"), Numero(projeto.notaMinima));

    QDomElement objetos = doc.createElement(QStringLiteral("OBJETOS"));
    proj.appendChild(objetos);
    for (const DescricaoObjeto& o : projeto.objetos) {
        QDomElement e = doc.createElement(Latin1(Marca(o)));
        objetos.appendChild(e);
        Filho(doc, e, QStringLiteral("NOME"), Latin1(o.nome));
        Filho(doc, e, QStringLiteral("TIPO"), Latin1(o.tipo));
        Filho(doc, e, QStringLiteral("MESH"), Latin1(o.mesh));
        Filho(doc, e, QStringLiteral("DESCRICAO"), Latin1(o.descricao));
        Filho(doc, e, QStringLiteral("PARTICULA"), Latin1(o.particula));
        Filho(doc, e, QStringLiteral("PAI"), Latin1(o.pai));
        Filho(doc, e, QStringLiteral("POSX"), Latin1(Propriedades::TextoReal(o.posicao.x)));
        Filho(doc, e, QStringLiteral("POSY"), Latin1(Propriedades::TextoReal(o.posicao.y)));
        Filho(doc, e, QStringLiteral("POSZ"), Latin1(Propriedades::TextoReal(o.posicao.z)));
        Filho(doc, e, QStringLiteral("ROT"), Latin1(Propriedades::TextoQuaternion(o.orientacao)));
    }

    QDomElement passos = doc.createElement(QStringLiteral("PASSOS"));
    proj.appendChild(passos);
    for (size_t i = 0; i < projeto.passos.size(); ++i) {
        const DescricaoPasso& p = projeto.passos[i];
        QDomElement e = doc.createElement(QStringLiteral("PASSO_%1").arg(i));
        passos.appendChild(e);
        Filho(doc, e, QStringLiteral("NOME"), Latin1(p.nome));
        Filho(doc, e, QStringLiteral("DURACAO"), Numero(p.duracao));
        Filho(doc, e, QStringLiteral("TRANSICAO"), QString::number(p.transicao));
        Filho(doc, e, QStringLiteral("OBJETOS_TRANSICAO"), Latin1(p.objetosTransicao));
        Filho(doc, e, QStringLiteral("FADE_IN"), Numero(p.fadeIn));
        Filho(doc, e, QStringLiteral("FADE_OUT"), Numero(p.fadeOut));
        for (TipoMarcador t : kOrdemIniciaisSalvar)
            Filho(doc, e, QLatin1String(NomeListaInicial(t)), Latin1(p.iniciais[t]));
        for (TipoMarcador t : kOrdemAnimacoesSalvar)
            Filho(doc, e, QLatin1String(NomeListaAnimacao(t)), Latin1(p.animacoes[t]));
        if (!p.avaliacao.Padrao()) {
            const Avaliacao& a = p.avaliacao;
            QDomElement av = doc.createElement(QStringLiteral("AVALIACAO"));
            e.appendChild(av);
            Filho(doc, av, QStringLiteral("AO_ERRAR"), QLatin1String(Avaliacao::PalavraAoErrar(a.aoErrar)));
            Filho(doc, av, QStringLiteral("PASSO_DESTINO"), QString::number(a.destino));
            Filho(doc, av, QStringLiteral("TENTATIVAS"), QString::number(a.tentativas));
            Filho(doc, av, QStringLiteral("AO_ESGOTAR"), QLatin1String(Avaliacao::PalavraAoEsgotar(a.aoEsgotar)));
            Filho(doc, av, QStringLiteral("DICA"), Latin1(a.dica));
            Filho(doc, av, QStringLiteral("PONTOS"), QString::number(a.pontos));
            Filho(doc, av, QStringLiteral("PERGUNTA"), Latin1(a.pergunta));
            for (const RespostaPergunta& r : a.respostas) {
                QDomElement re = doc.createElement(QStringLiteral("RESPOSTA"));
                av.appendChild(re);
                Filho(doc, re, QStringLiteral("TEXTO"), Latin1(r.texto));
                Filho(doc, re, QStringLiteral("CERTA"), r.certa ? QStringLiteral("true") : QStringLiteral("false"));
                Filho(doc, re, QStringLiteral("RETORNO"), Latin1(r.retorno));
            }
        }
    }
    return doc;
}

namespace {

// Writes the same bytes as the DOM serialisation of Construir() with an indentation
// of one blank, straight from the description: no tree to build and free.
class Escritor {
public:
    explicit Escritor(qsizetype reserva) { saida.reserve(reserva); }

    void Abrir(const char* nome, int nivel)
    {
        Recuo(nivel);
        saida += '<';
        saida += nome;
        saida += ">\n";
    }
    void Abrir(const std::string& nome, int nivel)
    {
        Recuo(nivel);
        saida += '<';
        Texto(nome, false);
        saida += ">\n";
    }
    void Fechar(const char* nome, int nivel)
    {
        Recuo(nivel);
        saida += "</";
        saida += nome;
        saida += ">\n";
    }
    void Fechar(const std::string& nome, int nivel)
    {
        Recuo(nivel);
        saida += "</";
        Texto(nome, false);
        saida += ">\n";
    }
    // An element holding only text (or nothing).
    void Folha(const char* nome, const std::string& valor, int nivel)
    {
        Recuo(nivel);
        saida += '<';
        saida += nome;
        if (valor.empty()) {
            saida += "/>\n";
            return;
        }
        saida += '>';
        Texto(valor, true);
        saida += "</";
        saida += nome;
        saida += ">\n";
    }

    QByteArray saida;

private:
    void Recuo(int nivel) { saida.append(nivel, ' '); }

    // Latin-1 to UTF-8 with the DOM writer's escapes. Control characters that XML
    // cannot hold are left out, so the file always reads back.
    void Texto(const std::string& s, bool escapar)
    {
        for (size_t i = 0; i < s.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(s[i]);
            if (c < 0x80) {
                if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
                    continue;
                if (!escapar) {
                    saida += char(c);
                    continue;
                }
                switch (c) {
                case '<': saida += "&lt;"; break;
                case '&': saida += "&amp;"; break;
                case '\r': saida += "&#xd;"; break;
                case '>':
                    if (i >= 2 && s[i - 1] == ']' && s[i - 2] == ']')
                        saida += "&gt;";
                    else
                        saida += '>';
                    break;
                default: saida += char(c);
                }
            } else {
                saida += char(0xC0 | (c >> 6));
                saida += char(0x80 | (c & 0x3F));
            }
        }
    }
};

} // namespace

QByteArray Escrever(const DescricaoProjeto& projeto)
{
    qsizetype estimativa = 4096 + qsizetype(projeto.objetos.size()) * 400;
    for (const DescricaoPasso& p : projeto.passos) {
        estimativa += 1200;
        for (const std::string& t : p.iniciais)
            estimativa += qsizetype(t.size()) * 11 / 10;
        for (const std::string& t : p.animacoes)
            estimativa += qsizetype(t.size()) * 11 / 10;
    }
    Escritor e(estimativa);
    e.Abrir("xml", 0);
    e.Abrir("PROJETO", 1);
    e.Abrir("CONFIGURACAO", 2);
    e.Folha("NOME", projeto.nome, 3);
    e.Folha("CORFUNDO", Propriedades::TextoCor(projeto.corFundo), 3);
    e.Folha("CEU", projeto.ceu ? "true" : "false", 3);
    if (projeto.notaMinima >= 0)
        e.Folha("NOTA_MINIMA", Numero(projeto.notaMinima).toStdString(), 3);
    e.Fechar("CONFIGURACAO", 2);

    if (projeto.objetos.empty()) {
        e.Folha("OBJETOS", std::string(), 2);
    } else {
        e.Abrir("OBJETOS", 2);
        for (const DescricaoObjeto& o : projeto.objetos) {
            const std::string marca = Marca(o);
            e.Abrir(marca, 3);
            e.Folha("NOME", o.nome, 4);
            e.Folha("TIPO", o.tipo, 4);
            e.Folha("MESH", o.mesh, 4);
            e.Folha("DESCRICAO", o.descricao, 4);
            e.Folha("PARTICULA", o.particula, 4);
            e.Folha("PAI", o.pai, 4);
            e.Folha("POSX", Propriedades::TextoReal(o.posicao.x), 4);
            e.Folha("POSY", Propriedades::TextoReal(o.posicao.y), 4);
            e.Folha("POSZ", Propriedades::TextoReal(o.posicao.z), 4);
            e.Folha("ROT", Propriedades::TextoQuaternion(o.orientacao), 4);
            e.Fechar(marca, 3);
        }
        e.Fechar("OBJETOS", 2);
    }

    if (projeto.passos.empty()) {
        e.Folha("PASSOS", std::string(), 2);
    } else {
        e.Abrir("PASSOS", 2);
        for (size_t i = 0; i < projeto.passos.size(); ++i) {
            const DescricaoPasso& p = projeto.passos[i];
            const std::string marca = "PASSO_" + std::to_string(i);
            e.Abrir(marca, 3);
            e.Folha("NOME", p.nome, 4);
            e.Folha("DURACAO", Numero(p.duracao).toStdString(), 4);
            e.Folha("TRANSICAO", std::to_string(p.transicao), 4);
            e.Folha("OBJETOS_TRANSICAO", p.objetosTransicao, 4);
            e.Folha("FADE_IN", Numero(p.fadeIn).toStdString(), 4);
            e.Folha("FADE_OUT", Numero(p.fadeOut).toStdString(), 4);
            for (TipoMarcador t : kOrdemIniciaisSalvar)
                e.Folha(NomeListaInicial(t), p.iniciais[t], 4);
            for (TipoMarcador t : kOrdemAnimacoesSalvar)
                e.Folha(NomeListaAnimacao(t), p.animacoes[t], 4);
            if (!p.avaliacao.Padrao()) {
                const Avaliacao& a = p.avaliacao;
                e.Abrir("AVALIACAO", 4);
                e.Folha("AO_ERRAR", Avaliacao::PalavraAoErrar(a.aoErrar), 5);
                e.Folha("PASSO_DESTINO", std::to_string(a.destino), 5);
                e.Folha("TENTATIVAS", std::to_string(a.tentativas), 5);
                e.Folha("AO_ESGOTAR", Avaliacao::PalavraAoEsgotar(a.aoEsgotar), 5);
                e.Folha("DICA", a.dica, 5);
                e.Folha("PONTOS", std::to_string(a.pontos), 5);
                e.Folha("PERGUNTA", a.pergunta, 5);
                for (const RespostaPergunta& r : a.respostas) {
                    e.Abrir("RESPOSTA", 5);
                    e.Folha("TEXTO", r.texto, 6);
                    e.Folha("CERTA", r.certa ? "true" : "false", 6);
                    e.Folha("RETORNO", r.retorno, 6);
                    e.Fechar("RESPOSTA", 5);
                }
                e.Fechar("AVALIACAO", 4);
            }
            e.Fechar(marca, 3);
        }
        e.Fechar("PASSOS", 2);
    }
    e.Fechar("PROJETO", 1);
    e.Fechar("xml", 0);
    return std::move(e.saida);
}

Resultado Ler(const QByteArray& bytes, DescricaoProjeto& projeto, QString* erro)
{
    DescricaoProjeto p;
    bool reparado = false;
    const Resultado r = LerComReparo<Resultado>(bytes, reparado, erro, [&](const QByteArray& b, QString* e) {
        p = DescricaoProjeto();
        return LerProjetoUmaVez(b, p, e);
    });
    if (r != Resultado::Ok)
        return r;
    p.reparado = reparado;
    CorrigirNomes(p.objetos, &p.passos, p.renomeados);
    projeto = std::move(p);
    return Resultado::Ok;
}

Resultado LerListaObjetos(const QByteArray& bytes, std::vector<DescricaoObjeto>& objetos, QString* erro)
{
    std::vector<DescricaoObjeto> lista;
    bool reparado = false;
    const Resultado r = LerComReparo<Resultado>(bytes, reparado, erro, [&](const QByteArray& b, QString* e) {
        lista.clear();
        return LerListaUmaVez(b, lista, e);
    });
    if (r != Resultado::Ok)
        return r;
    std::vector<std::pair<std::string, std::string>> renomeados;
    CorrigirNomes(lista, nullptr, renomeados);
    objetos = std::move(lista);
    return Resultado::Ok;
}

void RemoverCopiasAbandonadas(const QString& caminho)
{
    // A save killed between writing and renaming leaves "name.kzt.XXXXXX" beside the
    // lesson (six random letters of both cases). Only such files, holding nothing or a
    // project's XML, are taken for ours: a user's "name.kzt.backup" stays.
    const QFileInfo info(caminho);
    static const QRegularExpression sufixo(QStringLiteral("^[A-Za-z]{6}$"));
    static const QRegularExpression maiuscula(QStringLiteral("[A-Z]")), minuscula(QStringLiteral("[a-z]"));
    const QDir pasta = info.absoluteDir();
    const QString prefixo = info.fileName() + QLatin1Char('.');
    for (const QFileInfo& f : pasta.entryInfoList({prefixo + QStringLiteral("??????")}, QDir::Files | QDir::Hidden)) {
        const QString resto = f.fileName().mid(prefixo.size());
        if (!f.isFile() || f.isSymLink() || !sufixo.match(resto).hasMatch() || !maiuscula.match(resto).hasMatch() ||
            !minuscula.match(resto).hasMatch())
            continue;
        QFile copia(f.absoluteFilePath());
        if (!copia.open(QIODevice::ReadOnly))
            continue;
        const QByteArray inicio = copia.read(64).trimmed();
        copia.close();
        if (inicio.isEmpty() || inicio.startsWith("<?xml"))
            QFile::remove(f.absoluteFilePath());
    }
}

QByteArray EscreverParaSalvar(const DescricaoProjeto& projeto, QString* erro)
{
    const QString ilegivel = ListaIlegivel(projeto);
    if (!ilegivel.isEmpty()) {
        if (erro)
            *erro = T("%1: há valores com @, \\, & ou \u00a8, que o arquivo não guarda.").arg(ilegivel);
        return {};
    }
    return Escrever(projeto);
}

bool Salvar(const QString& caminho, const DescricaoProjeto& projeto, QString* erro)
{
    const QByteArray bytes = EscreverParaSalvar(projeto, erro);
    if (bytes.isEmpty())
        return false;
    RemoverCopiasAbandonadas(caminho);
    return Gravar(caminho, bytes, erro);
}

bool Gravar(const QString& caminho, const QByteArray& bytes, QString* erro)
{
    auto falhar = [&](const QString& motivo) {
        if (erro)
            *erro = motivo;
        return false;
    };
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly))
        return falhar(arquivo.errorString());
    // The buffered tail is written by flush(): a failure there (a full disk) must be
    // seen before the commit, which would otherwise put an empty file in place. Qt
    // says "Unknown error" for these; the system's own reason is the one to give.
    errno = 0;
    if (arquivo.write(bytes) != bytes.size() || !arquivo.flush() || arquivo.error() != QFileDevice::NoError) {
        const int codigo = errno;
        const QString motivo = codigo != 0 ? QString::fromLocal8Bit(std::strerror(codigo)) : arquivo.errorString();
        arquivo.cancelWriting();
        return falhar(motivo);
    }
    // On the disk before it takes the old file's place: a crash after the rename must
    // not leave an empty lesson.
    if (::fsync(arquivo.handle()) != 0) {
        const QString motivo = QString::fromLocal8Bit(std::strerror(errno));
        arquivo.cancelWriting();
        return falhar(motivo);
    }
    if (!arquivo.commit())
        return falhar(arquivo.errorString());
    return true;
}

namespace {
// Larger than any lesson: a bigger file is not read into memory at all.
constexpr qint64 kTamanhoMaximo = 512LL * 1024 * 1024;

Resultado LerArquivo(const QString& caminho, QByteArray& bytes, QString* erro)
{
    // Only regular files: a FIFO would block the window for good, a device never ends.
    const QFileInfo info(caminho);
    if (info.exists() && !info.isFile()) {
        if (erro)
            *erro = T("não é um arquivo comum");
        return Resultado::NaoAbriu;
    }
    if (info.size() > kTamanhoMaximo) {
        if (erro)
            *erro = T("o arquivo tem mais de 512 MiB");
        return Resultado::NaoAbriu;
    }
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        if (erro)
            *erro = arquivo.errorString();
        return Resultado::NaoAbriu;
    }
    bytes = arquivo.readAll();
    return Resultado::Ok;
}
} // namespace

Resultado Abrir(const QString& caminho, DescricaoProjeto& projeto, QString* erro)
{
    QByteArray bytes;
    const Resultado r = LerArquivo(caminho, bytes, erro);
    return r == Resultado::Ok ? Ler(bytes, projeto, erro) : r;
}

Resultado AbrirListaObjetos(const QString& caminho, std::vector<DescricaoObjeto>& objetos, QString* erro)
{
    QByteArray bytes;
    const Resultado r = LerArquivo(caminho, bytes, erro);
    return r == Resultado::Ok ? LerListaObjetos(bytes, objetos, erro) : r;
}

QString NomeDoCaminho(const QString& caminho)
{
    const QString arquivo = QFileInfo(caminho).fileName();
    return arquivo.left(arquivo.indexOf('.') < 0 ? arquivo.size() : arquivo.indexOf('.'));
}

std::set<std::string> CiclosDePais(const std::vector<DescricaoObjeto>& objetos)
{
    // Each chain is walked once: a walk stops at an object an earlier walk has settled,
    // so a deep hierarchy costs no more than a flat one.
    std::unordered_map<std::string, size_t> porNome;
    for (size_t i = 0; i < objetos.size(); ++i)
        porNome.emplace(objetos[i].nome, i);
    enum : unsigned char { Novo, NoCaminho, Feito };
    std::vector<unsigned char> estado(objetos.size(), Novo);
    std::set<std::string> ciclos;
    std::vector<size_t> caminho;
    for (size_t inicio = 0; inicio < objetos.size(); ++inicio) {
        caminho.clear();
        size_t atual = inicio;
        for (;;) {
            if (estado[atual] == Feito)
                break;
            if (estado[atual] == NoCaminho) {
                // Everything on the walk from here on comes back to itself.
                for (auto i = std::find(caminho.begin(), caminho.end(), atual); i != caminho.end(); ++i)
                    ciclos.insert(objetos[*i].nome);
                break;
            }
            estado[atual] = NoCaminho;
            caminho.push_back(atual);
            const auto pai = porNome.find(objetos[atual].pai);
            if (objetos[atual].pai.empty() || pai == porNome.end())
                break;
            atual = pai->second;
        }
        for (size_t i : caminho)
            estado[i] = Feito;
    }
    return ciclos;
}

DescricaoPasso DescreverPasso(const Passo& passo, const Transicao& t, const std::string& rotulo)
{
    DescricaoPasso d;
    d.nome = rotulo;
    d.duracao = passo.Duracao();
    d.transicao = t.Tipo();
    d.objetosTransicao = t.ObjetosParaTexto();
    d.temFades = true;
    d.fadeIn = t.FadeIn();
    d.fadeOut = t.FadeOut();
    d.avaliacao = t.Avaliar();
    const MarcadoresPasso& m = passo.Marcadores();
    for (TipoMarcador tipo : kOrdemIniciaisSalvar)
        d.iniciais[tipo] = m.ListaParaTexto(MarcadoresPasso::Iniciais, tipo);
    for (TipoMarcador tipo : kOrdemAnimacoesSalvar)
        d.animacoes[tipo] = m.ListaParaTexto(MarcadoresPasso::Animacoes, tipo);
    return d;
}

void CarregarPasso(const DescricaoPasso& d, Passo& passo, Transicao& t, bool exato)
{
    passo.DefinirDuracao(d.duracao);
    t.DefinirTipo(d.transicao);
    if (d.temFades)
        t.DefinirFades(d.fadeIn, d.fadeOut);
    t.LimparObjetos();
    t.TextoParaObjetos(d.objetosTransicao);
    t.Avaliar() = d.avaliacao;
    MarcadoresPasso& m = passo.Marcadores();
    m.EsvaziarIniciais();
    m.EsvaziarAnimacoes();
    // The kinds in the order a lesson file is read in.
    for (TipoMarcador tipo : kOrdemIniciaisAbrir)
        exato ? m.TextoParaListaNaOrdem(MarcadoresPasso::Iniciais, tipo, d.iniciais[tipo])
              : m.TextoParaLista(MarcadoresPasso::Iniciais, tipo, d.iniciais[tipo]);
    for (TipoMarcador tipo : kOrdemAnimacoesAbrir)
        exato ? m.TextoParaListaNaOrdem(MarcadoresPasso::Animacoes, tipo, d.animacoes[tipo])
              : m.TextoParaLista(MarcadoresPasso::Animacoes, tipo, d.animacoes[tipo]);
}

void DescreverPassos(const ListaPassos& lista, const std::vector<std::string>& nomesPassos, DescricaoProjeto& projeto)
{
    projeto.passos.clear();
    projeto.passos.reserve(size_t(lista.NumeroPassos()));
    for (int i = 0; i < lista.NumeroPassos(); ++i)
        projeto.passos.push_back(DescreverPasso(*lista.ObterPasso(i), *lista.ObterTransicao(i),
                                                size_t(i) < nomesPassos.size() ? nomesPassos[size_t(i)] : std::string()));
}

void TransformacoesDoPrimeiroPasso(const ListaPassos& lista, DescricaoProjeto& projeto)
{
    if (lista.NumeroPassos() == 0)
        return;
    const MarcadoresPasso& m = lista.ObterPasso(0)->Marcadores();
    for (DescricaoObjeto& o : projeto.objetos) {
        if (const Marcador* r = m.BuscarInicial(Posicao, o.nome))
            o.posicao = Propriedades::LerVetor(r->ObterValorExato("POSICAO_OBJETO"));
        if (const Marcador* r = m.BuscarInicial(Rotacao, o.nome))
            o.orientacao = Propriedades::LerQuaternion(r->ObterValorExato("ORIENTACAO_OBJETO"));
    }
}

void CarregarPassos(const DescricaoProjeto& projeto, ListaPassos& lista)
{
    for (const DescricaoPasso& d : projeto.passos) {
        const int i = lista.NumeroPassos();
        if (Passo* passo = lista.InserirPasso(i, d.duracao, d.transicao))
            CarregarPasso(d, *passo, *lista.ObterTransicao(i));
    }
}

} // namespace ArquivoProjeto
