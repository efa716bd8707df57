/*
 * Answers each ad request before returning, from state set beforehand, and records the placements
 * that were ready.
 */
#include "platform/headless/HeadlessAds.h"

#include <utility>

namespace platform::headless {

void HeadlessAds::Initialize(std::string_view, bool) { m_initialized = true; }

bool HeadlessAds::IsReady(std::string_view) const { return m_initialized && m_ready; }

void HeadlessAds::Show(std::string_view placement, std::function<void(host::AdResult)> done) {
    if (!IsReady(placement)) {
        if (done) done(host::AdResult::Failed);
        return;
    }
    // Recorded before the callback runs, so a TakeShown made inside it already includes this
    // placement.
    m_shown.emplace_back(placement);
    if (done) done(m_result);
}

std::vector<std::string> HeadlessAds::TakeShown() { return std::exchange(m_shown, {}); }

}  // namespace platform::headless
