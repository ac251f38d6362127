/*
 * Holds the codec's non-template part: the log lines and exceptions that report trouble, byte
 * copies with range checks, and a small number test. The Log functions return to their caller,
 * while the Throw functions raise DataParseError. Copies check their ranges before they write, so
 * a refused copy leaves the destination as it was.
 */
#include "net/codec/DataParse.h"

#include "platform/Log.h"
#include "platform/ParseNumber.h"

namespace Net::DataParse {
namespace detail {

using platform::Log;

void LogEncodeUnsupported(std::string_view recordName) {
    Log::Error(" 打包错误！！！！   type.Name:{}", recordName);
}

void LogEncodeEmpty() {
    Log::Error(" 打包错误！！！！   sou is null");
}

void LogDecodeUnsupported(std::string_view fieldType) {
    Log::Error(" DataParse解析包的时候错误！！ {}", fieldType);
}

void LogLengthUnsupported(std::string_view recordName, std::string_view fieldType) {
    Log::Error(" 获取类型的长度错误！！  type.Name:{}  fieldType.Name:{}", recordName, fieldType);
}

void LogDecodeMismatch(std::string_view recordName, std::size_t byteCount,
                       std::int32_t structLength) {
    Log::Error("解析服务器数据出错，数据长度不一致！结构体名字：{}数据长度： {}结构体长度：{}",
               recordName, byteCount, structLength);
}

void ThrowShortInput(std::string_view field, std::size_t need, std::size_t offset,
                     std::size_t size) {
    throw DataParseError(
        fmt::format("DataParse: field {} needs {} bytes at offset {}, the input "
                    "has {}",
                    field, need, offset, size));
}

void ThrowTooLong(std::string_view field, std::size_t count, std::size_t fixed) {
    throw DataParseError(fmt::format("DataParse: field {} holds {} elements, its fixed count is {}",
                                     field, count, fixed));
}

void ThrowEncodingTooLong(std::size_t size) {
    throw DataParseError(
        fmt::format("DataParse: the encoding reaches {} bytes, more than the {} a record may take",
                    size, kMaxEncoding));
}

}  // namespace detail

namespace {

void RequireFits(std::size_t start, std::size_t length, std::size_t size, const char* what) {
    // Testing start first keeps size - start from wrapping, and no sum is formed that could
    // overflow. Start 10 and length 4 in size 12 fail because only 2 bytes remain.
    if (start > size || size - start < length)
        throw DataParseError(
            fmt::format("{}: {} bytes at {} do not fit in {}", what, length, start, size));
}

}  // namespace

void MemCpy(std::span<std::uint8_t> des, std::span<const std::uint8_t> sou, std::size_t start) {
    MemCpy(des, sou, start, sou.size());
}

void MemCpy(std::span<std::uint8_t> des, std::span<const std::uint8_t> sou, std::size_t start,
            std::size_t length) {
    RequireFits(0, length, sou.size(), "MemCpy source");
    RequireFits(start, length, des.size(), "MemCpy destination");
    std::copy_n(sou.begin(), length, des.begin() + start);
}

void MemCpy(std::span<std::uint8_t> des, std::span<const std::uint8_t> sou, std::size_t start1,
            std::size_t start2, std::size_t length) {
    // The same overflow-free test as RequireFits, on both ranges, but a misfit is passed over
    // silently, so the caller gets no sign that nothing was copied.
    bool fits = start1 <= des.size() && des.size() - start1 >= length && start2 <= sou.size() &&
                sou.size() - start2 >= length;
    if (fits) std::copy_n(sou.begin() + start2, length, des.begin() + start1);
}

std::vector<std::uint8_t> ReceiveData(std::span<const std::uint8_t> data,
                                      std::vector<std::uint8_t>& msg, std::size_t dataLength) {
    // Must come first: it throws when dataLength exceeds the data, before msg is changed and
    // before the iterator below could pass the end. The data must not be a view into msg, which
    // assign overwrites.
    auto head = CopyHeadMsgData(data, dataLength);
    msg.assign(data.begin() + dataLength, data.end());
    return head;
}

std::vector<std::uint8_t> CopyHeadMsgData(std::span<const std::uint8_t> data,
                                          std::size_t dataLength) {
    RequireFits(0, dataLength, data.size(), "CopyHeadMsgData");
    return {data.begin(), data.begin() + dataLength};
}

bool IsFacesDefined(std::string_view text) {
    // Space, plus the run from tab to carriage return, which includes line feed, vertical tab and
    // form feed.
    auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    // Without this, dropping the plus from "+-5" would leave "-5" to be parsed as a number.
    if (text.starts_with("+-")) return false;
    if (text.starts_with("+")) text.remove_prefix(1);
    std::int32_t value = 0;
    // Only the upper bound is tested: " +60 " is trimmed to 60 and passes, 61 does not, and
    // negative values are not excluded here.
    return platform::ParseNumber(text, value) && value <= 60;
}

}  // namespace Net::DataParse
