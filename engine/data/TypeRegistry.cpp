/*
 * Keeps a process-wide list of type descriptions and answers look-ups by dotted name, by C++ type
 * and by module. Add takes ownership of a description and enters it in both indexes; DeclareModule
 * only steers module order and may come before or after Add. A description knows its base by
 * type_index alone, so walking up a chain goes back through the shared registry at each step.
 */
#include "engine/data/TypeRegistry.h"

#include <algorithm>

namespace engine {

// "Zelvo.Wibblo.GameManager" gives "GameManager". The view points into fullName, so it must not
// outlive this TypeInfo.
std::string_view TypeInfo::shortName() const {
    const auto dot = fullName.rfind('.');
    return dot == std::string::npos ? std::string_view(fullName) : std::string_view(fullName).substr(dot + 1);
}

const TypeInfo* TypeInfo::base() const {
    return baseType == typeid(void) ? nullptr : TypeRegistry::Instance().Find(baseType);
}

bool TypeInfo::IsA(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base())
        if (t->fullName == name) return true;
    return false;
}

// The nearest type wins: a derived type's member hides a base's member of the same name. The
// result points into that type's vector, so growing the vector later can leave it dangling.
template <class List>
static auto FindIn(const TypeInfo* t, List TypeInfo::*list, std::string_view name) -> const typename List::value_type* {
    for (; t; t = t->base())
        for (const auto& m : t->*list)
            if (m.name == name) return &m;
    return nullptr;
}

const FieldInfo* TypeInfo::FindField(std::string_view n) const { return FindIn(this, &TypeInfo::fields, n); }
const MethodInfo* TypeInfo::FindMethod(std::string_view n) const { return FindIn(this, &TypeInfo::methods, n); }
const RoutineInfo* TypeInfo::FindRoutine(std::string_view n) const { return FindIn(this, &TypeInfo::routines, n); }

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::DeclareModule(std::string fullName, int loadOrder) {
    declared_.emplace_back(fullName, loadOrder);
    if (std::find(modules_.begin(), modules_.end(), fullName) == modules_.end())
        modules_.push_back(std::move(fullName));
    SortModules();
}

void TypeRegistry::SortModules() {
    // A module's first declaration sets its rank. With A declared at 5, B at 1 and U undeclared
    // (1048576), the order becomes B, A, U.
    auto rank = [this](const std::string& m) {
        for (const auto& [name, order] : declared_)
            if (name == m) return order;
        return 1 << 20;
    };
    std::stable_sort(modules_.begin(), modules_.end(),
                     [&](const std::string& a, const std::string& b) { return rank(a) < rank(b); });
}

TypeInfo& TypeRegistry::Add(TypeInfo info) {
    if (std::find(modules_.begin(), modules_.end(), info.module) == modules_.end()) {
        modules_.push_back(info.module);
        SortModules();
    }
    types_.push_back(std::make_unique<TypeInfo>(std::move(info)));
    // emplace keeps an existing key, so a later type of the same name stays in types_ without
    // being found by that name.
    byName_.emplace(types_.back()->fullName, types_.back().get());
    byType_.emplace(types_.back()->type, types_.back().get());
    return *types_.back();
}

const TypeInfo* TypeRegistry::Find(std::string_view fullName) const {
    const auto it = byName_.find(fullName);
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    const auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::TypesOf(std::string_view module) const {
    std::vector<const TypeInfo*> out;
    for (const auto& t : types_)
        if (t->module == module) out.push_back(t.get());
    return out;
}

std::vector<const TypeInfo*> TypeRegistry::all() const {
    std::vector<const TypeInfo*> out;
    for (const auto& t : types_) out.push_back(t.get());
    return out;
}

}  // namespace engine
