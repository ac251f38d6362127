/*
 * Keeps fetched sprites in wxPic, filled from slot 0 upward, with code2PicID mapping a URL's hash
 * to its slot. SetAsyncImage answers from the map or reserves a place through m_pending and starts
 * DownloadImage, which turns the place into a filled slot or gives it back. LoadLocalImage stands
 * apart: it reads the cache folder and touches neither slots nor counters.
 */
#include "engine/images/WeChatImageDownload.h"

#include "engine/images/ImageCache.h"
#include "engine/images/PictureFetch.h"
#include "engine/loading/PersistentHost.h"

#include <filesystem>

namespace Engine {
namespace {
platform::Ref<WeChatImageDownload> g_instance;
}

int WeChatImageDownload::spriteCnt = 0;

WeChatImageDownload* WeChatImageDownload::Instance() {
    if (WeChatImageDownload* live = g_instance.Get()) return live;
    WeChatImageDownload* made = CreatePersistent<WeChatImageDownload>("WeChatImageDownload");
    if (made) made->Init();
    g_instance = made;
    return made;
}

bool WeChatImageDownload::Init() {
    std::error_code ignored;
    std::filesystem::create_directories(ImageCacheFolder(), ignored);
    wxPic = {};
    spriteCnt = 0;
    m_pending = 0;
    code2PicID.clear();
    return true;
}

void WeChatImageDownload::SetAsyncImage(const std::string& url, platform::Image& image) {
    std::uint32_t key = StableStringHash(url);
    auto kept = code2PicID.find(key);
    if (kept != code2PicID.end()) {
        image.m_sprite = wxPic[static_cast<std::size_t>(kept->second)];
        return;
    }
    // Counting downloads on their way keeps the slot index in range when they all succeed: with 50
    // kept and 4 pending, the sum is 54 and the request is dropped.
    if (spriteCnt + m_pending >= kMostPictures) return;
    ++m_pending;
    StartCoroutine(DownloadImage(url, &image, key));
}

void WeChatImageDownload::LoadLocalImage(const std::string& url, platform::Image& image) {
    StartCoroutine(LocalImage(url, &image));
}

platform::Task WeChatImageDownload::DownloadImage(std::string url,
                                                  platform::Ref<platform::Image> image,
                                                  std::uint32_t key) {
    std::shared_ptr<const platform::Texture> picture;
    co_await FetchPicture(url, picture);
    // Released before the null test, so that a failed fetch gives its place back too.
    --m_pending;
    if (!picture) co_return;
    platform::Sprite sprite = SpriteOf(std::move(picture));
    if (image) image->m_sprite = sprite;
    // The slot is filled even when the image is gone. spriteCnt is the next free index, so it
    // rises only after the slot and the map entry have used it.
    wxPic[static_cast<std::size_t>(spriteCnt)] = sprite;
    code2PicID[key] = spriteCnt;
    ++spriteCnt;
}

platform::Task WeChatImageDownload::LocalImage(std::string url,
                                               platform::Ref<platform::Image> image) {
    std::shared_ptr<const platform::Texture> picture;
    co_await FetchPicture("file:///" + ImageCacheFolder() + ImageCacheName(url), picture);
    if (picture && image) image->m_sprite = SpriteOf(std::move(picture));
}

}  // namespace Engine
