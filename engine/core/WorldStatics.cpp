#include "engine/core/WorldStatics.h"

namespace engine {

namespace {
struct Field {
    void* field;
    std::shared_ptr<void> (*make)();
    void (*swap)(void*, void*);
};
// Function-local: fields register from other files' static initialisers.
std::vector<Field>& Fields() {
    static std::vector<Field> fields;
    return fields;
}
}  // namespace

void WorldStatics::Add(void* field, Make make, Swap swap) { Fields().push_back({field, make, swap}); }

std::size_t WorldStatics::count() { return Fields().size(); }

void WorldStatics::Exchange(Set& set) {
    const std::vector<Field>& fields = Fields();
    // A field registered since the set was made (on its first use) starts at its default there.
    while (set.values_.size() < fields.size()) set.values_.push_back(fields[set.values_.size()].make());
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i].swap(fields[i].field, set.values_[i].get());
}

}  // namespace engine
