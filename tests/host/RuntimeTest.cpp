/*
 * Pins down what the runtime promises its controllers: frame order, routine timing, animation
 * events, clicks and taps, text input, layout and loudness. Tests that need a running tree build a
 * fresh TestWorld, hang nodes under its root and step it with Frames. Probe is the witness: its
 * Start, its Update and its two handlers append to a journal owned by the test, so one vector
 * shows the order across several controllers. Journals and result vectors are passed by pointer or
 * reference and must outlive the frames that write to them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/Animation.h"
#include "host/AudioSource.h"
#include "host/Behaviour.h"
#include "host/Button.h"
#include "host/InputField.h"
#include "support/TestWorld.h"

namespace {

using testing_support::TestWorld;

// Writes what it is asked to do into a shared journal, so order can be checked across controllers.
class Probe final : public host::Behaviour {
public:
    HOST_TYPE(Probe)
    HOST_NO_FIELDS()
    void VisitHandlers(host::HandlerSink& sink) override {
        // MakeHandler finds handlers by the names listed here. The type's name and the handler's
        // appear together in labels and log lines, as in Probe.Say(hi).
        sink("Mark", &Probe::Mark, this);
        sink("Say", &Probe::Say, this);
    }

    // Has to be set before the first frame, because Start and Update write through it without a
    // check.
    std::vector<std::string>* journal = nullptr;
    std::string id;
    host::Node* showOnUpdate = nullptr;

    void Start() override { journal->push_back(id + ".Start"); }
    void Update() override {
        journal->push_back(id + ".Update");
        if (showOnUpdate) showOnUpdate->SetActive(true);
    }
    void Mark() { journal->push_back(id + ".Mark"); }
    void Say(std::string word) { journal->push_back(id + ".Say " + word); }
    // The Probe becomes the routine's owner, so hiding its node holds the routine back.
    void Run(host::Routine r) { StartRoutine(std::move(r)); }
    void Stop() { StopAllRoutines(); }
};

// The id names the node first and is moved into the Probe afterwards; the other way round the node
// would get a moved-from name.
Probe& AddProbe(host::Node& parent, std::string id, std::vector<std::string>& journal) {
    Probe& p = parent.AddChild(id).Add<Probe>();
    p.id = std::move(id);
    p.journal = &journal;
    return p;
}

TEST(FrameOrder, StartsThenUpdatesInTreeOrderAndSkipsHiddenNodes) {
    TestWorld w;
    std::vector<std::string> journal;
    AddProbe(w.Root(), "A", journal);
    Probe& hidden = AddProbe(w.Root(), "H", journal);
    hidden.node()->SetActive(false);
    AddProbe(w.Root(), "B", journal);
    w.Frames(2);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"A.Start", "B.Start", "A.Update", "B.Update", "A.Update", "B.Update"}));

    journal.clear();
    // Start waits for the first frame in which the node is shown. H.Start still comes before
    // A.Update, although A stands earlier in the tree, because pending starts run before the
    // frame's updates.
    hidden.node()->SetActive(true);
    w.Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"H.Start", "A.Update", "H.Update", "B.Update"}));
}

// L is hidden when the frame's starts are done and is shown only by A's update. It still gets both
// Start and Update in that frame, in this order, because its turn in the tree comes after A.
TEST(FrameOrder, NodeShownByAnEarlierFrameStepStartsInTheSameFrame) {
    TestWorld w;
    std::vector<std::string> journal;
    Probe& a = AddProbe(w.Root(), "A", journal);
    Probe& late = AddProbe(w.Root(), "L", journal);
    late.node()->SetActive(false);
    a.showOnUpdate = late.node();
    w.Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Start", "A.Update", "L.Start", "L.Update"}));
}

// Being a coroutine, it keeps its reference parameters as references, so the vector and the
// runtime must outlive it. Each pass records the time at which the wait ended.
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
    // 59 frames of 1/60 s make about 0.983 s, just short of the wait.
    w.Frames(59);
    EXPECT_TRUE(at.empty());
    w.Frames(1);  // sixty frames of 1/60 s make the second
    ASSERT_EQ(at.size(), 1u);

    p.node()->SetActive(false);
    // Two seconds pass while the second wait needs one. The wait runs out in the meantime and only
    // the resumption is held back, so a single frame is enough once the node is shown again.
    w.Frames(120);
    EXPECT_EQ(at.size(), 1u) << "a hidden owner's routine must not run";
    p.node()->SetActive(true);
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
    // A wait of zero ends in the next frame, which gives one entry per frame: three out of a
    // possible hundred before Stop.
    p.Run(Ticker(at, *w.runtime, 0.0f, 100));
    EXPECT_TRUE(at.empty()) << "nothing resumes before the next frame";
    w.Frames(3);
    EXPECT_EQ(at.size(), 3u);
    p.Stop();
    w.Frames(3);
    EXPECT_EQ(at.size(), 3u);
}

// Places events at the start, at half a second and exactly at the clip's length, where a bound
// that leaves out the end would miss the last one. The handlers call into p, so p must live as
// long as the clip plays.
host::AnimationClip ClipWithEvents(Probe& p, float length, bool loop) {
    host::AnimationClip clip{"Clip", length, loop, {}, {}};
    clip.events.push_back({0.0f, host::MakeHandler(p, "Say", {"zero"})});
    clip.events.push_back({0.5f, host::MakeHandler(p, "Say", {"half"})});
    clip.events.push_back({length, host::MakeHandler(p, "Say", {"end"})});
    return clip;
}

TEST(Animations, EventsFireOnceAsPlaybackPassesThem) {
    TestWorld w;
    std::vector<std::string> journal;
    Probe& p = AddProbe(w.Root(), "P", journal);
    auto& anim = p.node()->Add<host::Animation>();
    anim.AddClip(ClipWithEvents(p, 1.0f, false));
    // Spends a frame before Play so that Start is out of the way when the journal is cleared.
    w.Frames(1);
    journal.clear();
    anim.Play();
    w.Frames(1);
    // The event at time 0 waits for the next frame instead of firing inside Play, and it comes
    // after the update of that frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"P.Update", "P.Say zero"}));
    journal.clear();
    // Two seconds for a one-second clip: long enough for the events to repeat if playback did not
    // stop at the end.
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
    // Starts fall at 0, 1 and 2 s and halves at 0.5 and 1.5 s; the half at 2.5 s is not reached.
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
    // Hidden before any frame has run, so neither the event at time 0 nor the Probe's own Start
    // may reach the journal.
    p.node()->SetActive(false);
    w.Frames(120);
    EXPECT_TRUE(journal.empty());
}

TEST(Buttons, OnlyShownInteractableEnabledButtonsCallTheirHandlers) {
    TestWorld w;
    std::vector<std::string> journal;
    Probe& p = AddProbe(w.Root(), "P", journal);
    auto& button = w.Root().AddChild("B").Add<host::Button>();
    button.onClick = {host::MakeHandler(p, "Mark"), host::MakeHandler(p, "Say", {"hi"})};
    struct Case {
        bool shown, interactable, enabled, calls;
    };
    // One case with all three conditions met, then one for each condition missing. No frame runs
    // here, so the journal holds nothing but the two handlers' entries.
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
    // Binding an unknown name still gives a callable handler. The log is read after the call, so
    // the test does not settle whether the line is written on binding or on calling.
    host::BoundHandler h = host::MakeHandler(p, "Missing");
    h.call();
    ASSERT_EQ(w.log.Lines().size(), 1u);
    EXPECT_NE(w.log.Lines()[0].find("Probe.Missing"), std::string::npos);
}

TEST(Input, TapOnAButtonClicksItAndADragDoesNot) {
    TestWorld w;
    std::vector<std::string> journal;
    Probe& p = AddProbe(w.Root(), "P", journal);
    host::Node& node = w.Root().AddChild("B");
    node.rect.size = {200, 100};  // centred on the canvas: x 440..640, y 910..1010
    node.Add<host::Button>().onClick = {host::MakeHandler(p, "Mark")};
    w.runtime->PointerDown({540, 960});
    // A few pixels away from the press but still on the button, so it counts as a tap.
    w.runtime->PointerUp({545, 962});
    w.Frames(1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "P.Mark"), 1);
    w.runtime->PointerDown({540, 960});
    w.runtime->PointerUp({900, 100});  // released elsewhere: a cancelled tap
    w.Frames(1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "P.Mark"), 1);
}

TEST(InputFieldText, LimitCountsCharactersAndDropsBrokenBytes) {
    host::InputField field;
    field.characterLimit = 5;
    field.Type("Жёсткий");
    // The limit counts characters, not bytes: these five letters take ten bytes in UTF-8.
    // Backspace likewise takes off a whole two-byte letter.
    EXPECT_EQ(field.text, "Жёстк");
    field.Backspace();
    EXPECT_EQ(field.text, "Жёст");
    // Holds a control byte, a byte that cannot occur in UTF-8, a line break and the first half of
    // a two-byte letter; only a and b remain. The literal is split because a b right after \xff
    // would be read as another hex digit.
    field.SetText(std::string("a\x01\xff") + "b\n\xd0");
    EXPECT_EQ(field.text, "ab");
}

TEST(Layout, AnchorsPivotAndScaleMapToCanvasPixels) {
    TestWorld w;
    host::Node& panel = w.Root().AddChild("Panel");
    panel.rect.anchorMin = {0, 1};
    panel.rect.anchorMax = {0, 1};
    panel.rect.pivot = {0, 1};
    panel.rect.size = {400, 300};
    // With anchor and pivot at the top left, the panel sits 100 to the right and 200 down. Local y
    // grows upwards while worldRect's y grows downwards, so -200 becomes 200.
    panel.localPosition = {100, -200, 0};
    host::Node& stretched = panel.AddChild("Fill");
    stretched.rect.anchorMin = {0, 0};
    stretched.rect.anchorMax = {1, 1};
    // Between stretched anchors the size is added to the parent's: 400 - 40 = 360 and 300 - 40 =
    // 260. The 40 is split between both sides, which puts the corner at 120, 220.
    stretched.rect.size = {-40, -40};
    host::Node& centred = panel.AddChild("Centre");
    // Anchors and pivot are centred by default. The panel's middle is 300, 350 and the doubled
    // size is 200, so the corner lies at 200, 250.
    centred.rect.size = {100, 100};
    centred.scale = {2, 2};
    w.runtime->Layout();
    auto rect = [](const host::Node& n) {
        return std::vector<float>{n.worldRect.x, n.worldRect.y, n.worldRect.w, n.worldRect.h};
    };
    EXPECT_EQ(rect(panel), (std::vector<float>{100, 200, 400, 300}));
    EXPECT_EQ(rect(stretched), (std::vector<float>{120, 220, 360, 260}));
    EXPECT_EQ(rect(centred), (std::vector<float>{200, 250, 200, 200}));
}

}  // namespace

namespace {

// What the platform was told, voice by voice.
class AudioJournal final : public host::Audio {
public:
    std::vector<std::string> lines;
    void Play(const void*, std::string_view clip, bool, float volume) override {
        // to_string writes six decimals and four characters keep two of them, so 0.500000 becomes
        // 0.50. This holds for volumes below 10.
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
    // Two frames but one volume line: a change is sent once. The one-shot takes the loudness at
    // the moment of its call, hence its 0.00.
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
    // The two sources are now each other's group, so the walk alternates between 0.5 and 1 and has
    // to be cut off. Five factors of 0.5 give 0.03125, which a float holds exactly, so comparing
    // with EXPECT_EQ is sound.
    EXPECT_EQ(voice.Loudness(), 0.5f * 1 * 0.5f * 1 * 0.5f * 1 * 0.5f * 1 * 0.5f);
}

}  // namespace
