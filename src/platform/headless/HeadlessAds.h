#pragma once

#include <string>
#include <vector>

#include "host/Services.h"

namespace platform::headless {

// An advertising service with no video: every Show answers before it returns, inside the caller's
// frame, with the result the script chose. A Show while nothing is ready answers Failed and shows
// nothing, as a real service would.
class HeadlessAds final : public host::Ads {
public:
    void Initialize(std::string_view gameId, bool testMode) override;
    bool IsInitialized() const override { return m_initialized; }
    bool IsReady(std::string_view placement) const override;
    void Show(std::string_view placement, std::function<void(host::AdResult)> done) override;

    // Readiness once initialised (true until told otherwise).
    void SetReady(bool ready) { m_ready = ready; }
    void SetResult(host::AdResult result) { m_result = result; }
    // A new launch has to initialise the service again; the script's choices stay.
    void Relaunch() { m_initialized = false; }

    // Placements shown since the last call.
    std::vector<std::string> TakeShown();

private:
    bool m_initialized = false;
    bool m_ready = true;
    host::AdResult m_result = host::AdResult::Finished;
    std::vector<std::string> m_shown;
};

}  // namespace platform::headless
