/*
 * Streams mixed sound to a WAV whose length follows the film's frame count. Abrir writes a header
 * with a data size of zero, Quadro appends samples and counts their bytes, and Fechar rewrites the
 * header with the total. Quadro expects consecutive frame numbers after a successful Abrir.
 */
#include "video/trilhasom.h"

#include "audio/soundmanager.h"

#include <QtEndian>
#include <cmath>

bool TrilhaSom::Abrir(const QString& destino, SoundManager* manager, double quadrosPorSegundo)
{
    som = manager;
    fps = quadrosPorSegundo;
    bytes = 0;
    if (!som || !som->SaidaEmMemoria() || fps <= 0)
        return false;
    taxa = som->TaxaSaida();
    caminho = destino;
    arquivo.setFileName(destino);
    return arquivo.open(QIODevice::WriteOnly) && Cabecalho(0);
}

bool TrilhaSom::Quadro(int n)
{
    // Both ends are rounded down from the start of the film, so errors never add up: at 44100 Hz
    // and 24 fps, frames 0 and 1 get 1837 and 1838 samples.
    const auto inicio = qint64(std::floor(double(n) * taxa / fps));
    const auto fim = qint64(std::floor(double(n + 1) * taxa / fps));
    const int quantas = int(fim - inicio);
    if (quantas <= 0)
        return true;
    amostras.resize(size_t(quantas) * 2);
    if (!som->Misturar(amostras.data(), quantas))
        return false;
    const qint64 tamanho = qint64(quantas) * 4;
    bytes += tamanho;
    return arquivo.write(reinterpret_cast<const char*>(amostras.data()), tamanho) == tamanho;
}

bool TrilhaSom::Fechar()
{
    // The header has a fixed length, so rewriting it leaves the samples untouched.
    const bool ok = arquivo.isOpen() && arquivo.seek(0) && Cabecalho(quint32(bytes));
    arquivo.close();
    return ok;
}

bool TrilhaSom::Cabecalho(quint32 dados)
{
    QByteArray c;
    auto u32 = [&](quint32 v) { v = qToLittleEndian(v); c.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](quint16 v) { v = qToLittleEndian(v); c.append(reinterpret_cast<const char*>(&v), 2); };
    c.append("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36.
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
