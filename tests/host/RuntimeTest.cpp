/*
 * Runs the runtime without the game: frame order, routines, animations, buttons, input, text
 * fields, scrolling, layout and sound. Most tests hang Probe controllers on a small tree and let
 * them write into one journal owned by the test, so a comparison shows who was called, in what
 * order and how often. Pointer, key and wheel events take effect when a frame runs, so Frames must
 * come before their results are read; Click and TapButton act at once. Expected numbers follow
 * from frames of 1/60 second and a canvas 1080 wide and 1920 high.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "host/Animation.h"
#include "host/AudioSource.h"
#include "host/Behaviour.h"
#include "host/Bind.h"
#include "host/Button.h"
#include "host/Image.h"
#include "host/InputField.h"
#include "host/NumberFormat.h"
#include "host/ScrollView.h"
#include "host/Slider.h"
#include "support/TestWorld.h"

namespace {

using testing_support::TestWorld;

// Writes what it is asked to do into a shared journal, so order can be checked across controllers.
class Probe final : public host::Behaviour {
public:
    HOST_TYPE(Probe)
    HOST_NO_FIELDS()
    void VisitHandlers(host::HandlerSink& sink) override {
        // The name given here is the one MakeHandler looks up and labels show, as in
        // Probe.Say(hi). A new handler that tests bind must be added to this list.
        sink("Mark", &Probe::Mark, this);
        sink("Say", &Probe::Say, this);
    }

    // Written to without a check, so it has to be set before the first frame or call; AddProbe
    // does this.
    std::vector<std::string>* journal = nullptr;
    std::string id;
    host::Node* showOnUpdate = nullptr;
    host::Node* hideOnUpdate = nullptr;

    void Start() override { journal->push_back(id + ".Start"); }
    void Update() override {
        journal->push_back(id + ".Update");
        if (showOnUpdate) showOnUpdate->SetActive(true);
        if (hideOnUpdate) hideOnUpdate->SetActive(false);
    }
    void Mark() { journal->push_back(id + ".Mark"); }
    void Say(std::string word) { journal->push_back(id + ".Say " + word); }
    void Run(host::Routine r) { StartRoutine(std::move(r)); }
    void Stop() { StopAllRoutines(); }
};

// A controller on a new child of `parent`, named `id`, writing to `journal`.
template <class Controller = Probe>
Controller& AddProbe(host::Node& parent, std::string id, std::vector<std::string>& journal) {
    // The id names the node first and is moved into the controller after that; in the other order
    // the node could get an emptied name.
    Controller& c = parent.AddChild(id).Add<Controller>();
    c.id = std::move(id);
    c.journal = &journal;
    return c;
}

TEST(FrameOrder, StartsThenUpdatesInTreeOrderAndSkipsHiddenNodes) {
    TestWorld w;
    std::vector<std::string> journal;
    AddProbe(w.Root(), "A", journal);
    Probe& hidden = AddProbe(w.Root(), "H", journal);
    // Hidden between A and B in the tree, so the second half can tell its place in the order. It
    // has not started while hidden, hence H.Start comes first once it is shown, before the updates
    // of that frame.
    hidden.node()->SetActive(false);
    AddProbe(w.Root(), "B", journal);
    w.Frames(2);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"A.Start", "B.Start", "A.Update", "B.Update", "A.Update", "B.Update"}));

    journal.clear();
    hidden.node()->SetActive(true);
    w.Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"H.Start", "A.Update", "H.Update", "B.Update"}));
}

TEST(FrameOrder, NodeShownByAnEarlierFrameStepStartsInTheSameFrame) {
    TestWorld w;
    std::vector<std::string> journal;
    Probe& a = AddProbe(w.Root(), "A", journal);
    Probe& late = AddProbe(w.Root(), "L", journal);
    late.node()->SetActive(false);
    a.showOnUpdate = late.node();
    w.Frames(1);
    // L starts after A.Update and not before it: the start pass of the frame was over when A
    // showed the node, so L is started right before its own first update.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Start", "A.Update", "L.Start", "L.Update"}));
}

// The runtime keeps the controllers of shown nodes between frames; a step that shows or hides
// another node in the middle of a frame still decides, as it would alone, who runs after it.
TEST(FrameOrder, AStepShowingOrHidingALaterNodeAfterQuietFramesCountsAtOnce) {
    TestWorld w;
    std::vector<std::string> journal;
    Probe& a = AddProbe(w.Root(), "A", journal);
    Probe& late = AddProbe(w.Root(), "L", journal);
    AddProbe(w.Root(), "B", journal);
    late.node()->SetActive(false);
    // Five unchanged frames let the runtime settle on the controllers it has gathered, so the next
    // change must reach a list already in use.
    w.Frames(5);
    journal.clear();
    a.showOnUpdate = late.node();
    w.Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Update", "L.Start", "L.Update", "B.Update"}));

    a.showOnUpdate = nullptr;
    w.Frames(3);
    journal.clear();
    // L loses its update in the very frame in which A hides it, since A comes before it in the
    // tree.
    a.hideOnUpdate = late.node();
    w.Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Update", "B.Update", "A.Update", "B.Update"}));
}

// A controller with only a start step, which the runtime stops visiting once it has started.
class StartOnly final : public host::Behaviour {
public:
    HOST_TYPE(StartOnly)
    HOST_NO_FIELDS()
    std::vector<std::string>* journal = nullptr;
    std::string id;
    void Start() override { journal->push_back(id + ".Start"); }
};

// Controllers without a frame step of their own leave the walk once started, and the start pass
// rests while every shown controller has started: who starts and who steps, and when, stay the same.
TEST(FrameOrder, ControllersWithoutAFrameStepStartOnceAndTheOthersKeepTheirOrder) {
    TestWorld w;
    std::vector<std::string> journal;
    AddProbe(w.Root(), "A", journal);
    StartOnly& s = AddProbe<StartOnly>(w.Root(), "S", journal);
    StartOnly& off = AddProbe<StartOnly>(w.Root(), "D", journal);
    off.enabled = false;
    AddProbe(w.Root(), "B", journal);
    w.Frames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Start", "S.Start", "B.Start", "A.Update", "B.Update", "A.Update",
                                                 "B.Update", "A.Update", "B.Update"}));

    journal.clear();
    off.enabled = true;  // nothing shown or hidden: it still starts in the next frame
    w.Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"D.Start", "A.Update", "B.Update", "A.Update", "B.Update"}));

    journal.clear();
    AddProbe(w.Root(), "C", journal);  // added between frames: joins in the next one
    s.node()->SetActive(false);
    w.Frames(1);
    s.node()->SetActive(true);  // shown again: started already
    w.Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"C.Start", "A.Update", "B.Update", "C.Update", "A.Update", "B.Update",
                                                 "C.Update"}));
}

// Waits, notes the time and repeats, so the length of the list is the number of wake-ups. Both
// references are kept by the suspended routine and must outlive it. A wait of zero seconds ends in
// the next frame, which gives one wake-up a frame.
host::Routine Ticker(std::vector<double>& at, host::Runtime& rt, float seconds, int times) {
    for (int i = 0; i < times; ++i) {
        co_await host::Wait(seconds);
        at.push_back(rt.Time());
    }
}

TEST(Routines, WaitCountsFrameTimeAndPausesWhileTheOwnerIsHidden) {
    TestWorld w;
    std::vector<std::string> journal;
    Probe& p = AddProbe(w.Root(), "P", journal);
    w.Frames(1);
    std::vector<double> at;
    p.Run(Ticker(at, *w.runtime, 1.0f, 3));
    w.Frames(59);
    EXPECT_TRUE(at.empty());
    w.Frames(1);  // sixty frames of 1/60 s make the second
    ASSERT_EQ(at.size(), 1u);

    p.node()->SetActive(false);
    w.Frames(120);
    EXPECT_EQ(at.size(), 1u) << "a hidden owner's routine must not run";
    p.node()->SetActive(true);
    // The wait ran out during the 120 hidden frames, yet they bring one wake-up and not two: the
    // next wait is counted from the moment of resuming, so the third needs sixty frames more.
    w.Frames(1);
    EXPECT_EQ(at.size(), 2u) << "an overdue routine resumes as soon as its owner is shown";
    w.Frames(60);
    EXPECT_EQ(at.size(), 3u);
    EXPECT_EQ(w.runtime->RoutineCount(), 0u) << "a finished routine is dropped";
}

TEST(Routines, NextFrameResumesOneFrameLaterAndStopEndsThem) {
    TestWorld w;
    std::vector<std::string> journal;
    Probe& p = AddProbe(w.Root(), "P", journal);
    std::vector<double> at;
    p.Run(Ticker(at, *w.runtime, 0.0f, 100));
    EXPECT_TRUE(at.empty()) << "nothing resumes before the next frame";
    w.Frames(3);
    EXPECT_EQ(at.size(), 3u);
    p.Stop();
    w.Frames(3);
    EXPECT_EQ(at.size(), 3u);
}

// Builds a clip whose events report its start, the half-second mark and its end through p.Say. The
// half event sits at 0.5 seconds whatever the length, so the length has to be above 0.5 for the
// three to come in order; the tests use 1.
host::AnimationClip ClipWithEvents(Probe& p, float length, bool loop) {
    host::AnimationClip clip{"Clip", length, loop, {}, {}};
    host::Bind(clip, 0.0f, p, &Probe::Say, "zero");
    host::Bind(clip, 0.5f, p, &Probe::Say, "half");
    host::Bind(clip, length, p, &Probe::Say, "end");
    return clip;
}

TEST(Animations, EventsFireOnceAsPlaybackPassesThem) {
    TestWorld w;
    std::vector<std::string> journal;
    Probe& p = AddProbe(w.Root(), "P", journal);
    auto& anim = p.node()->Add<host::Animation>();
    anim.AddClip(ClipWithEvents(p, 1.0f, false));
    w.Frames(1);
    journal.clear();
    anim.Play();
    w.Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"P.Update", "P.Say zero"}));
    journal.clear();
    // Two seconds for a clip of one second: the spare time shows that events already passed are
    // not sent again and that the end event is not lost when the clip stops.
    w.Frames(120);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "P.Say half"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "P.Say end"), 1);
    EXPECT_FALSE(anim.IsPlaying());
}

TEST(Animations, PlayingTheClipThatPlaysLeavesItRunningAndLoopsRepeatEvents) {
    TestWorld w;
    std::vector<std::string> journal;
    Probe& p = AddProbe(w.Root(), "P", journal);
    auto& anim = p.node()->Add<host::Animation>();
    anim.AddClip(ClipWithEvents(p, 1.0f, true));
    anim.Play();
    for (int i = 0; i < 140; ++i) {
        anim.Play("Clip");  // as controllers do every frame while a condition holds
        w.Frames(1);
    }
    // 2.33 s of a one-second loop: three starts, two halves; a restart per frame would fire far more.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "P.Say zero"), 3);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "P.Say half"), 2);
    EXPECT_TRUE(anim.IsPlaying("Clip"));
}

TEST(Animations, HiddenNodesDoNotAdvance) {
    TestWorld w;
    std::vector<std::string> journal;
    Probe& p = AddProbe(w.Root(), "P", journal);
    auto& anim = p.node()->Add<host::Animation>();
    anim.AddClip(ClipWithEvents(p, 1.0f, false));
    anim.Play();
    // Probe and clip share the node, so hiding it before the first frame leaves neither a start
    // nor an event in the journal, though Play was called.
    p.node()->SetActive(false);
    w.Frames(120);
    EXPECT_TRUE(journal.empty());
}

// Settlers that only note being hidden are left out while nothing is shown or hidden; these are the
// cases where leaving one out too many would show.
TEST(Animations, SettlersLeftOutWhileQuietCatchUpOnTheFrameTheyAreShown) {
    TestWorld w;
    std::vector<std::string> journal;
    Probe& p = AddProbe(w.Root(), "P", journal);
    // A clip that plays each time its node is shown, and a probe that shows it after quiet frames.
    host::Node& shownLater = w.Root().AddChild("Later");
    auto& anim = shownLater.Add<host::Animation>();
    anim.AddClip(ClipWithEvents(p, 1.0f, false));
    anim.defaultClip = "Clip";
    anim.playAutomatically = true;
    shownLater.SetActive(false);
    // A hidden bar filling an image shown elsewhere, and a hidden bar with its own hidden fill.
    host::Node& hiddenBar = w.Root().AddChild("HiddenBar");
    auto& outsideFill = w.Root().AddChild("OutsideFill").Add<host::Image>();
    auto& barOutside = hiddenBar.Add<host::Slider>();
    // The bar is hidden but the image it fills is not, so a new value must reach the image anyway.
    // Skipping a bar just because it is hidden would leave the image at its old fill.
    barOutside.fill = &outsideFill;
    host::Node& ownBar = w.Root().AddChild("OwnBar");
    auto& ownFill = ownBar.AddChild("Fill").Add<host::Image>();
    auto& barOwn = ownBar.Add<host::Slider>();
    barOwn.fill = &ownFill;
    hiddenBar.SetActive(false);
    ownBar.SetActive(false);
    w.Frames(30);

    barOutside.value = 0.25f;
    barOwn.value = 0.75f;
    w.Frames(1);
    EXPECT_FLOAT_EQ(outsideFill.fillAmount, 0.25f);

    journal.clear();
    p.showOnUpdate = &shownLater;
    ownBar.SetActive(true);
    w.Frames(1);
    EXPECT_FLOAT_EQ(ownFill.fillAmount, 0.75f);
    EXPECT_EQ(journal, (std::vector<std::string>{"P.Update", "P.Say zero"}));

    // Hidden again after quiet frames and shown again: it starts over.
    p.showOnUpdate = nullptr;
    w.Frames(90);
    shownLater.SetActive(false);
    w.Frames(30);
    journal.clear();
    p.showOnUpdate = &shownLater;
    w.Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"P.Update", "P.Say zero"}));
}

TEST(Buttons, OnlyShownInteractableEnabledButtonsCallTheirHandlers) {
    TestWorld w;
    std::vector<std::string> journal;
    Probe& p = AddProbe(w.Root(), "P", journal);
    auto& button = w.Root().AddChild("B").Add<host::Button>();
    host::Bind(button, p, &Probe::Mark);
    host::Bind(button, p, &Probe::Say, "hi");
    struct Case {
        bool shown, interactable, enabled, calls;
    };
    // The first row meets all three conditions and each other row breaks one, so each condition is
    // shown to be enough to block the click. Two handlers are bound, so the journal holds both
    // lines or none.
    for (Case c : {Case{true, true, true, true}, Case{false, true, true, false}, Case{true, false, true, false},
                   Case{true, true, false, false}}) {
        journal.clear();
        button.node()->SetActive(c.shown);
        button.interactable = c.interactable;
        button.enabled = c.enabled;
        EXPECT_EQ(button.Click(), c.calls);
        EXPECT_EQ(journal.size(), c.calls ? 2u : 0u);
    }
    EXPECT_EQ(button.onClick[1].Label(), "Probe.Say(hi)");
}

TEST(Buttons, AnUnknownHandlerNameIsLoggedNotFatal) {
    TestWorld w;
    std::vector<std::string> journal;
    Probe& p = AddProbe(w.Root(), "P", journal);
    // An unknown name gives a handler that can still be called; calling it writes one log line
    // with the type and the name asked for, and nothing is thrown.
    host::BoundHandler h = host::MakeHandler(p, "Missing");
    h.call();
    ASSERT_EQ(w.log.Lines().size(), 1u);
    EXPECT_NE(w.log.Lines()[0].find("Probe.Missing"), std::string::npos);
}

// Handlers of every argument kind, two of the same signature, and one its table leaves out.
class Typed final : public host::Behaviour {
public:
    HOST_TYPE(Typed)
    HOST_NO_FIELDS()
    HOST_HANDLERS(Typed, First, Second, Count, Scale, Name)

    std::vector<std::string> calls;
    void First() { calls.push_back("First"); }
    void Second() { calls.push_back("Second"); }
    void Count(int n) { calls.push_back("Count " + std::to_string(n)); }
    // FormatGeneral writes 0.5 as 0.5, where std::to_string would give 0.500000 and miss the
    // expected text.
    void Scale(float f) { calls.push_back("Scale " + host::FormatGeneral(f)); }
    void Name(std::string s) { calls.push_back("Name " + s); }
    void Unlisted() {}
};

TEST(Buttons, BoundByMemberPointerTheyCarryTheListedNameAndTheirArgumentsAsText) {
    TestWorld w;
    Typed& t = w.Root().AddChild("T").Add<Typed>();
    struct Case {
        host::BoundHandler bound;
        const char* label;
        const char* call;
    };
    const Case cases[] = {
        {host::Bind(t, &Typed::First), "Typed.First()", "First"},
        {host::Bind(t, &Typed::Second), "Typed.Second()", "Second"},
        {host::Bind(t, &Typed::Count, 7), "Typed.Count(7)", "Count 7"},
        {host::Bind(t, &Typed::Scale, 0.5f), "Typed.Scale(0.5)", "Scale 0.5"},
        {host::Bind(t, &Typed::Name, "Ann Lee"), "Typed.Name(Ann Lee)", "Name Ann Lee"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.bound.Label(), c.label);
        t.calls.clear();
        c.bound.call();
        EXPECT_EQ(t.calls, std::vector<std::string>{c.call}) << c.label;
        // The driver calls the same handler by its listed name with the same text arguments.
        t.calls.clear();
        for (auto& [name, call] : host::HandlersOf(t))
            if (name == c.bound.name) call(c.bound.args);
        EXPECT_EQ(t.calls, std::vector<std::string>{c.call}) << c.label;
    }
}

#ifndef NDEBUG
TEST(ButtonsDeathTest, BindingAHandlerTheTableLeavesOutIsCaughtAtOnce) {
    // The threadsafe style runs the test program anew for the child process instead of going on
    // from a fork, which is slower but does not depend on what other threads were doing.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TestWorld w;
    Typed& t = w.Root().AddChild("T").Add<Typed>();
    EXPECT_DEATH(host::Bind(t, &Typed::Unlisted), "does not list");
}
#endif

TEST(Input, TapOnAButtonClicksItAndADragDoesNot) {
    TestWorld w;
    std::vector<std::string> journal;
    Probe& p = AddProbe(w.Root(), "P", journal);
    host::Node& node = w.Root().AddChild("B");
    node.EditRect().size = {200, 100};  // centred on the canvas: x 440..640, y 910..1010
    host::Bind(node.Add<host::Button>(), p, &Probe::Mark);
    int clicks = 0;  // the platform's click sound
    w.runtime->SetClickListener([&](host::Button&) { ++clicks; });
    w.runtime->PointerDown({540, 960});
    w.runtime->PointerUp({545, 962});
    w.Frames(1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "P.Mark"), 1);
    w.runtime->PointerDown({540, 960});
    w.runtime->PointerUp({900, 100});  // released elsewhere: a cancelled tap
    w.Frames(1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "P.Mark"), 1);
    EXPECT_EQ(clicks, 1);
}

// A tap on a button lands where a finger would: a later sibling on top takes it, and so does
// nothing when the button is off the canvas or scrolled out of its viewport.
TEST(Input, ATapOnAButtonGoesThroughTheHitTest) {
    using R = host::Runtime::TapResult;
    struct Case {
        const char* name;
        host::Vec2 at;
        bool lid, inViewport;
        R result;
    };
    // Positions are offsets from the parent's centre. At 1200 the button covers 1150 to 1250, past
    // the 960 px half height of the canvas; at 500 it covers 450 to 550, still on the canvas but
    // past the 300 px half height of the viewport. The off-canvas row has no scroll view, so the
    // viewport plays no part in its result.
    for (Case c : {Case{"open", {0, 0}, false, true, R::Pressed}, Case{"covered", {0, 0}, true, true, R::Covered},
                   Case{"off canvas", {0, 1200}, false, false, R::Covered},
                   Case{"scrolled away", {0, 500}, false, true, R::Covered}}) {
        TestWorld w;
        std::vector<std::string> journal;
        Probe& p = AddProbe(w.Root(), "P", journal);
        host::Node& view = w.Root().AddChild("View");
        view.EditRect().size = {600, 600};
        if (c.inViewport) view.Add<host::ScrollView>();
        host::Node& node = view.AddChild("B");
        node.EditRect().size = {200, 100};
        node.EditLocalPosition() = {c.at.x, c.at.y, 0};
        auto& button = node.Add<host::Button>();
        button.onClick = {host::MakeHandler(p, "Mark")};
        host::Node* lid = nullptr;
        if (c.lid) {
            lid = &w.Root().AddChild("Lid");
            lid->EditRect().size = {1080, 1920};
            lid->Add<host::Button>();
        }
        host::Runtime::Tap tap = w.runtime->TapButton(button);
        EXPECT_EQ(tap.result, c.result) << c.name;
        // The cover is the button that lies on top; off the canvas or out of the viewport the
        // result is Covered too, but with no cover to name.
        EXPECT_EQ(tap.cover ? tap.cover->node() : nullptr, lid) << c.name;
        EXPECT_EQ(journal.size(), c.result == R::Pressed ? 1u : 0u) << c.name;  // at once, before any frame
    }
}

TEST(InputFieldText, LimitCountsCharactersAndDropsBrokenBytes) {
    host::InputField field;
    field.characterLimit = 5;
    // Seven characters in fourteen bytes: a limit counted in bytes would stop in the middle of the
    // third letter.
    field.Type("Жёсткий");
    EXPECT_EQ(field.text, "Жёстк");
    field.Backspace();
    EXPECT_EQ(field.text, "Жёст");
    // The literal is split because a hex escape takes in all the hex digits that follow, and b is
    // one. A control character, an invalid byte, a line break and the lone first byte of a
    // two-byte letter are dropped, which leaves a and b.
    field.SetText(std::string("a\x01\xff") + "b\n\xd0");
    EXPECT_EQ(field.text, "ab");
}

TEST(InputFieldText, TheCaretMovesAndTypingAndBackspaceWorkAtIt) {
    using M = host::InputField::Move;
    host::InputField field;
    field.characterLimit = 6;
    field.Type("Вася");
    // The caret goes from 4 to 3 to 2 and, with x typed, to 3. The two backspaces then take x and
    // the letter before it and leave the caret at 1.
    field.MoveCaret(M::Left);
    field.MoveCaret(M::Left);
    field.Type("x");
    EXPECT_EQ(field.text, "Ваxся");
    field.Backspace();
    field.Backspace();
    EXPECT_EQ(field.text, "Вся");
    field.MoveCaret(M::Home);
    field.Backspace();   // nothing before the caret
    field.Type("ёё!!");  // cut at the limit of six
    EXPECT_EQ(field.text, "ёё!Вся");
    field.MoveCaret(M::End);
    field.MoveCaret(M::Right);  // already at the end
    field.Backspace();
    EXPECT_EQ(field.text, "ёё!Вс");
    field.text = "ab";  // a controller rewrites the text: the caret stays within it
    field.MoveCaret(M::Home);
    for (int i = 0; i < 5; ++i) field.MoveCaret(M::Left);
    field.Type("<");
    EXPECT_EQ(field.text, "<ab");
}

// Keys reach the field that has the focus, which a tap elsewhere does not take away; Enter taps
// the field's submit button and Escape the back button, each only where a finger could.
TEST(Input, KeysEditTheFocusedFieldAndPressItsButtons) {
    TestWorld w;
    std::vector<std::string> journal;
    Probe& p = AddProbe(w.Root(), "P", journal);
    host::Node& fieldNode = w.Root().AddChild("Field");
    fieldNode.EditRect().size = {600, 100};
    fieldNode.EditLocalPosition() = {0, 400, 0};
    auto& field = fieldNode.Add<host::InputField>();
    field.focused = true;
    host::Node& okNode = w.Root().AddChild("Ok");
    okNode.EditRect().size = {200, 100};
    auto& ok = okNode.Add<host::Button>();
    ok.onClick = {host::MakeHandler(p, "Mark")};
    host::Node& backNode = w.Root().AddChild("Back");
    backNode.EditRect().size = {100, 100};
    backNode.EditLocalPosition() = {-400, 800, 0};
    auto& back = backNode.Add<host::Button>();
    back.onClick = {host::MakeHandler(p, "Say", {"back"})};
    field.submit = &ok;
    back.escape = host::Button::Escape::Back;

    w.runtime->PointerDown({100, 1800});  // on nothing
    w.runtime->PointerUp({100, 1800});
    // All of this is sent before a single frame, so the order of events decides the text: Home
    // comes between the two inputs, which puts the second one in front.
    w.runtime->TextInput("Ника");
    w.runtime->Key(host::Runtime::EditKey::Home);
    w.runtime->TextInput("Я");
    w.runtime->Key(host::Runtime::EditKey::Enter);
    w.runtime->Key(host::Runtime::EditKey::Escape);
    w.Frames(1);
    auto presses = [&] {
        std::erase_if(journal, [](const std::string& line) { return line == "P.Start" || line == "P.Update"; });
        return journal;
    };
    EXPECT_EQ(field.text, "ЯНика");
    EXPECT_EQ(presses(), (std::vector<std::string>{"P.Mark", "P.Say back"}));

    journal.clear();
    // Last child of the root and as large as the canvas, so it lies over both buttons.
    host::Node& lid = w.Root().AddChild("Lid");
    lid.EditRect().size = {1080, 1920};
    lid.Add<host::Button>();
    w.runtime->Key(host::Runtime::EditKey::Enter);
    w.runtime->Key(host::Runtime::EditKey::Escape);
    w.Frames(1);
    EXPECT_TRUE(presses().empty()) << "both buttons are covered";
}

// A list of 4000 px in a 1000 px viewport, dragged through the runtime's pointer queue.
struct ListWorld : TestWorld {
    host::ScrollView* view = nullptr;
    host::Node* content = nullptr;
    ListWorld() {
        host::Node& viewport = Root().AddChild("View");
        viewport.EditRect().size = {1000, 1000};  // canvas y 460..1460
        view = &viewport.Add<host::ScrollView>();
        view->decelerationRate = 0.5f;  // the character list's
        content = &viewport.AddChild("Content");
        // Anchored and pivoted at the top left, so a y of 0 shows the top of the list and y grows
        // as the list is scrolled down. The far end is 4000 less 1000, or 3000.
        content->EditRect().anchorMin = content->EditRect().anchorMax = content->EditRect().pivot = {0, 1};
        content->EditRect().size = {1000, 4000};
        view->content = content;
    }
    float Y() const { return content->localPosition().y; }
    // Moves the finger up by `step` canvas pixels a frame for `frames` frames, from y 1400.
    void Drag(int frames, float step, int restFrames = 0) {
        float y = 1400;
        // The press gets a frame of its own and each move another, so the speed comes from frame
        // times: 30 px in 1/60 second is 1800 px a second. The release is at the last point, so
        // lifting the finger adds no movement.
        runtime->PointerDown({540, y});
        Frames(1);
        for (int i = 0; i < frames; ++i) {
            y -= step;
            runtime->PointerMove({540, y});
            Frames(1);
        }
        Frames(restFrames);
        runtime->PointerUp({540, y});
        Frames(1);
    }
};

TEST(Scrolling, AFlickGlidesOnAFingerThatRestedDoesNot) {
    ListWorld flick;
    flick.Drag(10, 30);  // 1800 px a second
    float released = flick.Y();
    flick.Frames(30);
    EXPECT_GT(flick.Y(), released + 400) << "half a second of glide";
    flick.Frames(600);
    EXPECT_EQ(flick.view->velocity.y, 0) << "the glide is over within ten seconds";

    ListWorld rested;
    rested.Drag(10, 30, 12);  // held still for 200 ms before lifting
    released = rested.Y();
    rested.Frames(30);
    EXPECT_EQ(rested.Y(), released);
    EXPECT_EQ(rested.view->velocity.y, 0);
}

TEST(Scrolling, AGlideStopsAtTheEndAndTheWheelStaysInside) {
    ListWorld w;
    w.content->EditLocalPosition().y = 2300;  // the drag ends 100 px before the bottom end (3000)
    // Ten moves of 60 px take 2300 to 2900 with speed left, so the glide would run past 3000 if it
    // were not held there. The check in each frame rules out an overshoot that is later taken
    // back.
    w.Drag(10, 60);
    for (int i = 0; i < 120; ++i) {
        w.Frames(1);
        ASSERT_LE(w.Y(), 3000) << "frame " << i;
    }
    EXPECT_EQ(w.Y(), 3000);

    // 3000 less 500 is 2500; the next turn would give -2500 and is held at 0.
    w.runtime->Wheel({540, 900}, {0, -500});
    w.Frames(1);
    EXPECT_EQ(w.Y(), 2500);
    w.runtime->Wheel({540, 900}, {0, -5000});
    w.Frames(1);
    EXPECT_EQ(w.Y(), 0);
    w.runtime->Wheel({540, 100}, {0, 300});  // outside the viewport
    w.Frames(1);
    EXPECT_EQ(w.Y(), 0);
    EXPECT_EQ(w.view->velocity.y, 0) << "the wheel does not glide";
}

TEST(Scrolling, AListThatStartsAtTheTopDoesSoEachTimeItIsShownAgain) {
    for (bool top : {true, false}) {
        ListWorld w;
        w.view->topWhenShown = top;
        w.Frames(1);
        w.content->EditLocalPosition().y = 1200;
        w.Frames(1);
        EXPECT_EQ(w.Y(), 1200) << "left alone while shown";
        // A whole frame passes with the list hidden, so the runtime sees it go and come back.
        w.view->node()->SetActive(false);
        w.Frames(1);
        w.view->node()->SetActive(true);
        w.Frames(1);
        EXPECT_EQ(w.Y(), top ? 0 : 1200);
    }
}

TEST(Layout, AnchorsPivotAndScaleMapToCanvasPixels) {
    TestWorld w;
    host::Node& panel = w.Root().AddChild("Panel");
    panel.EditRect().anchorMin = {0, 1};
    panel.EditRect().anchorMax = {0, 1};
    panel.EditRect().pivot = {0, 1};
    panel.EditRect().size = {400, 300};
    panel.EditLocalPosition() = {100, -200, 0};
    host::Node& stretched = panel.AddChild("Fill");
    stretched.EditRect().anchorMin = {0, 0};
    stretched.EditRect().anchorMax = {1, 1};
    stretched.EditRect().size = {-40, -40};
    host::Node& centred = panel.AddChild("Centre");
    centred.EditRect().size = {100, 100};
    centred.EditScale() = {2, 2};
    w.runtime->Layout();
    auto rect = [](const host::Node& n) {
        return std::vector<float>{n.worldRect.x, n.worldRect.y, n.worldRect.w, n.worldRect.h};
    };
    // Local y points up and canvas y down, so the panel's (100, -200) from the top left corner
    // lands at (100, 200).
    EXPECT_EQ(rect(panel), (std::vector<float>{100, 200, 400, 300}));
    // Stretched over 400 by 300 and made 40 smaller each way, it is 360 by 260 and centred, which
    // leaves 20 on every side.
    EXPECT_EQ(rect(stretched), (std::vector<float>{120, 220, 360, 260}));
    // 100 px doubled is 200, around the panel's centre (300, 350), so the corner is at (200, 250).
    EXPECT_EQ(rect(centred), (std::vector<float>{200, 250, 200, 200}));
}

// Each pass lays out only what changed; after any mix of moves, resizes, hides, shows, additions
// and removals it must place every shown node exactly where a pass over a fresh copy of the tree
// does, and know which nodes are shown as a walk up to the root does.
TEST(Layout, OnlyWhatChangedIsPlacedAgainAndThePlacesMatchAFreshPass) {
    TestWorld w;
    // A fixed seed, so a failing step comes up again in the next run with the same standard
    // library.
    std::mt19937 dice(11);
    auto pick = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(dice); };
    std::vector<host::Node*> nodes{&w.Root()};
    auto grow = [&](host::Node& parent) {
        host::Node& n = parent.AddChild("N" + std::to_string(nodes.size()));
        host::RectTransform rt;
        // Minimum anchors are drawn from 0 to 0.5 and maximum ones from 0.5 to 1, so a minimum
        // does not pass its maximum. Sizes may be negative, which makes a stretched node smaller
        // than its anchored area.
        rt.anchorMin = {pick(0, 0.5f), pick(0, 0.5f)};
        rt.anchorMax = {pick(0.5f, 1), pick(0.5f, 1)};
        rt.pivot = {pick(0, 1), pick(0, 1)};
        rt.size = {pick(-50, 200), pick(-50, 200)};
        n.SetRect(rt);
        n.SetLocalPosition({pick(-100, 100), pick(-100, 100), 0});
        nodes.push_back(&n);
        return &n;
    };
    for (int i = 0; i < 60; ++i) grow(*nodes[std::uniform_int_distribution<size_t>(0, nodes.size() - 1)(dice)]);

    // The slow but plain definition: a node is shown when it and all its parents up to the root
    // are active. The runtime's own answer is held against it.
    auto shownByWalk = [](const host::Node& n) {
        for (const host::Node* up = &n; up; up = up->Parent())
            if (!up->activeSelf()) return false;
        return true;
    };
    for (int step = 0; step < 300; ++step) {
        for (int k = std::uniform_int_distribution<int>(0, 3)(dice); k > 0; --k) {
            // The index starts at 1, so the root is never moved, hidden or removed and can serve
            // as the fixed start of both trees.
            host::Node& n = *nodes[std::uniform_int_distribution<size_t>(1, nodes.size() - 1)(dice)];
            // Some cases use Set calls and others write through what an Edit call returns; the
            // next pass must notice the change either way.
            switch (std::uniform_int_distribution<int>(0, 6)(dice)) {
            case 0:
                n.EditLocalPosition().x += pick(-30, 30);
                break;
            case 1:
                n.SetSize({pick(-50, 200), pick(-50, 200)});
                break;
            case 2:
                n.SetScale({pick(0.5f, 2), 1});
                break;
            case 3:
                n.SetActive(!n.activeSelf());
                break;
            case 4:
                grow(n);
                break;
            case 5:
                n.EditRect().anchorMax.y = pick(0.5f, 1);
                break;
            case 6:
                // Nodes with children are left alone, so the list keeps no pointer to a child that
                // went with its parent. The node's own pointer is taken out of the list before the
                // node is removed.
                if (n.Children().empty()) {
                    std::erase(nodes, &n);
                    w.runtime->Remove(n);
                    w.Frames(1);
                }
                break;
            }
        }
        if (step % 50 == 25) w.runtime->SetCanvasHeight(1920 + pick(0, 400));
        w.runtime->Layout();

        // A new world has nothing kept from earlier passes, so its layout places everything from
        // scratch. It needs the same canvas height, or the anchors would give other places.
        TestWorld fresh;
        fresh.runtime->SetCanvasHeight(w.runtime->CanvasHeight());
        for (auto& child : w.Root().Children()) child->CopyUnder(fresh.Root());
        fresh.runtime->Layout();
        std::vector<const host::Node*> mine{&w.Root()}, theirs{&fresh.Root()};
        // Both lists grow while they are walked, which makes this a walk level by level over the
        // two trees in step. It goes by index because push_back may move the elements. The copy
        // must have its children in the same order.
        for (size_t i = 0; i < mine.size(); ++i) {
            const host::Node& a = *mine[i];
            const host::Node& b = *theirs[i];
            ASSERT_EQ(a.activeInHierarchy(), shownByWalk(a)) << a.Path() << " at step " << step;
            // Places are compared for shown nodes only. The comparison is exact, with no
            // tolerance: a partial pass must arrive at the same floats as a full one.
            if (a.activeInHierarchy()) {
                const host::Rect &ra = a.worldRect, &rb = b.worldRect;
                ASSERT_TRUE(ra.x == rb.x && ra.y == rb.y && ra.w == rb.w && ra.h == rb.h &&
                            a.worldScale == b.worldScale)
                    << a.Path() << " at step " << step;
            }
            for (size_t c = 0; c < a.Children().size(); ++c) {
                mine.push_back(a.Children()[c].get());
                theirs.push_back(b.Children()[c].get());
            }
        }
    }
}

}  // namespace

namespace {

// What the platform was told, voice by voice.
class AudioJournal final : public host::Audio {
public:
    std::vector<std::string> lines;
    void Play(const void*, std::string_view clip, bool, float volume) override {
        // std::to_string gives six decimals and four characters are kept, so 0.5 is written as
        // 0.50. The voice pointer is ignored, so the lines do not tell voices apart.
        lines.push_back("play " + std::string(clip) + " " + std::to_string(volume).substr(0, 4));
    }
    void Stop(const void*) override { lines.push_back("stop"); }
    void SetVolume(const void*, float volume) override {
        lines.push_back("volume " + std::to_string(volume).substr(0, 4));
    }
    void OneShot(std::string_view clip, float volume) override {
        lines.push_back("once " + std::string(clip) + " " + std::to_string(volume).substr(0, 4));
    }
};

TEST(Audio, AGroupScalesItsVoicesAndAChangeReachesAPlayingClip) {
    TestWorld w;
    AudioJournal journal;
    w.runtime->GetServices().audio = &journal;
    host::Node& node = w.Root().AddChild("Voices");
    auto& effects = node.Add<host::AudioSource>();
    auto& voice = node.Add<host::AudioSource>();
    voice.group = &effects;
    voice.volume = 0.5f;
    const host::AudioClip loop{"Loop"}, tick{"Tick"};
    voice.clip = &loop;
    voice.loop = true;
    voice.Play();
    w.Frames(1);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"play Loop 0.50"})) << "nothing resent while unchanged";

    effects.volume = 0;  // the effects switch turned off
    // The voice's 0.5 times the group's 0 gives 0, and two frames bring a single volume line
    // because the second finds nothing new. The one-shot after them is still passed on, at volume
    // 0.
    w.Frames(2);
    voice.PlayOneShot(&tick);
    EXPECT_EQ(voice.Loudness(), 0);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"play Loop 0.50", "volume 0.00", "once Tick 0.00"}));

    effects.volume = 1;
    voice.mute = true;
    w.Frames(1);
    EXPECT_EQ(voice.Loudness(), 0) << "mute wins";
    voice.mute = false;
    effects.group = &voice;  // a cycle by mistake stays harmless
    // Going round the cycle takes the voice's 0.5 five times with the 1 of effects in between,
    // which gives 0.03125. The walk along the groups is thus cut off after a bounded number of
    // steps instead of running for ever.
    EXPECT_EQ(voice.Loudness(), 0.5f * 1 * 0.5f * 1 * 0.5f * 1 * 0.5f * 1 * 0.5f);
}

}  // namespace
