// Screen 5: the name editor, the first screen of a new installation. Its title goes into the shared
// header, which the first launch hides, so the panel carries a greeting of its own.
#include "host/Button.h"
#include "host/InputField.h"
#include "host/Text.h"
#include "profile/EditorName.h"
#include "scene/Parts.h"
#include "shell/Navigation.h"
#include "shell/ShellTexts.h"

namespace game::scene {

void BuildNameEditor(Parts& parts, const Art&) {
    Navigation& nav = *parts.nav;
    host::Node& screen = ScreenNode(parts, "EditorName");
    nav.EditorName = &screen;
    EditorName& editor = screen.Add<EditorName>();
    parts.editorName = &editor;
    editor.Nav = &nav;
    editor.Loc = parts.local;

    host::Node& panel = Child(screen, "Панель", {48, 520, 984, 760});
    Panel(panel, palette::kPanel, 32, 6);
    parts.texts->Add(&Label(Child(panel, "Приветствие", {40, 48, 904, 110}), "WHAT IS YOUR NAME?", Style::Heading),
                     "КАК ТЕБЯ ЗОВУТ?", "WHAT IS YOUR NAME?");

    host::Node& field = Child(panel, "InFid", {72, 220, 840, 150});
    Panel(field, host::Rgb(0x101a4a), 28, 6, palette::kSecondary);
    auto& input = field.Add<host::InputField>();
    input.characterLimit = EditorName::kNameLimit;
    input.focused = true;  // the keyboard goes straight to the name
    input.textComponent = &Label(Child(field, "Text", {32, 16, 776, 118}), "", Style::Heading, host::Align::Left);
    // One line, spaces and all, so the caret after a space stands where the next letter will.
    input.textComponent->wrap = false;
    host::Node& placeholder = Child(field, "NamText", {32, 16, 776, 118});
    editor.NamText = &Label(placeholder, "Enter new name", Style::Body, host::Align::Left, host::Rgb(0x8fa0d8));
    input.placeholderComponent = editor.NamText;
    editor.InFid = &input;

    CaptionButton confirm =
        ActionButton(panel, "But", {192, 480, 600, 180}, "CONFIRM", {host::Bind(editor, &EditorName::saveName)});
    editor.Podt = confirm.caption;
    editor.But = confirm.node;
    input.submit = confirm.node->Get<host::Button>();  // Enter confirms, while the button shows
    confirm.node->SetActive(false);
}

}  // namespace game::scene
