/*
 * Checks how the text loader fetches files by URL and hands their content to callbacks. Ordinary
 * URLs finish some frames later, so those tests write a file, make the request, step frames and
 * then look at what was called. URLs with wide characters finish inside the call itself. Pending
 * text callbacks are kept in a map by URL, and two tests look into it directly.
 */
#include "BundleFixture.h"

using namespace Engine;
using engine_testing::BundleTest;
using platform::LogLevel;

namespace {

class TXTFileLoaderTest : public BundleTest {
protected:
    TXTFileLoader& loader() { return TXTFileLoader::Instance(); }
    std::string Url(const std::string& name) {
        return "file://" + (resources.Path() / name).string();
    }
};

TEST_F(TXTFileLoaderTest, ASecondRequestReplacesTheFirstAndIsCalledOnce) {
    WriteFile(resources.Path() / "a.txt", std::string_view("alpha"));
    std::vector<std::string> calls;
    // Both requests go out before a frame runs, and for the same URL the later callback takes the
    // place of the earlier. The entry is gone once it has been called.
    loader().LoadTXTFileByName([&](const std::string& t) { calls.push_back("first " + t); },
                               Url("a.txt"), "utf-8");
    loader().LoadTXTFileByName([&](const std::string& t) { calls.push_back("second " + t); },
                               Url("a.txt"), "utf-8");
    Frames(5);
    EXPECT_EQ(calls, std::vector<std::string>{"second alpha"});
    EXPECT_TRUE(loader().m_finishTXTCall.empty());

    loader().LoadTXTFileByName(nullptr, Url("a.txt"), "utf-8");  // completes silently
    Frames(5);
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

TEST_F(TXTFileLoaderTest, AFailedFetchIsLoggedAndCallsNobody) {
    int calls = 0;
    loader().LoadTXTFileByName([&](const std::string&) { ++calls; }, Url("none.txt"), "utf-8");
    Frames(5);
    EXPECT_EQ(calls, 0);
    // A failed fetch is logged as Info, not as Error.
    EXPECT_THAT(log.Texts(LogLevel::Info),
                ::testing::Contains(::testing::StartsWith("error = Couldn't open file")));
    // The callback of a failed fetch stays in the map.
    EXPECT_TRUE(loader().m_finishTXTCall.contains(Url("none.txt")));
}

TEST_F(TXTFileLoaderTest, BytesAreUnscrambledWhenMarkedAndPassedOnOtherwise) {
    WriteFile(resources.Path() / "plain.bin", std::string_view("PKplain"));
    WriteFile(resources.Path() / "marked.bin", Scrambled({'P', 'K', 'x'}));
    std::vector<std::string> got;
    auto keep = [&](std::vector<std::uint8_t> bytes, std::any data) {
        // any_cast needs the exact type and throws otherwise, so the requests below pass
        // std::string and not a bare literal.
        got.push_back(std::string(bytes.begin(), bytes.end()) + "/" +
                      std::any_cast<std::string>(data));
    };
    loader().LoadBytesByPath(keep, Url("plain.bin"), std::string("p"));
    loader().LoadBytesByPath(keep, Url("marked.bin"), std::string("m"));
    ASSERT_TRUE(FramesUntil([&] { return got.size() == 2; }));
    // Two fetches are under way together, and their order of completion is left open.
    EXPECT_THAT(got, ::testing::UnorderedElementsAre("PKplain/p", "PKx/m"));
}

TEST_F(TXTFileLoaderTest, AUrlWithWideCharactersIsReadFromTheFileAtOnce) {
    WriteFile(resources.Path() / "表.txt", std::string_view("wide"));
    std::string text;
    loader().LoadTXTFileByName([&](const std::string& t) { text = t; }, Url("表.txt"), "utf-8");
    // No frame has run since the request, so the callback must have been called within it.
    EXPECT_EQ(text, "wide");
    std::vector<std::uint8_t> bytes;
    loader().LoadBytesByPath([&](std::vector<std::uint8_t> b, std::any) { bytes = std::move(b); },
                             Url("表.txt"), {});
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "wide");

    int calls = 0;
    loader().LoadTXTFileByName([&](const std::string&) { ++calls; }, Url("无.txt"), "utf-8");
    // Without a scheme the name is refused with an error, even though such a file exists in the
    // folder.
    loader().LoadTXTFileByName([&](const std::string&) { ++calls; }, "表.txt", "utf-8");
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot read \"表.txt\": the URL has no scheme"));
}

}  // namespace
