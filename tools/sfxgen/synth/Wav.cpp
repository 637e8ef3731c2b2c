/*
 * Turns float samples into a complete WAV image in memory and, separately, puts bytes on disk
 * through a temporary file. The encoder appends a 44-byte header and then the samples to one
 * buffer, using small helpers that fix the byte order whatever the host's is.
 */
#include "sfxgen/synth/Wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <system_error>

namespace gb::sfx {

namespace {

// Low byte first, as WAV requires: 0x1234 becomes 34 12. Bits above the sixteenth are dropped.
void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

// The array size of 5 admits only four-character literals plus their ending zero, which is not
// written.
void putTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(tag[i]));
}

} // namespace

std::vector<std::uint8_t> encodeWav(std::span<const float> interleaved, int channels, int rate) {
    constexpr std::uint32_t kBytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(interleaved.size() * kBytesPerSample);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, hence 44 - 8 = 36.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16); // size of the format block
    put16(out, 1);  // integer PCM
    put16(out, static_cast<std::uint32_t>(channels));
    put32(out, static_cast<std::uint32_t>(rate));
    // Bytes per second: 44100 Hz in stereo gives 44100 * 2 * 2 = 176400.
    put32(out, static_cast<std::uint32_t>(rate) * static_cast<std::uint32_t>(channels) * kBytesPerSample);
    put16(out, static_cast<std::uint32_t>(channels) * kBytesPerSample);
    put16(out, 16); // bits per sample
    putTag(out, "data");
    put32(out, dataBytes);
    for (float s : interleaved) {
        // Clamping comes before scaling, since 1.5 would otherwise become about 49151 and wrap to
        // a negative sample. Full scale is 32767 both ways, so -32768 is never produced.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put16(out, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))));
    }
    return out;
}

bool writeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string& error) {
    std::filesystem::path partial = path;
    partial += ".partial";
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        if (!file) {
            error = "cannot open " + partial.string() + " for writing";
            return false;
        }
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so a write that fails late is caught by the check below, and
        // the file is closed before it is renamed.
        file.close();
        if (!file) {
            error = "cannot write " + partial.string();
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(partial, path, ec);
    if (ec) {
        error = "cannot rename " + partial.string() + " to " + path.string() + ": " + ec.message();
        // This overwrites ec, so the message has to be built first.
        std::filesystem::remove(partial, ec);
        return false;
    }
    return true;
}

} // namespace gb::sfx
