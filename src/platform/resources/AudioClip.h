// A sound loaded from a .wav or .ogg resource: where its file is and how long it plays. The audio
// backend decodes the file itself; headless, the length alone keeps time.
#pragma once

#include "platform/Result.h"
#include "platform/resources/Asset.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class AudioClip : public Asset {
public:
    AudioClip(std::string path, std::filesystem::path file, double length);

    // Reads the length from the headers of a WAV (RIFF PCM) or Ogg (Vorbis or Opus) file.
    static Result<std::shared_ptr<AudioClip>> Read(std::string path, std::filesystem::path file,
                                                   std::string_view bytes);

    // The clip's name: the last name of its resource path.
    std::string Name() const;
    const std::filesystem::path& File() const { return m_file; }
    // Seconds.
    double Length() const { return m_length; }

private:
    std::filesystem::path m_file;
    double m_length;
};

// The play time in seconds of WAV or Ogg bytes; fails when the headers do not give it.
Result<double> WavLength(std::string_view bytes);
Result<double> OggLength(std::string_view bytes);

}  // namespace platform
