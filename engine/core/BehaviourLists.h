#pragma once
// The world's behaviours in registration order: all of them, those not yet started, and one list
// per frame hook holding only the behaviours whose type has that hook, so that a frame never
// visits the others. An entry is null from its removal to the next Compact().
#include <array>
#include <cstdint>
#include <vector>

namespace engine {

class MonoBehaviour;

enum class BehaviourList : std::uint8_t { All, Unstarted, FixedUpdate, Update, LateUpdate, OnGUI };
inline constexpr std::size_t kBehaviourListCount = 6;

class BehaviourLists {
public:
    // A behaviour's places in the lists, -1 where it is not listed.
    using Slots = std::array<std::int32_t, kBehaviourListCount>;
    static constexpr Slots kUnlisted = [] {
        Slots none{};
        none.fill(-1);
        return none;
    }();

    const std::vector<MonoBehaviour*>& operator[](BehaviourList list) const { return lists_[Index(list)]; }
    // Joins All, Unstarted and the lists of the hooks its type has.
    void Add(MonoBehaviour& b);
    void Remove(MonoBehaviour& b, BehaviourList list);
    void RemoveEverywhere(MonoBehaviour& b);
    // Drops the null entries; slots follow their entries.
    void Compact();

private:
    static std::size_t Index(BehaviourList list) { return static_cast<std::size_t>(list); }
    bool Holds(const MonoBehaviour& b, std::size_t list) const;
    void Append(MonoBehaviour& b, std::size_t list);
    std::array<std::vector<MonoBehaviour*>, kBehaviourListCount> lists_;
    bool holes_ = false;
};

}  // namespace engine
