/*
 * Turns a user id into a hexadecimal token and back. The id's four bytes are followed by those of
 * the sign, all are XOR-ed with a key that grows by a fixed step from byte to byte, and the result
 * is spelled in hex. Decoding undoes the hex, applies the same XOR and compares the sign last. The
 * settings are read on each call, so both directions need the same three values to agree.
 */
#include "engine/toolbox/SystemManager.h"

#include "net/codec/TextEncoding.h"
#include "platform/Log.h"
#include "platform/storage/Settings.h"

namespace Engine::SystemManager {
namespace {

using platform::Log;

struct WebPidSettings {
    std::string sign;
    std::uint8_t start;
    std::uint8_t step;
};

std::optional<WebPidSettings> LoadWebPidSettings() {
    const auto& settings = platform::Settings::Current();
    auto sign = settings.GetString("web_pid_sign");
    auto start = settings.GetInt("web_pid_key_start");
    auto step = settings.GetInt("web_pid_key_step");
    auto isByte = [](const std::optional<long long>& v) { return v && *v >= 0 && *v <= 255; };
    if (!sign || !isByte(start) || !isByte(step)) {
        Log::Error(
            "the settings web_pid_sign, web_pid_key_start and web_pid_key_step (0-255) are "
            "missing or malformed");
        return std::nullopt;
    }
    return WebPidSettings{*sign, static_cast<std::uint8_t>(*start),
                          static_cast<std::uint8_t>(*step)};
}

// The key depends only on the position, so a second run restores the bytes. It wraps at 256: start
// 250 with step 4 gives 250, 254, 2.
void XorRunning(std::span<std::uint8_t> bytes, const WebPidSettings& pid) {
    std::uint8_t key = pid.start;
    for (auto& b : bytes) {
        b ^= key;
        key = static_cast<std::uint8_t>(key + pid.step);
    }
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string EncryptWebPID(std::int32_t userId) {
    auto pid = LoadWebPidSettings();
    if (!pid) return {};
    // Unsigned, so that a negative id shifts as a plain bit pattern: -1 gives FF FF FF FF, and 1
    // gives 01 00 00 00.
    auto id = static_cast<std::uint32_t>(userId);
    std::vector<std::uint8_t> bytes = {
        static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(id >> 8),
        static_cast<std::uint8_t>(id >> 16), static_cast<std::uint8_t>(id >> 24)};
    bytes.insert(bytes.end(), pid->sign.begin(), pid->sign.end());
    XorRunning(bytes, *pid);
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string token;
    for (std::uint8_t b : bytes) {
        token += kHex[b >> 4];
        token += kHex[b & 0x0F];
    }
    return token;
}

bool DecryptWebPID(std::string_view token, std::int32_t& userId) {
    // Set first, so that the early returns below leave 0 behind.
    userId = 0;
    // Ten characters make five bytes, the id's four and at least one for the sign, which keeps the
    // indexing and subspan(4) below in range.
    if (token.size() < 10) return false;
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < token.size(); i += 2) {
        int high = HexValue(token[i]);
        int low = HexValue(token[i + 1]);
        if (high < 0 || low < 0) return false;
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    auto pid = LoadWebPidSettings();
    if (!pid) return false;
    XorRunning(bytes, *pid);
    // Assigned before the sign is compared, so a false answer can come with a nonzero id and
    // callers must go by the answer. The top byte is widened to unsigned because shifting it by 24
    // as an int could run into the sign bit.
    userId = static_cast<std::int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 |
                                       static_cast<std::uint32_t>(bytes[3]) << 24);
    auto sign =
        Net::StripNulsAndTrim(Net::Utf8ToUtf16(Net::DecodeUtf8(std::span(bytes).subspan(4))));
    return sign == Net::Utf8ToUtf16(pid->sign);
}

}  // namespace Engine::SystemManager
