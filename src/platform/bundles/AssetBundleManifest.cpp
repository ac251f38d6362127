/*
 * Reads the map of direct dependencies from JSON and flattens it into a load order. Load checks
 * the whole member before it builds the object, and GetAllDependencies walks the map with its own
 * stack and a set of names already seen.
 */
#include "platform/bundles/AssetBundleManifest.h"

#include <nlohmann/json.hpp>

#include <set>

namespace platform {

Result<std::shared_ptr<AssetBundleManifest>> AssetBundleManifest::Load(const AssetBundle& bundle) {
    Result<std::string> text = bundle.ReadMember(kManifestAssetMember);
    if (!text.Ok()) return Fail(text.Error());
    nlohmann::json json = nlohmann::json::parse(text.Value(), nullptr, false);
    DirectDependencies direct;
    bool valid = json.is_object();
    // The first entry that is not a list of strings ends the loop, and the partly filled map is
    // discarded.
    for (auto entry = json.begin(); valid && entry != json.end(); ++entry) {
        valid = entry->is_array();
        std::vector<std::string>& list = direct[entry.key()];
        for (const nlohmann::json& name : valid ? *entry : nlohmann::json::array()) {
            valid = valid && name.is_string();
            if (valid) list.push_back(name.get<std::string>());
        }
    }
    if (!valid)
        return Fail(std::string(kManifestAssetMember) +
                    " must be a JSON object of bundle path -> list of bundle paths");
    return std::make_shared<AssetBundleManifest>(std::move(direct));
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view bundle) const {
    // Static, so the reference returned for an unknown bundle stays valid; such a bundle counts as
    // having no dependencies.
    static const std::vector<std::string> kNone;
    const auto directOf = [this](std::string_view name) -> const std::vector<std::string>& {
        auto found = m_direct.find(name);
        return found == m_direct.end() ? kNone : found->second;
    };
    // Depth first without recursion (a manifest from outside may chain any number of bundles):
    // a bundle is listed once all of its own dependencies are.
    std::vector<std::string> all;
    // Seeding the set with the starting bundle keeps a cycle from listing it.
    std::set<std::string, std::less<>> seen{std::string(bundle)};
    std::vector<std::pair<const std::vector<std::string>*, std::size_t>> stack{
        {&directOf(bundle), 0}};
    while (!stack.empty()) {
        auto& [list, next] = stack.back();
        // If A needs B and C, and B needs C, then C finishes first, B next, and A's own C is
        // skipped as seen: the result is C, B.
        if (next == list->size()) {
            stack.pop_back();
            if (!stack.empty()) {
                auto& [parentList, parentNext] = stack.back();
                // The parent's index still points at the child just finished; it moves on only
                // here, after the child is listed.
                all.push_back((*parentList)[parentNext++]);
            }
            continue;
        }
        const std::string& name = (*list)[next];
        if (!seen.insert(name).second) {
            ++next;
            continue;
        }
        // Growing the stack may move its entries, so list and next must not be used after this.
        stack.emplace_back(&directOf(name), 0);
    }
    return all;
}

}  // namespace platform
