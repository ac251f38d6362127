/*
 * Plays level 1 with five in the stored m_tool1Nums and prints the screen's state after each shot
 * and at the end, holding no expectations of its own.
 */
#include "GameFixture.h"
#include <cstdio>

TEST_F(GameTest, Scratch) {
    UserInfo user;
    user.m_tool1Nums = 5;
    StoreRecord(user);
    PlayLevel(1);
    printf("bombs %d text %s interact %d\n", User().m_tool1Nums, TextOf(screen->m_toolNumtxt[0]).c_str(), screen->m_btnTool[0]->m_interactable);
    for (int shot = 0; shot < 6 && !screen->m_isEnd; ++shot) {
        // The 0.15 run ends just past the second tap, so m_isBump prints before the shot plays
        // out.
        Script("at 0 tap -270 -440\nat 0.1 tap 0 0");
        Run(0.15f);
        printf("bump %d\n", Loaded() ? Loaded()->m_isBump : -1);
        Run(1.85f);
        printf("shot %d balls %d score %d freed %d %d %d %d %d %d end %d bombs %d\n", shot, Game().m_ballNum, screen->m_scoreVal,
               screen->m_aniNum[0],screen->m_aniNum[1],screen->m_aniNum[2],screen->m_aniNum[3],screen->m_aniNum[4],screen->m_aniNum[5], screen->m_isEnd, User().m_tool1Nums);
    }
    Run(3.0f);
    printf("end %d win %d stored %d\n", screen->m_isEnd, Shown(screen->m_WinView), Stored().m_missInd);
}
