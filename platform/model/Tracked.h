#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

namespace plataforma {

namespace detalle {
inline std::uint64_t cambiosModelo = 0;
}  // namespace detalle

// How many times anything the windows show has changed since the program began. A window
// whose last look at its model saw this same count has nothing new to show.
inline std::uint64_t ModelChanges() {
    return detalle::cambiosModelo;
}

// For a change that no Tracked value sees, such as a new order of the controls.
inline void NoteModelChange() {
    ++detalle::cambiosModelo;
}

// A value that a window shows. It reads as the value itself; every write that changes it
// counts as a change of the model, so it is changed only by assignment or through Edit.
template <class T>
class Tracked {
  public:
    Tracked() = default;
    // Implicit both ways: a tracked value is written and read as the value itself.
    Tracked(T value) : value_(std::move(value)) {}
    Tracked(const Tracked&) = default;

    Tracked& operator=(const Tracked& other) { return *this = other.value_; }
    // The new value takes the old one's place, as a plain assignment does; the count moves
    // only when it differs.
    Tracked& operator=(T value) {
        const bool changed = !(value_ == value);
        value_ = std::move(value);
        if (changed) NoteModelChange();
        return *this;
    }
    Tracked& operator++() { return *this = static_cast<T>(value_ + 1); }

    operator const T&() const { return value_; }
    const T& operator()() const { return value_; }
    const T* operator->() const { return &value_; }

    // Sets one field of the value, as `font.Set(&Font::Size, 24.0)`.
    template <class C, class M, class V>
    void Set(M C::*field, const V& value) requires std::is_same_v<C, T> {
        if (value_.*field == value) return;
        value_.*field = value;
        NoteModelChange();
    }

    // Changes the value in place, for what assignment cannot say (a character appended
    // where no copy of the text may be left behind, an entry added to a list).
    template <class F>
    void Edit(F change) {
        change(value_);
        NoteModelChange();
    }

  private:
    T value_{};
};

}  // namespace plataforma
