/*
 * Checks the order in which a component's hooks run as its node is loaded, shown, hidden and
 * destroyed, and what becomes of references, timed calls, listeners and errors. Witness writes a
 * line per hook into the shared story; a test changes the scene, steps frames and compares what
 * takeStory hands back. Taking the story also empties it, so an expectation covers only what came
 * after the one before.
 */
#include "engine/animation/tween.h"
#include "engine/engine_test.h"
#include "engine/frame_time.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

std::vector<std::string> story;

std::vector<std::string> takeStory() {
    return std::exchange(story, {});
}

class Witness : public Component {
public:
    static inline Instance<Witness> instance;
    int score = 0;
    std::string failsIn;
    bool tellsFrames = false;

    void describe(Fields& fields) override { SCENE_FIELDS(score, failsIn, tellsFrames); }

private:
    void tell(const std::string& hook) {
        // The check stands before the push, so a hook that fails leaves no line in the story.
        if (hook == failsIn)
            throw std::runtime_error("on purpose");
        story.push_back(hook + " " + node().name);
    }
    void tellFrame(const std::string& hook) {
        // The hooks of each frame stay silent unless asked for, so that tests can step frames and
        // still compare exact lists.
        if (tellsFrames)
            tell(hook);
    }

    void onCreate() override {
        // Set before tell, which may throw, so the instance is known even if this hook fails. With
        // several witnesses the last one created is held.
        instance = this;
        tell("create");
    }
    void onEnable() override { tell("enable"); }
    void onStart() override { tell("start"); }
    void onPhysicsStep() override { tellFrame("physics"); }
    void onFrame() override { tellFrame("frame"); }
    void onLateFrame() override { tellFrame("late"); }
    void onDisable() override { tell("disable"); }
    void onDestroy() override { tell("destroy"); }
};
SCENE_COMPONENT(Witness);

using Lifecycle = EngineTest;

TEST_F(Lifecycle, ShowingRunsHooksDownTheTreeAtOnceAndStartsLaterOnlyOnce) {
    load(R"(<node name="A" active="false"><Witness/><node name="B"><Witness/></node>
            <node name="Hidden" active="false"><Witness/></node></node>)");
    EXPECT_THAT(takeStory(), IsEmpty());

    named("A").setActive(true);
    EXPECT_THAT(takeStory(), ElementsAre("create A", "create B", "enable A", "enable B"));
    // Two frames, so that a start run a second time would show up.
    frames(2);
    EXPECT_THAT(takeStory(), ElementsAre("start A", "start B"));

    // Hiding and showing again must bring neither a second create nor a second start.
    named("A").setActive(false);
    named("A").setActive(true);
    frames(1);
    EXPECT_THAT(takeStory(), ElementsAre("disable A", "disable B", "enable A", "enable B"));

    named("A").destroy();
    frames(1);
    EXPECT_THAT(takeStory(), ElementsAre("disable A", "disable B", "destroy A", "destroy B"));
}

TEST_F(Lifecycle, AFrameRunsItsStagesInOrderAndCapsItsPhysicsSteps) {
    load(R"(<node name="A"><Witness tells-frames="true"/></node>)");
    Witness& witness = *Witness::instance;
    const auto lastWord = []() -> Task {
        co_await endOfFrame();
        story.push_back("end");
    };
    witness.startTask(lastWord());
    tween::value(witness, 0, 1, 0, [](float) { story.push_back("tween"); });
    witness.callAfter(0, [] { story.push_back("call"); });
    // Drops the lines from loading, so that the list below holds one frame only.
    takeStory();
    // The frame is stepped by hand to put a line between drawing and its end. The tween was made
    // before the timed call but runs after it: the stage decides, not the order of registering.
    engine.frame(1.f / 60);
    story.push_back("drawing");
    engine.draw();
    engine.endFrame();
    EXPECT_THAT(takeStory(), ElementsAre("physics A", "frame A", "call", "tween", "late A", "drawing", "end"));

    // Uncapped, 3600 seconds in steps of 0.001 would be 3.6 million physics steps, each with its
    // line.
    frameTime().fixedStep = 0.001f;
    engine.frame(3600);
    engine.endFrame();
    EXPECT_LT(story.size(), 100u);
}

TEST_F(Lifecycle, ReferencesEmptyOnUnloadButAnInstanceKeepsItsFields) {
    load(R"(<node name="Kept"><node name="Child"/></node> <node name="Menu"><Witness score="7"/></node>)");
    const Ref<Node> kept = named("Kept"), menu = named("Menu");
    const Ref<Witness> witness = Witness::instance;
    kept->keepAcrossScenes();
    EXPECT_THROW(named("Child").keepAcrossScenes(), std::logic_error);

    load("");
    frames(2);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(menu || witness || Witness::instance);
    EXPECT_THROW(menu->setActive(true), std::logic_error);
    // Both test as false by now, but the Ref throws on use while the Instance still gives access
    // to fields; only its node is gone.
    EXPECT_EQ(Witness::instance->score, 7);
    EXPECT_THROW(Witness::instance->node(), std::logic_error);
}

TEST_F(Lifecycle, AHeldSceneWaitsAtNineTenths) {
    write("Next", "<scene/>");
    const auto next = loadSceneAsync("Next");
    next->allowActivation = false;
    frames(30);
    EXPECT_FLOAT_EQ(next->progress, 0.9f);
    EXPECT_EQ(activeSceneName(), "");
    next->allowActivation = true;
    frames(1);
    EXPECT_TRUE(next->isDone);
    EXPECT_EQ(activeSceneName(), "Next");
}

TEST_F(Lifecycle, AnExceptionEndsOnlyItsOwnHook) {
    load(R"(<node name="A"><Witness fails-in="enable"/></node> <node name="B"><Witness/></node>)");
    // A's failed enable costs it neither its start nor B's hooks.
    EXPECT_THAT(takeStory(), ElementsAre("create A", "create B", "enable B", "start A", "start B"));
    EXPECT_THAT(takeErrors(), ElementsAre("Witness::onEnable: on purpose"));
}

TEST_F(Lifecycle, TimedCallsTweensAndListenersOutliveHidingButNotDestruction) {
    Node& node = Node::create("A");
    Witness& witness = node.add<Witness>();
    Signal<> signal;
    int calls = 0, heard = 0;
    float value = 0;
    witness.callEvery(0.5f, 0.5f, [&] { ++calls; });
    signal.connect(witness, [&] { ++heard; });
    tween::value(witness, 0, 2, 2, [&](float now) { value = now; }).ease(Ease::Linear);

    node.setActive(false);
    // 60 frames are one second: calls at 0.5 and 1.0, and a tween from 0 to 2 over two seconds
    // stands at 1. The second after destroyNow must add nothing.
    frames(60);
    signal.emit();
    node.destroyNow();
    frames(60);
    signal.emit();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(heard, 1);
    EXPECT_NEAR(value, 1, 1e-3);
}

TEST_F(Lifecycle, AnEventIsRaisedOverACopyOfItsListeners) {
    Node& owner = Node::create("Owner");
    Signal<int> signal;
    int sum = 0;
    signal.connect(owner, [&](int) {
        // Removes this listener and the next while both are being called. The next must still add
        // its 3, and the one connected here must not run in this round, or sum would be -1000.
        signal.disconnect(owner);
        signal.connect(owner, [&](int) { sum = -1000; });
        throw std::runtime_error("on purpose");
    });
    signal.connect(owner, [&](int amount) { sum += amount; });
    signal.emit(3);
    EXPECT_EQ(sum, 3);
    EXPECT_EQ(takeErrors().size(), 1u);
}

} // namespace
} // namespace engine
