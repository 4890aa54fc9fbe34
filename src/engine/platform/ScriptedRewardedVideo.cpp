/*
 * Show settles the result at once but posts the listener call, so whichever listener is set when
 * the report runs hears it; this object must still exist by then.
 */
#include "engine/platform/ScriptedRewardedVideo.h"

#include "engine/Services.h"

void ScriptedRewardedVideo::Initialize(const std::string& gameId) {
    _gameId = gameId;
    _initialized = true;
}

void ScriptedRewardedVideo::Show(const std::string& placementId) {
    _shown.push_back(placementId);
    ShowResult result = ShowResult::Finished;
    if (!_script.empty()) {
        result = _script.front();
        _script.pop_front();
    }
    Services::Reports().Post([this, placementId, result] {
        if (_listener != nullptr) {
            _listener->OnVideoFinished(placementId, result);
        }
    });
}
