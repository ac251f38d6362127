// The resource framework against its floors: an asset out of a 1 MiB bundle against libzip
// reading the same member; CSV parsing of a 1 MiB table against a plain split on commas and line
// breaks; a 4 MiB loopback download through WebRequest against a plain libcurl easy handle.
#include "engine/tables/ReadCsvTools.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/BundlePacker.h"
#include "platform/resources/TextAsset.h"
#include "platform/storage/Settings.h"
#include "platform/web/WebRequest.h"
#include "support/LoopbackHttpServer.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

namespace {

constexpr std::size_t kMiB = 1 << 20;

// Words of a table, compressible as real tables are.
std::string TableText(std::size_t size) {
    // The fixed seed gives the same table on every call, so each parser and its floor work on
    // identical text.
    std::mt19937 random(5);
    const char* words[] = {"coin", "gem", "1", "250", "Audio/click", "", "0.5", "TrapA"};
    std::string text;
    // The size is tested only between rows, so the text ends on a whole row and may run over. The
    // longest row is 8 words of 11 characters, 7 commas and a line break, 97 bytes, so the excess
    // is at most 96.
    while (text.size() < size) {
        for (int col = 0; col < 8; ++col) {
            if (col) text += ',';
            text += words[random() % 8];
        }
        text += "\r\n";
    }
    return text;
}

const std::filesystem::path& BundleFile() {
    // Packed and written once, on the first call; both bundle benchmarks then read the same file.
    static const std::filesystem::path file = [] {
        std::filesystem::path path = std::filesystem::temp_directory_path() / "ct-bench-table.u3d";
        auto packed = platform::PackBundle(
            {.members = {{"table.bytes", TableText(kMiB)}}, .mainAsset = "", .dependencies = {}});
        const std::vector<std::uint8_t>& bytes = packed.Value();
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the path is handed to a reader.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path;
    }();
    return file;
}

void BM_BundleLoadAsset(benchmark::State& state) {
    for (auto _ : state) {
        // The bundle is opened anew in each pass, as the libzip floor does with its archive, so
        // both figures include the opening.
        auto bundle = platform::AssetBundle::LoadFromFile(BundleFile()).Value();
        auto table = bundle->LoadAsset<platform::TextAsset>("table.bytes");
        benchmark::DoNotOptimize(table->Text().data());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(kMiB));
}
BENCHMARK(BM_BundleLoadAsset);

// The least work that gets the member out: open, ask its size, read it into one buffer, close.
void BM_BundleMemberLibzipFloor(benchmark::State& state) {
    for (auto _ : state) {
        int code = 0;
        zip_t* zip = zip_open(BundleFile().c_str(), ZIP_RDONLY, &code);
        zip_stat_t stat;
        // The uncompressed size is needed first, to make the buffer that a single zip_fread fills.
        zip_stat(zip, "table.bytes", 0, &stat);
        zip_file_t* file = zip_fopen(zip, "table.bytes", 0);
        std::string bytes(stat.size, '\0');
        zip_fread(file, bytes.data(), stat.size);
        zip_fclose(file);
        // Nothing was changed, so the archive is dropped without any attempt to write it back.
        zip_discard(zip);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(kMiB));
}
BENCHMARK(BM_BundleMemberLibzipFloor);

void BM_CsvParse(benchmark::State& state) {
    const std::string text = TableText(kMiB);
    for (auto _ : state) {
        Engine::ReadCsvTools table(text, 1, 2, 1);
        benchmark::DoNotOptimize(table.m_strArray.data());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(text.size()));
}
BENCHMARK(BM_CsvParse);

// Splits on separators only and knows no quoting, which is enough because TableText's words hold
// no commas, quotes or line breaks.
void BM_CsvPlainSplitFloor(benchmark::State& state) {
    const std::string text = TableText(kMiB);
    for (auto _ : state) {
        std::vector<std::vector<std::string>> rows;
        std::vector<std::string> row;
        std::string field;
        for (char c : text) {
            if (c == ',') {
                row.push_back(std::move(field));
                // A moved-from string has no guaranteed content, so it is cleared before the next
                // field is gathered.
                field.clear();
            } else if (c == '\r' || c == '\n') {
                // Keeps "\r\n" from making an extra row: in "a,b\r\n" the '\r' stores b and the
                // row, then the '\n' finds both empty. A row ending in a comma still gets its
                // last, empty field, as the row itself is not empty. No row is left over after the
                // loop, since the text ends in a line break.
                if (!field.empty() || !row.empty()) {
                    row.push_back(std::move(field));
                    rows.push_back(std::move(row));
                    row.clear();
                    field.clear();
                }
            } else {
                field += c;
            }
        }
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(text.size()));
}
BENCHMARK(BM_CsvPlainSplitFloor);

// Both download benchmarks share this server. It is started on first use and never deleted, so it
// stays up until the process ends.
testing_support::LoopbackHttpServer& Server() {
    static testing_support::LoopbackHttpServer* server = [] {
        auto* made = new testing_support::LoopbackHttpServer();
        made->Serve("/big.bin", std::string(4 * kMiB, 'x'));
        made->Start();
        return made;
    }();
    return *server;
}

void BM_WebRequestDownload(benchmark::State& state) {
    const std::string url = Server().Url("/big.bin");
    // 64 MiB is sixteen times the 4 MiB body.
    platform::Settings::SetCurrent(
        platform::Settings(nlohmann::json{{"download_max_bytes", 64 * kMiB}}));
    for (auto _ : state) {
        auto request = platform::WebRequest::Get(url);
        while (!request->isDone())
            platform::AdvanceWebRequests();  // the frame loop's step, as fast as frames come
        benchmark::DoNotOptimize(request->bytes().data());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(4 * kMiB));
}
// Rates go by the wall clock, as a download also spends time waiting for the server, which this
// thread's CPU time would miss.
BENCHMARK(BM_WebRequestDownload)->UseRealTime();

// A fresh handle in each pass means that no connection is kept from the pass before.
void BM_CurlEasyDownloadFloor(benchmark::State& state) {
    const std::string url = Server().Url("/big.bin");
    for (auto _ : state) {
        std::vector<std::uint8_t> bytes;
        CURL* easy = curl_easy_init();
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &bytes);
        // The plus sign turns the lambda into a plain function pointer; curl_easy_setopt is
        // variadic and cannot convert a closure object itself. libcurl passes 1 as the second
        // argument, so the third alone is the byte count.
        curl_easy_setopt(
            easy, CURLOPT_WRITEFUNCTION, +[](char* data, std::size_t, std::size_t size, void* out) {
                auto& into = *static_cast<std::vector<std::uint8_t>*>(out);
                into.insert(into.end(), data, data + size);
                // Returning any other count than the one received would make libcurl abort the
                // transfer.
                return size;
            });
        curl_easy_perform(easy);
        curl_easy_cleanup(easy);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(4 * kMiB));
}
BENCHMARK(BM_CurlEasyDownloadFloor)->UseRealTime();

}  // namespace
