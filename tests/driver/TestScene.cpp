/*
 * Builds the scene the driver tests act on: two counters that point at each other, three slots,
 * and buttons that are each pressable or blocked in a different way. ButtonNode and CounterNode
 * make the repeated parts, and one Cells object is passed through all the button calls to spread
 * the buttons out. Components keep plain pointers to each other while more nodes are added, so
 * nodes and components must stay at their addresses. Tests depend on the names, ids and bound
 * numbers used here.
 */
#include "TestScene.h"

#include "Counter.h"
#include "Probe.h"
#include "Slot.h"
#include "host/AudioSource.h"
#include "host/Bind.h"
#include "host/Button.h"
#include "host/Image.h"
#include "host/InputField.h"
#include "host/Node.h"
#include "host/Runtime.h"
#include "host/Slider.h"
#include "host/Text.h"

namespace drivertest {

namespace {

// Presses are taps at a button's centre, so every button gets a cell of its own (the containers
// have no size: a cell's place is its offset from the canvas centre).
struct Cells {
    int next = 0;
    void Place(host::Node& node) {
        // Cells are 100 wide and 150 apart, so neighbours never overlap and a tap at one centre
        // cannot hit another.
        node.EditRect().size = {100, 100};
        // Seven cells fill a row. For example, next = 8 gives column 1 of row 1, which is (-300,
        // 650).
        node.EditLocalPosition() = {-450.0f + 150.0f * static_cast<float>(next % 7),
                                    800.0f - 150.0f * static_cast<float>(next / 7)};
        ++next;
    }
};

// P comes from the handler and A from the arguments, each deduced on its own, so an argument need
// not have exactly the parameter's type. The button is returned so that the caller can store it or
// change its state.
template <class C, class... P, class... A>
host::Button& ButtonNode(Cells& cells, host::Node& parent, const char* name, C& target, void (C::*handler)(P...),
                         A... args) {
    host::Node& node = parent.AddChild(name);
    cells.Place(node);
    node.Add<host::Image>();
    auto& button = node.Add<host::Button>();
    host::Bind(button, target, handler, args...);
    return button;
}

Counter& CounterNode(host::Node& parent, const char* name, const char* title) {
    host::Node& node = parent.AddChild(name);
    auto& counter = node.Add<Counter>();
    counter.Title = title;
    host::Node& label = node.AddChild("Label");
    counter.Label = &label.Add<host::Text>();
    counter.Label->color = host::Color{1, 0.5f, 0.25f, 1};
    label.Add<host::Image>();
    return counter;
}

}  // namespace

void BuildTestScene(host::Runtime& runtime) {
    host::Node& canvas = runtime.Root().AddChild("Canvas");
    Cells cells;

    Counter& alpha = CounterNode(canvas, "Main", "alpha");
    host::Node& main = *alpha.node();
    // AddBut and AddTen share one handler and differ only in the argument, so a plain Add is
    // ambiguous while Add(10) finds one button.
    alpha.AddBut = &ButtonNode(cells, main, "AddBut", alpha, &Counter::Add, 1);
    ButtonNode(cells, main, "AddTen", alpha, &Counter::Add, 10);
    host::Node& panel = main.AddChild("Panel");
    alpha.Panel = &panel;
    ButtonNode(cells, panel, "ResetBut", alpha, &Counter::Reset);
    host::Node& bar = main.AddChild("Bar");
    alpha.Bar = &bar.Add<host::Slider>();
    alpha.Bar->maxValue = 100;
    // This is the Image that CounterNode put beside the label's Text, so it exists only after that
    // call.
    alpha.Icon = alpha.Label->node()->Get<host::Image>();
    alpha.Icon->sprite = runtime.Sprites().Get("icon-a");
    alpha.Icons = {runtime.Sprites().Get("icon-a"), runtime.Sprites().Get("icon-b"), nullptr};

    Counter& beta = CounterNode(canvas, "Second", "beta");
    beta.AddBut = &ButtonNode(cells, *beta.node(), "AddBut", beta, &Counter::Add, 2);
    alpha.Partner = &beta;
    beta.Partner = &alpha;

    host::Node& slots = canvas.AddChild("Slots");
    for (int id = 1; id <= 3; ++id) {
        host::Node& node = slots.AddChild("Slot (" + std::to_string(id) + ")");
        auto& slot = node.Add<Slot>();
        slot.Id = id;
        slot.Caption = "slot " + std::to_string(id);
        slot.CaptionTxt = &node.Add<host::Text>();
        slot.CaptionTxt->text = slot.Caption;
        // Slots 1 and 2 go to alpha and 3 to beta. Slot 3 points at its owner but is not put in a
        // Slots list here.
        slot.Owner = id < 3 ? &alpha : &beta;
        if (id < 3) alpha.Slots.push_back(&slot);
        ButtonNode(cells, node, "Pick", slot, &Slot::Pick);
    }

    ButtonNode(cells, canvas, "Locked", alpha, &Counter::Tap).interactable = false;
    // Only the parent is switched off. Inside itself is left as created, so it is hidden through
    // its ancestor.
    host::Node& hidden = canvas.AddChild("Hidden");
    hidden.SetActive(false);
    ButtonNode(cells, hidden, "Inside", alpha, &Counter::Tap);
    ButtonNode(cells, canvas, "Disabled", alpha, &Counter::Tap).enabled = false;

    host::Node& twins = canvas.AddChild("Twins");
    ButtonNode(cells, twins, "TwinA", alpha, &Counter::Tap);
    ButtonNode(cells, twins, "TwinB", alpha, &Counter::Tap);

    // A pressable button under a later sibling that swallows taps, as an overlay does.
    ButtonNode(cells, canvas, "Under", alpha, &Counter::Tap);
    // Steps back so that Lid gets the cell Under has just taken. Without this the two would lie
    // side by side and Under would not be covered.
    --cells.next;
    // ButtonNode always binds a handler, so it is removed afterwards. Lid then takes the tap
    // without changing alpha, and it is not counted among the buttons that call Tap.
    ButtonNode(cells, canvas, "Lid", alpha, &Counter::Tap).onClick.clear();

    host::Node& field = canvas.AddChild("NameField");
    auto& input = field.Add<host::InputField>();
    input.characterLimit = 8;
    input.textComponent = &field.AddChild("Text").Add<host::Text>();

    host::Node& probeNode = canvas.AddChild("Probe");
    auto& probe = probeNode.Add<Probe>();
    probe.Voice = &probeNode.Add<host::AudioSource>();
}

}  // namespace drivertest
