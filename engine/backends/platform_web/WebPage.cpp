#include "engine/backends/platform_web/WebPage.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/math/HexColor.h"

// clang-format off
EM_JS(char*, wibblo_page_query, (), {
    return allocateUTF8(location.search || "");
});

EM_JS(char*, wibblo_page_fragment, (), {
    return allocateUTF8(location.hash || "");
});

EM_JS(char*, wibblo_page_address, (), {
    return allocateUTF8(location.origin + location.pathname);
});

EM_JS(void, wibblo_page_reload_without_fragment, (), {
    location.replace(location.pathname + location.search);
});

EM_JS(char*, wibblo_page_languages, (), {
    var list = navigator.languages && navigator.languages.length ? navigator.languages
                                                                : [navigator.language || ""];
    return allocateUTF8(Array.prototype.join.call(list, '\n'));
});

EM_JS(void, wibblo_page_open, (const char* url), {
    var w = window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
    if (w) w.opener = null;
});

EM_JS(void, wibblo_page_first_frame, (), {
    if (typeof Module.onFirstFrame === 'function') Module.onFirstFrame();
});

EM_JS(void, wibblo_page_cannot_draw, (), {
    if (typeof Module.onCannotDraw === 'function') Module.onCannotDraw();
});

// A User Timing entry: the browser's performance tools and the benchmark read the start-up's steps.
EM_JS(void, wibblo_page_measure, (const char* name, double start), {
    try {
        performance.measure(UTF8ToString(name), { start: start, end: performance.now() });
    } catch (e) {} // an old browser without measure options: the steps go unnamed
});

EM_JS(void, wibblo_page_background, (const char* hex), {
    if (typeof Module.onBackground === 'function') Module.onBackground(UTF8ToString(hex));
});

EM_JS(void, wibblo_page_language, (const char* name), {
    if (typeof Module.onLanguage === 'function') Module.onLanguage(UTF8ToString(name));
});

EM_JS(void, wibblo_page_leave, (), {
    if (typeof Module.onQuit === 'function') return Module.onQuit();
    // Past the entry the back action is caught on, to the page before this one. With none (an
    // installed app, a tab opened on the game) the window closes, as a phone app's back does,
    // where the browser lets it.
    var page = Module.wibbloPage || {};
    var leaving = page.leaving = { gone: false };
    if (page.firstEntry) window.close();
    else history.go(-2);
    // A page kept for the back and forward buttons resumes its timers when it comes back.
    setTimeout(function () { if (!leaving.gone && document.visibilityState === 'visible') window.close(); }, 1000);
});

EM_JS(void, wibblo_page_listen, (), {
    var page = Module.wibbloPage = { paused: document.visibilityState === 'hidden' };
    // The sound: the runtime's audio context, held while the page is paused; browsers let it
    // start only inside a touch, click or key handler.
    page.sound = function () {
        var context = Module.SDL2 && Module.SDL2.audioContext;
        if (!context) return;
        if (page.paused) {
            if (context.state === 'running') context.suspend();
        } else if (context.state !== 'running') {
            var started = context.resume();
            if (started && started.catch) started.catch(function () {});
        }
    };
    ['pointerdown', 'pointerup', 'touchstart', 'touchend', 'mousedown', 'keydown', 'click'].forEach(function (type) {
        document.addEventListener(type, page.sound, { capture: true, passive: true });
    });
    function visible(shown) {
        if (page.paused !== shown) return;
        page.paused = !shown;
        Module._wibblo_page_visible(shown ? 1 : 0);
        page.sound();
    }
    document.addEventListener('visibilitychange', function () { visible(document.visibilityState === 'visible'); });
    window.addEventListener('pagehide', function () { visible(false); });
    window.addEventListener('pageshow', function () { visible(document.visibilityState === 'visible'); });
    // The back action: an entry of our own to come back to, caught and set again on every back.
    // A page shown again from the browser's history (or reloaded) may stand on the entry below it.
    page.firstEntry = history.length <= 1;
    function catchBack() {
        if (!(history.state && history.state.wibblo)) history.pushState({ wibblo: true }, "");
    }
    catchBack();
    window.addEventListener('pageshow', function (event) {
        if (event.persisted) catchBack();
    });
    window.addEventListener('pagehide', function () {
        if (page.leaving) page.leaving.gone = true;
    });
    window.addEventListener('popstate', function () {
        catchBack();
        Module._wibblo_page_back();
    });
});
// clang-format on

namespace engine {

namespace {
std::function<void(const InputEvent&)> g_deliver;
std::function<std::string()> g_state;
bool g_backHeld = false;

std::string Take(char* text) {
    std::string out = text ? text : "";
    std::free(text);
    return out;
}
}  // namespace

std::string WebPage::Query() { return Take(wibblo_page_query()); }
std::string WebPage::Fragment() { return Take(wibblo_page_fragment()); }
void WebPage::ReloadWithoutFragment() { wibblo_page_reload_without_fragment(); }
std::string WebPage::Address() { return Take(wibblo_page_address()); }

std::vector<std::string> WebPage::Languages() {
    const std::string all = Take(wibblo_page_languages());
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= all.size()) {
        const std::size_t end = std::min(all.find('\n', start), all.size());
        if (end > start) out.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

void WebPage::FollowBackground(Color colour) {
    static std::string shown;
    std::string hex = CssHexColor(colour);
    if (shown == hex) return;
    shown = std::move(hex);
    wibblo_page_background(shown.c_str());
}

void WebPage::FollowLanguage(const std::string& name) {
    static std::string told;
    if (name.empty() || told == name) return;
    told = name;
    wibblo_page_language(name.c_str());
}

void WebPage::OpenInNewTab(const std::string& url) { wibblo_page_open(url.c_str()); }
void WebPage::FirstFrameDrawn() { wibblo_page_first_frame(); }
void WebPage::CannotDraw() { wibblo_page_cannot_draw(); }
void WebPage::Leave() { wibblo_page_leave(); }

void WebPage::Listen(std::function<void(const InputEvent&)> deliver) {
    g_deliver = std::move(deliver);
    wibblo_page_listen();
}

void WebPage::RunEachAnimationFrame(void (*frame)()) { emscripten_set_main_loop(frame, 0, false); }
void WebPage::StopAnimationFrames() { emscripten_cancel_main_loop(); }

void WebPage::Yield(std::function<void()> next) {
    auto* step = new std::function<void()>(std::move(next));
    // A timeout of 0: the next task, after what the browser has queued (not a whole frame later).
    emscripten_async_call(
        [](void* arg) {
            const std::unique_ptr<std::function<void()>> owned(static_cast<std::function<void()>*>(arg));
            (*owned)();
        },
        step, 0);
}
double WebPage::NowSeconds() { return emscripten_get_now() / 1000.0; }
void WebPage::Measure(const char* name, double startSeconds) { wibblo_page_measure(name, startSeconds * 1000.0); }
void WebPage::ExposeState(std::function<std::string()> state) { g_state = std::move(state); }

void WebPage::OnVisible(bool visible) {
    if (g_deliver) g_deliver(InputEvent::Of(visible ? InputEventType::Resume : InputEventType::Pause));
}

void WebPage::OnBack() {
    if (!g_deliver || g_backHeld) return;
    g_backHeld = true;
    g_deliver(InputEvent::KeyDown(KeyCode::Escape));
}

void WebPage::EndFrame() {
    if (!g_backHeld) return;
    g_backHeld = false;
    if (g_deliver) g_deliver(InputEvent::KeyUp(KeyCode::Escape));
}

}  // namespace engine

extern "C" {
EMSCRIPTEN_KEEPALIVE void wibblo_page_visible(int visible) { engine::WebPage::OnVisible(visible != 0); }
EMSCRIPTEN_KEEPALIVE void wibblo_page_back() { engine::WebPage::OnBack(); }
EMSCRIPTEN_KEEPALIVE const char* wibblo_state() {
    static std::string text;
    text = engine::g_state ? engine::g_state() : "null";
    return text.c_str();
}
}
