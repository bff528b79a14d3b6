#pragma once

#include "Host/Animation/Tweens.h"
#include "Host/Assets/Assets.h"
#include "Host/Assets/Templates.h"
#include "Host/Assets/Typeface.h"
#include "Host/Scene/Scene.h"
#include "Host/Services/CallManager.h"
#include "Host/Services/Clock.h"
#include "Host/Services/Files.h"
#include "Host/Services/Log.h"
#include "Host/Services/Random.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace annals {

/// A scene with the shipped art and styles and no game. A warning or an error that a test does not take fails it.
class Stage : public testing::Test, public Object {
protected:
    /// Latin letters are half as wide as the others, and the private-use characters are missing.
    struct BlockTypeface final : Typeface {
        bool hasGlyph(char32_t character) override { return character < 0xe000 || character > 0xf8ff; }
        float advance(char32_t character) override { return character < 0x80 ? 0.5f : 1; }
    };

    static constexpr float frame = 1.f / 60;

    ~Stage() override { EXPECT_EQ(takeProblems(), std::vector<std::string>()); }

    /// Adds a template to the assets.
    void write(const std::string& name, std::string_view xml) const
    {
        std::filesystem::create_directories((folder / name).parent_path());
        std::ofstream(folder / (name + ".xml")) << xml;
    }

    /// Hangs a template, given as text, under the UI root.
    Ref<Node> show(std::string_view xml)
    {
        const std::string name = "Shown" + std::to_string(++shown_);
        write(name, xml);
        Ref<Node> node = templates.instantiate(name);
        node->hangUnder(scene.uiRoot());
        return node;
    }

    void wait(float seconds = frame)
    {
        for (long frames = std::lround(seconds / frame); frames > 0; --frames) {
            clock.advance(1. / 60);
            calls.Step();
            tweens.Step(frame);
            scene.update(frame);
            scene.endFrame();
        }
    }

    void touch(Vec2 place)
    {
        scene.input.pointerDown(place);
        scene.input.pointerUp(place);
    }

    DisplayList draw() const
    {
        DisplayList list;
        scene.draw(list);
        return list;
    }

    std::vector<std::string> takeProblems() { return std::exchange(problems_, {}); }

private:
    std::filesystem::path linkAssets()
    {
        log.listen(owned([this](LogLevel level, std::string_view line) {
            if (level != LogLevel::Info)
                problems_.emplace_back(line);
        }));
        for (const auto& entry : std::filesystem::directory_iterator(programDir() / "assets"))
            std::filesystem::create_symlink(entry.path(), temp_.path() / entry.path().filename());
        return temp_.path();
    }

    TempDir temp_;
    std::vector<std::string> problems_;
    int shown_ = 0;

protected:
    Log log;
    const std::filesystem::path folder = linkAssets();
    BlockTypeface typeface;
    Assets assets{log, folder, typeface};
    Clock clock;
    CallManager calls{clock};
    Random random;
    Scene scene{log, assets, calls, random, {640, 1136}};
    Templates templates{scene};
    Tweens tweens;
};

} // namespace annals
