#include "engine/sdl/web/BrowserStorage.h"

#include <emscripten.h>

// The browser's side, in its own language. Every copy goes through FS.syncfs on the mounted
// folder; Module.qbStorage keeps the state between frames and lets the page count the copies.

// clang-format off
EM_JS(void, qb_storage_mount, (const char* folderName), {
    var folder = UTF8ToString(folderName);
    // keptUpTo: the time of the folder's state that the last finished copy holds.
    var storage = Module.qbStorage =
        { folder: folder, loaded: false, failed: false, busy: false, pending: false, syncs: 0, keptUpTo: 0 };
    var path = "";
    folder.split("/").forEach(function(part) {
        if (!part) return;
        path += "/" + part;
        try { FS.mkdir(path); } catch (error) { /* There already. */ }
    });
    FS.mount(IDBFS, {}, folder);
    FS.syncfs(true, function(error) {
        if (error) {
            storage.failed = true;
            console.error("quillbrook: the saved game could not be read from the browser storage (" + error +
                          "); this visit is not saved, so the kept game is not replaced");
        }
        storage.loaded = true;
    });
});

EM_JS(int, qb_storage_loaded, (), {
    return Module.qbStorage && Module.qbStorage.loaded ? 1 : 0;
});

EM_JS(void, qb_storage_request, (), {
    if (Module.qbStorage) Module.qbStorage.pending = true;
});

EM_JS(void, qb_storage_flush, (), {
    var storage = Module.qbStorage;
    if (!storage || !storage.loaded || storage.failed || storage.busy || !storage.pending) return;
    var copy = function() {
        storage.busy = true;
        storage.pending = false;
        var state = Date.now();
        FS.syncfs(false, function(error) {
            storage.busy = false;
            if (error) {
                console.error("quillbrook: the game could not be kept in the browser storage: " + error);
            } else {
                storage.syncs++;
                storage.keptUpTo = state;
            }
            // Changes made while copying: the save they belong to is complete by now.
            if (storage.pending) copy();
        });
    };
    copy();
});
// clang-format on

namespace BrowserStorage {

void Mount(const std::string& folder) {
    qb_storage_mount(folder.c_str());
}

bool Loaded() {
    return qb_storage_loaded() != 0;
}

void RequestSync() {
    qb_storage_request();
}

void Flush() {
    qb_storage_flush();
}

} // namespace BrowserStorage
