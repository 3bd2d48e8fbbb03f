/*
 * Registers a log sink, writes two entries, removes the sink and writes a third, then checks that
 * just the first two arrived, in order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/log/Log.h"

using namespace engine;

TEST(Log, SinksReceiveExactTextsInOrderUntilRemoved) {
    std::vector<LogEntry> seen;
    int token = Log::addSink([&](const LogEntry& e) { seen.push_back(e); });
    Log::info("Điểm cao :: 12.345");
    Log::warning("w");
    Log::removeSink(token);
    Log::error("not seen");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].level, LogLevel::Info);
    EXPECT_EQ(seen[0].text, "Điểm cao :: 12.345");
    EXPECT_EQ(seen[1].level, LogLevel::Warning);
}
