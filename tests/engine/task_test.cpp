/*
 * Checks how tasks, written as coroutines of a component, start, wait, fail and end along with
 * their node. The Worker's tasks note their progress in steps, and the fixture gives each test a
 * fresh node with one. Tests start tasks, step frames of a sixtieth of a second and compare the
 * steps.
 */
#include "engine/engine_test.h"

namespace engine {
namespace {

class Worker : public Component {
public:
    std::vector<std::string> steps;
    TaskHandle handle;

    // The name is taken by value: a coroutine keeps its parameters across waits, whereas a
    // reference to the caller's temporary would dangle.
    Task countSeconds(std::string name, int count) {
        for (int i = 0; i < count; ++i) {
            steps.push_back(name + std::to_string(i));
            co_await seconds(1);
        }
    }
    Task actThenWait(std::function<void()> action) {
        // Runs before the first wait, so inside startTask, and may end the very task it runs in.
        action();
        steps.push_back("ran on");
        co_await nextFrame();
        steps.push_back("resumed");
    }
    Task awaitBoth(TaskHandle other, std::function<void()> action) {
        // An empty handle is passed over without a wait.
        co_await other;
        co_await actThenWait(action);
        steps.push_back("done");
    }
    Task reportLater(std::shared_ptr<std::size_t> report) {
        co_await seconds(1);
        *report = steps.size();
    }
};

class Tasks : public EngineTest {
protected:
    // Must stay above worker, which is initialised from it.
    Node& node = Node::create("Worker");
    Worker& worker = node.add<Worker>();
};

TEST_F(Tasks, RunAtOnceAndEndForGoodWhenTheirNodeIsHidden) {
    const TaskHandle counting = worker.startTask(worker.countSeconds("a", 5));
    EXPECT_THAT(worker.steps, ElementsAre("a0"));
    // seconds(1) takes 60 frames: nothing after 59, then a1 on the next.
    frames(59);
    EXPECT_THAT(worker.steps, ElementsAre("a0"));
    frames(1);

    node.setActive(false);
    EXPECT_FALSE(worker.startTask(worker.countSeconds("hidden", 1)));
    node.setActive(true);
    // Long enough for two more steps, had the task gone on when its node was shown again.
    frames(120);
    EXPECT_THAT(worker.steps, ElementsAre("a0", "a1"));
    EXPECT_FALSE(counting.isRunning());
    counting.stop();
}

TEST_F(Tasks, OneThatEndsItselfRunsOnToItsNextWait) {
    const std::function<void()> endings[] = {[&] { worker.handle.stopAndClear(); }, [&] { worker.stopAllTasks(); },
                                             [&] { node.setActive(false); }};
    for (const auto& ending : endings) {
        worker.startTask(worker.handle, worker.actThenWait(ending));
        frames(2);
        EXPECT_THAT(std::exchange(worker.steps, {}), ElementsAre("ran on"));
        // Only the first ending clears the handle. This needs startTask to fill it before the
        // first step and not to write it again afterwards; the other endings leave it set, though
        // the task is over.
        EXPECT_EQ(bool(worker.handle), &ending != endings) << "the first step sees its handle, and may clear it";
    }
}

TEST_F(Tasks, OneMayDestroyItsOwnNode) {
    const Ref<Worker> watched = worker;
    worker.startTask(worker.awaitBoth({}, [&] { node.destroyNow(); }));
    EXPECT_THAT(worker.steps, ElementsAre("ran on"));
    frames(3);
    EXPECT_FALSE(watched);
}

TEST_F(Tasks, AwaitOtherTasksAndAreEndedByTheirErrors) {
    const TaskHandle first = worker.startTask(worker.countSeconds("a", 1));
    worker.startTask(worker.awaitBoth(first, [] { throw std::runtime_error("on purpose"); }));
    worker.startTask(worker.awaitBoth(first, [] {}));
    // Sixty frames for the first task, the rest for those waiting on it. The one whose action
    // throws gets no further, so "ran on" and "done" appear once.
    frames(62);
    EXPECT_THAT(worker.steps, ElementsAre("a0", "ran on", "resumed", "done"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("on purpose")));
}

TEST_F(Tasks, AMemberTaskRunElsewhereKeepsItsObjectInMemory) {
    const auto report = std::make_shared<std::size_t>(0);
    worker.steps = {"one", "two"};
    // The task reads this worker's steps but is run by another node's component, so destroying the
    // worker's node neither ends it nor frees what it reads.
    Node::create("Other").add<Worker>().startTask(worker.reportLater(report));
    node.destroy();
    frames(61);
    EXPECT_EQ(*report, 2u);
}

} // namespace
} // namespace engine
