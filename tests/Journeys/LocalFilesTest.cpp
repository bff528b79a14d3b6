#include "App/Application.h"
#include "support/Journey.h"
#include "support/TempDir.h"

#include <fstream>

namespace annals {
namespace {

using LocalFiles = Journey;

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
    expectLogged("Preferences.json is damaged; the preferences start afresh");
    expectLogged("Device.key is damaged; it is kept as");
    expectLogged("standin-veteran.db: file is not a database; it is kept as");

    // And the new save is kept.
    restart();
    enter();
    EXPECT_TRUE(application().atHome());
}

TEST_F(LocalFiles, AFolderThatCannotBeWrittenIsSaidAndTheGameGoesOn)
{
    const TempDir folder;
    std::ofstream(folder.path() / "file") << "in the way";
    options.dataDir = folder.path() / "file" / "data";
    play(Preset::Veteran);
    EXPECT_TRUE(application().atHome());
    expectLogged("cannot be written: nothing will be saved");
    expectLogged("Cannot write");
}

} // namespace
} // namespace annals
