// The resource root's file dispatch and the loaders of pictures, sounds, materials and texts.
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Texture.h"
#include "support/FreshRuntime.h"
#include "support/ScopedSettings.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <fstream>
#include <iterator>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace {

using namespace platform;
using testing_support::TempFolder;

// The low bytes of value, least significant first: Le(312, 2) gives 0x38 0x01. From the ninth byte
// on it writes zeros, because shifting a 64-bit value by 64 or more is undefined; Le(0, 12) relies
// on this to fill a longer field.
std::string Le(std::uint64_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out += char(i < 8 ? (value >> (8 * i)) & 0xff : 0);
    return out;
}

// A PCM WAV: optional extra chunk before the data, data size as written in the header.
std::string Wav(int rate, int channels, int bits, std::uint32_t dataBytes, std::string extra = "",
                std::uint32_t headerDataSize = 0) {
    // Bytes for one sample across all channels, for instance 2 * 16 / 8 = 4 for 16-bit stereo.
    // Times the rate, it gives the byte rate in the header.
    int block = channels * bits / 8;
    std::string fmt = "fmt " + Le(16, 4) + Le(1, 2) + Le(channels, 2) + Le(rate, 4) +
                      Le(rate * block, 4) + Le(block, 2) + Le(bits, 2);
    // A headerDataSize of 0 means the true size. Another value makes the header disagree with the
    // zero bytes that actually follow.
    std::string data =
        "data" + Le(headerDataSize ? headerDataSize : dataBytes, 4) + std::string(dataBytes, '\0');
    std::string body = "WAVE" + fmt + extra + data;
    // The RIFF size counts what comes after it, from "WAVE" to the end.
    return "RIFF" + Le(body.size(), 4) + body;
}

// A page with one segment, whose length goes into a single byte, so body must stay shorter than
// 255 bytes. The sequence number and checksum are left at zero. The one-character strings are
// there because a zero byte inside a literal would end it early.
std::string OggPage(std::uint64_t granule, std::uint32_t serial, const std::string& body) {
    return "OggS" + std::string(1, '\0') + std::string(1, '\x02') + Le(granule, 8) + Le(serial, 4) +
           Le(0, 4) + Le(0, 4) + std::string(1, '\x01') + std::string(1, char(body.size())) + body;
}

// An identification page followed by two pages with rising positions. The middle one stands at
// half the samples, so taking any page but the last gives a wrong length. All three carry stream
// number 7, which lets a test append a page of another stream.
std::string VorbisOgg(std::uint32_t rate, std::uint64_t samples) {
    std::string id = std::string("\x01vorbis", 7) + Le(0, 4) + Le(2, 1) + Le(rate, 4) + Le(0, 12) +
                     std::string(1, '\x01');
    return OggPage(0, 7, id) + OggPage(samples / 2, 7, "audio") + OggPage(samples, 7, "end");
}

// The header names an input rate of 44100, yet Opus positions always count at 48000 per second and
// include preSkip. A reader that used the header's rate would get the length wrong.
std::string OpusOgg(std::uint16_t preSkip, std::uint64_t granule) {
    std::string head =
        "OpusHead" + Le(1, 1) + Le(2, 1) + Le(preSkip, 2) + Le(44100, 4) + Le(0, 2) + Le(0, 1);
    return OggPage(0, 9, head) + OggPage(granule, 9, "end");
}

// Gives each test its own resource root. The members are built before the constructor body runs,
// so the root is set after FreshRuntime has done its work and the folder exists.
class ResourceFilesTest : public testing::Test {
protected:
    ResourceFilesTest() { SetResourceRoot(folder.Path()); }

    void Write(const std::string& name, const std::string& content) {
        std::filesystem::create_directories((folder.Path() / name).parent_path());
        folder.Write(name, content);
    }
    void WritePng(const std::string& name, int width, int height) {
        std::filesystem::create_directories((folder.Path() / name).parent_path());
        std::vector<std::uint8_t> pixels(size_t(width) * height * 4);
        // Byte i holds i * 7, cut to eight bits, so that a test can tell from one byte whether
        // pixels came through in order.
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = std::uint8_t(i * 7);
        ASSERT_TRUE(stbi_write_png((folder.Path() / name).c_str(), width, height, 4, pixels.data(),
                                   width * 4));
    }

    testing_support::FreshRuntime runtime;
    TempFolder folder;
};

TEST_F(ResourceFilesTest, ExtensionPicksTheLoader) {
    Write("FileData/table.csv", "a,b\n1,2\n");
    // The length is given because the content begins with a zero byte, which would otherwise end
    // the string at once.
    Write("FileData/bin.bytes", std::string("\x00\x01\xff", 3));
    Write("FileData/conf.json", "{\"x\": 1}");
    Write("FileData/note.txt", "hello");
    Write("skybox/def.mat",
          R"({"color": [1, 0.5, 0], "texture": "Texture/sky", "offset": [0.5, 0]})");
    // 16000 bytes at 8000 samples of 2 bytes per second make the one second expected below.
    Write("Audio/click.wav", Wav(8000, 1, 16, 16000));
    WritePng("Texture/Ui/Game/ball1.png", 3, 2);

    auto csv = Resources::Load<TextAsset>("FileData/table");
    ASSERT_TRUE(csv);
    EXPECT_EQ(csv->Text(), "a,b\n1,2\n");
    // An asset keeps the path it was asked for, without the extension.
    EXPECT_EQ(csv->Path(), "FileData/table");
    auto bytes = Resources::Load<TextAsset>("FileData/bin");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes->Bytes().begin(), bytes->Bytes().end()),
              (std::vector<std::uint8_t>{0, 1, 255}));
    EXPECT_TRUE(Resources::Load<TextAsset>("FileData/conf"));
    EXPECT_TRUE(Resources::Load<TextAsset>("FileData/note"));

    auto material = Resources::Load<Material>("skybox/def");
    ASSERT_TRUE(material);
    // Three numbers in the file give an alpha of 1.
    EXPECT_EQ(material->GetColor(), (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(material->TexturePath(), "Texture/sky");
    EXPECT_EQ(material->Offset(), glm::vec2(0.5f, 0));

    auto clip = Resources::Load<AudioClip>("Audio/click");
    ASSERT_TRUE(clip);
    EXPECT_DOUBLE_EQ(clip->Length(), 1.0);
    EXPECT_EQ(clip->Name(), "click");

    auto texture = Resources::Load<Texture>("Texture/Ui/Game/ball1");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);
    // 3 * 2 pixels of 4 bytes are 24, and byte 5 was written as 5 * 7 = 35.
    ASSERT_EQ(texture->Pixels().size(), 24u);
    EXPECT_EQ(texture->Pixels()[5], 35);

    // Untyped loads give the same cached objects; a typed load of another kind gives nothing.
    EXPECT_EQ(Resources::Load("Texture/Ui/Game/ball1"), texture);
    EXPECT_FALSE(Resources::Load<AudioClip>("Texture/Ui/Game/ball1"));
}

TEST_F(ResourceFilesTest, PathsAreExactAndStayUnderTheRoot) {
    Write("Texture/Ball.txt", "x");
    Write("outside.txt", "secret");
    LogCapture capture;
    // Wrong case, an extension, extra slashes, dots, a backslash and the empty path all find
    // nothing, although the files they hint at exist.
    for (const char* path :
         {"Texture/ball", "texture/Ball", "Texture/Ball.txt", "Texture/Ball/", "/Texture/Ball",
          "Texture//Ball", "Texture/../outside", "./outside", "", "Texture\\Ball"})
        EXPECT_FALSE(Resources::Load(path)) << path;
    // The exact names do load, so the refusals above come from the spelling and not from files
    // that are absent.
    EXPECT_TRUE(Resources::Load("Texture/Ball"));
    EXPECT_TRUE(Resources::Load("outside"));
    EXPECT_TRUE(capture.Lines().empty());  // missing is not an error
}

TEST_F(ResourceFilesTest, SameNameOfSeveralKindsLoadsByKindOrder) {
    Write("Mixed/thing.txt", "text");
    WritePng("Mixed/thing.png", 1, 1);
    // Without a type the picture comes before the text of the same name. Asking for a TextAsset
    // passes over the picture and still reaches the text.
    EXPECT_TRUE(std::dynamic_pointer_cast<Texture>(Resources::Load("Mixed/thing")));
    EXPECT_TRUE(Resources::Load<TextAsset>("Mixed/thing"));
}

TEST_F(ResourceFilesTest, CacheKeepsOneAssetPerFileUntilCleared) {
    Write("FileData/a.txt", "one");
    auto first = Resources::Load<TextAsset>("FileData/a");
    Write("FileData/a.txt", "two");
    // The file has changed on disk but the same object comes back: a cached asset is not compared
    // with its file until Clear.
    EXPECT_EQ(Resources::Load<TextAsset>("FileData/a"), first);
    Resources::Clear();
    auto second = Resources::Load<TextAsset>("FileData/a");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Text(), "two");
    EXPECT_EQ(first->Text(), "one");  // still valid for its holder
}

TEST_F(ResourceFilesTest, BrokenFilesLoadAsNullAndAreReportedOnceWithTheirName) {
    // The order matters: the errors are matched to these rows by index further down, and rows 4
    // and 5 are also checked for their details.
    const std::pair<const char*, std::string> cases[] = {
        {"Texture/bad.png", "not a PNG image"},
        {"Audio/bad.wav", "RIFF...."},
        {"Audio/short.ogg", "OggS"},
        {"skybox/bad.mat", "{\"color\": [1, 1]}"},
        {"skybox/typo.mat", "{\"colour\": [1, 1, 1]}"},
        {"skybox/text.mat", "{\"color\": "},
    };
    for (const auto& [file, content] : cases)
        Write(file, content);
    LogCapture capture;
    for (const auto& [file, content] : cases) {
        std::string path = std::filesystem::path(file).replace_extension().string();
        EXPECT_FALSE(Resources::Load(path)) << file;
        // The second load must give null again without another report, which is why one error per
        // file is expected after two loads each.
        EXPECT_FALSE(Resources::Load(path)) << file;
    }
    auto errors = capture.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), std::size(cases));
    for (size_t i = 0; i < errors.size(); ++i)
        EXPECT_NE(errors[i].find(cases[i].first), std::string::npos) << errors[i];
    EXPECT_NE(errors[4].find("/colour: unknown member"), std::string::npos) << errors[4];
    // The text is 10 characters long and ends where a value should begin, so the parser stops at
    // column 11.
    EXPECT_NE(errors[5].find("line 1, column 11"), std::string::npos) << errors[5];
}

// Encodes a picture in memory with each byte 0x80. The even content packs small, which the 2048 x
// 2048 case below needs to stay under the byte limit.
std::string PngBytes(int width, int height) {
    std::string png;
    std::vector<std::uint8_t> pixels(size_t(width) * height * 4, 0x80);
    stbi_write_png_to_func(
        [](void* out, void* data, int size) {
            // The writer passes back the pointer given to it, here the string, and the encoded
            // bytes are appended to that.
            static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
        },
        &png, width, height, 4, pixels.data(), width * 4);
    return png;
}

// The size in the header only: the decoder would learn that the data is missing after allocating.
std::string WithDeclaredSize(std::string png, std::uint32_t width, std::uint32_t height) {
    // In a PNG the width stands at byte 16 and the height at byte 20, both with the highest byte
    // first: 16000 is 0x3E80 and becomes 00 00 3E 80. Nothing else in the file changes.
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = char(width >> (24 - 8 * i));
        png[20 + i] = char(height >> (24 - 8 * i));
    }
    return png;
}

TEST(PictureLimitTest, PicturesOverThePixelOrByteLimitAreRefusedBeforeDecoding) {
    std::string sixPixels = PngBytes(3, 2);
    // Both limits are set to exactly what the 3 x 2 picture needs, so that it passes with nothing
    // to spare and one more pixel or byte is refused.
    testing_support::ScopedSettings settings(
        {{"picture_max_pixels", 6}, {"picture_max_bytes", sixPixels.size()}});
    struct Case {
        const char* name;
        std::string bytes;
        std::string error;  // empty: decoded
    };
    // The extra byte comes after a whole picture, so only the byte limit is broken in that row.
    // The last row has little data but declares far too many pixels, so the header alone must be
    // enough to refuse it.
    const Case cases[] = {
        {"at both limits", sixPixels, ""},
        {"one pixel over", PngBytes(7, 1),
         "picture of 7 x 1 pixels is over the limit of 6 pixels "
         "(setting picture_max_pixels)"},
        {"one byte over", sixPixels + '\0',
         "picture of " + std::to_string(sixPixels.size() + 1) + " bytes is over the limit of " +
             std::to_string(sixPixels.size()) + " bytes (setting picture_max_bytes)"},
        {"a header without a size", "P6", "not a PNG image"},
        {"a header declaring more", WithDeclaredSize(sixPixels, 16000, 16000),
         "picture of 16000 x 16000 pixels is over the limit of 6 pixels (setting "
         "picture_max_pixels)"},
    };
    for (const Case& c : cases) {
        auto picture = Texture::Read("p", c.bytes);
        EXPECT_EQ(picture.Error(), c.error) << c.name;
        EXPECT_EQ(picture.Ok() && picture.Value() != nullptr, c.error.empty()) << c.name;
        // Opening puts off decoding but not these checks: it must give the same verdict and the
        // same words as reading.
        auto opened = Texture::Open("p", c.bytes);
        EXPECT_EQ(opened.Ok() && opened.Value() != nullptr, c.error.empty()) << c.name;
        EXPECT_EQ(opened.Error(), c.error) << c.name;
    }
}

// A picture opened from a resource file is decoded only when its pixels are first asked for,
// into the same pixels as one read at once.
// Calls check with the path and bytes of every shipped picture; there are some.
void ForEachShippedPicture(
    const std::function<void(const std::string& path, const std::string& bytes)>& check) {
    // Counted so that a wrong or empty folder fails the test; otherwise check would never run and
    // everything would seem fine.
    int shipped = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(testing_support::kShippedResources)) {
        if (entry.path().extension() != ".png") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        check(entry.path().string(), std::string((std::istreambuf_iterator<char>(in)), {}));
        ++shipped;
    }
    EXPECT_GT(shipped, 0);
}

TEST(PictureLimitTest, AnOpenedShippedPictureDecodesToWhatReadingItGives) {
    ForEachShippedPicture([](const std::string& path, const std::string& bytes) {
        auto readFile = Texture::Read(path, bytes);
        auto openFile = Texture::Open(path, bytes);
        // An ASSERT inside a lambda leaves only the lambda, so one bad picture is reported and the
        // remaining ones are still compared.
        ASSERT_TRUE(readFile.Ok() && openFile.Ok()) << path << readFile.Error() << openFile.Error();
        const auto& read = readFile.Value();
        const auto& opened = openFile.Value();
        EXPECT_EQ(opened->Width(), read->Width()) << path;
        EXPECT_EQ(opened->Height(), read->Height()) << path;
        // This is where the opened picture has to decode; its width and height above are also
        // available without that.
        EXPECT_EQ(opened->Pixels(), read->Pixels()) << path;
        EXPECT_EQ(opened->EncodePng(), read->EncodePng()) << path;
    });
}

// Data cut short behind a whole header: reading refuses it at once; opening finds out when the
// pixels are asked for, logs that once with the picture's name and gives none.
TEST(PictureLimitTest, AnOpenedPictureWhoseDataDoesNotDecodeHasNoPixels) {
    const std::string png = PngBytes(4, 4);
    // The signature and the header chunk take 33 bytes, so 40 keeps the size whole and ends inside
    // the start of the next chunk, before any pixel data.
    const std::string cut = png.substr(0, 40);
    auto read = Texture::Read("cut", cut);
    EXPECT_FALSE(read.Ok());
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // the message begins with the text.
    EXPECT_EQ(read.Error().rfind("cannot decode the PNG image: ", 0), 0u) << read.Error();
    auto openFile = Texture::Open("Texture/cut", cut);
    ASSERT_TRUE(openFile.Ok()) << openFile.Error();
    const auto& opened = openFile.Value();
    EXPECT_EQ(opened->Width(), 4);
    // Starts after the opening, so what it catches comes from asking for pixels. Two calls to
    // Pixels and one to EncodePng follow, and together they may log only one error.
    LogCapture capture;
    EXPECT_TRUE(opened->Pixels().empty());
    EXPECT_TRUE(opened->Pixels().empty());
    EXPECT_FALSE(opened->EncodePng());
    auto errors = capture.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Texture/cut"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("cannot decode the PNG image"), std::string::npos) << errors[0];
}

TEST(PictureLimitTest, TheDefaultLimitsTakeEveryShippedPictureAndRefuseAHugeOne) {
    // An empty settings object, so that the built-in limits apply and not values from elsewhere.
    testing_support::ScopedSettings settings(nlohmann::json::object());
    ForEachShippedPicture([](const std::string& path, const std::string& bytes) {
        auto picture = Texture::Read(path, bytes);
        EXPECT_TRUE(picture.Ok()) << path << picture.Error();
    });
    // 2049 * 2048 = 4196352 is one column more than the limit of 2048 * 2048 = 4194304. The
    // picture after it sits exactly on that limit and must pass.
    auto huge = Texture::Read("huge", WithDeclaredSize(PngBytes(1, 1), 2049, 2048));
    EXPECT_FALSE(huge.Ok());
    EXPECT_EQ(huge.Error(),
              "picture of 2049 x 2048 pixels is over the limit of 4194304 pixels (setting "
              "picture_max_pixels)");
    auto edge = Texture::Read("edge", PngBytes(2048, 2048));
    EXPECT_TRUE(edge.Ok()) << edge.Error();
    // 8 << 20 is 8388608, and one byte goes on top. The bytes are no PNG at all, yet the message
    // is about the size, so the size is checked before the format.
    auto big = Texture::Read("big", std::string((8 << 20) + 1, 'x'));
    EXPECT_FALSE(big.Ok());
    EXPECT_EQ(big.Error(),
              "picture of 8388609 bytes is over the limit of 8388608 bytes (setting "
              "picture_max_bytes)");
}

TEST_F(ResourceFilesTest, APictureDeclaringAHugeSizeIsRefusedWithItsNameAndTheLimit) {
    // The same refusal through the resource loader: the caller gets only null, so the log has to
    // carry both the name and the setting.
    Write("Texture/huge.png", WithDeclaredSize(PngBytes(1, 1), 16000, 16000));
    LogCapture capture;
    EXPECT_FALSE(Resources::Load("Texture/huge"));
    auto errors = capture.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Texture/huge"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("picture_max_pixels"), std::string::npos) << errors[0];
}

TEST(SoundLengthTest, WavLengthComesFromTheByteRateAndTheDataPresent) {
    struct Case {
        const char* name;
        std::string bytes;
        double seconds;
    };
    // Seconds are data bytes divided by the byte rate: 44100 / 88200 = 0.5 for the first row. A
    // chunk of odd length is followed by a padding byte, which has to be skipped to find the data.
    // In the last row only the 2000 bytes present count, so 2000 / 8000 = 0.25.
    const Case cases[] = {
        {"mono 16-bit", Wav(44100, 1, 16, 44100), 0.5},
        {"stereo 16-bit", Wav(22050, 2, 16, 22050 * 4 * 3), 3.0},
        {"odd chunk before data", Wav(8000, 1, 8, 4000, "LIST" + Le(3, 4) + "abc" + '\0'), 0.5},
        {"header says more than is there", Wav(8000, 1, 8, 2000, "", 0xffffffff), 0.25},
    };
    for (const Case& c : cases) {
        auto length = WavLength(c.bytes);
        ASSERT_TRUE(length.Ok()) << c.name << ": " << length.Error();
        EXPECT_DOUBLE_EQ(length.Value(), c.seconds) << c.name;
    }
    std::string noData = Wav(8000, 1, 8, 0);
    // With no samples the data chunk is just its name and size, 8 bytes. Cutting them off leaves a
    // file that ends after the format chunk.
    noData.resize(noData.size() - 8);
    // The last of these has a rate of 0 and so a byte rate of 0, by which a length cannot be
    // divided; it must come back as an error.
    for (const std::string& bad :
         {std::string("RIFF"), std::string(64, 'x'), noData, Wav(0, 1, 8, 100)}) {
        auto length = WavLength(bad);
        EXPECT_FALSE(length.Ok());
        EXPECT_FALSE(length.Error().empty());
    }
}

TEST(SoundLengthTest, OggLengthComesFromTheLastPagePosition) {
    // Turns a failure into -1, which no expected length equals, so each check fits on one line.
    auto seconds = [](const std::string& bytes) {
        auto length = OggLength(bytes);
        return length.Ok() ? length.Value() : -1;
    };
    EXPECT_DOUBLE_EQ(seconds(VorbisOgg(22050, 44100)), 2.0);
    // 48312 less the 312 samples to skip is 48000, one second at the fixed Opus rate.
    EXPECT_DOUBLE_EQ(seconds(OpusOgg(312, 48000 + 312)), 1.0);
    // A trailing page of another stream does not count.
    EXPECT_DOUBLE_EQ(seconds(VorbisOgg(1000, 3000) + OggPage(999999, 8, "x")), 3.0);
    // A bare page mark, a whole page whose content names no known codec, and bytes without any
    // page: each must give an error with a text.
    for (const std::string& bad :
         {std::string("OggS"), OggPage(0, 1, "not a codec header"), std::string(100, '\0')}) {
        auto length = OggLength(bad);
        EXPECT_FALSE(length.Ok());
        EXPECT_FALSE(length.Error().empty());
    }
}

}  // namespace
