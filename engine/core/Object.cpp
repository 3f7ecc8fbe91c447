/*
 * Gives each object a fresh id and a handle shared with its Refs, and empties that handle when the
 * object dies.
 */
#include "engine/core/Object.h"

#include <cassert>

namespace engine {

namespace detail {
void Retain(Handle* h) {
    if (h) ++h->refs;
}
void Release(Handle* h) {
    if (h && --h->refs == 0) delete h;
}
Handle* HandleOf(const Object* o) { return o->handle_; }
}  // namespace detail

namespace {
std::int64_t g_nextId = 1;
}

Object::Object() : id_(g_nextId++), handle_(new detail::Handle{this, 1}) {}

Object::Object(const Object& other) : name_(other.name_), id_(g_nextId++), handle_(new detail::Handle{this, 1}) {}

Object::~Object() { ReleaseHandle(); }

void Object::ReleaseHandle() {
    if (!handle_) return;
    // Cleared before the release, because remaining Refs keep the handle alive and read its
    // target.
    handle_->target = nullptr;
    detail::Release(handle_);
    handle_ = nullptr;
}

}  // namespace engine
