#pragma once

#include "Define/Numbers.h"

#include <string>

namespace annals {

/// The two sound switches, and the music that the screens last chose. A switch is set from its preference text, and is
/// on only at 1.
class AudioConst {
public:
    void SetBgmStatus(std::string_view value) { bgmStatus_ = parseNumber(value); }
    void SetEffectStatus(std::string_view value) { effectStatus_ = parseNumber(value); }
    std::optional<double> GetBgmStatus() const { return bgmStatus_; }
    std::optional<double> GetEffectStatus() const { return effectStatus_; }
    bool musicIsOn() const { return bgmStatus_ == 1; }
    bool effectsAreOn() const { return effectStatus_ == 1; }

    void SetBgmName(std::string_view name) { bgmName_ = name; }
    const std::string& GetBgmName() const { return bgmName_; }

private:
    std::optional<double> bgmStatus_;
    std::optional<double> effectStatus_;
    std::string bgmName_ = "main";
};

} // namespace annals
