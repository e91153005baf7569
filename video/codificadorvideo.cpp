/*
 * Turns raw RGB frames into a finished video by piping them to an ffmpeg child process. Iniciar
 * checks the request and launches ffmpeg on a partial file, EscreverQuadro feeds it one frame per
 * call, and Concluir closes the pipe, waits, may mix in sound with a second ffmpeg run, and
 * renames the result. From Iniciar on, a failure goes through Falhar, which records the reason and
 * lets Cancelar stop the process and delete the partial file. Converter is a separate static path
 * that uses no object state and reports through its error pointer.
 */
#include "video/codificadorvideo.h"

#include <cerrno>
#include <csignal>

#include "base/processos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {
// Free functions have no tr() of their own; this one files their messages under the class's name
// as translation context.
QString tr(const char* texto) { return QCoreApplication::translate("CodificadorVideo", texto); }

// How much may wait in the pipe before a frame waits for the encoder.
constexpr int kQuadrosEmEspera = 2;

// Lower-cased so that "Aula.MP4" and "aula.mp4" take the same branches in the tests below.
QString Extensao(const QString& arquivo) { return QFileInfo(arquivo).suffix().toLower(); }

// Decides between quality-driven H.264 with AAC sound and the container's default codecs at a bit
// rate. Matroska belongs here but not in ComIndiceNoInicio, because the index option is for the
// MP4 and MOV family.
bool ComH264(const QString& arquivo)
{
    const QString e = Extensao(arquivo);
    return e == QLatin1String("mp4") || e == QLatin1String("m4v") || e == QLatin1String("mov") ||
           e == QLatin1String("mkv");
}

// Players start an MP4 before it is all there when its index comes first.
bool ComIndiceNoInicio(const QString& arquivo)
{
    const QString e = Extensao(arquivo);
    return e == QLatin1String("mp4") || e == QLatin1String("m4v") || e == QLatin1String("mov");
}

// The encoder writes beside the output under a hidden name of its own: the output
// appears only when it is whole.
QString NomeParcial(const QFileInfo& saida)
{
    // For "aula.mp4" in process 4321 this gives ".aula.parcial-4321.mp4". The extension stays last
    // because ffmpeg picks the container from it, and RemoverSobras reads the process number back,
    // so both must change together.
    return saida.dir().filePath(QStringLiteral(".%1.parcial-%2.%3")
                                    .arg(saida.completeBaseName())
                                    .arg(QCoreApplication::applicationPid())
                                    .arg(saida.suffix()));
}

QStringList Silencioso() { return {QStringLiteral("-hide_banner"), QStringLiteral("-nostats"), QStringLiteral("-loglevel"), QStringLiteral("error")}; }
} // namespace

CodificadorVideo::CodificadorVideo() = default;

bool CodificadorVideo::ELicao(const QString& arquivo)
{
    const QString e = Extensao(arquivo);
    return e == QLatin1String("kzt") || e == QLatin1String("kzp");
}

void CodificadorVideo::RemoverSobras(const QString& arquivo)
{
    const QFileInfo info(arquivo);
    // Must match the pattern of NomeParcial; Concluir puts ".som" in front of the same name for
    // the mixed file.
    const QString prefixo = QStringLiteral(".%1.parcial-").arg(info.completeBaseName());
    const QString comSom = QStringLiteral(".som") + prefixo;
    for (const QFileInfo& f :
         info.dir().entryInfoList({prefixo + QLatin1Char('*'), comSom + QLatin1Char('*')}, QDir::Files | QDir::Hidden)) {
        // ".name.parcial-<process>.<ext>" and its sound-mixed twin: the process decides.
        const QString resto = f.fileName().mid(f.fileName().startsWith(comSom) ? comSom.size() : prefixo.size());
        bool ok = false;
        // From "4321.mp4" the part before the first dot gives 4321. Anything that isn't a number
        // leaves ok false and the file stays.
        const qint64 processo = resto.section(QLatin1Char('.'), 0, 0).toLongLong(&ok);
        // Signal 0 only asks whether the process exists. ESRCH means it is gone, while a refusal
        // for lack of permission means it still runs, so its file is kept. Zero and negative
        // numbers are excluded because kill would take them as process groups.
        if (ok && processo > 0 && processo != QCoreApplication::applicationPid() &&
            ::kill(pid_t(processo), 0) != 0 && errno == ESRCH)
            QFile::remove(f.filePath());
    }
}

// A film that was not concluded is dropped with the object; after a successful Concluir there is
// nothing left to cancel.
CodificadorVideo::~CodificadorVideo() { Cancelar(); }

QString CodificadorVideo::Programa()
{
    return Processos::Localizar(
        {QStringLiteral("./ffmpeg/ffmpeg.exe"), QStringLiteral("./ffmpeg/ffmpeg"), QStringLiteral("ffmpeg")});
}

QStringList CodificadorVideo::Argumentos(const OpcoesCodificacao& o, const QString& arquivo)
{
    QStringList a = Silencioso();
    // ffmpeg applies options to the file that follows them: those before "-i" describe the
    // headerless input, so size, pixel format and rate must agree with the frames written. The
    // rate keeps six significant digits, so 29.97 passes as "29.97".
    a << QStringLiteral("-f") << QStringLiteral("rawvideo") << QStringLiteral("-pix_fmt") << QStringLiteral("rgb24")
      << QStringLiteral("-video_size") << QStringLiteral("%1x%2").arg(o.largura).arg(o.altura)
      << QStringLiteral("-framerate") << QString::number(o.quadrosPorSegundo, 'g', 6) << QStringLiteral("-i")
      << QStringLiteral("pipe:0");
    if (ComH264(arquivo))
        a << QStringLiteral("-c:v") << QStringLiteral("libx264") << QStringLiteral("-preset") << o.preset
          << QStringLiteral("-crf") << QString::number(o.qualidade);
    else
        a << QStringLiteral("-b:v") << QString::number(o.taxaBits) + QStringLiteral("k");
    // The RGB input is converted to 4:2:0, which stores colour at half width and height; this is
    // why Iniciar insists on even sizes.
    a << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p");
    if (ComIndiceNoInicio(arquivo))
        a << QStringLiteral("-movflags") << QStringLiteral("+faststart");
    a << QStringLiteral("-y") << arquivo;
    return a;
}

bool CodificadorVideo::Falhar(const QString& motivo)
{
    // Cancelar leaves erro alone, so the reason survives the cleanup. The constant false lets
    // callers fail in one return statement.
    erro = motivo;
    Cancelar();
    return false;
}

QString CodificadorVideo::UltimasLinhasDoCodificador() const
{
    // The log lives in the temporary folder that Cancelar deletes, so this has to run before the
    // cleanup. Callers use it inside Falhar's argument, which is evaluated first.
    if (!temporaria)
        return {};
    QFile f(temporaria->filePath(QStringLiteral("ffmpeg.txt")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QStringList linhas = QString::fromLocal8Bit(f.readAll()).trimmed().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // With ten lines the last three start at index 7; with two, the max keeps the start at 0.
    return linhas.mid(std::max<qsizetype>(0, linhas.size() - 3)).join(QLatin1Char('\n'));
}

bool CodificadorVideo::Iniciar(const QString& arquivo, const OpcoesCodificacao& o)
{
    // Ends any encoding still in progress, so one object can make several films in turn.
    Cancelar();
    erro.clear();
    quadros = 0;
    saida = QFileInfo(arquivo).absoluteFilePath();
    parcial.clear();
    // Odd sizes fail here: 1281 × 720 is refused. The negated comparison also turns away a rate
    // that is not a number.
    if (o.largura <= 0 || o.altura <= 0 || o.largura % 2 || o.altura % 2 || !(o.quadrosPorSegundo > 0))
        return Falhar(tr("o tamanho (%1 × %2) e os quadros por segundo (%3) não servem para um vídeo")
                          .arg(o.largura)
                          .arg(o.altura)
                          .arg(o.quadrosPorSegundo));
    programa = Programa();
    if (programa.isEmpty())
        return Falhar(tr("o programa ffmpeg não foi encontrado"));
    const QFileInfo info(saida);
    if (info.exists() && !info.isFile())
        return Falhar(tr("'%1' não é um arquivo").arg(QDir::toNativeSeparators(saida)));
    if (ELicao(saida))
        return Falhar(tr("'%1' tem o nome de uma lição, não de um vídeo").arg(QDir::toNativeSeparators(saida)));
    RemoverSobras(saida);
    // The folder is known to take files before any work.
    const QString candidato = NomeParcial(info);
    {
        // Opening for writing creates an empty file, which the "-y" argument later lets ffmpeg
        // overwrite. The inner block closes it before ffmpeg starts.
        QFile teste(candidato);
        if (!info.dir().exists() || !teste.open(QIODevice::WriteOnly))
            return Falhar(tr("a pasta '%1' não aceita o arquivo").arg(QDir::toNativeSeparators(info.absolutePath())));
    }
    // Set only once the file could be created; from here on Cancelar removes it on failure.
    parcial = candidato;
    temporaria = std::make_unique<QTemporaryDir>();
    if (!temporaria->isValid())
        return Falhar(tr("não há uma pasta temporária"));
    QString motivo;
    processo = Processos::Iniciar(programa, Argumentos(o, parcial), info.absolutePath(),
                                  temporaria->filePath(QStringLiteral("ffmpeg.txt")), &motivo);
    if (!processo)
        return Falhar(tr("o programa ffmpeg não pôde ser iniciado (%1)").arg(motivo));
    // Widened before multiplying so that large frames don't overflow an int. At 1280 × 720 a frame
    // is 2,764,800 bytes.
    bytesQuadro = qint64(o.largura) * o.altura * 3;
    return true;
}

bool CodificadorVideo::EscreverQuadro(const unsigned char* rgb)
{
    // After a failure the process is gone, so further frames are refused and erro keeps the first
    // reason.
    if (!processo)
        return false;
    if (processo->write(reinterpret_cast<const char*>(rgb), bytesQuadro) != bytesQuadro)
        return Falhar(tr("o programa ffmpeg parou de receber quadros:\n") + UltimasLinhasDoCodificador());
    // Holds the caller until at most two frames are queued, 5,529,600 bytes at 1280 × 720, so a
    // slow encoder can't make memory grow. A one-second wait without progress is an error only if
    // the process has also stopped.
    while (processo->bytesToWrite() > kQuadrosEmEspera * bytesQuadro)
        if (!processo->waitForBytesWritten(1000) && processo->state() == QProcess::NotRunning)
            return Falhar(tr("o programa ffmpeg parou de receber quadros:\n") + UltimasLinhasDoCodificador());
    ++quadros;
    return true;
}

bool CodificadorVideo::Concluir(const QString& somWav)
{
    if (!processo)
        return false;
    // End of input is what tells ffmpeg to finish the file; Qt closes the channel once the queued
    // bytes are written. The wait has no overall limit, since the encoder may still have frames to
    // work through.
    processo->closeWriteChannel();
    while (processo->state() != QProcess::NotRunning)
        processo->waitForFinished(1000);
    // Both results are read before the process object is destroyed on the way to the checks.
    const bool terminou = processo->exitStatus() == QProcess::NormalExit;
    const int codigo = processo->exitCode();
    processo.reset();
    if (!terminou)
        return Falhar(tr("o programa ffmpeg terminou de forma anormal"));
    if (codigo != 0)
        return Falhar(tr("o programa ffmpeg terminou com o código %1").arg(codigo) +
                      (UltimasLinhasDoCodificador().isEmpty() ? QString() : QStringLiteral(":\n") + UltimasLinhasDoCodificador()));
    if (quadros == 0)
        return Falhar(tr("nenhum quadro foi gravado"));
    if (!somWav.isEmpty()) {
        // The picture is copied as it is; the sound is encoded beside it.
        const QFileInfo info(parcial);
        // Mixed into a second file because ffmpeg can't write over the file it is reading. The
        // extension stays last, so the container is the same.
        const QString comSom = info.dir().filePath(QStringLiteral(".som") + info.fileName());
        QStringList a = Silencioso();
        a << QStringLiteral("-i") << parcial << QStringLiteral("-i") << somWav << QStringLiteral("-map")
          << QStringLiteral("0:v:0") << QStringLiteral("-map") << QStringLiteral("1:a:0") << QStringLiteral("-c:v")
          << QStringLiteral("copy");
        if (ComH264(saida))
            a << QStringLiteral("-c:a") << QStringLiteral("aac") << QStringLiteral("-b:a") << QStringLiteral("192k");
        if (ComIndiceNoInicio(saida))
            a << QStringLiteral("-movflags") << QStringLiteral("+faststart");
        a << QStringLiteral("-y") << comSom;
        const Processos::Resultado r = Processos::Executar(programa, a, info.absolutePath());
        if (!r.iniciou || !r.terminou || r.codigo != 0) {
            QFile::remove(comSom);
            return Falhar(tr("o som não pôde ser juntado ao vídeo: ") + r.erro + r.saida.trimmed());
        }
        QFile::remove(parcial);
        // The mixed file becomes the partial one, so a later failure removes it as well.
        parcial = comSom;
    }
    // QFile::rename doesn't overwrite, so an existing output has to go first.
    if (QFileInfo::exists(saida) && !QFile::remove(saida))
        return Falhar(tr("'%1' não pôde ser substituído").arg(QDir::toNativeSeparators(saida)));
    if (!QFile::rename(parcial, saida))
        return Falhar(tr("'%1' não pôde ser escrito").arg(QDir::toNativeSeparators(saida)));
    parcial.clear();
    temporaria.reset();
    return true;
}

namespace {
// Encodes `origem` into `parcial`, a container chosen by `destino`'s extension; no file on failure.
bool Reencodar(const QString& origem, const QString& parcial, const QString& destino, int taxaBits, QString* erro,
               const std::function<void(int quadro)>& progresso)
{
    auto falhar = [&](const QString& motivo) {
        if (erro)
            *erro = motivo;
        return false;
    };
    const QString programa = CodificadorVideo::Programa();
    if (programa.isEmpty())
        return falhar(tr("o programa ffmpeg não foi encontrado"));
    QStringList a = Silencioso();
    // Progress goes to standard output as key=value lines, where the callback below picks out the
    // frame numbers.
    a << QStringLiteral("-progress") << QStringLiteral("pipe:1") << QStringLiteral("-i") << origem;
    // The video stream is copied, not encoded, so taxaBits has no effect here and the source must
    // already hold video that the container accepts.
    if (ComH264(destino))
        a << QStringLiteral("-c:v") << QStringLiteral("copy");
    else
        a << QStringLiteral("-b:v") << QString::number(taxaBits) + QStringLiteral("k") << QStringLiteral("-pix_fmt")
          << QStringLiteral("yuv420p");
    if (ComIndiceNoInicio(destino))
        a << QStringLiteral("-movflags") << QStringLiteral("+faststart");
    a << QStringLiteral("-y") << parcial;
    static const QRegularExpression quadro(QStringLiteral("frame=\\s*(\\d+)"));
    const Processos::Resultado r = Processos::Executar(programa, a, QFileInfo(parcial).absolutePath(), [&](const QString& parte) {
        QRegularExpressionMatchIterator it = quadro.globalMatch(parte);
        while (it.hasNext()) {
            const int n = it.next().captured(1).toInt();
            if (progresso)
                progresso(n);
        }
    });
    if (!r.iniciou || !r.terminou || r.codigo != 0) {
        QFile::remove(parcial);
        QString motivo = !r.iniciou    ? tr("o programa ffmpeg não pôde ser iniciado (%1)").arg(r.erro)
                         : !r.terminou ? tr("o programa ffmpeg terminou de forma anormal (%1)").arg(r.erro)
                                       : tr("o programa ffmpeg terminou com o código %1").arg(r.codigo);
        QStringList linhas = r.saida.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Drops the key=value progress lines so that the last three shown are messages.
        linhas.removeIf([](const QString& l) { return l.contains(QLatin1Char('=')); });
        if (!linhas.isEmpty())
            motivo += QStringLiteral(":\n") + linhas.mid(std::max<qsizetype>(0, linhas.size() - 3)).join(QLatin1Char('\n'));
        return falhar(motivo);
    }
    return true;
}
} // namespace

bool CodificadorVideo::Converter(const QString& origem, const QString& destino, int taxaBits, QString* erro,
                                 const std::function<void(int quadro)>& progresso)
{
    auto falhar = [&](const QString& motivo) {
        if (erro)
            *erro = motivo;
        return false;
    };
    const QFileInfo info(QFileInfo(destino).absoluteFilePath());
    if (info.exists() && !info.isFile())
        return falhar(tr("'%1' não é um arquivo").arg(QDir::toNativeSeparators(info.filePath())));
    const QString parcial = NomeParcial(info);
    if (Extensao(origem) == Extensao(destino)) {
        // Already in the container asked for: the file only moves.
        if (!QFile::rename(origem, parcial)) {
            QFile::remove(parcial);
            return falhar(tr("'%1' não pôde ser escrito").arg(QDir::toNativeSeparators(info.filePath())));
        }
    } else if (!Reencodar(origem, parcial, destino, taxaBits, erro, progresso)) {
        // Reencodar has already filled in the error and removed its partial file.
        return false;
    }
    if ((info.exists() && !QFile::remove(info.filePath())) || !QFile::rename(parcial, info.filePath())) {
        QFile::remove(parcial);
        return falhar(tr("'%1' não pôde ser escrito").arg(QDir::toNativeSeparators(info.filePath())));
    }
    return true;
}

void CodificadorVideo::Cancelar()
{
    // The process must stop before the file is removed, as it could still be writing it. Calling
    // this again with nothing running or pending does nothing.
    if (processo) {
        processo->kill();
        processo->waitForFinished(10000);
        processo.reset();
    }
    if (!parcial.isEmpty())
        QFile::remove(parcial);
    parcial.clear();
    temporaria.reset();
}
