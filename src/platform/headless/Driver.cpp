/*
 * Plays a game session from text, one command or query a line, and reports what each line did.
 * Execute numbers the line; RunLine fills in its {QUERY} parts through Expand, then passes it to
 * Answer if it is a query or to the handler kCommands lists for its first word. Handlers work on
 * m_host, and those that need the tree reach it through Scene, which throws until the scene is
 * built. Trouble is either thrown, and becomes an ERROR in RunLine, or written into the Result as
 * a NOTE or FAIL. A result that is not ok sets m_failed, which stays set and decides the exit
 * status.
 */
#include "platform/headless/Driver.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <istream>
#include <ostream>
#include <variant>

#include "host/Behaviour.h"
#include "host/Button.h"
#include "host/InputField.h"
#include "host/Node.h"
#include "host/NumberFormat.h"
#include "host/PrefStore.h"
#include "host/Runtime.h"
#include "host/ScrollView.h"
#include "platform/headless/DriverError.h"
#include "platform/headless/Expectation.h"
#include "platform/headless/Readout.h"
#include "platform/headless/Resolver.h"
#include "platform/headless/ScriptText.h"
#include "platform/headless/Target.h"
#include "platform/headless/TreeDump.h"

namespace platform::headless {

namespace {

// Stands between strings in an answer of several; numbers from `get` are set apart by one space
// instead, as they hold none.
constexpr std::string_view kJoin = " | ";

// The desktop shortcuts, which erase progress: only with --dev-keys.
struct KeyName {
    std::string_view name;
    host::KeyCode code;
};
// Key writes the state of these straight into the input's key array, with the code as the index.
constexpr KeyName kKeys[] = {
    {"Delete", host::KeyCode::Delete},
    {"LeftControl", host::KeyCode::LeftControl},
    {"Keypad1", host::KeyCode::Keypad1},
};

// The player's keys, which reach the runtime as the window's keyboard sends them: on the way down.
enum class PlayerKey { Edit, Backspace };
struct PlayerKeyName {
    std::string_view name;
    PlayerKey kind;
    host::Runtime::EditKey key;
};
// For Backspace the `key` column is a filler: Key looks at `kind` first and calls
// Runtime::Backspace without reading it.
constexpr PlayerKeyName kPlayerKeys[] = {
    {"Escape", PlayerKey::Edit, host::Runtime::EditKey::Escape},
    {"Return", PlayerKey::Edit, host::Runtime::EditKey::Enter},
    {"Left", PlayerKey::Edit, host::Runtime::EditKey::Left},
    {"Right", PlayerKey::Edit, host::Runtime::EditKey::Right},
    {"Home", PlayerKey::Edit, host::Runtime::EditKey::Home},
    {"End", PlayerKey::Edit, host::Runtime::EditKey::End},
    {"Backspace", PlayerKey::Backspace, host::Runtime::EditKey::Enter},
};

struct AdResultName {
    std::string_view name;
    host::AdResult result;
};
constexpr AdResultName kAdResults[] = {
    {"finished", host::AdResult::Finished},
    {"skipped", host::AdResult::Skipped},
    {"failed", host::AdResult::Failed},
};

// Tells a query from an action by its first word. `ads` is both, so its argument decides: "ads
// shown" is a query, "ads ready 1" goes on to the command table. A query word added to AnswerRaw
// must be added here too, or a script line using it ends as an unknown command, though Query and
// {...} would still answer it.
bool IsQuery(std::string_view word, std::string_view args) {
    static constexpr std::string_view kQueries[] = {
        "get",     "has",    "f",     "shown",  "active", "name", "text", "sprite", "interactable",
        "enabled", "slider", "color", "sounds", "urls",   "log",  "tree", "state"};
    for (std::string_view q : kQueries)
        if (word == q) return true;
    return word == "ads" && text::Trim(args) == "shown";
}

// Spaces after the word are accepted; anything else is an error, so a mistyped line is not run as
// if it were whole.
void NoArguments(std::string_view word, std::string_view args) {
    if (!text::Trim(args).empty()) throw DriverError(std::string(word) + " takes no arguments");
}

std::string PathText(const host::Node& node) {
    std::string path = node.Path();
    return path.empty() ? "/" : path;
}

// Escapes what JSON forbids inside a string and passes other bytes through, so UTF-8 text stays as
// it is.
void AppendJsonString(std::string& out, std::string_view s) {
    out += '"';
    // Read as unsigned: with a signed char, the bytes of a UTF-8 letter would be negative, pass
    // the `< 0x20` test and be written as control characters.
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
}

// The store as one JSON object; a float that is not finite has no JSON number and is written as
// null, so a reader never chokes on it.
std::string StateJson(const host::PrefStore& store, std::string_view prefix) {
    std::string out = "{";
    store.ForEach([&](const std::string& key, const host::StoreValue& value) {
        // An empty prefix matches every key, which is how a bare `state` prints the whole store.
        if (!key.starts_with(prefix)) return;
        // Longer than the opening brace means a key has been written already. Counting calls
        // instead would put a comma too many after keys the prefix skipped.
        if (out.size() > 1) out += ',';
        AppendJsonString(out, key);
        out += ':';
        switch (value.type) {
        case host::StoreValue::Type::Int:
            out += std::to_string(value.i);
            break;
        case host::StoreValue::Type::Float:
            out += std::isfinite(value.f) ? host::FormatShortest(value.f) : "null";
            break;
        case host::StoreValue::Type::String:
            AppendJsonString(out, value.s);
            break;
        }
    });
    return out + "}";
}

}  // namespace

// RunLine runs the entry whose word equals the line's first word exactly. It tests for queries
// first, so `ads` arrives here just for its settings.
const Driver::CommandEntry Driver::kCommands[] = {
    {"frames", &Driver::Frames},      {"wait", &Driver::Wait},     {"press", &Driver::Press},
    {"type", &Driver::Type},          {"scroll", &Driver::Scroll}, {"key", &Driver::Key},
    {"touch", &Driver::Touch},        {"hold", &Driver::Hold},     {"set", &Driver::Set},
    {"erase-all", &Driver::EraseAll}, {"setf", &Driver::SetField}, {"show", &Driver::Show},
    {"hide", &Driver::Hide},          {"call", &Driver::Call},     {"restart", &Driver::Restart},
    {"ads", &Driver::AdsCommand},     {"shot", &Driver::Shot},     {"expect", &Driver::Expect},
};

std::ostream& operator<<(std::ostream& out, const Result& result) {
    // Indexed by the value of Outcome, so the names must keep the order of that enum. A failed
    // expect prints as "failed: FAIL 3: ...".
    static constexpr const char* kNames[] = {"done", "noted", "failed", "malformed"};
    return out << kNames[static_cast<int>(result.outcome)] << (result.output.empty() ? "" : ": ") << result.output;
}

Driver::Driver(HeadlessOptions options, SceneBuilder builder, ShotRenderer shot)
    : m_host(std::move(options), std::move(builder)), m_shot(std::move(shot)) {}

Driver::~Driver() = default;

Result Driver::Execute(std::string_view line) {
    // Blank lines and comments are counted too, so the number in a message is the line's place in
    // the script.
    ++m_line;
    // A script with CRLF line ends leaves a '\r' on each line after std::getline; left there, it
    // would become part of a stored string or a typed text.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string_view content = text::Trim(line);
    if (content.empty() || content.front() == '#') return {};
    // The whole line goes on, not the trimmed `content`: spaces at the end belong to a TEXT or
    // string VALUE.
    Result result = RunLine(line);
    if (!result.ok) m_failed = true;
    return result;
}

Result Driver::Run(std::string_view lines) {
    // Gathers the results of all lines: outputs joined by newlines, the worst outcome, and ok only
    // if each was. An empty answer adds no line here, whereas RunScript prints an empty one.
    Result all;
    for (size_t start = 0; start <= lines.size();) {
        size_t end = lines.find('\n', start);
        if (end == std::string_view::npos) end = lines.size();
        // For "a\nb\n" the third round has start = end = 4, the size, and stops, so two lines are
        // run. With an empty text start is 0, and the one empty line is still run and counted.
        if (end == lines.size() && start == end && start > 0) break;  // the newline ending the last line
        Result one = Execute(lines.substr(start, end - start));
        if (!one.output.empty()) all.output += (all.output.empty() ? "" : "\n") + one.output;
        // Relies on Outcome being declared from mildest to worst: Done, Noted, Failed, Malformed.
        if (one.outcome > all.outcome) all.outcome = one.outcome;
        all.ok = all.ok && one.ok;
        // After a last line without a newline this is size + 1, which ends the loop.
        start = end + 1;
    }
    return all;
}

// Takes a number like a script line and has its braces expanded, but skips the command table, so
// an action's word is an error here. A failure counts towards the exit status as it does in
// Execute.
std::string Driver::Query(std::string_view query) {
    ++m_line;
    try {
        return Answer(Expand(query), true);
    } catch (const std::exception& e) {
        m_failed = true;
        return "ERROR " + std::to_string(m_line) + ": " + e.what();
    }
}

int Driver::RunScript(std::istream& in, std::ostream& out) {
    std::string line;
    while (std::getline(in, line)) {
        Result result = Execute(line);
        // Flushed after each line, so a program that sends a query and waits for the answer gets
        // it before it sends the next one.
        if (result.answered || !result.output.empty()) out << result.output << '\n' << std::flush;
    }
    m_host.Sync();
    return ExitStatus();
}

Result Driver::RunLine(std::string_view line) {
    Result result;
    try {
        // `rest`, `word` and the args a handler gets are views into this string, so it must live
        // until the handler returns, and a handler must copy what it wants to keep.
        std::string expanded = Expand(line);
        std::string_view rest = expanded;
        std::string_view word = text::TakeWord(rest);
        if (IsQuery(word, rest)) {
            result.answered = true;
            // Gets the whole expanded line, not `rest`, because Answer takes the query word off
            // again itself.
            result.output = Answer(expanded, true);
            return result;
        }
        for (const CommandEntry& command : kCommands) {
            if (command.word == word) {
                (this->*command.run)(rest, result);
                return result;
            }
        }
        throw DriverError("unknown command '" + std::string(word) + "'");
    } catch (const std::exception& e) {
        // Whatever the line printed before it broke is replaced: half a result would mislead.
        result.ok = false;
        // Handlers and queries throw for a line they cannot carry out, and it ends here, so one
        // bad line does not stop the script. A failed expect does not throw and stays Failed.
        result.outcome = Result::Outcome::Malformed;
        result.output = "ERROR " + std::to_string(m_line) + ": " + e.what();
    }
    return result;
}

// Each level of braces is one call of ExpandFrom. A script nests two or three at most, but a line
// is outside input: one of 40,000 '{' ran the stack out and killed the driver. Deeper than this
// the line is refused as malformed, like any other line the driver cannot read.
constexpr int kMostNestedBraces = 64;

// Starts at depth 0, where a '}' is plain text and the text can end just at the end of the line;
// `closed` is therefore not looked at here.
std::string Driver::Expand(std::string_view line) {
    size_t pos = 0;
    bool closed = false;
    return ExpandFrom(line, pos, 0, closed);
}

// All levels share `pos`, so the outer one goes on right behind the brace where the inner one
// stopped. In "a{b{c}}" depth 2 collects "c", depth 1 appends its answer to "b", and depth 0
// appends the answer to that whole query to "a".
std::string Driver::ExpandFrom(std::string_view line, size_t& pos, int depth, bool& closed) {
    // The outermost text is depth 0, so 64 open braces inside each other pass and the 65th throws.
    if (depth > kMostNestedBraces)
        throw DriverError("braces nested more than " + std::to_string(kMostNestedBraces) + " deep");
    std::string out;
    closed = false;
    while (pos < line.size()) {
        char c = line[pos++];
        if (c == '}' && depth > 0) {
            closed = true;
            return out;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        // Without its '}' a brace is no query: "set string k {abc" stores "{abc". Closed queries
        // inside such a brace have been answered all the same.
        bool innerClosed = false;
        std::string inner = ExpandFrom(line, pos, depth + 1, innerClosed);
        // The answer goes in as it is; it is never scanned for braces itself.
        out += innerClosed ? Answer(inner, false) : "{" + inner;
    }
    return out;
}

// Wraps AnswerRaw to keep an answer on one line. Expect gets its answer through here as well, so
// it compares the escaped text: a line break is a backslash and an n.
std::string Driver::Answer(std::string_view query, bool lines) {
    std::string_view rest = query;
    bool tree = text::TakeWord(rest) == "tree";
    std::string answer = AnswerRaw(query, lines);
    // The tree dump is the one answer of several lines; it escapes the texts inside it itself.
    return tree ? answer : text::EscapeNewlines(answer);
}

std::string Driver::AnswerRaw(std::string_view query, bool lines) {
    std::string_view args = query;
    std::string_view word = text::TakeWord(args);
    // `sel` is trimmed for selectors, while `args` keeps its spaces for store keys, where they may
    // count. The `get` branch takes its type word from `args` afterwards and so does not use
    // `sel`.
    std::string_view sel = text::Trim(args);
    if (word.empty()) throw DriverError("empty query");
    auto flag = [](bool b) { return std::string(b ? "1" : "0"); };

    if (word == "get") {
        std::string_view type = text::TakeWord(args);
        if (args.empty()) throw DriverError("get wants int|float|string KEY");
        const host::PrefStore& store = m_host.Store();
        if (type != "int" && type != "float" && type != "string")
            throw DriverError("get wants int, float or string, not '" + std::string(type) + "'");
        auto one = [&](std::string_view key) -> std::string {
            if (type == "int") return std::to_string(store.ReadInt(key));
            if (type == "float") return host::FormatShortest(store.ReadFloat(key));
            return store.ReadString(key);
        };
        // A single key may hold spaces; several keys are words.
        std::string_view keys = text::Trim(args);
        // A stored key with spaces wins over a list: `get int a b` reads the key "a b" if the
        // store has it, otherwise "a" and then "b". The lookup uses `args`, so spaces left around
        // the key are part of it.
        if (keys.find(' ') == std::string_view::npos || store.Contains(args)) return one(args);
        std::string answer;
        const std::string_view separator = type == "string" ? kJoin : std::string_view(" ");
        for (bool first = true; !text::Trim(keys).empty(); first = false) {
            std::string_view key = text::TakeWord(keys);
            // Ends the loop should no word come off, as `keys` might then never get shorter.
            if (key.empty()) break;
            if (!first) answer += separator;
            answer += one(key);
        }
        return answer;
    }
    if (word == "state") return StateJson(m_host.Store(), sel);
    if (word == "has") {
        if (args.empty()) throw DriverError("has wants a KEY");
        return flag(m_host.Store().Contains(args));
    }
    if (word == "sounds" || word == "urls" || word == "log") {
        // Checked before anything is taken, since taking empties the list: a mistyped query must
        // not lose what it held.
        NoArguments(word, args);
        if (word == "sounds") return text::Join(m_host.TakeSounds(), kJoin);
        if (word == "urls") return text::Join(m_host.System().TakeUrls(), kJoin);
        return text::Join(m_host.Log().Take(), kJoin);
    }
    if (word == "ads") {
        if (sel != "shown") throw DriverError("the ads query is 'ads shown'");
        return text::Join(m_host.Ads().TakeShown(), kJoin);
    }
    if (word == "tree") {
        // `lines` is false for {...} and for expect, where an answer has to fit into one line.
        if (!lines) throw DriverError("tree prints several lines; it cannot be compared or substituted");
        return DumpTree(sel.empty() ? Scene().Root() : Resolve(sel).NodeOf());
    }

    // All queries from here on need a target. The check comes before the word is known to be a
    // query, so an unknown word alone is told that it wants a selector.
    if (sel.empty()) throw DriverError(std::string(word) + " wants a selector");
    Target target = Resolve(sel);
    if (word == "f") return target.Print();
    if (word == "shown") return flag(inspect::Shown(target));
    if (word == "active") return flag(inspect::Active(target));
    if (word == "name") return inspect::Name(target);
    if (word == "text") return inspect::Text(target);
    if (word == "sprite") return inspect::SpriteName(target);
    if (word == "interactable") return flag(inspect::Interactable(target));
    if (word == "enabled") return flag(inspect::Enabled(target));
    if (word == "slider") return inspect::SliderValue(target);
    if (word == "color") return inspect::ColorOf(target);
    throw DriverError("unknown query '" + std::string(word) + "'");
}

// Asks the host anew on each call instead of keeping a pointer, and throws when there is no
// runtime, so callers need no null check of their own.
host::Runtime& Driver::Scene() {
    if (host::Runtime* runtime = m_host.Runtime()) return *runtime;
    throw DriverError("there is no scene before the launch's first frame (frames 1 builds it)");
}

Target Driver::Resolve(std::string_view selector) { return Resolver(Scene()).Resolve(selector); }

// Leaves `ok` true, so a NOTE does not change the exit status. It replaces the output rather than
// adding to it.
void Driver::Note(Result& result, const std::string& message) {
    result.outcome = Result::Outcome::Noted;
    result.output = "NOTE " + std::to_string(m_line) + ": " + message;
}

void Driver::Frames(std::string_view args, Result&) {
    // A count beyond an int is a whole number still, just far too long.
    auto count = text::ParseNumber(text::Trim(args));
    // Refuses 2.5, and NaN as well, since NaN differs from its own floor. Infinity equals its
    // floor and is stopped by the length check below.
    if (!count || *count < 0 || *count != std::floor(*count))
        throw DriverError("frames wants a whole number of frames, not '" + std::string(args) + "'");
    // Compared as a double before the cast: turning a double too large for an int into one is
    // undefined behaviour.
    if (*count > MostFrames()) throw DriverError(TooLong("frames " + std::string(text::Trim(args))));
    m_host.Frames(static_cast<int>(*count));
}

void Driver::Wait(std::string_view args, Result&) {
    auto seconds = text::ParseNumber(text::Trim(args));
    if (!seconds || *seconds < 0 || !std::isfinite(*seconds))
        throw DriverError("wait wants seconds, not '" + std::string(args) + "'");
    // The slack keeps float frame times from adding a frame: wait 1 at 1/60 is 60 frames.
    double frames = std::ceil(*seconds / m_host.Options().dt - 1e-4);
    // At 1/60, wait 0.05 comes to 3 frames, and wait 0.051, being 3.06, rounds up to 4. The limit
    // is checked before the cast to int, as in Frames.
    if (frames > MostFrames()) throw DriverError(TooLong("wait " + std::string(text::Trim(args))));
    m_host.Frames(static_cast<int>(std::max(0.0, frames)));
}

// Three days of play at this frame time, counted as wait counts them, or the cap if fewer.
int Driver::MostFrames() const {
    // Three days are 259,200 seconds: 7,776,000 frames at 1/30 and 15,552,000 at 1/60, which is
    // just the cap. At 1/120 they would be about 31.1 million and are cut to the cap. The smaller
    // value is chosen as a double, so the cast stays in range.
    const double days = std::ceil(kMaxCommandSeconds / m_host.Options().dt - 1e-4);
    return static_cast<int>(std::min(days, static_cast<double>(kMaxCommandFrames)));
}

std::string Driver::TooLong(const std::string& command) const {
    // Has to use the same formula as MostFrames, or the message would give the wrong reason. At
    // 1/60 both limits are equal and the message speaks of three days.
    const bool capped = std::ceil(kMaxCommandSeconds / m_host.Options().dt - 1e-4) > kMaxCommandFrames;
    return command + " is too long: a command runs at most " + std::to_string(MostFrames()) + " frames (" +
           (capped ? "never more, even if that is less than three days of play" : "three days of play") + ")";
}

void Driver::Press(std::string_view args, Result& result) {
    std::string_view sel = text::Trim(args);
    if (sel.empty()) throw DriverError("press wants a selector");
    host::Button* button = &ButtonNamed(sel);
    // The path is copied before the tap, as the click may change the tree the button stands in.
    std::string path = PathText(*button->node());
    std::string what = "press " + std::string(sel) + ": " + path;
    // The same tap a finger makes: at the button's centre, through the hit test.
    NoteTap(Scene().TapButton(*button), what, result);
}

// Finds the button for press and hold. A selector naming a handler stands for the button bound to
// it, and none or several are an error rather than a guess; anything else must resolve to a target
// that has a button. These errors make the line malformed, unlike a button that is found but
// cannot be pressed, which gives a NOTE.
host::Button& Driver::ButtonNamed(std::string_view sel) {
    Resolver resolver(Scene());
    auto named = resolver.ResolveFieldOrHandler(sel);
    if (auto* handler = std::get_if<HandlerRef>(&named)) {
        std::vector<host::Button*> buttons = resolver.ButtonsCalling(*handler);
        if (buttons.empty()) throw DriverError("no button calls " + handler->selector);
        if (buttons.size() > 1) {
            std::string where;
            for (host::Button* b : buttons) where += (where.empty() ? "" : ", ") + PathText(*b->node());
            throw DriverError(std::to_string(buttons.size()) + " buttons call " + handler->selector + " (" + where +
                              "); name one by its arguments, C.Handler(args), or by path");
        }
        return *buttons.front();
    }
    return inspect::ButtonOf(std::get<Target>(named));
}

void Driver::Hold(std::string_view args, Result& result) {
    std::string_view sel = text::TakeSelector(args);
    auto seconds = text::ParseNumber(text::Trim(args));
    if (sel.empty() || !seconds || *seconds < 0 || !std::isfinite(*seconds))
        throw DriverError("hold wants SEL SECONDS");
    double frames = std::ceil(*seconds / m_host.Options().dt - 1e-4);
    if (frames > INT_MAX) throw DriverError("hold " + std::string(args) + " is too long");
    host::Button& button = ButtonNamed(sel);
    const std::string what = "hold " + std::string(sel) + ": " + PathText(*button.node());
    host::Runtime::Tap tap = Scene().HoldButton(button);
    // The finger never reached the button, so no frames run and the touch state stays untouched. A
    // disabled or not interactable button goes on: the time passes with the finger down, and the
    // NOTE comes at the end.
    if (tap.result == host::Runtime::TapResult::Hidden || tap.result == host::Runtime::TapResult::Covered)
        return NoteTap(tap, what, result);
    // The finger stays down for the whole time, as on a phone: the touch is held, then ends.
    host::InputState& input = m_host.Input();
    // HoldButton has told the runtime; this sets the same touch in the input state, for code that
    // reads it there.
    input.touchCount = 1;
    input.touchPhase = host::TouchPhase::Began;
    input.pointerHeld = true;
    m_host.Frames(static_cast<int>(std::max(0.0, frames)));
    // Asked for again, and checked for null, because the frames in between may have changed what
    // the host holds. `button` is not used after them either; `what` already has its path.
    if (host::Runtime* runtime = m_host.Runtime()) runtime->Release();
    // Set again because the frames may have changed the count; the lifting finger still counts in
    // the next frame.
    input.touchCount = 1;
    input.touchPhase = host::TouchPhase::Ended;
    NoteTap(tap, what, result);
}

// Turns a tap's result into a NOTE, or leaves the result as Done if the button was pressed.
void Driver::NoteTap(const host::Runtime::Tap& tap, const std::string& what, Result& result) {
    switch (tap.result) {
    case host::Runtime::TapResult::Pressed:
        return;
    case host::Runtime::TapResult::Hidden:
        return Note(result, what + " is hidden, nothing pressed");
    case host::Runtime::TapResult::NotInteractable:
        return Note(result, what + " is not interactable, nothing pressed");
    case host::Runtime::TapResult::Disabled:
        return Note(result, what + " is not enabled, nothing pressed");
    case host::Runtime::TapResult::Covered:
        // Covered without a cover means that the button's centre cannot be hit at all, so there is
        // no node to name.
        if (!tap.cover) return Note(result, what + " is out of reach (off screen or scrolled away), nothing pressed");
        return Note(result, what + " is covered by " + PathText(*tap.cover->node()) + ", nothing pressed");
    }
}

void Driver::Scroll(std::string_view args, Result& result) {
    std::string_view sel = text::Trim(args);
    if (sel.empty()) throw DriverError("scroll wants a selector");
    host::Node& node = Resolve(sel).NodeOf();
    // Starts at the parent, so naming a scroll view itself looks for another one around it.
    host::Node* view = node.Parent();
    while (view && !view->Get<host::ScrollView>()) view = view->Parent();
    if (!view) return Note(result, "scroll " + std::string(sel) + ": " + PathText(node) + " is in no scroll view");
    host::Runtime& runtime = Scene();
    // The rectangles below come from the last layout; a `show` or `setf` earlier in the script may
    // have made them stale.
    runtime.Layout();
    const host::Rect& r = node.worldRect;
    const host::Rect& v = view->worldRect;
    // World distances are divided by the view's scale: a centre 200 below the viewport's middle at
    // scale 2 is a wheel step of 100. A scale of 0 counts as 1, to avoid dividing by zero.
    const float scale = view->worldScale > 0 ? view->worldScale : 1.0f;
    // The wheel over the viewport's centre, by the distance from the viewport's middle.
    runtime.Wheel({v.x + v.w / 2, v.y + v.h / 2},
                  {((r.x + r.w / 2) - (v.x + v.w / 2)) / scale, ((r.y + r.h / 2) - (v.y + v.h / 2)) / scale});
    // Handles the queued wheel at once, so the next line already finds the list scrolled, without
    // a frame in between.
    runtime.FlushInput();
}

void Driver::Type(std::string_view args, Result&) {
    std::string_view sel = text::TakeSelector(args);
    if (sel.empty()) throw DriverError("type wants SEL TEXT");
    // The rest of the line goes in untrimmed, so spaces are typed as written and nothing after the
    // selector empties the field.
    inspect::InputOf(Resolve(sel)).SetText(args);
}

void Driver::Key(std::string_view args, Result& result) {
    std::string_view name = text::TakeWord(args);
    std::string_view direction = text::Trim(args);
    const KeyName* key = nullptr;
    for (const KeyName& k : kKeys)
        if (k.name == name) key = &k;
    const PlayerKeyName* playerKey = nullptr;
    for (const PlayerKeyName& k : kPlayerKeys)
        if (k.name == name) playerKey = &k;
    if (!key && !playerKey)
        throw DriverError(
            "key wants Escape, Return, Left, Right, Home, End, Backspace, Delete, LeftControl or "
            "Keypad1, not '" +
            std::string(name) + "'");
    // Checked before the --dev-keys test below, so a wrong direction is an error with or without
    // that option.
    if (direction != "down" && direction != "up") throw DriverError("key " + std::string(name) + " wants down or up");
    if (playerKey) {
        // The window acts on the key going down and ignores its release.
        if (direction == "up") return;
        host::Runtime& runtime = Scene();
        if (playerKey->kind == PlayerKey::Backspace)
            runtime.Backspace();
        else
            runtime.Key(playerKey->key);
        // Acts on the key now, so a query on the next line sees its effect without a frame.
        runtime.FlushInput();
        return;
    }
    // A NOTE and not an error: the script goes on and its exit status is unchanged.
    if (!m_host.Options().devKeys)
        return Note(result,
                    "key " + std::string(name) + " ignored: the desktop shortcuts erase progress and need --dev-keys");
    m_host.Input().keys[static_cast<int>(key->code)] = direction == "down";
}

void Driver::Touch(std::string_view args, Result&) {
    std::string_view phase = text::Trim(args);
    // Touches just the input state, so it works before the scene exists; frames have to run for
    // the game to see it.
    host::InputState& input = m_host.Input();
    if (phase == "begin") {
        input.touchCount = 1;
        input.touchPhase = host::TouchPhase::Began;
        input.pointerHeld = true;
    } else if (phase == "end") {
        // The finger still counts in the frame it lifts, as on a phone.
        input.touchCount = 1;
        input.touchPhase = host::TouchPhase::Ended;
    } else {
        throw DriverError("touch wants begin or end");
    }
}

void Driver::Set(std::string_view args, Result&) {
    std::string_view type = text::TakeWord(args);
    // The key is one word here, because the value follows it; `get` can read a key with spaces,
    // but this cannot write one.
    std::string_view key = text::TakeWord(args);
    if (key.empty()) throw DriverError("set wants int|float|string KEY VALUE");
    host::PrefStore& store = m_host.Store();
    if (type == "int") {
        // Numbers are trimmed and parsed in full before the store is touched, so a bad value
        // leaves the old one in place.
        auto v = text::ParseInt(text::Trim(args));
        if (!v) throw DriverError("set int wants a whole number, not '" + std::string(args) + "'");
        store.WriteInt(key, *v);
    } else if (type == "float") {
        auto v = text::ParseFloat(text::Trim(args));
        if (!v) throw DriverError("set float wants a number, not '" + std::string(args) + "'");
        store.WriteFloat(key, *v);
    } else if (type == "string") {
        // Stored as written, spaces included, and an empty value is allowed.
        store.WriteString(key, args);
    } else {
        throw DriverError("set wants int, float or string, not '" + std::string(type) + "'");
    }
}

void Driver::EraseAll(std::string_view args, Result&) {
    NoArguments("erase-all", args);
    m_host.Store().EraseAll();
}

void Driver::SetField(std::string_view args, Result&) {
    std::string_view sel = text::TakeSelector(args);
    if (sel.empty()) throw DriverError("setf wants SEL.F VALUE");
    Target target = Resolve(sel);
    // The view points at the component's own field, so the writes below change the live object at
    // once. Each value is checked first, and a bad one leaves the field as it was.
    const host::FieldView& view = target.View();
    std::string_view value = text::Trim(args);
    switch (target.Kind()) {
    case host::FieldView::Kind::Int:
        if (auto v = text::ParseInt(value)) {
            *view.i = *v;
            return;
        }
        throw DriverError(target.Selector() + " is an int; '" + std::string(value) + "' is not");
    case host::FieldView::Kind::Float:
        if (auto v = text::ParseFloat(value)) {
            *view.f = *v;
            return;
        }
        throw DriverError(target.Selector() + " is a float; '" + std::string(value) + "' is not");
    case host::FieldView::Kind::Bool:
        // Other spellings, such as "True" or "yes", are refused rather than read as false.
        if (value == "1" || value == "true" || value == "0" || value == "false") {
            *view.b = value == "1" || value == "true";
            return;
        }
        throw DriverError(target.Selector() + " is a bool: 1, 0, true or false");
    case host::FieldView::Kind::String:
        *view.s = std::string(args);
        return;
    default:
        throw DriverError("setf sets int, float, bool and string fields; " + target.Selector() +
                          " is a reference or a list");
    }
}

// Under an inactive parent the node still answers 0 to `shown`, though `active` gives 1.
void Driver::Show(std::string_view args, Result&) { Resolve(text::Trim(args)).NodeOf().SetActive(true); }

void Driver::Hide(std::string_view args, Result&) { Resolve(text::Trim(args)).NodeOf().SetActive(false); }

// Calls the handler itself, with no button and no hit test, so it works even where a press would
// be refused. The arguments are passed as strings, one per word, so none can hold a space.
void Driver::Call(std::string_view args, Result&) {
    std::string_view sel = text::TakeSelector(args);
    if (sel.empty()) throw DriverError("call wants SEL.Handler ARGS...");
    HandlerRef handler = Resolver(Scene()).ResolveHandler(sel);
    std::vector<std::string> values;
    while (!text::Trim(args).empty()) values.emplace_back(text::TakeWord(args));
    for (auto& [name, call] : host::HandlersOf(*handler.owner)) {
        if (name == handler.name) {
            call(values);
            return;
        }
    }
}

void Driver::Restart(std::string_view args, Result&) {
    NoArguments("restart", args);
    m_host.Restart();
}

void Driver::AdsCommand(std::string_view args, Result&) {
    std::string_view what = text::TakeWord(args);
    std::string_view value = text::Trim(args);
    if (what == "ready") {
        // Just these two spellings are taken, so a slip such as "ready yes" is an error and not a
        // silent "not ready".
        if (value != "0" && value != "1") throw DriverError("ads ready wants 0 or 1");
        m_host.Ads().SetReady(value == "1");
        return;
    }
    if (what == "result") {
        for (const AdResultName& r : kAdResults) {
            if (r.name == value) {
                m_host.Ads().SetResult(r.result);
                return;
            }
        }
        throw DriverError("ads result wants finished, skipped or failed");
    }
    throw DriverError("ads wants ready 0|1, result finished|skipped|failed, or shown");
}

void Driver::Shot(std::string_view args, Result&) {
    std::string path(text::Trim(args));
    if (path.empty()) throw DriverError("shot wants a FILE.png");
    // An empty std::function, the constructor's default, means there is no renderer.
    if (!m_shot) throw DriverError("shot needs the offscreen renderer, which this build of the driver lacks");
    host::Runtime& runtime = Scene();
    // Lays the tree out first, so changes made since the last frame are in the picture without
    // running one.
    runtime.Layout();
    if (!m_shot(runtime, path)) throw DriverError("could not render the frame to " + path);
}

// RunLine has already expanded the braces, so both the query and the expected value may contain
// answers. An expectation that holds prints nothing and leaves the result Done.
void Driver::Expect(std::string_view args, Result& result) {
    Expectation expectation = Expectation::Parse(args);
    std::string answer = Answer(expectation.Query(), false);
    if (expectation.Holds(answer)) return;
    // Set here instead of throwing, so that a wrong answer is Failed, while an expect that cannot
    // be parsed or answered is Malformed. Both make the exit status 1.
    result.ok = false;
    result.outcome = Result::Outcome::Failed;
    result.output = "FAIL " + std::to_string(m_line) + ": " + expectation.Query() + " gave " + answer + ", expected " +
                    expectation.Expected();
}

}  // namespace platform::headless
