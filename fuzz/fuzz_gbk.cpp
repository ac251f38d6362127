// GBK bytes and UTF-16 units from outside through the table-driven conversions.
#include "engine/toolbox/SystemManager.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace SM = Engine::SystemManager;
    std::span<const std::uint8_t> bytes(data, size);
    auto units = SM::GBK_To_UTF16(bytes);
    // Past MAX_CHAR_COUNT bytes the ending zero is not demanded, so longer input may come back
    // without one.
    if (size <= SM::MAX_CHAR_COUNT && (units.empty() || units.back() != 0)) std::abort();
    auto text = SM::GBKArrayToString(bytes);
    auto gbk = SM::StringToGBKArray(text);
    // Even an empty text must give the ending zero, so the array is never empty.
    if (gbk.empty() || gbk.back() != 0) std::abort();
    auto raw = SM::ShortConverter(bytes);
    SM::UTF16_To_GBK(raw);
    SM::ShotArrayToString(raw);
    return 0;
}
