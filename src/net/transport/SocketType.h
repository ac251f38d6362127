// The state of the game-server connection, as SocketClient moves through it.
#pragma once

#include <cstdint>

namespace Net {

enum class SocketType : std::int32_t {
    ERROR = -1,
    NON = 0,
    INIT = 1,
    CONNECTING = 2,
    RECONNECTING = 3,
    CONNECTED = 4,
    DISCONNECT = 5,
};

}  // namespace Net
