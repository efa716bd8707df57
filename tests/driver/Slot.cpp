/*
 * Exposes Slot's fields and handler to the host; an ownerless slot ignores picks.
 */
#include "Slot.h"

#include "Counter.h"
#include "host/Text.h"

namespace drivertest {

HOST_DEFINE_FIELDS(Slot, Id, Caption, CaptionTxt, Owner)
HOST_DEFINE_HANDLERS(Slot, Pick)

void Slot::Pick() {
    if (Owner) Owner->Add(Id);
}

}  // namespace drivertest
