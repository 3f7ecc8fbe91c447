#pragma once
// Pictures of a run: the last frame (--screenshot FILE.png) and every Nth frame
// (--screenshot-every N DIR, as DIR/frame_000120.png). They show the frame's draw list, whatever
// the backend, so a run without a renderer can still take them.
#include <string>

namespace engine {
class World;
}

namespace wibblo {

class Screenshots {
public:
    Screenshots(std::string lastFrameFile, long every, std::string folder);
    // Makes the folder for the series; false with the reason when it cannot be made.
    bool Prepare(std::string& error);
    // After each frame; false when a picture could not be written.
    bool AfterFrame(engine::World& world, long frame);
    // At the end of the run.
    bool Finish(engine::World& world);

    // Why the last picture that failed was not written.
    const std::string& error() const { return error_; }

    static std::string SeriesName(long frame);

private:
    bool Save(engine::World& world, const std::string& file);
    std::string last_;
    long every_;
    std::string folder_;
    std::string error_;
};

}  // namespace wibblo
