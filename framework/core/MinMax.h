#pragma once
// A float range read from scene data.

namespace VeyraEngine {

struct MinMax {
    float min = 0;
    float max = 0;
};

}  // namespace VeyraEngine
