/*
 * Turns the catalog's JSON text into an AssetImportData, or into a failure with a message.
 * ParseAssetImportData reads the top-level members and then the fields of each list entry through
 * Member, which tells an absent value from one of the wrong type. The first bad value ends the
 * parse, so a caller gets a whole catalog or none.
 */
#include "engine/catalog/AssetImportData.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using nlohmann::json;

// Reads a member into out if present and not null; false when it has another type.
template <class T>
bool Member(const json& object, const char* key, T& out) {
    auto found = object.find(key);
    if (found == object.end() || found->is_null()) return true;
    if constexpr (std::is_same_v<T, bool>) {
        if (!found->is_boolean()) return false;
    } else {
        if (!found->is_string()) return false;
    }
    out = found->get<T>();
    return true;
}

}  // namespace

platform::Result<AssetImportData> ParseAssetImportData(std::string_view text) {
    // With exceptions turned off, malformed text comes back as a discarded value, which is_object
    // rejects just as it rejects a valid number or list.
    json catalog = json::parse(text, nullptr, false);
    if (!catalog.is_object())
        return platform::Fail(catalog.is_discarded() ? "not valid JSON" : "not a JSON object");
    AssetImportData data;
    if (!Member(catalog, "m_bEncrypt", data.m_bEncrypt) ||
        !Member(catalog, "m_bCompress", data.m_bCompress) ||
        !Member(catalog, "m_assetsVersion", data.m_assetsVersion))
        return platform::Fail(
            "m_bEncrypt and m_bCompress must be booleans, m_assetsVersion a string");
    auto entries = catalog.find("m_assetBaseData");
    if (entries == catalog.end() || entries->is_null()) return data;
    if (!entries->is_array()) return platform::Fail("m_assetBaseData must be a list");
    // An empty list therefore gives an empty vector, while a missing or null one leaves the
    // optional unset.
    data.m_assetBaseData.emplace();
    for (const json& entry : *entries) {
        AssetBaseData base;
        // The message uses the count of entries accepted so far as a zero-based index: a bad third
        // entry is reported as entry 2.
        if (!entry.is_object() || !Member(entry, "m_strAssetName", base.m_strAssetName) ||
            !Member(entry, "m_strAssetPath", base.m_strAssetPath) ||
            !Member(entry, "m_strCode", base.m_strCode) ||
            !Member(entry, "m_assetExtension", base.m_assetExtension))
            return platform::Fail("entry " + std::to_string(data.m_assetBaseData->size()) +
                                  " of m_assetBaseData must be an object of strings");
        data.m_assetBaseData->push_back(std::move(base));
    }
    return data;
}

}  // namespace Engine
