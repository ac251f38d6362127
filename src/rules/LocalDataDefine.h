// Preference keys of the game.
#pragma once

#include <string_view>

struct LocalDataDefine {
    static constexpr std::string_view LOCAL_KEY_USER_SAVEDATA = "SaveData";
    static constexpr std::string_view LOCAL_KEY_USER_ISFIRSTPLAY = "IsFirstPlay";
    // The last stored record that could not be read, kept so that nothing is lost.
    static constexpr std::string_view LOCAL_KEY_USER_SAVEDATA_UNREADABLE = "SaveData.unreadable";
};
