#pragma once

namespace plat {

// Ending the application: the loop that runs the game ends once a quit is requested.
class QuitService {
  public:
    virtual ~QuitService() = default;

    virtual void quit() = 0;
    virtual bool requested() const = 0;
};

}  // namespace plat
