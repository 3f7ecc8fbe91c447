// The facade's pause buttons.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "framework/core/Veyra.h"

namespace VeyraEngine {

void Veyra::AddPauseListener(engine::Button& pauseBtn, Action onPauseIn, Action onPauseOut) {
    pauseBtn.onClick().Add([onPauseIn = std::move(onPauseIn), onPauseOut = std::move(onPauseOut)] {
        // Looked up on each click instead of being captured, so the handler keeps no pointer to
        // the facade; without an instance the click does nothing.
        Veyra* veyra = PlayModeInstance();
        if (!veyra) return;
        // One button does both jobs: the flag is flipped first and the branch follows its new
        // value, so clicks alternate between onPauseIn and onPauseOut.
        veyra->mIsPaused = !veyra->mIsPaused;
        if (veyra->mIsPaused) {
            engine::Time::timeScale(0);
            if (onPauseIn) onPauseIn();
        } else {
            engine::Time::timeScale(1);
            if (onPauseOut) onPauseOut();
        }
    });
}

void Veyra::AddPauseListener(engine::Button& pauseBtn, engine::Button& resumeBtn, Action onPauseIn, Action onPauseOut) {
    // The handlers run after this call has returned, so they keep a Ref and test its get() before
    // use.
    const engine::Ref<engine::GameObject> pauseObject(&pauseBtn.gameObject());
    pauseBtn.onClick().Add([pauseObject, onPauseIn = std::move(onPauseIn)] {
        Veyra* veyra = PlayModeInstance();
        if (!veyra) return;
        // Set, not flipped: a repeated call stays paused, though onPauseIn runs again.
        veyra->mIsPaused = true;
        engine::Time::timeScale(0);
        if (onPauseIn) onPauseIn();
        if (engine::GameObject* go = pauseObject.get()) go->SetActive(false);
    });
    resumeBtn.onClick().Add([pauseObject, onPauseOut = std::move(onPauseOut)] {
        Veyra* veyra = PlayModeInstance();
        if (!veyra) return;
        veyra->mIsPaused = false;
        engine::Time::timeScale(1);
        if (onPauseOut) onPauseOut();
        if (engine::GameObject* go = pauseObject.get()) go->SetActive(true);
    });
}

}  // namespace VeyraEngine
