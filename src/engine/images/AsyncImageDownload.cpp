#include "engine/images/AsyncImageDownload.h"

#include "engine/images/ImageCache.h"
#include "engine/images/PictureFetch.h"
#include "engine/loading/PersistentHost.h"
#include "platform/Log.h"
#include "platform/storage/ReplaceFile.h"

#include <filesystem>

namespace Engine {
namespace {
platform::Ref<AsyncImageDownload> g_instance;
}

AsyncImageDownload* AsyncImageDownload::Instance() {
    if (AsyncImageDownload* live = g_instance.Get()) return live;
    AsyncImageDownload* made = CreatePersistent<AsyncImageDownload>("AsyncImageDownload");
    if (made) made->Init();
    g_instance = made;
    return made;
}

bool AsyncImageDownload::Init() {
    std::error_code ignored;
    std::filesystem::create_directories(ImageCacheFolder(), ignored);
    myWXPic.reset();
    return true;
}

void AsyncImageDownload::SetAsyncImage(const std::string& url, platform::Image& image) {
    if (myWXPic) {
        image.m_sprite = *myWXPic;
        return;
    }
    std::error_code ignored;
    if (std::filesystem::exists(ImageCacheFolder() + ImageCacheName(url), ignored)) {
        // The coroutine outlasts this call, so it takes its own copy of the URL and holds the
        // image through a Ref.
        StartCoroutine(LoadLocalImage(url, &image));
    } else {
        StartCoroutine(DownloadImage(url, &image));
    }
}

void AsyncImageDownload::Keep(std::shared_ptr<const platform::Texture> picture,
                              platform::Image* image) {
    platform::Sprite sprite = SpriteOf(std::move(picture));
    // The image may be null by the time the fetch ends; the sprite is kept all the same.
    if (image) image->m_sprite = sprite;
    myWXPic = sprite;
}

platform::Task AsyncImageDownload::DownloadImage(std::string url,
                                                 platform::Ref<platform::Image> image) {
    const std::string file = ImageCacheFolder() + ImageCacheName(url);
    platform::Log::Info("downloading new image:{}", file);
    std::shared_ptr<const platform::Texture> picture;
    co_await FetchPicture(url, picture);
    if (!picture) co_return;
    std::optional<std::string> png = picture->EncodePng();
    if (!png) {
        platform::Log::Error("cannot cache picture {}: {}", file, "PNG encoding failed");
    } else if (const platform::Result<void> cached = platform::ReplaceFile(file, {*png});
               !cached.Ok()) {
        platform::Log::Error("cannot cache picture {}: {}", file, cached.Error());
    }
    Keep(std::move(picture), image.Get());
}

platform::Task AsyncImageDownload::LoadLocalImage(std::string url,
                                                  platform::Ref<platform::Image> image) {
    const std::string local = "file:///" + ImageCacheFolder() + ImageCacheName(url);
    platform::Log::Info("getting local image:{}", local);
    std::shared_ptr<const platform::Texture> picture;
    co_await FetchPicture(local, picture);
    if (picture) Keep(std::move(picture), image.Get());
}

}  // namespace Engine
