/*
 * Shares a text or a picture from a web page through the browser, using JavaScript embedded by
 * Emscripten. Each request stores its callback under a fresh id and passes that id to the page,
 * which tries the share sheet, then the clipboard and, for a picture, a download. The page answers
 * later with the id and an outcome number; the callback is then taken out of the waiting ones and
 * posted to the completions, not called on the spot.
 */
#include "engine/backends/share_web/WebShare.h"

#include <emscripten.h>

#include <filesystem>

#include "engine/backends/shared/ImageFile.h"
#include "engine/core/Debug.h"
#include "engine/render/Texture2D.h"

// clang-format off
EM_JS(void, wibblo_share_text, (int id, const char* utf8), {
    var text = UTF8ToString(utf8);
    function done(outcome) { Module._wibblo_share_done(id, ['sheet', 'clipboard', 'download', 'cancelled'].indexOf(outcome)); }
    function copy() {
        if (navigator.clipboard && navigator.clipboard.writeText) {
            // A refused write lands in copyOld too, so both routes end in one report.
            navigator.clipboard.writeText(text).then(function () { done('clipboard'); }, copyOld);
        } else {
            copyOld();
        }
    }
    // Without the clipboard interface (an insecure page, an old browser): a hidden text field.
    function copyOld() {
        var field = document.createElement('textarea');
        field.value = text;
        // A read-only field can still be selected and copied, but brings up no on-screen keyboard.
        field.setAttribute('readonly', "");
        field.style.position = 'fixed';
        field.style.opacity = '0';
        document.body.appendChild(field);
        field.select();
        var ok = false;
        try { ok = document.execCommand('copy'); } catch (e) {}
        document.body.removeChild(field);
        // 'failed' is not in done's list, so indexOf gives -1, which wibblo_share_done turns into
        // 4, ShareOutcome::Failed.
        done(ok ? 'clipboard' : 'failed');
    }
    if (navigator.share) {
        navigator.share({ text: text }).then(function () { done('sheet'); }, function (e) {
            if (e && e.name === 'AbortError') done('cancelled');
            else copy();  // not allowed here (no touch just before, say): the clipboard then
        });
    } else {
        copy();
    }
});

EM_JS(void, wibblo_share_png, (int id, const char* path), {
    function done(outcome) { Module._wibblo_share_done(id, ['sheet', 'clipboard', 'download', 'cancelled'].indexOf(outcome)); }
    var bytes;
    try { bytes = FS.readFile(UTF8ToString(path)); } catch (e) { done('failed'); return; }
    var blob = new Blob([bytes], { type: 'image/png' });
    function download() {
        var link = document.createElement('a');
        link.href = URL.createObjectURL(blob);
        link.download = 'wibblo.png';
        document.body.appendChild(link);
        link.click();
        document.body.removeChild(link);
        // The click only starts the download; revoking the address at once could cut it off.
        setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
        done('download');
    }
    function copy() {
        if (navigator.clipboard && navigator.clipboard.write && typeof ClipboardItem === 'function') {
            navigator.clipboard.write([new ClipboardItem({ 'image/png': blob })]).then(function () { done('clipboard'); }, download);
        } else {
            download();
        }
    }
    var file = typeof File === 'function' ? new File([blob], 'wibblo.png', { type: 'image/png' }) : null;
    if (file && navigator.share && navigator.canShare && navigator.canShare({ files: [file] })) {
        navigator.share({ files: [file] }).then(function () { done('sheet'); }, function (e) {
            // Closing the sheet is the user's choice, so nothing is copied or downloaded after it.
            if (e && e.name === 'AbortError') done('cancelled');
            else copy();
        });
    } else {
        copy();
    }
});
// clang-format on

namespace engine {

namespace {
// The page's answer carries only an id, so OnDone finds its object here; Begin sets it.
WebShare* g_current = nullptr;
// In the page's order: sheet, clipboard, download, cancelled, failed.
constexpr ShareOutcome kOutcomes[] = {ShareOutcome::Sheet, ShareOutcome::Clipboard, ShareOutcome::Saved,
                                      ShareOutcome::Cancelled, ShareOutcome::Failed};
// Every picture reuses this path: the page reads the whole file before wibblo_share_png returns,
// so a later share may overwrite it.
constexpr const char* kPictureFile = "/tmp/wibblo-share.png";
}  // namespace

// Must run before the page is called, which may answer within that very call, as when the file
// cannot be read.
int WebShare::Begin(std::function<void()> onComplete) {
    g_current = this;
    const int id = next_++;
    waiting_[id] = std::move(onComplete);
    return id;
}

void WebShare::OnDone(int id, ShareOutcome outcome) {
    WebShare* share = g_current;
    if (!share) return;
    auto it = share->waiting_.find(id);
    if (it == share->waiting_.end()) return;
    // Set before the callback is posted, so that the callback finds its own outcome.
    share->lastOutcome_ = outcome;
    if (outcome == ShareOutcome::Failed) Debug::LogWarning("Share: the browser took neither the share nor the copy");
    share->completions_.Post(std::move(it->second));
    // With the id gone, a second answer for it is ignored.
    share->waiting_.erase(it);
}

void WebShare::ShareText(const std::string& text, std::function<void()> onComplete) {
    wibblo_share_text(Begin(std::move(onComplete)), text.c_str());
}

void WebShare::SharePng(const std::string& file, std::function<void()> onComplete) {
    wibblo_share_png(Begin(std::move(onComplete)), file.c_str());
}

void WebShare::SharePicture(const std::string& path, std::function<void()> onComplete) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
        Debug::LogError("Share: no picture at \"" + path + "\"");
        lastOutcome_ = ShareOutcome::Failed;
        // A failure found here completes the same way as an answer from the page, so callers need
        // only one path.
        completions_.Post(std::move(onComplete));
        return;
    }
    SharePng(path, std::move(onComplete));
}

void WebShare::SharePicture(const Texture2D& picture, std::function<void()> onComplete) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(kPictureFile).parent_path(), ec);
    if (picture.width() <= 0 || picture.height() <= 0 || !SavePng(picture, kPictureFile)) {
        Debug::LogError("Share: the picture cannot be written");
        lastOutcome_ = ShareOutcome::Failed;
        completions_.Post(std::move(onComplete));
        return;
    }
    SharePng(kPictureFile, std::move(onComplete));
}

}  // namespace engine

extern "C" {
// Called only from JavaScript: without the keep-alive mark the linker could drop it, and C linkage
// keeps the name the page uses.
EMSCRIPTEN_KEEPALIVE void wibblo_share_done(int id, int outcome) {
    if (outcome < 0 || outcome > 3) outcome = 4;  // "failed", or anything the page did not name
    engine::WebShare::OnDone(id, engine::kOutcomes[outcome]);
}
}
