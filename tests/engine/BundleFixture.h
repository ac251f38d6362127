// A running scene in a fresh runtime with a resource root and a persistent-data folder of its own,
// and helpers that write real bundles (packed by the project's own pack code).
#pragma once

#include "engine/bundles/AssetBundleManager.h"
#include "engine/bundles/AssetDownFileRecord.h"
#include "engine/catalog/AssetLoadManager.h"
#include "engine/catalog/AssetManager.h"
#include "engine/loading/TXTFileLoader.h"
#include "platform/Paths.h"
#include "platform/bundles/BundlePacker.h"
#include "platform/resources/Resources.h"
#include "support/RuntimeFixture.h"
#include "support/ScopedSettings.h"
#include "support/TempFolder.h"

#include <fstream>

namespace engine_testing {

inline constexpr int kBundleKey = 92;

class BundleTest : public platform::testing::RuntimeTest {
protected:
    BundleTest() { platform::SetResourceRoot(resources.Path()); }

    static std::vector<std::uint8_t> Packed(const platform::BundleDef& def) {
        auto bytes = platform::PackBundle(def);
        EXPECT_TRUE(bytes.Ok()) << bytes.Error();
        return bytes.Ok() ? bytes.Value() : std::vector<std::uint8_t>{};
    }
    // Bundle bytes marked and XOR-ed with the test key, as bundle-tool scramble writes them.
    static std::vector<std::uint8_t> Scrambled(std::vector<std::uint8_t> bytes) {
        for (std::uint8_t& byte : bytes)
            byte ^= kBundleKey;
        bytes.insert(bytes.begin(), {'W', 'Z', 'M', 'B'});
        return bytes;
    }
    // Writes bytes to a file under a root, making its folders.
    static void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    }
    static void WriteFile(const std::filesystem::path& file,
                          const std::vector<std::uint8_t>& bytes) {
        WriteFile(file,
                  std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }

    testing_support::TempFolder resources;
    const testing_support::TempFolder& data = runtime.Data();
    testing_support::ScopedSettings settings{
        nlohmann::json{{"bundle_key_byte", kBundleKey}, {"download_max_bytes", 1 << 22}}};
    platform::LogCapture log;
};

}  // namespace engine_testing
