// The web endpoints of the message layer and the table of action ids posted to them. Scheme and
// hosts are settings: "web_scheme" (http or https), "web_main_host" (user centre and main game),
// "web_center_host" (game centre, payment centre, leaderboards); a host may carry a port.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Net::HttpUrlConst {

std::string Web_UserCenter();
std::string Web_GameCenter();
std::string Web_PayCenter();
std::string Web_GameTop();
std::string Web_MainGame();

// The endpoint an action id is posted to, or nothing for an id without one. Also nothing, with an
// error logged, when the settings do not make a valid address.
std::optional<std::string> UrlOf(std::int32_t actionId);

}  // namespace Net::HttpUrlConst
