#pragma once

#include <QString>
#include <array>
#include <memory>

namespace plataforma {

class Form;

// A control array with the 1-based indexes of the layout: lblLetra[1] .. lblLetra[N].
template <typename T, int N>
class ControlArray {
  public:
    ControlArray(Form& owner, const QString& name) {
        for (int i = 0; i < N; ++i) items_[i] = std::make_unique<T>(owner, name, i + 1);
    }

    T& operator[](int index) { return *items_.at(static_cast<std::size_t>(index - 1)); }
    const T& operator[](int index) const { return *items_.at(static_cast<std::size_t>(index - 1)); }
    static constexpr int Count = N;

  private:
    std::array<std::unique_ptr<T>, N> items_;
};

}  // namespace plataforma
