// save_loop DATA_FOLDER: the game's save path in a tight loop until it is killed. GameManager
// loads the record from DATA_FOLDER/prefs.json as at the game's start, then each "win" raises the
// level and saves through OnPause. Each record follows from the level number: m_hightSrc is half
// of it and the skin flags are its low bits, so a reader can tell a whole record from a mixed
// one. Prints "ready <level>" once the first record is durable.
#include "platform/Paths.h"
#include "platform/storage/Preferences.h"
#include "rules/GameManager.h"

#include <cstdio>

void FillRecord(UserInfo& user, int level) {
    user.m_missInd = level;
    user.m_hightSrc = level / 2;
    user.m_skinInfos = {level & 1, (level >> 1) & 1, (level >> 2) & 1, (level >> 3) & 1};
}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_loop DATA_FOLDER\n");
        return 2;
    }
    platform::SetDataFolder(argv[1]);
    auto& game = GameManager::Instance();
    UserInfo& user = *game.m_UserInfo;
    int level = user.m_missInd + 1;
    FillRecord(user, level);
    game.OnPause();
    if (!platform::Preferences::Current().Flush()) return 1;
    std::printf("ready %d\n", level);
    std::fflush(stdout);
    for (;;) {
        FillRecord(user, ++level);
        game.OnPause();
    }
}
