/*
 * Writes a subtree as indented text by a depth-first walk that appends to one shared string.
 * DumpNode writes a node's own line and then calls itself for the children one level deeper, so a
 * parent always comes before its children. Describe supplies the words for each component on that
 * line.
 */
#include "platform/headless/TreeDump.h"

#include "host/Button.h"
#include "host/Image.h"
#include "host/InputField.h"
#include "host/Node.h"
#include "host/NumberFormat.h"
#include "host/Slider.h"
#include "host/Text.h"
#include "platform/headless/ScriptText.h"

namespace platform::headless {

namespace {

std::string Describe(const host::Component& component) {
    std::string out(component.TypeName());
    if (auto* label = dynamic_cast<const host::Text*>(&component)) {
        out += " \"" + text::EscapeNewlines(label->text) + "\"";
    } else if (auto* image = dynamic_cast<const host::Image*>(&component)) {
        if (image->sprite) out += " " + image->sprite->name + (image->sprite->missing ? " (missing)" : "");
    } else if (auto* slider = dynamic_cast<const host::Slider*>(&component)) {
        out += " " + host::FormatShortest(slider->value) + "/" + host::FormatShortest(slider->maxValue);
    } else if (auto* field = dynamic_cast<const host::InputField*>(&component)) {
        out += " \"" + text::EscapeNewlines(field->text) + "\"";
    }
    if (!component.enabled) out += " [disabled]";
    // Tested apart from the chain above so that "[disabled]" comes before the handlers. Two
    // handlers labelled A and B give " -> A, B": the first gets a space before it, later ones a
    // comma.
    if (auto* button = dynamic_cast<const host::Button*>(&component)) {
        if (!button->interactable) out += " [not interactable]";
        out += button->onClick.empty() ? " -> nothing" : " ->";
        for (size_t i = 0; i < button->onClick.size(); ++i) out += (i ? ", " : " ") + button->onClick[i].Label();
    }
    return out;
}

void DumpNode(const host::Node& node, int depth, std::string& out) {
    // The break goes before every line but the first, so the dump has no trailing newline. This
    // relies on the walk starting with an empty string.
    if (!out.empty()) out += '\n';
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += node.Name();
    if (!node.activeSelf()) out += " [off]";
    for (auto& component : node.Components()) out += "  " + Describe(*component);
    for (auto& child : node.Children()) DumpNode(*child, depth + 1, out);
}

}  // namespace

std::string DumpTree(const host::Node& root) {
    std::string out;
    DumpNode(root, 0, out);
    return out;
}

}  // namespace platform::headless
