// Test fixture of the units tests: fresh catalogue families of the test's own, default preferences and reference conditions,
// and a scripted answerer that records every warning.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Link.h"
#include "platform/Prompt.h"
#include "units/ParameterUnitPreferences.h"
#include "units/ReferenceConditions.h"
#include "units/UnitPreferences.h"
#include "units/Units.h"
#include "units/UnitsState.h"

class UnitsTest : public ::testing::Test {
protected:
    UnitsTest() : answers_(std::make_shared<platform::ScriptedAnswerer>()), scope_(answers_) {
        Units::BuildUnitFamilies(units);
        Units::SetReferenceConditionsDefaults(conditions);
        for (int family = 0; family < Units::NumberOfUnitFamilies; ++family)
            preferences.PreferredUnits[family] = Units::GetDefaultUnit(family, preferences.UnitSystem);
    }

    int warnings() const { return static_cast<int>(answers_->messages.size()); }
    int beeps() const { return answers_->beeps; }
    std::string lastWarning() const { return answers_->lastMessage(); }

    // The families the queries are asked of: a model's, as the callers hand them.
    Units::UnitsModelModuleState units;
    ParameterUnitPreferences preferences;
    ReferenceConditions conditions;
    Link<ParameterUnitPreferences>::Scoped preferencesLink_{&preferences};
    Link<ReferenceConditions>::Scoped conditionsLink_{&conditions};

private:
    std::shared_ptr<platform::ScriptedAnswerer> answers_;
    platform::ScopedAnswerer scope_;
};
