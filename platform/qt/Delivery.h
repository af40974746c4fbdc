#pragma once

namespace plataforma {

// Where a view reports each event it has handed to the model (a click, a key, a menu, a
// timer, a close), so that every window on the screen is brought up to date from the model.
class Delivery {
  public:
    virtual ~Delivery() = default;
    virtual void delivered() = 0;
};

}  // namespace plataforma
