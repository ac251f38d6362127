// A text or bytes resource (.txt, .json, .csv, .bytes): the file's content as it stands.
#pragma once

#include "platform/resources/Asset.h"

#include <cstdint>
#include <span>
#include <string>

namespace platform {

class TextAsset : public Asset {
public:
    TextAsset(std::string path, std::string content)
        : Asset(std::move(path)), m_content(std::move(content)) {}

    const std::string& Text() const { return m_content; }
    std::span<const std::uint8_t> Bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(m_content.data()), m_content.size()};
    }

private:
    std::string m_content;
};

}  // namespace platform
