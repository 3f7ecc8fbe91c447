#pragma once
// Base of the inspector marks: data the framework's editor reads to draw a field or a section.
// The engine has no inspector-attribute base yet; the marks carry data only.
namespace VeyraEngine::Attributes {

class InspectorAttribute {
public:
    virtual ~InspectorAttribute() = default;

protected:
    InspectorAttribute() = default;
};

}  // namespace VeyraEngine::Attributes
