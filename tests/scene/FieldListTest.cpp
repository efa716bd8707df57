#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/Behaviour.h"
#include "support/SceneWorld.h"

// A controller's field list (HOST_FIELDS, HOST_DEFINE_FIELDS) is written by hand beside its
// declarations; a public field left out of it compiles and plays, but the driver, the tree dump
// and the inspector never see it. The headers are read here as declarations and held against
// what each controller of the built scene lists.
namespace {

namespace fs = std::filesystem;

// The text with comments blanked and string and character literals emptied, so neither a brace
// nor a semicolon inside one is taken for code.
std::string WithoutComments(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "//") == 0) {
            while (i < text.size() && text[i] != '\n') ++i;
            out += '\n';
        } else if (text.compare(i, 2, "/*") == 0) {
            const size_t end = text.find("*/", i + 2);
            i = end == std::string_view::npos ? text.size() : end + 1;
            out += ' ';
        } else if (text[i] == '"' || text[i] == '\'') {
            const char quote = text[i];
            out += quote;
            for (++i; i < text.size() && text[i] != quote; ++i)
                if (text[i] == '\\') ++i;
            out += quote;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Names may be Cyrillic: every byte of a UTF-8 sequence counts as a letter.
bool IsWordChar(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return std::isalnum(byte) || c == '_' || byte >= 0x80;
}

std::string Trim(std::string_view s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return std::string(s.substr(a, b - a));
}

std::string FirstWord(std::string_view s) {
    size_t end = 0;
    while (end < s.size() && IsWordChar(s[end])) ++end;
    return std::string(s.substr(0, end));
}

// The name a member declaration declares, or "" for anything else (a function, a type, a static,
// an alias). Only the part before the initialiser is read.
std::string DeclaredName(std::string statement) {
    statement = Trim(statement);
    static const std::set<std::string> kNotFields = {"static", "using", "typedef",  "friend",  "enum",    "struct",
                                                     "class",  "union", "template", "virtual", "explicit"};
    if (statement.empty() || kNotFields.count(FirstWord(statement))) return "";
    // The declarator ends at the first '=' or '{' outside template brackets.
    int angle = 0;
    size_t end = statement.size();
    for (size_t i = 0; i < statement.size(); ++i) {
        const char c = statement[i];
        if (c == '<') ++angle;
        if (c == '>') --angle;
        if (angle == 0 && (c == '=' || c == '{')) {
            end = i;
            break;
        }
        if (angle == 0 && c == '(') return "";  // a function, or a constructor
        if (angle == 0 && c == ',') return "";  // several names in one declaration: not our style
    }
    std::string declarator = Trim(statement.substr(0, end));
    if (declarator.find("operator") != std::string::npos) return "";
    while (!declarator.empty() && declarator.back() == ']') declarator.erase(declarator.rfind('['));
    declarator = Trim(declarator);
    size_t start = declarator.size();
    while (start > 0 && IsWordChar(declarator[start - 1])) --start;
    // A lone word is no declaration (a stray macro); a type and a name are.
    if (start == 0 || start == declarator.size()) return "";
    return declarator.substr(start);
}

struct Declared {
    std::string header;
    std::vector<std::string> fields;  // public, in declared order
};

// The public fields of each class in `text` that lists its fields for reflection.
void ReadClasses(const std::string& text, const std::string& header, std::map<std::string, Declared>& out) {
    size_t at = 0;
    while ((at = text.find("class ", at)) != std::string::npos) {
        const size_t nameStart = at + 6;
        at = nameStart;
        if (nameStart > 6 && IsWordChar(text[nameStart - 7])) continue;  // "subclass ", "enum class "...
        const size_t open = text.find_first_of("{;", nameStart);
        if (open == std::string::npos || text[open] != '{') continue;
        const std::string name = FirstWord(std::string_view(text).substr(nameStart));
        if (name.empty() || text.find('(', nameStart) < open) continue;
        Declared declared{header, {}};
        bool reflected = false, isPublic = false;
        std::string statement;
        int depth = 0;
        size_t i = open + 1;
        auto endStatement = [&] {
            std::string s = Trim(statement);
            statement.clear();
            if (!isPublic) return;
            if (std::string field = DeclaredName(s); !field.empty()) declared.fields.push_back(field);
        };
        for (; i < text.size(); ++i) {
            const char c = text[i];
            if (depth > 0) {
                if (c == '{') ++depth;
                if (c == '}' && --depth == 0) {
                    // A function's body ends its declaration; an initialiser's braces do not.
                    const std::string head = Trim(statement);
                    if (head.find('(') != std::string::npos && head.find('=') == std::string::npos) {
                        statement.clear();
                    } else {
                        statement += "{}";
                    }
                }
                continue;
            }
            if (c == '}') break;
            if (c == '{') {
                depth = 1;
                continue;
            }
            if (c == ';') {
                endStatement();
                continue;
            }
            statement += c;
            const std::string head = Trim(statement);
            for (std::string_view label : {"public:", "private:", "protected:"}) {
                if (head == label) {
                    isPublic = label == "public:";
                    statement.clear();
                }
            }
            // A macro of ours (HOST_REFLECTED(X), HOST_FIELDS(...)) stands alone, without a semicolon.
            if (c == ')' && head.rfind("HOST_", 0) == 0) {
                int parens = 0;
                for (char h : head) parens += (h == '(') - (h == ')');
                if (parens == 0) {
                    reflected = reflected || head.rfind("HOST_REFLECTED", 0) == 0 ||
                                head.rfind("HOST_FIELDS", 0) == 0 || head.rfind("HOST_NO_FIELDS", 0) == 0;
                    statement.clear();
                }
            }
        }
        if (reflected) out[name] = declared;
        at = i;
    }
}

std::map<std::string, Declared> ReadHeaders() {
    std::map<std::string, Declared> classes;
    for (const auto& entry : fs::recursive_directory_iterator(FRAY_SOURCE_DIR)) {
        if (entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ReadClasses(WithoutComments(text), fs::relative(entry.path(), FRAY_SOURCE_DIR).string(), classes);
    }
    return classes;
}

// The names a controller lists, without the entries it composes itself ("Entries[3]" is Entries).
struct Names final : host::FieldSink {
    std::set<std::string> names;
    void Field(std::string_view name, host::FieldView) override {
        names.insert(std::string(name.substr(0, name.find('['))));
    }
};

// A field the list may leave out, with the reason.
struct Unlisted {
    std::string_view field;  // "Controller.Field"
    std::string_view why;
};
const std::vector<Unlisted> kUnlisted = {
    {"SpawnSmill.PositionSmil", "a list of points, a kind the field views do not have; the scene sets it once"},
};

TEST(Reflection, EveryControllerListsEveryPublicFieldItDeclares) {
    const std::map<std::string, Declared> declared = ReadHeaders();
    testing_support::SceneWorld w;
    std::set<std::string> checked;
    for (host::Behaviour* b : w.runtime->Behaviours()) {
        const std::string type(b->TypeName());
        if (!checked.insert(type).second) continue;
        auto found = declared.find(type);
        ASSERT_NE(found, declared.end()) << "no header under src/ declares the controller " << type
                                         << " with its field list: the reading here has lost it";
        Names listed;
        b->VisitFields(listed);
        for (const std::string& field : found->second.fields) {
            const std::string qualified = type + "." + field;
            bool allowed = false;
            for (const Unlisted& u : kUnlisted) allowed = allowed || u.field == qualified;
            EXPECT_TRUE(allowed || listed.names.count(field))
                << qualified << " is public in " << found->second.header
                << " but missing from its field list: the driver and the tree dump cannot see it";
        }
        // And the other way: every listed field was read as a public declaration, so a header
        // this reading misunderstands fails here rather than passing unread.
        const std::set<std::string> fields(found->second.fields.begin(), found->second.fields.end());
        for (const std::string& name : listed.names)
            EXPECT_TRUE(fields.count(name))
                << type << "." << name << " is listed but not read as a public field of " << found->second.header;
    }
    EXPECT_GT(checked.size(), 40u);
}

}  // namespace
