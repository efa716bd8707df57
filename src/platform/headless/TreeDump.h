#pragma once

#include <string>

namespace host {
class Node;
}

namespace platform::headless {

// The subtree below a node, one line per node, children indented two spaces under their parent:
//
//   Main  Game  Image main-bg
//     JetonTxt  Text "12"
//     Tap  Image tap  Button -> Game.Clickes()
//     Shop [off]  Button [not interactable] -> Navigation.NavigatinButton(7)
//
// After the name: "[off]" when the node's own flag is off (its subtree is then hidden too), then
// its components: a label's text (newlines as \n), an image's sprite ("(missing)" when no picture
// exists for the name), a slider's value/max, an input field's text, each button's handlers by
// label in call order, and every other component or controller by type. "[disabled]" marks a
// component switched off and "[not interactable]" a button the game has locked.
std::string DumpTree(const host::Node& root);

}  // namespace platform::headless
