#pragma once
// A widget's notification. Listeners added at run time belong to the widget they were added to:
// a copy of the widget (Instantiate) starts without them.
#include "engine/core/Event.h"

namespace engine {

template <class... Args>
class UiEvent : public Event<Args...> {
public:
    UiEvent() = default;
    UiEvent(const UiEvent&) : Event<Args...>() {}
    UiEvent& operator=(const UiEvent&) { return *this; }
};

}  // namespace engine
