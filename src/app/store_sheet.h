#pragma once

#include "services/test_store.h"

namespace app {

/// Shows the test store's question above whatever scene is loaded.
class StoreSheet final : public services::PurchasePresenter {
public:
    void ask(const std::string& title, const std::string& price, std::function<void(bool)> answer) override;
};

} // namespace app
