// Sound defaults and preference key texts of the framework.
#pragma once

// Holds only compile-time constants: default sound settings and the texts that name stored
// preferences. Changing a key text leaves a value saved under the old text unfound.
struct GameSet {
    static constexpr float m_gameMusicVolume = 5.0f;
    static constexpr float m_toggleMusicBG = 1.0f;
    static constexpr float m_toggleMusicEffect = 1.0f;

    static constexpr const char* m_Key_MusicVolume = "key_musicvolume";
    static constexpr const char* m_Key_MusicEffectVolume = "key_musiceffectvolume";
    static constexpr const char* m_Key_Last_Weapon = "key_lastweapon";
    static constexpr const char* m_Key_MusicBG = "key_musicbg";
    static constexpr const char* m_Key_MusicEffect = "key_musiceffect";
};
