#include "project/arquivoprojeto.h"

#include "project/listapassos.h"
#include "project/nomexml.h"
#include "project/propriedades.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

namespace ArquivoProjeto {

namespace {

QString Latin1(const std::string& s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }
std::string Bytes(const QString& s) { return s.toLatin1().toStdString(); }

void Filho(QDomDocument& doc, QDomElement& pai, const QString& nome, const QString& texto)
{
    QDomElement e = doc.createElement(nome);
    if (!texto.isEmpty())
        e.appendChild(doc.createTextNode(texto));
    pai.appendChild(e);
}

QString Numero(double valor) { return QString::number(valor, 'g', 6); }

// Text of the first descendant element with that name (document order), or a null
// string. Iterative, so a deeply nested file cannot exhaust the stack.
QString TextoDescendente(const QDomElement& raiz, const QString& nome)
{
    QDomElement e = raiz.firstChildElement();
    while (!e.isNull()) {
        if (e.tagName() == nome)
            return e.text();
        QDomElement proximo = e.firstChildElement();
        if (proximo.isNull()) {
            // climb until a following sibling exists or the root is reached
            QDomElement atual = e;
            while (!atual.isNull() && atual != raiz) {
                proximo = atual.nextSiblingElement();
                if (!proximo.isNull())
                    break;
                atual = atual.parentNode().toElement();
            }
            if (atual.isNull() || atual == raiz)
                return QString();
        }
        e = proximo;
    }
    return QString();
}

DescricaoObjeto LerObjeto(const QDomElement& e)
{
    auto campo = [&](const char* nome) { return Propriedades::Aparar(Bytes(TextoDescendente(e, QLatin1String(nome)))); };
    DescricaoObjeto o;
    o.marca = Bytes(e.tagName());
    o.nome = campo("NOME");
    o.tipo = campo("TIPO");
    o.mesh = campo("MESH");
    o.pai = campo("PAI");
    o.descricao = campo("DESCRICAO");
    o.particula = campo("PARTICULA");
    o.posicao = Ogre::Vector3(Propriedades::LerReal(campo("POSX")), Propriedades::LerReal(campo("POSY")),
                              Propriedades::LerReal(campo("POSZ")));
    o.orientacao = Propriedades::LerQuaternion(campo("ROT"));
    return o;
}

bool LerDouble(const QDomElement& pai, const char* nome, double& valor)
{
    const QDomElement e = pai.firstChildElement(QLatin1String(nome));
    if (e.isNull())
        return false;
    valor = e.text().trimmed().toDouble();
    return true;
}

const char* const kMarcaReparada = "OBJETO_INVALIDO";

// Tags whose text is not an element name (a name with a blank, say) make the whole
// file unreadable. Each such start or end tag becomes a placeholder name; the
// object keeps its real name in its "NOME" child.
QByteArray RepararMarcas(const QByteArray& bytes, bool& mudou)
{
    QByteArray r;
    r.reserve(bytes.size());
    mudou = false;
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
        const QString nomeTexto = QString::fromUtf8(nome);
        bool valido = true;
        const QByteArray latin1 = nomeTexto.toLatin1();
        if (QString::fromLatin1(latin1) == nomeTexto)  // names beyond Latin-1 are left to the parser
            valido = NomeXml::Valido(latin1.toStdString()) || nome.contains('=');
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

Resultado Analisar(const QByteArray& bytes, QDomDocument& doc, bool& reparado, QString* erro)
{
    reparado = false;
    QString mensagem;
    int linha = 0, coluna = 0;
    if (doc.setContent(bytes, &mensagem, &linha, &coluna))
        return Resultado::Ok;
    bool mudou = false;
    const QByteArray consertado = RepararMarcas(bytes, mudou);
    if (mudou) {
        QDomDocument outro;
        if (outro.setContent(consertado)) {
            doc = outro;
            reparado = true;
            return Resultado::Ok;
        }
    }
    if (erro)
        *erro = QStringLiteral("%1 (linha %2, coluna %3)").arg(mensagem).arg(linha).arg(coluna);
    return Resultado::NaoAnalisou;
}

std::vector<DescricaoObjeto> LerObjetos(const QDomElement& objetos)
{
    std::vector<DescricaoObjeto> lista;
    for (QDomElement e = objetos.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        lista.push_back(LerObjeto(e));
    return lista;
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

std::string RenomearNaLista(const std::string& texto, const std::string& antigo, const std::string& novo)
{
    std::string r;
    for (const std::string& registro : Propriedades::Dividir(texto, "\\")) {
        std::vector<std::string> partes = Propriedades::Dividir(registro, "@");
        if (partes.size() != 2)
            continue;  // would be dropped on loading anyway
        if (partes[0] == antigo)
            partes[0] = novo;
        if (!r.empty())
            r += "\\\\";
        r += partes[0] + "@@" + partes[1];
    }
    return r;
}

// Object names that cannot be element names would make the next save unreadable:
// they get valid, unique names, and every reference in the project follows.
void CorrigirNomes(std::vector<DescricaoObjeto>& objetos, std::vector<DescricaoPasso>* passos,
                   std::vector<std::pair<std::string, std::string>>& renomeados)
{
    QSet<QByteArray> usados;
    for (DescricaoObjeto& o : objetos) {
        if (o.nome.empty() && o.marca != kMarcaReparada)
            o.nome = o.marca;
        if (NomeXml::Valido(o.nome))
            usados.insert(QByteArray::fromStdString(o.nome));
    }
    for (DescricaoObjeto& o : objetos) {
        if (NomeXml::Valido(o.nome))
            continue;
        const std::string novo = NomeUnico(NomeXml::Corrigido(o.nome), usados);
        usados.insert(QByteArray::fromStdString(novo));
        renomeados.emplace_back(o.nome, novo);
        if (o.marca == o.nome || o.marca == kMarcaReparada)
            o.marca = novo;
        o.nome = novo;
    }
    for (const auto& [antigo, novo] : renomeados) {
        for (DescricaoObjeto& o : objetos)
            if (o.pai == antigo)
                o.pai = novo;
        if (!passos)
            continue;
        for (DescricaoPasso& p : *passos) {
            std::vector<std::string> nomes = Propriedades::Dividir(p.objetosTransicao, "*");
            std::string lista;
            for (std::string& n : nomes) {
                if (n == antigo)
                    n = novo;
                lista += (lista.empty() ? "" : "**") + n;
            }
            p.objetosTransicao = lista;
            for (auto* textos : {&p.iniciais, &p.animacoes})
                for (std::string& t : *textos)
                    if (t.find(antigo) != std::string::npos)
                        t = RenomearNaLista(t, antigo, novo);
        }
    }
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

    QDomElement objetos = doc.createElement(QStringLiteral("OBJETOS"));
    proj.appendChild(objetos);
    for (const DescricaoObjeto& o : projeto.objetos) {
        QDomElement e = doc.createElement(Latin1(o.nome));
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
    }
    return doc;
}

QByteArray Escrever(const DescricaoProjeto& projeto) { return Construir(projeto).toByteArray(1); }

Resultado Ler(const QByteArray& bytes, DescricaoProjeto& projeto, QString* erro)
{
    QDomDocument doc;
    bool reparado = false;
    const Resultado r = Analisar(bytes, doc, reparado, erro);
    if (r != Resultado::Ok)
        return r;
    // The first child element of the document stands for "PROJETO", whatever its name.
    const QDomElement proj = doc.documentElement().firstChildElement();
    const QDomElement conf = proj.firstChildElement(QStringLiteral("CONFIGURACAO"));
    const QDomElement objetos = proj.firstChildElement(QStringLiteral("OBJETOS"));
    const QDomElement passos = proj.firstChildElement(QStringLiteral("PASSOS"));
    if (proj.isNull() || (conf.isNull() && objetos.isNull() && passos.isNull())) {
        if (erro)
            *erro = QStringLiteral("O arquivo não contém um projeto.");
        return Resultado::SemProjeto;
    }

    DescricaoProjeto p;
    p.reparado = reparado;
    p.nome = Bytes(conf.firstChildElement(QStringLiteral("NOME")).text());
    const QDomElement cor = conf.firstChildElement(QStringLiteral("CORFUNDO"));
    p.temCorFundo = !cor.isNull();
    if (p.temCorFundo)
        p.corFundo = Propriedades::LerCor(Bytes(cor.text()));
    const QDomElement ceu = conf.firstChildElement(QStringLiteral("CEU"));
    p.temCeu = !ceu.isNull();
    p.ceu = p.temCeu && Propriedades::LerBool(Bytes(ceu.text()));

    p.objetos = LerObjetos(objetos);

    // Step elements are taken in document order, whatever their names.
    for (QDomElement e = passos.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        DescricaoPasso d;
        d.nome = Bytes(e.firstChildElement(QStringLiteral("NOME")).text());
        LerDouble(e, "DURACAO", d.duracao);
        const QDomElement transicao = e.firstChildElement(QStringLiteral("TRANSICAO"));
        bool ok = false;
        const int tipo = transicao.text().trimmed().toInt(&ok);
        d.transicao = ok ? tipo : TransicaoNormal;
        d.objetosTransicao = Bytes(e.firstChildElement(QStringLiteral("OBJETOS_TRANSICAO")).text());
        const bool temEntrada = LerDouble(e, "FADE_IN", d.fadeIn);
        const bool temSaida = LerDouble(e, "FADE_OUT", d.fadeOut);
        d.temFades = temEntrada || temSaida;
        for (TipoMarcador t : kOrdemIniciaisAbrir)
            d.iniciais[t] = Bytes(e.firstChildElement(QLatin1String(NomeListaInicial(t))).text());
        for (TipoMarcador t : kOrdemAnimacoesAbrir)
            d.animacoes[t] = Bytes(e.firstChildElement(QLatin1String(NomeListaAnimacao(t))).text());
        p.passos.push_back(std::move(d));
    }
    CorrigirNomes(p.objetos, &p.passos, p.renomeados);
    projeto = std::move(p);
    return Resultado::Ok;
}

Resultado LerListaObjetos(const QByteArray& bytes, std::vector<DescricaoObjeto>& objetos, QString* erro)
{
    QDomDocument doc;
    bool reparado = false;
    const Resultado r = Analisar(bytes, doc, reparado, erro);
    if (r != Resultado::Ok)
        return r;
    const QDomElement raiz = doc.documentElement();
    const QString primeiro = raiz.firstChildElement().tagName();
    QDomElement fonte = raiz;
    if (primeiro == "PROJETO" || primeiro == "OBJETOS" || primeiro == "PASSOS" || primeiro == "CONFIGURACAO")
        fonte = raiz.firstChildElement(QStringLiteral("PROJETO")).firstChildElement(QStringLiteral("OBJETOS"));
    std::vector<DescricaoObjeto> lista = LerObjetos(fonte);
    std::vector<std::pair<std::string, std::string>> renomeados;
    CorrigirNomes(lista, nullptr, renomeados);
    objetos = std::move(lista);
    return Resultado::Ok;
}

bool Salvar(const QString& caminho, const DescricaoProjeto& projeto, QString* erro)
{
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly)) {
        if (erro)
            *erro = arquivo.errorString();
        return false;
    }
    const QByteArray bytes = Escrever(projeto);
    if (arquivo.write(bytes) != bytes.size()) {
        if (erro)
            *erro = arquivo.errorString();
        arquivo.cancelWriting();
        return false;
    }
    if (!arquivo.commit()) {
        if (erro)
            *erro = arquivo.errorString();
        return false;
    }
    return true;
}

namespace {
Resultado LerArquivo(const QString& caminho, QByteArray& bytes, QString* erro)
{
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

void DescreverPassos(const ListaPassos& lista, const std::vector<std::string>& nomesPassos, DescricaoProjeto& projeto)
{
    projeto.passos.clear();
    projeto.passos.reserve(size_t(lista.NumeroPassos()));
    for (int i = 0; i < lista.NumeroPassos(); ++i) {
        const Passo* passo = lista.ObterPasso(i);
        const Transicao* t = lista.ObterTransicao(i);
        DescricaoPasso d;
        d.nome = size_t(i) < nomesPassos.size() ? nomesPassos[size_t(i)] : std::string();
        d.duracao = passo->Duracao();
        d.transicao = t->Tipo();
        d.objetosTransicao = t->ObjetosParaTexto();
        d.temFades = true;
        d.fadeIn = t->FadeIn();
        d.fadeOut = t->FadeOut();
        const MarcadoresPasso& m = passo->Marcadores();
        for (TipoMarcador tipo : kOrdemIniciaisSalvar)
            d.iniciais[tipo] = m.ListaParaTexto(MarcadoresPasso::Iniciais, tipo);
        for (TipoMarcador tipo : kOrdemAnimacoesSalvar)
            d.animacoes[tipo] = m.ListaParaTexto(MarcadoresPasso::Animacoes, tipo);
        projeto.passos.push_back(std::move(d));
    }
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
        Passo* passo = lista.InserirPasso(i, d.duracao, d.transicao);
        Transicao* t = lista.ObterTransicao(i);
        if (d.temFades)
            t->DefinirFades(d.fadeIn, d.fadeOut);
        t->TextoParaObjetos(d.objetosTransicao);
        MarcadoresPasso& m = passo->Marcadores();
        for (TipoMarcador tipo : kOrdemIniciaisAbrir)
            m.TextoParaLista(MarcadoresPasso::Iniciais, tipo, d.iniciais[tipo]);
        for (TipoMarcador tipo : kOrdemAnimacoesAbrir)
            m.TextoParaLista(MarcadoresPasso::Animacoes, tipo, d.animacoes[tipo]);
    }
}

} // namespace ArquivoProjeto
