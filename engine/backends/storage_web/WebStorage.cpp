#include "engine/backends/storage_web/WebStorage.h"

#include <emscripten.h>

#include <cstdlib>

#include "engine/core/Debug.h"
#include "engine/files/FileWriter.h"

// clang-format off
EM_JS(void, wibblo_storage_open, (const char* folder), {
    var path = UTF8ToString(folder);
    // stamps: each stored file this tab knows, by path, with the time it had when loaded or written.
    var store = Module.wibbloStorage = { path: path, busy: false, again: false, kept: false, stamps: {} };
    // Every file and folder under `root`, by path, with its time in milliseconds.
    Module.wibbloStorageFiles = function (root) {
        var found = {};
        var check = [root];
        while (check.length) {
            var dir = check.pop();
            FS.readdir(dir).forEach(function (name) {
                if (name === '.' || name === '..') return;
                var p = PATH.join2(dir, name);
                var stat = FS.stat(p);
                if (FS.isDir(stat.mode)) check.push(p);
                found[p] = stat.mtime.getTime();
            });
        }
        return found;
    };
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
            var files = Module.wibbloStorageFiles(path);
            Object.keys(files).forEach(function (p) { store.stamps[p] = files[p]; });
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
    var files = IDBFS.DB_STORE_NAME;
    var settings = store.path + '/settings.json';

    function finish(error) {
        store.busy = false;
        if (error) {
            var why = error && error.name ? error.name + (error.message ? ': ' + error.message : '') : String(error);
            var text = allocateUTF8(why);
            Module._wibblo_storage_refused(text);
        }
        if (store.again) {
            store.again = false;
            Module._wibblo_storage_save_again();
        }
    }

    // The changed files in one transaction: what this tab never knew is left as it is.
    function write(db, done) {
        var local = Module.wibbloStorageFiles(store.path);
        var transaction = db.transaction([files], 'readwrite');
        var os = transaction.objectStore(files);
        var written = {}, removed = [];
        var settled = false;
        function once(error) {
            if (settled) return;
            settled = true;
            if (!error) {
                Object.keys(written).forEach(function (p) { store.stamps[p] = written[p]; });
                removed.forEach(function (p) { delete store.stamps[p]; });
            }
            done(error);
        }
        // A failed request aborts the transaction; so does a commit past the quota, with no
        // request's error at all: the abort is the one word on both.
        transaction.oncomplete = function () { once(null); };
        transaction.onabort = function () { once(transaction.error || new Error('the browser aborted the write')); };
        try {
            Object.keys(local).sort().forEach(function (p) {
                if (store.stamps[p] === local[p]) return;
                IDBFS.loadLocalEntry(p, function (error, entry) {
                    if (error) throw error;
                    os.put(entry, p);
                });
                written[p] = local[p];
            });
            Object.keys(store.stamps).sort().reverse().forEach(function (p) {
                if (p in local) return;
                os.delete(p);
                removed.push(p);
            });
        } catch (e) {
            try { transaction.abort(); } catch (ignored) {}
            once(e);
        }
    }

    // Under the lock: the stored settings into the folder, the merge, then the write.
    function writeBack(release) {
        function done(error) {
            release();
            finish(error);
        }
        IDBFS.getDB(store.path, function (error, db) {
            if (error) return done(error);
            var read;
            try {
                read = db.transaction([files], 'readonly').objectStore(files).get(settings);
            } catch (e) {
                return done(e);
            }
            read.onerror = function (e) {
                e.preventDefault();
                done(read.error);
            };
            read.onsuccess = function () {
                var entry = read.result;
                try {
                    // Another tab's save since this one last looked: the merge starts from it.
                    if (entry && entry.contents && store.stamps[settings] !== entry.timestamp.getTime()) {
                        IDBFS.storeLocalEntry(settings, entry, function (e) { if (e) throw e; });
                        store.stamps[settings] = entry.timestamp.getTime();
                    }
                    Module._wibblo_storage_merge();
                    write(db, done);
                } catch (e) {
                    done(e);
                }
            };
        });
    }

    var locks = typeof navigator !== 'undefined' && navigator.locks;
    if (!locks || typeof locks.request !== 'function') {
        writeBack(function () {});  // one tab at a time is all this browser can do
        return;
    }
    locks.request('wibblo-storage:' + store.path, function () {
        return new Promise(function (resolve) { writeBack(resolve); });
    }).catch(function (e) {
        finish(e);
    });
});
// clang-format on

namespace engine {

namespace {
std::function<void(bool)> g_ready;
std::function<void()> g_merge;
std::function<void()> g_refused;
bool g_kept = false;
bool g_changed = false;  // a file of the folder was written since the last write-back
bool g_refusalSaid = false;
}  // namespace

void WebStorage::Open(const std::string& folder, std::function<void(bool)> ready) {
    g_ready = std::move(ready);
    wibblo_storage_open(folder.c_str());
}

void WebStorage::MergeBeforeWriting(std::function<void()> merge) { g_merge = std::move(merge); }

void WebStorage::OnWriteRefused(std::function<void()> refused) { g_refused = std::move(refused); }

void WebStorage::Save() {
    if (g_kept) wibblo_storage_save();
}

void WebStorage::MarkChanged() { g_changed = true; }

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

// The write that follows takes every file as it is now, the merged settings too.
void WebStorage::Merge() {
    if (g_merge) g_merge();
    g_changed = false;
}

// The save path is free again (the page's code says so); the player hears it once, as a later
// write-back may well be refused the same way.
void WebStorage::OnRefused(const char* why) {
    if (g_refusalSaid) return;
    g_refusalSaid = true;
    Debug::LogWarning(std::string("The browser did not keep the stored data (") + why + "): scores will not be kept");
    if (g_refused) g_refused();
}

}  // namespace engine

extern "C" {
EMSCRIPTEN_KEEPALIVE void wibblo_storage_loaded(int ok) { engine::WebStorage::OnLoaded(ok != 0); }
EMSCRIPTEN_KEEPALIVE void wibblo_storage_save_again() { engine::WebStorage::Save(); }
EMSCRIPTEN_KEEPALIVE void wibblo_storage_merge() { engine::WebStorage::Merge(); }
EMSCRIPTEN_KEEPALIVE void wibblo_storage_refused(char* why) {
    engine::WebStorage::OnRefused(why ? why : "");
    std::free(why);
}
}
