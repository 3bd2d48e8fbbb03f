#pragma once
// Layout markers that scenes may carry for a notch header and footer. They
// would act only on a device that DeviceCheck reports, and it reports none,
// so they carry their settings and do nothing.
#include "core/DeviceCheck.h"
#include "engine/object/Component.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"

namespace tunefall {

using namespace engine;

class IphoneXTop : public Component {
public:
    Ref<RectTransform> canvas;
    bool isCreateHeader = true;

    static void describe(Schema<IphoneXTop>& s) {
        s.field("canvas", &IphoneXTop::canvas).field("isCreateHeader", &IphoneXTop::isCreateHeader);
    }
};

class IphoneXBottom : public Component {
public:
    static void describe(Schema<IphoneXBottom>&) {}
};

}  // namespace tunefall
