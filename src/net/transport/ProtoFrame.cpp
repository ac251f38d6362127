/*
 * Turns server frames into protobuf objects and objects into messages ready for sending.
 * DecodeFrame peels off the 7-byte header and passes the id and the rest to DecodeBody, which
 * creates an object of the registered type and parses into it.
 */
#include "net/transport/ProtoFrame.h"

#include "net/transport/ProtoDic.h"
#include "platform/Log.h"

namespace Net {

using platform::Log;

std::optional<ReceivedProto> DecodeFrame(std::span<const std::uint8_t> frame,
                                         std::atomic<std::int32_t>& count) {
    constexpr std::size_t kHeader = 7;
    if (frame.size() < kHeader) {
        Log::Error("a server frame of {} bytes is shorter than its header", frame.size());
        return std::nullopt;
    }
    // Only the header goes through a buffer: the body is parsed where it lies.
    ByteBuffer header(frame.first(kHeader));
    // Both values are read only to move past them: 4 + 1 bytes, then the 2-byte id, make up
    // kHeader.
    header.ReadInt();
    header.ReadByte();
    std::uint16_t id = header.ReadShort();
    return DecodeBody(id, frame.subspan(kHeader), count);
}

std::optional<ReceivedProto> DecodeBody(std::uint16_t id, std::span<const std::uint8_t> body,
                                        std::atomic<std::int32_t>& count) {
    Proto::ProtoDic::Type type = Proto::ProtoDic::GetProtoTypeByRecProtoId(id);
    if (!type) {
        Log::Error("未知协议号");
        return std::nullopt;
    }
    // Counted before parsing, so a body that fails to parse still uses up a number.
    Log::Info("接收协议号:{}num:{}", id, count.fetch_add(1));
    std::shared_ptr<google::protobuf::Message> object(type->New());
    if (!object->ParseFromArray(body.data(), static_cast<int>(body.size()))) {
        Log::Error("接收协议号:{}error", id);
        return std::nullopt;
    }
    return ReceivedProto{id, std::move(object)};
}

ByteBuffer PackMessage(std::uint16_t id, const google::protobuf::Message& object) {
    ByteBuffer buffer;
    // These three writes give the 7 bytes that SocketClient leaves out of its length prefix.
    buffer.WriteByte(0);
    buffer.WriteInt(0);
    buffer.WriteShort(id);
    buffer.WriteString(object.SerializeAsString());
    return buffer;
}

}  // namespace Net
