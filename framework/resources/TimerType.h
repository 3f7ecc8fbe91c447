#pragma once
// What a timer's label shows.
namespace VeyraEngine {

enum class TimerType : int {
    Timer = 0,        // whole seconds
    ProgressBar = 1,  // a percentage
};

}  // namespace VeyraEngine
