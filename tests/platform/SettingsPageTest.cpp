// docs/settings.md describes every key that resources/Config/settings.json ships, with the shipped
// value as its default.
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

namespace {

std::string Read(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The page's rows, key -> default column.
std::map<std::string, std::string> Rows(const std::string& page) {
    std::map<std::string, std::string> rows;
    const std::regex row(R"(^\| `([a-z0-9_]+)` \| ([^|]+) \|)");
    std::istringstream lines(page);
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (std::regex_search(line, match, row)) rows[match[1]] = match[2];
    }
    return rows;
}

TEST(SettingsPage, DescribesEveryShippedKeyWithItsShippedValue) {
    auto shipped = nlohmann::json::parse(Read(CT_SOURCE_DIR "/resources/Config/settings.json"));
    ASSERT_TRUE(shipped.is_object());
    ASSERT_FALSE(shipped.empty());
    auto rows = Rows(Read(CT_SOURCE_DIR "/docs/settings.md"));
    for (const auto& [key, value] : shipped.items()) {
        SCOPED_TRACE(key);
        auto row = rows.find(key);
        ASSERT_NE(row, rows.end()) << "docs/settings.md has no row for " << key;
        // Secrets and tables are named, not copied; every other default is the shipped value.
        if (row->second.starts_with("the shipped ")) continue;
        EXPECT_EQ(row->second, "`" + value.dump() + "`");
    }
}

}  // namespace
