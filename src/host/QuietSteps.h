#pragma once

#include <cstddef>
#include <cstdint>

#include "host/Bits.h"
#include "host/Image.h"
#include "host/Node.h"
#include "host/PrefStore.h"

namespace host {

// A controller that can tell its step would change nothing (all it reads and writes is as a step
// that changed nothing left it) skips the step. A release build does; a debug build steps anyway
// and checks that the step changed nothing, so the whole test suite and the driver scripts catch
// a wrong skip. A test switches the real skip on to see that what a controller watches is
// complete: something changed from outside that the controller does not watch then stays changed.
class QuietSteps {
public:
    static bool Skip() {
#ifdef NDEBUG
        return true;
#else
        return s_real;
#endif
    }
    // Tests only: a debug build skips for real while this is on.
    static inline bool s_real = false;
    // Tests only: the real skip on (or off) for as long as it lives.
    class Real {
    public:
        explicit Real(bool on) : m_was(s_real) { s_real = on; }
        ~Real() { s_real = m_was; }
        Real(const Real&) = delete;
        Real& operator=(const Real&) = delete;

    private:
        bool m_was;
    };
};

// What every quiet step's record begins with, as numbers so no platform pads the record: the store
// the step reads, its version, the shown/hidden epoch, and the pictures the step's images show.
template <class Record, size_t N>
void TakeQuietHead(Record& record, const PrefStore& store, const Image* const (&images)[N], uint64_t (&pictures)[N]) {
    record.store = AddressBits(&store);
    record.version = store.Version();
    record.activeEpoch = Node::ActiveEpoch();
    for (size_t i = 0; i < N; ++i) pictures[i] = AddressBits(images[i] ? images[i]->sprite : nullptr);
}

}  // namespace host
