#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "host/Runtime.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/headless/HeadlessOptions.h"

namespace host {
class Button;
}

namespace platform::headless {

class Resolver;
class Target;

// Renders the current frame to a PNG file; the SDL platform provides it, the headless one has none.
using ShotRenderer = std::function<bool(host::Runtime&, const std::string&)>;

// What one line did. `output` is what the line printed, without a final newline (several lines
// for `tree`, none for most actions):
//   a query          its answer;
//   a dead press     "NOTE <n>: ..."              ok stays true: a tap there does nothing either;
//   a failed expect  "FAIL <n>: <query> gave <x>, expected <y>"   (y is "!= 3", ">= 3", ... for
//                    operators other than ==);
//   a malformed line "ERROR <n>: ..."             the line did nothing.
struct Result {
    enum class Outcome { Done, Noted, Failed, Malformed };

    bool ok = true;
    std::string output;
    Outcome outcome = Outcome::Done;
    // The line was a query: a script prints its line even when the answer is empty, so a program
    // reading one line per query never waits for a line that does not come.
    bool answered = false;
};
std::ostream& operator<<(std::ostream& out, const Result& result);

// `fray drive`: runs the game on a HeadlessHost, one command a line. Scenario tests use the same
// object through Execute / Run / Query.
//
// Lines. A line starting with '#' is a comment. Before a line runs, every {QUERY} in it is
// replaced by that query's answer, innermost first (an answer is inserted as plain text and never
// read for braces again). A VALUE or TEXT runs to the end of the line, spaces included.
//
// Time. A launch's first frame builds the scene and runs its start steps; before it, only the
// store, the input state and the advertising choices exist, and commands naming the tree are
// errors. Actions take effect at once, between two frames; `frames N` runs N frames and `wait S`
// runs ceil(S / dt) of them (5 seconds at 1/60 are 300 frames). One command runs at most three
// days of play and never more than kMaxCommandFrames frames (three days at 1/60); a longer one
// is an error, as a slip like `frames 2147483647` would otherwise run for days.
//
// Actions:
//   frames N | wait SECONDS
//   press SEL            a tap at the centre of the button SEL means (see Readout.h), through the
//                        runtime's input queue and hit test, as a finger's; a hidden, disabled,
//                        not interactable, covered or unreachable button gets nothing and a NOTE
//                        says why
//   press C.Handler      the one button bound to that handler of C (C.Handler(7): bound with
//                        exactly those arguments); the same rule and NOTE
//   scroll SEL           scrolls the scroll view holding SEL until SEL's centre is in the middle
//                        of its viewport (or the list ends), with the wheel, as a player would
//                        before tapping it; a NOTE when SEL is in no scroll view
//   type SEL TEXT        replaces an input field's text (TEXT may be empty)
//   hold SEL SECONDS     a finger put down on SEL as press finds it, kept there for SECONDS of
//                        frames, then lifted: a button that repeats clicks again and again
//                        (HoldRepeat), any other clicks once on release; the same NOTEs as press
//   key Escape|Return|Left|Right|Home|End|Backspace down|up   the player's keys, as the window's
//                        keyboard sends them (acting on down): Escape closes what lies on top or
//                        goes back, Return confirms the focused field, the rest edit it
//   key Delete|LeftControl|Keypad1 down|up   the shortcuts that erase progress: only with
//                        --dev-keys, else a NOTE
//   touch begin|end      one finger: Began for one frame, then Stationary; Ended for one frame
//   set int|float|string KEY VALUE | erase-all
//   setf SEL.F VALUE     an int, float, bool (1/0/true/false) or string field
//   show SEL | hide SEL  the node's own flag
//   call SEL.Handler ARGS...   a handler of a controller, arguments split at spaces
//   restart              see HeadlessHost
//   ads ready 0|1 | ads result finished|skipped|failed
//   shot FILE.png        with a renderer only
//   expect QUERY ==|!=|>=|<=|~= VALUE   (see Expectation.h)
//
// Queries, and what each prints per kind of target (a reference field counts as the node it
// points at, a component as the node it sits on, unless said otherwise):
//   get int|float|string KEY   the stored value; absent: 0, 0, ""
//   get int|float|string K1 K2 ...   several keys, each value in turn: numbers separated by one
//                              space, strings by " | " (a key is one word here; one key alone may
//                              hold spaces, as before)
//   state [PREFIX]             the whole store (or the keys starting with PREFIX) as one JSON
//                              object in key order: ints and floats as numbers, strings as JSON
//                              strings
//   has KEY                    1/0
//   f SEL                      int: decimal; float: shortest form that reads back the same
//                              ("0.1", "48693.676"); bool: 1/0; string: as is; node: its path;
//                              component: "Type /path"; sprite, clip: its name; list: its length;
//                              null reference: "null"
//   shown SEL                  1/0: shown in the hierarchy (itself and every parent)
//   active SEL                 1/0: the node's own flag
//   name SEL                   sprite, clip: its name; otherwise the node's name
//   text SEL                   the Text (else the InputField) of the target component or node,
//                              as stored: colour markup included
//   sprite SEL                 sprite field: its name; otherwise the sprite of the Image;
//                              "none" for no sprite
//   interactable SEL           1/0 of the button (as press finds it), or of a slider
//   enabled SEL                1/0: a component's own switch; for a node, of its button
//   slider SEL                 "value/max" of the Slider
//   color SEL                  "r,g,b,a" of the Image, Text or Outline (a node: Image, else Text)
//   sounds | urls | log | ads shown   what happened since that query last ran: clip names,
//                              addresses, log lines, placements, joined with " | "
//   tree [SEL]                 the subtree dump of TreeDump.h, several lines; not usable inside
//                              expect or {...}
// Every answer is one line: newlines in it print as \n. A script prints one line per query, an
// empty one for an empty answer.
//
// Exit status (ExitStatus, RunScript): 1 once any expect failed or any line was malformed.
class Driver {
public:
    Driver(HeadlessOptions options, SceneBuilder builder, ShotRenderer shot = {});
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // One line of the protocol.
    Result Execute(std::string_view line);
    // Several lines separated by '\n', all run; ok only if every one was.
    Result Run(std::string_view lines);
    // The answer to a query, or "ERROR <n>: ..." if it could not be answered.
    std::string Query(std::string_view query);

    // Reads lines to the end of `in`, prints what they print, makes the store durable.
    int RunScript(std::istream& in, std::ostream& out);
    int ExitStatus() const { return m_failed ? 1 : 0; }

    HeadlessHost& Host() { return m_host; }
    // How long one `frames` or `wait` may run.
    static constexpr double kMaxCommandSeconds = 3 * 24 * 3600.0;
    static constexpr int kMaxCommandFrames = 3 * 24 * 3600 * 60;
    // Lines run so far: the number the next NOTE, FAIL or ERROR refers to, minus one.
    int LineNumber() const { return m_line; }

private:
    using Command = void (Driver::*)(std::string_view args, Result& result);
    struct CommandEntry {
        std::string_view word;
        Command run;
    };
    static const CommandEntry kCommands[];

    Result RunLine(std::string_view line);
    std::string Expand(std::string_view line);
    // From `pos` to the '}' that closes an open brace (when `depth` > 0) or to the end; `closed`
    // tells which ended it.
    std::string ExpandFrom(std::string_view line, size_t& pos, int depth, bool& closed);
    // The answer to a query; `lines` allows the multi-line tree dump.
    std::string Answer(std::string_view query, bool lines);
    std::string AnswerRaw(std::string_view query, bool lines);

    host::Runtime& Scene();
    Target Resolve(std::string_view selector);
    void Note(Result& result, const std::string& message);

    void Frames(std::string_view args, Result& result);
    void Wait(std::string_view args, Result& result);
    int MostFrames() const;
    std::string TooLong(const std::string& command) const;
    void Press(std::string_view args, Result& result);
    void Type(std::string_view args, Result& result);
    void Scroll(std::string_view args, Result& result);
    void Key(std::string_view args, Result& result);
    void Touch(std::string_view args, Result& result);
    void Hold(std::string_view args, Result& result);
    host::Button& ButtonNamed(std::string_view selector);
    void NoteTap(const host::Runtime::Tap& tap, const std::string& what, Result& result);
    void Set(std::string_view args, Result& result);
    void EraseAll(std::string_view args, Result& result);
    void SetField(std::string_view args, Result& result);
    void Show(std::string_view args, Result& result);
    void Hide(std::string_view args, Result& result);
    void Call(std::string_view args, Result& result);
    void Restart(std::string_view args, Result& result);
    void AdsCommand(std::string_view args, Result& result);
    void Shot(std::string_view args, Result& result);
    void Expect(std::string_view args, Result& result);

    HeadlessHost m_host;
    ShotRenderer m_shot;
    int m_line = 0;
    bool m_failed = false;
};

}  // namespace platform::headless
