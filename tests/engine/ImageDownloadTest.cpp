/*
 * Runs two picture caches against a local HTTP server that draws each numbered picture as wide as
 * its path says, so the width of a sprite tells which picture it shows. A request enters through
 * SetAsyncImage together with an image component, and a fetch finishes over later frames, which is
 * why the tests step frames until a condition holds. One cache is checked for its limit on kept
 * sprites, the other for the file it writes to the ImageCache folder and reads back. The server's
 * hit counts show whether a picture was fetched or reused.
 */
#include "BundleFixture.h"
#include "engine/images/AsyncImageDownload.h"
#include "engine/images/ImageCache.h"
#include "engine/images/WeChatImageDownload.h"
#include "support/LoopbackHttpServer.h"

#include <stb_image_write.h>

using namespace Engine;
using engine_testing::BundleTest;

namespace {

// A w x 1 PNG.
std::string Png(int width) {
    // Four bytes per pixel, matching the 4 channels and the row stride of width * 4 passed below.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * 4, 200);
    std::string png;
    // The encoder takes a plain function pointer, so the lambda captures nothing and gets the
    // string through the void pointer. It appends because output may arrive in several pieces.
    stbi_write_png_to_func(
        [](void* out, void* bytes, int size) {
            static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), size);
        },
        &png, width, 1, 4, pixels.data(), width * 4);
    return png;
}

class ImageDownloadTest : public BundleTest {
protected:
    ImageDownloadTest() {
        server.Routes().Get(
            R"(/pic/(\d+)\.png)", [](const httplib::Request& request, httplib::Response& response) {
                response.set_content(Png(std::stoi(request.matches[1].str())), "image/png");
            });
        server.Serve("/junk.png", "not a picture");
        server.Start();
    }
    platform::Image& NewImage() {
        return Make("image" + std::to_string(images++)).AddComponent<platform::Image>();
    }
    std::string Pic(int width) { return server.Url("/pic/" + std::to_string(width) + ".png"); }

    testing_support::LoopbackHttpServer server;
    int images = 0;
};

TEST(ImageCacheNames, TheHashIsStableFnv1a) {
    // Empty input leaves the FNV-1a starting value untouched.
    EXPECT_EQ(StableStringHash(""), 2166136261u);
    EXPECT_EQ(StableStringHash("a"), 0xE40C292Cu);
    EXPECT_EQ(StableStringHash("foobar"), 0xBF9CF968u);
    // The cache name is the hash in decimal: 0xE40C292C is 3826002220. A changed hash would orphan
    // files kept under the old names.
    EXPECT_EQ(ImageCacheName("a"), "3826002220");
}

TEST_F(ImageDownloadTest, WeChatKeepsFiftyFourPicturesAndShowsAKeptOneAtOnce) {
    WeChatImageDownload* cache = WeChatImageDownload::Instance();
    ASSERT_TRUE(cache);
    EXPECT_EQ(cache->GetGameObject().Name(), "WeChatImageDownload");
    EXPECT_TRUE(std::filesystem::is_directory(data.Path() / "ImageCache"));
    // Six requests more than the limit of 54, each with its own address, so none can be answered
    // by another one's picture.
    for (int width = 1; width <= 60; ++width)
        cache->SetAsyncImage(Pic(width), NewImage());
    ASSERT_TRUE(FramesUntil([] { return WeChatImageDownload::spriteCnt == 54; }));
    // Extra frames give a 55th picture the chance to appear, so the limit is seen to hold and not
    // just to be reached.
    Frames(5);
    EXPECT_EQ(WeChatImageDownload::spriteCnt, 54);
    EXPECT_EQ(server.Hits("/pic/54.png"), 1);
    EXPECT_EQ(server.Hits("/pic/55.png"), 0);

    platform::Image& again = NewImage();
    cache->SetAsyncImage(Pic(7), again);
    // No frame runs between the request and this check, so the sprite must be set inside the call
    // itself.
    EXPECT_EQ(again.m_sprite.width, 7);
    ASSERT_TRUE(again.m_sprite.texture);
    EXPECT_EQ(again.m_sprite.height, 1);
    EXPECT_EQ(server.Hits("/pic/7.png"), 1);
}

TEST_F(ImageDownloadTest, WeChatShowsNothingForAFailedPicture) {
    WeChatImageDownload* cache = WeChatImageDownload::Instance();
    platform::Image& image = NewImage();
    cache->SetAsyncImage(server.Url("/junk.png"), image);
    // Two kinds of failure: the first address answers with bytes that do not decode, the second
    // with a 404. Together they account for the two error lines awaited below.
    cache->SetAsyncImage(server.Url("/none.png"), image);
    Frames(20);
    EXPECT_TRUE(FramesUntil([&] { return log.Texts(platform::LogLevel::Error).size() == 2; }));
    EXPECT_TRUE(log.Contains(
        platform::LogLevel::Error,
        "picture " + server.Url("/none.png") + " not fetched: HTTP/1.1 404 Not Found"));
    EXPECT_EQ(WeChatImageDownload::spriteCnt, 0);
    EXPECT_FALSE(image.m_sprite.texture);
}

TEST_F(ImageDownloadTest, AsyncWritesThePictureAndReadsItBackFromTheFile) {
    AsyncImageDownload* cache = AsyncImageDownload::Instance();
    ASSERT_TRUE(cache);
    EXPECT_EQ(cache->GetGameObject().Name(), "AsyncImageDownload");
    EXPECT_EQ(AsyncImageDownload::Instance(), cache) << "one cache, made once";
    platform::Image& first = NewImage();
    cache->SetAsyncImage(Pic(3), first);
    ASSERT_TRUE(FramesUntil([&] { return first.m_sprite.texture != nullptr; }));
    // The file name is the hash of the full address, including the server's own part.
    const std::filesystem::path file = data.Path() / "ImageCache" / ImageCacheName(Pic(3));
    EXPECT_TRUE(log.Contains(
        platform::LogLevel::Info,
        "downloading new image:" + data.Path().string() + "/ImageCache/" + ImageCacheName(Pic(3))));
    std::string error;
    ASSERT_TRUE(std::filesystem::exists(file));

    // Any later request shows the kept picture and fetches nothing.
    platform::Image& other = NewImage();
    cache->SetAsyncImage(Pic(9), other);
    EXPECT_EQ(other.m_sprite.width, 3);
    EXPECT_EQ(server.Hits("/pic/9.png"), 0);

    // A new run finds the file and does not fetch.
    cache->Init();
    // The hit count further down stays at 1, which shows that this picture came from the file.
    platform::Image& later = NewImage();
    cache->SetAsyncImage(Pic(3), later);
    ASSERT_TRUE(FramesUntil([&] { return later.m_sprite.texture != nullptr; }));
    EXPECT_EQ(later.m_sprite.width, 3);
    EXPECT_EQ(server.Hits("/pic/3.png"), 1);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "getting local image:file:///" +
                                                           data.Path().string() + "/ImageCache/" +
                                                           ImageCacheName(Pic(3))));
}

}  // namespace
