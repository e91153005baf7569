// Writes the short sounds of the media folder as 16-bit PCM WAV files.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const double kPi = 3.14159265358979323846;

void EscreverU32(std::FILE* f, uint32_t v) { std::fwrite(&v, 4, 1, f); }
void EscreverU16(std::FILE* f, uint16_t v) { std::fwrite(&v, 2, 1, f); }

// Writes a 44-byte header and then the samples. The sizes come from the sample count, so nothing
// has to be patched afterwards. Returns false when the file cannot be opened or the final flush in
// fclose fails.
bool EscreverWav(const std::string& caminho, const std::vector<int16_t>& amostras, int taxa)
{
    std::FILE* f = std::fopen(caminho.c_str(), "wb");
    if (!f)
        return false;
    const uint32_t bytes = static_cast<uint32_t>(amostras.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the data. Motor's 88200
    // samples make 176400 bytes, so 176436 is written.
    EscreverU32(f, 36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    EscreverU32(f, 16);
    EscreverU16(f, 1);          // PCM
    EscreverU16(f, 1);          // mono
    EscreverU32(f, taxa);
    EscreverU32(f, taxa * 2);
    EscreverU16(f, 2);
    EscreverU16(f, 16);
    std::fwrite("data", 1, 4, f);
    EscreverU32(f, bytes);
    std::fwrite(amostras.data(), 2, amostras.size(), f);
    return std::fclose(f) == 0;
}

// Clamping comes before scaling, so the result stays within -32000 to 32000 and the cast cannot
// overflow.
int16_t Amostra(double v)
{
    v = std::max(-1.0, std::min(1.0, v));
    return static_cast<int16_t>(std::lround(v * 32000.0));
}

// A two-tone chime with a soft attack and exponential decay.
std::vector<int16_t> Sino(int taxa)
{
    std::vector<int16_t> s(static_cast<size_t>(taxa * 1.2));
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / taxa;
        // The attack climbs over the first 10 ms, which avoids a click at the start; by 1.2 s the
        // decay is down to about 0.015.
        double env = std::min(1.0, t / 0.01) * std::exp(-3.5 * t);
        double v = 0.55 * std::sin(2 * kPi * 880.0 * t) + 0.3 * std::sin(2 * kPi * 1318.5 * t);
        s[i] = Amostra(0.8 * env * v);
    }
    return s;
}

// A steady machine hum that loops seamlessly (whole periods of every partial).
std::vector<int16_t> Motor(int taxa)
{
    // Two seconds hold 120, 240, 360 and 880 periods of the partials. A new length or frequency
    // must keep these counts whole, or the loop clicks.
    std::vector<int16_t> s(static_cast<size_t>(taxa * 2));
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / taxa;
        double v = 0.5 * std::sin(2 * kPi * 60.0 * t) + 0.25 * std::sin(2 * kPi * 120.0 * t)
                 + 0.12 * std::sin(2 * kPi * 180.0 * t) + 0.08 * std::sin(2 * kPi * 440.0 * t);
        s[i] = Amostra(0.7 * v);
    }
    return s;
}

// A short rising beep, used as a confirmation click.
std::vector<int16_t> Bipe(int taxa)
{
    std::vector<int16_t> s(static_cast<size_t>(taxa * 0.35));
    double fase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / taxa;
        double f = 600.0 + 900.0 * t / 0.35;
        // The phase is summed sample by sample because the frequency moves from 600 to 1500 Hz;
        // sin(2*pi*f*t) with this f would sweep up to 2400 Hz.
        fase += 2 * kPi * f / taxa;
        double env = std::min(1.0, t / 0.005) * std::min(1.0, (0.35 - t) / 0.03);
        s[i] = Amostra(0.6 * env * std::sin(fase));
    }
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "uso: %s <pasta>\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    const int taxa = 44100;
    // The && stops at the first failure, so later sounds are not written. The folder must exist
    // already, since fopen does not create it.
    bool ok = EscreverWav(dir + "/sino.wav", Sino(taxa), taxa)
           && EscreverWav(dir + "/motor.wav", Motor(taxa), taxa)
           && EscreverWav(dir + "/bipe.wav", Bipe(taxa), taxa);
    if (!ok) {
        std::fprintf(stderr, "falha ao escrever os sons em %s\n", dir.c_str());
        return 1;
    }
    return 0;
}
