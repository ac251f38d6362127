// The game's sound clips start and stop without a click, and the music loops join without a seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::uint32_t Le32(const std::string& bytes, std::size_t at) {
    return std::uint32_t(std::uint8_t(bytes[at])) |
           std::uint32_t(std::uint8_t(bytes[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(bytes[at + 2])) << 16 |
           std::uint32_t(std::uint8_t(bytes[at + 3])) << 24;
}

// The samples of a mono 16-bit WAV file; empty (with a failure) for anything else.
std::vector<int> Samples(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<int> out;
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0) {
        ADD_FAILURE() << file << ": not a WAV file";
        return out;
    }
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        std::string id = bytes.substr(at, 4);
        std::size_t size = std::min<std::size_t>(Le32(bytes, at + 4), bytes.size() - at - 8);
        if (id == "fmt " && (bytes[at + 10] != 1 || bytes[at + 22] != 16)) {
            ADD_FAILURE() << file << ": expected mono 16-bit samples";
            return out;
        }
        if (id == "data") {
            for (std::size_t i = 0; i + 1 < size; i += 2)
                out.push_back(std::int16_t(std::uint8_t(bytes[at + 8 + i]) |
                                           std::uint8_t(bytes[at + 9 + i]) << 8));
            return out;
        }
        at += 8 + size + (size & 1);
    }
    ADD_FAILURE() << file << ": no samples";
    return out;
}

// A jump of more than this from silence, or between a loop's end and its start, is heard as a
// click (about -40 dB of full scale).
constexpr int kClick = 330;

TEST(SoundClipsTest, ClipsStartAndStopQuietlyAndLoopsJoinWithoutASeam) {
    const std::filesystem::path folder = CT_SOURCE_DIR "/resources/Audio";
    int clips = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".wav") continue;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        std::vector<int> samples = Samples(entry.path());
        if (samples.empty()) continue;
        ++clips;
        // The music loops; everything else plays once.
        if (name.rfind("bgm", 0) == 0) {
            EXPECT_LE(std::abs(samples.back() - samples.front()), kClick) << "seam at the loop";
        } else {
            EXPECT_LE(std::abs(samples.front()), kClick) << "click at the start";
            EXPECT_LE(std::abs(samples.back()), kClick) << "click at the end";
        }
    }
    EXPECT_GE(clips, 1);
}

}  // namespace
