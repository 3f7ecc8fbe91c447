#pragma once
// Base of scene objects and components: a name, an instance id and the handle that Refs share.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"

namespace engine {

class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    // A component answers with its scene object's name.
    virtual const std::string& name() const { return name_; }
    virtual void name(std::string n) { name_ = std::move(n); }
    std::int64_t GetInstanceID() const { return id_; }

protected:
    Object();
    // A copy is a new object: it gets its own id and handle, and keeps only the name.
    Object(const Object& other);
    // Called by the owner when the object dies; every Ref to it reads empty from then on.
    void ReleaseHandle();

private:
    friend detail::Handle* detail::HandleOf(const Object*);
    std::string name_;
    std::int64_t id_;
    detail::Handle* handle_;
};

}  // namespace engine
