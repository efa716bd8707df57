#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "host/Component.h"
#include "host/Sprite.h"

namespace host {

class Node;

// One field of a controller as the driver, the inspector and the tree dump see it. A view is made
// afresh each time fields are visited, so references are read as they are now.
struct FieldView {
    enum class Kind { Int, Float, Bool, String, Node, Component, Sprite, Clip, List };
    Kind kind = Kind::Int;
    int* i = nullptr;
    float* f = nullptr;
    bool* b = nullptr;
    std::string* s = nullptr;
    Node* node = nullptr;
    Component* component = nullptr;
    const Sprite* sprite = nullptr;
    const AudioClip* clip = nullptr;
    std::function<size_t()> size;
    std::function<FieldView(size_t)> at;
    const void* address = nullptr;  // the field itself, so its place in the class can be checked
};

inline FieldView MakeView(int& v) {
    FieldView view;
    view.address = &v;
    view.kind = FieldView::Kind::Int;
    view.i = &v;
    return view;
}
inline FieldView MakeView(float& v) {
    FieldView view;
    view.address = &v;
    view.kind = FieldView::Kind::Float;
    view.f = &v;
    return view;
}
inline FieldView MakeView(bool& v) {
    FieldView view;
    view.address = &v;
    view.kind = FieldView::Kind::Bool;
    view.b = &v;
    return view;
}
inline FieldView MakeView(std::string& v) {
    FieldView view;
    view.address = &v;
    view.kind = FieldView::Kind::String;
    view.s = &v;
    return view;
}
inline FieldView MakeView(Node*& v) {
    FieldView view;
    view.address = &v;
    view.kind = FieldView::Kind::Node;
    view.node = v;
    return view;
}
inline FieldView MakeView(const Sprite*& v) {
    FieldView view;
    view.address = &v;
    view.kind = FieldView::Kind::Sprite;
    view.sprite = v;
    return view;
}
inline FieldView MakeView(const AudioClip*& v) {
    FieldView view;
    view.address = &v;
    view.kind = FieldView::Kind::Clip;
    view.clip = v;
    return view;
}
template <class T>
requires std::is_base_of_v<Component, T> FieldView MakeView(T*& v) {
    FieldView view;
    view.address = &v;
    view.kind = FieldView::Kind::Component;
    view.component = v;
    return view;
}
template <class T>
FieldView MakeView(std::vector<T>& list) {
    FieldView view;
    view.address = &list;
    view.kind = FieldView::Kind::List;
    view.size = [&list] { return list.size(); };
    view.at = [&list](size_t index) { return MakeView(list[index]); };
    return view;
}

class FieldSink {
public:
    virtual ~FieldSink() = default;
    virtual void Field(std::string_view name, FieldView view) = 0;
};

// Handler arguments arrive as text (from the tree's bindings or the driver) and are converted to
// the handler's parameter types; a missing or malformed argument reads as 0 / "".
int ArgInt(const std::vector<std::string>& args, size_t index);
float ArgFloat(const std::vector<std::string>& args, size_t index);
std::string ArgString(const std::vector<std::string>& args, size_t index);

using HandlerCall = std::function<void(const std::vector<std::string>&)>;

// Visits a controller's handlers: each one's name, a call taking text arguments (for the driver),
// and its member pointer (so Bind can find the name that belongs to it).
class HandlerSink {
public:
    virtual ~HandlerSink() = default;
    virtual void Handler(std::string_view name, HandlerCall call) = 0;
    virtual void Method(std::string_view /*name*/, const std::type_info& /*type*/, const void* /*method*/) {}

    template <class C, class... A>
    requires(sizeof...(A) <= 1) void operator()(std::string_view name, void (C::*method)(A...), C* self) {
        Method(name, typeid(method), &method);
        Handler(name,
                [self, method](const std::vector<std::string>& args) { (self->*method)(Convert<A>(args, 0)...); });
    }

private:
    template <class A>
    static A Convert(const std::vector<std::string>& args, size_t index) {
        if constexpr (std::is_same_v<A, int>)
            return ArgInt(args, index);
        else if constexpr (std::is_same_v<A, float>)
            return ArgFloat(args, index);
        else
            return ArgString(args, index);
    }
};

}  // namespace host

// Inside a controller:
//   HOST_TYPE(Store)                          the type's name, as selectors and the tree dump say it;
//   HOST_FIELDS(Tips, Price, ...)             its fields for reflection, in declared order;
//   HOST_HANDLERS(Store, RefordActiv, ...)    the handlers a button, an animation or the driver may call.
// HOST_REFLECTED(Store) declares all three for a class whose fields name types only declared in its
// header; HOST_DEFINE_FIELDS(Store, ...) and HOST_DEFINE_HANDLERS(Store, ...) then go in its source.
//
// HOST_FOR_EACH(M, a, b, c) writes M(a) M(b) M(c). It peels one argument per step; HOST_PP_RESCAN
// has the preprocessor scan the result again (over 4 x 4 x 4 x 4 times), which is what lets the step
// repeat: a list longer than that does not compile (HOST_PP_STEP_AGAIN is left over).
#define HOST_PP_RESCAN(...) HOST_PP_RESCAN4(HOST_PP_RESCAN4(HOST_PP_RESCAN4(HOST_PP_RESCAN4(__VA_ARGS__))))
#define HOST_PP_RESCAN4(...) HOST_PP_RESCAN3(HOST_PP_RESCAN3(HOST_PP_RESCAN3(HOST_PP_RESCAN3(__VA_ARGS__))))
#define HOST_PP_RESCAN3(...) HOST_PP_RESCAN2(HOST_PP_RESCAN2(HOST_PP_RESCAN2(HOST_PP_RESCAN2(__VA_ARGS__))))
#define HOST_PP_RESCAN2(...) HOST_PP_RESCAN1(HOST_PP_RESCAN1(HOST_PP_RESCAN1(HOST_PP_RESCAN1(__VA_ARGS__))))
#define HOST_PP_RESCAN1(...) __VA_ARGS__
#define HOST_FOR_EACH(m, ...) __VA_OPT__(HOST_PP_RESCAN(HOST_PP_STEP(m, __VA_ARGS__)))
#define HOST_PP_STEP(m, first, ...) m(first) __VA_OPT__(HOST_PP_STEP_AGAIN HOST_PP_PARENS(m, __VA_ARGS__))
#define HOST_PP_STEP_AGAIN() HOST_PP_STEP
#define HOST_PP_PARENS ()

#define HOST_FIELD_ENTRY(x) sink.Field(#x, ::host::MakeView(x));
#define HOST_HANDLER_ENTRY(x) sink(#x, &Self::x, this);

#define HOST_TYPE(Class) \
    std::string_view TypeName() const override { return #Class; }
#define HOST_FIELDS(...) \
    void VisitFields(::host::FieldSink& sink) override { HOST_FOR_EACH(HOST_FIELD_ENTRY, __VA_ARGS__) }
#define HOST_NO_FIELDS() \
    void VisitFields(::host::FieldSink&) override {}
#define HOST_HANDLERS(Class, ...)                            \
    void VisitHandlers(::host::HandlerSink& sink) override { \
        using Self = Class;                                  \
        HOST_FOR_EACH(HOST_HANDLER_ENTRY, __VA_ARGS__)       \
    }

#define HOST_REFLECTED(Class)                                     \
    std::string_view TypeName() const override { return #Class; } \
    void VisitFields(::host::FieldSink& sink) override;           \
    void VisitHandlers(::host::HandlerSink& sink) override;
#define HOST_DEFINE_FIELDS(Class, ...) \
    void Class::VisitFields(::host::FieldSink& sink) { HOST_FOR_EACH(HOST_FIELD_ENTRY, __VA_ARGS__) }
#define HOST_DEFINE_HANDLERS(Class, ...)                   \
    void Class::VisitHandlers(::host::HandlerSink& sink) { \
        using Self = Class;                                \
        HOST_FOR_EACH(HOST_HANDLER_ENTRY, __VA_ARGS__)     \
    }
#define HOST_DEFINE_NO_HANDLERS(Class) \
    void Class::VisitHandlers(::host::HandlerSink&) {}
