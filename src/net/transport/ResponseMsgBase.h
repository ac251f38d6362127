// A response waiting for its handler. The base carries no payload; ResponseMsg does.
#pragma once

#include "net/transport/MsgData.h"

#include <cstdint>

namespace Net {

class ResponseMsgBase {
public:
    virtual ~ResponseMsgBase() = default;

    virtual void setData(MsgData data) { (void)data; }
    virtual MsgData getData() const { return {}; }

    std::int32_t m_Type = 0;
    std::int32_t m_ActionId = 0;
};

// What the message manager queues for a received object: its protocol or action id and the
// object.
class ResponseMsg : public ResponseMsgBase {
public:
    void setData(MsgData data) override { m_Data = std::move(data); }
    MsgData getData() const override { return m_Data; }

private:
    MsgData m_Data;
};

}  // namespace Net
