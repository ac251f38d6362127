// A request waiting in the message manager's queues: how it goes (TCP or HTTP), its action id
// and its payload.
#pragma once

#include "net/transport/MsgData.h"

#include <cstdint>

namespace Net {

class RequestMsgBase {
public:
    static constexpr std::int32_t kHttp = 0;
    static constexpr std::int32_t kTcp = 1;

    virtual ~RequestMsgBase() = default;

    void setType(std::int32_t type) { m_Type = type; }
    std::int32_t getType() const { return m_Type; }
    void setActionId(std::int32_t actionId) { m_ActionId = actionId; }
    std::int32_t getActionId() const { return m_ActionId; }
    void setData(MsgData data) { m_Data = std::move(data); }
    virtual MsgData getData() const { return m_Data; }

protected:
    std::int32_t m_Type = kHttp;
    std::int32_t m_ActionId = 0;
    MsgData m_Data;
};

}  // namespace Net
