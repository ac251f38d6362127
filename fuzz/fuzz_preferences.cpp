// The preferences file as the store opens it: a JSON object is taken whole and survives the next
// write; anything else (or anything nested too deeply) is moved aside byte for byte and the store
// starts empty. Each run works in a per-process folder that it empties again, so set-aside copies
// never pile up, with volatile stores: a flush to the device per input would cap the run at a few
// hundred inputs a second.
#include "platform/storage/JsonNesting.h"
#include "platform/storage/Preferences.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr platform::Preferences::Options kScratch{.durability = platform::Durability::Volatile};

const fs::path& Folder() {
    static const fs::path folder =
        fs::temp_directory_path() / ("ct-fuzz-prefs-" + std::to_string(::getpid()));
    return folder;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every value of expected reads back through the getter of its type.
void CheckValues(const platform::Preferences& store, const nlohmann::json& expected) {
    for (const auto& [key, value] : expected.items()) {
        if (!store.HasKey(key)) std::abort();
        if (value.is_string() && store.GetString(key, "") != value.get<std::string>()) std::abort();
        if (value.is_number_integer() && value.get<double>() >= -2147483648.0 &&
            value.get<double>() <= 2147483647.0 && store.GetInt(key, 0) != value.get<long long>())
            std::abort();
        (void)store.GetFloat(key, 0.0f);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    fs::remove_all(Folder());
    fs::create_directories(Folder());
    std::ofstream(Folder() / "prefs.json", std::ios::binary) << input;

    // Text nested too deeply is refused like text that is not an object.
    nlohmann::json expected = platform::NestsTooDeep(input)
                                  ? nlohmann::json()
                                  : nlohmann::json::parse(input, nullptr, false);
    if (!expected.is_object()) {
        expected = nlohmann::json::object();
        platform::Preferences store(Folder(), kScratch);
        if (fs::exists(store.File())) std::abort();
        int asides = 0;
        for (const auto& entry : fs::directory_iterator(Folder())) {
            if (entry.path() == store.File()) continue;
            if (ReadAll(entry.path()) != input) std::abort();
            ++asides;
        }
        if (asides != 1) std::abort();
    }
    {
        platform::Preferences store(Folder(), kScratch);
        CheckValues(store, expected);
        store.SetInt("fuzz probe", 1);
        expected["fuzz probe"] = 1;
        if (!store.Flush()) std::abort();
    }
    if (nlohmann::json::parse(ReadAll(Folder() / "prefs.json"), nullptr, false) != expected)
        std::abort();
    fs::remove_all(Folder());
    return 0;
}
