#include "engine/sdl/web/BrowserStorage.h"

#include <emscripten.h>

namespace BrowserStorage {

void Mount(const std::string& folder) {
    // clang-format off
    EM_ASM({
        var folder = UTF8ToString($0);
        var storage = Module.qbStorage = { loaded: false, failed: false, busy: false, pending: false, syncs: 0 };
        var path = '';
        folder.split('/').forEach(function(part) {
            if (!part) return;
            path += '/' + part;
            try { FS.mkdir(path); } catch (error) { /* already there */ }
        });
        FS.mount(IDBFS, {}, folder);
        FS.syncfs(true, function(error) {
            if (error) {
                storage.failed = true;
                console.error('quillbrook: the saved game could not be read from the browser\'s storage (' +
                              error + '); this visit is not saved, so the kept game is not replaced');
            }
            storage.loaded = true;
        });
    }, folder.c_str());
    // clang-format on
}

bool Loaded() {
    return EM_ASM_INT({ return Module.qbStorage && Module.qbStorage.loaded ? 1 : 0; }) != 0;
}

void RequestSync() {
    EM_ASM({
        if (Module.qbStorage) {
            Module.qbStorage.pending = true;
        }
    });
}

void Flush() {
    // clang-format off
    EM_ASM({
        var storage = Module.qbStorage;
        if (!storage || !storage.loaded || storage.failed || storage.busy || !storage.pending) return;
        var copy = function() {
            storage.busy = true;
            storage.pending = false;
            FS.syncfs(false, function(error) {
                storage.busy = false;
                if (error) {
                    console.error('quillbrook: the game could not be kept in the browser\'s storage: ' + error);
                } else {
                    storage.syncs++;
                }
                // Changes made while copying; the save they belong to is complete by now.
                if (storage.pending) copy();
            });
        };
        copy();
    });
    // clang-format on
}

} // namespace BrowserStorage
