#pragma once

#include "Game/Common/Client.h"
#include "Game/Common/Const/ModuleName.h"

#include <array>

namespace annals {

class Controler;

/// The controller of each module, by name.
class ModuleManager {
public:
    explicit ModuleManager(Client& client)
        : client_(client)
    {
    }

    /// Registers a controller under its `module`.
    template <class T>
    T& AddCtrl()
    {
        T& controller = client_.GetCtrl<T>();
        controllers_[static_cast<int>(T::module)] = &controller;
        return controller;
    }

    /// Null for a module without one.
    Controler* GetCtrl(ModuleName module) const { return controllers_[static_cast<int>(module)]; }

private:
    Client& client_;
    std::array<Controler*, moduleCount> controllers_{};
};

} // namespace annals
