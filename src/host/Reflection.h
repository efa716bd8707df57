#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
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
};

inline FieldView MakeView(int& v) {
    FieldView view;
    view.kind = FieldView::Kind::Int;
    view.i = &v;
    return view;
}
inline FieldView MakeView(float& v) {
    FieldView view;
    view.kind = FieldView::Kind::Float;
    view.f = &v;
    return view;
}
inline FieldView MakeView(bool& v) {
    FieldView view;
    view.kind = FieldView::Kind::Bool;
    view.b = &v;
    return view;
}
inline FieldView MakeView(std::string& v) {
    FieldView view;
    view.kind = FieldView::Kind::String;
    view.s = &v;
    return view;
}
inline FieldView MakeView(Node*& v) {
    FieldView view;
    view.kind = FieldView::Kind::Node;
    view.node = v;
    return view;
}
inline FieldView MakeView(const Sprite*& v) {
    FieldView view;
    view.kind = FieldView::Kind::Sprite;
    view.sprite = v;
    return view;
}
inline FieldView MakeView(const AudioClip*& v) {
    FieldView view;
    view.kind = FieldView::Kind::Clip;
    view.clip = v;
    return view;
}
template <class T>
requires std::is_base_of_v<Component, T> FieldView MakeView(T*& v) {
    FieldView view;
    view.kind = FieldView::Kind::Component;
    view.component = v;
    return view;
}
template <class T>
FieldView MakeView(std::vector<T>& list) {
    FieldView view;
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

class HandlerSink {
public:
    virtual ~HandlerSink() = default;
    virtual void Handler(std::string_view name, HandlerCall call) = 0;

    template <class C>
    void operator()(std::string_view name, void (C::*method)(), C* self) {
        Handler(name, [self, method](const std::vector<std::string>&) { (self->*method)(); });
    }
    template <class C, class A>
    void operator()(std::string_view name, void (C::*method)(A), C* self) {
        Handler(name, [self, method](const std::vector<std::string>& args) { (self->*method)(Convert<A>(args, 0)); });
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

// HOST_FIELDS(a, b, c) inside a controller lists its fields, in declared order, for reflection.
// HOST_HANDLERS(Class, h1, h2) lists the handlers the tree may bind and the driver may call.
#define HOST_PP_EXPAND(x) x
#define HOST_PP_CAT(a, b) HOST_PP_CAT_(a, b)
#define HOST_PP_CAT_(a, b) a##b
#define HOST_PP_NARGS(...)                                                                                            \
    HOST_PP_EXPAND(HOST_PP_NARGS_(__VA_ARGS__, 100, 99, 98, 97, 96, 95, 94, 93, 92, 91, 90, 89, 88, 87, 86, 85, 84,   \
                                  83, 82, 81, 80, 79, 78, 77, 76, 75, 74, 73, 72, 71, 70, 69, 68, 67, 66, 65, 64, 63, \
                                  62, 61, 60, 59, 58, 57, 56, 55, 54, 53, 52, 51, 50, 49, 48, 47, 46, 45, 44, 43, 42, \
                                  41, 40, 39, 38, 37, 36, 35, 34, 33, 32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, \
                                  20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1))
#define HOST_PP_NARGS_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, _20, _21, \
                       _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, _33, _34, _35, _36, _37, _38, _39, _40,  \
                       _41, _42, _43, _44, _45, _46, _47, _48, _49, _50, _51, _52, _53, _54, _55, _56, _57, _58, _59,  \
                       _60, _61, _62, _63, _64, _65, _66, _67, _68, _69, _70, _71, _72, _73, _74, _75, _76, _77, _78,  \
                       _79, _80, _81, _82, _83, _84, _85, _86, _87, _88, _89, _90, _91, _92, _93, _94, _95, _96, _97,  \
                       _98, _99, _100, N, ...)                                                                         \
    N
#define HOST_PP_FE_1(m, x) m(x)
#define HOST_PP_FE_2(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_1(m, __VA_ARGS__))
#define HOST_PP_FE_3(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_2(m, __VA_ARGS__))
#define HOST_PP_FE_4(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_3(m, __VA_ARGS__))
#define HOST_PP_FE_5(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_4(m, __VA_ARGS__))
#define HOST_PP_FE_6(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_5(m, __VA_ARGS__))
#define HOST_PP_FE_7(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_6(m, __VA_ARGS__))
#define HOST_PP_FE_8(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_7(m, __VA_ARGS__))
#define HOST_PP_FE_9(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_8(m, __VA_ARGS__))
#define HOST_PP_FE_10(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_9(m, __VA_ARGS__))
#define HOST_PP_FE_11(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_10(m, __VA_ARGS__))
#define HOST_PP_FE_12(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_11(m, __VA_ARGS__))
#define HOST_PP_FE_13(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_12(m, __VA_ARGS__))
#define HOST_PP_FE_14(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_13(m, __VA_ARGS__))
#define HOST_PP_FE_15(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_14(m, __VA_ARGS__))
#define HOST_PP_FE_16(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_15(m, __VA_ARGS__))
#define HOST_PP_FE_17(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_16(m, __VA_ARGS__))
#define HOST_PP_FE_18(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_17(m, __VA_ARGS__))
#define HOST_PP_FE_19(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_18(m, __VA_ARGS__))
#define HOST_PP_FE_20(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_19(m, __VA_ARGS__))
#define HOST_PP_FE_21(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_20(m, __VA_ARGS__))
#define HOST_PP_FE_22(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_21(m, __VA_ARGS__))
#define HOST_PP_FE_23(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_22(m, __VA_ARGS__))
#define HOST_PP_FE_24(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_23(m, __VA_ARGS__))
#define HOST_PP_FE_25(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_24(m, __VA_ARGS__))
#define HOST_PP_FE_26(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_25(m, __VA_ARGS__))
#define HOST_PP_FE_27(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_26(m, __VA_ARGS__))
#define HOST_PP_FE_28(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_27(m, __VA_ARGS__))
#define HOST_PP_FE_29(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_28(m, __VA_ARGS__))
#define HOST_PP_FE_30(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_29(m, __VA_ARGS__))
#define HOST_PP_FE_31(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_30(m, __VA_ARGS__))
#define HOST_PP_FE_32(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_31(m, __VA_ARGS__))
#define HOST_PP_FE_33(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_32(m, __VA_ARGS__))
#define HOST_PP_FE_34(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_33(m, __VA_ARGS__))
#define HOST_PP_FE_35(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_34(m, __VA_ARGS__))
#define HOST_PP_FE_36(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_35(m, __VA_ARGS__))
#define HOST_PP_FE_37(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_36(m, __VA_ARGS__))
#define HOST_PP_FE_38(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_37(m, __VA_ARGS__))
#define HOST_PP_FE_39(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_38(m, __VA_ARGS__))
#define HOST_PP_FE_40(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_39(m, __VA_ARGS__))
#define HOST_PP_FE_41(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_40(m, __VA_ARGS__))
#define HOST_PP_FE_42(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_41(m, __VA_ARGS__))
#define HOST_PP_FE_43(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_42(m, __VA_ARGS__))
#define HOST_PP_FE_44(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_43(m, __VA_ARGS__))
#define HOST_PP_FE_45(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_44(m, __VA_ARGS__))
#define HOST_PP_FE_46(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_45(m, __VA_ARGS__))
#define HOST_PP_FE_47(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_46(m, __VA_ARGS__))
#define HOST_PP_FE_48(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_47(m, __VA_ARGS__))
#define HOST_PP_FE_49(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_48(m, __VA_ARGS__))
#define HOST_PP_FE_50(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_49(m, __VA_ARGS__))
#define HOST_PP_FE_51(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_50(m, __VA_ARGS__))
#define HOST_PP_FE_52(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_51(m, __VA_ARGS__))
#define HOST_PP_FE_53(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_52(m, __VA_ARGS__))
#define HOST_PP_FE_54(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_53(m, __VA_ARGS__))
#define HOST_PP_FE_55(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_54(m, __VA_ARGS__))
#define HOST_PP_FE_56(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_55(m, __VA_ARGS__))
#define HOST_PP_FE_57(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_56(m, __VA_ARGS__))
#define HOST_PP_FE_58(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_57(m, __VA_ARGS__))
#define HOST_PP_FE_59(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_58(m, __VA_ARGS__))
#define HOST_PP_FE_60(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_59(m, __VA_ARGS__))
#define HOST_PP_FE_61(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_60(m, __VA_ARGS__))
#define HOST_PP_FE_62(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_61(m, __VA_ARGS__))
#define HOST_PP_FE_63(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_62(m, __VA_ARGS__))
#define HOST_PP_FE_64(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_63(m, __VA_ARGS__))
#define HOST_PP_FE_65(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_64(m, __VA_ARGS__))
#define HOST_PP_FE_66(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_65(m, __VA_ARGS__))
#define HOST_PP_FE_67(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_66(m, __VA_ARGS__))
#define HOST_PP_FE_68(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_67(m, __VA_ARGS__))
#define HOST_PP_FE_69(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_68(m, __VA_ARGS__))
#define HOST_PP_FE_70(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_69(m, __VA_ARGS__))
#define HOST_PP_FE_71(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_70(m, __VA_ARGS__))
#define HOST_PP_FE_72(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_71(m, __VA_ARGS__))
#define HOST_PP_FE_73(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_72(m, __VA_ARGS__))
#define HOST_PP_FE_74(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_73(m, __VA_ARGS__))
#define HOST_PP_FE_75(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_74(m, __VA_ARGS__))
#define HOST_PP_FE_76(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_75(m, __VA_ARGS__))
#define HOST_PP_FE_77(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_76(m, __VA_ARGS__))
#define HOST_PP_FE_78(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_77(m, __VA_ARGS__))
#define HOST_PP_FE_79(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_78(m, __VA_ARGS__))
#define HOST_PP_FE_80(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_79(m, __VA_ARGS__))
#define HOST_PP_FE_81(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_80(m, __VA_ARGS__))
#define HOST_PP_FE_82(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_81(m, __VA_ARGS__))
#define HOST_PP_FE_83(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_82(m, __VA_ARGS__))
#define HOST_PP_FE_84(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_83(m, __VA_ARGS__))
#define HOST_PP_FE_85(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_84(m, __VA_ARGS__))
#define HOST_PP_FE_86(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_85(m, __VA_ARGS__))
#define HOST_PP_FE_87(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_86(m, __VA_ARGS__))
#define HOST_PP_FE_88(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_87(m, __VA_ARGS__))
#define HOST_PP_FE_89(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_88(m, __VA_ARGS__))
#define HOST_PP_FE_90(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_89(m, __VA_ARGS__))
#define HOST_PP_FE_91(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_90(m, __VA_ARGS__))
#define HOST_PP_FE_92(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_91(m, __VA_ARGS__))
#define HOST_PP_FE_93(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_92(m, __VA_ARGS__))
#define HOST_PP_FE_94(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_93(m, __VA_ARGS__))
#define HOST_PP_FE_95(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_94(m, __VA_ARGS__))
#define HOST_PP_FE_96(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_95(m, __VA_ARGS__))
#define HOST_PP_FE_97(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_96(m, __VA_ARGS__))
#define HOST_PP_FE_98(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_97(m, __VA_ARGS__))
#define HOST_PP_FE_99(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_98(m, __VA_ARGS__))
#define HOST_PP_FE_100(m, x, ...) m(x) HOST_PP_EXPAND(HOST_PP_FE_99(m, __VA_ARGS__))
#define HOST_PP_FOR_EACH(m, ...) HOST_PP_EXPAND(HOST_PP_CAT(HOST_PP_FE_, HOST_PP_NARGS(__VA_ARGS__))(m, __VA_ARGS__))

#define HOST_FIELD_ENTRY(x) sink.Field(#x, ::host::MakeView(x));
#define HOST_FIELDS(...) \
    void VisitFields(::host::FieldSink& sink) override { HOST_PP_FOR_EACH(HOST_FIELD_ENTRY, __VA_ARGS__) }
#define HOST_NO_FIELDS() \
    void VisitFields(::host::FieldSink&) override {}
#define HOST_HANDLER_ENTRY(x) sink(#x, &Self::x, this);
#define HOST_HANDLERS(Class, ...)                            \
    void VisitHandlers(::host::HandlerSink& sink) override { \
        using Self = Class;                                  \
        HOST_PP_FOR_EACH(HOST_HANDLER_ENTRY, __VA_ARGS__)    \
    }
#define HOST_TYPE(Class) \
    std::string_view TypeName() const override { return #Class; }

// The same, out of line, for controllers whose fields name types only declared in their header:
// HOST_REFLECTED(Class) in the class, HOST_DEFINE_FIELDS / HOST_DEFINE_HANDLERS in its source.
#define HOST_REFLECTED(Class)                                     \
    std::string_view TypeName() const override { return #Class; } \
    void VisitFields(::host::FieldSink& sink) override;           \
    void VisitHandlers(::host::HandlerSink& sink) override;
#define HOST_DEFINE_FIELDS(Class, ...) \
    void Class::VisitFields(::host::FieldSink& sink) { HOST_PP_FOR_EACH(HOST_FIELD_ENTRY, __VA_ARGS__) }
#define HOST_DEFINE_HANDLERS(Class, ...)                   \
    void Class::VisitHandlers(::host::HandlerSink& sink) { \
        using Self = Class;                                \
        HOST_PP_FOR_EACH(HOST_HANDLER_ENTRY, __VA_ARGS__)  \
    }
#define HOST_DEFINE_NO_HANDLERS(Class) \
    void Class::VisitHandlers(::host::HandlerSink&) {}
