// What SocketClient reports to its owner. The network manager is the owner in the game; tools
// and tests put their own here.
#pragma once

#include <cstdint>
#include <span>

namespace Net {

class SocketEvents {
public:
    virtual ~SocketEvents() = default;

    // On the caller's thread (the frame loop): a connect was started; the owner judges it after
    // its time-out.
    virtual void OnConnectStarted() = 0;
    // The rest on the socket's completion thread. Anything meant for the frame loop goes through
    // platform::MainThreadQueue.
    virtual void OnConnected() = 0;
    // The peer closed the connection or it broke; not called for Close.
    virtual void OnDisconnected() = 0;
    // One server frame without its 4-byte prefix: 4 + 1 ignored bytes, the 2-byte protocol id,
    // the body. The span is valid during the call only.
    virtual void OnReceivedMessage(std::span<const std::uint8_t> frame) = 0;
    // After each read's frames: false holds the next read until SocketClient::ResumeReading, so
    // a server sending faster than the owner handles is held back by TCP, not by memory.
    virtual bool AcceptsMore() { return true; }
};

}  // namespace Net
