// Protocol objects in the message layout: packed for sending under their id, and decoded from a
// server frame by the type registered for its id (ProtoDic). Safe from any thread.
#pragma once

#include "net/codec/ByteBuffer.h"
#include "net/transport/MsgData.h"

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

// [1 byte 0][4 bytes 0][2-byte id][the object's protobuf encoding], the message SocketClient
// frames.
ByteBuffer PackMessage(std::uint16_t id, const google::protobuf::Message& object);

}  // namespace Net
