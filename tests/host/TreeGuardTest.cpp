#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/Animation.h"
#include "host/Behaviour.h"
#include "host/Bind.h"
#include "host/Button.h"
#include "support/TestWorld.h"

// The tree guards itself: changes made by game code while the runtime runs a frame are deferred to a
// safe point, and changes made while it walks the tree's own lists are caught at once.
namespace {

using testing_support::TestWorld;

// Runs what it is given from its frame step, its routine or an animation event, and journals its steps.
class Actor final : public host::Behaviour {
public:
    HOST_TYPE(Actor)
    HOST_NO_FIELDS()
    HOST_HANDLERS(Actor, Act)

    std::vector<std::string>* journal = nullptr;
    std::string id;
    std::function<void(Actor&)> onUpdate;
    std::function<void(Actor&)> onAct;

    void Start() override { journal->push_back(id + ".Start"); }
    void Update() override {
        journal->push_back(id + ".Update");
        if (onUpdate) std::exchange(onUpdate, nullptr)(*this);
    }
    void Act() {
        if (onAct) std::exchange(onAct, nullptr)(*this);
    }
    void Loop() { StartRoutine(Forever()); }

private:
    host::Routine Forever() {
        for (;;) {
            co_await host::Wait(0.0f);
            journal->push_back(id + ".Routine");
        }
    }
};

Actor& AddActor(host::Node& parent, std::string id, std::vector<std::string>& journal) {
    Actor& a = parent.AddChild(id).Add<Actor>();
    a.id = std::move(id);
    a.journal = &journal;
    return a;
}

// A tree A { B { C { D } } } with a running routine on every node, for removals in every order.
struct Chain {
    TestWorld w;
    std::vector<std::string> journal;
    std::vector<Actor*> actors;
    Chain() {
        host::Node* parent = &w.Root();
        for (std::string id : {"A", "B", "C", "D"}) {
            actors.push_back(&AddActor(*parent, id, journal));
            parent = actors.back()->node();
        }
        w.Frames(1);
        for (Actor* a : actors) a->Loop();
    }
};

TEST(Removals, AnyOrderOfAncestorsAndDescendantsIsSafe) {
    // Indices into A, B, C, D in the order they are queued, and how many of them stay.
    struct Case {
        std::vector<int> order;
        size_t kept;
    };
    for (const Case& c : {Case{{1, 2}, 1}, Case{{2, 1}, 1}, Case{{0, 3, 1}, 0}, Case{{3, 0}, 0}, Case{{2, 2, 3}, 2},
                          Case{{3, 2, 1, 0}, 0}}) {
        Chain t;
        // Queued from a frame step, as a controller would: the tree is whole until the frame ends.
        t.actors[0]->onUpdate = [&](Actor&) {
            for (int i : c.order) t.w.runtime->Remove(*t.actors[i]->node());
        };
        t.w.Frames(1);
        size_t depth = 0;
        for (host::Node* n = &t.w.Root(); !n->Children().empty(); n = n->Children()[0].get()) ++depth;
        EXPECT_EQ(depth, c.kept);
        EXPECT_EQ(t.w.runtime->RoutineCount(), c.kept) << "the routines of removed controllers end with them";
        t.journal.clear();
        t.w.Frames(2);  // the survivors keep running; AddressSanitizer watches the freed ones
        EXPECT_EQ(t.journal.size(), 4 * c.kept);
    }
}

TEST(Removals, AControllerMayRemoveItsOwnNodeWhileItsButtonIsHeld) {
    TestWorld w;
    std::vector<std::string> journal;
    Actor& a = AddActor(w.Root(), "A", journal);
    host::Node& b = a.node()->AddChild("Button");
    b.EditRect().size = {100, 100};
    host::Bind(b.Add<host::Button>(), a, &Actor::Act);
    w.Frames(1);
    a.onUpdate = [&](Actor& self) { w.runtime->Remove(*self.node()); };
    w.runtime->PointerDown({540, 960});
    w.Frames(1);
    EXPECT_TRUE(w.Root().Children().empty());
    w.runtime->PointerUp({540, 960});
    w.Frames(1);  // the held button went with its node; releasing the pointer must not reach it
}

TEST(Additions, ANodeOrComponentAddedDuringAFrameJoinsFromTheNextFrame) {
    // Added from a frame step, from a button's handler and from an animation event.
    enum class From { Update, Click, Event };
    for (From from : {From::Update, From::Click, From::Event}) {
        TestWorld w;
        std::vector<std::string> journal;
        Actor& a = AddActor(w.Root(), "A", journal);
        host::Node& spare = w.Root().AddChild("Spare");
        auto add = [&](Actor&) {
            AddActor(w.Root(), "New", journal);
            Actor& attached = spare.Add<Actor>();  // attached to a node that is already there
            attached.id = "Attached";
            attached.journal = &journal;
        };
        host::Animation& anim = a.node()->Add<host::Animation>();
        anim.AddClip({"Clip", 1, false, {}, {{0.0f, host::Bind(a, &Actor::Act)}}});
        w.Frames(1);
        journal.clear();
        if (from == From::Update) a.onUpdate = add;
        if (from == From::Click) {
            a.onAct = add;
            w.Root().AddChild("Button").EditRect().size = {100, 100};
            host::Bind(w.Root().Children().back()->Add<host::Button>(), a, &Actor::Act);
            w.runtime->PointerDown({540, 960});
            w.runtime->PointerUp({540, 960});
        }
        if (from == From::Event) {
            a.onAct = add;
            anim.Play();
        }
        const std::vector<std::string> joined{"Attached.Start", "New.Start", "A.Update", "Attached.Update",
                                              "New.Update"};
        // Input comes before the frame steps, so what a tap adds runs in the same frame.
        if (from != From::Click) {
            w.Frames(1);
            EXPECT_EQ(journal, (std::vector<std::string>{"A.Update"})) << static_cast<int>(from);
            journal.clear();
        }
        w.Frames(1);
        EXPECT_EQ(journal, joined) << static_cast<int>(from);
    }
}

TEST(Additions, ACopyUnderItsOwnTemplateCopiesTheTemplateOnce) {
    TestWorld w;
    host::Node& cell = w.Root().AddChild("Cell");
    cell.AddChild("Label");
    cell.CopyUnder(cell);
    ASSERT_EQ(cell.Children().size(), 2u);
    EXPECT_EQ(cell.Children()[1]->Name(), "Cell");
    EXPECT_EQ(cell.Children()[1]->Children().size(), 1u);
    EXPECT_EQ(cell.Children()[1]->Parent(), &cell);
}

#ifndef NDEBUG
// A component that changes the tree from inside one of the runtime's walks over it: copying a
// template asks it for a clone, collecting the controllers asks whether it settles.
class Meddler final : public host::Component {
public:
    enum class When { Clone, Settles };
    std::string_view TypeName() const override { return "Meddler"; }
    Meddler(When when, std::function<void()> meddle) : m_when(when), m_meddle(std::move(meddle)) {}
    std::unique_ptr<host::Component> Clone() const override {
        if (m_when == When::Clone) m_meddle();
        return nullptr;
    }
    bool Settles() const override {
        if (m_when == When::Settles) m_meddle();
        return false;
    }

private:
    When m_when;
    std::function<void()> m_meddle;
};

TEST(TreeGuardDeathTest, ChangingTheTreeWhileItIsWalkedIsCaughtAtOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    enum class Change { AddChild, Attach };
    for (Meddler::When when : {Meddler::When::Clone, Meddler::When::Settles}) {
        for (Change change : {Change::AddChild, Change::Attach}) {
            EXPECT_DEATH(
                {
                    TestWorld w;
                    host::Node& node = w.Root().AddChild("Template");
                    node.Add<Meddler>(when, [&] {
                        if (change == Change::AddChild) node.AddChild("Intruder");
                        if (change == Change::Attach) w.Root().Add<host::Button>();
                    });
                    if (when == Meddler::When::Clone) node.CopyUnder(w.Root());
                    w.Frames(1);
                },
                "the tree changed while it was walked");
        }
    }
}

TEST(TreeGuardDeathTest, DetachingFromInsideAFrameIsCaughtAtOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Nodes leave the tree only when a frame has ended; a frame run from inside a frame step would
    // detach them while the outer frame still holds its lists.
    EXPECT_DEATH(
        {
            TestWorld w;
            std::vector<std::string> journal;
            Actor& a = AddActor(w.Root(), "A", journal);
            AddActor(w.Root(), "B", journal);
            a.onUpdate = [&](Actor&) {
                w.runtime->Remove(*w.Root().Children()[1]);
                w.runtime->Tick(1.0f / 60);
            };
            w.Frames(1);
        },
        "a frame ran inside another frame");
}
#endif

}  // namespace
