// The game's door to sound: music and effects by name from "Audio/", one switch that silences
// everything new, one remembered music player. Main thread only.
#pragma once

#include "engine/audio/AudioObject.h"
#include "engine/audio/AudioResourceData.h"
#include "platform/scene/Ref.h"

#include <string>

namespace Engine {

class AudioManager {
public:
    static constexpr const char* kFolder = "Audio/";

    // The current music player while it is listed by the controller; null otherwise.
    static inline platform::Ref<AudioObject> m_bgmAudio;
    // Sound switched off: no music and no effect starts (effects already playing run out).
    static inline bool m_isStop = false;

    // Loops name as the music. The same music keeps playing (restarted only if it stopped);
    // other music replaces it. Null when sound is off.
    static platform::Ref<AudioObject> PlayBGM(const std::string& name);
    static void StopBGM();
    // Plays name once or looping at the effect volume; null when sound or effects are off or the
    // sound has too many copies playing. The variant with Volume plays at the effect volume too.
    static platform::Ref<AudioObject> PlayEffectAudio(const std::string& name, bool loop,
                                                      bool isSignle);
    static platform::Ref<AudioObject> PlayEffectAudio(const std::string& name, bool loop,
                                                      float Volume, bool isSignle);
    // A looping-effect sound (audio type 4), played once.
    static platform::Ref<AudioObject> PlayLoopAudio(const std::string& name);

    // A configured row at the music volume, unless sound is off.
    static void PlayAudio(AudioResourceData& audio);
    static void StopAudio(const std::string& name);
    static void StopAudio(const AudioResourceData& audio);
    static bool IsPlaying(const AudioResourceData& audio);

    // Sets the playing music's volume, or plays stopped music at that volume.
    static void SetBGMVolume(float volume);
    // The volume of every playing sound that is not music.
    static void SetEffectVolum(float volum);
    // Leaves the music as it is.
    static void FadeOutBGM(float volume, float time);

private:
    // m_bgmAudio, forgotten once the controller no longer lists it (released or destroyed).
    static AudioObject* Music();
};

}  // namespace Engine
