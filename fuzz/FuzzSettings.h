// Fixed settings for the fuzz targets, so that they never depend on a resource folder.
#pragma once

#include "platform/storage/Settings.h"

// Gives a fuzz target fixed settings before its first input. A target writes CT_FUZZ_SETTINGS at
// file scope, which defines libFuzzer's start-up hook, and the hook installs the settings through
// UseFuzzSettings.
inline constexpr long long kFuzzPictureMaxPixels = 1 << 20;

inline int UseFuzzSettings() {
    platform::Settings::SetCurrent(platform::Settings(nlohmann::json{
        {"cipher_key", "FuzzKeyFuzzKeyFuzzKeyFuzzKeyFuz!"},
        {"gzip_max_output_bytes", 1 << 20},
        {"download_max_bytes", 1 << 20},
        {"bundle_key_byte", 0x5C},
        {"web_pid_sign", "FuzzSign9"},
        {"web_pid_key_start", 0x3C},
        {"web_pid_key_step", 0x11},
        {"picture_max_pixels", kFuzzPictureMaxPixels},
        {"picture_max_bytes", 1 << 20},
    }));
    return 0;
}

// Use it once per fuzz program: a second use would define the hook twice.
#define CT_FUZZ_SETTINGS                                 \
    extern "C" int LLVMFuzzerInitialize(int*, char***) { \
        return UseFuzzSettings();                        \
    }
