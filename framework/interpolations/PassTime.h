#pragma once
// A pass's progress without a division per frame: the timer times the duration's reciprocal,
// kept as a double from the start of the run. That product rounds to the same float as
// timer / duration in float: a float quotient is never closer to a rounding boundary than about
// 2^-49 of itself, and the double product is within 2^-52 of the true quotient. So a run eases
// through the same values as it would by dividing, bit for bit, on every platform (the tests
// check it against the division). Only a quotient below float's normal range (a timer some
// 2^126 times shorter than its duration) could differ, in its last bit.
namespace VeyraEngine::Interpolations {

inline double InverseDuration(float duration) { return 1.0 / static_cast<double>(duration); }

inline float PassProgress(float timer, double inverseDuration) {
    return static_cast<float>(static_cast<double>(timer) * inverseDuration);
}

}  // namespace VeyraEngine::Interpolations
