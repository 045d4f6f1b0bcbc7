#include "engine/animation/animator.h"
#include "engine/engine_test.h"
#include "engine/scene/binding_census.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace engine {
namespace {

SCENE_ENUM_CLASS(Suit, int, none = -1, hearts, spades);

class Card : public Component {
public:
    struct Prize {
        Ref<Label> label;
        int coins = 0;

        void describe(Fields& fields) { SCENE_FIELDS(label, coins); }
    };

    Ref<Label> title;
    Ref<Node> outside;
    std::vector<Prize> prizes;
    std::vector<int> picks;
    EnumList<Suit, Ref<Node>> bySuit;
    Suit trump = Suit::none;

    void pick(int number) { picks.push_back(number); }
    void pickSuit(Suit suit) { trump = suit; }
    void describe(Fields& fields) override {
        SCENE_FIELDS(title, prizes);
        OPTIONAL_SCENE_FIELDS(outside, bySuit, trump);
        SCENE_HANDLER(pick);
        SCENE_HANDLER(pickSuit);
        fields.checkLoad([this] {
            if (outside && outside->name == "Forbidden")
                throw std::invalid_argument("a card may not point at Forbidden");
        });
    }
};
SCENE_COMPONENT(Card);

using SceneFiles = EngineTest;

TEST_F(SceneFiles, FaultsNameTheirFileAndLine) {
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
    write("Prizes", R"(<nodes><repeat values="a, b" var="x">
                         <label text="{x}{index:02}" bind="Card.prizes[{index}].label"/></repeat></nodes>)");
    load(R"-(<node name="Outside"/>
             <prefabs><button name="Card" text="Title" label-bind="Card.title" on-click="Card.pick(4)">
               <Card outside="#Outside"><prize coins="10"/><prize coins="20"/></Card>
               <include file="Prizes"/>
             </button></prefabs>)-");
    const Ref<Card> source = named("Card").get<Card>();
    Node& copy = named("Card").instantiate();
    const Ref<Card> card = copy.get<Card>();

    EXPECT_TRUE(copy.isShown());
    EXPECT_EQ(card->title->text(), "Title");
    EXPECT_EQ(card->prizes.at(1).coins, 20);
    EXPECT_EQ(card->prizes.at(1).label->text(), "b01");
    EXPECT_TRUE(card->title->node().isBelow(copy) && card->prizes.at(1).label->node().isBelow(copy));
    EXPECT_EQ(card->outside, &named("Outside"));

    copy.get<Button>()->onClick.emit();
    EXPECT_THAT(card->picks, ElementsAre(4));
    EXPECT_THAT(source->picks, IsEmpty());
}

TEST_F(SceneFiles, EnumerationsAreWrittenByName) {
    load(R"-(<label name="A" trump="hearts"><Card title="#"/>
               <node name="S" bind="Card.bySuit[spades]"/>
               <button name="B" on-click="Card.pickSuit(spades)"/>
             </label>)-");
    const Ref<Card> card = named("A").get<Card>();
    EXPECT_EQ(card->trump, Suit::hearts);
    EXPECT_EQ(card->bySuit.at(Suit::spades), &named("S"));
    EXPECT_FALSE(card->bySuit.at(Suit::hearts));

    named("B").get<Button>()->onClick.emit();
    EXPECT_EQ(card->trump, Suit::spades);
}

TEST_F(SceneFiles, AnOptionalReferenceThatNoLoadBindsIsReported) {
    using testing::Contains, testing::IsSupersetOf, testing::Not;
    load(R"(<label name="A"><Card title="#"/></label><button name="B"/>)");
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
    frames(30);
    EXPECT_NEAR(named("A").localEuler().z, 180, 0.1);
    EXPECT_NEAR(named("A").localScale().x, 2, 0.01);
    frames(200);
    EXPECT_THAT(named("A").get<Card>()->picks, ElementsAre(1, 2));
}

} // namespace
} // namespace engine
