// Kills a game that saves over and over at random moments, then reopens the
// save: every key must come from one and the same save, never a mix.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "engine/object/SceneObject.h"
#include "engine/prefs/Preferences.h"
#include "overworld/markers/ChestManager.h"
#include "overworld/markers/EventManager.h"
#include "overworld/markers/QuestManager.h"
#include "overworld/walker/PlayerController.h"
#include "rpg/GameManager.h"
#include "support/ScratchFolder.h"
#include "support/SqliteIntegrity.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace tunefall;
namespace fs = std::filesystem;

namespace {

// All rounds work on the same folder, so each later game opens the data that the previous kill
// left behind.
constexpr int kRounds = 6;
// Bounds the wait for one report, so a child that hangs fails the test instead of blocking it.
constexpr int kPollTimeoutMs = 30000;
constexpr int kSlots = 4;

std::string itemFor(int save) { return "item of save " + std::to_string(save); }

// A small game built in code, with one party member and one marker of each kind, whose whole saved
// state can be derived from a single save number.
struct SavingGame {
    PlayerController* walker = SceneObject::create("Player")->addComponent<PlayerController>();
    GameManager* manager = nullptr;
    CharacterStatus* member = nullptr;
    EventManager* events = nullptr;
    QuestManager* quests = nullptr;
    ChestManager* chests = nullptr;

    SavingGame() {
        SceneObject* object = SceneObject::create("Game Manager");
        // Kept inactive until the markers, the member and the bag sizes are set, so the managers
        // come up with their data complete.
        object->setActive(false);
        manager = object->addComponent<GameManager>();
        events = object->addComponent<EventManager>();
        quests = object->addComponent<QuestManager>();
        chests = object->addComponent<ChestManager>();
        events->events = quests->quests = chests->chests = {"placeholder", "first"};
        SceneObject* hero = SceneObject::create("Hero", object);
        member = hero->addComponent<CharacterStatus>();
        member->characterName = "Hero";
        member->maxLevel = 1000000;
        manager->characterStatus = {member};
        manager->itemsHeld.assign(kSlots, "");
        manager->equipItemsHeld.assign(kSlots, "");
        object->setActive(true);
    }

    // Every part of the save says which save it belongs to.
    void becomeSave(int save) {
        walker->PlaceAt({static_cast<float>(save), 0, 0});
        member->currentEXP = save;
        member->equippedOffenseItem = itemFor(save);
        for (std::string& slot : manager->itemsHeld) slot = itemFor(save);
        for (std::string& slot : manager->equipItemsHeld) slot = itemFor(save);
        manager->currentGold = save;
        // A marker holds only two states, so it carries the parity of the save number: save 7 sets
        // all three markers, save 8 clears them. On the chest manager, MarkQuestIncomplete is the
        // call that clears a chest.
        const bool odd = save % 2 == 1;
        odd ? events->MarkEventComplete("first") : events->MarkEventIncomplete("first");
        odd ? quests->MarkQuestComplete("first") : quests->MarkQuestIncomplete("first");
        odd ? chests->MarkChestOpened("first") : chests->MarkQuestIncomplete("first");
    }
};

// Runs in the forked child and never returns: it ends by SIGKILL or, when a report can't be
// written, by _exit, which skips the test framework's exit work inherited from the parent.
[[noreturn]] void saveUntilKilled(const fs::path& dataDir, int firstSave, int reportFd) {
    test::TestEngineOptions options;
    options.dataDir = dataDir;
    test::TestEngine test(options);
    SavingGame game;
    for (int save = firstSave;; ++save) {
        game.becomeSave(save);
        game.manager->SaveData();
        // Reported only after SaveData has returned, so a number read from the pipe stands for a
        // finished save, and the file may be at most one save ahead of the reports.
        if (::write(reportFd, &save, sizeof save) != sizeof save) ::_exit(1);
    }
}

// Returns false on a timeout and also at the end of the pipe, where read gives 0 bytes. An int is
// far below the size up to which pipe writes are atomic, so a kill can't leave half a number.
bool readReport(int fd, int& save) {
    pollfd waitFor{fd, POLLIN, 0};
    if (::poll(&waitFor, 1, kPollTimeoutMs) <= 0) return false;
    return ::read(fd, &save, sizeof save) == sizeof save;
}

// The number of the save the file holds, after checking that every key agrees.
int wholeSaveIn(const fs::path& file) {
    Preferences saved(file);
    // Gold sets the number the other keys are compared with. If it were missing, the numeric
    // defaults of -1 would agree with it, but the texts would still fail against "item of save
    // -1".
    const int save = saved.getInt("Gold", -1);
    EXPECT_FLOAT_EQ(saved.getFloat("Player_Position_x", -1), static_cast<float>(save));
    EXPECT_EQ(saved.getInt("Player_Hero_CurrentExp", -1), save);
    EXPECT_EQ(saved.getString("Player_Hero_EquippedWpn"), itemFor(save));
    for (int i = 0; i < kSlots; ++i) {
        EXPECT_EQ(saved.getString("ItemInInventory_" + std::to_string(i)), itemFor(save)) << i;
        EXPECT_EQ(saved.getString("EquipItemInInventory_" + std::to_string(i)), itemFor(save)) << i;
    }
    for (const char* key : {"EventMarker_first", "QuestMarker_first", "ChestMarker_first"}) {
        EXPECT_EQ(saved.getInt(key, -1), save % 2) << key;
    }
    return save;
}

}  // namespace

TEST(RolePlayingSaveKill, AKillAtAnyMomentLeavesTheLastWholeSave) {
    test::ScratchFolder folder("role-playing-kill");
    std::mt19937 random(20261230);  // fixed: the kill moments still vary with timing
    int nextSave = 1;
    for (int round = 0; round < kRounds; ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            // The child gets the write end only. The parent closes its own copy of that end, since
            // otherwise the pipe would never report its end after the kill.
            saveUntilKilled(folder.path(), nextSave, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        // The kill falls 0 to 2000 microseconds after a random report between the 1st and the
        // 60th, so it can hit any stage of a save.
        const int reportsBeforeKill = std::uniform_int_distribution(1, 60)(random);
        const auto extraDelay = std::chrono::microseconds(std::uniform_int_distribution(0, 2000)(random));
        int save = nextSave - 1;
        int reports = 0;
        while (reports < reportsBeforeKill && readReport(pipeFds[0], save)) ++reports;
        std::this_thread::sleep_for(extraDelay);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Collects reports that were still in the pipe when the child died. Without this, save
        // would lag behind, and a correct file could look several saves ahead.
        while (readReport(pipeFds[0], save)) {
        }
        ::close(pipeFds[0]);
        // Confirms that the kill ended the child, not a crash or a failed report, either of which
        // would make the round meaningless.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round;
        ASSERT_EQ(reports, reportsBeforeKill) << "the game went silent in round " << round;

        EXPECT_EQ(test::integrityOf(folder.path() / "preferences.sqlite"), "ok");
        const int onDisk = wholeSaveIn(folder.path() / "preferences.sqlite");
        // The save after the last reported one may have committed just before the kill.
        EXPECT_TRUE(onDisk == save || onDisk == save + 1) << onDisk << " after save " << save;
        // Goes on from what the file holds, so numbers never repeat: with 41 reported and 42 on
        // disk, the next round starts at 43, and leftovers of older saves can't pass for new ones.
        nextSave = onDisk + 1;
    }
}
