#pragma once
// The app's panels (rate prompt, house ad, more games, languages, best scores) take the screen one
// at a time: a panel asked for while another is up waits until that one closes, in the order
// asked. The back action closes the panel that is up. The queue belongs to the world, so a house
// ad still up when the level reloads keeps the screen until the player closes it.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"

namespace engine {
class GameObject;
}

namespace Zelvo::Plus {

class PanelQueue final : public engine::WorldSystem {
public:
    struct Panel {
        std::string name;              // one entry per name: asking again while up or waiting does nothing
        std::function<void()> open;    // puts it on screen
        std::function<bool()> isOpen;  // false once it is gone, whatever closed it
        std::function<void()> close;   // the back action
        // A waiting panel whose owner is destroyed (a level reload) is dropped; none: it never is.
        engine::Ref<engine::Object> owner;
        bool owned = false;
    };

    // The queue of the current world.
    static PanelQueue& Current();
    // A panel that is a scene object: it opens with `show`, counts as up while `object` is
    // active, closes on back with `close`, and waits only as long as `owner` lives.
    static Panel ForObject(std::string name, engine::GameObject* object, engine::Object& owner,
                           std::function<void()> show, std::function<void()> close);

    // Opens `panel` now when none is up, else once those up and waiting before it have closed.
    void Request(Panel panel);
    // The panel called `name` closed or no longer wants the screen: the next one opens now.
    void Closed(std::string_view name);
    // The back action: closes the panel that is up. False when none is.
    bool CloseTop();

    // The name of the panel up now; empty when none is.
    std::string_view shown() const;
    bool IsWaiting(std::string_view name) const;

    // A panel closed some other way (or destroyed with its level) makes way for the next.
    void BeginFrame(engine::World&) override;

private:
    void OpenNext();

    std::optional<Panel> shown_;
    std::deque<Panel> waiting_;
};

}  // namespace Zelvo::Plus
