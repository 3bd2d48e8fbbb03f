#pragma once
// What a shopkeeper's or innkeeper's action list ends with: when the list
// reaches it (the action shows its object), it opens the shop, or the inn at
// its price, and hides itself again for the next visit.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "rpg/inn/Inn.h"
#include "rpg/shop/Shop.h"

namespace tunefall {

class CounterOpener : public engine::Component {
public:
    engine::Ref<Shop> shop;
    engine::Ref<Inn> inn;
    int innPrice = 0;

    static void describe(engine::Schema<CounterOpener>& s) {
        s.field("shop", &CounterOpener::shop)
            .field("inn", &CounterOpener::inn)
            .field("innPrice", &CounterOpener::innPrice);
    }

protected:
    void onEnable() override;
};

}  // namespace tunefall
