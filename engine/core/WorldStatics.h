#pragma once
// Process-wide fields that belong to the world whose components set them: a component's published
// instance (`Sound::instance`, a singleton's), an event its components listen on. Each registers
// itself once, so that a second world (a replay watched from the game) can run on fields of its
// own and the first world finds its own again when it runs.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class WorldStatics {
public:
    // The values of every registered field for one world; a new set holds the fields' defaults.
    class Set {
    public:
        Set() = default;
        Set(const Set&) = delete;
        Set& operator=(const Set&) = delete;

    private:
        friend class WorldStatics;
        std::vector<std::shared_ptr<void>> values_;
    };

    // Registers `field` (a static of the program, living as long as it): call once per field, from
    // a static initialiser or a function-local static. Returns true, for `const bool x = ...`.
    template <class T>
    static bool Register(T& field) {
        Add(
            &field, [] { return std::shared_ptr<void>(std::make_shared<T>()); },
            [](void* f, void* v) {
                using std::swap;
                swap(*static_cast<T*>(f), *static_cast<T*>(v));
            });
        return true;
    }

    // Swaps every registered field with the set's value: the set's world's fields go in, the
    // fields as they were go into the set. Swapping again puts everything back.
    static void Exchange(Set& set);
    static std::size_t count();

private:
    using Make = std::shared_ptr<void> (*)();
    using Swap = void (*)(void* field, void* value);
    static void Add(void* field, Make make, Swap swap);
};

// While it lives, the fields are `set`'s (the set holds the others'); they go back as it ends.
class WorldStaticsScope {
public:
    explicit WorldStaticsScope(WorldStatics::Set& set) : set_(set) { WorldStatics::Exchange(set_); }
    ~WorldStaticsScope() { WorldStatics::Exchange(set_); }
    WorldStaticsScope(const WorldStaticsScope&) = delete;
    WorldStaticsScope& operator=(const WorldStaticsScope&) = delete;

private:
    WorldStatics::Set& set_;
};

}  // namespace engine
