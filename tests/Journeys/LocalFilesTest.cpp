/*
 * Starts the game over a data folder prepared to go wrong and checks that the home screen is still
 * reached. Each test fills a TempDir, points options.dataDir at it and only then calls play, so
 * the game meets the trouble on its way in. The outcome is read from the screen, from the files
 * left in the folder and from the log.
 */
#include "App/Application.h"
#include "Host/Host.h"
#include "support/Journey.h"
#include "support/TempDir.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

namespace annals {
namespace {

using LocalFiles = Journey;

// The length 11 is spelled out because the second byte is zero: taken as a plain C string, the
// text would end after one byte. With the filler the file is 311 bytes long.
void damage(const std::filesystem::path& file)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        << std::string_view("\x89\x00garbage{\"", 11) << std::string(300, '\xff');
}

TEST_F(LocalFiles, DamagedOnesAreSetAsideWithAWarningAndTheGameGoesOn)
{
    const TempDir folder;
    for (const std::string_view name : {"Preferences.json", "Device.key", "standin-veteran.db"})
        damage(folder.path() / name);
    options.dataDir = folder.path();
    play(Preset::Veteran);
    EXPECT_TRUE(application().atHome());
    for (const std::string_view kept : {"Device.key.damaged", "standin-veteran.db.damaged"})
        EXPECT_TRUE(std::filesystem::exists(dataDir() / kept)) << kept;
    // The preferences are replaced without a copy, so they are absent from the list of kept files
    // above.
    expectLogged("Preferences.json is damaged; the preferences start afresh");
    expectLogged("Device.key is damaged; it is kept as");
    expectLogged("standin-veteran.db: file is not a database; it is kept as");

    // And the new save is kept.
    restart();
    enter();
    EXPECT_TRUE(application().atHome());
}

TEST_F(LocalFiles, AnEmptySaveIsSaidAndSetAsideAsADamagedOneIs)
{
    const TempDir folder;
    std::ofstream(folder.path() / "standin-veteran.db").flush();
    options.dataDir = folder.path();
    play(Preset::Veteran);
    EXPECT_TRUE(application().atHome());
    EXPECT_TRUE(std::filesystem::exists(dataDir() / "standin-veteran.db.damaged"));
    expectLogged("standin-veteran.db is empty; it is kept as");
}

TEST_F(LocalFiles, AFolderThatCannotBeWrittenIsSaidAndTheGameGoesOn)
{
    const TempDir folder;
    std::ofstream(folder.path() / "file") << "in the way";
    // A path below a regular file cannot be created whatever rights the user running the test has.
    options.dataDir = folder.path() / "file" / "data";
    play(Preset::Veteran);
    EXPECT_TRUE(application().atHome());

    // Each switch is saved at once, and fails like the writes of the way in.
    tap("MainMain(Clone)/Mode/Top/Panel/Setting");
    waitFor(ModuleName::SETTING);
    // An odd number of taps leaves the switch flipped, so the music is off even though no write
    // succeeded.
    for (int times = 0; times < 3; ++times)
        tap("SettingMain(Clone)/Container/sound/bgSound/btn");
    EXPECT_EQ(host().sound.music(), "");
    const std::vector<std::string> lines = errors();
    // Several writes fail here, yet the log names the failure once.
    EXPECT_EQ(std::ranges::count_if(lines, [](const std::string& line) { return line.starts_with("Cannot write"); }), 1)
        << fmt::format("{}", fmt::join(lines, "\n"));
    EXPECT_THAT(lines, Contains(HasSubstr("cannot be written: nothing will be saved")));
}

} // namespace
} // namespace annals
