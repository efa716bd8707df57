#pragma once

#include <cassert>
#include <concepts>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "host/AnimationClip.h"
#include "host/Behaviour.h"
#include "host/Button.h"
#include "host/NumberFormat.h"

// Binding a button or an animation event to a controller's handler by member pointer, so a typo or
// a wrong argument does not compile:
//   host::Bind(button, points, &PointFray::Skiip);
//   host::Bind(button, nav, &Navigation::NavigatinButton, 7);
//   host::Bind(clip, 0.4f, logo, &Logo::Clips);
//   Press(node, {host::Bind(tap, &TapPop::Tapped), host::Bind(game, &Game::Clickes)});
// The handler's name comes from the controller's HOST_HANDLERS list, so the tree dump and the
// driver name it as before; a handler missing from that list is a fault caught at once in debug.
namespace host {

namespace bind_detail {

template <class M>
class NameFinder final : public HandlerSink {
public:
    explicit NameFinder(M wanted) : m_wanted(wanted) {}
    void Handler(std::string_view, HandlerCall) override {}
    void Method(std::string_view name, const std::type_info& type, const void* method) override {
        if (type == typeid(M) && *static_cast<const M*>(method) == m_wanted) found = name;
    }
    std::string found;

private:
    M m_wanted;
};

// The argument as the tree dump prints it and the driver's `press C.Handler(args)` matches it.
inline std::string Text(std::string_view v) { return std::string(v); }
inline std::string Text(int v) { return std::to_string(v); }
inline std::string Text(float v) { return FormatGeneral(v); }

}  // namespace bind_detail

template <class C, class M>
std::string HandlerName(C& target, M method) {
    bind_detail::NameFinder<M> finder(method);
    target.VisitHandlers(finder);
    return std::move(finder.found);
}

template <class C, class... P, class... A>
requires std::derived_from<C, Behaviour> &&(sizeof...(P) == sizeof...(A)) &&
    (std::convertible_to<A, std::decay_t<P>> && ...) BoundHandler
    Bind(C& target, void (C::*method)(P...), A&&... args) {
    auto values = std::tuple<std::decay_t<P>...>(std::forward<A>(args)...);
    BoundHandler bound{&target, HandlerName(target, method), {}, {}};
    assert(!bound.name.empty() && "bound a handler its controller does not list in HOST_HANDLERS");
    std::apply([&](const auto&... v) { bound.args = {bind_detail::Text(v)...}; }, values);
    bound.call = [self = &target, method, values] {
        std::apply([&](const auto&... v) { (self->*method)(v...); }, values);
    };
    return bound;
}

template <class C, class... P, class... A>
void Bind(Button& button, C& target, void (C::*method)(P...), A&&... args) {
    button.onClick.push_back(Bind(target, method, std::forward<A>(args)...));
}

template <class C, class... P, class... A>
void Bind(AnimationClip& clip, float time, C& target, void (C::*method)(P...), A&&... args) {
    clip.events.push_back({time, Bind(target, method, std::forward<A>(args)...)});
}

}  // namespace host
