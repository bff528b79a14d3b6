#include "Host/Platform/Font.h"
#include "Host/Platform/Offscreen.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/RecyclingGrid.h"
#include "Host/Widgets/RecyclingList.h"
#include "Host/Widgets/TextInput.h"
#include "support/Stage.h"

namespace annals {
namespace {

using GalleryTest = Stage;

TEST_F(GalleryTest, EveryWidgetIsDrawnWithTheRealFontAndThenStandsStill)
{
    std::filesystem::copy(programDir() / "fixtures/Gallery.xml", folder);
    Font font;
    Assets realAssets(log, folder, font);
    Scene real(log, realAssets, calls, random, scene.screenSize());
    const Ref<Node> gallery = Templates(real).instantiate("Gallery");
    gallery->hangUnder(real.uiRoot());

    const auto list = gallery->child("Lists/Rows/List")->get<RecyclingList>();
    list->onItem = owned([](const Ref<Node>& row, int, int index) {
        row->child("Text")->get<Label>()->setText(fmt::format("第{}日礼包", index + 1));
    });
    list->setCount(30);
    const auto map = gallery->child("Lists/Map/Units")->get<RecyclingGrid>();
    map->onItem = owned([](const Ref<Node>& unit, int, int column, int row) {
        unit->child("Text")->get<Label>()->setText(fmt::format("{},{}", column, row));
    });
    map->setColumnRange(0, 9);
    map->setRowRange(0, 9);
    gallery->child("Form/Letter")->get<TextInput>()->focus();
    real.input.composition("yu xi");

    DisplayList first, later;
    real.update(frame);
    real.draw(first);
    Offscreen picture(font, log, real.screenSize());
    picture.draw(first);
    picture.savePng(programDir() / "gallery.png");

    for (int i = 0; i < 10; ++i)
        real.update(frame);
    real.draw(later);
    EXPECT_TRUE(later == first);
}

} // namespace
} // namespace annals
