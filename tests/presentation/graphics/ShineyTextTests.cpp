/*
 * Puts the shine on a label and takes it off again, follows its overlay and flashes over some
 * frames, and checks the search for a word in the label's text. The shine is a behaviour of the
 * label, so the tests fetch it from there after adding it. Frames have to run between a change and
 * its check wherever the layout or the removal of nodes is involved.
 */
#include "presentation/graphics/ShineyText.h"
#include "support/TestWindow.h"

#include <chrono>

namespace
{

using namespace presentation;
using namespace std::chrono_literals;

struct Shine : TestWindow
{
    scene::Node layout = window.Load("ShineTest", window.canvas());
    scene::Label name{layout.Find("name")};
};

TEST_F(Shine, ANameShinesOnceAndStopsWhenTakenOff)
{
    ShineyText::AddComponent(name);
    ShineyText::AddComponent(name);
    ASSERT_TRUE(ShineyText::Shines(name));
    ShineyText* shine = name.GetBehaviour<ShineyText>();
    EXPECT_EQ(name.FindDeep("Flash").Each().size(), 3u) << "Putting it on twice changes nothing";
    EXPECT_EQ(shine->overlay().name(), "Shiny Area");

    // The label stops counting as shining at once, but the overlay's node is looked for only after
    // a frame has run.
    ShineyText::RemoveComponent(name);
    EXPECT_FALSE(ShineyText::Shines(name));
    machine.RunFrames();
    EXPECT_FALSE(name.FindDeep("Shiny Area"));
    // Taking the shine off a label that never had one must do no harm.
    ShineyText::RemoveComponent(scene::Label(layout));
    ShineyText::AddComponent(name);
    EXPECT_TRUE(ShineyText::Shines(name)) << "It can be put on again";
}

TEST_F(Shine, TheAreaFollowsTheTextAndTheFlashesFadeAndComeBack)
{
    ShineyText::AddComponent(name);
    ShineyText* shine = name.GetBehaviour<ShineyText>();
    machine.RunFrames();
    const scene::Rect first = shine->overlay().rect();
    EXPECT_GT(first.width, 50);
    EXPECT_LT(first.width, 400) << "Only over the letters";

    name.SetText("Herons");
    machine.RunFrames();
    EXPECT_LT(shine->overlay().rect().width, first.width);

    std::vector<float> seen;
    // Opacities of all the flashes over 240 frames go into one list, so the highest and lowest are
    // found without knowing when a flash peaks.
    for (int frame = 0; frame < 240; ++frame)
    {
        machine.RunFrames();
        for (const auto& data : shine->flashData())
            seen.push_back(data.opacity);
    }
    EXPECT_GT(*std::ranges::max_element(seen), 0.5f);
    EXPECT_LE(*std::ranges::min_element(seen), 0.0f + 0.05f) << "Each fades out before it moves";
}

TEST_F(Shine, FindsTextAsItShowsWithoutTheMarkup)
{
    ShineyText::AddComponent(name);
    const ShineyText& shine = *name.GetBehaviour<ShineyText>();
    struct Case
    {
        const char* text;
        const char* value;
        int index;
    };
    // Positions count characters as shown: tags take no room, so "Herons" stays at 8, and the two
    // bytes of "ü" count once, which gives 7 and not 8. A "<" that opens no tag is plain text. In
    // "aab" the second "a" breaks the match for "ab" and is passed over, so the "b" has nothing
    // before it. In "Herons Her" the try at 0 breaks on "o", and the one at 7 reaches the end with
    // three of the four letters.
    const Case cases[] = {
        {"Harbour Herons", "Herons", 8},
        {"<color=#ffcc00>Harbour</color> <b>Herons</b>", "Herons", 8},
        {"Harbour Herons", "H", 0},
        {"Harbour Herons", "Kites", -1},
        {"Harbour Herons", "", -1},
        {"a < b & c", "< b &", 2},
        // The character that breaks a match is not tried again, and a match running at the end counts.
        {"aab", "ab", -1},
        {"Herons Her", "Here", 7},
        {"Zürich Zebras", "Zebras", 7},
    };
    for (const Case& c : cases)
    {
        name.SetText(c.text);
        EXPECT_EQ(shine.IndexOfNoMarkup(c.value), c.index) << c.text << " / " << c.value;
    }
}

}
