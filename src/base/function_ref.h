#pragma once

#include <type_traits>
#include <utility>

namespace kestrovane {

template <typename Signature>
class FunctionRef;

/// A borrowed lambda, for use as a parameter. It allocates nothing and must not outlive what it refers to.
template <typename Return, typename... Arguments>
class FunctionRef<Return(Arguments...)> {
public:
    template <typename Callable>
        requires std::is_invocable_r_v<Return, const Callable&, Arguments...>
    FunctionRef(const Callable& callable) : callable_(&callable), call_(callAs<Callable>) {}

    Return operator()(Arguments... arguments) const { return call_(callable_, std::forward<Arguments>(arguments)...); }

private:
    template <typename Callable>
    static Return callAs(const void* callable, Arguments... arguments) {
        return (*static_cast<const Callable*>(callable))(std::forward<Arguments>(arguments)...);
    }

    const void* callable_;
    Return (*call_)(const void*, Arguments...);
};

} // namespace kestrovane
