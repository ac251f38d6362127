// Turns a server frame into the protocol object registered for its id (ProtoDic's receive
// table). Runs on the socket's completion thread as well as on the frame loop.
#pragma once

#include "net/MsgData.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <span>

namespace Net {

struct ReceivedProto {
    std::uint16_t id = 0;
    ProtoObject object;
};

// frame: a server frame without its 4-byte prefix. Logs "接收协议号:IDnum:N" (count is the
// running number of decoded frames, incremented here) and answers the object; an unregistered id
// logs "未知协议号", a body that does not parse as the registered type "接收协议号:IDerror", and
// both answer nothing.
std::optional<ReceivedProto> DecodeFrame(std::span<const std::uint8_t> frame,
                                         std::atomic<std::int32_t>& count);
// The same for a protocol id and its body alone.
std::optional<ReceivedProto> DecodeBody(std::uint16_t id, std::span<const std::uint8_t> body,
                                        std::atomic<std::int32_t>& count);

}  // namespace Net
