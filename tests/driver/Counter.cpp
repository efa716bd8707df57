/*
 * Keeps a tally that outlasts a launch: a change reaches the field and the store within the same
 * call, while the label and the slider show it only after the next Update.
 */
#include "Counter.h"

#include "Slot.h"
#include "host/Button.h"
#include "host/Image.h"
#include "host/Key.h"
#include "host/Node.h"
#include "host/PrefStore.h"
#include "host/Slider.h"
#include "host/Text.h"

namespace drivertest {

HOST_DEFINE_FIELDS(Counter, Count, Rate, On, Title, Label, Panel, Icon, Bar, AddBut, Partner, Icons, Slots, Nothing)
HOST_DEFINE_HANDLERS(Counter, Add, Reset, Tap, Rename)

void Counter::Start() { Count = Store().ReadInt(host::Key("Count_", Title)); }

void Counter::Update() {
    if (Label) Label->text = Title + "\n" + std::to_string(Count);
    if (Bar) Bar->value = static_cast<float>(Count);
}

void Counter::Add(int amount) {
    Count += amount;
    Save();
}

void Counter::Reset() {
    Count = 0;
    Save();
}

void Counter::Tap() { Add(1); }

// The key moves with the title: the next Save writes under the new one.
void Counter::Rename(std::string title) { Title = std::move(title); }

void Counter::Save() { Store().WriteInt(host::Key("Count_", Title), Count); }

}  // namespace drivertest
