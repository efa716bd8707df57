/*
 * Walks the reflected fields of the controllers in a built scene and reports the null references
 * that a table of exceptions does not excuse. NullReferences gathers them for one controller,
 * IsAllowed looks them up in Allowed(), and Unexpected turns the rest into readable lines. The
 * tests apply this to a fresh scene, to one whose screens have been visited, and to one with a
 * reference removed on purpose. Two more tests compare button and animation bindings with the
 * handlers their controllers list, and the table's entries with the fields that exist.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "box/OpenBoxerLocal.h"
#include "host/Animation.h"
#include "host/Behaviour.h"
#include "host/Button.h"
#include "host/Node.h"
#include "pass/FrayPassLocal.h"
#include "shell/Navigation.h"
#include "shop/Store.h"
#include "support/SceneWorld.h"

// Every reference a controller holds is set when the scene is built, except the few listed here,
// each with the reason it may stay null. Controllers skip a null reference silently, so a reference
// the scene forgot to wire would otherwise show up only as a screen that never changes.
namespace {

// One excuse for a null reference. It counts only when the name matches and both conditions below
// agree. A field may have several entries, and one that fits is enough: FrayPassLocal.PassBR has
// one for the pass screen's instance and another for a cell that has not started.
struct MayBeNull {
    // Compared as exact text with the key IsAllowed builds, so a list entry without its [] would
    // match nothing.
    std::string_view field;  // "Controller.Field"; a list's elements as "Controller.Field[]"
    // Read by people only; no check uses it.
    std::string_view why;
    // When set, the reference may be null only on the controllers for which this holds.
    std::function<bool(host::Behaviour&)> when = {};
    // A reference the controller looks up itself in its first frame step: null only until then.
    bool untilStarted = false;
};

// The cast is unchecked, so b must be a Store. IsAllowed ensures this by comparing the key, which
// begins with the type name, before it calls the condition. The flag is passed as a member pointer
// so that one helper covers ActovPrice, ActovAll and ActovKupon.
bool StoreFlagOff(host::Behaviour& b, bool game::Store::*flag) { return !(static_cast<game::Store&>(b).*flag); }
bool AdPayout(host::Behaviour& b) { return static_cast<game::Store&>(b).AdBool; }
// Has the same precondition as the Store helpers: it may be called only from entries whose field
// starts with OpenBoxerLocal.
game::OpenBoxerLocal& Words(host::Behaviour& b) { return static_cast<game::OpenBoxerLocal&>(b); }
// StadFray separates the two uses of FrayPassLocal: on for the instance of the whole screen, off
// for the one on a cell.
bool PassScreen(host::Behaviour& b) { return static_cast<game::FrayPassLocal&>(b).StadFray; }
// The exact opposite of PassScreen, so an instance is excused by one group of entries and never by
// both.
bool PassCell(host::Behaviour& b) { return !PassScreen(b); }

// Built on the first call and shared afterwards. Entries hold views of string literals, which live
// as long as the program, and conditions are evaluated per controller at lookup, so the table
// itself never changes.
const std::vector<MayBeNull>& Allowed() {
    static const std::vector<MayBeNull> list = {
        {"OpenBox.Manis", "an animation holder of the box model that nothing plays and no step reads"},
        {"PointFray.Naime", "the character's name on the power point card is never written or read by the panel"},
        {"Test.Tests", "the debug animation trigger: no button or clip binds its handlers"},
        {"Test.STests", "the debug animation trigger: no button or clip binds its handlers"},
        {"Store.priceText", "written only while ActovPrice is on; the tile shows no price",
         [](host::Behaviour& b) { return StoreFlagOff(b, &game::Store::ActovPrice); }},
        {"Store.AllText", "written only while ActovAll is on; the tile shows no amount",
         [](host::Behaviour& b) { return StoreFlagOff(b, &game::Store::ActovAll); }},
        {"Store.KuponText", "a tile without a bonus (ActovKupon off) has no bonus ribbon",
         [](host::Behaviour& b) { return StoreFlagOff(b, &game::Store::ActovKupon); }},
        {"Store.NameGroop", "the advertisement payout (AdBool) pays the ad tiles and has no tile of its own", AdPayout},
        {"Store.Name", "the advertisement payout has no tile; the mega box banner has its worth label instead",
         [](host::Behaviour& b) { return AdPayout(b) || static_cast<game::Store&>(b).Tips == 4; }},
        // One OpenBoxerLocal sits on each group of labels and writes only those its flags choose.
        {"OpenBoxerLocal.FrayIcon", "read only with NameActiv on",
         [](host::Behaviour& b) { return !Words(b).NameActiv; }},
        {"OpenBoxerLocal.NameFray", "written only with NameActiv on",
         [](host::Behaviour& b) { return !Words(b).NameActiv; }},
        {"OpenBoxerLocal.NameRars", "written only with an IdRars of 1 to 6",
         [](host::Behaviour& b) { return Words(b).IdRars < 1 || Words(b).IdRars > 6; }},
        {"OpenBoxerLocal.UNLOC", "written only with IdRars 3", [](host::Behaviour& b) { return Words(b).IdRars != 3; }},
        {"OpenBoxerLocal.RewardIcon", "read only with IdRars 6",
         [](host::Behaviour& b) { return Words(b).IdRars != 6; }},
        {"OpenBoxerLocal.Rewards", "written only with RewardPointActiv on",
         [](host::Behaviour& b) { return !Words(b).RewardPointActiv; }},
        {"OpenBoxerLocal.RewardsTOY", "written only with RewardPointActiv on",
         [](host::Behaviour& b) { return !Words(b).RewardPointActiv; }},
        {"OpenBoxerLocal.PokazRewars", "written only with PokRewer on",
         [](host::Behaviour& b) { return !Words(b).PokRewer; }},
        {"OpenBoxerLocal.CapText", "written only with CapBool on",
         [](host::Behaviour& b) { return !Words(b).CapBool; }},
        // The pass: one FrayPassLocal on the screen writes its panels, one on each cell its two rewards.
        {"FrayPassLocal.PassBR", "the pass screen's instance names no cell", PassScreen},
        {"FrayPassLocal.TxtNameFree", "the pass screen's instance names no cell", PassScreen},
        {"FrayPassLocal.TxtNamePass", "the pass screen's instance names no cell", PassScreen},
        {"FrayPassLocal.PassBR", "a cell's instance finds its cell in its first frame step", PassCell, true},
        {"FrayPassLocal.TxtNameFree", "a cell's instance finds its captions in its first frame step", PassCell, true},
        {"FrayPassLocal.TxtNamePass", "a cell's instance finds its captions in its first frame step", PassCell, true},
        {"FrayPassLocal.PanelNextLvlGem", "a cell's instance writes only its rewards' names", PassCell},
        {"FrayPassLocal.PanelNextLvlGem1", "a cell's instance writes only its rewards' names", PassCell},
        {"FrayPassLocal.PanelByuFrayPass", "a cell's instance writes only its rewards' names", PassCell},
        {"FrayPassLocal.PanelByuFrayPass1", "a cell's instance writes only its rewards' names", PassCell},
        {"FrayPassLocal.PanelByuFrayPass2", "a cell's instance writes only its rewards' names", PassCell},
        {"FrayPassLocal.PanelByuFray1Pass2", "a cell's instance writes only its rewards' names", PassCell},
        {"FrayPassLocal.LvlFrayPass", "a cell's instance writes only its rewards' names", PassCell},
        {"FrayPassLocal.NameFrayPass", "a cell's instance writes only its rewards' names", PassCell},
        {"FrayPassLocal.FreePass", "a cell's instance writes only its rewards' names", PassCell},
        {"FrayPassLocal.FrayPassActiv", "a cell's instance writes only its rewards' names", PassCell},
        {"FrayPassLocal.Warning", "a cell's instance writes only its rewards' names", PassCell},
        {"FrayPassLocal.Warning1", "a cell's instance writes only its rewards' names", PassCell},
        {"FrayPassLocal.WarningBuy1", "a cell's instance writes only its rewards' names", PassCell},
        {"FrayPassLocal.WarningBuy2", "a cell's instance writes only its rewards' names", PassCell},
        {"FrayPassPoint.PointOut", "the cell looks up its own outline in its first frame step", {}, true},
        {"FrayPassPoint.FreeTransform", "the cell looks up its free picture in its first frame step", {}, true},
        {"FrayPassPoint.PassTransform", "the cell looks up its paid picture in its first frame step", {}, true},
    };
    return list;
}

// Collects the null references of one controller: "Field" or "Field[i]".
struct NullReferences final : host::FieldSink {
    // Keeps the order in which the controller lists its fields. The collector is never cleared, so
    // use a new one for each controller.
    std::vector<std::string> found;
    void Field(std::string_view name, host::FieldView view) override { Check(std::string(name), view); }
    // Calls itself for list elements, extending the name on the way: a null third element of Items
    // is recorded as Items[2]. An empty list records nothing.
    void Check(const std::string& name, const host::FieldView& view) {
        using Kind = host::FieldView::Kind;
        // Only kinds that refer to something can be null here; the default branch passes over the
        // others, such as plain values.
        switch (view.kind) {
        case Kind::Node:
            if (!view.node) found.push_back(name);
            break;
        case Kind::Component:
            if (!view.component) found.push_back(name);
            break;
        case Kind::Sprite:
            if (!view.sprite) found.push_back(name);
            break;
        case Kind::Clip:
            if (!view.clip) found.push_back(name);
            break;
        case Kind::List:
            // The index stays in the name so that the report can point at the element; IsAllowed
            // removes it again for the lookup.
            for (size_t i = 0; i < view.size(); ++i) Check(name + "[" + std::to_string(i) + "]", view.at(i));
            break;
        default:
            break;
        }
    }
};

// Turns a found name into the table's spelling. For a Store, priceText becomes Store.priceText and
// Items[2] becomes Store.Items[]. The order of the tests below matters: the name is compared first
// because the conditions cast the owner to the type that name implies.
bool IsAllowed(host::Behaviour& owner, const std::string& field) {
    // Without a bracket find returns npos, and substr then keeps the whole name.
    std::string key = std::string(owner.TypeName()) + "." + field.substr(0, field.find('['));
    if (field.find('[') != std::string::npos) key += "[]";
    for (const MayBeNull& entry : Allowed())
        if (entry.field == key && (!entry.when || entry.when(owner)) && !(entry.untilStarted && owner.Started()))
            return true;
    // Reaching the end means that no entry fits this owner in its present state; the same field
    // can be excused on another instance.
    return false;
}

// One line for each null reference that is not allowed, saying exactly where it is.
std::vector<std::string> Unexpected(host::Runtime& runtime) {
    std::vector<std::string> out;
    std::map<std::string, int> seen;  // the k-th controller of a type, as the driver's C#k counts
    for (host::Behaviour* b : runtime.Behaviours()) {
        std::string type(b->TypeName());
        // Incremented before use, so the first controller of a type is number 1. Controllers
        // without null references are counted too, which keeps the number tied to the position
        // among all of that type.
        int k = ++seen[type];
        // A new collector per controller keeps one controller's nulls from being reported under
        // the next.
        NullReferences nulls;
        b->VisitFields(nulls);
        for (const std::string& field : nulls.found)
            if (!IsAllowed(*b, field))
                out.push_back(type + "." + field + " is null (" + type + "#" + std::to_string(k) + " on " +
                              b->node()->Path() + "): set it where the scene builds " + type +
                              ", or add it to Allowed() in tests/scene/ReferencesTest.cpp with the reason");
    }
    return out;
}

// Runs no frames itself, so the entries marked untilStarted can still excuse references that are
// looked up later.
TEST(References, OnlyTheListedOnesAreNullOnceTheSceneIsBuilt) {
    testing_support::SceneWorld w;
    // ADD_FAILURE does not stop the test, so one run lists all the forgotten references.
    for (const std::string& line : Unexpected(*w.runtime)) ADD_FAILURE() << line;
}

// Once a controller has started, its untilStarted entries stop applying, and a lookup that found
// nothing is reported like a forgotten reference.
TEST(References, WhatControllersLookUpInTheirFirstStepIsFoundThere) {
    testing_support::SceneWorld w;
    w.SkipLogo();
    for (int screen = 0; screen <= 9; ++screen) {  // every screen once, so every screen's controllers start
        // Sets the screen number directly instead of pressing buttons, so reaching a screen does
        // not depend on the route to it.
        w.Find<game::Navigation>().NavigationInt = screen;
        w.Frames(3);
    }
    for (const std::string& line : Unexpected(*w.runtime)) ADD_FAILURE() << line;
}

TEST(References, ANullReferenceIsNamedWithItsController) {
    testing_support::SceneWorld w;
    // The second tile of the shop loses its price label; the first keeps it.
    std::vector<game::Store*> tiles;
    // Only tiles with ActovPrice on qualify: on the others a null priceText is excused and would
    // produce no line.
    for (host::Behaviour* b : w.runtime->Behaviours())
        if (auto* s = dynamic_cast<game::Store*>(b); s && s->ActovPrice) tiles.push_back(s);
    // Needs two tiles, since with one alone the report could not be shown to pick the right
    // instance. The assertion also guards the index 1 below.
    ASSERT_GE(tiles.size(), 2u);
    tiles[1]->priceText = nullptr;
    std::vector<std::string> lines = Unexpected(*w.runtime);
    // Exactly one line proves both that the removed label is found and that nothing else in the
    // scene is reported.
    ASSERT_EQ(lines.size(), 1u);
    // rfind with position 0 matches only at the start of the line. The number after # is left open
    // because tiles without a price also count towards it.
    EXPECT_EQ(lines[0].rfind("Store.priceText is null (Store#", 0), 0u) << lines[0];
    // The path is what tells the second tile from the first, as both have the same type and field
    // name.
    EXPECT_NE(lines[0].find(tiles[1]->node()->Path()), std::string::npos) << lines[0];
}

// Buttons and animation events are bound by member pointer; each binding must still carry a name
// its controller lists, or the tree dump and the driver's `press C.Handler` could not find it.
void CollectBindings(host::Node& node, std::vector<std::pair<std::string, const host::BoundHandler*>>& out) {
    // Stores pointers to the handlers inside the component, not copies, so the scene must outlive
    // the list and its bindings must not change while the list is in use.
    if (auto* button = node.Get<host::Button>())
        for (const host::BoundHandler& h : button->onClick) out.emplace_back(node.Path(), &h);
    // The clip's name is added to the path because one node can hold several clips, and a failure
    // has to say which one carries the event.
    if (auto* animation = node.Get<host::Animation>())
        for (const host::AnimationClip& clip : animation->clips)
            for (const host::AnimationEvent& e : clip.events)
                out.emplace_back(node.Path() + " " + clip.name, &e.handler);
    // Visits a node before its children, so the bindings come out in tree order.
    for (auto& child : node.Children()) CollectBindings(*child, out);
}

TEST(References, EveryBindingCallsAHandlerItsControllerLists) {
    testing_support::SceneWorld w;
    std::vector<std::pair<std::string, const host::BoundHandler*>> bindings;
    CollectBindings(w.Root(), bindings);
    // Guards against a walk that finds nothing: the loop below would then pass without having
    // checked a binding.
    EXPECT_GT(bindings.size(), 100u);
    for (const auto& binding : bindings) {
        const std::string& where = binding.first;
        const host::BoundHandler* h = binding.second;
        // Yields null both for a missing target and for one that is not a controller.
        auto* owner = dynamic_cast<host::Behaviour*>(h->target);
        // Has to be fatal, because owner is dereferenced on the next line.
        ASSERT_TRUE(owner && h->call) << where << " binds " << h->Label() << " to no controller";
        auto handlers = host::HandlersOf(*owner);
        // Compares names, not the functions behind them, since the name is what a handler is
        // looked up by.
        bool listed = std::any_of(handlers.begin(), handlers.end(), [&](auto& e) { return e.first == h->name; });
        EXPECT_TRUE(listed) << where << " binds " << h->Label() << ", which its controller does not list";
    }
}

TEST(References, EveryAllowanceNamesAReflectedField) {
    testing_support::SceneWorld w;
    // Names that exist, so an allowance cannot outlive a renamed field unnoticed.
    struct Names final : host::FieldSink {
        // The loop below sets the type and the output list before VisitFields runs; the collector
        // has no other way to know whose fields it receives.
        std::string type;
        std::vector<std::string>* out;
        void Field(std::string_view name, host::FieldView view) override {
            // A list gets the same [] ending as in the table, so an entry must also agree on
            // whether the field is a list.
            out->push_back(type + "." + std::string(name) + (view.kind == host::FieldView::Kind::List ? "[]" : ""));
        }
    };
    // Types with several instances add their names repeatedly, which does no harm to a plain
    // search.
    std::vector<std::string> all;
    for (host::Behaviour* b : w.runtime->Behaviours()) {
        Names names;
        names.type = std::string(b->TypeName());
        names.out = &all;
        b->VisitFields(names);
    }
    // Conditions are ignored here; only the spelling of the entry is compared with the fields in
    // the scene.
    for (const MayBeNull& entry : Allowed())
        EXPECT_NE(std::find(all.begin(), all.end(), entry.field), all.end())
            << entry.field << " is listed as allowed to be null but no controller in the scene has that field";
}

}  // namespace
