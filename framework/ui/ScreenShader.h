#pragma once
// A full-screen pass of our renderer: draws a source picture into a destination picture, reading
// its inputs from a material. The renderer has no programmable stage, so a shader is a function.
#include <functional>
#include <string>

namespace engine {
class Texture2D;
}

namespace VeyraEngine {

class ShaderMaterial;

class ScreenShader {
public:
    using Pass = std::function<void(const ShaderMaterial& inputs, const engine::Texture2D& source,
                                    engine::Texture2D& destination)>;

    ScreenShader(std::string name, Pass pass) : mName(std::move(name)), mPass(std::move(pass)) {}

    const std::string& name() const { return mName; }
    void Run(const ShaderMaterial& inputs, const engine::Texture2D& source, engine::Texture2D& destination) const {
        if (mPass) mPass(inputs, source, destination);
    }

private:
    std::string mName;
    Pass mPass;
};

}  // namespace VeyraEngine
