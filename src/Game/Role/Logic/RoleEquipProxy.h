#pragma once

#include <string>

namespace annals {

class Client;

/// The role's current weapon, as the id of its equipment: "" until the profile or the chooser knows it. It lives for
/// the whole run.
class RoleEquipProxy {
public:
    explicit RoleEquipProxy(Client&) {}

    void SetCurEquip(std::string id) { curEquip_ = std::move(id); }
    const std::string& GetCurEquip() const { return curEquip_; }

private:
    std::string curEquip_;
};

} // namespace annals
