/*
 * Turns the catalog text into records keyed by type folder and path. The outer object is parsed
 * first, then each section once more, because its value is a string that itself holds JSON.
 * ReadRecord checks each entry, and one bad member fails the whole catalog, while a repeated key
 * only leaves out the later record. The type comes from the record's m_assetType, not from the
 * section it stands in.
 */
#include "engine/catalog/AssetData.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace Engine {
namespace {

using nlohmann::json;

// One record object; nothing when a member has the wrong type.
std::optional<AssetData> ReadRecord(const json& object) {
    if (!object.is_object()) return std::nullopt;
    AssetData record;
    // True also for a missing or null member, which leaves the default in place; false only for a
    // wrong type.
    auto text = [&](const char* key, std::string& out) {
        auto found = object.find(key);
        if (found == object.end() || found->is_null()) return true;
        if (!found->is_string()) return false;
        out = found->get<std::string>();
        return true;
    };
    auto flag = [&](const char* key, bool& out) {
        auto found = object.find(key);
        if (found == object.end() || found->is_null()) return true;
        if (!found->is_boolean()) return false;
        out = found->get<bool>();
        return true;
    };
    auto type = object.find("m_assetType");
    if (type != object.end() && !type->is_null()) {
        // Checked as long long before the cast: 0 to 10 pass, -1 and 11 are refused, and
        // 4294967298 cannot shrink to 2 in an int. A type added after Role needs this upper bound
        // moved.
        if (!type->is_number_integer() || type->get<long long>() < 0 ||
            type->get<long long>() > static_cast<long long>(AssetType::Role))
            return std::nullopt;
        record.m_assetType = static_cast<AssetType>(type->get<int>());
    }
    if (!text("m_strCode", record.m_strCode) || !text("m_strAssetPath", record.m_strAssetPath) ||
        !flag("m_bUpdateFromHTTP", record.m_bUpdateFromHTTP) ||
        !flag("m_bCompress", record.m_bCompress) || !flag("m_bEncrypt", record.m_bEncrypt))
        return std::nullopt;
    return record;
}

}  // namespace

// The prefix keeps equal paths of different types apart, as in Prefab/door and Audio/door; types
// without a folder share one key space.
std::string TypePrefix(AssetType type) {
    switch (type) {
        case AssetType::Scene:
            return "Scene/";
        case AssetType::Prefab:
            return "Prefab/";
        case AssetType::TextData:
            return "TextData/";
        case AssetType::Texture:
            return "Texture/";
        case AssetType::Audio:
            return "Audio/";
        default:
            return "";
    }
}

bool TakesMainAsset(AssetType type) {
    return type == AssetType::Prefab || type == AssetType::Texture || type == AssetType::Audio;
}

platform::Result<AssetDataCatalog> ParseAssetDataCatalog(std::string_view text,
                                                         std::vector<std::string>& repeated) {
    json catalog = json::parse(text, nullptr, false);
    if (!catalog.is_object())
        return platform::Fail(catalog.is_discarded() ? "not valid JSON" : "not a JSON object");
    AssetDataCatalog records;
    for (const char* section : {"scene", "prefab", "textdata", "texture", "audio"}) {
        auto value = catalog.find(section);
        if (value == catalog.end() || value->is_null()) continue;
        // A value that is no string becomes a null JSON value, so the array check below refuses it
        // together with broken inner text.
        json list =
            value->is_string() ? json::parse(value->get<std::string>(), nullptr, false) : json();
        if (!list.is_array())
            return platform::Fail(std::string("\"") + section +
                                  "\" must be a string holding a JSON list");
        for (const json& object : list) {
            std::optional<AssetData> record = ReadRecord(object);
            if (!record)
                return platform::Fail(std::string("a record of \"") + section +
                                      "\" has a member of the wrong type");
            // Taken before the insertion, whose argument moves the record away even when the key
            // is already present.
            std::string key = record->GetSaveKey();
            if (!records.try_emplace(key, std::make_shared<AssetData>(std::move(*record))).second)
                repeated.push_back(std::move(key));
        }
    }
    return records;
}

}  // namespace Engine
