#pragma once
// A chest on a map: confirm next to it gives what it holds (an item of the
// catalogue by name, gold, or both), shows the found-item message and marks
// it opened in the chest markers, so it stays open after saving and loading.
// It gives all or nothing: when the item does not fit its bag the player is
// told and the chest stays closed for another try.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Schema.h"
#include "engine/physics/ContactHandler2D.h"
#include "overworld/markers/MarkerObjectActivator.h"

namespace tunefall {

class Chest : public engine::Component, public engine::ContactHandler2D {
public:
    engine::Ref<ChestObjectActivator> openObject;
    engine::Ref<ChestObjectActivator> closedObject;
    engine::Ref<engine::SceneObject> open;
    engine::Ref<engine::SceneObject> closed;
    std::string chestID;
    int openSound = 0;
    int collectSound = 0;
    int numberOfItemsHeld = 0;
    int numberOfEquipItemsHeld = 0;
    bool item = false;
    std::string addItem;  // a name of the party manager's catalogue
    bool gold = false;
    int addGoldAmount = 0;
    bool canOpen = true;
    bool playerInRange = false;

    static void describe(engine::Schema<Chest>& s) {
        s.field("openObject", &Chest::openObject)
            .field("closedObject", &Chest::closedObject)
            .field("open", &Chest::open)
            .field("closed", &Chest::closed)
            .field("chestID", &Chest::chestID)
            .field("openSound", &Chest::openSound)
            .field("collectSound", &Chest::collectSound)
            .field("item", &Chest::item)
            .field("addItem", &Chest::addItem)
            .field("gold", &Chest::gold)
            .field("addGoldAmount", &Chest::addGoldAmount);
    }

protected:
    void onCreate() override;
    void onUpdate() override;
    void onTriggerEnter2D(const engine::Contact2D& contact) override;
    void onTriggerExit2D(const engine::Contact2D& contact) override;

private:
    bool mayOpen() const;
    void openChest();
    // False when the item does not fit (the player is told).
    bool roomForTheItem();
};

}  // namespace tunefall
