#pragma once

#include <string>
#include <vector>

#include "host/Behaviour.h"

namespace host {
class Button;
class Image;
class Node;
class Slider;
class Text;
}  // namespace host

namespace drivertest {

class Slot;

// A test controller with one field of every kind the driver reads. Its count is saved under
// "Count_" + Title: read in Start, written by every handler, drawn by Update.
class Counter final : public host::Behaviour {
public:
    HOST_REFLECTED(Counter)

    int Count = 0;
    float Rate = 0.1f;
    bool On = true;
    std::string Title;
    host::Text* Label = nullptr;
    host::Node* Panel = nullptr;
    host::Image* Icon = nullptr;
    host::Slider* Bar = nullptr;
    host::Button* AddBut = nullptr;
    Counter* Partner = nullptr;
    std::vector<const host::Sprite*> Icons;
    std::vector<Slot*> Slots;
    host::Node* Nothing = nullptr;

    void Start() override;
    void Update() override;

    void Add(int amount);
    void Reset();
    void Tap();
    void Rename(std::string title);

private:
    void Save();
};

}  // namespace drivertest
