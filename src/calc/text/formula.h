#pragma once
// A formula written once: the engine evaluates it, the book renders it. A formula is a
// function of a builder (see Numbers and Terms below): built with `numbers` it is the plain
// arithmetic in the order the C++ expression gives, nothing allocated, nothing written; built
// with `terms` it is a small tree that working() renders as symbols and as values, so that a
// printed working can never disagree with the result it prints.

#include "calc/text/working.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace glassfin::formula {

using glassfin::Symbol;

enum class Side : unsigned char { symbols, values };

// How tightly a node binds, for the parentheses its parent writes around it.
enum class Binding : int { sum = 1, product = 2, prefix = 3, power = 4, atom = 5 };

struct Node {}; // the base every node derives from, so the operators take nodes only

template <class T>
concept Expression = std::is_base_of_v<Node, T>;

namespace detail {

inline void put(WorkingText& out, std::string_view text, Script script = Script::normal) {
    addRun(out, text, script);
}
inline void put(WorkingText& out, const WorkingText& runs) {
    for (const WorkingRun& r : runs) {
        addRun(out, r.text, r.script);
    }
}

template <Expression E>
void renderBound(const E& e, WorkingText& out, Side side, int significant, Binding least) {
    bool parens = static_cast<int>(e.binding(side)) < static_cast<int>(least);
    if (parens) {
        put(out, "(");
    }
    e.render(out, side, significant);
    if (parens) {
        put(out, ")");
    }
}

// The base of a power. A number raised to a power is bracketed, "(1200)⁴", so that its digits
// and the exponent cannot run together.
template <Expression B> void renderBase(const B& base, WorkingText& out, Side side, int s) {
    bool bracket = side == Side::values || base.binding(side) != Binding::atom;
    put(out, bracket ? "(" : "");
    base.render(out, side, s);
    put(out, bracket ? ")" : "");
}

inline bool startsWithDigit(const WorkingText& runs) {
    if (runs.empty() || runs.front().text.empty()) {
        return false;
    }
    char c = runs.front().text.front();
    return (c >= '0' && c <= '9') || c == '.';
}

} // namespace detail

// A value with a symbol (or, without one, a bare number such as 6 or 1000). Its expression
// is evaluated as it stands: a unit's conversion (q/1000) stays inside the one term "q".
template <Expression E> struct Named : Node {
    Symbol symbol;
    E expression;
    Digits digits = Digits::worked;

    double value() const { return expression.value(); }
    double printed(int significant) const {
        return termValue(expression.value(), digits, significant);
    }
    bool hidden() const { return false; }
    Binding binding(Side side) const {
        if (side == Side::values && value() < 0) {
            return Binding::sum;
        }
        // 1.072×10⁷ is a product: a divisor so written is bracketed.
        bool scientific = digits == Digits::worked && std::fabs(value()) >= 1e6;
        return side == Side::values && scientific ? Binding::product : Binding::atom;
    }
    bool isNumber(Side side) const { return side == Side::values || symbol.base.empty(); }
    void render(WorkingText& out, Side side, int significant) const {
        if (isNumber(side)) {
            detail::put(out, termText(value(), digits, significant));
        } else {
            detail::put(out, symbol.base);
            detail::put(out, symbol.sub, Script::sub);
            detail::put(out, symbol.after);
        }
    }
};

// The leaf: a number.
struct Value : Node {
    double x = 0;
    double value() const { return x; }
    double printed(int) const { return x; }
    bool hidden() const { return false; }
    Binding binding(Side) const { return Binding::atom; }
    void render(WorkingText& out, Side, int significant) const {
        detail::put(out, termText(x, Digits::constant, significant));
    }
};

// A value the engineer gave ("1200", "8").
inline Named<Value> given(Symbol symbol, double x) {
    return {{}, symbol, Value{{}, x}, Digits::given};
}
// A constant of the code, written by its symbol in the formula (m, E, γw).
inline Named<Value> constant(Symbol symbol, double x) {
    return {{}, symbol, Value{{}, x}, Digits::constant};
}
// A row of a code's table, written as the table prints it with two decimals (1.90).
inline Named<Value> table2(Symbol symbol, double x) {
    return {{}, symbol, Value{{}, x}, Digits::table2};
}
// A bare number of the formula, written as itself on both lines (6, 10, 1000).
inline Named<Value> number(double x) {
    return {{}, {}, Value{{}, x}, Digits::constant};
}
// A value worked out before.
inline Named<Value> worked(Symbol symbol, double x) {
    return {{}, symbol, Value{{}, x}, Digits::worked};
}
// An expression that the formula writes as one term.
template <Expression E>
Named<E> named(Symbol symbol, E expression, Digits digits = Digits::worked) {
    return {{}, symbol, std::move(expression), digits};
}

// A factor written only when it is not exactly 1 (ηh without topography): multiplied all
// the same, and a product by 1 is exact.
template <Expression E> struct UnlessOne : Node {
    E inner;
    double value() const { return inner.value(); }
    double printed(int s) const { return inner.printed(s); }
    bool hidden() const { return inner.value() == 1; }
    Binding binding(Side side) const { return inner.binding(side); }
    void render(WorkingText& out, Side side, int s) const { inner.render(out, side, s); }
};
template <Expression E> UnlessOne<E> unlessOne(E e) {
    return {{}, std::move(e)};
}

enum class Op : unsigned char { add, subtract, multiply, divide };

template <Op O, Expression L, Expression R> struct Binary : Node {
    L left;
    R right;

    static double apply(double a, double b) {
        if constexpr (O == Op::add) {
            return a + b;
        } else if constexpr (O == Op::subtract) {
            return a - b;
        } else if constexpr (O == Op::multiply) {
            return a * b;
        } else {
            return a / b;
        }
    }
    double value() const { return apply(left.value(), right.value()); }
    double printed(int s) const { return apply(left.printed(s), right.printed(s)); }
    bool hidden() const { return O == Op::multiply && left.hidden() && right.hidden(); }
    Binding binding(Side side) const {
        if constexpr (O == Op::multiply) {
            if (left.hidden()) {
                return right.binding(side);
            }
            if (right.hidden()) {
                return left.binding(side);
            }
        }
        return O == Op::add || O == Op::subtract ? Binding::sum : Binding::product;
    }
    void render(WorkingText& out, Side side, int s) const {
        using detail::renderBound;
        if constexpr (O == Op::multiply) {
            if (left.hidden() || right.hidden()) {
                (left.hidden() ? static_cast<void>(right.render(out, side, s))
                               : static_cast<void>(left.render(out, side, s)));
                return;
            }
            renderBound(left, out, side, s, Binding::product);
            WorkingText rhs;
            renderBound(right, rhs, side, s, Binding::product);
            // Symbols are written side by side, as the code prints them; numbers need ×.
            if (side == Side::values || detail::startsWithDigit(rhs)) {
                detail::put(out, "×");
            }
            detail::put(out, rhs);
        } else if constexpr (O == Op::divide) {
            renderBound(left, out, side, s, Binding::product);
            detail::put(out, "/");
            renderBound(right, out, side, s, Binding::prefix);
        } else {
            renderBound(left, out, side, s, Binding::sum);
            detail::put(out, O == Op::add ? "+" : "-");
            renderBound(right, out, side, s, O == Op::add ? Binding::sum : Binding::product);
        }
    }
};

template <Expression L, Expression R> Binary<Op::add, L, R> operator+(L l, R r) {
    return {{}, std::move(l), std::move(r)};
}
template <Expression L, Expression R> Binary<Op::subtract, L, R> operator-(L l, R r) {
    return {{}, std::move(l), std::move(r)};
}
template <Expression L, Expression R> Binary<Op::multiply, L, R> operator*(L l, R r) {
    return {{}, std::move(l), std::move(r)};
}
template <Expression L, Expression R> Binary<Op::divide, L, R> operator/(L l, R r) {
    return {{}, std::move(l), std::move(r)};
}

// x², x³, x⁴ by multiplication, as the engine has always computed them.
template <int N, Expression B> struct WholePower : Node {
    static_assert(N >= 2 && N <= 4);
    B base;
    static double apply(double x) {
        if constexpr (N == 2) {
            return x * x;
        } else if constexpr (N == 3) {
            return x * x * x;
        } else {
            return (x * x) * (x * x);
        }
    }
    double value() const { return apply(base.value()); }
    double printed(int s) const { return apply(base.printed(s)); }
    bool hidden() const { return false; }
    Binding binding(Side) const { return Binding::power; }
    void render(WorkingText& out, Side side, int s) const {
        detail::renderBase(base, out, side, s);
        detail::put(out, std::to_string(N), Script::sup);
    }
};
template <int N, Expression B> WholePower<N, B> power(B base) {
    return {{}, std::move(base)};
}

// x^e for a real exponent; the exponent is written as its own formula, raised.
template <Expression B, Expression X> struct RealPower : Node {
    B base;
    X exponent;
    double value() const { return std::pow(base.value(), exponent.value()); }
    double printed(int s) const { return std::pow(base.printed(s), exponent.printed(s)); }
    bool hidden() const { return false; }
    Binding binding(Side) const { return Binding::power; }
    void render(WorkingText& out, Side side, int s) const {
        detail::renderBase(base, out, side, s);
        WorkingText raised;
        exponent.render(raised, side, s);
        for (const WorkingRun& r : raised) {
            detail::put(out, r.text, Script::sup);
        }
    }
};
template <Expression B, Expression X> RealPower<B, X> pow(B base, X exponent) {
    return {{}, std::move(base), std::move(exponent)};
}

template <Expression E> struct Negated : Node {
    E inner;
    double value() const { return -inner.value(); }
    double printed(int s) const { return -inner.printed(s); }
    bool hidden() const { return false; }
    Binding binding(Side) const { return Binding::prefix; }
    void render(WorkingText& out, Side side, int s) const {
        detail::put(out, "-");
        detail::renderBound(inner, out, side, s, Binding::power);
    }
};
template <Expression E> Negated<E> operator-(E e) {
    return {{}, std::move(e)};
}

enum class RootKind : unsigned char { square, cube };

template <RootKind K, Expression E> struct Root : Node {
    E inner;
    static double apply(double x) { return K == RootKind::square ? std::sqrt(x) : std::cbrt(x); }
    double value() const { return apply(inner.value()); }
    double printed(int s) const { return apply(inner.printed(s)); }
    bool hidden() const { return false; }
    Binding binding(Side) const { return Binding::prefix; }
    void render(WorkingText& out, Side side, int s) const {
        detail::put(out, K == RootKind::square ? "√" : "∛");
        detail::renderBound(inner, out, side, s, Binding::atom);
    }
};
template <Expression E> Root<RootKind::square, E> sqrt(E e) {
    return {{}, std::move(e)};
}
template <Expression E> Root<RootKind::cube, E> cbrt(E e) {
    return {{}, std::move(e)};
}

enum class Pick : unsigned char { largest, smallest };

// max(a, b, …) and min(a, b, …), taken left to right as std::max and std::min take them.
template <Pick P, Expression First, Expression... Rest> struct Extreme : Node {
    First first;
    std::tuple<Rest...> rest;

    static double pick(double a, double b) {
        return P == Pick::largest ? std::max(a, b) : std::min(a, b);
    }
    double value() const {
        double x = first.value();
        std::apply([&](const auto&... r) { ((x = pick(x, r.value())), ...); }, rest);
        return x;
    }
    double printed(int s) const {
        double x = first.printed(s);
        std::apply([&](const auto&... r) { ((x = pick(x, r.printed(s))), ...); }, rest);
        return x;
    }
    bool hidden() const { return false; }
    Binding binding(Side) const { return Binding::atom; }
    void render(WorkingText& out, Side side, int s) const {
        detail::put(out, P == Pick::largest ? "max(" : "min(");
        first.render(out, side, s);
        std::apply(
            [&](const auto&... r) { ((detail::put(out, ", "), r.render(out, side, s)), ...); },
            rest);
        detail::put(out, ")");
    }
};
template <Expression First, Expression... Rest>
Extreme<Pick::largest, First, Rest...> max(First first, Rest... rest) {
    return {{}, std::move(first), std::tuple<Rest...>(std::move(rest)...)};
}
template <Expression First, Expression... Rest>
Extreme<Pick::smallest, First, Rest...> min(First first, Rest... rest) {
    return {{}, std::move(first), std::tuple<Rest...>(std::move(rest)...)};
}

// The engine's side of a formula: the same operators on a plain number, so that evaluating a
// formula is exactly the arithmetic written, with nothing of its symbols built.
struct Num {
    double x = 0;
    constexpr double value() const { return x; }
};
constexpr Num operator+(Num a, Num b) {
    return {a.x + b.x};
}
constexpr Num operator-(Num a, Num b) {
    return {a.x - b.x};
}
constexpr Num operator*(Num a, Num b) {
    return {a.x * b.x};
}
constexpr Num operator/(Num a, Num b) {
    return {a.x / b.x};
}
constexpr Num operator-(Num a) {
    return {-a.x};
}
template <int N> Num power(Num base) {
    return {WholePower<N, Value>::apply(base.x)};
}
inline Num pow(Num base, Num exponent) {
    return {std::pow(base.x, exponent.x)};
}
inline Num sqrt(Num a) {
    return {std::sqrt(a.x)};
}
inline Num cbrt(Num a) {
    return {std::cbrt(a.x)};
}
constexpr Num unlessOne(Num a) {
    return a;
}
template <std::same_as<Num>... Rest> constexpr Num max(Num first, Rest... rest) {
    ((first.x = std::max(first.x, rest.x)), ...);
    return first;
}
template <std::same_as<Num>... Rest> constexpr Num min(Num first, Rest... rest) {
    ((first.x = std::min(first.x, rest.x)), ...);
    return first;
}

// What a formula is built with: `numbers` for the engine, `terms` for the working. A formula
// is a function of its builder, so it is written once for both:
//
//   auto designWind(auto b, double wk) {
//       return b.constant({"γ", "w"}, 1.5) * b.worked({"w", "k"}, wk);
//   }
//   double W = designWind(formula::numbers, wk).value();
//   Working w = formula::working({"w"}, cited, designWind(formula::terms, wk));
// What a formula function takes as a built part: a term of either builder.
template <class T>
concept Term = Expression<T> || std::same_as<T, Num>;

struct Numbers {
    constexpr Num given(Symbol, double x) const { return {x}; }
    constexpr Num constant(Symbol, double x) const { return {x}; }
    constexpr Num table2(Symbol, double x) const { return {x}; }
    constexpr Num number(double x) const { return {x}; }
    constexpr Num worked(Symbol, double x) const { return {x}; }
    constexpr Num named(Symbol, Num e, Digits = Digits::worked) const { return e; }
};
struct Terms {
    Named<Value> given(Symbol symbol, double x) const { return formula::given(symbol, x); }
    Named<Value> constant(Symbol symbol, double x) const { return formula::constant(symbol, x); }
    Named<Value> table2(Symbol symbol, double x) const { return formula::table2(symbol, x); }
    Named<Value> number(double x) const { return formula::number(x); }
    Named<Value> worked(Symbol symbol, double x) const { return formula::worked(symbol, x); }
    template <Expression E>
    Named<E> named(Symbol symbol, E e, Digits digits = Digits::worked) const {
        return formula::named(symbol, std::move(e), digits);
    }
};
inline constexpr Numbers numbers;
inline constexpr Terms terms;

// The working of `e`: its formula, and its values with as many figures as the printed
// result needs to be reproduced from them (at least four significant figures).
template <Expression E> Working working(Symbol symbol, std::string_view clause, const E& e) {
    Working w;
    w.symbol = symbol;
    w.clause = std::string(clause);
    w.value = e.value();
    e.render(w.formula, Side::symbols, 4);
    std::string result = plainText(resultText(w.value));
    int significant = 4;
    while (significant < 17 && plainText(resultText(e.printed(significant))) != result) {
        ++significant;
    }
    e.render(w.withValues, Side::values, significant);
    // A value put in as it stands repeats the result: it has no working line.
    if (plainText(w.withValues) == result || w.withValues == w.formula) {
        w.withValues.clear();
    }
    return w;
}

} // namespace glassfin::formula
