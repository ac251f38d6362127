// SystemManager's bundle unscrambling and GBK decoding against their floors: a plain XOR copy and
// the C library's own CP936 converter.
#include "engine/toolbox/SystemManager.h"
#include "platform/storage/Settings.h"

#include <benchmark/benchmark.h>
#include <iconv.h>

#include <cstring>
#include <random>

namespace {

constexpr std::size_t kMiB = 1 << 20;
constexpr std::uint8_t kKey = 0x5C;

// A four-byte mark followed by 1 MiB of pseudo-random bytes, 1,048,580 bytes in all. The fixed
// seed gives both benchmarks the same file.
std::vector<std::uint8_t> MarkedBundle() {
    std::vector<std::uint8_t> file = {'W', 'Z', 'M', 'B'};
    std::mt19937 random(3);
    for (std::size_t i = 0; i < kMiB; ++i)
        file.push_back(static_cast<std::uint8_t>(random()));
    return file;
}

void BM_DecryptBundleFile(benchmark::State& state) {
    platform::Settings::SetCurrent(platform::Settings(nlohmann::json{{"bundle_key_byte", kKey}}));
    auto file = MarkedBundle();
    for (auto _ : state) {
        // The call consumes its input, so every pass needs a new copy; the pause keeps that
        // copying out of the figure.
        state.PauseTiming();
        auto input = file;  // the loader's read buffer, handed over
        state.ResumeTiming();
        benchmark::DoNotOptimize(Engine::SystemManager::DecryptBundleFile(std::move(input)));
    }
    state.SetBytesProcessed(state.iterations() * kMiB);
}
BENCHMARK(BM_DecryptBundleFile)->Name("BM_DecryptBundleFile1MiB/ours");

void BM_XorCopy(benchmark::State& state) {
    auto file = MarkedBundle();
    for (auto _ : state) {
        // Here the copy is part of the floor and is timed: it drops the mark and leaves exactly
        // the payload.
        std::vector<std::uint8_t> plain(file.begin() + 4, file.end());
        // The multiplication repeats the key byte in all eight places: 0x5C becomes
        // 0x5C5C5C5C5C5C5C5C.
        const std::uint64_t pattern = 0x0101010101010101ull * kKey;
        // The payload is 131,072 whole words of 8 bytes, so no tail is left over. memcpy moves
        // each word without breaking alignment or aliasing rules.
        for (std::size_t k = 0; k + 8 <= plain.size(); k += 8) {
            std::uint64_t word;
            std::memcpy(&word, plain.data() + k, 8);
            word ^= pattern;
            std::memcpy(plain.data() + k, &word, 8);
        }
        benchmark::DoNotOptimize(plain.data());
    }
    state.SetBytesProcessed(state.iterations() * kMiB);
}
BENCHMARK(BM_XorCopy)->Name("BM_XorCopy1MiB/floor");

// 64 KiB of GBK text: Chinese characters with some ASCII.
const std::vector<std::uint8_t>& GbkText() {
    static const std::vector<std::uint8_t> text = [] {
        std::vector<std::uint8_t> t;
        std::mt19937 random(5);
        // A step adds one or two bytes, so the text ends at 65,534 or 65,535 bytes and never
        // splits a character.
        while (t.size() < 64 * 1024 - 2) {
            if (random() % 4 == 0) {
                t.push_back(static_cast<std::uint8_t>('a' + random() % 26));
            } else {
                // Lead bytes run from 0xB0 to 0xD6 and trail bytes from 0xA1 to 0xFE, a range
                // where GBK assigns a character to every pair.
                t.push_back(static_cast<std::uint8_t>(0xB0 + random() % 0x27));
                t.push_back(static_cast<std::uint8_t>(0xA1 + random() % 0x5E));
            }
        }
        return t;
    }();
    return text;
}

void BM_GbkToUtf16(benchmark::State& state) {
    Engine::SystemManager::GBK_To_UTF16(GbkText());  // builds the tables outside the timing
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::SystemManager::GBK_To_UTF16(GbkText()));
    state.SetBytesProcessed(state.iterations() * GbkText().size());
}
BENCHMARK(BM_GbkToUtf16)->Name("BM_GbkToUtf16_64KiB/ours");

void BM_IconvCp936(benchmark::State& state) {
    // iconv_open takes the target encoding first. The converter is opened once, outside the timed
    // loop.
    iconv_t converter = iconv_open("UTF-16LE", "CP936");
    for (auto _ : state) {
        // Two bytes out for each byte in covers the worst case, pure ASCII; a two-byte character
        // also becomes just two bytes.
        std::vector<char> out(GbkText().size() * 2 + 2);
        // iconv moves these pointers and counts forward as it converts, so they are set afresh in
        // each pass. The cast only suits its signature; the input is not written to.
        char* in = reinterpret_cast<char*>(const_cast<std::uint8_t*>(GbkText().data()));
        std::size_t inLeft = GbkText().size();
        char* target = out.data();
        std::size_t outLeft = out.size();
        iconv(converter, &in, &inLeft, &target, &outLeft);
        benchmark::DoNotOptimize(out.data());
    }
    iconv_close(converter);
    state.SetBytesProcessed(state.iterations() * GbkText().size());
}
BENCHMARK(BM_IconvCp936)->Name("BM_IconvCp936_64KiB/direct");

}  // namespace
