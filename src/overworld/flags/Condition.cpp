/*
 * Both flag conditions ask UserLocalData afresh on every call, so a flag set later counts at the
 * next evaluation.
 */
#include "overworld/flags/Condition.h"

#include "engine/object/ComponentType.h"
#include "services/UserLocalData.h"

namespace tunefall {
namespace {
const bool conditionRegistered = engine::ComponentType::registerType<Condition>();
const bool clearRegistered = engine::ComponentType::registerType<ConditionClearFlag>();
const bool notClearRegistered = engine::ComponentType::registerType<ConditionNotClearFlag>();
}  // namespace

bool ConditionClearFlag::IsEnoughCondition() const { return UserLocalData::IsClearedFlag(flagName); }

// The exact complement of ConditionClearFlag: for the same flagName one of the two holds.
bool ConditionNotClearFlag::IsEnoughCondition() const { return !UserLocalData::IsClearedFlag(flagName); }

}  // namespace tunefall
