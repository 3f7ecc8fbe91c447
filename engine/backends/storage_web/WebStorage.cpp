#include "engine/backends/storage_web/WebStorage.h"

#include <emscripten.h>

#include "engine/core/Debug.h"
#include "engine/files/FileWriter.h"

// clang-format off
EM_JS(void, wibblo_storage_open, (const char* folder), {
    var path = UTF8ToString(folder);
    var store = Module.wibbloStorage = { path: path, busy: false, again: false, kept: false };
    var answered = false;  // the game starts once, whatever fails after
    function answer(kept) {
        if (answered) return;
        answered = true;
        store.kept = kept;
        Module._wibblo_storage_loaded(kept ? 1 : 0);
    }
    // The folder in memory only: the game plays, and says that its scores will not be kept.
    function inMemory(why) {
        if (answered) return;
        console.warn('wibblo: no stored data (' + why + ')');
        try { FS.unmount(path); } catch (e) {}
        try { FS.mkdirTree(path); } catch (e) {}
        answer(false);
    }
    // The browser's database: IDBFS stops the whole runtime when there is none, so look first.
    // Storage switched off (some browsers, web views) removes it or makes it throw when touched.
    var database = null;
    try {
        database = typeof indexedDB !== 'undefined' ? indexedDB : null;
        if (database && typeof database.open !== 'function') database = null;
    } catch (e) {
        return inMemory(e);
    }
    if (!database) return inMemory('this browser has no IndexedDB');
    try {
        FS.mkdirTree(path);
        FS.mount(IDBFS, {}, path);
        FS.syncfs(true, function (error) {
            if (error) return inMemory('the browser keeps no data for this page: ' + error);
            answer(true);
        });
    } catch (e) {
        inMemory(e);
    }
});

EM_JS(void, wibblo_storage_save, (), {
    var store = Module.wibbloStorage;
    if (!store || !store.kept) return;
    if (store.busy) {
        store.again = true;
        return;
    }
    store.busy = true;
    FS.syncfs(false, function (error) {
        store.busy = false;
        // A file the game replaced while the write-back ran fails it: one more takes the new one.
        if (error) {
            console.warn('wibblo: the stored data could not be written (' + error + ')');
            store.again = store.again || !store.retried;
        }
        store.retried = !!error;
        if (store.again) {
            store.again = false;
            Module._wibblo_storage_save_again();
        }
    });
});
// clang-format on

namespace engine {

namespace {
std::function<void(bool)> g_ready;
bool g_kept = false;
bool g_changed = false;  // a file of the folder was written since the last write-back
}  // namespace

void WebStorage::Open(const std::string& folder, std::function<void(bool)> ready) {
    g_ready = std::move(ready);
    wibblo_storage_open(folder.c_str());
}

void WebStorage::Save() {
    if (g_kept) wibblo_storage_save();
}

void WebStorage::SaveIfChanged() {
    if (!g_kept || !g_changed) return;
    g_changed = false;
    wibblo_storage_save();
}

bool WebStorage::kept() { return g_kept; }

void WebStorage::OnLoaded(bool ok) {
    g_kept = ok;
    // Every file the game writes goes through the file writer; the folder holds nothing else.
    if (ok) FileWriter::SetChangeListener([](const std::filesystem::path&) { g_changed = true; });
    if (!ok) Debug::LogWarning("No stored data in this browser: scores will not be kept");
    if (auto ready = std::move(g_ready)) ready(ok);
}

}  // namespace engine

extern "C" {
EMSCRIPTEN_KEEPALIVE void wibblo_storage_loaded(int ok) { engine::WebStorage::OnLoaded(ok != 0); }
EMSCRIPTEN_KEEPALIVE void wibblo_storage_save_again() { engine::WebStorage::Save(); }
}
