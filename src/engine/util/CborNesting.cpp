/*
 * Walks one CBOR item header by header, keeping the containers still open on an explicit stack,
 * and stops at the first problem. scanOne reads a header, enter pushes a container that still
 * waits for children, and finishItem counts a completed item against its parents. The scan
 * succeeds once the stack is empty again.
 */
#include "engine/util/CborNesting.h"

#include <string>
#include <vector>

namespace engine {
namespace {

enum MajorType : int { kUnsigned, kNegative, kBytes, kText, kArray, kMap, kTag, kSimple };
constexpr std::uint8_t kBreak = 0xff;

struct OpenItem {
    // Items still to come before the container closes; a map counts its keys and values
    // separately.
    std::uint64_t childrenLeft;  // unused when indefinite
    bool indefinite;
};

class Scanner {
public:
    Scanner(std::span<const std::uint8_t> bytes, int maxDepth) : bytes_(bytes), maxDepth_(maxDepth) {}

    Status run() {
        // The stack starts empty, so the test has to come after the first step; a lone number is
        // done in one.
        do {
            if (Status step = scanOne(); !step) return step;
        } while (!open_.empty());
        return Status::success();
    }

private:
    Status scanOne() {
        if (position_ >= bytes_.size()) return fail("ends early");
        const std::size_t start = position_;
        const std::uint8_t initial = bytes_[position_++];
        if (initial == kBreak) {
            if (open_.empty() || !open_.back().indefinite) return fail("has a stray break", start);
            open_.pop_back();
            // The container just closed is itself one child of the next one out.
            finishItem();
            return Status::success();
        }
        const int major = initial >> 5;
        const int info = initial & 0x1f;
        std::uint64_t argument = 0;
        bool indefinite = false;
        if (info < 24) {
            argument = static_cast<std::uint64_t>(info);
        } else if (info <= 27) {
            // Values 24 to 27 announce 1, 2, 4 or 8 argument bytes, most significant first: 0x19
            // 0x01 0x00 reads two bytes and gives 256.
            const std::size_t size = std::size_t{1} << (info - 24);
            if (remaining() < size) return fail("ends early");
            for (std::size_t i = 0; i < size; ++i) argument = (argument << 8) | bytes_[position_++];
        } else if (info == 31 && major >= kBytes && major <= kMap) {
            indefinite = true;
        } else {
            return fail("uses a reserved encoding", start);
        }

        switch (major) {
            case kBytes:
            case kText:
                if (indefinite) return enter(0, true, start);  // chunks follow until a break
                // Comparing before the cast keeps a huge declared length from moving position_
                // past the end.
                if (argument > remaining()) return fail("ends early");
                position_ += static_cast<std::size_t>(argument);
                finishItem();
                return Status::success();
            case kArray:
                if (!indefinite && argument > remaining()) return fail("ends early");  // each child takes a byte
                return enter(argument, indefinite, start);
            case kMap:
                // Each entry needs at least two bytes. Halving the remaining count, rather than
                // doubling the argument, keeps this test free of overflow and makes the doubling
                // below fit.
                if (!indefinite && argument > remaining() / 2) return fail("ends early");
                return enter(argument * 2, indefinite, start);
            // A tag is handled as a container with one child, so chains of tags use up levels too.
            case kTag: return enter(1, false, start);
            default: finishItem(); return Status::success();  // numbers and simple values
        }
    }

    Status enter(std::uint64_t children, bool indefinite, std::size_t start) {
        // An empty container is complete at once and takes no level. Pushed with 0 children left,
        // its count would wrap around at the next decrement.
        if (!indefinite && children == 0) {
            finishItem();
            return Status::success();
        }
        if (static_cast<int>(open_.size()) >= maxDepth_) {
            return fail("nests deeper than " + std::to_string(maxDepth_) + " levels", start);
        }
        open_.push_back({children, indefinite});
        return Status::success();
    }

    // A complete item counts against its container; completed containers count against theirs.
    void finishItem() {
        while (!open_.empty() && !open_.back().indefinite && --open_.back().childrenLeft == 0) open_.pop_back();
    }

    // Cannot wrap below zero, because position_ moves only after a bounds check.
    std::size_t remaining() const { return bytes_.size() - position_; }

    static Error fail(const std::string& what) { return Error{"CBOR data " + what}; }
    static Error fail(const std::string& what, std::size_t at) {
        return Error{"CBOR data " + what + " at byte " + std::to_string(at)};
    }

    std::span<const std::uint8_t> bytes_;
    const int maxDepth_;
    std::size_t position_ = 0;
    std::vector<OpenItem> open_;
};

}  // namespace

Status checkCborNesting(std::span<const std::uint8_t> bytes, int maxDepth) { return Scanner(bytes, maxDepth).run(); }

}  // namespace engine
