#pragma once
#include "platform/framework/procedure/ProcedureBase.h"

namespace game {

// The entrance procedure: reads the build information, fixes language, culture, resource variant
// and the sound switches, then picks the road by resource mode in its first update.
class ProcedureLaunch : public fw::ProcedureBase {
public:
    // The one culture every number and date is formatted in, whatever the device says.
    static constexpr const char* CULTURE_NAME = "C";
    // The resource variant of builds that do not read the project's assets.
    static constexpr const char* RESOURCE_VARIANT = "en";

    // The whole set-up; ends by marking it done.
    void InitBuiltInData();
    // Mutes each sound group whose stored switch says so, before anything plays.
    void InitSoundSettings();
    bool IsLoadCompete() const { return m_IsLoadCompete; }

protected:
    void OnEnter(fw::ProcedureOwner& owner) override;
    void OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;

private:
    bool m_IsLoadCompete = false;
};

}  // namespace game
