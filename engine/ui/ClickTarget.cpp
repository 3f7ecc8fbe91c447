/*
 * Resolves a method name at the moment of the click and calls that method on the component whose
 * type registered it. Nothing is cached between calls, so a changed target or method counts from
 * the next click.
 */
#include "engine/ui/ClickTarget.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/data/Register.h"

namespace engine {

namespace {
const bool registered = RegisterType<ClickTarget>("engine.ClickTarget", "engine", [](auto& t) {
    t.Field("target", &ClickTarget::target);
    t.Field("method", &ClickTarget::method);
    t.Field("argument", &ClickTarget::argument);
});

const MethodInfo* MethodOf(const Component& c, const std::string& name) {
    // typeid of the reference gives the runtime type, so a script is looked up as itself and not
    // as Component.
    const TypeInfo* type = TypeRegistry::Instance().Find(typeid(c));
    return type ? type->FindMethod(name) : nullptr;
}
}  // namespace

void ClickTarget::Call(const Object* context) const {
    Object* o = target.get();
    if (!o) return;
    Component* receiver = dynamic_cast<Component*>(o);
    const MethodInfo* m = receiver ? MethodOf(*receiver, method) : nullptr;
    // On an object the first component with the method wins; if none has it, m is null after the
    // loop.
    if (auto* go = dynamic_cast<GameObject*>(o)) {
        for (const auto& c : go->components()) {
            if ((m = MethodOf(*c, method))) {
                receiver = c.get();
                break;
            }
        }
    }
    if (!m) {
        Debug::LogError("Click target " + o->name() + " has no method \"" + method + "\"", context);
        return;
    }
    // Registered methods take the component as it was registered (engine base first).
    if (m->call) m->call(receiver);
    else m->callWithText(receiver, argument);
}

}  // namespace engine
