#pragma once
// Opens the dialog box with its lines: when the player presses confirm in
// range, or on its own when the player enters (`activateOnEnter`, once per
// entry) or as soon as the scene starts (`activateOnAwake`). Before the box
// opens it hands over its gifts (an item of the catalogue by name, gold) and
// the party joins; at the close the box applies its quest or event marker
// and its callback.
//
// Gifts are given once in the whole game: each is tied to the event marker
// `giftMarker`, set when the gift is given and saved with the game, so a
// re-entered map does not give it again. A gift that does not fit the bag
// says so and stays for the next talk, and so do the talk's quest and event
// markers.
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Schema.h"
#include "engine/physics/ContactHandler2D.h"
#include "engine/routine/Routine.h"
#include "engine/ui/PersistentCall.h"

namespace tunefall {

class Item;

class DialogStarter : public engine::Component, public engine::ContactHandler2D {
public:
    static constexpr const char* kItemBagFull = ".\nBut your item bag is full!";
    static constexpr const char* kEquipmentBagFull = ".\nBut your equipment bag is full!";

    std::vector<std::string> lines;
    bool playerInRange = false;
    bool activateOnAwake = false;
    bool activateOnButtonPress = false;
    bool activateOnEnter = false;
    bool waitBeforeActivatingDialog = false;
    float waitTime = 0;
    bool displayName = true;
    bool addToPartyCharacter2 = false;
    bool addToPartyCharacter3 = false;
    bool receiveItem = false;
    std::string item;  // a name of the party manager's catalogue
    bool receiveGold = false;
    int goldAmount = 0;
    std::string giftMarker;
    std::string questToMark;
    bool markComplete = false;
    std::string eventToMark;
    bool markEventComplete = false;
    std::vector<engine::PersistentCall> onCloseCallback;
    int numberOfItemsHeld = 0;
    int numberOfEquipItemsHeld = 0;

    static void describe(engine::Schema<DialogStarter>& s) {
        s.field("lines", &DialogStarter::lines)
            .field("activateOnAwake", &DialogStarter::activateOnAwake)
            .field("activateOnButtonPress", &DialogStarter::activateOnButtonPress)
            .field("activateOnEnter", &DialogStarter::activateOnEnter)
            .field("waitBeforeActivatingDialog", &DialogStarter::waitBeforeActivatingDialog)
            .field("waitTime", &DialogStarter::waitTime)
            .field("displayName", &DialogStarter::displayName)
            .field("addToPartyCharacter2", &DialogStarter::addToPartyCharacter2)
            .field("addToPartyCharacter3", &DialogStarter::addToPartyCharacter3)
            .field("receiveItem", &DialogStarter::receiveItem)
            .field("item", &DialogStarter::item)
            .field("receiveGold", &DialogStarter::receiveGold)
            .field("goldAmount", &DialogStarter::goldAmount)
            .field("giftMarker", &DialogStarter::giftMarker)
            .field("questToMark", &DialogStarter::questToMark)
            .field("markComplete", &DialogStarter::markComplete)
            .field("eventToMark", &DialogStarter::eventToMark)
            .field("markEventComplete", &DialogStarter::markEventComplete)
            .field("onCloseCallback", &DialogStarter::onCloseCallback);
    }

protected:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter2D(const engine::Contact2D& contact) override;
    void onTriggerExit2D(const engine::Contact2D& contact) override;

private:
    bool blockedByAnotherWindow() const;
    void attempt(bool byButton);
    void openDialog(bool byButton);
    bool giftAlreadyGiven() const;
    void giveGifts();
    // False when the item does not fit its bag (the player is told).
    bool giveItem();
    void giveGold();
    engine::Routine WaitBeforeDialogCo();
};

}  // namespace tunefall
