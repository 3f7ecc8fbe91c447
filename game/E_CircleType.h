#pragma once
// The kind of a loose circle: what it does to the score and the chain when it reaches the tail.
namespace Zelvo::Wibblo {

enum class E_CircleType : int {
    add_double_scroe = 0,  // 2 points, joins as a segment
    add_scroe_length = 1,  // 1 point, joins as a segment (the default kind)
    add_scroe = 2,         // 1 point, used up
    remove_length = 3,     // 1 point, used up, halves a chain of 3 or more
};

}  // namespace Zelvo::Wibblo
