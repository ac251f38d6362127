// The settings file of the data folder as the settings load it: a JSON object gives each of its
// values back unchanged; anything else (or anything nested too deeply) is ignored. The resource
// root is a folder that does not exist, so only the fuzzed file is read.
#include "platform/storage/JsonNesting.h"
#include "platform/storage/Settings.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
    static const fs::path folder =
        fs::temp_directory_path() / ("ct-fuzz-settings-" + std::to_string(::getpid()));
    return folder;
}

// An integer setting read back is the number in the file.
bool SameInteger(long long read, const nlohmann::json& value) {
    if (value.is_number_unsigned())
        return value.get<unsigned long long>() <= LLONG_MAX &&
               static_cast<unsigned long long>(read) == value.get<unsigned long long>();
    if (value.is_number_integer()) return read == value.get<long long>();
    return value.is_string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    fs::create_directories(Folder());
    std::ofstream(Folder() / "settings.json", std::ios::binary) << input;

    auto settings = platform::Settings::Load(Folder() / "no-resources", Folder());
    // Text nested too deeply is refused like text that is not an object.
    nlohmann::json expected = platform::NestsTooDeep(input)
                                  ? nlohmann::json()
                                  : nlohmann::json::parse(input, nullptr, false);
    if (!expected.is_object()) expected = nlohmann::json::object();
    for (const auto& [key, value] : expected.items()) {
        if (std::getenv(platform::SettingEnvironmentName(key).c_str())) continue;
        auto text = settings.GetString(key);
        if (!text || *text != (value.is_string() ? value.get<std::string>() : value.dump()))
            std::abort();
        auto number = settings.GetInt(key);
        if (number && !SameInteger(*number, value)) std::abort();
    }
    fs::remove_all(Folder());
    return 0;
}
