/*
 * Asks the player to confirm a test purchase: `ask` loads the sheet, fills in title and price and
 * leaves the callback with it. The scene calls the `answer` handler with yes or no, which closes
 * the sheet and passes that on.
 */
#include "app/store_sheet.h"

#include "engine/node.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"

namespace app {
namespace {

using namespace engine;

class TestPurchase : public Component {
public:
    Ref<Label> productTitle;
    Ref<Label> productPrice;
    std::function<void(bool)> onAnswer;

    void describe(Fields& fields) override {
        SCENE_FIELDS(productTitle, productPrice);
        SCENE_HANDLER(answer);
    }

private:
    void answer(bool confirmed) {
        setActive(false);
        node().destroy();
        // The callback runs last, so whatever it starts finds this sheet already hidden.
        onAnswer(confirmed);
    }
};

SCENE_COMPONENT(TestPurchase);

} // namespace

void StoreSheet::ask(const std::string& title, const std::string& price, std::function<void(bool)> answer) {
    Node& root = loadNode("stand_ins/test_purchase");
    root.keepAcrossScenes();
    TestPurchase& sheet = *root.get<TestPurchase>();
    sheet.productTitle->setText(title);
    sheet.productPrice->setText(price);
    sheet.onAnswer = std::move(answer);
}

} // namespace app
