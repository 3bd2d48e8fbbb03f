#pragma once
// The phone's share sheet: the player picks an app that receives the intent.
// Game code reaches the current implementation through
// PlatformServices::shareSheet().
#include "platform/ShareIntent.h"

namespace tunefall {

class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    // Opens the chooser for `intent`.
    virtual void share(const ShareIntent& intent) = 0;
};

}  // namespace tunefall
