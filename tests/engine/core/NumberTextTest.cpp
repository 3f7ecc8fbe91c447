// NumberText: numbers written in their shortest digits, positional, and read back exactly.
#include "engine/core/NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

TEST(NumberText, ShortestDigitsInPositionalForm) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {10.0f, "10"},       {2.5f, "2.5"},
        {0.1f, "0.1"},       {100000.0f, "100000"},
        {1e7f, "10000000"},  {0.0001f, "0.0001"},
        {-0.35f, "-0.35"},   {123.456f, "123.456"},
        {0.0f, "0"},         {-0.0f, "-0"},
        {1e-6f, "0.000001"}, {16777216.0f, "16777216"},
        {0.3f, "0.3"},       {1.0f / 3.0f, "0.33333334"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::NumberText(c.value), c.text) << c.text;
    EXPECT_EQ(engine::NumberText(0.1), "0.1");
    // The double 1e21 is written out as a 1 and 21 zeros, 22 characters, where a general number
    // format would switch to an exponent.
    EXPECT_EQ(engine::NumberText(1e21), "1000000000000000000000");
    EXPECT_EQ(engine::NumberText(-12345LL), "-12345");
    EXPECT_EQ(engine::NumberText(std::numeric_limits<float>::infinity()), "inf");
    EXPECT_EQ(engine::NumberText(std::nanf("")), "nan");
}

TEST(NumberText, EveryFloatReadsBack) {
    // A sweep across magnitudes: the text always parses to the same bits.
    for (float v = FLT_MIN; v < FLT_MAX / 3; v *= 2.7182817f) {
        // nextafter gives the neighbour one step nearer zero; at v = FLT_MIN that is the largest
        // subnormal, so values below the normal range are touched too. The loop bound of FLT_MAX /
        // 3 keeps v finite, since one more factor of about 2.72 from there still fits.
        for (float s : {v, -v, std::nextafter(v, 0.0f)}) {
            const std::string text = engine::NumberText(s);
            // strtof rounds straight to float; parsing to double first could round twice.
            EXPECT_EQ(std::strtof(text.c_str(), nullptr), s) << text;
            EXPECT_EQ(text.find('e'), std::string::npos) << text;
        }
    }
}

}  // namespace
