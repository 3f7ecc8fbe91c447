#pragma once
// The camera the world is drawn through: orthographic, centred on its object's position, showing
// 2 × orthographicSize world units of height and aspect × that of width. Screen points are pixels
// with y growing upwards (pixel 0 at the bottom), as touches and the mouse report them.
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/CameraView.h"

namespace engine {

class Camera : public Behaviour {
public:
    // The first enabled camera (in scene order) tagged "MainCamera", else the first enabled
    // camera; nullptr when the current world has none. Valid within the calling function.
    static Camera* main();

    bool orthographic() const { return orthographic_; }
    // Only orthographic drawing exists; the flag is kept for the scripts that read it.
    void orthographic(bool on) { orthographic_ = on; }
    float orthographicSize() const { return orthographicSize_; }
    void orthographicSize(float size) { orthographicSize_ = size; }
    Color backgroundColor() const { return backgroundColor_; }
    void backgroundColor(Color c) { backgroundColor_ = c; }
    // Screen width / height.
    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    // z of a screen point is the distance in front of the camera; the world point keeps it.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    CameraView view() const;

protected:
    void OnEnableInternal() override;
    void OnDisableInternal() override;

private:
    static const bool registered_;
    bool orthographic_ = true;
    float orthographicSize_ = 5;
    Color backgroundColor_{0.192f, 0.302f, 0.475f, 1};
};

}  // namespace engine
