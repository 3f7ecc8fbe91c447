/*
 * Gives each ease curve a number that Easing.cpp turns into a base function and a shape by
 * arithmetic, so the values are part of the calculation.
 */
#pragma once
// The ease curves: Linear, Custom, then ten families in blocks of In, Out, InOut, OutIn.
#include <cstdint>

namespace VeyraEngine::Interpolations {

// From 2 on, (value - 2) / 4 is the family and the remainder the shape: CubicInOut is 8, so family
// 1, shape 2.
enum class EaseTypes : std::uint8_t {
    Linear = 0,
    Custom = 1,
    QuadIn = 2,
    QuadOut = 3,
    QuadInOut = 4,
    QuadOutIn = 5,
    CubicIn = 6,
    CubicOut = 7,
    CubicInOut = 8,
    CubicOutIn = 9,
    QuartIn = 10,
    QuartOut = 11,
    QuartInOut = 12,
    QuartOutIn = 13,
    QuintIn = 14,
    QuintOut = 15,
    QuintInOut = 16,
    QuintOutIn = 17,
    SineIn = 18,
    SineOut = 19,
    SineInOut = 20,
    SineOutIn = 21,
    ExpoIn = 22,
    ExpoOut = 23,
    ExpoInOut = 24,
    ExpoOutIn = 25,
    CircIn = 26,
    CircOut = 27,
    CircInOut = 28,
    CircOutIn = 29,
    ElasticIn = 30,
    ElasticOut = 31,
    ElasticInOut = 32,
    ElasticOutIn = 33,
    BackIn = 34,
    BackOut = 35,
    BackInOut = 36,
    BackOutIn = 37,
    BounceIn = 38,
    BounceOut = 39,
    BounceInOut = 40,
    BounceOutIn = 41,
};

}  // namespace VeyraEngine::Interpolations
