// JSON tables under "FileData/" read into lists of typed rows (ConfigRows.h). Nothing in the game
// creates it; it is the framework's table reader.
#pragma once

#include "engine/loading/ResourcesLoad.h"
#include "platform/Log.h"
#include "platform/resources/TextAsset.h"
#include "platform/storage/JsonRecord.h"
#include "util/Singleton.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class ConfigDataManager : public Util::Singleton<ConfigDataManager> {
public:
    // The file name of a table key; nothing for a key it does not know.
    std::optional<std::string> getJsonFile(const std::string& key) const;
    void LoadData() {}

    // The rows of "FileData/" + fileName: a JSON list of objects keyed by the row's field names
    // (a missing member keeps its default). Nothing for a missing or empty file, and (with an
    // error line) for text that is not such a list.
    template <class Row>
    std::optional<std::vector<Row>> LoadJson(const std::string& fileName) const {
        const std::string path = "FileData/" + fileName;
        auto text = ResourcesLoad::Load<platform::TextAsset>(path);
        if (!text || text->Text().empty()) return std::nullopt;
        std::vector<Row> rows;
        platform::Result<void> status = platform::ReadJsonRecordList(text->Text(), rows);
        if (!status.Ok()) {
            platform::Log::Error("table {} refused: {}", path, status.Error());
            return std::nullopt;
        }
        return rows;
    }

    std::map<std::string, std::string> JsonFileName;

private:
    friend class Util::Singleton<ConfigDataManager>;
    ConfigDataManager() = default;
    void Init() override;
};
