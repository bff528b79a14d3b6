#pragma once

#include "support/Driver.h"
#include "support/Replies.h"

#include <gmock/gmock.h>

namespace annals {

using standin::Preset;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A test that plays the game; see docs/TESTING.md. A command that fails ends the test and says why. So does, at the
/// end, any error or warning in the log that the test has neither declared nor taken with `errors()`.
class Journey : public testing::Test, public Driver {
protected:
    /// Each as "FLAG=VALUE".
    using Flags = std::initializer_list<std::string_view>;

    /// Starts a client, and stops at its first screen.
    void start(Preset preset = Preset::New, Flags flags = {});
    /// Starts a client and goes to the home screen. The requests made on the way are forgotten.
    void play(Preset preset = Preset::Veteran, Flags flags = {});
    /// As `play` with a new player, whom the tutorial leaves alone: what is locked shows as a newcomer finds it.
    void playNewcomerWithoutTutorial();
    /// Declares that the log will hold at least one error or warning with this text in it.
    void expectLogged(std::string fragment) { expected_.push_back(std::move(fragment)); }
    /// Up to `count` heroes that the player may collect and has never owned, in the table's order.
    std::vector<std::int64_t> heroesNeverOwned(std::size_t count);
    /// The server's word that the player has gained one of each of these heroes, at level 1.
    void gainHeroes(const std::vector<std::int64_t>& heroIds);
    /// As the driver's, without the warning that every start writes.
    std::vector<std::string> errors();

    void TearDown() override;

    /// What `start` and `play` begin with: set the size, the seed or the assets here first.
    Options options;

private:
    std::vector<std::string> expected_;
};

} // namespace annals
