/*
 * Checks the user interface from input to picture: taps, drags and typing, layout, the fitting and
 * cutting of texts, the search for overlaps, and when a new picture is built. Tests put nodes on a
 * canvas through show, which logs the name of each clicked button in clicks, then send input or
 * change nodes and step frames. Sizes are worked out for a view of 720 by 1280, whose middle is
 * the pixel (360, 640), and for a font whose characters are half as wide as the font size. The
 * later tests compare whole draw lists or count the pictures built.
 */
#include "engine/animation/tween.h"
#include "engine/engine_test.h"
#include "engine/frame_time.h"
#include "engine/inspector.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

class Ui : public EngineTest {
protected:
    void show(const std::string& nodes) {
        load("<canvas>" + nodes + "</canvas>");
        // Only buttons that the load made are connected, and each is captured by value because the
        // loop's reference is gone by the time of a click.
        for (const Ref<Button>& button : named("Canvas").getAllInChildren<Button>())
            button->onClick.connect(*button, [this, button] { clicks.push_back(button->node().name); });
    }

    std::vector<std::string> clicks;
};

/// Counts how often the picture asks it to draw.
class Tally : public Widget {
public:
    // Shared by the class, so a test can read it without the widget at hand.
    static inline int draws = 0;
    void draw(Painter&) override { ++draws; }
};
SCENE_COMPONENT(Tally);

/// The commands of `after` that differ from those at the same place in `before`, as the pixels that they cover.
Rect changedPixels(const platform::DrawList& before, const platform::DrawList& after) {
    // Starts inside out, so that the first vertex sets both corners. If nothing differs it stays
    // that way, with min above max.
    Rect changed{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    // Looks the indices up, so that a command whose vertices merely moved to another place in the
    // list still counts as the same.
    const auto verticesOf = [](const platform::DrawList& list, const platform::DrawCommand& command) {
        std::vector<platform::DrawVertex> vertices;
        for (int i = 0; i < command.indexCount; ++i)
            vertices.push_back(
                list.vertices[std::size_t(command.firstVertex + list.indices[std::size_t(command.firstIndex + i)])]);
        return vertices;
    };
    EXPECT_EQ(before.commands.size(), after.commands.size());
    // A failed EXPECT does not stop the function, so the loop keeps to the shorter of the two
    // lists.
    for (std::size_t i = 0; i < std::min(before.commands.size(), after.commands.size()); ++i) {
        const platform::DrawCommand& was = before.commands[i];
        const platform::DrawCommand& is = after.commands[i];
        const std::vector<platform::DrawVertex> vertices = verticesOf(after, is);
        if (was.texture == is.texture && was.kind == is.kind && verticesOf(before, was) == vertices)
            continue;
        for (const platform::DrawVertex& vertex : vertices) {
            changed.min = glm::min(changed.min, Vec2(vertex.x, vertex.y));
            changed.max = glm::max(changed.max, Vec2(vertex.x, vertex.y));
        }
    }
    return changed;
}

TEST_F(Ui, TheTopmostTargetTakesTheTapAndACutOutLetsItThrough) {
    show(R"(<button name="Below"/> <button name="Above" size="100 100"/>
            <panel name="Veil" active="false" paint="ink" blocks="true">
              <Mask shape="#Hole" cut-out="true"/> <panel name="Hole" size="40 40" pos="120 0" paint="white"/>
            </panel>)");
    // Above covers x from 310 to 410, so the first tap lands on it and the second, at 240, falls
    // past it onto Below.
    tap({360, 640});
    tap({240, 640});
    EXPECT_THAT(std::exchange(clicks, {}), ElementsAre("Above", "Below"));

    named("Veil").setActive(true);
    // The hole spans x from 460 to 500, so both taps now meet the veil.
    tap({360, 640});
    tap({240, 640});
    EXPECT_THAT(clicks, IsEmpty());
    // Above has no part within the hole and is not listed. An ASSERT, because front() needs an
    // entry.
    ASSERT_EQ(reachableControls().size(), 1u);
    tap(reachableControls().front().position);
    EXPECT_THAT(clicks, ElementsAre("Below"));
}

TEST_F(Ui, ADragPassesFromAButtonToItsScrollViewWhichCoastsAndStopsAtItsEnd) {
    show(R"(<scroll size="fill 400"><column name="Content" at="top" size="fill auto">
              <repeat count="8" var="i"><button name="B{i}" size="fill 100"/></repeat>
            </column></scroll>)");
    // The view shows y from 440 to 840. The button B4 would lie at 900 if it were not clipped.
    tap({360, 900});
    EXPECT_THAT(clicks, IsEmpty()) << "a clipped button";

    // Begins on a button and moves 240 pixels up in six steps, so the press must turn into a
    // scroll and not into a click.
    pointer(Kind::PointerDown, {360, 800});
    for (float y = 760; y >= 560; y -= 40)
        pointer(Kind::PointerMove, {360, y});
    pointer(Kind::PointerUp, {360, 560});
    frames(240);
    EXPECT_THAT(clicks, IsEmpty());
    // The content is 800 high and the view 400, so 400 is as far as it goes; the drag made 240 and
    // coasting the rest. B7 then lies from 740 to 840.
    EXPECT_NEAR(named("Content").anchoredPosition().y, 400, 0.1);
    tap({360, 800});
    EXPECT_THAT(clicks, ElementsAre("B7"));
}

TEST_F(Ui, RowsAndColumnsFollowTheirContentAndTheView) {
    show(R"(<column name="Sheet" size="fill auto" padding="10" gap="5">
              <label name="Text" font-size="20" text="short"/>
              <row size="fill 50" gap="20"><node size="100 10"/><node name="Rest"/></row>
            </column>)");
    // The height is twice 10 of padding, a line of 20, the gap of 5 and the row of 50. Rest gets
    // what the row has left: 700 less 100 less the gap of 20.
    EXPECT_EQ(named("Sheet").size(), Vec2(720, 95));
    EXPECT_EQ(named("Rest").size(), Vec2(580, 50));

    // 80 characters of 10 units need 800 and the sheet has 700 inside, so a second line adds 20.
    named("Text").get<Label>()->setText(std::string(80, 'x'));
    frames(1);
    EXPECT_EQ(named("Sheet").size(), Vec2(720, 115));
    // The view is now 960 units wide, which leaves 940 inside: the text is back on one line, with
    // no frame stepped in between.
    engine.resize({480, 640});
    EXPECT_EQ(named("Sheet").size(), Vec2(960, 95));
}

TEST_F(Ui, LabelsShrinkToFitAndObeyMarkupUnlessItIsSwitchedOff) {
    show(R"(<label name="Text" size="100 40" font-size="40" wrap="false"/>)");
    Label& label = *named("Text").get<Label>();
    // Tags vanish from the visible text, while the lone "<" of "1<2" is no tag and stays. Six
    // characters at size 40 need 120 of the 100 units, so the text has to shrink, which is no
    // fault.
    label.setText("<b>a<color=#ff0000>b</color></b> 1<2");
    EXPECT_THAT(visibleTexts(), ElementsAre("ab 1<2"));
    EXPECT_THAT(layoutFaults(), IsEmpty());

    label.setPlainText("<size=300>Mallory</size>");
    EXPECT_THAT(visibleTexts(), ElementsAre("<size=300>Mallory</size>"));
    // Set as plain text, the tags are mere characters, so the size of 300 has no effect. Eight
    // characters and the ellipsis take 99 of the 100 units at size 18.
    EXPECT_EQ(label.shownText(), "<size=30…");
}

TEST_F(Ui, BestFitStopsAtAReadableSizeAndThenCutsAfterAWholeCharacter) {
    show(R"(<label name="Name" size="100 40" font-size="40" wrap="false" markup="false"/>
            <label name="Ours" pos="0 100" size="100 40" font-size="40" text="a text of our own, far too long"/>)");
    Label& name = *named("Name").get<Label>();
    // Ten characters fill the 100 units exactly at size 20, so nothing needs to be cut.
    name.setPlainText("abcdefghij");
    EXPECT_FALSE(name.isCut());
    EXPECT_EQ(name.textRect().size(), Vec2(100, 20));

    // At the smallest size, 18, a byte takes 9 of the 100 units, and the ellipsis three bytes.
    const std::vector<std::pair<std::string, std::string>> cuts{
        {"abcdefghijklmnop", "abcdefgh…"},
        {"abcdefg ijklmnop", "abcdefg…"},
        {"தமிழ்தமிழ்", "த…"}, // not the letter without its vowel sign
        {"<b>abcdefghijklmnop</b>", "<b>abcde…"},
    };
    // Sixteen characters would need 144 units, so eight stay, 72 and 27 for the ellipsis. A space
    // before the ellipsis is dropped. In the Tamil text the second letter with its vowel sign
    // would bring the width to 108; without the sign it would fit, but be another letter.
    for (const auto& [text, shown] : cuts) {
        name.setPlainText(text);
        EXPECT_EQ(name.shownText(), shown);
        EXPECT_EQ(name.textRect().size().y, 18);
    }
    // Name is cut at this point too, but has its markup switched off and is not reported; only the
    // text with markup is.
    EXPECT_THAT(layoutFaults(), ElementsAre(HasSubstr("\"a text of our own, far too long\" is cut short")));
}

TEST_F(Ui, WhatLiesOverATextIsAnOverlapIfTheTextCanNoLongerBeRead) {
    // Name and title differ in their markup, and the cases turn on that: a picture of 200 by 40 is
    // reported over the name, where markup is off, but not over the title.
    const std::string name = R"(<label name="Name" size="300 40" font-size="30" markup="false" text="Mallory"/>)";
    const std::string title = R"(<label name="Title" size="300 40" font-size="30" text="Aim Boosters"/>)";
    struct Case {
        const char* what;
        std::string nodes;
        std::vector<std::string> overlaps;
    };
    // What counts is where the letters are, not the labels' boxes. The block's last line, "it,
    // then ten", is 180 wide and ends at x = 30; "abc" around 75 is clear of it, around -75 it is
    // not. The notice blocks input and hides the name entirely, so nobody takes it for a clash.
    // The tilted lines do not touch, though upright boxes around them would.
    const std::vector<Case> cases{
        {"a text over a name",
         name + R"(<label name="Tip" pos="40 10" size="300 40" font-size="30" text="Tap to Talk"/>)",
         {R"(Tip lies over the text "Mallory" of Canvas/Name)"}},
        {"a name over a text", title + name, {R"(Name lies over the text "Aim Boosters" of Canvas/Title)"}},
        {"a picture over a name",
         name + R"(<panel name="Tip" pos="0 20" size="200 40" paint="white"/>)",
         {R"(Tip lies over the text "Mallory" of Canvas/Name)"}},
        {"a button over a name",
         name + R"(<button name="Go" size="200 60" text=""/>)",
         {R"(Go lies over the text "Mallory" of Canvas/Name)"}},
        {"our own art over our own words", title + R"(<panel name="Art" size="200 40" paint="white"/>)", {}},
        {"a text beside the short last line of a block",
         R"(<label name="Block" size="300 80" font-size="30" align="left" text="twenty characters of it, then ten"/>
            <label name="Beside" pos="75 -15" size="100 30" font-size="20" text="abc"/>)",
         {}},
        {"a text over that line",
         R"(<label name="Block" size="300 80" font-size="30" align="left" text="twenty characters of it, then ten"/>
            <label name="Over" pos="-75 -15" size="100 30" font-size="20" text="abc"/>)",
         {R"(Over lies over the text "twenty characters of it, then ten" of Canvas/Block)"}},
        {"texts that meet at an edge",
         name + R"(<label name="Below" pos="0 -30" size="300 20" font-size="20" text="x"/>)",
         {}},
        {"a notice that drops in over a name",
         name + R"(<panel name="Notice" size="400 100" paint="white" blocks="true"><label text="Saved"/></panel>)",
         {}},
        {"the lines of a tilted sign",
         R"(<column name="Sign" size="400 auto" angle="8" gap="0">
              <label size="fill 60" font-size="50" text="Foul!"/><label size="fill 30" font-size="24" text="Striker pocketed"/>
            </column>)",
         {}},
    };
    for (const Case& each : cases) {
        show(each.nodes);
        std::vector<std::string> found = overlappingControls();
        // Other kinds of overlap are reported by the same call and are left out here.
        std::erase_if(found, [](const std::string& overlap) { return overlap.find("the text") == std::string::npos; });
        // Built as matchers, because the full message may say more than the part given. An empty
        // list demands that nothing was found.
        std::vector<testing::Matcher<std::string>> expected;
        for (const std::string& overlap : each.overlaps)
            expected.push_back(HasSubstr(overlap));
        EXPECT_THAT(found, testing::ElementsAreArray(expected)) << each.what;
    }
}

TEST_F(Ui, OnlyCentredLinesAreEvenedOut) {
    show(R"(<label name="Centred" size="200 80" font-size="20" text="twenty-two characters."/>
            <label name="Left" size="200 80" font-size="20" text="twenty-two characters." align="left"/>)");
    const Vec2 centred = named("Centred").get<Label>()->textRect().size();
    // The text needs 220 of the 200 units and wraps. Split between its two words, the lines are
    // 100 and 110 wide, hence less than 130.
    EXPECT_LT(centred.x, 130);
    // The same height as the centred one: evening out must not cost another line.
    EXPECT_EQ(named("Left").get<Label>()->textRect().size(), Vec2(200, centred.y));
}

TEST_F(Ui, ATextInputCountsCharactersAndOnlyListensWhileFocused) {
    show(R"(<text-input max-length="3"/>)");
    // Nothing has the focus yet, so this "x" must be lost.
    engine.post({.kind = Kind::Text, .text = "x"});
    tap({360, 640});
    // Four characters of three bytes each: the limit of 3 keeps three of them, and Backspace then
    // takes one away.
    engine.post({.kind = Kind::Text, .text = "कखगघ"});
    engine.post({.kind = Kind::Backspace});
    // A tap outside the field ends the focus, and with it the wish for text input.
    tap({10, 10});
    EXPECT_EQ(findComponent<TextInput>()->text(), "कख");
    EXPECT_FALSE(engine.wantsTextInput());
    // The fourth code point is a vowel sign: cut off, it takes its letter along.
    findComponent<TextInput>()->setText("कखगि");
    EXPECT_EQ(findComponent<TextInput>()->text(), "कख");
}

TEST_F(Ui, ATextInputKeepsItsTextClearOfItsIcons) {
    show(R"(<text-input size="400 84" placeholder="Name">
              <icon name="Edit" picture="icon:edit" at="right" pos="-14 0" size="28 28"/>
            </text-input>)");
    frames(1);
    // Left and right edge in world coordinates, since nodes with different parents cannot be
    // compared in their own.
    const auto edges = [](std::string_view path) {
        const Node& node = named(path);
        return Vec2(node.toWorld(Vec3(node.rect().min, 0)).x, node.toWorld(Vec3(node.rect().max, 0)).x);
    };
    const Vec2 field = edges("TextInput");
    for (const char* text : {"TextInput/Typed", "TextInput/Placeholder"}) {
        // Both texts begin 22 units inside the field and end at least 8 before the icon.
        EXPECT_EQ(edges(text).x, field.x + 22) << text;
        EXPECT_LE(edges(text).y, edges("TextInput/Edit").x - 8) << text;
    }
}

TEST_F(Ui, AScreenAtRestDrawsTheSameListAndAPressChangesIt) {
    show(R"(<button text="Play"/>)");
    // Kept as a copy, to compare with lists drawn later.
    const platform::DrawList atRest = engine.draw();
    frames(5);
    EXPECT_TRUE(engine.draw() == atRest);
    // Pressed and not released, so the button is drawn in its pressed state.
    pointer(Kind::PointerDown, {360, 640});
    EXPECT_FALSE(engine.draw() == atRest);
}

TEST_F(Ui, AFrameWithNothingMarkedBuildsNoPictureAndEachKindOfChangeBuildsOne) {
    show(R"(<panel name="Back" paint="ink"><Tally/></panel> <label name="Count" size="200 60" text="10"/>
            <image name="Glow" size="50 50" pos="0 200" paint="white"/>)");
    Label& count = *named("Count").get<Label>();
    // Returns how many pictures were built while the change took effect. A frame here is drawn
    // only if something was marked, unlike with draw.
    const auto builds = [&](const std::function<void()>& change, int framesAfter = 1) {
        // Uses up what earlier steps marked, so that the count starts from an up-to-date picture.
        engine.drawIfChanged();
        const std::int64_t before = engine.picturesBuilt();
        const int draws = Tally::draws;
        change();
        for (int frame = 0; frame < framesAfter; ++frame) {
            engine.frame(1.f / 60);
            engine.drawIfChanged();
            engine.endFrame();
        }
        // The Tally is asked to draw once per picture, so both counts must agree.
        EXPECT_EQ(Tally::draws - draws, engine.picturesBuilt() - before);
        return engine.picturesBuilt() - before;
    };

    EXPECT_EQ(builds([] {}, 30), 0) << "still frames";
    EXPECT_EQ(builds([&] { count.setText("10"); }), 0) << "the same text";
    EXPECT_EQ(builds([&] { count.setText("9"); }), 1) << "a new text";
    EXPECT_EQ(builds([&] { named("Glow").setAnchoredPosition({10, 200}); }), 1) << "a move";
    EXPECT_EQ(builds([&] { named("Glow").setActive(false); }), 1) << "a hide";
    EXPECT_EQ(builds([&] { named("Glow").setActive(true); }), 1) << "a show";
    Image& glow = *named("Glow").get<Image>();
    // The tween lasts ten of the twenty frames; the other ten must build nothing.
    EXPECT_EQ(builds([&] { tween::value(glow, 0, 1, 10.f / 60, [&](float along) { glow.shine = along; }); }, 20), 10)
        << "each of a tween's ten steps";
    EXPECT_EQ(builds([&] { tween::value(glow, 0, 1, 1, [&](float along) { glow.shine = along; }).steps(4); }, 70), 5)
        << "a tween in four jumps, and its end";
    // Even a timed call that does nothing costs one picture when it comes due, after six frames,
    // but none while it waits.
    EXPECT_EQ(builds([&] { named("Back").get<Tally>()->callAfter(0.1f, [] {}); }, 30), 1) << "a timed call";
    EXPECT_EQ(builds([] { requestFrame(); }), 1) << "a frame asked for by hand";
    EXPECT_EQ(builds([] {}, 30), 0) << "still again";
}

TEST_F(Ui, ALabelsNewTextChangesThePictureOnlyWithinItsArea) {
    show(R"(<panel paint="ink"/> <button name="Play" pos="0 -300" text="Play"/>
            <panel size="400 300" paint="white" radius="20"><label name="Count" size="120 60" text="10"/></panel>
            <image size="50 50" pos="0 300" paint="white"/>)");
    // Copied, because the next call may reuse the list behind the pointer.
    const platform::DrawList before = *engine.drawIfChanged();
    named("Count").get<Label>()->setText("9");
    frames(1);
    const platform::DrawList* after = engine.drawIfChanged();
    // Null would mean that the new text built no picture.
    ASSERT_TRUE(after);

    const Node& label = named("Count");
    const Vec3 low = label.toWorld(Vec3(label.rect().min, 0));
    const Vec3 high = label.toWorld(Vec3(label.rect().max, 0));
    // World coordinates start in the middle of the view with y upwards, pixels at the top left
    // with y downwards. The top edge, high.y, therefore gives the smaller pixel value: a label of
    // 120 by 60 in the middle covers (300, 610) to (420, 670).
    const Rect area{{low.x + 360, 640 - high.y}, {high.x + 360, 640 - low.y}};
    const Rect changed = changedPixels(before, *after);
    EXPECT_GE(changed.min.x, area.min.x);
    EXPECT_GE(changed.min.y, area.min.y);
    EXPECT_LE(changed.max.x, area.max.x);
    EXPECT_LE(changed.max.y, area.max.y);
    // An inside-out rectangle, meaning no change, would pass the four checks above, so this one
    // has to rule it out.
    EXPECT_LT(changed.min.x, changed.max.x) << "the text changed";
}

} // namespace
} // namespace engine
