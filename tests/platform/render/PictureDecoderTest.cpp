/*
 * Checks that pictures received as bytes become small bitmaps and textures without holding up the
 * frames. The first tests call the decoding function directly, with PNGs and JPEGs of known
 * content, and look at sizes, colours, refusals and the time taken. The later ones go through the
 * engine's decoder, which works beside the frames: a test asks, lets the workers finish, runs a
 * frame and then looks at the collected answers. Several checks are limits in milliseconds, so
 * their outcome also depends on the machine's speed.
 */
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <fmt/core.h>

// Needs <cstdio> before it.
#include <jpeglib.h>

#include "hostile-server/HostilePictures.h"
#include "platform/render/PictureDecoder.h"
#include "platform/render/Texture.h"
#include "support/EngineTest.h"
#include "support/Screenshot.h"
#include "support/TestVideo.h"

using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr Pixel RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255}, CLEAR{};
// The stop flag that decodePicture takes; it never becomes true, so the direct calls run to their
// end.
const std::atomic<bool> GO_ON = false;

/// Red on the left, blue on the right.
std::string halves(int width, int height, Pixel left = RED, Pixel right = BLUE) {
    Bitmap bitmap(width, height, right);
    for (int y = 0; y < height; ++y) std::fill_n(&bitmap.at(0, y), width / 2, left);
    return bitmap.toPng();
}

/// A picture of the size that servers send at their worst; made once, since it takes a while.
const std::string& hugePng() {
    static const std::string bytes = halves(4096, 4096);
    return bytes;
}

/// The same bytes with another size in the header: nothing else changes, so decoding them would fail.
std::string declaring(std::string png, uint32_t width, uint32_t height) {
    for (int byte = 0; byte < 4; ++byte) {
        // A PNG starts with 8 bytes of signature, then the header chunk's length and type of 4
        // bytes each, so the width is at 16 and the height at 20, both with the highest byte
        // first.
        png[16 + byte] = static_cast<char>(width >> (24 - 8 * byte));
        png[20 + byte] = static_cast<char>(height >> (24 - 8 * byte));
    }
    return png;
}

glm::ivec2 sizeOf(const Bitmap& bitmap) {
    return {bitmap.width, bitmap.height};
}

/// An area of flat colour in a test picture, and the cyan, magenta, yellow and black ink that print it.
struct Area {
    Pixel color;
    // 0 is no ink and 255 full ink. A channel is what its ink and the black leave: for the orange,
    // red is 255 - 85 = 170, green is (255 - 128) * 170 / 255, about 85, and blue is 0.
    std::array<uint8_t, 4> inks;
};
// libjpeg by default keeps the colour parts at half resolution, so that their blocks cover 16
// pixels. Areas of that size fill whole blocks, and no colour leaks into its neighbour.
constexpr int AREA_SIDE = 16;
constexpr Area AREAS[] = {
    {RED, {0, 255, 255, 0}},
    {GREEN, {255, 0, 255, 0}},
    {BLUE, {255, 255, 0, 0}},
    {{255, 255, 255, 255}, {0, 0, 0, 0}},
    {{0, 0, 0, 255}, {0, 0, 0, 255}},
    {{128, 128, 128, 255}, {0, 0, 0, 127}},
    {{170, 85, 0, 255}, {0, 128, 255, 85}},  // a dark orange, of all four inks
};

uint8_t greyOf(Pixel color) {
    // The weights add up to 1000 and the 500 rounds to the nearest: red gives (76245 + 500) / 1000
    // = 76.
    return static_cast<uint8_t>((299 * color.r + 587 * color.g + 114 * color.b + 500) / 1000);
}

/// The areas side by side in a JPEG file that keeps `kept`; grey keeps the grey of each. A `marked` file
/// bears the marker that photo tools write, and then stores its inks inverted, as they do.
std::string jpegOfAreas(J_COLOR_SPACE kept, bool marked) {
    jpeg_compress_struct file{};
    jpeg_error_mgr errors{};
    // The error handler has to be in place before the create call, which may already report
    // through it.
    file.err = jpeg_std_error(&errors);
    jpeg_create_compress(&file);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&file, &bytes, &size);
    file.image_width = AREA_SIDE * std::size(AREAS);
    file.image_height = AREA_SIDE;
    const bool inks = kept == JCS_CMYK || kept == JCS_YCCK;
    file.input_components = kept == JCS_GRAYSCALE ? 1 : inks ? 4 : 3;
    file.in_color_space = kept == JCS_GRAYSCALE ? JCS_GRAYSCALE : inks ? JCS_CMYK : JCS_RGB;
    // The defaults depend on the input colour space, so that is set first; the next call then
    // replaces the kept space that the defaults chose.
    jpeg_set_defaults(&file);
    jpeg_set_colorspace(&file, kept);
    // Comes after jpeg_set_colorspace, which sets this flag itself according to the space and
    // would undo the choice.
    file.write_Adobe_marker = marked;
    jpeg_set_quality(&file, 95, TRUE);
    jpeg_start_compress(&file, TRUE);
    std::vector<uint8_t> row;
    for (const Area& area : AREAS) {
        for (int x = 0; x < AREA_SIDE; ++x) {
            if (kept == JCS_GRAYSCALE) {
                row.push_back(greyOf(area.color));
            } else if (inks) {
                for (const uint8_t ink : area.inks) row.push_back(marked ? 255 - ink : ink);
            } else {
                row.insert(row.end(), {area.color.r, area.color.g, area.color.b});
            }
        }
    }
    for (int y = 0; y < AREA_SIDE; ++y) {
        JSAMPROW from = row.data();
        jpeg_write_scanlines(&file, &from, 1);
    }
    // bytes and size are final only after this call, since the library may move to a larger buffer
    // while it writes. The buffer belongs to the caller and outlives the compressor, so it is
    // copied and then freed here.
    jpeg_finish_compress(&file);
    jpeg_destroy_compress(&file);
    std::string result(reinterpret_cast<const char*>(bytes), size);
    std::free(bytes);
    return result;
}

double millisecondsOf(const std::function<void()>& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

TEST(PictureDecodingTest, APictureShrinksToItsFitAndEachPixelIsTheMeanOfWhatItCovers) {
    // The second part of the fit, when false, lets the picture lose its proportions. Otherwise 300
    // x 200 in 100 x 100 gives a height of 200 / 3 = 66.7, rounded to 67. A small picture isn't
    // enlarged, and no side falls below 1.
    const struct {
        std::string bytes;
        PictureFit fit;
        glm::ivec2 size;
    } cases[] = {
        {halves(300, 200), {{3, 2}, false}, {3, 2}},
        {halves(300, 200), {{100, 100}}, {100, 67}},
        {halves(300, 200), {{100, 100}, false}, {100, 100}},
        {halves(300, 200), {{1000, 1000}}, {300, 200}},
        {halves(300, 200), {{0, 0}}, {1, 1}},
        {testPhoto(), {{16, 16}}, {16, 12}},  // at a quarter, straight from the file
        {testPhoto(), {{20, 20}}, {20, 15}},  // at three eighths, then shrunk
        {testPhoto(), {{100, 100}}, {64, 48}},
    };
    for (const auto& each : cases) {
        const DecodedPicture decoded = decodePicture(each.bytes, each.fit, GO_ON);
        ASSERT_TRUE(decoded.bitmap) << decoded.problem;
        EXPECT_EQ(sizeOf(*decoded.bitmap), each.size) << each.size.x;
    }

    const Bitmap thirds = decodePicture(halves(300, 200), {{3, 2}, false}, GO_ON).bitmap.value();
    EXPECT_EQ(thirds.at(0, 1), RED);
    // The middle pixel covers columns 100 to 199 and the colours meet at 150, so each gives half
    // of 255, rounded up to 128.
    EXPECT_EQ(thirds.at(1, 0), (Pixel{128, 0, 128, 255}));
    EXPECT_EQ(thirds.at(2, 1), BLUE);
    const Bitmap photo = decodePicture(testPhoto(), {{20, 20}}, GO_ON).bitmap.value();
    EXPECT_THAT(photo.at(10, 1), Shows(BLUE));
    EXPECT_THAT(photo.at(10, 13), Shows(RED));
    // Were colours averaged without their alpha, the clear half would darken the green one.
    EXPECT_EQ(decodePicture(halves(64, 64, CLEAR, GREEN), {{1, 1}}, GO_ON).bitmap.value().at(0, 0),
              (Pixel{0, 255, 0, 128}));
}

TEST(PictureDecodingTest, WhatIsNoSanePictureIsRefusedAndAHugeOneBeforeItIsDecoded) {
    std::string hugeJpeg = testPhoto();
    // After the two bytes of the frame marker come two of length and one of precision, so height
    // and width start at 5.
    hugeJpeg.replace(hugeJpeg.find("\xff\xc0") + 5, 4, "\xf0\xf0\xf0\xf0");  // 61680 x 61680
    const std::string small = halves(8, 8);
    // The number of pixels and the longest side are limited separately: 5000 x 4000 has too many
    // pixels though both sides are shorter than the 16384 accepted below, and 20000 x 10 is too
    // long though it has just 200,000. Cutting 20 bytes takes a PNG's closing chunk of 12 and part
    // of the one before.
    const struct {
        std::string bytes;
        const char* problem;
    } cases[] = {
        {declaring(small, 60000, 60000), "declares 60000 x 60000 pixels"},
        {declaring(small, 5000, 4000), "declares 5000 x 4000 pixels"},
        {declaring(small, 20000, 10), "declares 20000 x 10 pixels"},
        {declaring(small, 0x7fffffff, 1), "declares"},
        {hugeJpeg, "declares 61680 x 61680 pixels"},
        {small.substr(0, small.size() - 20), "damaged"},
        {testPhoto().substr(0, testPhoto().size() - 20), "damaged"},
        {"<html><body>Please sign in</body></html>", "not a PNG or JPEG"},
        {"", "not a PNG or JPEG"},
    };
    for (const auto& each : cases) {
        const DecodedPicture decoded = decodePicture(each.bytes, {{128, 128}}, GO_ON);
        EXPECT_FALSE(decoded.bitmap) << each.problem;
        EXPECT_THAT(decoded.problem, HasSubstr(each.problem)) << each.bytes.size();
    }
    // A long strip is no larger in all than the largest square.
    const DecodedPicture strip = decodePicture(halves(16384, 8), {{1024, 1024}}, GO_ON);
    ASSERT_TRUE(strip.bitmap) << strip.problem;
    // 8 rows shrunk 16 times would be half a row; one remains.
    EXPECT_EQ(sizeOf(*strip.bitmap), glm::ivec2(1024, 1));
}

/// Pictures that would cost seconds or gigabytes if what they declare were believed.
struct Hostile {
    const char* name;
    std::string bytes;
    bool shown;
};

// Built on first use and kept, since two tests go through the same list. The entries marked true
// must still decode, to green, and the others must be refused.
const std::vector<Hostile>& hostilePictures() {
    static const std::vector<Hostile> pictures = [] {
        std::vector<Hostile> made;
        for (const char* type : {"tEXt", "zTXt", "iCCP", "eXIf", "PLTE", "tRNS", "IDAT", "prVt"})
            made.push_back({type, hostile::declaringChunk(type, 64, 64 << 10), false});
        made.push_back({"texts", hostile::packedTexts(64, 0x00FF00, 100, 8 << 20), true});
        made.push_back(
            {"a stream beyond the rows", hostile::longStream(16, 0x00FF00, size_t{1} << 30), true});
        made.push_back({"an interlaced one", hostile::longStream(16, 0x00FF00, size_t{1} << 30, true), true});
        return made;
    }();
    return pictures;
}

TEST(PictureDecodingTest, APictureCostsItsRowsWhateverElseItDeclaresOrHolds) {
    for (const Hostile& each : hostilePictures()) {
        DecodedPicture decoded;
        const double taken = millisecondsOf([&] {
            decoded = decodePicture(each.bytes, {{128, 128}}, GO_ON);
        });
        // The limit holds for refusals as well as for pictures: neither may take time in
        // proportion to the sizes declared.
        EXPECT_LT(taken, 100) << each.name;
        ASSERT_EQ(decoded.bitmap.has_value(), each.shown) << each.name << ": " << decoded.problem;
        if (each.shown) {
            EXPECT_EQ(decoded.bitmap->at(0, 0), GREEN) << each.name;
        } else {
            EXPECT_THAT(decoded.problem, HasSubstr("a damaged picture: ")) << each.name;
        }
    }
}

TEST(PictureDecodingTest, AChangedByteInAnyPixelChunkIsRefusedAndTheSoundPictureShowsAsBefore) {
    const struct {
        const char* kind;
        bool palette, interlaced;
    } kinds[] = {{"plain", false, false},
                 {"palette", true, false},
                 {"interlaced", false, true},
                 {"interlaced palette", true, true}};
    for (const auto& each : kinds) {
        for (const int chunks : {1, 3, 50}) {
            const std::string sound = hostile::storedPng(24, 16, each.palette, each.interlaced, chunks);
            const std::string name = fmt::format("{}, chunks: {}", each.kind, chunks);
            // A decoder that reads to the end of the file, checking all, tells what it should show.
            const DecodedPicture shown = decodePicture(sound, {{24, 16}}, GO_ON);
            ASSERT_TRUE(shown.bitmap) << name << ": " << shown.problem;
            // Decoding at the picture's own 24 x 16 averages nothing, so the pixels can be
            // compared exactly.
            EXPECT_EQ(shown.bitmap->pixels, Bitmap::fromPng(sound).value().pixels) << name;
            // The stream is stored, not packed, so only a checksum can tell.
            for (const int changed : {0, -1}) {
                const DecodedPicture damaged =
                    decodePicture(hostile::withChangedByte(sound, changed), {{24, 16}}, GO_ON);
                EXPECT_FALSE(damaged.bitmap) << name << ", chunk " << changed;
                // In chunks of a few bytes, the byte may be one of the stream's own, which tells as well.
                EXPECT_THAT(damaged.problem, HasSubstr("a damaged picture: ")) << name;
            }
        }
    }
}

TEST(PictureDecodingTest, AJpegShowsItsColoursWhateverColourSpaceItKeeps) {
    const struct {
        const char* kind;
        J_COLOR_SPACE kept;
        bool marked;
    } cases[] = {
        {"YCbCr", JCS_YCbCr, false},
        {"RGB", JCS_RGB, true},  // the marker as the library writes it, with no inks
        {"grey", JCS_GRAYSCALE, false},
        {"inverted CMYK", JCS_CMYK, true},
        {"YCCK", JCS_YCCK, true},
        {"plain CMYK", JCS_CMYK, false},
    };
    const int width = AREA_SIDE * static_cast<int>(std::size(AREAS));
    for (const auto& each : cases) {
        const std::string bytes = jpegOfAreas(each.kept, each.marked);
        // At full size, and at a quarter straight from the file.
        for (const int side : {AREA_SIDE, AREA_SIDE / 4}) {
            const DecodedPicture decoded = decodePicture(bytes, {{width * side / AREA_SIDE, side}}, GO_ON);
            ASSERT_TRUE(decoded.bitmap) << each.kind << ": " << decoded.problem;
            ASSERT_EQ(decoded.bitmap->height, side) << each.kind;
            for (size_t area = 0; area < std::size(AREAS); ++area) {
                // Samples the middle of each area, away from the edges that JPEG blurs: at side 4,
                // area 2 is read at x 10, y 2.
                const Pixel shown = decoded.bitmap->at(static_cast<int>(area) * side + side / 2, side / 2);
                const Pixel color = AREAS[area].color;
                const uint8_t grey = greyOf(color);
                EXPECT_THAT(shown, Shows(each.kept == JCS_GRAYSCALE ? Pixel{grey, grey, grey} : color))
                    << each.kind << ", area " << area << " at " << side;
                EXPECT_EQ(shown.a, 255) << each.kind;
            }
        }
    }
}

class PictureDecoderTest : public EngineTest {
protected:
    // The request that the decoder returns is dropped, which doesn't cancel it: the answer still
    // comes. A failed picture is answered too, with an empty asset.
    void decode(const Tracked& owner, std::string bytes, PictureFit fit = {{128, 128}}) {
        pictures().decode(owner, "a picture", std::move(bytes), fit,
                          [this](const Asset<Texture>& texture) { answers.push_back(texture); });
    }

    std::vector<Asset<Texture>> answers;
};

TEST_F(PictureDecoderTest, AHugePictureArrivesSmallWhileTheFramesGoOn) {
    // Made before the clock starts, so that building the picture isn't counted.
    const std::string& bytes = hugePng();
    double longest = 0;
    const double all = millisecondsOf([&] {
        decode(content(), bytes);
        while (answers.empty()) longest = std::max(longest, millisecondsOf([] { engine().frame(FRAME); }));
    });
    ASSERT_TRUE(answers[0]);
    EXPECT_EQ(answers[0]->size(), Vec2(128, 128));
    EXPECT_EQ(answers[0]->readPixels().at(0, 0), RED);
    EXPECT_EQ(answers[0]->readPixels().at(127, 127), BLUE);
    EXPECT_LT(longest, 30) << "of " << all << " ms in all";
    // If the decoding ran inside one frame, that frame would take nearly all of the time.
    EXPECT_GT(all, 2 * longest);
}

TEST_F(PictureDecoderTest, AnOwnerThatGoesAwayHearsNothingAndStopsTheWork) {
    Object& owner = Object::create("owner");
    // Twice as many as there are workers, so that some requests are being decoded and others still
    // wait in line when the owner goes.
    for (int count = 0; count < 2 * PictureDecoder::WORKERS; ++count) decode(owner, hugePng());
    runFrames();
    owner.destroy();
    // The owner's end alone drops the requests, before another frame runs.
    EXPECT_FALSE(pictures().busy());
    runFrames();
    EXPECT_LT(millisecondsOf([] { pictures().wait(); }), 30) << "the work goes on";
    runFrames(2);
    EXPECT_THAT(answers, IsEmpty());

    decode(content(), hugePng());
    runFrames();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));  // so that the decoding is under way
    EXPECT_LT(millisecondsOf([&] { restart(); }), 30) << "the engine's end waits for the picture";
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(PictureDecoderTest, QuittingLetsGoOfEveryPictureAtOnce) {
    for (const Hostile& each : hostilePictures()) {
        for (int count = 0; count < 2 * PictureDecoder::WORKERS; ++count) decode(content(), each.bytes);
        decode(content(), hugePng());
    }
    runFrames();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));  // so that the decoding is under way
    EXPECT_LT(millisecondsOf([&] { restart(); }), 100);
}

TEST_F(PictureDecoderTest, ACancelledRequestIsNotAnsweredAndTheRestAre) {
    PictureRequest first =
        pictures().decode(content(), "first", halves(8, 8), {{8, 8}},
                          [this](const Asset<Texture>& texture) { answers.push_back(texture); });
    decode(content(), "<html/>");
    decode(content(), halves(8, 8));
    EXPECT_TRUE(first.pending());
    first.cancel();
    EXPECT_FALSE(first.pending());
    pictures().wait();
    runFrames();
    // The two remaining requests are answered in the order they were made, the failed one with an
    // empty asset.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[0]);
    EXPECT_TRUE(answers[1]);
    EXPECT_THAT(logged, testing::Contains(HasSubstr("a picture: not a PNG or JPEG")));
}

TEST_F(PictureDecoderTest, APrintersJpegArrivesAsATexture) {
    decode(content(), jpegOfAreas(JCS_CMYK, true));
    pictures().wait();
    runFrames();
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(answers[0]);
    // The strip of 112 x 16 isn't enlarged to the fit of 128, so this is the middle of the first
    // area. Without undoing the inversion, its inks would read as full cyan and black, and it
    // would show as black.
    EXPECT_THAT(answers[0]->readPixels().at(AREA_SIDE / 2, AREA_SIDE / 2), Shows(RED));
    EXPECT_THAT(logged, testing::Not(testing::Contains(HasSubstr("a picture"))));
}

TEST_F(PictureDecoderTest, AFinishingStepRunsBesideTheFramesAndItsWordIsLogged) {
    const std::thread::id main = std::this_thread::get_id();
    std::thread::id finishedOn;
    // Called directly, as the fixture's decode() passes no finishing step. The references that the
    // step holds stay valid because the test waits for the workers before it returns.
    pictures().decode(
        content(), "an icon", halves(4, 4), {{4, 4}},
        [this](const Asset<Texture>& texture) { answers.push_back(texture); },
        [&](Bitmap& bitmap) {
            finishedOn = std::this_thread::get_id();
            bitmap = Bitmap(2, 2, GREEN);
            return std::string("kept, but not for long");
        });
    pictures().wait();
    runFrames();
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(answers[0]);
    // The step put a 2 x 2 bitmap in place of the 4 x 4 one, so the texture is made from what the
    // step leaves.
    EXPECT_EQ(answers[0]->size(), Vec2(2, 2));
    EXPECT_EQ(answers[0]->readPixels().at(1, 1), GREEN);
    EXPECT_NE(finishedOn, main);
    EXPECT_THAT(logged, testing::Contains(HasSubstr("an icon: kept, but not for long")));
}

}  // namespace
