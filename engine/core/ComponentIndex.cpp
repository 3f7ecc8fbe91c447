/*
 * Files components under their exact type and matches those types against the types looked up. Set
 * adds and removes members, and QueryFor makes a look-up on its first use. Both rely on Classify,
 * whose per-type cursor lets each pair of exact type and look-up be tested only once.
 */
#include "engine/core/ComponentIndex.h"

#include "engine/core/GameObject.h"

namespace engine {

std::size_t ComponentIndex::NextQueryTypeId() {
    static std::size_t next = 0;
    return next++;
}

bool ComponentIndex::Before(const Component& a, const Component& b) {
    // Object order decides first: a component with order 9 on object 3 comes before one with order
    // 6 on object 5.
    const std::uint64_t objectA = a.gameObject_->order_, objectB = b.gameObject_->order_;
    return objectA != objectB ? objectA < objectB : a.order_ < b.order_;
}

void ComponentIndex::Set(Component& c, bool listed) {
    if (listed == (c.indexSlot_ >= 0)) return;
    const std::uint32_t exactId = c.exactType();
    if (exact_.size() <= exactId) exact_.resize(exactId + 1);
    ExactType& type = exact_[exactId];
    if (listed) {
        if (type.classified < queries_.size()) Classify(type, exactId, c);
        c.indexSlot_ = static_cast<std::int32_t>(type.members.size());
        type.members.push_back(&c);
    } else {
        // The last member fills the gap, so removal takes constant time but reorders the list:
        // removing a from [a, b, c] leaves [c, b], with c now in slot 0. The -1 is written last
        // because c may itself be the last member.
        Component* last = type.members.back();
        type.members[static_cast<std::size_t>(c.indexSlot_)] = last;
        last->indexSlot_ = c.indexSlot_;
        type.members.pop_back();
        c.indexSlot_ = -1;
    }
}

void ComponentIndex::Classify(ExactType& type, std::uint32_t exactId, const Component& sample) {
    for (; type.classified < queries_.size(); ++type.classified) {
        Query& q = queries_[type.classified];
        if (q.matches(sample)) q.exactTypes.push_back(exactId);
    }
}

std::size_t ComponentIndex::QueryFor(std::size_t typeId, Matcher matches) {
    if (queryOf_.size() <= typeId) queryOf_.resize(typeId + 1, -1);
    if (queryOf_[typeId] >= 0) return static_cast<std::size_t>(queryOf_[typeId]);
    // A type looked up for the first time: check every exact type that has members now; the others
    // are checked when they next get one.
    queryOf_[typeId] = static_cast<std::int32_t>(queries_.size());
    queries_.push_back({matches, {}});
    for (std::uint32_t id = 0; id < exact_.size(); ++id)
        if (!exact_[id].members.empty()) Classify(exact_[id], id, *exact_[id].members.front());
    return queries_.size() - 1;
}

}  // namespace engine
