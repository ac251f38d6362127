// Packs a Ping under id 7 and decodes the frame again with ct::net; prints what came back.
#include "net/proto/Ping.pb.h"
#include "net/transport/ProtoDic.h"
#include "net/transport/ProtoFrame.h"

#include <atomic>
#include <cstdio>

int main() {
    Proto::ProtoDic::AddRecProto(7, Proto::Ping());
    Proto::Ping ping;
    ping.set_index(3);
    ping.set_text("hello");
    std::vector<std::uint8_t> frame = Net::PackMessage(7, ping).ToBytes();
    std::atomic<std::int32_t> count{0};
    auto decoded = Net::DecodeFrame(frame, count);
    const auto* back = decoded ? dynamic_cast<const Proto::Ping*>(decoded->object.get()) : nullptr;
    if (!back) return 1;
    std::printf("decoded %u %lld %s\n", decoded->id, static_cast<long long>(back->index()),
                back->text().c_str());
    return 0;
}
