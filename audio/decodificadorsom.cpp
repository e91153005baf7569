/*
 * Lets libsndfile read a sound through callbacks that turn its requests into calls on an Ogre data
 * stream. Abrir connects the two and keeps a reference to the stream, since libsndfile holds just
 * a raw pointer to it. Ler and LerTudoMono then decode onward from the current position, and
 * Fechar ends the connection.
 */
#include "audio/decodificadorsom.h"

namespace {
Ogre::DataStream* Fluxo(void* usuario) { return static_cast<Ogre::DataStream*>(usuario); }

sf_count_t Tamanho(void* usuario) { return sf_count_t(Fluxo(usuario)->size()); }

sf_count_t Posicionar(sf_count_t deslocamento, int origem, void* usuario)
{
    Ogre::DataStream* f = Fluxo(usuario);
    sf_count_t alvo = deslocamento;
    if (origem == SEEK_CUR)
        alvo += sf_count_t(f->tell());
    else if (origem == SEEK_END)
        alvo += sf_count_t(f->size());
    // A negative target would wrap to a huge size_t; moving by -10 from position 4 gives -6 and
    // lands on 0.
    if (alvo < 0)
        alvo = 0;
    f->seek(size_t(alvo));
    return sf_count_t(f->tell());
}

sf_count_t Ler(void* destino, sf_count_t bytes, void* usuario)
{
    return bytes <= 0 ? 0 : sf_count_t(Fluxo(usuario)->read(destino, size_t(bytes)));
}

sf_count_t Escrever(const void*, sf_count_t, void*) { return 0; }

sf_count_t Posicao(void* usuario) { return sf_count_t(Fluxo(usuario)->tell()); }

SF_VIRTUAL_IO kFuncoes = {Tamanho, Posicionar, Ler, Escrever, Posicao};
} // namespace

DecodificadorSom::~DecodificadorSom() { Fechar(); }

bool DecodificadorSom::Abrir(const Ogre::DataStreamPtr& f)
{
    Fechar();
    if (!f) {
        erro = "fluxo de dados vazio";
        return false;
    }
    fluxo = f;
    // libsndfile wants the format field zeroed when it opens a file for reading.
    info = SF_INFO{};
    arquivo = sf_open_virtual(&kFuncoes, SFM_READ, &info, fluxo.get());
    if (!arquivo || info.channels <= 0 || info.samplerate <= 0) {
        // Read before closing; with a null handle this gives the error of the failed open.
        erro = sf_strerror(arquivo);
        if (arquivo)
            sf_close(arquivo);
        arquivo = nullptr;
        fluxo.reset();
        return false;
    }
    return true;
}

void DecodificadorSom::Fechar()
{
    // The decoder goes before the stream that its callbacks use.
    if (arquivo)
        sf_close(arquivo);
    arquivo = nullptr;
    fluxo.reset();
}

sf_count_t DecodificadorSom::Ler(short* destino, sf_count_t quadros)
{
    return arquivo ? sf_readf_short(arquivo, destino, quadros) : 0;
}

bool DecodificadorSom::Reiniciar() { return arquivo && sf_seek(arquivo, 0, SEEK_SET) == 0; }

std::vector<short> DecodificadorSom::LerTudoMono()
{
    std::vector<short> mono;
    if (!arquivo)
        return mono;
    const int canais = info.channels;
    std::vector<short> bloco(size_t(4096) * size_t(canais));
    if (info.frames > 0)
        mono.reserve(size_t(info.frames));
    for (;;) {
        const sf_count_t lidos = sf_readf_short(arquivo, bloco.data(), 4096);
        if (lidos <= 0)
            break;
        for (sf_count_t q = 0; q < lidos; ++q) {
            // An int holds the sum where a short would overflow: 30000 and 20000 add to 50000 and
            // average to 25000.
            int soma = 0;
            for (int c = 0; c < canais; ++c)
                soma += bloco[size_t(q) * size_t(canais) + size_t(c)];
            mono.push_back(short(soma / canais));
        }
    }
    return mono;
}
