// The payload of a queued request or response: a protocol object (TCP) or a text (HTTP).
#pragma once

#include <google/protobuf/message.h>

#include <memory>
#include <string>
#include <variant>

namespace Net {

// Shared and const, so that requests and responses can be copied and read by any handler.
using ProtoObject = std::shared_ptr<const google::protobuf::Message>;
using MsgData = std::variant<std::monostate, ProtoObject, std::string>;

}  // namespace Net
