// Pictures refused by the size their header claims, before any of it is decoded.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "RenderFixture.h"
#include "engine/data/Resources.h"
#include "engine/render/PictureLimits.h"

namespace {

// Computes CRC-32 one bit at a time, low bit first, which is the checksum PNG puts on each chunk.
// The term 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so it applies
// the polynomial without a branch.
std::uint32_t Crc32(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : bytes) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// PNG stores integers with the most significant byte first. Each cast keeps the low eight bits of
// its shift: 4096 becomes 00 00 10 00.
std::string BigEndian(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

// The length counts the data alone, while the checksum covers type and data but not the length.
// With empty data the chunk still takes 12 bytes.
std::string Chunk(const std::string& type, const std::string& data) {
    return BigEndian(static_cast<std::uint32_t>(data.size())) + type + data + BigEndian(Crc32(type + data));
}

// A well-formed PNG, checksums and all, that claims `width` x `height` and holds almost nothing.
std::string ClaimingPng(std::uint32_t width, std::uint32_t height) {
    // The explicit length keeps the zero bytes, at which a plain literal would end. With two
    // four-byte sizes this makes the 13 bytes an IHDR needs.
    const std::string header = BigEndian(width) + BigEndian(height) + std::string("\x08\x06\x00\x00\x00", 5);
    const std::string emptyStream("\x78\x9c\x03\x00\x00\x00\x00\x01", 8);
    return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + Chunk("IDAT", emptyStream) + Chunk("IEND", "");
}

TEST(PictureLimits, SizesPastEitherCapAreRefused) {
    struct Case {
        std::uint32_t width, height;
        bool accepted;
        const char* says;
    };
    // The two caps are separate: 4097 x 4096 has short enough sides but needs 16 KB more than 64
    // MB, while 8193 x 1 needs only about 32 KB and fails on its width.
    const Case cases[] = {
        {4096, 4096, true, ""},  // exactly 64 MB as RGBA
        {8192, 2048, true, ""},
        {4097, 4096, false, "MB decoded, more than the 64 MB accepted"},
        {8192, 8192, false, "256 MB decoded"},
        {8193, 1, false, "8193 x 1 pixels, more than the 8192 x 8192 accepted"},
        {60000, 60000, false, "60000 x 60000 pixels"},
        {0, 10, false, "0 x 10 pixels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const auto size = engine::ReadPngSize(ClaimingPng(c.width, c.height));
        // Reading the size succeeds even for the refused cases; judging it is left to
        // PictureSizeRefusal, whose empty result means accepted.
        ASSERT_TRUE(size);
        EXPECT_EQ(size->width, c.width);
        EXPECT_EQ(size->height, c.height);
        const auto refused = engine::PictureSizeRefusal(*size);
        EXPECT_EQ(!refused, c.accepted);
        if (refused) {
            EXPECT_NE(refused->find(c.says), std::string::npos) << *refused;
        }
    }
    // The cut at 20 bytes falls just after the width, so the height is missing. The last case
    // keeps a whole header and spoils only the first six signature bytes.
    for (const std::string& notPng : {std::string(), std::string("not a picture"), ClaimingPng(1, 1).substr(0, 20),
                                      "GIF89a" + ClaimingPng(1, 1).substr(6)})
        EXPECT_FALSE(engine::ReadPngSize(notPng));
}

class PictureLimitsTest : public render_test::RenderTest {};

TEST_F(PictureLimitsTest, ASmallFileClaimingAHugePictureFailsAtOnceNamingTheFile) {
    const std::string png = ClaimingPng(60000, 60000);
    // The file is 65 bytes whatever size it claims: 8 of signature, then chunks of 25, 20 and 12.
    ASSERT_LE(png.size(), 100u);
    render_test::WriteFile(assets / "sprites/huge.png", png);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(engine::Resources::Load<engine::Sprite>("sprites/huge"), nullptr);
    // At four bytes a pixel the claimed picture would fill 14.4 GB, so a quick return shows that
    // no decoding was tried.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_TRUE(
        tw->log().Contains("sprites/huge.png: the picture claims 60000 x 60000 pixels", engine::LogLevel::Error));
    // Within the caps the same file is handed to the decoder, which finds no pixels in it.
    render_test::WriteFile(assets / "sprites/small.png", ClaimingPng(2, 2));
    EXPECT_EQ(engine::Resources::Load<engine::Sprite>("sprites/small"), nullptr);
    EXPECT_FALSE(tw->log().Contains("sprites/small.png: the picture claims"));
    // The failed decode must still name its file, though not with the message about size.
    EXPECT_TRUE(tw->log().Contains("sprites/small.png: "));
}

}  // namespace
