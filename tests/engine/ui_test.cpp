#include "engine/engine_test.h"
#include "engine/inspector.h"
#include "engine/ui/button.h"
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
        for (const Ref<Button>& button : named("Canvas").getAllInChildren<Button>())
            button->onClick.connect(*button, [this, button] { clicks.push_back(button->node().name); });
    }

    std::vector<std::string> clicks;
};

TEST_F(Ui, TheTopmostTargetTakesTheTapAndACutOutLetsItThrough) {
    show(R"(<button name="Below"/> <button name="Above" size="100 100"/>
            <panel name="Veil" active="false" paint="ink" blocks="true">
              <Mask shape="#Hole" cut-out="true"/> <panel name="Hole" size="40 40" pos="120 0" paint="white"/>
            </panel>)");
    tap({360, 640});
    tap({240, 640});
    EXPECT_THAT(std::exchange(clicks, {}), ElementsAre("Above", "Below"));

    named("Veil").setActive(true);
    tap({360, 640});
    tap({240, 640});
    EXPECT_THAT(clicks, IsEmpty());
    ASSERT_EQ(reachableControls().size(), 1u);
    tap(reachableControls().front().position);
    EXPECT_THAT(clicks, ElementsAre("Below"));
}

TEST_F(Ui, ADragPassesFromAButtonToItsScrollViewWhichCoastsAndStopsAtItsEnd) {
    show(R"(<scroll size="fill 400"><column name="Content" at="top" size="fill auto">
              <repeat count="8" var="i"><button name="B{i}" size="fill 100"/></repeat>
            </column></scroll>)");
    tap({360, 900});
    EXPECT_THAT(clicks, IsEmpty()) << "a clipped button";

    pointer(Kind::PointerDown, {360, 800});
    for (float y = 760; y >= 560; y -= 40)
        pointer(Kind::PointerMove, {360, y});
    pointer(Kind::PointerUp, {360, 560});
    frames(240);
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_NEAR(named("Content").anchoredPosition().y, 400, 0.1);
    tap({360, 800});
    EXPECT_THAT(clicks, ElementsAre("B7"));
}

TEST_F(Ui, RowsAndColumnsFollowTheirContentAndTheView) {
    show(R"(<column name="Sheet" size="fill auto" padding="10" gap="5">
              <label name="Text" font-size="20" text="short"/>
              <row size="fill 50" gap="20"><node size="100 10"/><node name="Rest"/></row>
            </column>)");
    EXPECT_EQ(named("Sheet").size(), Vec2(720, 95));
    EXPECT_EQ(named("Rest").size(), Vec2(580, 50));

    named("Text").get<Label>()->setText(std::string(80, 'x'));
    frames(1);
    EXPECT_EQ(named("Sheet").size(), Vec2(720, 115));
    engine.resize({480, 640});
    EXPECT_EQ(named("Sheet").size(), Vec2(960, 95));
}

TEST_F(Ui, LabelsShrinkToFitAndObeyMarkupUnlessItIsSwitchedOff) {
    show(R"(<label name="Text" size="100 40" font-size="40" wrap="false"/>)");
    Label& label = *named("Text").get<Label>();
    label.setText("<b>a<color=#ff0000>b</color></b> 1<2");
    EXPECT_THAT(visibleTexts(), ElementsAre("ab 1<2"));
    EXPECT_THAT(layoutFaults(), IsEmpty());

    label.setPlainText("<size=300>Mallory</size>");
    EXPECT_THAT(visibleTexts(), ElementsAre("<size=300>Mallory</size>"));
    EXPECT_EQ(label.shownText(), "<size=30…");
}

TEST_F(Ui, BestFitStopsAtAReadableSizeAndThenCutsAfterAWholeCharacter) {
    show(R"(<label name="Name" size="100 40" font-size="40" wrap="false" markup="false"/>
            <label name="Ours" pos="0 100" size="100 40" font-size="40" text="a text of our own, far too long"/>)");
    Label& name = *named("Name").get<Label>();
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
    for (const auto& [text, shown] : cuts) {
        name.setPlainText(text);
        EXPECT_EQ(name.shownText(), shown);
        EXPECT_EQ(name.textRect().size().y, 18);
    }
    EXPECT_THAT(layoutFaults(), ElementsAre(HasSubstr("\"a text of our own, far too long\" is cut short")));
}

TEST_F(Ui, OnlyCentredLinesAreEvenedOut) {
    show(R"(<label name="Centred" size="200 80" font-size="20" text="twenty-two characters."/>
            <label name="Left" size="200 80" font-size="20" text="twenty-two characters." align="left"/>)");
    const Vec2 centred = named("Centred").get<Label>()->textRect().size();
    EXPECT_LT(centred.x, 130);
    EXPECT_EQ(named("Left").get<Label>()->textRect().size(), Vec2(200, centred.y));
}

TEST_F(Ui, ATextInputCountsCharactersAndOnlyListensWhileFocused) {
    show(R"(<text-input max-length="3"/>)");
    engine.post({.kind = Kind::Text, .text = "x"});
    tap({360, 640});
    engine.post({.kind = Kind::Text, .text = "कखगघ"});
    engine.post({.kind = Kind::Backspace});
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
    const auto edges = [](std::string_view path) {
        const Node& node = named(path);
        return Vec2(node.toWorld(Vec3(node.rect().min, 0)).x, node.toWorld(Vec3(node.rect().max, 0)).x);
    };
    const Vec2 field = edges("TextInput");
    for (const char* text : {"TextInput/Typed", "TextInput/Placeholder"}) {
        EXPECT_EQ(edges(text).x, field.x + 22) << text;
        EXPECT_LE(edges(text).y, edges("TextInput/Edit").x - 8) << text;
    }
}

TEST_F(Ui, AScreenAtRestDrawsTheSameListAndAPressChangesIt) {
    show(R"(<button text="Play"/>)");
    const platform::DrawList atRest = engine.draw();
    frames(5);
    EXPECT_TRUE(engine.draw() == atRest);
    pointer(Kind::PointerDown, {360, 640});
    EXPECT_FALSE(engine.draw() == atRest);
}

} // namespace
} // namespace engine
