#pragma once
// Spins its object about its own axes: rotation x speed degrees per second of game time.
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

class AutoRotate : public engine::MonoBehaviour {
public:
    // Scene-set.
    engine::Vector3 rotation;  // degrees per second about each local axis
    float speed = 0;
    bool rotate = false;

    AutoRotate() = default;
    AutoRotate(const AutoRotate& other)
        : engine::MonoBehaviour(other), rotation(other.rotation), speed(other.speed), rotate(other.rotate) {}

protected:
    void Update() override;

private:
    static const bool registered_;
};
