#pragma once
// What a field reader needs from the loader: references to other objects and shared assets.
#include <memory>
#include <typeindex>

namespace engine {

class DataValue;
class Object;

class LoadContext {
public:
    virtual ~LoadContext() = default;
    // The scene object or component a reference value names:
    //   {"ref": "<id in this file>"} or {"template": "<resource path>"}, either with
    //   "component": "<full type name>" to pick a component of that object.
    // nullptr (with an error in the log) when it names nothing.
    virtual Object* Resolve(const DataValue& value) = 0;
    // A shared asset by resource path (a text value), loaded through Resources.
    virtual std::shared_ptr<void> LoadAsset(std::type_index type, const DataValue& value) = 0;
};

}  // namespace engine
