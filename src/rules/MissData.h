// One level's tuning: balls, colour count, per-colour animal targets and the tool cells.
#pragma once

struct MissData {
    int m_balls = 0;
    int m_colors = 0;
    int m_aniNums1 = 0;
    int m_aniNums2 = 0;
    int m_aniNums3 = 0;
    int m_aniNums4 = 0;
    int m_aniNums5 = 0;
    int m_toolNumVal1 = 0;   // bomb cells the tower may receive
    int m_toolNumVal2 = 0;   // lightning cells the tower may receive
    int m_toolProbVal1 = 0;  // bomb cell chance in percent per started floor
    int m_toolProbVal2 = 0;  // lightning cell chance in percent per started floor

    // The five per-colour targets of a row are always equal: aniNum1 fills them all.
    constexpr MissData(int num1, int num2, int aniNum1, int tnum1, int tnum2, int prob1, int prob2)
        : m_balls(num1),
          m_colors(num2),
          m_aniNums1(aniNum1),
          m_aniNums2(aniNum1),
          m_aniNums3(aniNum1),
          m_aniNums4(aniNum1),
          m_aniNums5(aniNum1),
          m_toolNumVal1(tnum1),
          m_toolNumVal2(tnum2),
          m_toolProbVal1(prob1),
          m_toolProbVal2(prob2) {}
};
