#include "video/gravadorlicao.h"

#include "audio/soundmanager.h"
#include "playback/controladorprojeto.h"
#include "project/passo.h"
#include "scene/alvocaptura.h"

#include <Ogre.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>
#include <vector>

namespace {
QString tr(const char* texto) { return QCoreApplication::translate("GravadorLicao", texto); }

// A 16-bit stereo WAV written as it grows; its sizes are filled in at the end.
class ArquivoWav {
public:
    bool Abrir(const QString& caminho, int taxa)
    {
        arquivo.setFileName(caminho);
        if (!arquivo.open(QIODevice::WriteOnly))
            return false;
        this->taxa = taxa;
        return Cabecalho(0);
    }
    bool Escrever(const short* amostras, int quadros)
    {
        const qint64 n = qint64(quadros) * 4;
        bytes += n;
        return arquivo.write(reinterpret_cast<const char*>(amostras), n) == n;
    }
    bool Fechar()
    {
        const bool ok = arquivo.seek(0) && Cabecalho(quint32(bytes));
        arquivo.close();
        return ok;
    }

private:
    bool Cabecalho(quint32 dados)
    {
        QByteArray c;
        auto u32 = [&](quint32 v) { v = qToLittleEndian(v); c.append(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](quint16 v) { v = qToLittleEndian(v); c.append(reinterpret_cast<const char*>(&v), 2); };
        c.append("RIFF");
        u32(36 + dados);
        c.append("WAVEfmt ");
        u32(16);
        u16(1);  // PCM
        u16(2);
        u32(quint32(taxa));
        u32(quint32(taxa) * 4);
        u16(4);
        u16(16);
        c.append("data");
        u32(dados);
        return arquivo.write(c) == c.size();
    }

    QFile arquivo;
    int taxa = 0;
    qint64 bytes = 0;
};
} // namespace

GravadorLicao::GravadorLicao(ControladorProjeto* controlador, Ogre::Camera* camera, const Ogre::ColourValue& fundo)
    : controlador(controlador), camera(camera), fundo(fundo)
{
}

double GravadorLicao::Duracao(const ControladorProjeto& c)
{
    double total = 0;
    for (int i = 0; i < c.NumeroPassos(); ++i)
        if (const Passo* p = c.ObterPasso(i))
            total += p->Duracao();
    return total;
}

bool GravadorLicao::Gravar(const QString& saida, const OpcoesCodificacao& opcoes, const Progresso& progresso)
{
    quadros = 0;
    erro.clear();
    if (!controlador || !camera || !controlador->PassoAtual()) {
        erro = tr("a lição não tem passos");
        return false;
    }
    AlvoCaptura alvo(camera, Ogre::uint(std::max(0, opcoes.largura)), Ogre::uint(std::max(0, opcoes.altura)), fundo);
    CodificadorVideo codificador;
    if (!codificador.Iniciar(saida, opcoes)) {
        erro = codificador.Erro();
        return false;
    }
    if (!alvo.Valido()) {
        codificador.Cancelar();
        erro = tr("a vista não pôde ser desenhada fora da tela");
        return false;
    }

    SoundManager* som = SoundManager::getSingletonPtr();
    comSom = som && som->SaidaEmMemoria();
    QTemporaryDir pastaSom;
    ArquivoWav wav;
    const int taxa = comSom ? som->TaxaSaida() : 0;
    if (comSom && !(pastaSom.isValid() && wav.Abrir(pastaSom.filePath(QStringLiteral("som.wav")), taxa))) {
        codificador.Cancelar();
        erro = tr("não há onde guardar o som do vídeo");
        return false;
    }
    std::vector<short> amostras;

    const double fps = opcoes.quadrosPorSegundo;
    const double duracao = Duracao(*controlador);
    const double quadrosPrevistos = limite > 0 ? double(limite) : std::max(1.0, duracao * fps);
    std::vector<unsigned char> imagem(size_t(opcoes.largura) * size_t(opcoes.altura) * 3);
    QElapsedTimer relogio;
    relogio.start();
    int passoMostrado = -1;

    // One frame of the film: the view as it is now, and the sound of its frame time.
    auto emitir = [&]() -> bool {
        if (continuar && !continuar()) {
            codificador.Cancelar();
            erro = tr("interrompido");
            return false;
        }
        if (!alvo.Capturar(imagem.data(), Ogre::PF_BYTE_RGB, size_t(opcoes.largura) * 3)) {
            codificador.Cancelar();
            erro = tr("a vista não pôde ser lida");
            return false;
        }
        if (!codificador.EscreverQuadro(imagem.data())) {
            erro = codificador.Erro();
            return false;
        }
        if (comSom) {
            // Whole samples per frame, the remainders carried: the track ends with the picture.
            const auto inicio = qint64(std::floor(double(quadros) * taxa / fps));
            const auto fim = qint64(std::floor(double(quadros + 1) * taxa / fps));
            const int n = int(fim - inicio);
            amostras.resize(size_t(n) * 2);
            if (n > 0 && !(som->Misturar(amostras.data(), n) && wav.Escrever(amostras.data(), n))) {
                codificador.Cancelar();
                erro = tr("o som do vídeo não pôde ser escrito");
                return false;
            }
        }
        ++quadros;
        const int passo = controlador->IndicePassoAtual();
        if (progresso && (passo != passoMostrado || quadros % 30 == 0)) {
            passoMostrado = passo;
            const double segundos = std::max(1e-3, relogio.nsecsElapsed() / 1e9);
            progresso(passo + 1, controlador->NumeroPassos(), std::min(1.0, quadros / quadrosPrevistos),
                      quadros / segundos);
        }
        return true;
    };

    if (!emitir())
        return false;
    Ogre::Root& root = Ogre::Root::getSingleton();
    const Ogre::Real dt = Ogre::Real(1.0 / fps);
    while (controlador->EstadoReproducao() != ControladorProjeto::Parado && (limite <= 0 || quadros < limite)) {
        const int antes = controlador->IndicePassoAtual();
        root.renderOneFrame(dt);
        if (controlador->EstadoReproducao() == ControladorProjeto::Parado)
            break;
        // The hand-over frame: the old step was already shown at its end.
        if (controlador->IndicePassoAtual() != antes)
            continue;
        if (!emitir())
            return false;
    }
    if (comSom && !wav.Fechar()) {
        codificador.Cancelar();
        erro = tr("o som do vídeo não pôde ser escrito");
        return false;
    }
    if (progresso)
        progresso(controlador->NumeroPassos(), controlador->NumeroPassos(), 1.0,
                  quadros / std::max(1e-3, relogio.nsecsElapsed() / 1e9));
    if (!codificador.Concluir(comSom ? pastaSom.filePath(QStringLiteral("som.wav")) : QString())) {
        erro = codificador.Erro();
        return false;
    }
    return true;
}
