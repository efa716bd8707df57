#pragma once

namespace host {
class Runtime;
}

namespace drivertest {

// A small tree that has every situation the driver must tell apart:
//
//   Canvas
//     Main            Counter alpha (Partner: beta; Slots: Slot (1), Slot (2); Icons: a, b, null)
//       Label         Text, Image
//       AddBut        Button -> Counter.Add(1)
//       AddTen        Button -> Counter.Add(10)
//       Panel
//         ResetBut    Button -> Counter.Reset()
//       Bar           Slider 0/100
//     Second          Counter beta (Partner: alpha)
//       Label         Text
//       AddBut        Button -> Counter.Add(2)
//     Slots
//       Slot (1..3)   Slot 1 and 2 of alpha, 3 of beta, each with a child Pick -> Slot.Pick()
//     Locked          Button -> alpha Tap(), not interactable
//     Hidden [off]
//       Inside        Button -> alpha Tap()
//     Disabled        Button -> alpha Tap(), not enabled
//     Twins           two buttons below it, TwinA and TwinB
//     NameField       InputField with a Text
//     Probe           Probe, AudioSource
void BuildTestScene(host::Runtime& runtime);

}  // namespace drivertest
