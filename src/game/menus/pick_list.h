#pragma once

#include "game/prelude.h"

#include <string>
#include <vector>

namespace game {

/// A list of pictures of which one is marked: avatars, flags or frames. Its cells are copies of `cell`, a button with
/// the children "Picture", "Mark" and, where the choices have names, "Name".
class PickList : public Component {
public:
    struct Choice {
        int value = 0;
        Picture picture;
        std::string name = {};

        bool operator==(const Choice&) const = default;
    };

    /// A cell was tapped. It is not marked until its listener says so.
    Signal<int> onPick;

    void fill(const std::vector<Choice>& newChoices);
    /// Choices whose names are in the language in use: the list is filled again at each change of the language while
    /// it is shown, and keeps its mark.
    void fill(std::vector<Choice> (*named)());
    /// Marks the choice with that value, and answers its picture; if there is none, nothing is marked.
    Picture mark(int value);

    void describe(Fields& fields) override;

private:
    void onCreate() override;
    void nameAgain();

    std::vector<Choice> (*named_)() = nullptr;
    int marked_ = -1;
    Ref<Node> cell;
    std::vector<Choice> choices;
    std::vector<Ref<Node>> cells;
    std::string language; ///< That of the cells' names.
};

} // namespace game
