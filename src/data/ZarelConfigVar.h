#pragma once

#include <functional>
#include <string>
#include <utility>

namespace Zarel {

// One remotely tunable setting. A variable built with a getter resolves on every
// read, so a remote value that arrives after start-up counts from the next read;
// one without a getter answers its stored value.
template <class T> class ZarelConfigVar {
public:
    using Getter = std::function<T()>;

    ZarelConfigVar() = default;
    explicit ZarelConfigVar(Getter g) : getter(std::move(g)), getterAdded(true) {}

    T Value() const { return getterAdded ? getter() : value; }
    operator T() const { return Value(); }

    template <class V> void Reflect(V& v) {
        v("overwrite", overwrite);
        v("value", value);
    }

private:
    bool overwrite = false; // kept for authoring tools; never consulted
    T value{};
    Getter getter;
    bool getterAdded = false;
};

using ZarelConfigInt = ZarelConfigVar<int>;
using ZarelConfigBool = ZarelConfigVar<bool>;
using ZarelConfigFloat = ZarelConfigVar<float>;
using ZarelConfigString = ZarelConfigVar<std::string>;

} // namespace Zarel
