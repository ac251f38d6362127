// Puts a picture fetched from a URL onto a UI image and keeps it as a PNG file in the cache folder,
// read from there on later runs. It keeps the first picture it loaded and shows that one for every
// later request, whatever the URL. Lives from first use to the end of the process on the scene
// object "AsyncImageDownload". Main thread only.
#pragma once

#include "platform/run/Coroutine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

#include <optional>
#include <string>

namespace Engine {

class AsyncImageDownload : public platform::Component {
public:
    static AsyncImageDownload* Instance();
    static AsyncImageDownload* GetInstance() { return Instance(); }

    // Creates the cache folder and forgets the kept picture; true.
    bool Init();
    // The kept picture if there is one; else the cached file of the URL if it exists; else a
    // download, which is also written to the cache. A failed fetch shows and writes nothing.
    void SetAsyncImage(const std::string& url, platform::Image& image);

    std::optional<platform::Sprite> myWXPic;

private:
    platform::Task DownloadImage(std::string url, platform::Ref<platform::Image> image);
    platform::Task LoadLocalImage(std::string url, platform::Ref<platform::Image> image);
    void Keep(std::shared_ptr<const platform::Texture> picture, platform::Image* image);
};

}  // namespace Engine
