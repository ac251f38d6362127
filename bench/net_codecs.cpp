// The framework codecs against their physical floors: each "ours" case is paired with the plain
// memcpy, a hand-written encoder or the direct zlib/OpenSSL call doing the same work, in one
// program.
#include "net/codec/Base64.h"
#include "net/codec/ByteBuffer.h"
#include "net/codec/DataParse.h"
#include "net/codec/EncryptionAlgorithm.h"
#include "net/codec/GZipUtil.h"
#include "net/codec/TextEncoding.h"
#include "platform/storage/Settings.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <random>

namespace {

// Times each codec operation on a fixed input, 1 MiB or one 64-byte record, and registers it with
// Google Benchmark under a name whose suffix tells the role: floor, direct or ours. Inputs are
// shared, so paired cases do the same work: Text() feeds compression and encryption, kSample feeds
// the record codecs. Work placed before a state loop is not timed. The codecs read their key and
// limits from the process-wide current Settings, so a case that depends on them installs its own
// before its loop.
constexpr std::size_t kMiB = 1 << 20;
// 262144 four-byte integers make exactly 1 MiB, which lets the integer cases report kMiB bytes per
// iteration.
constexpr std::size_t kInts = kMiB / 4;
// Must hold 32 characters, the key length of AES-256: DirectAes hands over the bare pointer, and
// OpenSSL reads 32 bytes from it.
constexpr char kKey[] = "BenchKeyBenchKeyBenchKeyBenchKey";

// Replaces the current settings as a whole, not just the key. Each case that calls myEncrypt or
// myDecrypt runs this first, because another case may have installed other settings, and a
// filtered run may start with any case.
void UseCipherKey() {
    platform::Settings::SetCurrent(platform::Settings(nlohmann::json{{"cipher_key", kKey}}));
}

// 1 MiB of word-like text: compresses about as well as the tables and messages the client sends.
const std::string& Text() {
    // Built on the first call and kept until the program ends, so the spans from TextBytes() stay
    // valid and all cases work on the same bytes.
    static const std::string text = [] {
        const char* words[] = {"critter ", "tower ",  "ball ", "floor ", "colour ",
                               "level ",   "target ", "bomb ", "12 ",    "{\"id\":"};
        // The fixed seed gives the same text on each run, which keeps compression results
        // comparable between runs.
        std::mt19937 random(1);
        std::string t;
        while (t.size() < kMiB)
            t += words[random() % 10];
        // The last word may overshoot: at 1048575 characters, adding an 8-character word gives
        // 1048583, and the cut brings it back to exactly 1 MiB.
        t.resize(kMiB);
        return t;
    }();
    return text;
}

std::span<const std::uint8_t> TextBytes() {
    return Net::AsBytes(Text());
}

void BM_Memcpy1MiB(benchmark::State& state) {
    // Both vectors are filled here, so their pages are already mapped and the loop measures
    // copying alone.
    std::vector<std::uint8_t> from(kMiB, 7), to(kMiB);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kMiB);
        // Letting the pointer escape and then clobbering memory makes the copied bytes count as
        // used; without the pair the compiler could drop the memcpy.
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * kMiB);
}
BENCHMARK(BM_Memcpy1MiB)->Name("BM_Memcpy1MiB/floor");

// The same into a new allocation each time, as a fresh buffer has to be: the page faults of new
// memory are part of writing 1 MiB.
void BM_MemcpyFresh1MiB(benchmark::State& state) {
    std::vector<std::uint8_t> from(kMiB, 7);
    for (auto _ : state) {
        // A vector would zero its memory first and so write the 1 MiB twice; malloc leaves the
        // copy as the first write.
        auto* to = static_cast<std::uint8_t*>(std::malloc(kMiB));
        std::memcpy(to, from.data(), kMiB);
        benchmark::DoNotOptimize(to);
        benchmark::ClobberMemory();
        std::free(to);
    }
    state.SetBytesProcessed(state.iterations() * kMiB);
}
BENCHMARK(BM_MemcpyFresh1MiB)->Name("BM_MemcpyFresh1MiB/floor");

void BM_ByteBufferWriteInts(benchmark::State& state) {
    for (auto _ : state) {
        // A new buffer for each iteration, so whatever memory it takes while filling is part of
        // the time, as in the fresh memcpy floor.
        Net::ByteBuffer buffer;
        for (std::size_t i = 0; i < kInts; ++i)
            buffer.WriteInt(static_cast<std::int32_t>(i));
        benchmark::DoNotOptimize(buffer);
    }
    state.SetBytesProcessed(state.iterations() * kMiB);
}
BENCHMARK(BM_ByteBufferWriteInts)->Name("BM_ByteBufferWriteInts1MiB/ours");

void BM_ByteBufferReadInts(benchmark::State& state) {
    std::vector<std::uint8_t> wire(kMiB, 1);
    for (auto _ : state) {
        // Each iteration needs a reader standing at the start of the data; building it is kept off
        // the clock.
        state.PauseTiming();
        Net::ByteBuffer reader(wire);
        state.ResumeTiming();
        std::int32_t sum = 0;
        for (std::size_t i = 0; i < kInts; ++i)
            sum += reader.ReadInt();
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * kMiB);
}
BENCHMARK(BM_ByteBufferReadInts)->Name("BM_ByteBufferReadInts1MiB/ours");

// Returns 0 to 262143, the same values BM_ByteBufferWriteInts writes one call at a time.
std::vector<std::int32_t> Ints() {
    std::vector<std::int32_t> values(kInts);
    for (std::size_t i = 0; i < kInts; ++i)
        values[i] = static_cast<std::int32_t>(i);
    return values;
}

void BM_ByteBufferWriteIntSpan(benchmark::State& state) {
    auto values = Ints();
    for (auto _ : state) {
        Net::ByteBuffer buffer;
        buffer.WriteInt(values);
        benchmark::DoNotOptimize(buffer);
    }
    state.SetBytesProcessed(state.iterations() * kMiB);
}
BENCHMARK(BM_ByteBufferWriteIntSpan)->Name("BM_ByteBufferWriteIntSpan1MiB/ours");

void BM_ByteBufferReadIntSpan(benchmark::State& state) {
    std::vector<std::uint8_t> wire(kMiB, 1);
    // Allocated once and reused, so the cost of fresh memory stays out of this case, as in
    // BM_Memcpy1MiB.
    std::vector<std::int32_t> values(kInts);
    for (auto _ : state) {
        state.PauseTiming();
        Net::ByteBuffer reader(wire);
        state.ResumeTiming();
        reader.ReadInt(values);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * kMiB);
}
BENCHMARK(BM_ByteBufferReadIntSpan)->Name("BM_ByteBufferReadIntSpan1MiB/ours");

}  // namespace

namespace benchrecords {

// 64 bytes at packing 8.
struct Sample {
    std::int32_t id;
    std::int16_t kind;
    std::uint16_t flags;
    std::int64_t stamp;
    double x, y, z;
    // A vector in memory but a fixed 16-byte slot in the encoded record, set by the 16 in its
    // DATAPARSE_FIELD. It takes bytes 40 to 55, so a starts at 56.
    std::vector<std::uint8_t> name;
    std::int32_t a, b;
};
// Order and widths here decide the encoded layout. A change must be carried into the offsets of
// HandEncode and HandDecode and into the size of 64.
DATAPARSE_RECORD(Sample, 8, DATAPARSE_FIELD(Sample, id), DATAPARSE_FIELD(Sample, kind),
                 DATAPARSE_FIELD(Sample, flags), DATAPARSE_FIELD(Sample, stamp),
                 DATAPARSE_FIELD(Sample, x), DATAPARSE_FIELD(Sample, y), DATAPARSE_FIELD(Sample, z),
                 DATAPARSE_FIELD(Sample, name, 16), DATAPARSE_FIELD(Sample, a),
                 DATAPARSE_FIELD(Sample, b))

}  // namespace benchrecords

namespace {

const benchrecords::Sample kSample{
    7, 2, 3, 1234567890123, 1.5, 2.5, 3.5, {'c', 'r', 'i', 't', 't', 'e', 'r'}, 10, 20};

// The floor of the struct codec: the same record laid out by hand, field by field at its offsets.
std::vector<std::uint8_t> HandEncode(const benchrecords::Sample& r) {
    // The vector starts zeroed, which supplies the padding after a short name; the comparison in
    // BM_HandEncode covers those bytes too.
    std::vector<std::uint8_t> out(64);
    auto put = [&](std::size_t at, const auto& v) { std::memcpy(out.data() + at, &v, sizeof v); };
    put(0, r.id);
    put(4, r.kind);
    put(6, r.flags);
    put(8, r.stamp);
    put(16, r.x);
    put(24, r.y);
    put(32, r.z);
    // The cap keeps a long name from running into a at offset 56. The 7 bytes of kSample's name
    // fill 40 to 46 and leave 47 to 55 zero.
    std::memcpy(out.data() + 40, r.name.data(), std::min<std::size_t>(r.name.size(), 16));
    put(56, r.a);
    put(60, r.b);
    return out;
}

// The input must hold at least 64 bytes, since the last read covers 60 to 63.
benchrecords::Sample HandDecode(std::span<const std::uint8_t> in) {
    benchrecords::Sample r;
    auto get = [&](std::size_t at, auto& v) { std::memcpy(&v, in.data() + at, sizeof v); };
    get(0, r.id);
    get(4, r.kind);
    get(6, r.flags);
    get(8, r.stamp);
    get(16, r.x);
    get(24, r.y);
    get(32, r.z);
    // Takes the whole slot with its zero padding, so a 7-byte name comes back as 16 bytes.
    r.name.assign(in.begin() + 40, in.begin() + 56);
    get(56, r.a);
    get(60, r.b);
    return r;
}

void BM_HandEncode(benchmark::State& state) {
    // A floor means something only if it produces the same bytes as the codec. On a mismatch the
    // case reports an error and its loop runs no iterations.
    if (HandEncode(kSample) != Net::DataParse::StructToBytes(kSample))
        state.SkipWithError("the hand-written layout differs from the codec's");
    for (auto _ : state) {
        auto bytes = HandEncode(kSample);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_HandEncode)->Name("BM_HandEncode64/floor");

void BM_HandDecode(benchmark::State& state) {
    // Encoded by the codec, so the hand decoder reads the same bytes as BM_DataParseDecode.
    auto bytes = Net::DataParse::StructToBytes(kSample);
    for (auto _ : state) {
        auto record = HandDecode(bytes);
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_HandDecode)->Name("BM_HandDecode64/floor");

void BM_DataParseEncode(benchmark::State& state) {
    for (auto _ : state) {
        auto bytes = Net::DataParse::StructToBytes(kSample);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_DataParseEncode)->Name("BM_DataParseEncode64/ours");

void BM_DataParseDecode(benchmark::State& state) {
    auto bytes = Net::DataParse::StructToBytes(kSample);
    if (bytes.size() != 64) state.SkipWithError("the sample record is not 64 bytes");
    for (auto _ : state) {
        auto record = Net::DataParse::StructBitConverter<benchrecords::Sample>(bytes);
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_DataParseDecode)->Name("BM_DataParseDecode64/ours");

void BM_GzipCompress(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Net::GZipUtil::Compress(TextBytes()));
    state.SetBytesProcessed(state.iterations() * kMiB);
}
BENCHMARK(BM_GzipCompress)->Name("BM_GzipCompress1MiB/ours")->Unit(benchmark::kMillisecond);

void BM_ZlibCompress(benchmark::State& state) {
    auto in = TextBytes();
    for (auto _ : state) {
        // Zeroing leaves the allocator hooks null, which makes zlib use its own defaults; this has
        // to happen before deflateInit2.
        z_stream stream{};
        // 15 asks for a 32 KiB window, and the added 16 for a gzip wrapper instead of the zlib
        // one.
        deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
        // The bound depends on the parameters set by the init call, so it comes after it. With
        // that much room a single deflate with Z_FINISH completes the stream.
        std::vector<std::uint8_t> out(deflateBound(&stream, in.size()));
        stream.next_in = const_cast<Bytef*>(in.data());
        stream.avail_in = static_cast<uInt>(in.size());
        stream.next_out = out.data();
        stream.avail_out = static_cast<uInt>(out.size());
        deflate(&stream, Z_FINISH);
        out.resize(stream.total_out);
        deflateEnd(&stream);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * kMiB);
}
BENCHMARK(BM_ZlibCompress)->Name("BM_ZlibCompress1MiB/direct")->Unit(benchmark::kMillisecond);

void BM_GzipDecompress(benchmark::State& state) {
    platform::Settings::SetCurrent(platform::Settings());  // the default 64 MiB limit
    auto packed = Net::GZipUtil::Compress(TextBytes());
    for (auto _ : state)
        benchmark::DoNotOptimize(Net::GZipUtil::Decompress(packed));
    state.SetBytesProcessed(state.iterations() * kMiB);
}
BENCHMARK(BM_GzipDecompress)->Name("BM_GzipDecompress1MiB/ours")->Unit(benchmark::kMillisecond);

void BM_ZlibDecompress(benchmark::State& state) {
    // Packed by the codec, so both decompression cases unpack the same bytes.
    auto packed = Net::GZipUtil::Compress(TextBytes());
    for (auto _ : state) {
        // The direct call is told the output size; ours has to find it out.
        std::vector<std::uint8_t> out(kMiB);
        z_stream stream{};
        inflateInit2(&stream, 15 + 16);
        stream.next_in = packed.data();
        stream.avail_in = static_cast<uInt>(packed.size());
        stream.next_out = out.data();
        stream.avail_out = static_cast<uInt>(out.size());
        inflate(&stream, Z_FINISH);
        inflateEnd(&stream);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * kMiB);
}
BENCHMARK(BM_ZlibDecompress)->Name("BM_ZlibDecompress1MiB/direct")->Unit(benchmark::kMillisecond);

void BM_MyEncrypt(benchmark::State& state) {
    UseCipherKey();
    for (auto _ : state)
        benchmark::DoNotOptimize(Net::EncryptionAlgorithm::myEncrypt(Text()));
    state.SetBytesProcessed(state.iterations() * kMiB);
}
BENCHMARK(BM_MyEncrypt)->Name("BM_MyEncrypt1MiB/ours")->Unit(benchmark::kMillisecond);

// Runs AES-256 in ECB mode in either direction with OpenSSL's default padding. ECB takes no IV,
// hence the null argument.
std::vector<std::uint8_t> DirectAes(bool encrypt, std::span<const std::uint8_t> in) {
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(context, EVP_aes_256_ecb(), nullptr,
                      reinterpret_cast<const unsigned char*>(kKey), nullptr, encrypt);
    // Encryption padding adds 1 to 16 bytes. 1 MiB is a multiple of 16, so it gains a full block:
    // 1048592 bytes.
    std::vector<std::uint8_t> out(in.size() + 16);
    int n = 0, last = 0;
    EVP_CipherUpdate(context, out.data(), &n, in.data(), static_cast<int>(in.size()));
    EVP_CipherFinal_ex(context, out.data() + n, &last);
    EVP_CIPHER_CTX_free(context);
    // Update and Final each report what they wrote; their sum is the real length, shorter than the
    // input when decrypting.
    out.resize(n + last);
    return out;
}

void BM_OpenSslEncrypt(benchmark::State& state) {
    for (auto _ : state) {
        auto cipher = DirectAes(true, TextBytes());
        // Base64 turns each started group of 3 bytes into 4 characters: 1048592 bytes make 349531
        // groups, or 1398124 characters. The extra one is for the terminating zero EVP_EncodeBlock
        // writes, which n does not count.
        std::string text((cipher.size() + 2) / 3 * 4 + 1, '\0');
        int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), cipher.data(),
                                static_cast<int>(cipher.size()));
        text.resize(n);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(state.iterations() * kMiB);
}
BENCHMARK(BM_OpenSslEncrypt)->Name("BM_OpenSslEncrypt1MiB/direct")->Unit(benchmark::kMillisecond);

void BM_MyDecrypt(benchmark::State& state) {
    UseCipherKey();
    auto cipher = Net::EncryptionAlgorithm::myEncrypt(Text());
    for (auto _ : state)
        benchmark::DoNotOptimize(Net::EncryptionAlgorithm::myDecrypt(cipher));
    state.SetBytesProcessed(state.iterations() * kMiB);
}
BENCHMARK(BM_MyDecrypt)->Name("BM_MyDecrypt1MiB/ours")->Unit(benchmark::kMillisecond);

void BM_OpenSslDecrypt(benchmark::State& state) {
    // Sets the key DirectAes uses, so the direct call can decrypt what the codec encrypted.
    UseCipherKey();
    auto cipher = Net::EncryptionAlgorithm::myEncrypt(Text());
    for (auto _ : state) {
        std::vector<std::uint8_t> bytes(cipher.size() / 4 * 3);
        int n = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(cipher.data()),
                                static_cast<int>(cipher.size()));
        // EVP_DecodeBlock counts padding characters as zero bytes, so they are taken off by hand.
        // 1398124 characters ending in one equals sign decode to 1048593 bytes, and dropping one
        // leaves 1048592, a whole number of AES blocks.
        bytes.resize(n - (cipher.ends_with("==") ? 2 : cipher.ends_with("=") ? 1 : 0));
        auto plain = DirectAes(false, bytes);
        std::string text(plain.begin(), plain.end());
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(state.iterations() * kMiB);
}
BENCHMARK(BM_OpenSslDecrypt)->Name("BM_OpenSslDecrypt1MiB/direct")->Unit(benchmark::kMillisecond);

}  // namespace
