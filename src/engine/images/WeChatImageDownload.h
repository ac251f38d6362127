// Puts a picture fetched from a URL onto a UI image, keeping up to 54 pictures in memory keyed by
// the URL's hash; after that, new URLs are no longer fetched. Lives from first use to the end of
// the process on the scene object "WeChatImageDownload". Main thread only.
#pragma once

#include "platform/run/Coroutine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace Engine {

class WeChatImageDownload : public platform::Component {
public:
    static constexpr int kSlots = 55;
    static constexpr int kMostPictures = 54;

    // The live instance, created in the running scene (and Init run) on first use; null when no
    // scene runs.
    static WeChatImageDownload* Instance();
    static WeChatImageDownload* GetInstance() { return Instance(); }

    // Creates the cache folder and empties the slots; true.
    bool Init();
    // Shows the kept picture of the URL at once, or fetches it while fewer than 54 are held or
    // on their way. A failed fetch shows nothing and keeps nothing (an error line says why).
    void SetAsyncImage(const std::string& url, platform::Image& image);
    // Shows the cached file of the URL.
    void LoadLocalImage(const std::string& url, platform::Image& image);

    std::array<platform::Sprite, kSlots> wxPic;
    std::map<std::uint32_t, int> code2PicID;
    static int spriteCnt;

private:
    platform::Task DownloadImage(std::string url, platform::Ref<platform::Image> image,
                                 std::uint32_t key);
    platform::Task LocalImage(std::string url, platform::Ref<platform::Image> image);

    int m_pending = 0;  // downloads on their way; they count toward the limit
};

}  // namespace Engine
