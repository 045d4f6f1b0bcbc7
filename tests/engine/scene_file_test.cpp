/*
 * Checks how XML scene files become nodes with bound components, and which faults they report.
 * Card has a field of each sort that the tests need: a required and an optional reference, a list
 * of structs, a list indexed by an enumeration, and handlers for buttons and clips. Tests load XML
 * text, or write named files that includes and loadScene then find, and look at the Card that
 * results or at the message of the SceneError.
 */
#include "engine/animation/animator.h"
#include "engine/engine_test.h"
#include "engine/scene/binding_census.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace engine {
namespace {

// The value none is -1, while hearts and spades count from 0, so none can be a field's value but
// has no place in a list indexed by Suit.
SCENE_ENUM_CLASS(Suit, int, none = -1, hearts, spades);

class Card : public Component {
public:
    // An entry can be filled from two sides: coins by a prize element inside Card, label by a bind
    // such as Card.prizes[1].label on the label itself.
    struct Prize {
        Ref<Label> label;
        int coins = 0;

        void describe(Fields& fields) { SCENE_FIELDS(label, coins); }
    };

    /// How many cards a load has checked.
    static inline int checked = 0;

    Ref<Label> title;
    Ref<Node> outside;
    std::vector<Prize> prizes;
    // Not described as a field: only the pick handler fills it, so it shows which handlers ran,
    // and in what order.
    std::vector<int> picks;
    EnumList<Suit, Ref<Node>> bySuit;
    Suit trump = Suit::none;

    void pick(int number) { picks.push_back(number); }
    void pickSuit(Suit suit) { trump = suit; }
    // A reference under SCENE_FIELDS must be bound, or the load fails with "Card.title is not
    // bound"; an empty prizes list passes. Those under OPTIONAL_SCENE_FIELDS may stay empty.
    void describe(Fields& fields) override {
        SCENE_FIELDS(title, prizes);
        OPTIONAL_SCENE_FIELDS(outside, bySuit, trump);
        SCENE_HANDLER(pick);
        SCENE_HANDLER(pickSuit);
        // Runs once per load of a card, when its references are already bound. What it throws
        // comes out as a SceneError with file and line, as the Forbidden case shows.
        fields.checkLoad([this] {
            ++checked;
            if (outside && outside->name == "Forbidden")
                throw std::invalid_argument("a card may not point at Forbidden");
        });
    }
};
SCENE_COMPONENT(Card);

using SceneFiles = EngineTest;

TEST_F(SceneFiles, FaultsNameTheirFileAndLine) {
    // Each pair is a scene and a part of its message. Names of an enumeration must match in case,
    // and a number does not stand in for one. The entries with handlers use the longer raw string
    // delimiter because their text contains a bracket followed by a quote, which would end the
    // plain form.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<lable/>)", "<lable> is no node or template"},
        {R"(<node><Cart/></node>)", "no component Cart"},
        {R"(<label colour="gold"/>)", "\"colour\""},
        {R"(<label color="golden"/>)", "\"golden\" is not a colour"},
        {R"(<label text="@Unknown"/>)", "no text @Unknown"},
        {R"(<icon-button icon="ui/none"/>)", "\"ui/none\" is not a picture"},
        {R"(<label bind="Card.title"/>)", "no Card to take"},
        {R"(<node><Card/></node>)", "Card.title is not bound"},
        {R"(<node><Card title="#"/></node>)", "no component of the type of title"},
        {R"-(<button on-click="Card.drop(1)"/>)-", "no handler \"drop\""},
        {R"-(<button on-click="Card.pick(1, 2)"/>)-", "takes 1 arguments"},
        {R"-(<button on-click="Card.pickSuit(clubs)"/>)-", "\"clubs\" is no Suit"},
        {R"-(<button on-click="Card.pickSuit(2)"/>)-", "\"2\" is no Suit"},
        {R"-(<button on-click="Card.pick(hearts)"/>)-", "\"hearts\" is not a whole number"},
        {R"(<label name="A"><Card title="#" trump="Hearts"/></label>)", "\"Hearts\" is no Suit"},
        {R"(<label name="A" bind="Card.bySuit[clubs]"><Card title="#"/></label>)", "\"clubs\" is no Suit"},
        {R"(<label name="A" bind="Card.bySuit[none]"><Card title="#"/></label>)", "bySuit has no place for none"},
        {R"(<include file="Missing"/>)", "no file scenes/Missing.xml"},
        {R"(<label name="Forbidden"><Card title="#" outside="#"/></label>)", "may not point at Forbidden"},
    };
    for (const auto& [xml, fault] : cases)
        EXPECT_THAT([&] { load(std::string("\n\n") + xml); },
                    testing::ThrowsMessage<SceneError>(testing::AllOf(HasSubstr(".xml:3: "), HasSubstr(fault))));
}

TEST_F(SceneFiles, BindThroughIncludesAndRepeatsAndCopiesPointIntoThemselves) {
    // The index counts from 0 and is written here with two digits, so the second label reads "b01"
    // and binds to prizes[1].
    write("Prizes", R"(<nodes><repeat values="a, b" var="x">
                         <label text="{x}{index:02}" bind="Card.prizes[{index}].label"/></repeat></nodes>)");
    load(R"-(<node name="Outside"/>
             <prefabs><button name="Card" text="Title" label-bind="Card.title" on-click="Card.pick(4)">
               <Card outside="#Outside"><prize coins="10"/><prize coins="20"/></Card>
               <include file="Prizes"/>
             </button></prefabs>)-");
    // The source is kept beside its copy to show that a click on the copy reaches the copy's card
    // alone.
    const Ref<Card> source = named("Card").get<Card>();
    Node& copy = named("Card").instantiate();
    const Ref<Card> card = copy.get<Card>();

    EXPECT_TRUE(copy.isShown());
    EXPECT_EQ(card->title->text(), "Title");
    EXPECT_EQ(card->prizes.at(1).coins, 20);
    EXPECT_EQ(card->prizes.at(1).label->text(), "b01");
    // References to nodes within the copied tree must lead into the copy, while the one to
    // Outside, which was not copied, still leads to the same node.
    EXPECT_TRUE(card->title->node().isBelow(copy) && card->prizes.at(1).label->node().isBelow(copy));
    EXPECT_EQ(card->outside, &named("Outside"));

    copy.get<Button>()->onClick.emit();
    EXPECT_THAT(card->picks, ElementsAre(4));
    EXPECT_THAT(source->picks, IsEmpty());
}

TEST_F(SceneFiles, EnumerationsAreWrittenByName) {
    // The trump is written on the label, not on the Card element, and still reaches the card's
    // field.
    load(R"-(<label name="A" trump="hearts"><Card title="#"/>
               <node name="S" bind="Card.bySuit[spades]"/>
               <button name="B" on-click="Card.pickSuit(spades)"/>
             </label>)-");
    const Ref<Card> card = named("A").get<Card>();
    EXPECT_EQ(card->trump, Suit::hearts);
    EXPECT_EQ(card->bySuit.at(Suit::spades), &named("S"));
    // A place that nothing binds is there all the same, as an empty reference.
    EXPECT_FALSE(card->bySuit.at(Suit::hearts));

    named("B").get<Button>()->onClick.emit();
    EXPECT_EQ(card->trump, Suit::spades);
}

TEST_F(SceneFiles, AnOptionalReferenceThatNoLoadBindsIsReported) {
    using testing::Contains, testing::IsSupersetOf, testing::Not;
    // The button is loaded so that its own optional parts could turn up in the list, which the
    // last expectation rules out.
    load(R"(<label name="A"><Card title="#"/></label><button name="B"/>)");
    // A superset, since references of other components may be listed as well.
    EXPECT_THAT(optionalReferencesBoundNowhere(), IsSupersetOf({"Card.bySuit", "Card.outside"}));
    load(R"(<label name="C"><Card title="#" outside="#"/></label>)");
    const std::vector<std::string> unbound = optionalReferencesBoundNowhere();
    EXPECT_THAT(unbound, Contains("Card.bySuit"));
    EXPECT_THAT(unbound, Not(Contains("Card.outside"))) << "one load that binds it is enough";
    EXPECT_THAT(unbound, Not(Contains("Card.trump"))) << "a value is no reference";
    EXPECT_THAT(unbound, Not(Contains("Button.whileOn_"))) << "a widget's own parts may stay out";
}

TEST_F(SceneFiles, AuthoredTweensAndClipsMoveTheirNodesAndCallTheirHandlers) {
    load(R"-(<label name="A"><Card title="#"/>
               <TweenAnimation property="angle" from="0" to="360" ease="linear" duration="1" on-complete="Card.pick(1)"/>
               <Animator><clip name="Grow" trigger="Go" length="2">
                 <track property="scale" ease="linear" keys="0: 1; 1: 3"/><event time="2" call="Card.pick(2)"/>
               </clip></Animator>
             </label>)-");
    named("A").get<Animator>()->setTrigger("Go");
    // Half a second: the angle is halfway to 360, and the scale halfway from 1 to 3. One frame
    // turns the node by 6 degrees, so the tolerance of 0.1 would reveal a single frame too many or
    // too few.
    frames(30);
    EXPECT_NEAR(named("A").localEuler().z, 180, 0.1);
    EXPECT_NEAR(named("A").localScale().x, 2, 0.01);
    // The tween completes at 1 second and the event comes at 2, which is the very end of the clip
    // and must not be missed.
    frames(200);
    EXPECT_THAT(named("A").get<Card>()->picks, ElementsAre(1, 2));
}

TEST_F(SceneFiles, AClipPlaysItsRoundsAndRestsWhereItBeganUnlessItLoopsForEver) {
    load(R"-(<label name="A"><Card title="#"/>
               <Animator auto-play="Nod"><clip name="Nod" length="0.5" loops="3">
                 <track property="angle" ease="linear" keys="0: 0; 0.25: 10; 0.5: 0"/><event time="0.5" call="Card.pick(1)"/>
               </clip></Animator>
             </label>
             <label name="B"><Card title="#"/>
               <Animator auto-play="Wait"><clip name="Wait" length="0.5" loop="true">
                 <event time="0.5" call="Card.pick(2)"/>
               </clip></Animator>
             </label>)-");
    // Four seconds. Nod ends after three rounds of 0.5, with one event at the end of each. Wait
    // fits eight rounds; asking for seven leaves room for an event that falls on the last frame.
    frames(240);
    EXPECT_THAT(named("A").get<Card>()->picks, ElementsAre(1, 1, 1));
    EXPECT_FALSE(named("A").get<Animator>()->isPlaying("Nod"));
    EXPECT_NEAR(named("A").localEuler().z, 0, 1e-3);
    EXPECT_TRUE(named("B").get<Animator>()->isPlaying("Wait"));
    EXPECT_GE(named("B").get<Card>()->picks.size(), 7u);
}

// A scene is expanded once and later built from what its first loads made: each load must still be a scene of its own,
// as its file describes it, whatever became of the last one.
TEST_F(SceneFiles, EachLoadOfASceneIsAFreshOneAndReportsItsFaults) {
    // The card refers to Outside, which comes later in the file, and S binds itself into a card in
    // another branch, so the references can only be settled once both branches exist.
    write("Again", R"-(<scene>
        <node name="Deck"><label name="A" trump="hearts" text="Title">
          <Card title="#" outside="#Outside"/>
          <button name="B" on-click="Card.pick(4)"/>
        </label></node>
        <node name="Outside"><node name="S" bind="Card.bySuit[spades]"/></node>
      </scene>)-");
    for (int load = 0; load < 4; ++load) {
        // Reset for each load, so that 1 means this load checked its card exactly once.
        Card::checked = 0;
        loadScene("Again");
        frames(1);
        const Ref<Card> card = named("Deck/A").get<Card>();
        EXPECT_EQ(Card::checked, 1) << load;
        EXPECT_EQ(card->title->text(), "Title");
        EXPECT_EQ(card->trump, Suit::hearts);
        EXPECT_EQ(card->outside, &named("Outside")) << load;
        EXPECT_EQ(card->bySuit.at(Suit::spades), &named("Outside/S"));
        named("Deck/A/B").get<Button>()->onClick.emit();
        EXPECT_THAT(card->picks, ElementsAre(4)) << load;

        // These changes are there to be lost: had the next load reused these objects, its text and
        // trump would be wrong.
        card->title->setText("Changed");
        card->trump = Suit::spades;
        named("Outside").setActive(false);
    }

    // Two faults in one scene must arrive in one message, and do so on each of the three loads,
    // not just the first.
    write("Faulty", R"(<scene><node><Card/></node><include file="Missing"/></scene>)");
    for (int load = 0; load < 3; ++load) {
        // Loading and stepping are wrapped together, so the error counts whichever of the two
        // throws it.
        const auto loadFaulty = [&] {
            loadScene("Faulty");
            frames(1);
        };
        EXPECT_THAT(loadFaulty, testing::ThrowsMessage<SceneError>(testing::AllOf(
                                    HasSubstr("Card.title is not bound"), HasSubstr("no file scenes/Missing.xml"))))
            << load;
    }
}

} // namespace
} // namespace engine
